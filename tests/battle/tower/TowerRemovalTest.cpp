// Modules leaving the tower: the events of registration and removal and their order,
// the collapse of what no longer holds in the fight (and a static tower that keeps it),
// the core's end, handlers that remove further modules while a removal runs, modules
// reported twice or destroyed behind the tower's back.

#include "battle/tower/TowerPartBattle.h"
#include "combat/damage/DamageableLight.h"
#include "engine/log/Log.h"
#include "tests/battle/tower/TowerTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace RampartTests {
namespace {

using Strings = std::vector<std::string>;

class TowerRemovalTest : public TowerFixture {
protected:
    // Core on (3, 0), a link over it, a gun over the link, and a second gun beside the
    // link on a link of its own, paired with both links.
    void BuildColumn() {
        core = &Named(Place(BlockType::Core, 3, 0), "Core");
        link = &Named(Place(BlockType::LinkingBlock, 3, 1), "Link");
        gun = &Named(Place(BlockType::Gun, 3, 2), "Gun");
        sideLink = &Named(Place(BlockType::LinkingBlock, 4, 0), "SideLink");
        sideGun = &Named(Place(BlockType::Gun, 4, 1), "SideGun");
    }

    static TowerPart& Named(TowerPart& part, const std::string& name) {
        Rename(part, name);
        return part;
    }

    static bool ShowsWreck(const TowerPart& part) {
        const auto* battle = part.TowerPartBattle();
        return battle != nullptr && !battle->_normalPart->ActiveSelf() && battle->_explodedPart->ActiveSelf();
    }

