#pragma once
// `AudioDevice`: the process's sound output, SDL2_mixer underneath (kept inside this
// folder's sources; the game never sees SDL). Sources open it on their first Play.
//
// Opening: headless runs (and machines without a display) use SDL's "dummy" driver,
// which consumes sound without playing it; otherwise the system's device is tried
// first and the dummy driver when it does not open. When even that fails the device
// is silent: nothing is mixed, but sources still keep time, so the same code runs
// everywhere and a machine without sound never fails. Main thread only.

#include <string>

namespace Engine {

class AudioClip;

class AudioDevice {
public:
    // Opens the output if it is not open yet (a second call keeps the first device).
    // True when a device opened (the dummy one included); false when silent.
    static bool Open(bool headless);
    // Opens as a headless run would when there is no display, else as a windowed one.
    static bool OpenDefault();
    static void Close();
    static bool IsOpen();
    // The SDL driver in use ("dummy", "pulseaudio", ...), empty while closed or silent.
    static std::string DriverName();
    // Sample rate of the open device (0 while closed or silent).
    static int Frequency();

    // Used by AudioSource. `owner` marks the channel as the source's, so that a stale
    // channel number (one SDL has since given to another sound) is left alone.
    // Returns the channel, or -1 when nothing can be heard (silent device, no free
    // channel, pitch 0); the source's time runs on either way.
    static int StartChannel(const AudioClip& clip, float pitch, bool loop, float gain, const void* owner);
    static void SetChannelGain(int channel, const void* owner, float gain);
    static void PauseChannel(int channel, const void* owner, bool paused);
    static void HaltChannel(int channel, const void* owner);
};

} // namespace Engine
