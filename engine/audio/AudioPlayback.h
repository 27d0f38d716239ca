#pragma once
// Internal to the audio folder: the sources of one runtime that are playing, moved on
// once per frame by real time (a hook in the runtime's tween phase, after LateUpdate).
// Made on the first Play in a runtime and owned by that runtime's frame hooks, so it
// goes with the runtime. Main thread only.

#include <memory>
#include <vector>

namespace Engine {

class AudioSource;
class Runtime;

class AudioPlayback {
public:
    // The running runtime's playback, made when `create`; null without a runtime (or
    // when it has none and `create` is false).
    static AudioPlayback* ForCurrentRuntime(bool create);
    ~AudioPlayback();
    AudioPlayback(const AudioPlayback&) = delete;
    AudioPlayback& operator=(const AudioPlayback&) = delete;

    void Add(AudioSource& source);
    void Remove(AudioSource& source);

private:
    explicit AudioPlayback(Runtime& runtime);
    void RunFrame();

    Runtime* _runtime;
    std::vector<AudioSource*> _playing;
};

} // namespace Engine
