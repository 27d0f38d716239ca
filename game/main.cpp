// The `rampart` executable: reads the command line, opens the window (unless
// headless), boots the engine with the game's preferences and scenes, runs the frame
// loop, and shuts down in order. Every fatal failure is reported here, in one line on
// stderr, and becomes the process's exit code; nothing below main exits.

#include "CodeAssets.h"
#include "WindowPresenter.h"
#include "app/console/ConsoleScript.h"
#include "app/loading/LoadingScreen.h"
#include "app/startup/BootConfigCheck.h"
#include "app/startup/CommandLine.h"
#include "app/startup/FatalStop.h"
#include "app/startup/GameScenes.h"
#include "app/startup/ProjectContext.h"
#include "app/startup/StartupHooks.h"
#include "battle/level/Level.h"
#include "engine/audio/AudioDevice.h"
#include "engine/log/Log.h"
#include "engine/loop/Runtime.h"
#include "engine/platform/DataDirectory.h"
#include "engine/platform/DataDirectoryLock.h"
#include "engine/platform/SdlWindow.h"
#include "engine/platform/WindowPrefs.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/render/PngWriter.h"
#include "engine/scenes/Scene.h"
#include "engine/scenes/SceneManager.h"
#include "engine/services/AnalyticsJournal.h"
#include "engine/services/DesktopPublisher.h"
#include "engine/services/HeadlessPublisher.h"

#include <fmt/format.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace {

using Rampart::App::CommandLine;
using Rampart::App::CommandLineOptions;
using Rampart::App::ExitCode;
using SteadyClock = std::chrono::steady_clock;

constexpr float HeadlessDeltaSeconds = 1.0f / 60.0f;
// A longer real frame (a stall, a debugger break, a window drag) is stepped as this
// long, so the game slows down for a moment instead of leaping ahead.
constexpr float MaxWindowedDeltaSeconds = 0.25f;

// The signal that asked the run to stop; 0 while none has.
volatile std::sig_atomic_t s_stopSignal = 0;

// Each of these saves and quits: an interrupt, a polite kill, the terminal closing
// (SIGHUP) and a quit from the keyboard (SIGQUIT, which would otherwise dump core
// without saving).
constexpr std::pair<int, std::string_view> StopSignals[] = {
    {SIGINT, "SIGINT"}, {SIGTERM, "SIGTERM"}, {SIGHUP, "SIGHUP"}, {SIGQUIT, "SIGQUIT"}};

std::string_view StopSignalName(int signal) {
    for (const auto& [number, name] : StopSignals) {
        if (number == signal) {
            return name;
        }
    }
    return "a signal";
}

void OnStopSignal(int signal) {
    s_stopSignal = signal;
}

