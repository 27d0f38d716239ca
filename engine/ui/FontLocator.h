#pragma once
// `FontLocator`: which font file the interface's texts use. The `RAMPART_FONT`
// environment variable names one (any TrueType or TrueType collection); without it,
// the Debian package's WenQuanYi Zen Hei, which covers Latin, Cyrillic and CJK.

#include <string>

namespace Engine {

class FontLocator {
public:
    static constexpr const char* EnvironmentVariable = "RAMPART_FONT";
    static constexpr const char* DefaultPath = "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc";

    // The path to try: the variable when it is set and not empty, else the default.
    static std::string FontPath();
    // Whether a readable file is there.
    static bool Exists(const std::string& path);
};

} // namespace Engine
