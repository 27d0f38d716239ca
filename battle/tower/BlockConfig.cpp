/*
 * Answers what the player owns of one module kind, what the next copy costs and which preset a
 * level uses, and decodes the catalogue entry from JSON. Two numbers drive the copy logic: the
 * saved BoughtCount, which selects the next paid entry of Prices, and the length of
 * _registeredHandlers, which is the number of standing modules. Init must run after the entry is
 * read and before modules register, because it reloads the saved count and empties the list. The
 * getters rely on the checks in Read, which refuse an empty or null preset list.
 */
#include "battle/tower/BlockConfig.h"

#include "app/saving/SaveSystem.h"
#include "battle/tower/TowerPart.h"
#include "engine/log/Contract.h"
#include "engine/log/Log.h"
#include "meta/currency/CurrencyPrice.h"
#include "meta/currency/Free.h"

#include <algorithm>
#include <typeinfo>

namespace Rampart::Battle::Tower {

using App::Saving::SaveSystem;
using Corvane::Rampart::Core::Meta::Economic::Currencies::CurrencyPrice;
using Corvane::Rampart::Core::Meta::Economic::Currencies::Free;
using Corvane::Rampart::Core::Meta::Economic::Currencies::IPrice;

namespace {

// Exactly Free: a kind derived from it would be a price of its own.
bool IsFree(const std::shared_ptr<IPrice>& price) {
    // Null is not free, so GetTotalBlocks does not count it.
    if (price == nullptr) {
        return false;
    }
    // typeid gives the run-time class only through the object itself; asked of the pointer, it
    // would name the pointer's type and never equal Free.
    const IPrice& kind = *price;
    return typeid(kind) == typeid(Free);
}

} // namespace

// The handlers subscribed in RegisterInstance capture this entry, so one left behind would call
// into a dead object.
BlockConfig::~BlockConfig() {
    ForgetInstances();
}

void BlockConfig::Init() {
    SaveSystem::Register(*this);
    // Each level load replaces the counts in memory with the stored ones; purchases survive
    // because UpdateBoughtBlocks saves them at once.
    LoadSave();
    // Modules of an earlier level still standing are no longer this level's.
    ForgetInstances();
}

void BlockConfig::LoadSave() {
    _blockProgressSavingData = SaveSystem::Load(SaveKey, BlockProgressSavingData{});
}

void BlockConfig::Save() {
    SaveSystem::Save(SaveKey, _blockProgressSavingData);
}

void BlockConfig::RegisterInstance(TowerPart& part) {
    Engine::Ref<TowerPart> ref(part);
    // A second record would also leave a second subscription, and UnregisterInstance removes only
    // the first match.
    if (std::any_of(_registeredHandlers.begin(), _registeredHandlers.end(),
                    [&](const Instance& instance) { return instance.Part == ref; })) {
        Engine::ContractFailed(
            "BlockConfig::RegisterInstance refused: '{}' already counts this module; register "
            "each module once, when it is made",
            Name);
        return;
    }
    // The subscription number is needed for the record, so subscribing comes before the push. The
    // handler unsubscribes itself while Destroyed is being raised.
    const int subscription =
        part.Destroyed.Subscribe([this](TowerPart& destroyed) { UnregisterInstance(destroyed); });
    _registeredHandlers.push_back(Instance{ref, subscription});
    BlockCountChanged.Raise();
}

void BlockConfig::UnregisterInstance(TowerPart& part) {
    Engine::Ref<TowerPart> ref(part);
    auto found = std::find_if(_registeredHandlers.begin(), _registeredHandlers.end(),
                              [&](const Instance& instance) { return instance.Part == ref; });
    if (found == _registeredHandlers.end()) {
        return;
    }
    // The number is read through the iterator, so this must precede the erase that invalidates it.
    // The notice goes last so that listeners see the lowered count.
    part.Destroyed.Unsubscribe(found->Subscription);
    _registeredHandlers.erase(found);
    BlockCountChanged.Raise();
}

// Raises no BlockCountChanged, unlike removing modules one by one.
void BlockConfig::ForgetInstances() {
    for (const Instance& instance : _registeredHandlers) {
        // A module that is already gone has nothing to unsubscribe from; its record is simply
        // dropped.
        if (TowerPart* part = instance.Part.Get()) {
            part->Destroyed.Unsubscribe(instance.Subscription);
        }
    }
    _registeredHandlers.clear();
}

// With Prices of Free, Free, 100, 200 and BoughtCount 1, this gives 2 + 1 = 3 copies.
int BlockConfig::GetTotalBlocks() const {
    const auto freeCopies = std::count_if(Prices.begin(), Prices.end(), IsFree);
    return static_cast<int>(freeCopies) + _blockProgressSavingData.BoughtCount;
}

IPrice* BlockConfig::GetPriceRaw() const {
    // Counts paid entries only, wherever the free ones stand. For Free, 100, Free, 200 and
    // BoughtCount 1, the entry 100 is position 0 and 200 is position 1, so 200 is returned; at
    // BoughtCount 2 the loop runs out.
    int position = 0;
    for (const std::shared_ptr<IPrice>& price : Prices) {
        if (IsFree(price)) {
            continue;
        }
        if (position == _blockProgressSavingData.BoughtCount) {
            return price.get();
        }
        ++position;
    }
    return nullptr;
}

int BlockConfig::GetPriceCount() const {
    // A dynamic_cast of null is null, so having no next price and having another kind of price
    // both end in 0.
    const auto* price = dynamic_cast<const CurrencyPrice*>(GetPriceRaw());
    return price != nullptr ? price->Count : 0;
}

bool BlockConfig::CanBuy() const {
    const IPrice* price = GetPriceRaw();
    return price != nullptr && price->IsCanBuy();
}

void BlockConfig::UpdateBoughtBlocks() {
    // Must be asked before the count goes up: afterwards GetPriceRaw already speaks of the
    // following copy, and buying the last one would be refused.
    if (GetPriceRaw() == nullptr) {
        Engine::ContractFailed(
            "BlockConfig::UpdateBoughtBlocks refused: every copy of '{}' is bought already; "
            "buy only while GetPriceRaw has a price",
            Name);
        return;
    }
    ++_blockProgressSavingData.BoughtCount;
    SaveSystem::SaveNow(*this);
}

BlockPreset* BlockConfig::GetSpecificPreset(int level) const {
    // Checked before the cast below, where level 0 would turn into a huge index. With three
    // presets, levels 1 to 3 map to indexes 0 to 2.
    if (level < 1 || level > MaxLevel()) {
        Engine::ContractFailed(
            "BlockConfig::GetSpecificPreset refused: '{}' has levels 1 to {}, not {}; clamp the "
            "level to the entry's presets first",
            Name, MaxLevel(), level);
        return nullptr;
    }
    return Presets[static_cast<std::size_t>(level - 1)].get();
}

BlockPreset* BlockConfig::GetPreset() const {
    const int index = _blockProgressSavingData.Level;
    // This index is 0-based, so MaxLevel itself is already out of range. The value comes from the
    // store, not from a caller, hence a logged error and no broken contract.
    if (index < 0 || index >= MaxLevel()) {
        Engine::Log::Error("Saved progress \"{}\" names level index {}, which '{}' has no preset for",
                           SaveKey, index, Name);
        return nullptr;
    }
    return Presets[static_cast<std::size_t>(index)].get();
}

std::optional<int> BlockConfig::GetPrice(int level) const {
    if (level < 1 || level > MaxLevel()) {
        Engine::ContractFailed(
            "BlockConfig::GetPrice refused: '{}' has levels 1 to {}, not {}; clamp the level to "
            "the entry's presets first",
            Name, MaxLevel(), level);
        return std::nullopt;
    }
    // The optional keeps a real price of 0 apart from a refused level.
    return Presets[static_cast<std::size_t>(level - 1)]->Price;
}

} // namespace Rampart::Battle::Tower