    TowerPart* core = nullptr;
    TowerPart* link = nullptr;
    TowerPart* gun = nullptr;
    TowerPart* sideLink = nullptr;
    TowerPart* sideGun = nullptr;
};

TEST_F(TowerRemovalTest, RegisteringRaisesAddedThenChangedOnceAndAgainNothing) {
    TowerPart& part = MakePart(BlockType::Gun);
    Rename(part, "Gun");
    JournalTowerEvents();

    tower->RegisterBlock(part);
    tower->RegisterBlock(part);

    EXPECT_EQ(events, (Strings{"Added Gun", "Changed"}));
    EXPECT_EQ(tower->TowerPartsCount(), 1);
}

TEST_F(TowerRemovalTest, KillingTheCoreInTheFightRemovesEveryModuleOnceAndTheLastAfterAllDestroyed) {
    BuildColumn();
    tower->PrepareForFight();
    JournalTowerEvents();

    core->ForceKill();

    // The preparation left the modules in walk order: the core, then along its pairs.
    EXPECT_EQ(events, (Strings{"Destroyed Core", "Destroyed SideLink", "Destroyed SideGun", "Destroyed Link",
                               "AllDestroyed", "Destroyed Gun", "Changed"}));
    EXPECT_EQ(tower->TowerPartsCount(), 0);
    EXPECT_EQ(tower->DestroyingBlocks(), (Tower::Parts{*core, *sideLink, *sideGun, *link, *gun}));
    for (const TowerPart* part : {core, link, gun, sideLink, sideGun}) {
        EXPECT_TRUE(ShowsWreck(*part)) << part->Name();
        EXPECT_EQ(part->Damageable()->HP(), 0) << part->Name();
        EXPECT_EQ(part->GetSceneObject().Parent(), nullptr) << part->Name();
    }
}

struct LossCase {
    bool IsStatic;
    bool GunStays;
};

class TowerLossTest : public TowerRemovalTest, public ::testing::WithParamInterface<LossCase> {};

TEST_P(TowerLossTest, LosingAMiddleModuleCollapsesWhatHeldThroughItUnlessTheTowerIsStatic) {
    tower->_isStatic = GetParam().IsStatic;
    BuildColumn();
    tower->PrepareForFight();
    JournalTowerEvents();

    link->ForceKill();

    const Strings collapse{"Destroyed Link", "Destroyed Gun", "Changed"};
    const Strings kept{"Destroyed Link", "Changed"};
    EXPECT_EQ(events, GetParam().GunStays ? kept : collapse);
    EXPECT_EQ(tower->TowerParts().size(), GetParam().GunStays ? 4u : 3u);
    EXPECT_EQ(ShowsWreck(*gun), !GetParam().GunStays);
    EXPECT_FALSE(ShowsWreck(*sideGun));
}

INSTANTIATE_TEST_SUITE_P(Towers, TowerLossTest,
                         ::testing::Values(LossCase{false, false}, LossCase{true, true}));

// The deflector holds through two links beside it; losing the upper one leaves it one
// pair, however long the lost link's joint still points at it.
TEST_F(TowerRemovalTest, AModuleNeedingTwoPairsFallsWhenOneOfItsNeighboursIsLost) {
    Place(BlockType::Core, 3, 0);
    Place(BlockType::LinkingBlock, 2, 0);
    TowerPart& upper = Place(BlockType::LinkingBlock, 2, 1);
    TowerPart& deflector = Named(Place(BlockType::Deflector, 1, 0), "Deflector");
    ASSERT_TRUE(deflector.IsConnectedToTower());
    tower->PrepareForFight();
    JournalTowerEvents();
    Rename(upper, "Upper");

    upper.ForceKill();

    EXPECT_EQ(events, (Strings{"Destroyed Upper", "Destroyed Deflector", "Changed"}));
    EXPECT_FALSE(upper.IsConnectedToTower());
}

TEST_F(TowerRemovalTest, OutsideTheFightARemovalCollapsesNothingAndKeepsNoDestroyedList) {
    BuildColumn();
    JournalTowerEvents();

    tower->UnRegisterBlock(*link);

    EXPECT_EQ(events, (Strings{"Destroyed Link", "Changed"}));
    EXPECT_EQ(tower->TowerPartsCount(), 4);
    EXPECT_TRUE(tower->DestroyingBlocks().empty());
}

TEST_F(TowerRemovalTest, SellingABlockUnregistersItsModuleAndDestroysIt) {
    BuildColumn();
    JournalTowerEvents();
    const Engine::Ref<TowerPart> sold = *sideGun;

    sideGun->Constructor()->DestroyBlock();
    Frames(1);

    EXPECT_EQ(events, (Strings{"Destroyed SideGun", "Changed"}));
    EXPECT_FALSE(sold.IsAlive());
}

// The level's rule: when the last gun goes, the tower explodes. The core's death
// arrives while the gun's removal runs and collapses the rest from inside it.
TEST_F(TowerRemovalTest, AHandlerExplodingTheTowerWhileARemovalRunsAnnouncesEachModuleOnce) {
    BuildColumn();
    tower->PrepareForFight();
    JournalTowerEvents();
    tower->TowerPartDestroyed.Subscribe([this](TowerPart&) {
        if (!tower->HasAttackBlocks()) {
            tower->ExplodeTower();
        }
    });

    sideGun->ForceKill();
    gun->ForceKill();

    EXPECT_EQ(events,
              (Strings{"Destroyed SideGun", "Changed", "Destroyed Gun", "Destroyed Core",
                       "Destroyed SideLink", "AllDestroyed", "Destroyed Link", "Changed", "Changed"}));
    EXPECT_EQ(tower->DestroyingBlocks().size(), 5u);
}

TEST_F(TowerRemovalTest, AModuleReportedAgainAfterItLeftChangesNothing) {
    BuildColumn();
    tower->PrepareForFight();
    link->ForceKill();
    JournalTowerEvents();

    tower->UnRegisterBlock(*link);
    tower->UnRegisterBlock(*gun);
    tower->UnConnectTowerPart(*gun);
    // Its block destroyed after its death: the module goes, the tower hears nothing.
    gun->Constructor()->DestroyBlock();

    EXPECT_TRUE(events.empty());
    EXPECT_EQ(tower->DestroyingBlocks().size(), 2u);
}

TEST_F(TowerRemovalTest, AModuleDestroyedBehindTheTowersBackIsPassedOver) {
    BuildColumn();
    Engine::Object::Destroy(link->GetSceneObject());
    Frames(1);

    tower->UpdateConnectedTowerParts(true);

    EXPECT_EQ(tower->TowerPartsCount(), 4);
    EXPECT_FALSE(gun->IsConnectedToTower()) << "its only hold was the destroyed link";
    EXPECT_TRUE(sideGun->IsConnectedToTower());

    tower->PrepareForFight();
    Frames(1);
    EXPECT_EQ(tower->TowerParts(), (Tower::Parts{*core, *sideLink, *sideGun}));
}

TEST_F(TowerRemovalTest, TheCoreExplodesThroughImmortality) {
    BuildColumn();
    tower->PrepareForFight();
    tower->SetTowerImmortal();
    for (const Engine::Ref<TowerPart>& part : tower->TowerParts()) {
        ASSERT_TRUE(part->Damageable()->IsImmortal());
    }

    tower->ExplodeTower();

    EXPECT_EQ(tower->TowerPartsCount(), 0);
}

TEST_F(TowerRemovalTest, ExplodingATowerWithoutACoreDoesNothing) {
    Place(BlockType::LinkingBlock, 2, 0);
    tower->PrepareForFight();
    JournalTowerEvents();

    tower->ExplodeTower();

    EXPECT_TRUE(events.empty());
}

} // namespace
} // namespace RampartTests
