#pragma once
// What the platform says about the installed app and the system it runs on.

#include <optional>
#include <string>

namespace Engine::Services {

class AppInfo {
public:
    AppInfo() = delete;

    // The installed package's integer version code: the build's RAMPART_VERSION_CODE,
    // unless a test has set another.
    static int VersionCode();
    // The operating system's name and release, e.g. "Linux 6.1.0-18-amd64".
    static std::string OsVersion();
    // The Android API level; empty off Android (the desktop), unless a test has set one.
    static std::optional<int> AndroidApiLevel();

    // Test overrides; an empty value restores the platform's answer.
    static void OverrideVersionCode(std::optional<int> versionCode);
    static void OverrideAndroidApiLevel(std::optional<int> apiLevel);
};

// Sets the version code while this object lives, then restores the platform's one.
class ScopedVersionCode {
public:
    explicit ScopedVersionCode(int versionCode) { AppInfo::OverrideVersionCode(versionCode); }
    ~ScopedVersionCode() { AppInfo::OverrideVersionCode(std::nullopt); }
    ScopedVersionCode(const ScopedVersionCode&) = delete;
    ScopedVersionCode& operator=(const ScopedVersionCode&) = delete;
};

// Pretends to run on Android of `apiLevel` while this object lives.
class ScopedAndroidApiLevel {
public:
    explicit ScopedAndroidApiLevel(int apiLevel) { AppInfo::OverrideAndroidApiLevel(apiLevel); }
    ~ScopedAndroidApiLevel() { AppInfo::OverrideAndroidApiLevel(std::nullopt); }
    ScopedAndroidApiLevel(const ScopedAndroidApiLevel&) = delete;
    ScopedAndroidApiLevel& operator=(const ScopedAndroidApiLevel&) = delete;
};

} // namespace Engine::Services
