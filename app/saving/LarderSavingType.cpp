/*
 * Stores typed values in PlayerPrefs and keeps a numbered listing of the keys saved. A typed save
 * writes the value and then registers its key, while a typed load goes directly to the store. The
 * raw calls first probe which kind a key holds, so that text can be read from it or written to it
 * without changing that kind. The slot count is static, shared by all instances and tied to the
 * installed store, and the listing walks the slots up to it.
 */
#include "app/saving/LarderSavingType.h"

#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace Rampart::App::Saving {
namespace {

using Engine::PlayerPrefs;

enum class StoredKind { Absent, Int, Float, Text };

// The store answers a read of another kind with the default, so two reads with
// different defaults tell whether a value of that kind is there.
StoredKind KindOf(std::string_view key) {
    // One read is not enough: a stored -1 equals the first default, but the second read then
    // returns -1 instead of -2 and reveals the int. An absent key echoes both defaults.
    if (PlayerPrefs::GetInt(key, -1) != -1 || PlayerPrefs::GetInt(key, -2) != -2) {
        return StoredKind::Int;
    }
    if (PlayerPrefs::GetFloat(key, -1.0f) != -1.0f || PlayerPrefs::GetFloat(key, -2.0f) != -2.0f) {
        return StoredKind::Float;
    }
    // Neither number probe matched, so a key that exists must hold text.
    return PlayerPrefs::HasKey(key) ? StoredKind::Text : StoredKind::Absent;
}

template <class T>
std::string FormatWithCharconv(T value) {
    char buffer[64];
    // Without a precision, to_chars writes the shortest text that reads back as the same value;
    // even a double needs far fewer than 64 characters.
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return std::string(buffer, result.ptr);
}

template <class T>
std::optional<T> ParseWithCharconv(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it can't use, so the end must be reached: "12" is an
    // int, "12a" and "0.5" are not. An int out of range fails through ec.
    if (text.empty() || result.ec != std::errc() || result.ptr != end) {
        return std::nullopt;
    }
    if constexpr (std::is_floating_point_v<T>) {
        // from_chars accepts "inf" and "nan" for floating types; they are turned away here.
        if (!std::isfinite(value)) {
            return std::nullopt;
        }
    }
    return value;
}

} // namespace

std::string FormatNumber(int value) {
    return FormatWithCharconv(value);
}
std::string FormatNumber(float value) {
    return FormatWithCharconv(value);
}
std::string FormatNumber(double value) {
    return FormatWithCharconv(value);
}
std::optional<int> ParseInt(std::string_view text) {
    return ParseWithCharconv<int>(text);
}
std::optional<float> ParseFloat(std::string_view text) {
    return ParseWithCharconv<float>(text);
}
std::optional<double> ParseDouble(std::string_view text) {
    return ParseWithCharconv<double>(text);
}

std::string LarderSavingType::KEY_HOLDER_INDEX(std::string_view key) {
    return "ss i." + std::string(key);
}

std::string LarderSavingType::INDEX_HOLDER_KEY(int index) {
    return "ss." + FormatNumber(index);
}

int LarderSavingType::Counts() {
    const Engine::PrefsStore* store = PlayerPrefs::Installed();
    // A change of the installed store makes the kept count stale, so the pointer is compared as
    // well.
    if (!_counts.has_value() || _countsStore != store) {
        _counts = PlayerPrefs::GetInt(NUMBERS_COUNTER_KEY, 0);
        _countsStore = store;
    }
    return *_counts;
}

void LarderSavingType::SetCounts(int counts) {
    _counts = counts;
    _countsStore = PlayerPrefs::Installed();
    PlayerPrefs::SetInt(NUMBERS_COUNTER_KEY, counts);
}

void LarderSavingType::ForgetCounts() {
    _counts.reset();
    _countsStore = nullptr;
}

void LarderSavingType::RegisterKey(std::string_view key) {
    const std::string holder = KEY_HOLDER_INDEX(key);
    // A deleted key still has its holder entry, with -1, so it returns here and gets no second
    // slot.
    if (PlayerPrefs::HasKey(holder)) {
        return;
    }
    // The old count is the new slot: with a count of 2, the key gets slot 2 and the count becomes
    // 3.
    const int slot = Counts();
    SetCounts(slot + 1);
    PlayerPrefs::SetInt(holder, slot);
    PlayerPrefs::SetString(INDEX_HOLDER_KEY(slot), key);
}

