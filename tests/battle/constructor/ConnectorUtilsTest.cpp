/*
 * Checks the pairing of joints from the bottom up: a facing becomes a side, two joints are tested
 * against each other, then a whole block is searched against a tower and connected. The search
 * reads the fixture's `tower` list, which MakeModule fills unless its last argument is false, so
 * blocks being tried stay out of it. The order of that list decides the order of the results and
 * which of two rival joints wins. Positions come from the root passed in, usually Root(block), the
 * place where the block already stands.
 */
#include "battle/constructor/ConnectorUtils.h"

#include "battle/constructor/PossibleConnections.h"
#include "engine/math/Quaternion.h"
#include "engine/objects/Transform.h"
#include "tests/battle/constructor/ConnectorsTestSupport.h"

#include <gtest/gtest.h>

#include <ostream>
#include <utility>
#include <vector>

namespace RampartTests {
namespace {

using Corvane::Rampart::Core::Constructor::ConnectionJointPair;
using Corvane::Rampart::Core::Constructor::PossibleConnections;
using Engine::Vector3;

// ---- GetSide ----

struct SideCase {
    Vector3 Forward;
    Side Expected;
};

// GoogleTest finds this by argument lookup and uses it to describe a failing case, so it has to
// stay in the namespace of SideCase. The cast prints the side as its number.
void PrintTo(const SideCase& c, std::ostream* os) {
    *os << "(" << c.Forward.x << ", " << c.Forward.y << ", " << c.Forward.z << ") is side "
        << static_cast<int>(c.Expected);
}

// Needs no engine fixture, because GetSide is called on a bare vector with no scene object.
class GetSideTest : public ::testing::TestWithParam<SideCase> {};

TEST_P(GetSideTest, AFacingGivesItsSideAndAnyOtherCountsAsTop) {
    EXPECT_EQ(ConnectorUtils::GetSide(GetParam().Forward), GetParam().Expected);
}

// The tolerance in numbers: 1e-6 off the axis is 1e-12 squared, under 1e-10, while 1e-4 off is
// 1e-8 squared, over it. Vector3::Right() and Left() lie on the x axis, across the build plane, so
// they are not Side::Right and Side::Left; those are −z and +z.
INSTANTIATE_TEST_SUITE_P(
    Facings, GetSideTest,
    ::testing::Values(SideCase{Vector3::Up(), Side::Top}, SideCase{Vector3::Down(), Side::Bottom},
                      SideCase{Vector3::Forward(), Side::Left}, SideCase{Vector3::Back(), Side::Right},
                      // Within a squared distance of 1e-10 still counts as the axis.
                      SideCase{{0.0f, 1e-6f, -1.0f}, Side::Right},
                      SideCase{{0.0f, -1.0f, 1e-6f}, Side::Bottom},
                      // Off the axis by more: none of the four, so Top.
                      SideCase{{0.0f, 1e-4f, -1.0f}, Side::Top}, SideCase{Vector3::Right(), Side::Top},
                      SideCase{Vector3::Left(), Side::Top}, SideCase{{0.0f, -0.70711f, 0.70711f}, Side::Top},
                      SideCase{Vector3::Zero(), Side::Top}));

// ---- the pairing rule ----

class PairingRuleTest : public ConnectorsFixture {};

// A tower module on tile (0, 0) with a joint on its right edge, a block on tile (1, 0)
// with one on its left edge: they face each other at the same spot.
struct KindCase {
    // Whether the joint on the tower's module is a socket; PlugSocket says the same of the block's
    // joint, so "plug" means the block's end and not its kind.
    bool TowerSocket;
    bool PlugSocket;
    bool Pairs;
};

// The tile centres are 1.1 apart along −z, so the tower's right edge and the block's left edge
// meet halfway, at z = −0.55. Place and sides fit in each case, which leaves the joint kinds to
// decide: one socket is enough, two plain joints never pair.
TEST_F(PairingRuleTest, FacingJointsAtOneSpotPairWhenEitherIsASocket) {
    const KindCase cases[] = {
        {true, true, true}, {true, false, true}, {false, true, true}, {false, false, false}};
    for (const KindCase& c : cases) {
        // The modules of earlier turns stay on the same spot. They do no harm, because
        // CanConnectJoints is given its two joints directly and does not search the tower.
        ConnectorsHandler& towerModule = MakeModule("Tower", {0, 0}, {{{0, 0}, Side::Right, c.TowerSocket}});
        ConnectorsHandler& block =
            MakeModule("Block", {1, 0}, {{{0, 0}, Side::Left, c.PlugSocket}}, 1, false);
        EXPECT_EQ(ConnectorUtils::CanConnectJoints(Joint(block, 0), Joint(towerModule, 0), Root(block)),
                  c.Pairs)
            << "tower socket " << c.TowerSocket << ", plug socket " << c.PlugSocket;
    }
}

// Plug is the side of the block's joint and Socket that of the tower's; both joints are built as
// sockets, so the kind never causes a refusal here.
struct FacingCase {
    Side Plug;
    Side Socket;
    bool Pairs;
};

// Both joints stand on the same spot (one tile's centre edge shared by two tiles), so
// only the sides decide.
TEST_F(PairingRuleTest, OnlyOppositeSidesPair) {
    const FacingCase cases[] = {
        {Side::Left, Side::Right, true},   {Side::Right, Side::Left, true},
        {Side::Top, Side::Bottom, true},   {Side::Bottom, Side::Top, true},
        {Side::Left, Side::Left, false},   {Side::Left, Side::Top, false},
        {Side::Top, Side::Top, false},     {Side::Bottom, Side::Right, false},
        {Side::Right, Side::Right, false},
    };
    for (const FacingCase& c : cases) {
        Engine::SceneObject& towerObject = Engine::SceneObject::Create("Tower");
        Engine::SceneObject& blockObject = Engine::SceneObject::Create("Block");
        Connector& socket =
            Corvane::Rampart::Core::Constructor::AddConnector(towerObject, {}, c.Socket, true);
        Connector& plug = Corvane::Rampart::Core::Constructor::AddConnector(blockObject, {}, c.Plug, true);
        // Both joints sit at their object's origin and the trial root is zero, so the distance
        // between them is zero.
        EXPECT_EQ(ConnectorUtils::CanConnectJoints(plug, socket, Vector3::Zero()), c.Pairs)
            << static_cast<int>(c.Plug) << " on " << static_cast<int>(c.Socket);
    }
}

struct DistanceCase {
    // Added to the block's true root, so it is exactly how far the two joints are apart in the
    // trial.
    Vector3 Offset;
    bool Pairs;
};

// The limit is on the squared length: 0.04 gives 0.0016 and passes, 0.05 gives 0.0025 and fails,
// and 0.03 on two axes gives 0.0018 and passes. An offset along x counts too, although the tiles
// lie in the y–z plane. The last case, −1.1 along z, is one whole column away.
TEST_F(PairingRuleTest, TheTrialPositionMustLieWithinASquaredDistanceOf0_002) {
    const DistanceCase cases[] = {
        {{0.0f, 0.0f, 0.0f}, true},    {{0.0f, 0.04f, 0.0f}, true},  {{0.0f, 0.0f, -0.04f}, true},
        {{0.04f, 0.0f, 0.0f}, true},   {{0.0f, 0.05f, 0.0f}, false}, {{0.0f, 0.0f, 0.05f}, false},
        {{0.0f, -0.05f, 0.0f}, false}, {{0.03f, 0.03f, 0.0f}, true}, {{0.0f, 0.0f, -1.1f}, false},
    };
    ConnectorsHandler& towerModule = MakeModule("Tower", {0, 0}, {{{0, 0}, Side::Top, true}});
    ConnectorsHandler& block = MakeModule("Block", {0, 1}, {{{0, 0}, Side::Bottom, false}}, 1, false);
    for (const DistanceCase& c : cases) {
        EXPECT_EQ(
            ConnectorUtils::CanConnectJoints(Joint(block, 0), Joint(towerModule, 0), Root(block) + c.Offset),
            c.Pairs)
            << c.Offset.x << ", " << c.Offset.y << ", " << c.Offset.z;
    }
}

// The trial position is the root plus the joint's place in its module, wherever the
// block stands now: a block held over another tile is tested as if it stood there.
TEST_F(PairingRuleTest, TheBlockIsTestedAtTheRootItIsGivenNotWhereItStands) {
    ConnectorsHandler& towerModule = MakeModule("Tower", {0, 0}, {{{0, 0}, Side::Top, true}});
    ConnectorsHandler& block = MakeModule("Block", {3, 2}, {{{0, 0}, Side::Bottom, false}}, 1, false);
    // The block's own root is (0, 2.2, −3.3), far from the spot above the tower's module. The
    // second call passes (0, 1.1, 0) and succeeds without the block being moved.
    EXPECT_FALSE(ConnectorUtils::CanConnectJoints(Joint(block, 0), Joint(towerModule, 0), Root(block)));
    EXPECT_TRUE(
        ConnectorUtils::CanConnectJoints(Joint(block, 0), Joint(towerModule, 0), TilePosition({0, 1})));
}

// At most one of the three flags is set in a case. The third module has a single joint, so taking
// both the socket and the plug would overwrite its link and leave one pair one-way.
struct PartnerCase {
    const char* Name;
    bool SocketTaken;
    bool PlugTaken;
    bool PairedTogether;
    bool Pairs;
};

// A joint that is already linked passes only with its own partner. That exception lets a standing
// pair be found again when a module is paired a second time.
TEST_F(PairingRuleTest, AJointPairedWithAnotherIsNotOfferedButThePairItselfIs) {
    const PartnerCase cases[] = {
        {"both free", false, false, false, true},
        {"socket taken by a third joint", true, false, false, false},
        {"plug taken by a third joint", false, true, false, false},
        {"already paired with each other", false, false, true, true},
    };
    for (const PartnerCase& c : cases) {
        ConnectorsHandler& towerModule = MakeModule("Tower", {0, 0}, {{{0, 0}, Side::Top, true}});
        ConnectorsHandler& block = MakeModule("Block", {0, 1}, {{{0, 0}, Side::Bottom, true}}, 1, false);
        // It stands far off and its side fits neither joint; Pair sets links directly and checks
        // no rule.
        ConnectorsHandler& third = MakeModule("Third", {4, 4}, {{{0, 0}, Side::Left, true}}, 1, false);
        Connector& socket = Joint(towerModule, 0);
        Connector& plug = Joint(block, 0);
        if (c.SocketTaken) {
            Pair(socket, Joint(third, 0));
        }
        if (c.PlugTaken) {
            Pair(plug, Joint(third, 0));
        }
        if (c.PairedTogether) {
            Pair(socket, plug);
        }
        EXPECT_EQ(ConnectorUtils::CanConnectJoints(plug, socket, Root(block)), c.Pairs) << c.Name;
    }
}

// A joint turned off the four axes counts as Top, so it pairs with a Bottom joint.
TEST_F(PairingRuleTest, AJointTurnedOffTheAxesCountsAsTop) {
    Engine::SceneObject& towerObject = Engine::SceneObject::Create("Tower");
    Connector& tilted = Corvane::Rampart::Core::Constructor::AddConnector(towerObject, {}, Side::Left, true);
    // Turned 45 degrees about the vertical, the forward axis is about (0.71, 0, 0.71), which
    // matches none of the four axes.
    tilted.GetTransform().SetLocalRotation(Engine::Quaternion::Euler(0.0f, 45.0f, 0.0f));
    // The side is stored, not worked out on each read, so it has to be refreshed after the turn.
    tilted.SetSide();
    EXPECT_EQ(tilted.Side(), Side::Top);

    Engine::SceneObject& blockObject = Engine::SceneObject::Create("Block");
    Connector& plug = Corvane::Rampart::Core::Constructor::AddConnector(blockObject, {}, Side::Bottom, false);
    EXPECT_TRUE(ConnectorUtils::CanConnectJoints(plug, tilted, Vector3::Zero()));
}

// ---- possible pairs, enough pairs, pairing ----

class PairingTest : public ConnectorsFixture {
protected:
    // Searches into a fresh result and returns it by value, so a test can keep it apart from
    // `scratch`.
    PossibleConnections Possible(const ConnectorsHandler& block, Vector3 root) {
        PossibleConnections found;
        ConnectorUtils::GetPossibleConnections(tower, block, root, found);
        return found;
    }

