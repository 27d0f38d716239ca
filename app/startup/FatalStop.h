#pragma once
// `FatalStop`: how the running game stops on a failure it cannot go on from, such as a
// configuration the boot cannot use. Raising it records the message and logs it, and
// asks the engine to quit after the frame; the executable's main then reports the
// message in its one line on stderr and exits with status 1 (game/main.cpp), so nothing
// below main ends the process. With a window the message is first shown in it
// (FatalMessageScreen.h), until the player closes it or a few seconds pass, so that no
// one is left in front of an empty screen; the engine quits then. The boot's entry
// point does not start the boot once a stop has been raised.
//
// Process-wide, for the run; main thread only. Uses the engine's runtime and log.

#include <string>

namespace Rampart::App::Startup {

class FatalStop {
public:
    FatalStop() = delete;

    // From now on a raised stop is shown in the window before the engine quits. The
    // executable turns this on when it has opened one.
    static void ShowInWindow();

    // Records `message` (one sentence or a file's error, without the program name) and
    // stops the running engine as described above. Only the first stop of a run is
    // reported; a later one is logged as an error and changes nothing. Without a
    // running engine it is only recorded.
    static void Raise(std::string message);

    static bool IsRaised();
    // The first stop's message; empty while none has been raised.
    static const std::string& Message();

    // Forgets the stop and the window setting, for tests.
    static void ResetForTests();
};

} // namespace Rampart::App::Startup