namespace Engine {

using Rampart::Battle::Tower::BlockPreset;

void JsonCodec<Rampart::Battle::Tower::BlockConfig>::Read(const nlohmann::ordered_json& value, Config& out,
                                                          JsonPath& path) {
    // The kinds must be known before the fields are read, since Presets is decoded through them.
    BlockPreset::RegisterPresetKinds();
    if (!value.is_object()) {
        path.FailExpected("an object", value);
    }
    ReadRecordFields(value, out, path);
    if (out.SaveKey.empty()) {
        JsonPath::Scope scope = path.EnterField("SaveKey");
        path.Fail("the entry has no save key; its saved progress is stored under it");
    }
    // This scope stays open to the end, so a null entry is reported under Presets and its index.
    JsonPath::Scope presets = path.EnterField("Presets");
    if (out.Presets.empty()) {
        path.Fail("the entry has no presets; level L of the module uses preset L - 1");
    }
    for (std::size_t i = 0; i < out.Presets.size(); ++i) {
        if (!out.Presets[i]) {
            JsonPath::Scope entry = path.EnterIndex(i);
            path.Fail("a preset is null; every level of the module has one");
        }
    }
}

nlohmann::ordered_json JsonCodec<Rampart::Battle::Tower::BlockConfig>::Write(const Config& value,
                                                                             JsonPath& path) {
    BlockPreset::RegisterPresetKinds();
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    WriteRecordFields(value, object, path);
    return object;
}

} // namespace Engine
