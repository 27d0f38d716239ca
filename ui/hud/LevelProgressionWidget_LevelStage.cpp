/*
 * Draws one place of the strip from values its caller has worked out. Init writes the level
 * number, shows one of three looks by comparing _targetLevel with the current level's place, and
 * hands the reward to ShowReward, which redraws the icon when the reward has changed. The number
 * follows index and the look follows _targetLevel, so the two must name the same place.
 */
#include "ui/hud/LevelProgressionWidget_LevelStage.h"

#include "core/extensions/TransformExtensions.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Text.h"
#include "ui/hud/ShowLook.h"
#include "ui/constructor/ModuleIcon.h"

namespace Rampart::UI::Hud {

int LevelProgressionWidget_LevelStage::Number(int index, int level, int remains) {
    return level - remains + index - (remains == 0 ? WindowSize : 0);
}

int LevelProgressionWidget_LevelStage::CurrentPosition(int level, int remains) {
    // Division truncates toward zero, as the window's count of fives is meant to.
    const int fives = (remains != 0 ? level : level - WindowSize) / WindowSize;
    // Level 12 gives 12 - 5 * 2 = 2. Level 15 has remains 0, so a window is taken off before
    // dividing: 15 - 5 * 2 = 5 rather than 0.
    return level - WindowSize * fives;
}

void LevelProgressionWidget_LevelStage::Init(int index, int level, int remains,
                                             std::optional<LevelReward> reward) {
    const std::string number = std::to_string(Number(index, level, remains));
    for (const Engine::Ref<Engine::Text>& text : _levelNum) {
        if (Engine::Text* field = text.Get()) {
            field->SetText(number);
        }
    }
    const int position = CurrentPosition(level, remains);
    ShowLook(_currentLevel, _targetLevel == position);
    ShowLook(_completeLevel, _targetLevel < position);
    ShowLook(_uncompleteLevel, position < _targetLevel);
    ShowLook(_rewardItem, reward.has_value());
    ShowReward(reward);
}

void LevelProgressionWidget_LevelStage::ShowReward(const std::optional<LevelReward>& reward) {
    if (reward == _reward) {
        return;
    }
    // Stored before the image is looked up, so Reward answers even when no image is set.
    _reward = reward;
    Engine::SceneObject* image = _rewardImage.Get();
    if (image == nullptr) {
        return;
    }
    // Built at a level's loading only: the old icon goes and the new one is drawn.
    ::Rampart::Core::Extensions::TransformExtensions::DestroyChildren(image->GetTransform(), true);
    if (!reward) {
        return;
    }
    switch (reward->Type) {
    case LevelReward::Kind::Block:
        Constructor::BuildModuleIcon(*image, reward->Block);
        break;
    case LevelReward::Kind::Money:
        Constructor::BuildCoinIcon(*image);
        break;
    case LevelReward::Kind::LootBox:
        Constructor::BuildLootBoxIcon(*image);
        break;
    }
}

} // namespace Rampart::UI::Hud
