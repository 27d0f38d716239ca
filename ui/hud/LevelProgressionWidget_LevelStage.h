#pragma once
// `LevelProgressionWidget_LevelStage`: one place of the progression strip, a level of
// the current window of five: its number, one of three looks (done, current, still to
// come) by where the current level stands in the window, and the mark of what that
// level unlocks or pays (`LevelReward`), drawn under `_rewardImage`.
//
// The window arithmetic is written for five places: the number and the current place
// count in fives whatever the strip's length (LevelProgressionWidget.h).

#include "battle/tower/BlockType.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {
class SceneObject;
class Text;
} // namespace Engine

namespace Rampart::UI::Hud {

// What a level of the strip brings: a new module kind (its `Block`), the boss's money,
// or a loot box.
struct LevelReward {
    enum class Kind { Block, Money, LootBox };

    Kind Type = Kind::Money;
    Battle::Tower::BlockType Block = Battle::Tower::BlockType::Gun;

    bool operator==(const LevelReward&) const = default;
};

class LevelProgressionWidget_LevelStage final : public Engine::Behaviour {
public:
    // The places of the window.
    static constexpr int WindowSize = 5;

    // Set in the editor: the place 1 to 5, from the left; any object may be empty.
    int _targetLevel = 1;
    std::vector<Engine::Ref<Engine::Text>> _levelNum;
    Engine::Ref<Engine::SceneObject> _completeLevel;
    Engine::Ref<Engine::SceneObject> _uncompleteLevel;
    Engine::Ref<Engine::SceneObject> _currentLevel;
    Engine::Ref<Engine::SceneObject> _rewardItem;
    // Where the reward's icon is drawn (the game's icons are drawn in code).
    Engine::Ref<Engine::SceneObject> _rewardImage;

    // The level number the place at `index` (1 to 5) shows while `level` is current,
    // `remains` = level mod 5.
    static int Number(int index, int level, int remains);
    // The current level's place, 1 to 5, in its window.
    static int CurrentPosition(int level, int remains);

    void Init(int index, int level, int remains, std::optional<LevelReward> reward);

    // What the mark shows now; none while it is hidden.
    const std::optional<LevelReward>& Reward() const { return _reward; }

    std::string TypeName() const override { return "LevelProgressionWidget_LevelStage"; }

private:
    void ShowReward(const std::optional<LevelReward>& reward);

    std::optional<LevelReward> _reward;
};

} // namespace Rampart::UI::Hud
