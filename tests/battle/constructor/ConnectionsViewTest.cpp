/*
 * Checks how the view of a module shows the fixings that hold it to its neighbours. A fixture
 * builds a core with three joints and two neighbours, and the tests pair joints by hand.
 * Visibility has two levels: a container switched as a whole by Init, AttachFixings and Detach,
 * and a switch for each fixing that follows its joint's partner. Pairings made after Init are
 * followed by a call to AttachFixings before the fixings are checked.
 */
#include "battle/constructor/ConnectionsView.h"

#include "core/timers/MaterialSetter.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "tests/battle/constructor/ConnectorsTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace RampartTests {
namespace {

using Corvane::Rampart::Core::Constructor::ConnectionsView;

class ConnectionsViewTest : public ConnectorsFixture {
protected:
    ConnectionsViewTest() {
        // The order of the joints is the order of the fixings: 0 top, 1 right, 2 left. No
        // neighbour is built on the left, so the third fixing stands for a joint without a
        // partner.
        core =
            &MakeModule("Core", {0, 0},
                        {{{0, 0}, Side::Top, true}, {{0, 0}, Side::Right, true}, {{0, 0}, Side::Left, true}});
        above = &MakeModule("Above", {0, 1}, {{{0, 0}, Side::Bottom, false}});
        right = &MakeModule("Right", {1, 0}, {{{0, 0}, Side::Left, false}});
        view = core->GetSceneObject().GetComponent<ConnectionsView>();
    }

    // Reads each fixing's own switch, not whether it can be seen: a fixing may read true while its
    // container is off, so tests check ContainerShown separately.
    std::vector<bool> Shown() const {
        std::vector<bool> shown;
        for (const auto& fixing : view->BlockHolders()) {
            shown.push_back(fixing->ActiveSelf());
        }
        return shown;
    }

    bool ContainerShown() const { return view->_holderContainer->ActiveSelf(); }

    ConnectorsHandler* core = nullptr;
    ConnectorsHandler* above = nullptr;
    ConnectorsHandler* right = nullptr;
    ConnectionsView* view = nullptr;
};

TEST_F(ConnectionsViewTest, TheFixingsAreHiddenUntilInit) {
    ASSERT_EQ(view->BlockHolders().size(), 3u);
    EXPECT_FALSE(ContainerShown());
}

// Fixing i belongs to joint i and shows exactly while it has a partner.
TEST_F(ConnectionsViewTest, TheFixingsFollowThePartners) {
    Pair(Joint(*core, 0), Joint(*above, 0));
    view->Init(core);
    EXPECT_TRUE(ContainerShown());
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false}));

    Pair(Joint(*core, 1), Joint(*right, 0));
    view->AttachFixings();
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, false}));

    core->DisconnectAllJoints();
    view->AttachFixings();
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false}));
    // Losing every partner switches off the fixings one by one, but the container stays on; Detach
    // is what hides it.
    EXPECT_TRUE(ContainerShown());
}

TEST_F(ConnectionsViewTest, DetachHidesEveryFixing) {
    Pair(Joint(*core, 0), Joint(*above, 0));
    view->Init(core);
    view->Detach();
    EXPECT_FALSE(ContainerShown());
    view->AttachFixings();
    EXPECT_TRUE(ContainerShown());
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false}));
}

// Only as many fixings as both lists hold are switched; the rest keep their state.
TEST_F(ConnectionsViewTest, FixingsBeyondTheJointsAreLeftAsTheyAre) {
    ConnectorsHandler& small = MakeModule("Small", {4, 4}, {{{0, 0}, Side::Top, true}});
    view->Init(&small);
    // The one joint has no partner, so fixing 0 goes off; fixings 1 and 2 keep the state they were
    // built with, which is on.
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, true}));
}

TEST_F(ConnectionsViewTest, TheFixingsWearTheMaterialTheyAreGiven) {
    auto blockMaterial = std::make_shared<Engine::Material>("Block", Engine::Color::Red());
    view->Init(core);
    view->SetMaterial(blockMaterial);
    const auto& setter = *view->_materialSetter.Get();
    EXPECT_EQ(setter.StartMaterial(), blockMaterial);
    // The count is checked first, as the loop would pass without a single comparison if the setter
    // had no renderers.
    ASSERT_EQ(setter.Renderers.size(), 3u);
    for (const auto& renderer : setter.Renderers) {
        EXPECT_EQ(renderer->SharedMaterial(), blockMaterial);
    }
}

} // namespace
} // namespace RampartTests
