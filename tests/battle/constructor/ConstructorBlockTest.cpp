// The build-stage block of a module: its lock, level, tiles, events and looks.

#include "battle/constructor/ConstructorBlock.h"

#include "battle/constructor/DragManager.h"
#include "battle/tower/ConstructorConfig.h"
#include "core/effects/MeshOutline.h"
#include "core/effects/ScalePulse.h"
#include "core/timers/MaterialSetter.h"
#include "engine/log/Contract.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/resources/Resources.h"
#include "tests/battle/constructor/ConstructorTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace RampartTests {
namespace {

using Build::ConstructorBlock;
using Build::ConstructorTile;
using Build::PlacementMode;
using Corvane::Rampart::Core::Constructor::DragManager;
using Engine::Vector2Int;

// Records what a block announces as plain strings, in order of arrival, so that one comparison
// with an expected list checks which events came, how often, in what order and what the block
// reported about itself at that moment. The tests build a block, bring it into its starting state,
// call Follow, and then act on it.
class ConstructorBlockTest : public ConstructorFixture {
protected:
    // The current drag is reached through static calls and so is not tied to one fixture. Ending
    // it here keeps a drag begun by ForceStartDrag from leaking into a later test that expects no
    // current drag. This destructor runs before the base fixture's, while the base's members still
    // exist.
    ~ConstructorBlockTest() override { DragManager::EndDrag(); }

    // Call this after the setup steps, because whatever the block raises from here on lands in the
    // list. The handlers keep references to the block and the fixture, and they query the block
    // inside the event, so each entry shows its state at the time of raising, not at the end of
    // the test.
    void Follow(ConstructorBlock& block) {
        block.StateInGridChanged.Subscribe([this, &block] {
            heard.push_back(std::string("StateInGridChanged in grid ") + (block.IsInGrid() ? "yes" : "no"));
        });
        block.Destroing.Subscribe([this, &block] {
            heard.push_back(std::string("Destroing in grid ") + (block.IsInGrid() ? "yes" : "no"));
        });
        block.LevelChanged.Subscribe(
            [this, &block] { heard.push_back("LevelChanged " + std::to_string(block.LevelBase())); });
    }

