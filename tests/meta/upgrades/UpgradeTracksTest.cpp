// Upgrade tracks: the in-memory track and the scene component set their index by the
// rule and announce the step there; a container views a holder's steps as its own step
// class and leaves index and storage to the holder.

#include "meta/upgrades/IUpgradeHolder.h"

#include "engine/loop/Runtime.h"
#include "engine/objects/SceneObject.h"
#include "engine/scenes/SceneManager.h"
#include "meta/upgrades/KineUpgrades.h"
#include "meta/upgrades/Upgrade.h"
#include "meta/upgrades/UpgradeContainer.h"
#include "meta/upgrades/Upgrades.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace RampartTests {
namespace {

using namespace Rampart::Meta::Upgrades;

// The damage tells the steps apart, so the tests can name an announced step by its number.
class DamageStep : public Upgrade {
public:
    explicit DamageStep(int damage = 0) : Damage(damage) {}
    int Damage;
};

// Shares only the base with DamageStep, so casting it to DamageStep fails.
class SpeedStep : public Upgrade {};

// Damage is 10 × (index + 1): four steps deal 10, 20, 30 and 40, so a damage of 30 in an
// expectation means index 2.
std::vector<std::shared_ptr<DamageStep>> DamageSteps(int count) {
    std::vector<std::shared_ptr<DamageStep>> steps;
    for (int i = 0; i < count; ++i) {
        steps.push_back(std::make_shared<DamageStep>(10 * (i + 1)));
    }
    return steps;
}

// The damage of every announced step, or -1 for an empty one.
struct Announced {
    void operator()(const std::shared_ptr<Upgrade>& step) {
        // The cast yields null for an empty pointer and also for a step of another class, so -1
        // can stand for either.
        auto damage = std::dynamic_pointer_cast<DamageStep>(step);
        Damages.push_back(damage ? damage->Damage : -1);
    }
    std::vector<int> Damages;
};

// Four looped steps have a period of 3, so the values 1, 2, 3 and 4 land on indexes 1, 2, 0 and 1,
// with damages 20, 30, 10 and 20. The typed event and the untyped one must report the same steps
// in the same order.
TEST(UpgradesTest, SettingTheIndexFollowsTheRuleAndAnnouncesTheStepThere) {
    Upgrades<DamageStep> track(DamageSteps(4), 0, true);
    std::vector<int> typed;
    track.Upgraded.Subscribe([&](const std::shared_ptr<DamageStep>& step) { typed.push_back(step->Damage); });
    Announced announced;
    // The lambda holds `announced` by reference. Passing the functor itself would store a copy,
    // and the damages would collect there instead of in the local.
    const int id = track.AddUpgraded([&](const std::shared_ptr<Upgrade>& step) { announced(step); });

    std::vector<int> indexes;
    for (int value : {1, 2, 3, 4}) {
        track.SetCurrentUpgradeIndex(value);
        indexes.push_back(track.CurrentUpgradeIndex());
    }
    EXPECT_EQ(indexes, (std::vector<int>{1, 2, 0, 1}));
    EXPECT_EQ(typed, (std::vector<int>{20, 30, 10, 20}));
    EXPECT_EQ(announced.Damages, typed);
    EXPECT_EQ(track.Current()->Damage, 20);
    EXPECT_EQ(track.CurrentUpgrade(), track.Array[1]);

    // Only the untyped handler is removed. The next announcement therefore leaves its list at four
    // entries, while the typed list gains 40 from index 3, to which 7 is now held.
    track.RemoveUpgraded(id);
    track.SetIsLoopedUpgrades(false);
    track.SetCurrentUpgradeIndex(7);
    EXPECT_EQ(track.CurrentUpgradeIndex(), 3);
    EXPECT_EQ(announced.Damages.size(), 4u);
    EXPECT_EQ(typed.back(), 40);
    EXPECT_EQ(track.GetUpgrades().size(), 4u);
}

// The constructor does not apply the rule: index 9 of two steps is kept and has no current step.
// Setting the same 9 afterwards holds it to 1. With no steps the setter leaves the index at 0 and
// raises nothing.
TEST(UpgradesTest, TheConstructorStoresItsIndexAsGivenAndATrackWithoutStepsStaysAtZeroQuietly) {
    Upgrades<DamageStep> past(DamageSteps(2), 9, false);
    EXPECT_EQ(past.CurrentUpgradeIndex(), 9);
    EXPECT_EQ(past.CurrentUpgrade(), nullptr);
    past.SetCurrentUpgradeIndex(9);
    EXPECT_EQ(past.CurrentUpgradeIndex(), 1);

    for (bool looped : {false, true}) {
        Upgrades<DamageStep> empty({}, 0, looped);
        int raised = 0;
        empty.AddUpgraded([&](const std::shared_ptr<Upgrade>&) { ++raised; });
        for (int value : {0, 1, -1, 5}) {
            empty.SetCurrentUpgradeIndex(value);
            EXPECT_EQ(empty.CurrentUpgradeIndex(), 0);
            EXPECT_EQ(empty.CurrentUpgrade(), nullptr);
        }
        EXPECT_EQ(raised, 0);
    }
}

TEST(UpgradesTest, ATypedTrackCannotBeViewedThroughAContainer) {
    Upgrades<DamageStep> track(DamageSteps(2), 0, false);
    EXPECT_THROW(track.GetContainer<DamageStep>(), std::logic_error);
}

class KineUpgradesTest : public ::testing::Test {
protected:
    // The scene is loaded before the object that carries the component is created. The steps are
    // DamageSteps, but the component's list also accepts other Upgrade classes, which the last
    // test relies on.
    KineUpgradesTest() {
        runtime.Scenes().RegisterScene("Test", 0, [](Engine::Scene&) {});
        runtime.Scenes().LoadSceneNow("Test");
        kine = &Engine::SceneObject::Create("Upgrades").AddComponent<KineUpgrades>();
        for (const auto& step : DamageSteps(4)) {
            kine->Upgrades.push_back(step);
        }
    }

