/*
 * Works out what the progression strip shows and passes it to the stage views. UpdateView gathers
 * the current level, the level list, the shop's kinds and the loot-box settings for Show, which
 * extends the list, computes the rewards, sets the slider and calls Init on the views that are
 * set. The static functions hold the arithmetic and touch no members. StageNumber, which picks the
 * reward, must agree with the number the view computes for itself, as it does with five views.
 */
#include "ui/hud/LevelProgressionWidget.h"

#include "app/config/GameConfig.h"
#include "app/config/LootBoxSettings.h"
#include "app/levels/LevelDataBase.h"
#include "app/levels/LevelsConfig.h"
#include "battle/context/GameContext.h"
#include "battle/data/LevelExtensionData.h"
#include "battle/levels/LevelsManager.h"
#include "battle/tower/BlockConfig.h"
#include "battle/tower/ConstructorConfig.h"
#include "engine/log/Log.h"
#include "engine/objects/SceneObject.h"
#include "engine/ui/Slider.h"

#include <algorithm>

namespace Rampart::UI::Hud {

namespace {

using Corvane::Rampart::Core::LootBox::LootBoxSettings;

// Whether the level pays a boss reward: its first extension is its fight data, whose
// reward is money. A level without fight data first pays none here.
bool PaysBossMoney(const App::Levels::LevelDataBase* level) {
    if (level == nullptr || level->AdditionsData.empty()) {
        return false;
    }
    const auto* fight =
        dynamic_cast<const Corvane::Rampart::Core::Data::LevelExtensionData*>(level->AdditionsData.front().ExtensionData.get());
    return fight != nullptr && fight->RewardData.Money > 0;
}

} // namespace

LevelProgressionWidget::Levels
LevelProgressionWidget::LevelList(std::span<const std::shared_ptr<App::Levels::LevelDataBase>> main, int level) {
    Levels levels(main.begin(), main.end());
    // Each round doubles the list; an empty one would never grow.
    while (!levels.empty() && static_cast<int>(levels.size()) < level) {
        // The size is taken before the loop because push_back changes it. A list of 40 for level
        // 100 grows to 80, then 160; the copies share the same level objects.
        const std::size_t count = levels.size();
        for (std::size_t i = 0; i < count; ++i) {
            levels.push_back(levels[i]);
        }
    }
    return levels;
}

std::vector<std::optional<LevelReward>>
LevelProgressionWidget::Rewards(const Levels& levels, std::span<const BlockUnlock> blocks,
                                const LootBoxSettings& lootBoxes, int level, int stageCount) {
    const int count = static_cast<int>(levels.size());
    // One slot more than the levels, so a level number is its own index. The passes below run in
    // order of precedence, block, money, loot box, and each fills slots that are still empty.
    std::vector<std::optional<LevelReward>> rewards(levels.size() + 1);
    // The first kind of a number wins; kinds unlocked long before the window are not
    // weighed.
    for (const BlockUnlock& block : blocks) {
        // With five views at level 12, a kind unlocked at 6 is skipped and one unlocked at 7 is
        // kept, below the window's start at 11. The other two tests keep the index within the
        // slots.
        if (block.UnlockLvl < level - stageCount || block.UnlockLvl < 1 || block.UnlockLvl > count) {
            continue;
        }
        auto& reward = rewards[static_cast<std::size_t>(block.UnlockLvl)];
        if (!reward) {
            reward = LevelReward{LevelReward::Kind::Block, block.Type};
        }
    }
    for (int k = 0; k < count; ++k) {
        auto& reward = rewards[static_cast<std::size_t>(k + 1)];
        if (!reward && PaysBossMoney(levels[static_cast<std::size_t>(k)].get())) {
            reward = LevelReward{LevelReward::Kind::Money};
        }
    }
    // A loot box drops after every DropLevelStep-th level from BeginDropLevel on; a step
    // of 0 or less drops none.
    if (lootBoxes.DropLevelStep > 0) {
        // Starting no lower than 1 keeps slot 0 empty, as 0 is a multiple of any step. Multiples
        // count from 0, not from BeginDropLevel: a beginning of 3 with a step of 5 marks 5, 10,
        // 15.
        for (int k = std::max(lootBoxes.BeginDropLevel, 1); k < count; ++k) {
            auto& reward = rewards[static_cast<std::size_t>(k)];
            if (!reward && k % lootBoxes.DropLevelStep == 0) {
                reward = LevelReward{LevelReward::Kind::LootBox};
            }
        }
    }
    return rewards;
}

float LevelProgressionWidget::SliderValue(int level, int stageCount) {
    const int remains = level % LevelProgressionWidget_LevelStage::WindowSize;
    if (remains == 0) {
        return 1.0f;
    }
    // With five stages, remains 1 to 4 give 0.05, 0.3, 0.55 and 0.8. stageCount must be above 1,
    // or the first divisor is 0.
    return static_cast<float>(remains) / static_cast<float>(stageCount - 1) - 1.0f / static_cast<float>(stageCount);
}

int LevelProgressionWidget::StageNumber(int level, int stage, int stageCount) {
    const int remains = level % LevelProgressionWidget_LevelStage::WindowSize;
    // Level 7 has remains 2, so stage 0 is 7 - 2 + 1 = 6. Level 10 has remains 0 and would start
    // at 11; taking off stageCount brings it back to 6.
    return level - remains + 1 + stage - (remains == 0 ? stageCount : 0);
}

void LevelProgressionWidget::UpdateView() {
    const auto* context = Corvane::Rampart::Core::Games::GameContext::Instance();
    auto* levelsManager = context != nullptr ? context->LevelsManager.Get() : nullptr;
    if (levelsManager == nullptr) {
        Engine::Log::Warning("LevelProgressionWidget '{0}': no levels manager; the strip stays as it is", Name());
        return;
    }
    std::vector<BlockUnlock> blocks;
    for (const auto& entry : Battle::Tower::ConstructorConfig::Instance().ShopConfig.BlockConfigs) {
        if (const Battle::Tower::BlockConfig* config = entry.Get()) {
            blocks.push_back({config->UnlockLvl, config->ConstructorSettings.Type});
        }
    }
    Show(levelsManager->ActualLevel(), App::Levels::LevelsConfig::Instance().Main, blocks,
         App::Config::GameConfig::Instance().LootBoxSettings);
}

void LevelProgressionWidget::Show(int level, std::span<const std::shared_ptr<App::Levels::LevelDataBase>> main,
                                  std::span<const BlockUnlock> blocks, const LootBoxSettings& lootBoxes) {
    _levels = LevelList(main, level);
    // An empty list hides the whole widget; the next Show with levels brings it back.
    GetSceneObject().SetActive(!_levels.empty());
    if (_levels.empty()) {
        return;
    }
    const int stageCount = static_cast<int>(_levelStages.size());
    const std::vector<std::optional<LevelReward>> rewards = Rewards(_levels, blocks, lootBoxes, level, stageCount);
    const int remains = level % LevelProgressionWidget_LevelStage::WindowSize;
    if (Engine::Slider* slider = _levelProgress.Get()) {
        slider->SetValueWithoutNotify(SliderValue(level, stageCount));
    }
    for (int i = 0; i < stageCount; ++i) {
        LevelProgressionWidget_LevelStage* stage = _levelStages[static_cast<std::size_t>(i)].Get();
        if (stage == nullptr) {
            continue;
        }
        const int number = StageNumber(level, i, stageCount);
        std::optional<LevelReward> reward;
        // At levels 1 to 5 the first view is level 1, which carries no mark whatever its reward.
        // The range test below covers a window that runs past the list: 12 levels at level 12
        // still give views 11 to 15.
        const bool firstOfTheStart = i == 0 && level <= LevelProgressionWidget_LevelStage::WindowSize;
        if (!firstOfTheStart && number >= 1 && number < static_cast<int>(rewards.size())) {
            reward = rewards[static_cast<std::size_t>(number)];
        }
        stage->Init(i + 1, level, remains, reward);
    }
}

} // namespace Rampart::UI::Hud