bool LarderSavingType::HasKey(std::string_view key) {
    return PlayerPrefs::HasKey(key);
}

void LarderSavingType::DeleteKey(std::string_view key) {
    PlayerPrefs::DeleteKey(key);
    const std::string holder = KEY_HOLDER_INDEX(key);
    if (PlayerPrefs::HasKey(holder)) {
        PlayerPrefs::SetInt(holder, -1);
    }
}

void LarderSavingType::DeleteAll() {
    PlayerPrefs::DeleteAll();
    // The store's count is gone with it; a kept one would list slots that no longer exist.
    _counts = 0;
    // Ties the zero to the current store, so Counts() returns it without another read.
    _countsStore = PlayerPrefs::Installed();
}

std::string LarderSavingType::LoadRaw(std::string_view key) {
    switch (KindOf(key)) {
    case StoredKind::Int:
        // The kind is already known, so the default is never the answer here.
        return FormatNumber(PlayerPrefs::GetInt(key, -2));
    case StoredKind::Float:
        return FormatNumber(PlayerPrefs::GetFloat(key, -2.0f));
    case StoredKind::Text:
        return PlayerPrefs::GetString(key, {});
    case StoredKind::Absent:
        break;
    }
    return {};
}

bool LarderSavingType::SaveRaw(std::string_view key, std::string_view value) {
    const StoredKind kind = KindOf(key);
    const std::optional<int> asInt = ParseInt(value);
    const std::optional<float> asFloat = ParseFloat(value);
    // Text keys take any value as text, even "7"; an absent key becomes text when the value is no
    // number.
    if (kind == StoredKind::Text || (kind == StoredKind::Absent && !asInt && !asFloat)) {
        PlayerPrefs::SetString(key, value);
        return true;
    }
    // On an absent key int goes before float, so "12" is stored as an int, while "3000000000"
    // overflows int and falls through to float.
    if (asInt && (kind == StoredKind::Absent || kind == StoredKind::Int)) {
        PlayerPrefs::SetInt(key, *asInt);
        return true;
    }
    // A float key given "12" skips the int branch and stores 12 as a float. An int key given "0.5"
    // matches neither branch and ends in the error.
    if (asFloat && (kind == StoredKind::Absent || kind == StoredKind::Float)) {
        PlayerPrefs::SetFloat(key, *asFloat);
        return true;
    }
    Engine::Log::Error("Saved value \"{}\" holds {}, and \"{}\" is not one; it is left as it was", key,
                       kind == StoredKind::Int ? "an int" : "a float", value);
    return false;
}

std::vector<std::string> LarderSavingType::GetAllKeys() {
    std::vector<std::string> keys;
    for (int slot = 0; slot < Counts(); ++slot) {
        std::string key = PlayerPrefs::GetString(INDEX_HOLDER_KEY(slot), {});
        // Slots start at 0, so a negative value can only be the deletion mark.
        if (PlayerPrefs::GetInt(KEY_HOLDER_INDEX(key), 0) >= 0) {
            keys.push_back(std::move(key));
        }
    }
    return keys;
}

// The value is written first; for a key already registered, the second step ends at its holder
// check.
void LarderSavingType::SaveInt(std::string_view key, int value) {
    PlayerPrefs::SetInt(key, value);
    RegisterKey(key);
}

void LarderSavingType::SaveFloat(std::string_view key, float value) {
    PlayerPrefs::SetFloat(key, value);
    RegisterKey(key);
}

void LarderSavingType::SaveString(std::string_view key, std::string_view value) {
    PlayerPrefs::SetString(key, value);
    RegisterKey(key);
}

int LarderSavingType::LoadInt(std::string_view key, int defaultValue) {
    return PlayerPrefs::GetInt(key, defaultValue);
}

float LarderSavingType::LoadFloat(std::string_view key, float defaultValue) {
    return PlayerPrefs::GetFloat(key, defaultValue);
}

std::string LarderSavingType::LoadString(std::string_view key, std::string_view defaultValue) {
    return PlayerPrefs::GetString(key, defaultValue);
}

} // namespace Rampart::App::Saving
