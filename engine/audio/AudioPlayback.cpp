#include "engine/audio/AudioPlayback.h"

#include "engine/audio/AudioSource.h"
#include "engine/loop/Runtime.h"

#include <algorithm>

namespace Engine {

namespace {
constexpr size_t InitialSources = 64;

std::vector<AudioPlayback*>& Playbacks() {
    static std::vector<AudioPlayback*> playbacks;
    return playbacks;
}
} // namespace

AudioPlayback::AudioPlayback(Runtime& runtime) : _runtime(&runtime) {
    _playing.reserve(InitialSources);
    Playbacks().push_back(this);
}

AudioPlayback::~AudioPlayback() {
    std::erase(Playbacks(), this);
}

AudioPlayback* AudioPlayback::ForCurrentRuntime(bool create) {
    if (!Runtime::HasCurrent()) {
        return nullptr;
    }
    Runtime& runtime = Runtime::Current();
    for (AudioPlayback* playback : Playbacks()) {
        if (playback->_runtime == &runtime) {
            return playback;
        }
    }
    if (!create) {
        return nullptr;
    }
    // The hook owns the playback, so it goes with the runtime's hook list.
    std::shared_ptr<AudioPlayback> playback(new AudioPlayback(runtime));
    runtime.AddFrameHook(FramePhase::Tweens, [playback] { playback->RunFrame(); });
    return playback.get();
}

void AudioPlayback::Add(AudioSource& source) {
    if (std::find(_playing.begin(), _playing.end(), &source) == _playing.end()) {
        _playing.push_back(&source);
    }
}

void AudioPlayback::Remove(AudioSource& source) {
    auto found = std::find(_playing.begin(), _playing.end(), &source);
    if (found != _playing.end()) {
        *found = _playing.back();
        _playing.pop_back();
    }
}

void AudioPlayback::RunFrame() {
    // Sound runs on real time: the game's time scale does not slow it.
    const double realDelta = _runtime->Clock().UnscaledDeltaTime;
    const int64_t frame = _runtime->Clock().FrameCount;
    // Backwards, so that a source ending here (swapped out for the last one, which
    // has already been moved on) leaves nothing unvisited.
    for (size_t i = _playing.size(); i-- > 0;) {
        AudioSource* source = _playing[i];
        if (!source->Advance(realDelta, frame)) {
            Remove(*source);
        }
    }
}

} // namespace Engine
