/*
 * Checks how joints link, unlink and show their markers, and how a module's joint set looks after
 * them. MakeModule from the shared fixture builds each module with its joints in the order given,
 * Joint picks one by that index, and Pair sets the link on both ends because the setter is called
 * for one end at a time. A destroyed object goes when frames run, so tests that destroy something
 * call Frames before they look. Dead and cleared links both read as not connected; the stored id
 * tells them apart.
 */
#include "battle/constructor/Connector.h"

#include "battle/constructor/ConnectorConfig.h"
#include "battle/tower/TowerPart.h"
#include "core/config/ConfigError.h"
#include "engine/math/Quaternion.h"
#include "engine/objects/Transform.h"
#include "tests/battle/constructor/ConnectorsTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace RampartTests {
namespace {

using Corvane::Rampart::Core::Constructor::AddConnector;
using Corvane::Rampart::Core::Constructor::ConnectorConfig;
using Engine::Vector3;

class ConnectorTest : public ConnectorsFixture {
protected:
    // A plain joint has no marker and gives false just as a paired socket does, so a test that
    // cares which of the two it has must look at `_visual` itself.
    static bool MarkerShown(const Connector& joint) {
        const Engine::SceneObject* marker = joint._visual.Get();
        return marker != nullptr && marker->ActiveSelf();
    }
};

TEST_F(ConnectorTest, TheJointKindsComeFromTheResources) {
    EXPECT_TRUE(ConnectorConfig::Load(ConnectorConfig::SocketPath)->IsSocket);
    EXPECT_FALSE(ConnectorConfig::Load(ConnectorConfig::JointPath)->IsSocket);
    // Loading one path twice must give equal handles.
    EXPECT_EQ(ConnectorConfig::Load(ConnectorConfig::SocketPath),
              ConnectorConfig::Load(ConnectorConfig::SocketPath));
    // An unknown path must throw rather than hand back an empty config.
    EXPECT_THROW(ConnectorConfig::Load("Connectors/NoSuchKind"), Rampart::Core::Config::ConfigError);
}

// The marker shows exactly while the joint is a free socket; a plain joint has none.
TEST_F(ConnectorTest, TheMarkerShowsExactlyForAFreeSocket) {
    ConnectorsHandler& below = MakeModule("Below", {0, 0}, {{{0, 0}, Side::Top, true}});
    ConnectorsHandler& above =
        MakeModule("Above", {0, 1}, {{{0, 0}, Side::Bottom, true}, {{0, 0}, Side::Top, false}});
    Connector& socket = Joint(below, 0);
    Connector& otherSocket = Joint(above, 0);
    Connector& plain = Joint(above, 1);

    EXPECT_TRUE(MarkerShown(socket));
    EXPECT_FALSE(plain._visual);
    // No frame runs between this and the checks below, so the marker has to follow the link within
    // the setter call.
    Pair(socket, otherSocket);
    EXPECT_FALSE(MarkerShown(socket));
    EXPECT_FALSE(MarkerShown(otherSocket));
    socket.SetConnectedConnector(nullptr);
    EXPECT_TRUE(MarkerShown(socket));
}

// A module that goes (sold, merged away) frees the joints it was paired with, which
// show their markers again; nothing is left pointing at the dead joint.
TEST_F(ConnectorTest, AJointThatDiesFreesItsPartner) {
    ConnectorsHandler& below = MakeModule("Below", {0, 0}, {{{0, 0}, Side::Top, true}});
    ConnectorsHandler& above = MakeModule("Above", {0, 1}, {{{0, 0}, Side::Bottom, true}});
    Connector& socket = Joint(below, 0);
    Pair(socket, Joint(above, 0));

    Engine::Object::Destroy(above.GetSceneObject());
    Frames();
    EXPECT_FALSE(socket.IsConnected());
    // The empty id shows that the dying joint cleared the link. IsConnected alone would also be
    // false for a link left pointing at a dead joint.
    EXPECT_EQ(socket.ConnectedConnector().Id(), Engine::ObjectId{});
    EXPECT_TRUE(MarkerShown(socket));
    // With no link left, breaking the pairs again must change nothing and keep the marker on.
    below.DisconnectAllJoints();
    EXPECT_TRUE(MarkerShown(socket));
}

// A partner that never woke cannot free its joint when it goes; the joint then holds a
// dead link, which reads as free, and breaking the pairs forgets it without touching
// the dead object.
TEST_F(ConnectorTest, DisconnectingAJointWhosePartnerDiedForgetsTheDeadLink) {
    ConnectorsHandler& below = MakeModule("Below", {0, 0}, {{{0, 0}, Side::Top, true}});
    Engine::SceneObject& asleep = Engine::SceneObject::Create("Asleep");
    asleep.SetActive(false);
    Connector& dormant = AddConnector(asleep, {}, Side::Bottom, true);
    Connector& socket = Joint(below, 0);
    // Linked from this end only, so the sleeping joint holds no link back.
    socket.SetConnectedConnector(&dormant);

    Engine::Object::Destroy(asleep);
    Frames();
    EXPECT_FALSE(socket.IsConnected());
    // The dead joint's id is still stored: the link reads as free but has not been cleared yet.
    EXPECT_NE(socket.ConnectedConnector().Id(), Engine::ObjectId{});
    below.DisconnectAllJoints();
    EXPECT_EQ(socket.ConnectedConnector().Id(), Engine::ObjectId{});
    EXPECT_TRUE(MarkerShown(socket));
}

// Only the core is told to disconnect, yet the joints of both neighbours must end up free, so
// breaking a pair has to clear the partner's link as well as the module's own.
TEST_F(ConnectorTest, DisconnectAllJointsBreaksEveryPairOnBothSides) {
    ConnectorsHandler& core =
        MakeModule("Core", {0, 0}, {{{0, 0}, Side::Top, true}, {{0, 0}, Side::Right, true}});
    ConnectorsHandler& above = MakeModule("Above", {0, 1}, {{{0, 0}, Side::Bottom, false}});
    ConnectorsHandler& right = MakeModule("Right", {1, 0}, {{{0, 0}, Side::Left, false}});
    Pair(Joint(core, 0), Joint(above, 0));
    Pair(Joint(core, 1), Joint(right, 0));

    core.DisconnectAllJoints();
    for (const Connector* joint : {&Joint(core, 0), &Joint(core, 1), &Joint(above, 0), &Joint(right, 0)}) {
        EXPECT_FALSE(joint->IsConnected()) << joint->GetSceneObject().Parent()->Name();
    }
    EXPECT_TRUE(MarkerShown(Joint(core, 0)));
}

// A one-way link (set through the public setter) must not let the module break a pair
// that belongs to two other joints.
TEST_F(ConnectorTest, DisconnectingLeavesAPartnerThatIsPairedElsewhereAlone) {
    ConnectorsHandler& below = MakeModule("Below", {0, 0}, {{{0, 0}, Side::Top, true}});
    ConnectorsHandler& above = MakeModule("Above", {0, 1}, {{{0, 0}, Side::Bottom, true}});
    ConnectorsHandler& stray = MakeModule("Stray", {3, 3}, {{{0, 0}, Side::Bottom, true}});
    Pair(Joint(below, 0), Joint(above, 0));
    // The stray joint now points at below's joint, which points at above's. Disconnecting the
    // stray clears its own link, but below's must stay because it does not point back at the
    // stray.
    Joint(stray, 0).SetConnectedConnector(&Joint(below, 0));

    stray.DisconnectAllJoints();
    EXPECT_FALSE(Joint(stray, 0).IsConnected());
    EXPECT_EQ(Joint(below, 0).ConnectedConnector(), &Joint(above, 0));
    EXPECT_EQ(Joint(above, 0).ConnectedConnector(), &Joint(below, 0));
}

// One of the core's three joints is paired, so the lists split into 1 and 2, each in the set's own
// order. The filter for sides other than Top picks the same two as the free list here, because the
// paired joint is the Top one.
TEST_F(ConnectorTest, TheJointSetListsItsJointsAndTellsPairedFromFree) {
    ConnectorsHandler& core = MakeModule(
        "Core", {0, 0}, {{{0, 0}, Side::Top, true}, {{0, 0}, Side::Right, true}, {{0, 0}, Side::Left, true}});
    ConnectorsHandler& above = MakeModule("Above", {0, 1}, {{{0, 0}, Side::Bottom, false}});
    Pair(Joint(core, 0), Joint(above, 0));

    using Joints = std::vector<Engine::Ref<Connector>>;
    EXPECT_EQ(core.GetAllWithConnection(), (Joints{&Joint(core, 0)}));
    EXPECT_EQ(core.GetFreeConnectors(), (Joints{&Joint(core, 1), &Joint(core, 2)}));
    EXPECT_EQ(core.GetConnectors([](const Connector& joint) { return joint.Side() != Side::Top; }),
              (Joints{&Joint(core, 1), &Joint(core, 2)}));
}

// Setup finds the joints in hierarchy order, hidden ones included, and gives each
// the side it faces now.
TEST_F(ConnectorTest, SetupCollectsTheModulesJointsInHierarchyOrder) {
    ConnectorsHandler& module =
        MakeModule("Module", {0, 0}, {{{0, 0}, Side::Top, true}, {{0, 0}, Side::Left, false}});
    Connector& first = Joint(module, 0);
    Connector& second = Joint(module, 1);
    second.GetSceneObject().SetActive(false);
    // A joint's side comes from its forward axis. A half turn about the vertical takes +z to −z,
    // which is Right; the joint was built as Top, so a stale side would be noticed.
    first.GetTransform().SetLocalRotation(Engine::Quaternion::Euler(0.0f, 180.0f, 0.0f));

    // Emptied so that only Setup's own search can fill the list again.
    module._joints.clear();
    module.Setup();
    EXPECT_EQ(module.GetAll(), (std::vector<Engine::Ref<Connector>>{&first, &second}));
    EXPECT_EQ(first.Side(), Side::Right);
}

// MakeModule sets the need to 1, so the 2 read back here can only come from Init.
TEST_F(ConnectorTest, InitGivesEveryJointItsOwnerSideAndMarker) {
    ConnectorsHandler& module =
        MakeModule("Module", {0, 0}, {{{0, 0}, Side::Top, true}, {{0, 0}, Side::Left, false}});
    auto& part = module.GetSceneObject().AddComponent<Rampart::Battle::Tower::TowerPart>();
    // A quarter turn about x tips the forward axis from +z to straight down, so the joint built as
    // Top must come out as Bottom.
    Joint(module, 0).GetTransform().SetLocalRotation(Engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));