    std::vector<std::string> heard;
};

using Heard = std::vector<std::string>;

// The same ForceStartDrag call is made under both lock states, so the lock alone accounts for the
// different result. While locked the call is harmless: neither the drag object nor the manager
// records a drag.
TEST_F(ConstructorBlockTest, ALockedBlockCannotBeDraggedAndAnUnlockedOneCan) {
    ConstructorBlock& gun = MakeBlock("Gun");
    auto* drag = gun._dragObject.Get();
    gun.SetIsLock(true);
    EXPECT_TRUE(gun.IsLock());
    EXPECT_FALSE(drag->Active());
    gun.ForceStartDrag();
    EXPECT_FALSE(drag->IsDrag());
    EXPECT_FALSE(DragManager::Current());

    gun.SetIsLock(false);
    EXPECT_FALSE(gun.IsLock());
    gun.ForceStartDrag();
    EXPECT_TRUE(drag->IsDrag());
    EXPECT_EQ(DragManager::Current(), drag);
}

TEST_F(ConstructorBlockTest, ABlockWithoutADragObjectReadsLocked) {
    ConstructorBlock& gun = MakeBlock("Gun");
    // With the reference emptied, even an explicit unlock leaves IsLock true, and a forced drag
    // does nothing. Code that asks IsLock therefore also learns that a block without a drag object
    // cannot be moved.
    gun._dragObject = {};
    gun.SetIsLock(false);
    EXPECT_TRUE(gun.IsLock());
    gun.ForceStartDrag();
    EXPECT_FALSE(DragManager::Current());
}

TEST_F(ConstructorBlockTest, WritingTheLevelAlwaysRaisesLevelChanged) {
    ConstructorBlock& gun = MakeBlock("Gun", {.Level = 2});
    Follow(gun);
    gun.SetLevel(3);
    // The second write repeats the value already held and still raises the event, so a listener
    // must not take LevelChanged as proof that the number differs.
    gun.SetLevel(3);
    EXPECT_EQ(heard, (Heard{"LevelChanged 3", "LevelChanged 3"}));
    EXPECT_EQ(gun.Level(), 3);
}

// The block and its tower part read and write one parameter.
TEST_F(ConstructorBlockTest, TheLevelIsTheSharedParametersValueWithBonuses) {
    ConstructorBlock& gun = MakeBlock("Gun");
    auto level = std::make_shared<Rampart::Meta::Upgrades::IntUpgradeableParameter>(2);
    gun.Init(gun.ConstructorSettings(), level);
    // The bonus sits beside the base value: base 2 plus 1 makes Level 3, while LevelBase stays 2.
    // SetLevel writes the base, so after SetLevel(4) the shared parameter holds a ValueBase of 4,
    // not a total with the bonus taken off.
    level->AdditionalBaseAmount = 1.0f;
    EXPECT_EQ(gun.LevelBase(), 2);
    EXPECT_EQ(gun.Level(), 3);
    gun.SetLevel(4);
    EXPECT_EQ(level->ValueBase, 4);
}

TEST_F(ConstructorBlockTest, InitWithoutALevelParameterIsRefused) {
    ConstructorBlock& gun = MakeBlock("Gun", {.Level = 2, .MaxLevel = 5});
    Rampart::Battle::Constructor::ConstructorBlockSettings other;
    other.MaxLevel = 9;
    // Held until the end of the test so that the contract failure in Init does not abort the run.
    // It is created after the block, which leaves contract failures during setup fatal.
    Engine::ContractAbortSuspension suspension;
    gun.Init(other, nullptr);
    // The refusal covers the whole call: the new settings' maximum of 9 is not taken over even
    // though only the level parameter was missing.
    EXPECT_EQ(gun.MaxLevel(), 5);
    EXPECT_EQ(gun.Level(), 2);
}

TEST_F(ConstructorBlockTest, DestroyingABlockOutOfTheGridStillRaisesBothEvents) {
    ConstructorBlock& gun = MakeBlock("Gun");
    Follow(gun);
    gun.DestroyBlock();
    // StateInGridChanged comes first and is raised even though the block was never in a grid, so
    // listeners get the same pair of events whichever state the block was in.
    EXPECT_EQ(heard, (Heard{"StateInGridChanged in grid no", "Destroing in grid no"}));
}

TEST_F(ConstructorBlockTest, DestroyingABlockInTheGridFreesItsTilesBeforeTheEvents) {
    MakeGrid(2, 1);
    ConstructorBlock& wide = MakeBlock("Wide", {.Size = {2, 1}});
    ASSERT_TRUE(grid->TryPlace(wide, 0, 0));
    // Following starts only after the placement, so the list holds nothing but what the
    // destruction raises.
    Follow(wide);
    // The tiles are examined inside the event, because a check after DestroyBlock returns could
    // not tell whether they were freed before or after the listeners ran.
    wide.StateInGridChanged.Subscribe([this] { EXPECT_TRUE(Tile(0, 0).IsEmpty() && Tile(1, 0).IsEmpty()); });
    wide.DestroyBlock();
    EXPECT_EQ(heard, (Heard{"StateInGridChanged in grid no", "Destroing in grid no"}));
}

TEST_F(ConstructorBlockTest, AnOccupiedTileIsAddedOnce) {
    MakeGrid(2, 1);
    ConstructorBlock& gun = MakeBlock("Gun");
    // The tile at x 1 goes in first and again last. The repeat is dropped, leaving two tiles, and
    // the root is the first tile added rather than the one with the lowest coordinates, so Pos
    // gives (1, 0).
    gun.AddOccupiedTile(Tile(1, 0));
    gun.AddOccupiedTile(Tile(0, 0));
    gun.AddOccupiedTile(Tile(1, 0));
    ASSERT_EQ(gun.OccupiedTiles().size(), 2u);
    EXPECT_EQ(gun.RootTile(), &Tile(1, 0));
    EXPECT_EQ(gun.Pos(), (Vector2Int{1, 0}));
}

TEST_F(ConstructorBlockTest, ABlockOutOfTheGridHasNoRootAndItsPosIsRefused) {
    ConstructorBlock& gun = MakeBlock("Gun");
    EXPECT_FALSE(gun.IsInGrid());
    EXPECT_EQ(gun.RootTile(), nullptr);
    // Both Pos and ResetPos are called without a root tile below. Pos then answers (-1, -1), and
    // ResetPos leaves the transform where it was.
    Engine::ContractAbortSuspension suspension;
    EXPECT_EQ(gun.Pos(), (Vector2Int{-1, -1}));
    const Engine::Vector3 before = gun.GetTransform().Position();
    gun.ResetPos();
    EXPECT_EQ(gun.GetTransform().Position(), before);
}

TEST_F(ConstructorBlockTest, ResetPosPutsTheBlockBackOnItsRootTile) {
    MakeGrid(3, 1);
    ConstructorBlock& gun = MakeBlock("Gun");
    ASSERT_TRUE(grid->TryPlace(gun, 2, 0));
    // Only the transform is moved; the block still occupies the tile at x 2, which is what
    // ResetPos goes by.
    gun.GetTransform().SetPosition({5.0f, 5.0f, 5.0f});
    gun.ResetPos();
    EXPECT_EQ(gun.GetTransform().Position(), Tile(2, 0).GetTransform().Position());
}

TEST_F(ConstructorBlockTest, TheViewGivesEveryOccupiedTileItsModeAndNoneClearsThem) {
    MakeGrid(3, 1);
    ConstructorBlock& wide = MakeBlock("Wide", {.Size = {2, 1}});
    // A block two tiles wide placed at x 1 covers x 1 and 2. The tile at x 0 stays free and shows
    // that the highlight does not spread beyond the block.
    ASSERT_TRUE(grid->TryPlace(wide, 1, 0));
    wide.UpdateView(PlacementMode::PossibleMerge);
    EXPECT_EQ(Tile(1, 0).CurrentHighlight(), PlacementMode::PossibleMerge);
    EXPECT_EQ(Tile(2, 0).CurrentHighlight(), PlacementMode::PossibleMerge);
    EXPECT_EQ(Tile(0, 0).CurrentHighlight(), PlacementMode::None);
    wide.UpdateView(PlacementMode::None);
    EXPECT_EQ(Tile(1, 0).CurrentHighlight(), PlacementMode::None);
    EXPECT_EQ(Tile(2, 0).CurrentHighlight(), PlacementMode::None);
}

TEST_F(ConstructorBlockTest, DetachingClearsTheHighlightsAndKeepsTheTiles) {
    MakeGrid(2, 1);
    ConstructorBlock& wide = MakeBlock("Wide", {.Size = {2, 1}});
    ASSERT_TRUE(grid->TryPlace(wide, 0, 0));
    wide.UpdateView(PlacementMode::PossiblePlace);
    // Detaching affects the looks only. The link survives on both sides, in the block's list of
    // tiles and in the tile's Content, so the space still counts as taken.
    wide.DetachPart();
    EXPECT_EQ(Tile(0, 0).CurrentHighlight(), PlacementMode::None);
    EXPECT_EQ(Tile(1, 0).CurrentHighlight(), PlacementMode::None);
    EXPECT_EQ(wide.OccupiedTiles().size(), 2u);
    EXPECT_EQ(Tile(0, 0).Content(), &wide);
}

// One look to ask for while the pulse is already running, and whether it should still be playing
// afterwards.
struct PulseCase {
    PlacementMode Mode;
    bool Pulses;
};

class BlockPulseTest : public ConstructorBlockTest, public ::testing::WithParamInterface<PulseCase> {};

// Only a merge target pulses; every other look stops the pulse and puts its scale back.
TEST_P(BlockPulseTest, OnlyAMergeTargetPulses) {
    ConstructorBlock& gun = MakeBlock("Gun");
    // The pulse sits on a child object, so its scale can be read apart from the block's own.
    Engine::SceneObject& look = Engine::SceneObject::Create("Look", &gun.GetSceneObject());
    auto& pulse = look.AddComponent<Rampart::Core::Effects::ScalePulse>();
    gun._scalePulse = Engine::Ref<Rampart::Core::Effects::ScalePulse>(pulse);
    gun.UpdateView(PlacementMode::PossibleMerge);
    // Three frames move the scale away from one. Without this step the later check for a restored
    // scale would pass even if nothing had been put back.
    Frames(3, 0.1f);
    ASSERT_NE(look.GetTransform().LocalScale(), Engine::Vector3::One()) << "the pulse swings";

    gun.UpdateView(GetParam().Mode);
    EXPECT_EQ(pulse.IsPlaying(), GetParam().Pulses);
    if (!GetParam().Pulses) {
        EXPECT_EQ(look.GetTransform().LocalScale(), Engine::Vector3::One());
        // Further frames catch a pulse that resets its scale once but goes on swinging.
        Frames(2, 0.1f);
        EXPECT_EQ(look.GetTransform().LocalScale(), Engine::Vector3::One()) << "and stays put";
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, BlockPulseTest,
                         ::testing::Values(PulseCase{PlacementMode::None, false},
                                           PulseCase{PlacementMode::PossiblePlace, false},
                                           PulseCase{PlacementMode::Blocked, false},
                                           PulseCase{PlacementMode::PossibleMerge, true}));

// The look asked for after Blocked, and whether the renderers should wear the unconnected material
// under it.
struct LookCase {
    PlacementMode Mode;
    bool Unconnected;
};

class BlockPlacementLookTest : public ConstructorBlockTest, public ::testing::WithParamInterface<LookCase> {
protected:
    // A gun with two renderers under one material switcher, wearing the unconnected look
    // before the case's look is asked for.
    BlockPlacementLookTest() {
        gun = &MakeBlock("Gun");
        // Two renderers are used so that a switch reaching only one of them fails the test.
        for (const char* part : {"Barrel", "Base"}) {
            Engine::SceneObject& piece =
                Engine::PrimitiveMeshes::CreatePrimitive(Engine::PrimitiveType::Cube, &gun->GetSceneObject());
            piece.SetName(part);
            renderers.push_back(piece.GetComponent<Engine::MeshRenderer>());
        }
        Engine::SceneObject& looks = Engine::SceneObject::Create("Looks", &gun->GetSceneObject());
        // The object stays inactive while the component is added and its list filled, so that by
        // the time it is activated the setter already knows both renderers.
        looks.SetActive(false);
        setter = &looks.AddComponent<Rampart::Core::Timers::MaterialSetter>();
        setter->Renderers.assign(renderers.begin(), renderers.end());
        looks.SetActive(true);
        gun->_materialSetters.push_back(Engine::Ref<Rampart::Core::Timers::MaterialSetter>(setter));
    }

    ConstructorBlock* gun = nullptr;
    std::vector<Engine::MeshRenderer*> renderers;
    Rampart::Core::Timers::MaterialSetter* setter = nullptr;
};

// The unconnected look is the configuration's material, for Blocked only; every other
// look puts the start material back.
TEST_P(BlockPlacementLookTest, OnlyABlockedBlockWearsTheUnconnectedMaterial) {
    const std::shared_ptr<Engine::Material> unconnected =
        Engine::Resources::Load<Engine::Material>(gun->Config().UnconnectedBlockMaterial);
    ASSERT_NE(unconnected, nullptr) << "the configuration names a registered material";
    // Every case starts from the unconnected material. The cases that expect the start material
    // thus prove that it is put back, not merely that it was never replaced, and the Blocked case
    // shows that asking twice changes nothing.
    gun->UpdateView(PlacementMode::Blocked);
    for (Engine::MeshRenderer* renderer : renderers) {
        ASSERT_EQ(renderer->SharedMaterial(), unconnected);
    }
    gun->UpdateView(GetParam().Mode);
    for (Engine::MeshRenderer* renderer : renderers) {
        EXPECT_EQ(renderer->SharedMaterial(), GetParam().Unconnected ? unconnected : setter->StartMaterial())
            << renderer->Name();
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, BlockPlacementLookTest,
                         ::testing::Values(LookCase{PlacementMode::None, false},
                                           LookCase{PlacementMode::PossiblePlace, false},
                                           LookCase{PlacementMode::Blocked, true},
                                           LookCase{PlacementMode::PossibleMerge, false}));

TEST_F(ConstructorBlockTest, InitSwitchesTheOutlinesOffAndShowOutlineSwitchesThem) {
    ConstructorBlock& gun = MakeBlock("Gun");
    Engine::SceneObject& shell =
        Engine::PrimitiveMeshes::CreatePrimitive(Engine::PrimitiveType::Cube, &gun.GetSceneObject());
    auto& outline = gun.GetSceneObject().AddComponent<Rampart::Core::Effects::MeshOutline>();
    auto* renderer = shell.GetComponent<Engine::MeshRenderer>();
    outline._outlineRenderers.push_back(Engine::Ref<Engine::Renderer>(renderer));
    gun._outlines.push_back(Engine::Ref<Rampart::Core::Effects::MeshOutline>(outline));
    // Init runs after the outline has been added to the block's list, so there is something for it
    // to switch off. Both the outline component and the renderer it drives must end up disabled.
    gun.Init(gun.ConstructorSettings(),
             std::make_shared<Rampart::Meta::Upgrades::IntUpgradeableParameter>(1));
    EXPECT_FALSE(outline.IsEnabled());
    EXPECT_FALSE(renderer->IsEnabled());
    gun.ShowOutline(true);
    EXPECT_TRUE(renderer->IsEnabled());
    gun.ShowOutline(false);
    EXPECT_FALSE(renderer->IsEnabled());
}

} // namespace
} // namespace RampartTests
