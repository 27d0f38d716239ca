#include "battle/tower/BlockConfig.h"

#include "app/saving/SaveSystem.h"
#include "battle/tower/TowerPart.h"
#include "engine/log/Contract.h"
#include "engine/log/Log.h"

#include <algorithm>

namespace Rampart::Battle::Tower {

using App::Saving::SaveSystem;

BlockConfig::~BlockConfig() {
    ForgetInstances();
}

void BlockConfig::Init() {
    SaveSystem::Register(*this);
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
    if (std::any_of(_registeredHandlers.begin(), _registeredHandlers.end(),
                    [&](const Instance& instance) { return instance.Part == ref; })) {
        Engine::ContractFailed(
            "BlockConfig::RegisterInstance refused: '{}' already counts this module; register "
            "each module once, when it is made",
            Name);
        return;
    }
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
    part.Destroyed.Unsubscribe(found->Subscription);
    _registeredHandlers.erase(found);
    BlockCountChanged.Raise();
}

void BlockConfig::ForgetInstances() {
    for (const Instance& instance : _registeredHandlers) {
        if (TowerPart* part = instance.Part.Get()) {
            part->Destroyed.Unsubscribe(instance.Subscription);
        }
    }
    _registeredHandlers.clear();
}

BlockPreset* BlockConfig::GetSpecificPreset(int level) const {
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
    return Presets[static_cast<std::size_t>(level - 1)]->Price;
}

} // namespace Rampart::Battle::Tower

namespace Engine {

using Rampart::Battle::Tower::BlockPreset;

void JsonCodec<Rampart::Battle::Tower::BlockConfig>::Read(const nlohmann::ordered_json& value, Config& out,
                                                          JsonPath& path) {
    BlockPreset::RegisterPresetKinds();
    if (!value.is_object()) {
        path.FailExpected("an object", value);
    }
    ReadRecordFields(value, out, path);
    if (out.SaveKey.empty()) {
        JsonPath::Scope scope = path.EnterField("SaveKey");
        path.Fail("the entry has no save key; its saved progress is stored under it");
    }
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