    module.Init(&part, 2);
    EXPECT_EQ(module.NeedConnectionCount, 2);
    for (const auto& joint : module.GetAll()) {
        EXPECT_EQ(joint->Owner(), &part);
    }
    EXPECT_EQ(Joint(module, 0).Side(), Side::Bottom);
    EXPECT_TRUE(MarkerShown(Joint(module, 0)));
}

TEST_F(ConnectorTest, TheLevelReachesEveryLiveJointThroughTheRegistry) {
    ConnectorsHandler& module =
        MakeModule("Module", {0, 0}, {{{0, 0}, Side::Top, true}, {{0, 0}, Side::Left, false}});
    const auto& all = Connector::All();
    EXPECT_TRUE(all.Contains(Joint(module, 0)));
    EXPECT_TRUE(all.Contains(Joint(module, 1)));

    // The count is compared with itself, so other registered joints do not matter; the module's
    // two joints must drop out once the frames have run.
    const int before = all.Count();
    Engine::Object::Destroy(module.GetSceneObject());
    Frames();
    EXPECT_EQ(all.Count(), before - 2);
}

// The place of a joint in its module follows the module's scale; its cell drops the
// signs and truncates.
TEST_F(ConnectorTest, LocalPosScalesWithTheModuleAndTheCellIsTruncated) {
    Engine::SceneObject& module = Engine::SceneObject::Create("Module");
    Connector& joint = AddConnector(module, {0.0f, 1.65f, -2.2f}, Side::Top, true);
    // Scaled after the joint is placed, so the joint's own offset stays 1.65 and −2.2 and the
    // module's scale doubles it to 3.3 and −4.4.
    module.GetTransform().SetLocalScale({2.0f, 2.0f, 2.0f});
    module.GetTransform().SetPosition({3.0f, 0.0f, 0.0f});

    const Vector3 local = joint.LocalPos();
    EXPECT_FLOAT_EQ(local.y, 3.3f);
    EXPECT_FLOAT_EQ(local.z, -4.4f);
    // Columns run along −z and rows along y: 2.2 truncates to column 2 and 1.65 to row 1. The
    // doubled lengths would truncate to 4 and 3, so the cell does not grow with the scale.
    EXPECT_EQ(joint.RelativeToOwnerPos(), (Engine::Vector2Int{2, 1}));
}

} // namespace
} // namespace RampartTests
