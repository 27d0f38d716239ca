#pragma once
// `LevelTutorOnStartFightData`: the popup a level shows before its fight starts (a
// tutorial page): the level raises `EventPopup` on the event bus with a ViewPopupData
// whose close action starts the fight. Element 1 of a level's extensions, optional.

#include "app/levels/ILevelExtensionData.h"
#include "battle/data/ViewPopupData.h"
#include "battle/level/LevelStage.h"
#include "core/events/PopupsEnum.h"
#include "engine/json/Field.h"

#include <functional>
#include <tuple>
#include <utility>

namespace Corvane::Rampart::Core::Data {

class LevelTutorOnStartFightData final : public ::Rampart::App::Levels::ILevelExtensionData {
public:
    static constexpr const char* Tag = "LevelTutorOnStartFightData";

    // The popup key raised, with the payload of ViewPopup, before the fight starts.
    PopupsEnum EventPopup = PopupsEnum::OpenViewPopup;
    // Kept with the data; nothing reads it.
    LevelStage TargetStage = LevelStage::None;

    // A payload whose close action is `action`.
    ViewPopupData ViewPopup(std::function<void()> action) const { return ViewPopupData{std::move(action)}; }

    void Apply() override {}
    void Clear() override {}

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("EventPopup", &LevelTutorOnStartFightData::EventPopup),
                               Engine::Field("TargetStage", &LevelTutorOnStartFightData::TargetStage));
    }
};

} // namespace Corvane::Rampart::Core::Data
