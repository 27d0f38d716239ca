#pragma once
// `LevelProgressionWidget`: the build stage's strip of the five levels around the
// current one (1–5, 6–10, …), a slider along them that reaches the current level, and
// over each level the mark of what it brings: the module kind it unlocks, else the
// boss's money, else a loot box.
//
// What it shows comes from plain inputs (the main level list, the shop's kinds with
// their unlock levels, the loot-box cadence), worked out by the static functions, so
// the arithmetic can be read and tested apart from the configurations. The level list
// is the main list repeated until it reaches the current level; an empty main list has
// nothing to repeat, so the strip then shows nothing at all.

#include "battle/tower/BlockType.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "ui/hud/LevelProgressionWidget_LevelStage.h"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Engine {
class Slider;
}
namespace Rampart::App::Levels {
class LevelDataBase;
}
namespace Corvane::Rampart::Core::LootBox {
struct LootBoxSettings;
}

namespace Rampart::UI::Hud {

class LevelProgressionWidget final : public Engine::Behaviour {
public:
    using Levels = std::vector<std::shared_ptr<App::Levels::LevelDataBase>>;

    // A kind of the shop and the level from which it is offered.
    struct BlockUnlock {
        int UnlockLvl = 0;
        Battle::Tower::BlockType Type = Battle::Tower::BlockType::Gun;
    };

    // Set in the editor: the stage views from left to right (five).
    Engine::Ref<Engine::Slider> _levelProgress;
    std::vector<Engine::Ref<LevelProgressionWidget_LevelStage>> _levelStages;

    // The main list, appended to itself while it is shorter than `level`; empty when
    // the main list is.
    static Levels LevelList(std::span<const std::shared_ptr<App::Levels::LevelDataBase>> main, int level);
    // The reward of every level number 1 to levels.size() (index = number; index 0 is
    // never set), for the strip of `level` with `stageCount` views.
    static std::vector<std::optional<LevelReward>>
    Rewards(const Levels& levels, std::span<const BlockUnlock> blocks,
            const Corvane::Rampart::Core::LootBox::LootBoxSettings& lootBoxes, int level, int stageCount);
    // How far the slider reaches at `level`, 0 to 1.
    static float SliderValue(int level, int stageCount);
    // The level number of the view at 0-based `stage`.
    static int StageNumber(int level, int stage, int stageCount);

    // From the current actual level and the configurations; without a game context
    // nothing changes (logged).
    void UpdateView();
    // Shows the strip of `level` over those inputs.
    void Show(int level, std::span<const std::shared_ptr<App::Levels::LevelDataBase>> main,
              std::span<const BlockUnlock> blocks, const Corvane::Rampart::Core::LootBox::LootBoxSettings& lootBoxes);

    // The list of the last Show.
    const Levels& LevelsShown() const { return _levels; }

    std::string TypeName() const override { return "LevelProgressionWidget"; }

private:
    Levels _levels;
};

} // namespace Rampart::UI::Hud