    Engine::Runtime runtime;
    KineUpgrades* kine = nullptr;
};

TEST_F(KineUpgradesTest, TheComponentStartsAtZeroAndSetsItsIndexByTheRule) {
    EXPECT_EQ(kine->CurrentUpgradeIndex(), 0);
    Announced announced;
    kine->AddUpgraded([&](const std::shared_ptr<Upgrade>& step) { announced(step); });
    // Not looped, 7 is held to index 3 (damage 40) and -2 to index 0 (damage 10).
    kine->SetCurrentUpgradeIndex(7);
    kine->SetCurrentUpgradeIndex(-2);
    EXPECT_EQ(announced.Damages, (std::vector<int>{40, 10}));
    kine->IsLooped = true;
    kine->SetCurrentUpgradeIndex(3);
    EXPECT_EQ(kine->CurrentUpgradeIndex(), 0);

    kine->Upgrades.resize(1);
    kine->SetCurrentUpgradeIndex(5);
    EXPECT_EQ(kine->CurrentUpgradeIndex(), 0) << "one looped step has no period";
    // The list is emptied without setting the index again, so the current step has to be looked up
    // against the list as it is now.
    kine->Upgrades.clear();
    EXPECT_EQ(kine->CurrentUpgrade(), nullptr);
}

// Index changes made through the container and on the holder both reach the typed event: 2 gives
// 30, then 9 is held to index 3 and gives 40.
TEST_F(KineUpgradesTest, AContainerViewsTheStepsTypedAndLeavesTheIndexToTheHolder) {
    std::unique_ptr<UpgradeContainer<DamageStep>> container = kine->GetContainer<DamageStep>();
    ASSERT_EQ(container->Upgrades.size(), 4u);
    EXPECT_EQ(container->Upgrades[2]->Damage, 30);

    std::vector<int> typed;
    container->Upgraded.Subscribe([&](const std::shared_ptr<DamageStep>& step) { typed.push_back(step->Damage); });
    container->SetCurrentUpgradeIndex(2);
    EXPECT_EQ(kine->CurrentUpgradeIndex(), 2);
    EXPECT_EQ(container->Current()->Damage, 30);
    kine->SetCurrentUpgradeIndex(9);
    EXPECT_EQ(typed, (std::vector<int>{30, 40}));

    container->SetIsLoopedUpgrades(true);
    EXPECT_TRUE(container->IsLoopedUpgrades());
    EXPECT_FALSE(kine->IsLoopedUpgrades()) << "the container's looped flag is its own";
    // The value 4 tells the two rules apart: looped over four steps it would give index 1, while
    // the holder, which is not looped, gives 3.
    container->SetCurrentUpgradeIndex(4);
    EXPECT_EQ(kine->CurrentUpgradeIndex(), 3) << "the holder's rule, not looped";

    Announced throughContainer;
    const int id = container->AddUpgraded([&](const std::shared_ptr<Upgrade>& step) { throughContainer(step); });
    // Index 1 is announced as damage 20. The change to 0 comes after the removal, so it must add
    // no second entry.
    kine->SetCurrentUpgradeIndex(1);
    container->RemoveUpgraded(id);
    kine->SetCurrentUpgradeIndex(0);
    EXPECT_EQ(throughContainer.Damages, std::vector<int>{20}) << "the interface's event is the holder's";

    std::unique_ptr<UpgradeContainer<DamageStep>> again = container->GetContainer<DamageStep>();
    EXPECT_EQ(again->CurrentUpgradeIndex(), 0);
    again->SetCurrentUpgradeIndex(3);
    EXPECT_EQ(container->Current()->Damage, 40) << "a container's container views the same holder";
}

// The container listens to the holder's event, so it has to unsubscribe when destroyed. A relay
// left behind would be called on an object that no longer exists.
TEST_F(KineUpgradesTest, ADestroyedContainerStopsRelaying) {
    auto container = kine->GetContainer<DamageStep>();
    int relayed = 0;
    container->Upgraded.Subscribe([&](const std::shared_ptr<DamageStep>&) { ++relayed; });
    EXPECT_TRUE(kine->Upgraded.HasSubscribers());
    container.reset();
    EXPECT_FALSE(kine->Upgraded.HasSubscribers());
    kine->SetCurrentUpgradeIndex(1);
    EXPECT_EQ(relayed, 0);
}

// The class of a step is checked twice: for the whole list when the container is made, and again
// when a step is announced, since the holder's list can change in between. The second failure
// leaves the holder's setter as an exception.
TEST_F(KineUpgradesTest, AStepOfAnotherClassFailsTheContainerWhenMadeAndWhenAnnounced) {
    kine->Upgrades.push_back(std::make_shared<SpeedStep>());
    EXPECT_THROW(kine->GetContainer<DamageStep>(), UpgradeCastError);
    EXPECT_FALSE(kine->Upgraded.HasSubscribers()) << "a container that failed to be made left no relay";

    kine->Upgrades.pop_back();
    auto container = kine->GetContainer<DamageStep>();
    // Replaces the step in the holder after the container has been made, so only the announcement
    // can meet the wrong class.
    kine->Upgrades[1] = std::make_shared<SpeedStep>();
    EXPECT_THROW(kine->SetCurrentUpgradeIndex(1), UpgradeCastError);
    EXPECT_EQ(kine->CurrentUpgradeIndex(), 1) << "the index was stored before the announcement";
    EXPECT_EQ(container->Current(), nullptr) << "the current step is not a DamageStep";
}

} // namespace
} // namespace RampartTests
