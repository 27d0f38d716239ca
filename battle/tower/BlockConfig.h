#pragma once
// `BlockConfig`: the catalogue entry of one module kind: the module's template, its
// build settings, one preset per level (BlockPreset.h), the level from which the shop
// offers it, the prices of the copies a player may own, and two pieces of run-time
// state: the saved progress and the list of the kind's live modules in the current
// level.
//
// Copies: the player owns the free entries of `Prices` plus the bought ones. Buying
// pays the next non-free entry in array order; once each is bought there is no next
// price. A module uses up a copy by being registered, and frees it when it is
// destroyed.
//
// Entries are assets under resources/Blocks/, named by path where other assets hold
// them (Core::Config::AssetReference), so every holder shares one entry per kind for
// the run. The shop controller calls `Init` on each entry once per level load, before
// any module of the level is made; the tower constructor registers each module it
// makes; a module's destruction unregisters it (TowerPart::Destroyed).
//
// Saved progress: {"Level": .., "BoughtCount": ..} under `SaveKey`, exactly those two
// members. A missing or damaged record reads as 0 and 0. Save-all writes it, and so
// does every purchase at once (`UpdateBoughtBlocks`): the price is taken from a saved
// currency at once, so a run killed before the next save-all must not keep the money
// spent and lose the copy bought.
//
// Main thread only.

#include "app/saving/ISaveable.h"
#include "battle/constructor/ConstructorBlockSettings.h"
#include "battle/tower/BlockPreset.h"
#include "core/behaviours/Multicast.h"
#include "engine/json/Json.h"
#include "engine/objects/Ref.h"
#include "meta/currency/IPrice.h"

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace Rampart::Battle::Tower {

class TowerPart;

class BlockConfig final : public App::Saving::ISaveable {
public:
    struct BlockProgressSavingData {
        // A 0-based index into Presets that only GetPreset reads; nothing raises it.
        int Level = 0;
        // Copies bought with currency; it only grows.
        int BoughtCount = 0;

        static constexpr auto Fields() {
            return std::make_tuple(Engine::Field("Level", &BlockProgressSavingData::Level),
                                   Engine::Field("BoughtCount", &BlockProgressSavingData::BoughtCount));
        }
    };

    BlockConfig() = default;
    // Moved only while it is read, before Init: a registered entry is held in place by
    // the save system and by its modules' notices.
    BlockConfig(BlockConfig&&) = default;
    BlockConfig& operator=(BlockConfig&&) = delete;
    BlockConfig(const BlockConfig&) = delete;
    BlockConfig& operator=(const BlockConfig&) = delete;
    // Stops hearing from the modules it still counts.
    ~BlockConfig() override;

    // The module's display name (shop buttons, unlock popup).
    std::string Name;
    // The template of the module object, whose root carries a TowerPart.
    std::string Blueprint;
    // `Type` is the catalogue's key.
    Constructor::ConstructorBlockSettings ConstructorSettings;
    // Level L uses the preset at index L - 1; their number is the module's top level.
    // Never holds a null preset once read.
    std::vector<std::shared_ptr<BlockPreset>> Presets;
    // The key of the saved progress.
    std::string SaveKey;
    // The level of progress from which the shop offers the kind.
    int UnlockLvl = 0;
    // One entry per copy the player may own: Free, or what buying it costs. Never holds
    // a null price once read.
    std::vector<std::shared_ptr<Corvane::Rampart::Core::Meta::Economic::Currencies::IPrice>> Prices;

    // Raised after a module is registered or unregistered.
    Core::Behaviours::Multicast<BlockConfig> BlockCountChanged;

    // Joins the save system's list (once), reads the saved progress and starts an empty
    // list of modules for the level.
    void Init();

    // ISaveable: the progress record under SaveKey.
    void LoadSave() override;
    void Save() override;

    const BlockProgressSavingData& Progress() const { return _blockProgressSavingData; }

    // Counts the module until it is destroyed. A module registered already is refused
    // (a broken contract), so no module counts twice.
    void RegisterInstance(TowerPart& part);
    // Stops counting the module; nothing happens for one that is not counted.
    void UnregisterInstance(TowerPart& part);
    // Modules registered in this level and not destroyed since.
    int InstalledBlocks() const { return static_cast<int>(_registeredHandlers.size()); }

    // Copies owned: the entries of Prices whose class is exactly Free, plus BoughtCount.
    int GetTotalBlocks() const;
    // Copies owned and not standing; negative when more modules stand than are owned.
    int LeftBlocks() const { return GetTotalBlocks() - InstalledBlocks(); }
    // The price of the next copy: the non-free entry at the position BoughtCount among
    // the non-free entries. Null once every one is bought.
    Corvane::Rampart::Core::Meta::Economic::Currencies::IPrice* GetPriceRaw() const;
    // The next price's currency count; 0 when there is no next price or it is not a
    // currency price.
    int GetPriceCount() const;
    // Whether the next price can be paid; false when there is none.
    bool CanBuy() const;
    // Counts one more copy bought and saves the progress at once. Refused (a broken
    // contract, nothing counted) when there is no next price to have paid.
    void UpdateBoughtBlocks();

    // The number of presets.
    int MaxLevel() const { return static_cast<int>(Presets.size()); }
    // The preset of `level` (1 to MaxLevel). Another level is a broken contract: refused
    // with a message, and null.
    BlockPreset* GetSpecificPreset(int level) const;
    // The preset of the saved, 0-based progress level. Null, logged, when the store holds
    // a level that has no preset.
    BlockPreset* GetPreset() const;
    // The placement price of `level`'s preset; empty, refused as GetSpecificPreset
    // refuses, for a level outside 1 to MaxLevel.
    std::optional<int> GetPrice(int level) const;

    static constexpr auto Fields() {
        return std::make_tuple(
            Engine::Field("Name", &BlockConfig::Name), Engine::Field("Blueprint", &BlockConfig::Blueprint),
            Engine::Field("ConstructorSettings", &BlockConfig::ConstructorSettings),
            Engine::Field("Presets", &BlockConfig::Presets), Engine::Field("SaveKey", &BlockConfig::SaveKey),
            Engine::Field("UnlockLvl", &BlockConfig::UnlockLvl),
            Engine::Field("Prices", &BlockConfig::Prices));
    }

private:
    struct Instance {
        Engine::Ref<TowerPart> Part;
        // The subscription to the module's Destroyed.
        int Subscription = 0;
    };

    // Leaves every counted module's notice and empties the list.
    void ForgetInstances();

    BlockProgressSavingData _blockProgressSavingData;
    std::vector<Instance> _registeredHandlers;
};

} // namespace Rampart::Battle::Tower

namespace Engine {

// An entry reads as a plain record once the preset kinds are registered; a null preset,
// an empty save key or a kind without presets is refused, naming the field.
template <>
struct JsonCodec<Rampart::Battle::Tower::BlockConfig> {
    using Config = Rampart::Battle::Tower::BlockConfig;

    static void Read(const nlohmann::ordered_json& value, Config& out, JsonPath& path);
    static nlohmann::ordered_json Write(const Config& value, JsonPath& path);
};

} // namespace Engine
