/*
 * Answers version and system queries, letting an override win for as long as it holds a value.
 */
#include "engine/services/AppInfo.h"

#include <sys/utsname.h>

namespace Engine::Services {

namespace {

std::optional<int> versionCodeOverride;
std::optional<int> apiLevelOverride;

} // namespace

int AppInfo::VersionCode() {
    // Presence decides, so an override of 0 still replaces the build's code.
    return versionCodeOverride.value_or(RAMPART_VERSION_CODE);
}

std::string AppInfo::OsVersion() {
    utsname name{};
    // A nonzero result means uname failed and filled in nothing usable, so a fixed name is
    // returned.
    if (uname(&name) != 0) {
        return "Linux";
    }
    return std::string(name.sysname) + " " + name.release;
}

std::optional<int> AppInfo::AndroidApiLevel() {
    return apiLevelOverride;
}

void AppInfo::OverrideVersionCode(std::optional<int> versionCode) {
    versionCodeOverride = versionCode;
}

void AppInfo::OverrideAndroidApiLevel(std::optional<int> apiLevel) {
    apiLevelOverride = apiLevel;
}

} // namespace Engine::Services
