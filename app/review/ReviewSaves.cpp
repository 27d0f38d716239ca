/*
 * Passes integer loads and saves straight to PlayerPrefs, with key, default and value unchanged
 * and nothing cached.
 */
#include "app/review/ReviewSaves.h"

#include "engine/prefs/PlayerPrefs.h"

namespace Rampart::App::Review {

int ReviewSaves::LoadInt(std::string_view key, int defaultValue) {
    return Engine::PlayerPrefs::GetInt(key, defaultValue);
}

void ReviewSaves::SaveInt(std::string_view key, int value) {
    Engine::PlayerPrefs::SetInt(key, value);
}

} // namespace Rampart::App::Review
