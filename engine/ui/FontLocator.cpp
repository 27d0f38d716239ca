/*
 * Picks the font path afresh from the environment on each call, and tests for a file by opening it
 * for reading.
 */
#include "engine/ui/FontLocator.h"

#include <cstdlib>
#include <fstream>

namespace Engine {

std::string FontLocator::FontPath() {
    const char* chosen = std::getenv(EnvironmentVariable);
    if (chosen != nullptr && chosen[0] != '\0') {
        return chosen;
    }
    return DefaultPath;
}

bool FontLocator::Exists(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return file.good();
}

} // namespace Engine
