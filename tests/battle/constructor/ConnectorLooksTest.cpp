#include "battle/constructor/ConnectorLooks.h"

#include "battle/constructor/ConnectionsView.h"
#include "engine/objects/Transform.h"
#include "tests/battle/constructor/ConnectorsTestSupport.h"

#include <gtest/gtest.h>

namespace RampartTests {
namespace {

using Corvane::Rampart::Core::Constructor::AddConnector;
using Corvane::Rampart::Core::Constructor::ConnectionsView;
using Corvane::Rampart::Core::Constructor::JointLocalPosition;

class ConnectorLooksTest : public ConnectorsFixture {};

// A joint built to face a side reads that side back from its world facing, in a
// module standing as the build area holds it (unturned).
TEST_F(ConnectorLooksTest, AJointBuiltForASideFacesIt) {
    for (Side side : {Side::Left, Side::Right, Side::Top, Side::Bottom}) {
        Engine::SceneObject& module = Engine::SceneObject::Create("Module");
        Connector& joint = AddConnector(module, {}, side, true);
        EXPECT_EQ(joint.Side(), side) << static_cast<int>(side);
        joint.SetSide();
        EXPECT_EQ(joint.Side(), side) << static_cast<int>(side);
    }
}

struct CellCase {
    Engine::Vector2Int Cell;
    Side Facing;
};

// The cell a joint reports is the one it was put on, for the cells of a block up to
// three tiles wide and high on a grid of 1 × 1 tiles with 0.1 gaps.
TEST_F(ConnectorLooksTest, AJointReportsTheCellItWasPutOn) {
    const CellCase cases[] = {
        {{0, 0}, Side::Left},  {{0, 0}, Side::Right}, {{0, 0}, Side::Top},    {{0, 0}, Side::Bottom},
        {{1, 0}, Side::Right}, {{1, 0}, Side::Top},   {{1, 0}, Side::Bottom}, {{2, 0}, Side::Top},
        {{2, 0}, Side::Right}, {{0, 1}, Side::Left},  {{0, 1}, Side::Top},    {{1, 2}, Side::Right},
        {{0, 2}, Side::Left},  {{2, 2}, Side::Top},
    };
    Engine::SceneObject& module = Engine::SceneObject::Create("Module");
    for (const CellCase& c : cases) {
        Connector& joint =
            AddConnector(module, JointLocalPosition(c.Cell, c.Facing, TileStep), c.Facing, false);
        EXPECT_EQ(joint.RelativeToOwnerPos(), c.Cell)
            << c.Cell.x << ", " << c.Cell.y << " side " << static_cast<int>(c.Facing);
    }
}

// Joints of neighbouring tiles built from their cells meet on the shared edge.
TEST_F(ConnectorLooksTest, NeighboursJointsMeetOnTheSharedEdge) {
    ConnectorsHandler& left = MakeModule("Left", {0, 0}, {{{0, 0}, Side::Right, true}});
    ConnectorsHandler& right = MakeModule("Right", {1, 0}, {{{0, 0}, Side::Left, false}});
    ConnectorsHandler& above = MakeModule("Above", {0, 1}, {{{0, 0}, Side::Bottom, false}});
    ConnectorsHandler& tall = MakeModule("Tall", {1, 1}, {{{0, 0}, Side::Top, true}});
    ConnectorsHandler& high = MakeModule("High", {1, 2}, {{{0, 0}, Side::Bottom, false}});
    EXPECT_TRUE(ConnectorUtils::CanConnectJoints(Joint(right, 0), Joint(left, 0), Root(right)));
    EXPECT_FALSE(ConnectorUtils::CanConnectJoints(Joint(above, 0), Joint(left, 0), Root(above)));
    EXPECT_TRUE(ConnectorUtils::CanConnectJoints(Joint(high, 0), Joint(tall, 0), Root(high)));
}

// Every joint gets its fixing under the view's container, in joint order, and the
// container's children are what the view switches.
TEST_F(ConnectorLooksTest, EveryJointGetsItsFixingInJointOrder) {
    ConnectorsHandler& module =
        MakeModule("Module", {0, 0},
                   {{{0, 0}, Side::Top, true}, {{0, 0}, Side::Right, false}, {{0, 0}, Side::Bottom, true}});
    const auto& view = *module.GetSceneObject().GetComponent<ConnectionsView>();
    ASSERT_EQ(view.BlockHolders().size(), module.GetAll().size());
    for (size_t i = 0; i < module.GetAll().size(); ++i) {
        EXPECT_EQ(view.BlockHolders()[i]->GetTransform().Position(), module.GetAll()[i]->Pos()) << i;
    }
}

} // namespace
} // namespace RampartTests