    // Keeps the stored order, so comparing with a vector checks the order of the sides as well as
    // which ones are there.
    static std::vector<Side> SidesOf(const PossibleConnections& found) {
        std::vector<Side> sides;
        for (const PossibleConnections::SidePairs& entry : found.Sides()) {
            sides.push_back(entry.Side);
        }
        return sides;
    }

    // Handed to each TryConnect with whatever the last search left in it, so a search must begin
    // by emptying it. In the need cases, two Top pairs left from "two below, need 3" would
    // otherwise satisfy "below and left, need 2".
    PossibleConnections scratch;
};

// Sides come in the order their first pair was found: the tower's modules in order,
// whatever the block's own joint order.
TEST_F(PairingTest, SidesAreListedInTheOrderTheyWereFirstMet) {
    ConnectorsHandler& left = MakeModule("Left", {0, 1}, {{{0, 0}, Side::Right, true}});
    ConnectorsHandler& below = MakeModule("Below", {1, 0}, {{{0, 0}, Side::Top, true}});
    ConnectorsHandler& block =
        MakeModule("Block", {1, 1}, {{{0, 0}, Side::Bottom, false}, {{0, 0}, Side::Left, false}}, 1, false);
    // Sides are named after the tower's joint, not the block's. Left is first in the list and
    // offers its Right joint, so Right comes first although the block lists its Bottom joint
    // before its Left one.
    EXPECT_EQ(SidesOf(Possible(block, Root(block))), (std::vector<Side>{Side::Right, Side::Top}));

    // Only the list order changes; the modules stay where they are, so the same pairs must come
    // back with the sides reversed.
    std::swap(tower[0], tower[1]);
    const PossibleConnections swapped = Possible(block, Root(block));
    EXPECT_EQ(SidesOf(swapped), (std::vector<Side>{Side::Top, Side::Right}));
    ASSERT_NE(swapped.Find(Side::Top), nullptr);
    // In a pair the tower's joint comes first and the block's second.
    EXPECT_EQ(*swapped.Find(Side::Top),
              (std::vector<ConnectionJointPair>{{&Joint(below, 0), &Joint(block, 0)}}));
    ASSERT_NE(swapped.Find(Side::Right), nullptr);
    EXPECT_EQ(*swapped.Find(Side::Right),
              (std::vector<ConnectionJointPair>{{&Joint(left, 0), &Joint(block, 1)}}));
    // The block does have a joint facing Left, but no tower joint with that side took part, so
    // there is no entry for it.
    EXPECT_EQ(swapped.Find(Side::Left), nullptr);
}

// A block two tiles wide over two modules: two pairs on the tower's Top side. Over one
// module below and one to the left: one pair on Top and one on Right.
struct NeedCase {
    const char* Name;
    bool SecondBelow;
    bool OneLeft;
    Engine::Vector2Int Tile;
    int Need;
    bool Enough;
    // How many of the block's own joints are linked after TryConnect, over all sides together.
    int Paired;
};

// The need is held against the longest list of a single side. Below and left give one Top pair and
// one Right pair: two in all but a longest of 1, so a need of 2 fails. With a need of 1 both sides
// qualify and both pairs are made.
TEST_F(PairingTest, ANeedCountsPairsOnOneSideOnly) {
    const NeedCase cases[] = {
        {"two below, need 2", true, false, {1, 1}, 2, true, 2},
        {"two below, need 3", true, false, {1, 1}, 3, false, 0},
        {"below and left, need 2", false, true, {1, 1}, 2, false, 0},
        {"below and left, need 1", false, true, {1, 1}, 1, true, 2},
        {"one below, need 2", false, false, {1, 1}, 2, false, 0},
        {"nothing near, need 0", false, false, {5, 5}, 0, true, 0},
        {"nothing near, need 1", false, false, {5, 5}, 1, false, 0},
    };
    for (const NeedCase& c : cases) {
        // Drops the modules from the list only; the old ones still stand in the scene, but the
        // search goes by the list.
        tower.clear();
        MakeModule("Below1", {1, 0}, {{{0, 0}, Side::Top, true}});
        if (c.SecondBelow) {
            MakeModule("Below2", {2, 0}, {{{0, 0}, Side::Top, true}});
        }
        if (c.OneLeft) {
            MakeModule("Left", {0, 1}, {{{0, 0}, Side::Right, true}});
        }
        // The block's second cell reaches tile (2, 1), so its second Bottom joint meets Below2 on
        // (2, 0); without that module the joint finds nothing.
        ConnectorsHandler& block = MakeModule(
            "Block", c.Tile,
            {{{0, 0}, Side::Bottom, false}, {{1, 0}, Side::Bottom, false}, {{0, 0}, Side::Left, false}},
            c.Need, false);
        EXPECT_EQ(ConnectorUtils::IsEnoughConnections(Possible(block, Root(block)), c.Need), c.Enough)
            << c.Name;
        EXPECT_EQ(ConnectorUtils::CanConnectBlocks(tower, block, Root(block), c.Need), c.Enough) << c.Name;
        // Runs after the two checks above because it links the joints; all three must agree on
        // whether there are enough pairs.
        EXPECT_EQ(ConnectorUtils::TryConnect(tower, block, Root(block), scratch), c.Enough) << c.Name;
        EXPECT_EQ(block.GetAllWithConnection().size(), static_cast<size_t>(c.Paired)) << c.Name;
    }
}

// The longest count of an empty result is 0, which still reaches a need of 0.
TEST_F(PairingTest, AnEmptyResultHasNoPairsAndMeetsOnlyANeedOfZero) {
    const PossibleConnections none;
    EXPECT_EQ(none.LongestCount(), 0);
    EXPECT_TRUE(ConnectorUtils::IsEnoughConnections(none, 0));
    EXPECT_FALSE(ConnectorUtils::IsEnoughConnections(none, 1));
}

// Need 2: the Top side with two pairs is paired, the Right side with one stays free.
TEST_F(PairingTest, TryConnectPairsOnlyTheSidesWithEnoughPairs) {
    ConnectorsHandler& below1 = MakeModule("Below1", {1, 0}, {{{0, 0}, Side::Top, true}});
    ConnectorsHandler& below2 = MakeModule("Below2", {2, 0}, {{{0, 0}, Side::Top, true}});
    ConnectorsHandler& left = MakeModule("Left", {0, 1}, {{{0, 0}, Side::Right, true}});
    ConnectorsHandler& block = MakeModule(
        "Block", {1, 1},
        {{{0, 0}, Side::Bottom, false}, {{1, 0}, Side::Bottom, false}, {{0, 0}, Side::Left, false}}, 2,
        false);

    ASSERT_TRUE(ConnectorUtils::TryConnect(tower, block, Root(block), scratch));
    EXPECT_EQ(Joint(block, 0).ConnectedConnector(), &Joint(below1, 0));
    EXPECT_EQ(Joint(below1, 0).ConnectedConnector(), &Joint(block, 0));
    EXPECT_EQ(Joint(block, 1).ConnectedConnector(), &Joint(below2, 0));
    EXPECT_EQ(Joint(below2, 0).ConnectedConnector(), &Joint(block, 1));
    // This joint faces the left module at the right distance, but its side has one pair against a
    // need of 2. The block as a whole being accepted does not carry that side along.
    EXPECT_FALSE(Joint(block, 2).IsConnected());
    EXPECT_FALSE(Joint(left, 0).IsConnected());
}

// Need 1: every side with a pair is paired.
TEST_F(PairingTest, WithANeedOfOneEverySideWithAPairIsPaired) {
    ConnectorsHandler& below = MakeModule("Below", {1, 0}, {{{0, 0}, Side::Top, true}});
    ConnectorsHandler& left = MakeModule("Left", {0, 1}, {{{0, 0}, Side::Right, true}});
    ConnectorsHandler& block =
        MakeModule("Block", {1, 1}, {{{0, 0}, Side::Bottom, false}, {{0, 0}, Side::Left, false}}, 1, false);
    // Top and Right each hold one pair, and each reaches the need of 1 by itself.
    ASSERT_TRUE(ConnectorUtils::TryConnect(tower, block, Root(block), scratch));
    EXPECT_EQ(Joint(block, 0).ConnectedConnector(), &Joint(below, 0));
    EXPECT_EQ(Joint(block, 1).ConnectedConnector(), &Joint(left, 0));
}

// Each side offers one pair against a need of 2. The refusal must come before the first link is
// made, so no joint of the block or the tower may be left half connected.
TEST_F(PairingTest, NotEnoughPairsChangesNothing) {
    ConnectorsHandler& below = MakeModule("Below", {1, 0}, {{{0, 0}, Side::Top, true}});
    ConnectorsHandler& left = MakeModule("Left", {0, 1}, {{{0, 0}, Side::Right, true}});
    ConnectorsHandler& block =
        MakeModule("Block", {1, 1}, {{{0, 0}, Side::Bottom, false}, {{0, 0}, Side::Left, false}}, 2, false);
    EXPECT_FALSE(ConnectorUtils::TryConnect(tower, block, Root(block), scratch));
    for (const Connector* joint : {&Joint(below, 0), &Joint(left, 0), &Joint(block, 0), &Joint(block, 1)}) {
        EXPECT_FALSE(joint->IsConnected()) << joint->GetSceneObject().Parent()->Name();
    }
}

// With a need of 0, success says nothing about links. Tried at (4, 4) it finds no pair and still
// returns true; tried where it stands, the one pair it finds is made.
TEST_F(PairingTest, ANeedOfZeroIsAlwaysMetEvenWithNoPairAtAll) {
    ConnectorsHandler& below = MakeModule("Below", {1, 0}, {{{0, 0}, Side::Top, true}});
    ConnectorsHandler& block = MakeModule("Block", {1, 1}, {{{0, 0}, Side::Bottom, false}}, 0, false);

    EXPECT_TRUE(ConnectorUtils::TryConnect(tower, block, TilePosition({4, 4}), scratch));
    EXPECT_FALSE(Joint(block, 0).IsConnected());

    EXPECT_TRUE(ConnectorUtils::TryConnect(tower, block, Root(block), scratch));
    EXPECT_EQ(Joint(block, 0).ConnectedConnector(), &Joint(below, 0));
}

TEST_F(PairingTest, PairingAgainIsIdempotent) {
    ConnectorsHandler& below = MakeModule("Below", {0, 0}, {{{0, 0}, Side::Top, true}});
    ConnectorsHandler& block = MakeModule("Block", {0, 1}, {{{0, 0}, Side::Bottom, true}}, 1, false);
    ASSERT_TRUE(ConnectorUtils::TryConnect(tower, block, Root(block), scratch));

    // The joints are already linked to each other, so the search must still offer them; a rule
    // that skipped every linked joint would find nothing here and the second TryConnect would fail
    // its need of 1.
    const PossibleConnections again = Possible(block, Root(block));
    ASSERT_NE(again.Find(Side::Top), nullptr);
    EXPECT_EQ(*again.Find(Side::Top),
              (std::vector<ConnectionJointPair>{{&Joint(below, 0), &Joint(block, 0)}}));
    EXPECT_TRUE(ConnectorUtils::TryConnect(tower, block, Root(block), scratch));
    EXPECT_EQ(Joint(block, 0).ConnectedConnector(), &Joint(below, 0));
    EXPECT_EQ(Joint(below, 0).ConnectedConnector(), &Joint(block, 0));
}

// Two tower joints on one spot (modules overlapping where a template or a drop went
// wrong) are both offered to the block's joint; it pairs with the first, and the
// second stays free rather than pointing at a joint that points elsewhere.
TEST_F(PairingTest, AJointOfferedTwiceInOnePairingPairsOnceBothWays) {
    ConnectorsHandler& first = MakeModule("First", {0, 0}, {{{0, 0}, Side::Top, true}});
    ConnectorsHandler& second = MakeModule("Second", {0, 0}, {{{0, 0}, Side::Top, true}});
    ConnectorsHandler& block = MakeModule("Block", {0, 1}, {{{0, 0}, Side::Bottom, false}}, 1, false);

    // The count is of pairs, not of different joints: the block's one joint appears in both. This
    // confirms the clash exists before the pairing has to settle it.
    ASSERT_EQ(Possible(block, Root(block)).LongestCount(), 2);
    ASSERT_TRUE(ConnectorUtils::TryConnect(tower, block, Root(block), scratch));
    // First wins because it was added to the tower before Second.
    EXPECT_EQ(Joint(block, 0).ConnectedConnector(), &Joint(first, 0));
    EXPECT_EQ(Joint(first, 0).ConnectedConnector(), &Joint(block, 0));
    EXPECT_FALSE(Joint(second, 0).IsConnected());
}

// The tower re-pairs module by module with every module's set in the list, the
// module's own included: each edge pairs once, both ways, also with modules listed
// after the one being paired, and no module pairs with itself.
TEST_F(PairingTest, ReParingAWholeTowerPairsEachEdgeOnceBothWays) {
    // Four modules fill a two by two square, and on each shared edge at least one of the two
    // joints is a socket, so all four edges may pair.
    ConnectorsHandler& core =
        MakeModule("Core", {0, 0}, {{{0, 0}, Side::Top, true}, {{0, 0}, Side::Right, true}});
    ConnectorsHandler& above =
        MakeModule("Above", {0, 1}, {{{0, 0}, Side::Bottom, false}, {{0, 0}, Side::Right, true}});
    ConnectorsHandler& corner =
        MakeModule("Corner", {1, 1}, {{{0, 0}, Side::Left, false}, {{0, 0}, Side::Bottom, true}});
    ConnectorsHandler& right =
        MakeModule("Right", {1, 0}, {{{0, 0}, Side::Left, false}, {{0, 0}, Side::Top, false}});

    // The core's turn already links it to above and right, which come later in the list. On their
    // own turns those edges turn up again as standing pairs and must come through unchanged.
    for (const auto& module : tower) {
        ConnectorUtils::TryConnect(tower, *module, Root(*module), scratch);
    }
    const std::pair<Connector*, Connector*> edges[] = {
        {&Joint(core, 0), &Joint(above, 0)},
        {&Joint(core, 1), &Joint(right, 0)},
        {&Joint(above, 1), &Joint(corner, 0)},
        {&Joint(corner, 1), &Joint(right, 1)},
    };
    // Checked from both ends, so a link that was set or overwritten on one side only shows up
    // under the name of its module.
    for (const auto& [a, b] : edges) {
        EXPECT_EQ(a->ConnectedConnector(), b) << a->GetSceneObject().Parent()->Name();
        EXPECT_EQ(b->ConnectedConnector(), a) << b->GetSceneObject().Parent()->Name();
    }
}

} // namespace
} // namespace RampartTests
