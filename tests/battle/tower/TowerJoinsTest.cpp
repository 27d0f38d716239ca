// Which modules hold to the core: pairing on the build grid, the connection walk with
// its needed pairs per side, free-standing modules, picking a block up, and the fight's
// preparation, which destroys whatever does not hold.

#include "battle/constructor/Connector.h"
#include "battle/constructor/ConnectorsHandler.h"
#include "combat/damage/DamageableLight.h"
#include "tests/battle/tower/TowerTestSupport.h"

#include <gtest/gtest.h>

namespace RampartTests {
namespace {

// The tests place modules by grid column and row and read the result from each module's connected
// flag, its tile's highlight, or the lists the walk fills.
class TowerJoinsTest : public TowerFixture {
protected:
    static Build::PlacementMode Highlight(const TowerPart& part) {
        return part.Constructor()->RootTile()->CurrentHighlight();
    }
};

TEST_F(TowerJoinsTest, ModulesJoinedThroughTheirJointsHoldAndShowSoOthersShowBlocked) {
    TowerPart& core = Place(BlockType::Core, 3, 0);
    TowerPart& link = Place(BlockType::LinkingBlock, 2, 0);
    TowerPart& gun = Place(BlockType::Gun, 2, 1);
    // Nothing stands next to this gun, so none of its joints can find a partner. The other gun
    // rests on the link, which stands beside the core, so it holds only through that link.
    TowerPart& far = Place(BlockType::Gun, 6, 5);

    for (const TowerPart* part : {&core, &link, &gun}) {
        EXPECT_TRUE(part->IsConnectedToTower()) << part->Name();
        EXPECT_EQ(Highlight(*part), Build::PlacementMode::None) << part->Name();
    }
    EXPECT_FALSE(far.IsConnectedToTower());
    EXPECT_EQ(Highlight(far), Build::PlacementMode::Blocked);
}

TEST_F(TowerJoinsTest, TwoPiecesOfEquipmentSideBySideDoNotPair) {
    Place(BlockType::Core, 3, 0);
    TowerPart& shield = Place(BlockType::Shield, 3, 1);
    // Beside the shield, over nothing: its left plain joint meets the shield's plain one.
    TowerPart& gun = Place(BlockType::Gun, 2, 1);

    // The shield stands on the core and holds. That makes the next check meaningful: the gun fails
    // because its joint does not pair with the shield's, not because its neighbour is loose.
    EXPECT_TRUE(shield.IsConnectedToTower());
    EXPECT_FALSE(gun.IsConnectedToTower());
}

// The deflector stands two rows high and needs two pairs on one side; beside it the
// column of links holds to the core through its lower link.
TEST_F(TowerJoinsTest, AModuleNeedingTwoPairsOnOneSideHoldsOnceBothItsNeighboursDo) {
    Place(BlockType::Core, 3, 0);
    TowerPart& lower = Place(BlockType::LinkingBlock, 2, 0);
    TowerPart& deflector = Place(BlockType::Deflector, 1, 0);
    ASSERT_TRUE(lower.IsConnectedToTower());
    EXPECT_FALSE(deflector.IsConnectedToTower()) << "one pair on its right side is not enough";

    // The second link stands on the first and touches the deflector's upper row, which gives the
    // right side its second pair. The deflector was placed earlier, so its flag has to be worked
    // out again when a neighbour arrives.
    TowerPart& upper = Place(BlockType::LinkingBlock, 2, 1);

    EXPECT_TRUE(upper.IsConnectedToTower());
    EXPECT_TRUE(deflector.IsConnectedToTower());
}

TEST_F(TowerJoinsTest, PairsOnDifferentSidesDoNotAddUp) {
    Place(BlockType::Core, 3, 0);
    Place(BlockType::LinkingBlock, 2, 0);
    Place(BlockType::LinkingBlock, 1, 0);
    Place(BlockType::LinkingBlock, 2, 1);
    // It covers rows 1 and 2 of column 1. The link at (1, 0) is below it and the link at (2, 1) is
    // on its right, while (2, 2) is empty, so it has two pairs but no side has more than one.
    TowerPart& deflector = Place(BlockType::Deflector, 1, 1);

    // One pair below it and one on its right, each to a module that holds.
    EXPECT_FALSE(deflector.IsConnectedToTower());
}

TEST_F(TowerJoinsTest, PickingUpABlockBreaksItsPairsAndCutsOffWhatHeldThroughIt) {
    Place(BlockType::Core, 3, 0);
    TowerPart& link = Place(BlockType::LinkingBlock, 3, 1);
    // Core, link and gun form one column, so the link is the gun's only way to the core.
    TowerPart& gun = Place(BlockType::Gun, 3, 2);
    ASSERT_TRUE(gun.IsConnectedToTower());

    link.Constructor()->DetachPart();
    // Detaching alone already frees the joints. The connected flags are checked only after the
    // walk below has run again.
    for (const auto& joint : link.ConnectorsHandler()->GetAll()) {
        EXPECT_FALSE(joint->IsConnected());
    }
    tower->UpdateConnectedTowerParts(false);

    EXPECT_FALSE(link.IsConnectedToTower());
    EXPECT_FALSE(gun.IsConnectedToTower());
}

TEST_F(TowerJoinsTest, WithoutACoreNothingHoldsAndNoFlagChanges) {
    TowerPart& link = Place(BlockType::LinkingBlock, 2, 0);
    TowerPart& gun = Place(BlockType::Gun, 2, 1);
    // The flag is set by hand, against what the walk would find, so that a walk which cleared
    // flags without a core would be noticed.
    link.SetIsConnectedToTower(true);

    Tower::Parts connected;
    Tower::Parts notConnected;
    tower->GetConnectedTowerParts(tower->TowerParts(), connected, notConnected);

    EXPECT_TRUE(connected.empty());
    // Both modules are reported as not held, in the order they were placed, while the flag set
    // above stays as it was.
    EXPECT_EQ(notConnected, (Tower::Parts{link, gun}));
    EXPECT_TRUE(link.IsConnectedToTower());
}

TEST_F(TowerJoinsTest, TheWalkListsHoldersInWalkOrderThenFreeStandingOnesAndTheRestApart) {
    // The placing order is nearly the reverse of the expected one, so a result that merely copied
    // the tower's own list would fail.
    TowerPart& drone = Place(BlockType::Drone, 5, 4);
    TowerPart& far = Place(BlockType::Gun, 6, 6);
    TowerPart& gun = Place(BlockType::Gun, 3, 2);
    TowerPart& link = Place(BlockType::LinkingBlock, 3, 1);
    TowerPart& core = Place(BlockType::Core, 3, 0);

    Tower::Parts connected;
    Tower::Parts notConnected;
    tower->GetConnectedTowerParts(tower->TowerParts(), connected, notConnected);

    // The walk climbs column 3 from the core through the link to the gun. The drone was placed
    // first but comes last, because free-standing modules are added after the walked ones.
    EXPECT_EQ(connected, (Tower::Parts{core, link, gun, drone}));
    EXPECT_EQ(notConnected, (Tower::Parts{far}));
    // The walk never flags a free-standing module.
    EXPECT_FALSE(drone.IsConnectedToTower());
}

TEST_F(TowerJoinsTest, PreparationKeepsAFreeStandingModuleWithoutJoints) {
    Place(BlockType::Core, 3, 0);
    Place(BlockType::Gun, 3, 1);
    TowerPart& drone = Place(BlockType::Drone, 5, 4);
    // With no joints the drone can never be paired, so only its free-standing kind can save it
    // from the preparation.
    ASSERT_TRUE(drone.ConnectorsHandler()->GetAll().empty());

    tower->PrepareForFight();
    Frames(1);

    EXPECT_EQ(tower->TowerPartsCount(), 3);
    EXPECT_TRUE(Engine::Ref<TowerPart>(drone).IsAlive());
    // It survives with its flag still false, so code that asks this flag whether a module belongs
    // to the tower would miss free-standing ones.
    EXPECT_FALSE(drone.IsConnectedToTower());
}

TEST_F(TowerJoinsTest, PreparationDestroysWhatDoesNotHoldAndGivesTheRestTheTowersSide) {
    // The side is set before any module is placed, and the modules are checked for it after the
    // preparation.
    tower->_team = Rampart::Combat::Damage::Team::Enemy;
    TowerPart& core = Place(BlockType::Core, 3, 0);
    TowerPart& gun = Place(BlockType::Gun, 3, 1);
    // A Ref is kept instead of a C++ reference because the preparation destroys this gun; the Ref
    // can still be asked whether its object lives.
    const Engine::Ref<TowerPart> far = Place(BlockType::Gun, 6, 5);
    ASSERT_EQ(tower->TowerPartsCount(), 3);

    tower->PrepareForFight();
    // One frame passes before the checks, so they see the tower after the destruction has been
    // carried through.
    Frames(1);

    EXPECT_EQ(tower->TowerParts(), (Tower::Parts{core, gun}));
    EXPECT_FALSE(far.IsAlive());
    for (const TowerPart* part : {&core, &gun}) {
        EXPECT_EQ(part->Damageable()->Team(), Rampart::Combat::Damage::Team::Enemy);
        EXPECT_TRUE(part->IsLock());
        EXPECT_TRUE(part->InFightState());
    }
    EXPECT_TRUE(tower->IsFightStage());
}

} // namespace
} // namespace RampartTests
