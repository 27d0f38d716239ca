// The build stage's upgrade button: shown from the fourth level on, its "can buy" mark
// following the gems, and a tap that opens the upgrade popup over the level's manager.

#include "ui/constructor/UpgradeTowerButton.h"

#include "battle/upgrades/UpgradeManager.h"
#include "engine/ui/Button.h"
#include "tests/ui/upgrades/UpgradeScreenSupport.h"
#include "ui/upgrades/UpgradeButton.h"

#include <gtest/gtest.h>

#include <utility>

namespace RampartTests {
namespace {

using Rampart::UI::Constructor::UpgradeTowerButton;

// Checks when the upgrade button is shown, when its mark says that something can be bought, and
// that pressing it opens a single popup. The upgrade screen fixture supplies the game, the levels
// and the gems; MakeButton adds the button with its mark as a child. Activate has to be called
// before the button shows or follows anything.
class UpgradeTowerButtonTest : public UpgradeScreenFixture {
protected:
    UpgradeTowerButton& MakeButton() {
        Engine::SceneObject& object = Engine::SceneObject::Create("UpgradeTowerButton");
        object.AddComponent<Engine::Button>();
        auto& button = object.AddComponent<UpgradeTowerButton>();
        button._canBuyMark = Engine::SceneObject::Create("CanBuy", &object);
        return button;
    }
};

TEST_F(UpgradeTowerButtonTest, TheButtonShowsOnlyAboveTheSecondLevel) {
    StartGame(0);
    UpgradeTowerButton& button = MakeButton();
    for (const auto& [completed, shown] :
         {std::pair{0, false}, {1, false}, {2, false}, {3, true}, {7, true}}) {
        // The same button is activated again for each count, so Activate has to work out its
        // visibility afresh and bring a hidden button back: 2 completed levels hide it, 3 show it.
        levelsManager->SetCompletedLevels(completed);
        button.Activate();
        EXPECT_EQ(button.GetSceneObject().ActiveSelf(), shown) << "actual level " << completed;
    }
}

TEST_F(UpgradeTowerButtonTest, TheMarkFollowsTheGemsAndTapsOpenOnePopupOverTheLevelsUpgrades) {
    gems->SetCount(0);
    Level& level = OpenFourthLevel();
    UpgradeTowerButton& button = MakeButton();
    button.Activate();
    Frames(1);
    EXPECT_FALSE(button.CanBuyUpgrade());
    EXPECT_FALSE(button._canBuyMark->ActiveSelf());
    gems->SetCount(10);
    // No frame runs between the new gem count and these checks, so the mark has to react to the
    // change itself.
    EXPECT_TRUE(button.CanBuyUpgrade()) << "10 gems buy the first level of Damage";
    EXPECT_TRUE(button._canBuyMark->ActiveSelf());

    // Two presses before the popup exists and a third while it is open cover both ways a second
    // one could appear.
    button.GetSceneObject().GetComponent<Engine::Button>()->Press();
    button.GetSceneObject().GetComponent<Engine::Button>()->Press();
    Frames(2);
    button.GetSceneObject().GetComponent<Engine::Button>()->Press();
    Frames(2);
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(screen->PopupCount(), 1) << "taps on the button open one popup";
    // The first upgrade costs the 10 gems, which leaves 0, so the mark has to go out.
    Shown()->_buttons.at(0)->GetSceneObject().GetComponent<Engine::Button>()->Press();
    EXPECT_EQ(level.UpgradeManager()->Data()[0].Level, 1);
    EXPECT_FALSE(button._canBuyMark->ActiveSelf()) << "no gems left for anything";
}

} // namespace
} // namespace RampartTests
