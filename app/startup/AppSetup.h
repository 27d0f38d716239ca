#pragma once
// `AppSetup`: the application settings the game applies once at start-up (the frame
// rate from ApplicationConfig).

namespace Rampart::App::Startup {

class AppSetup {
public:
    AppSetup() = delete;

    // Applies ApplicationConfig's TargetFrameRate. Throws the configuration errors when
    // the asset is missing or broken (ObjectConfig.h): the game does not start on it.
    static void Init();
    // Sets the running engine's target frame rate; refused (broken contract) when no
    // engine is running.
    static void SetTargetFrameRate(int frameRate);
};

} // namespace Rampart::App::Startup
