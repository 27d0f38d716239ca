#pragma once
// `LarderSavingType`: the save backend over the engine's player-preferences store
// (engine/prefs/PlayerPrefs.h). Beside every value it keeps a registry of the keys it
// has written, so that they can be listed:
//
//   "ss.keysCount"   int   slots ever handed out (0 when absent)
//   "ss i." + key    int   the key's slot (0, 1, ...), -1 once the key is deleted
//   "ss." + slot     text  the key that owns the slot
//
// Slots are never reused; a deleted key keeps its slot and stays out of the listing,
// also when it is saved again. These names are saved data: never change them.

#include "app/saving/ISavingType.h"

#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace Engine {
class PrefsStore;
}

namespace Rampart::App::Saving {

class LarderSavingType final : public ISavingType {
public:
    // Its kind in the save configuration (SaveConfig.h).
    static constexpr const char* Tag = "LarderSavingType";
    static constexpr std::string_view NUMBERS_COUNTER_KEY = "ss.keysCount";

    // Nothing to configure: the store and the kept count are the run's.
    static constexpr auto Fields() { return std::make_tuple(); }

    // "ss i." + key, and "ss." + index in decimal.
    static std::string KEY_HOLDER_INDEX(std::string_view key);
    static std::string INDEX_HOLDER_KEY(int index);

    // Slots handed out. Read from the store once per installed store and then kept;
    // writing sets the kept count and "ss.keysCount" together.
    static int Counts();
    static void SetCounts(int counts);
    // Drops the kept count, so that the next read goes to the store.
    static void ForgetCounts();

    bool HasKey(std::string_view key) override;
    // Deletes the value and marks its registry slot -1. A key that was never
    // registered gets no registry entry, so a later save still lists it.
    void DeleteKey(std::string_view key) override;
    // Wipes the store, registry included, and the kept count with it.
    void DeleteAll() override;
    // Ints and floats as classic-locale text ("0.5"), text as it is, "" when absent.
    std::string LoadRaw(std::string_view key) override;
    // An absent key takes the kind the text parses as (int, then float, then text);
    // a present key keeps its kind.
    bool SaveRaw(std::string_view key, std::string_view value) override;
    std::vector<std::string> GetAllKeys() override;

    void SaveInt(std::string_view key, int value) override;
    void SaveFloat(std::string_view key, float value) override;
    void SaveString(std::string_view key, std::string_view value) override;
    int LoadInt(std::string_view key, int defaultValue) override;
    float LoadFloat(std::string_view key, float defaultValue) override;
    std::string LoadString(std::string_view key, std::string_view defaultValue) override;

private:
    static void RegisterKey(std::string_view key);

    inline static std::optional<int> _counts;
    // The store the kept count was read from; another store reads afresh.
    inline static const Engine::PrefsStore* _countsStore = nullptr;
};

// Locale-independent number text, as the store's raw forms and the game's number
// texts use it: "0.5" whatever the machine's locale.
std::string FormatNumber(int value);
std::string FormatNumber(float value);
std::string FormatNumber(double value);
// The whole text as a number; empty when it is not one (or not finite).
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

} // namespace Rampart::App::Saving