// The loop finishes its frame and shuts down in order. The handler is reset after
// the first signal, so a second Ctrl+C still ends a shutdown that hangs.
void InstallStopHandlers() {
    struct sigaction action = {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND;
    for (const auto& [number, name] : StopSignals) {
        sigaction(number, &action, nullptr);
    }
    // With the terminal gone, a reader of the log (`rampart | tee`) goes with it; the
    // next log line must not kill the game before SIGHUP's save. A failed write is
    // only a lost log line.
    signal(SIGPIPE, SIG_IGN);
}

int Exit(ExitCode code) {
    return static_cast<int>(code);
}

int Fail(std::string_view message) {
    fmt::print(stderr, "{0}: {1}\n", CommandLine::ProgramName, message);
    return Exit(ExitCode::Failure);
}

// True when the loop should end after the frame it just ran; logs why.
bool ShouldStop(Engine::Runtime& runtime, int64_t framesRun, const std::optional<int>& frameLimit) {
    if (s_stopSignal != 0) {
        Engine::Log::Info("Stopping: received {0}", StopSignalName(s_stopSignal));
        return true;
    }
    if (runtime.QuitRequested()) {
        Engine::Log::Info("Stopping: the game asked to quit");
        return true;
    }
    if (frameLimit && framesRun >= *frameLimit) {
        Engine::Log::Info("Stopping: ran the {0} frames asked for", *frameLimit);
        return true;
    }
    return false;
}

// The boot has finished once the loading screen has hidden again over a loaded level.
bool HasBooted() {
    auto* context = Rampart::App::Startup::ProjectContext::Instance();
    if (context == nullptr || !context->LoadingScreen || context->LoadingScreen->IsRunning()) {
        return false;
    }
    return Corvane::Rampart::Core::Level::Instance() != nullptr;
}

// The `--console` lines (null when none were given) run once, after the boot.
void RunConsoleScriptOnceBooted(Rampart::App::Console::ConsoleScript* script) {
    if (script != nullptr && script->IsPending() && HasBooted()) {
        script->Run(stdout, stderr);
    }
}

int64_t RunHeadless(Engine::Runtime& runtime, const std::optional<int>& frameLimit,
                    Rampart::App::Console::ConsoleScript* script) {
    int64_t framesRun = 0;
    while (!ShouldStop(runtime, framesRun, frameLimit)) {
        runtime.Step(HeadlessDeltaSeconds);
        ++framesRun;
        RunConsoleScriptOnceBooted(script);
    }
    return framesRun;
}

// Sleeps until the next frame is due at the runtime's target rate. A frame that ran
// late restarts the schedule from now instead of rushing frames to catch up.
void WaitForNextFrame(int targetFrameRate, SteadyClock::time_point& nextFrame) {
    SteadyClock::time_point now = SteadyClock::now();
    if (targetFrameRate <= 0) {
        nextFrame = now;
        return;
    }
    nextFrame += std::chrono::duration_cast<SteadyClock::duration>(
        std::chrono::duration<double>(1.0 / targetFrameRate));
    if (nextFrame <= now) {
        nextFrame = now;
        return;
    }
    std::this_thread::sleep_until(nextFrame);
}

int64_t RunWindowed(Engine::Runtime& runtime, Engine::SdlWindow& window, const CommandLineOptions& options,
                    const std::filesystem::path& dataDirectory, Rampart::App::Console::ConsoleScript* script,
                    bool& screenshotFailed) {
    Rampart::Game::WindowPresenter presenter(window, dataDirectory);
    SteadyClock::time_point previous = SteadyClock::now();
    SteadyClock::time_point nextFrame = previous;
    int64_t framesRun = 0;
    while (!ShouldStop(runtime, framesRun, options.Frames)) {
        window.PumpEvents(runtime);
        if (window.CloseRequested()) {
            Engine::Log::Info("Stopping: the window was closed");
            break;
        }
        SteadyClock::time_point now = SteadyClock::now();
        float delta = std::chrono::duration<float>(now - previous).count();
        previous = now;
        runtime.Step(std::min(delta, MaxWindowedDeltaSeconds));
        ++framesRun;
        RunConsoleScriptOnceBooted(script);
        // The parser allows a screenshot only with a frame limit: it is of the last frame.
        if (!options.Screenshot.empty() && options.Frames && framesRun == *options.Frames) {
            std::string error;
            if (presenter.PresentWithScreenshot(options.Screenshot, error)) {
                Engine::Log::Info("Screenshot saved: {0}", options.Screenshot.string());
            } else {
                Engine::Log::Error("No screenshot: {0}", error);
                screenshotFailed = true;
            }
        } else {
            presenter.Present();
        }
        WaitForNextFrame(runtime.TargetFrameRate(), nextFrame);
    }
    return framesRun;
}

// The remembered window, unless the command line chose the size or the mode for
// this run. Null (and `error` set) on failure.
std::unique_ptr<Engine::SdlWindow> TryOpenWindow(const CommandLineOptions& options,
                                                 const Engine::WindowPlacement& remembered,
                                                 std::string& error) {
    Engine::WindowSettings settings{
        .Title = "Rampart",
        .Width = options.Resolution ? options.Resolution->Width : remembered.Width,
        .Height = options.Resolution ? options.Resolution->Height : remembered.Height,
        .Fullscreen = options.Fullscreen.value_or(remembered.Fullscreen)};
    Engine::WindowFailure failure = Engine::WindowFailure::NoDisplay;
    std::string reason;
    std::unique_ptr<Engine::SdlWindow> window = Engine::SdlWindow::TryOpen(settings, failure, reason);
    if (window) {
        Engine::Log::Info("Window opened ({0}x{1}{2})", window->Width(), window->Height(),
                          window->IsFullscreen() ? ", fullscreen" : "");
        return window;
    }
    error =
        failure == Engine::WindowFailure::NoDisplay
            ? fmt::format("no display available ({0}); run with --headless to play without a window", reason)
            : fmt::format("cannot open a window ({0}); run with --headless to play without a window", reason);
    return nullptr;
}

// What the next run opens with: the window as the player left it, except what the
// command line chose for this run only.
Engine::WindowPlacement PlacementToRemember(const CommandLineOptions& options,
                                            const Engine::SdlWindow& window,
                                            const Engine::WindowPlacement& remembered) {
    Engine::WindowPlacement placement = remembered;
    if (!options.Resolution) {
        placement.Width = window.WindowedWidth();
        placement.Height = window.WindowedHeight();
    }
    if (!options.Fullscreen) {
        placement.Fullscreen = window.IsFullscreen();
    }
    return placement;
}

std::unique_ptr<Engine::PrefsStore> TryOpenPreferences(const CommandLineOptions& options,
                                                       std::filesystem::path& dataDirectory,
                                                       std::unique_ptr<Engine::DataDirectoryLock>& lock,
                                                       std::string& error) {
    if (!Engine::DataDirectory::TryPrepare(options.DataDirectory, dataDirectory, error)) {
        return nullptr;
    }
    Engine::Log::Info("Data directory: {0}", dataDirectory.string());
    // Before anything in the directory is opened: a second copy must leave the first
    // one's saves alone.
    lock = Engine::DataDirectoryLock::TryAcquire(dataDirectory, error);
    if (!lock) {
        return nullptr;
    }
    std::filesystem::path file = dataDirectory / Engine::PrefsStore::FileName;
    std::unique_ptr<Engine::PrefsStore> store = Engine::PrefsStore::TryOpen(file);
    if (!store) {
        error = fmt::format("cannot open the preferences store '{0}'; the log above says why", file.string());
        return nullptr;
    }
    Engine::Log::Info("Preferences store opened: {0}", store->Location());
    return store;
}

int Run(const CommandLineOptions& options) {
    std::string error;
    // The screenshot is taken at the end of the run: too late to learn that it cannot be.
    if (!options.Screenshot.empty() &&
        !Engine::PngWriter::TryCheckWritable(options.Screenshot.string(), error)) {
        return Fail(fmt::format("--screenshot {0}", error));
    }
    InstallStopHandlers();
    Engine::Log::Info("Booting {0}{1}", CommandLine::VersionLine(), options.Headless ? ", headless" : "");
    // Declared before the runtime so the store (and the window's context) outlive every
    // object the runtime tears down, whatever path leaves this function; the lock
    // outlives the store.
    std::unique_ptr<Engine::DataDirectoryLock> dataLock;
    std::unique_ptr<Engine::PrefsStore> prefs;
    std::unique_ptr<Engine::SdlWindow> window;
    std::filesystem::path dataDirectory;
    prefs = TryOpenPreferences(options, dataDirectory, dataLock, error);
    if (!prefs) {
        return Fail(error);
    }
    Engine::WindowPlacement rememberedWindow;
    if (!options.Headless) {
        rememberedWindow = Engine::WindowPrefs::Load(*prefs);
        window = TryOpenWindow(options, rememberedWindow, error);
        if (!window) {
            return Fail(error);
        }
    }
    Engine::Runtime runtime;
    Engine::PlayerPrefs::Install(*prefs);
    // Without the file the events still reach the log; the game plays on.
    Engine::Services::UseAnalyticsFile(dataDirectory / "analytics.jsonl");
    if (!Engine::AudioDevice::Open(options.Headless)) {
        Engine::Log::Warning("No sound device opened; the game runs silent");
    }
    Rampart::Game::RegisterCodeAssets();
    // A window shows advertisements as an overlay the player watches or closes; a chosen
    // policy (scripted runs) wins over it.
    if (window) {
        Engine::Services::UseDesktopPublisher();
        Rampart::App::Startup::FatalStop::ShowInWindow();
    }
    if (options.AdPolicy) {
        Engine::Services::UseHeadlessPublisher(*options.AdPolicy);
        Engine::Log::Info("Advertisements end as: {0}", Engine::Services::AdPolicyName(*options.AdPolicy));
    }
    std::unique_ptr<Rampart::App::Console::ConsoleScript> consoleScript;
    if (!options.ConsoleCommands.empty()) {
        consoleScript = std::make_unique<Rampart::App::Console::ConsoleScript>(options.ConsoleCommands);
    }

    Rampart::App::RegisterGameScenes(runtime.Scenes());
    Engine::Scene* boot = runtime.Scenes().LoadSceneNow(Rampart::App::BootSceneName);
    if (!boot) {
        runtime.Shutdown();
        return Fail(fmt::format("the boot scene '{0}' could not be loaded; the log above says why",
                                Rampart::App::BootSceneName));
    }
    Engine::Log::Info("Boot scene loaded: '{0}' (build index {1})", boot->Name(), boot->BuildIndex());
    try {
        Rampart::App::Startup::RunStartupHooks();
    } catch (const std::exception& exception) {
        runtime.Shutdown();
        return Fail(fmt::format("start-up failed: {0}", exception.what()));
    }
    // Raised before the first frame, so the boot never starts; a window shows why first.
    if (!Rampart::App::Startup::TryCheckBootConfigs(runtime.Scenes(), error)) {
        Rampart::App::Startup::FatalStop::Raise(
            fmt::format("the game cannot start on a broken configuration: {0}", error));
    }

    bool screenshotFailed = false;
    int64_t framesRun =
        window ? RunWindowed(runtime, *window, options, dataDirectory, consoleScript.get(), screenshotFailed)
               : RunHeadless(runtime, options.Frames, consoleScript.get());
    // Commands that never ran are a failed script, not a quiet success.
    const bool consoleNeverRan = consoleScript && consoleScript->IsPending();
    const int consoleFailures = consoleScript ? consoleScript->Failures() : 0;

    Engine::Log::Info("Shutting down after {0} frames", framesRun);
    runtime.Shutdown();
    Engine::AudioDevice::Close();
    const bool windowSaved =
        !window || Engine::WindowPrefs::Save(*prefs, PlacementToRemember(options, *window, rememberedWindow));
    // Whichever save of the run failed (a save-all, a single key), the store remembers
    // what did not reach the file; this last commit only adds to that.
    prefs->Save();
    if (prefs->HasValuesNotSaved()) {
        return Fail(fmt::format("the game was not saved in full to '{0}': {1}", prefs->Location(),
                                prefs->DescribeValuesNotSaved()));
    }
    if (!windowSaved) {
        return Fail("the window's size could not be saved; the log above says why");
    }
    Engine::Log::Info("Preferences saved; goodbye");
    if (Rampart::App::Startup::FatalStop::IsRaised()) {
        return Fail(Rampart::App::Startup::FatalStop::Message());
    }
    if (consoleNeverRan) {
        return Fail(fmt::format("the game did not finish booting in {0} frames, so no --console command ran",
                                framesRun));
    }
    if (!options.Screenshot.empty() && (screenshotFailed || framesRun != *options.Frames)) {
        return Fail(
            screenshotFailed
                ? "the screenshot could not be written; the log above says why"
                : fmt::format("the run ended after {0} frames, before the screenshot's frame", framesRun));
    }
    if (consoleFailures > 0) {
        return Fail(fmt::format("{0} of {1} --console commands failed", consoleFailures,
                                options.ConsoleCommands.size()));
    }
    return Exit(ExitCode::Success);
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string_view> arguments;
    for (int index = 1; index < argc; ++index) {
        arguments.emplace_back(argv[index]);
    }
    CommandLineOptions options;
    std::string error;
    if (!CommandLine::TryParse(arguments, options, error)) {
        fmt::print(stderr, "{0}: {1}\nTry '{0} --help'.\n", CommandLine::ProgramName, error);
        return Exit(ExitCode::Usage);
    }
    if (options.ShowHelp) {
        fmt::print("{0}", CommandLine::Usage());
        return Exit(ExitCode::Success);
    }
    if (options.ShowVersion) {
        fmt::print("{0}\n", CommandLine::VersionLine());
        return Exit(ExitCode::Success);
    }
    // The engine catches what components throw; this is for the rest (out of
    // memory, a broken invariant in the engine itself), reported rather than aborted.
    try {
        return Run(options);
    } catch (const std::exception& exception) {
        return Fail(fmt::format("stopped by an unexpected error: {0}", exception.what()));
    }
}
