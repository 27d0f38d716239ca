// The build tile and its three views, on the game's tile template.

#include "battle/constructor/ConstructorTile.h"

#include "battle/constructor/TileHighlighter.h"
#include "battle/constructor/TileSideView.h"
#include "battle/constructor/TileStatusHandler.h"
#include "core/extensions/ArgumentOutOfRangeError.h"
#include "engine/log/Contract.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "tests/battle/constructor/ConstructorTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace RampartTests {
namespace {

using Build::ConstructorTile;
using Build::GridSide;
using Build::PlacementMode;
using Build::TileStatus;
using Engine::Quaternion;
using Engine::SceneObject;

// The parts of the template's tile that the views switch.
struct TileParts {
    // Hidden under a core block; switched by the tile itself, not by its status handler.
    SceneObject* View;
    SceneObject* Slab;
    SceneObject* Marker;
    Engine::Collider* Collider;
    Engine::Transform* Arrow;
};

// Reads the raw pointers from the tile, its status handler and its side view, in the order of the
// members of TileParts. The components are used without a null check, so the tile must come from
// the template; a bare tile would crash here.
TileParts PartsOf(const ConstructorTile& tile) {
    const auto* status = tile.GetComponent<Build::TileStatusHandler>();
    return {tile._tileView.Get(), status->_tileVisual.Get(), status->_canUnlockObj.Get(),
            status->_collider.Get(), tile.GetComponent<Build::TileSideView>()->_view.Get()};
}

class ConstructorTileTest : public ConstructorFixture {
protected:
    // MakeGrid opens every tile it makes, so a test that starts here begins at Open, not at None.
    ConstructorTile& MakeTile() {
        MakeGrid(1, 1);
        return Tile(0, 0);
    }
};

TEST_F(ConstructorTileTest, ANewTileHasNoStatusNoHighlightAndShowsAnOpenSlab) {
    // Instantiated straight from the template, because a tile from MakeGrid would already have
    // been set to Open.
    ConstructorTile& fresh = Engine::InstantiateAs<ConstructorTile>(
        Engine::Template{std::string(Build::ConstructorTileTemplateName)});
    const TileParts parts = PartsOf(fresh);
    EXPECT_EQ(fresh.Status(), TileStatus::None);
    EXPECT_EQ(fresh.CurrentHighlight(), PlacementMode::None);
    EXPECT_TRUE(parts.Slab->ActiveSelf());
    EXPECT_FALSE(parts.Marker->ActiveSelf());
    EXPECT_TRUE(parts.Collider->IsEnabled());
    for (const auto& preset : fresh.GetComponent<Build::TileHighlighter>()->_viewPresets) {
        EXPECT_FALSE(preset.View->ActiveSelf());
    }
}

// The expected look under one status: Visual is the slab, Marker the sign that the tile can be
// unlocked, Collider whether the tile can be hit.
struct StatusCase {
    TileStatus Status;
    bool Visual, Marker, Collider;
};

class TileStatusViewTest : public ConstructorTileTest, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(TileStatusViewTest, ShowsWhatTheStatusSays) {
    ConstructorTile& tile = MakeTile();
    const TileParts parts = PartsOf(tile);
    // For the Open case this writes the status the tile already has, so the look checked there is
    // the one left by MakeGrid.
    tile.SetStatus(GetParam().Status);
    EXPECT_EQ(tile.Status(), GetParam().Status);
    EXPECT_EQ(parts.Slab->ActiveSelf(), GetParam().Visual);
    EXPECT_EQ(parts.Marker->ActiveSelf(), GetParam().Marker);
    EXPECT_EQ(parts.Collider->IsEnabled(), GetParam().Collider);
}

// CanUnlock swaps the slab for the marker and keeps the collider; Hidden turns off all three.
INSTANTIATE_TEST_SUITE_P(Statuses, TileStatusViewTest,
                         ::testing::Values(StatusCase{TileStatus::Open, true, false, true},
                                           StatusCase{TileStatus::Hidden, false, false, false},
                                           StatusCase{TileStatus::CanUnlock, false, true, true}));

// None leaves the look of the status before it.
TEST_F(ConstructorTileTest, TheStatusNoneLeavesTheViewAsItWas) {
    ConstructorTile& tile = MakeTile();
    const TileParts parts = PartsOf(tile);
    // CanUnlock serves here because its look differs from that of a fresh tile: had None reset the
    // view, the slab would be on and the marker off.
    tile.SetStatus(TileStatus::CanUnlock);
    tile.SetStatus(TileStatus::None);
    EXPECT_EQ(tile.Status(), TileStatus::None);
    EXPECT_FALSE(parts.Slab->ActiveSelf());
    EXPECT_TRUE(parts.Marker->ActiveSelf());
    EXPECT_TRUE(parts.Collider->IsEnabled());
}

// Writing the same status again does not refresh the view.
TEST_F(ConstructorTileTest, TheSameStatusAgainChangesNothing) {
    ConstructorTile& tile = MakeTile();
    const TileParts parts = PartsOf(tile);
    // The slab is switched off behind the handler's back. The tile is already open, so a refresh
    // on the second Open would switch the slab on again and show itself.
    parts.Slab->SetActive(false);
    tile.SetStatus(TileStatus::Open);
    EXPECT_FALSE(parts.Slab->ActiveSelf());
}

TEST_F(ConstructorTileTest, HidingTheVisualHidesBothAndShowingItBringsBackTheStatusLook) {
    ConstructorTile& tile = MakeTile();
    const TileParts parts = PartsOf(tile);
    tile.SetStatus(TileStatus::CanUnlock);
    tile.SetHideVisual(true);
    EXPECT_FALSE(parts.Slab->ActiveSelf());
    EXPECT_FALSE(parts.Marker->ActiveSelf());
    EXPECT_TRUE(parts.Collider->IsEnabled()) << "hiding the look keeps the tile clickable";
    tile.SetHideVisual(false);
    // Showing the visual again applies the look of CanUnlock, which has no slab; merely switching
    // both objects on would fail here.
    EXPECT_FALSE(parts.Slab->ActiveSelf());
    EXPECT_TRUE(parts.Marker->ActiveSelf());
}

TEST_F(ConstructorTileTest, TheHighlighterShowsExactlyTheViewsOfTheCurrentMode) {
    ConstructorTile& tile = MakeTile();
    const auto& presets = tile.GetComponent<Build::TileHighlighter>()->_viewPresets;
    ASSERT_EQ(presets.size(), 3u) << "one view per mode but None";
    // Each mode follows another on the same tile, so the view of the mode before must go off as
    // the new one comes on. None stands last and has to clear the view left by PossibleMerge.
    for (PlacementMode mode : {PlacementMode::PossiblePlace, PlacementMode::Blocked,
                               PlacementMode::PossibleMerge, PlacementMode::None}) {
        tile.SetCurrentHighlight(mode);
        EXPECT_EQ(tile.CurrentHighlight(), mode);
        for (const auto& preset : presets) {
            EXPECT_EQ(preset.View->ActiveSelf(), preset.Type == mode)
                << preset.View->Name() << " under mode " << static_cast<int>(mode);
        }
    }
}

// A view switched by hand stays so while the mode is written again unchanged.
TEST_F(ConstructorTileTest, TheSameHighlightAgainChangesNothing) {
    ConstructorTile& tile = MakeTile();
    tile.SetCurrentHighlight(PlacementMode::Blocked);
    // Takes the second preset as the one for Blocked, so this line depends on the order in which
    // the template lists its presets.
    SceneObject* blocked = tile.GetComponent<Build::TileHighlighter>()->_viewPresets[1].View.Get();
    blocked->SetActive(false);
    tile.SetCurrentHighlight(PlacementMode::Blocked);
    EXPECT_FALSE(blocked->ActiveSelf());
}

struct SideCase {
    GridSide Side;
    Quaternion Rotation;
};

class TileSideViewTest : public ConstructorTileTest, public ::testing::WithParamInterface<SideCase> {};

TEST_P(TileSideViewTest, TurnsTheArrowToTheSidesWorldRotation) {
    ConstructorTile& tile = MakeTile();
    tile.SetGridSide(GetParam().Side);
    EXPECT_EQ(tile.Side(), GetParam().Side);
    // A quaternion and its negative describe one turn, and their dot product is -1, hence the
    // absolute value. For Left, (0, -0.70711, 0, -0.70711) and (0, 0.70711, 0, 0.70711) both pass.
    const Quaternion rotation = PartsOf(tile).Arrow->Rotation();
    // The same turn: the quaternion or its negative.
    EXPECT_NEAR(std::abs(Quaternion::Dot(rotation, GetParam().Rotation)), 1.0f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Sides, TileSideViewTest,
                         ::testing::Values(SideCase{GridSide::Left, {0.0f, -0.70711f, 0.0f, -0.70711f}},
                                           SideCase{GridSide::Right, {-0.70711f, 0.0f, -0.70711f, 0.0f}},
                                           SideCase{GridSide::Top, {-0.5f, 0.5f, -0.5f, 0.5f}}));

// Pointing out of the open zone: left toward the world's front, right toward its back,
// top up (the arrow points along its local −x).
TEST_F(ConstructorTileTest, TheArrowPointsAwayFromTheOpenZone) {
    ConstructorTile& tile = MakeTile();
    const struct {
        GridSide Side;
        Engine::Vector3 Direction;
    } cases[] = {{GridSide::Left, Engine::Vector3::Forward()},
                 {GridSide::Right, Engine::Vector3::Back()},
                 {GridSide::Top, Engine::Vector3::Up()}};
    // One tile takes all three sides in turn, so each side must set the rotation outright; turns
    // added to the one before would miss the later directions.
    for (const auto& c : cases) {
        tile.SetGridSide(c.Side);
        // Both vectors have length 1, so the dot product is the cosine of the angle between them;
        // above 0.999 means less than about 2.6 degrees apart.
        const Engine::Vector3 pointing = PartsOf(tile).Arrow->Rotation() * Engine::Vector3::Left();
        EXPECT_GT(Engine::Vector3::Dot(pointing, c.Direction), 0.999f) << static_cast<int>(c.Side);
    }
}

TEST_F(ConstructorTileTest, ADiagonalSideRaisesAnErrorCarryingItAndChangesNothing) {
    ConstructorTile& tile = MakeTile();
    // Top differs from Left, the side a tile without views reads, so a side that fell back to Left
    // would be noticed below.
    tile.SetGridSide(GridSide::Top);
    const Quaternion before = PartsOf(tile).Arrow->Rotation();
    for (GridSide side : {GridSide::LeftUp, GridSide::RightUp}) {
        // Caught by hand rather than with EXPECT_THROW, since the parameter name and the text of
        // the error are checked too. ADD_FAILURE records a missing error without leaving the loop,
        // so the second side is still tried.
        try {
            tile.SetGridSide(side);
            ADD_FAILURE() << "no error for side " << static_cast<int>(side);
        } catch (const Rampart::Core::Extensions::ArgumentOutOfRangeError& error) {
            EXPECT_EQ(error.ParameterName(), "side");
            EXPECT_NE(std::string(error.what()).find(std::to_string(static_cast<int>(side))),
                      std::string::npos)
                << error.what();
        }
        // The stored side and the arrow are checked after each refusal: neither may change when
        // the other is refused.
        EXPECT_EQ(tile.Side(), GridSide::Top);
        EXPECT_EQ(PartsOf(tile).Arrow->Rotation(), before);
    }
}

// Content and view are separate: SetContent picks the view by the kind of the block, while Free
// only empties the tile. The view hidden for a core therefore stays hidden until the next
// SetContent, here with a gun.
TEST_F(ConstructorTileTest, TheTileViewHidesUnderTheCoreOnlyAndFreeLeavesIt) {
    ConstructorTile& tile = MakeTile();
    SceneObject* view = tile._tileView.Get();
    Build::ConstructorBlock& core = MakeBlock("Core", {.Type = BlockType::Core});
    tile.SetContent(core);
    EXPECT_EQ(tile.Content(), &core);
    EXPECT_FALSE(view->ActiveSelf());
    tile.Free();
    EXPECT_TRUE(tile.IsEmpty());
    EXPECT_FALSE(view->ActiveSelf()) << "only SetContent switches the view";
    tile.SetContent(MakeBlock("Gun"));
    EXPECT_TRUE(view->ActiveSelf());
}

TEST_F(ConstructorTileTest, AContentDestroyedByTheEngineLeavesTheTileEmpty) {
    ConstructorTile& tile = MakeTile();
    Build::ConstructorBlock& gun = MakeBlock("Gun");
    tile.SetContent(gun);
    // Nobody calls Free here: the tile has to notice by itself that its block is gone. The checks
    // come after one frame has run, so they promise nothing about the time before it.
    Engine::Object::Destroy(gun.GetSceneObject());
    Frames(1);
    EXPECT_TRUE(tile.IsEmpty());
    EXPECT_EQ(tile.Content(), nullptr);
}

// A tile made without its view components is a broken template: its views are refused
// and it reads as having no status and no highlight.
TEST_F(ConstructorTileTest, ATileWithoutItsViewsRefusesThem) {
    // Must stay alive for the whole test: the three setters below break a contract on purpose, and
    // the test has to go on after each to see what the tile reads.
    Engine::ContractAbortSuspension suspension;
    ConstructorTile& bare = SceneObject::Create("Bare").AddComponent<ConstructorTile>();
    bare.SetStatus(TileStatus::Open);
    bare.SetCurrentHighlight(PlacementMode::Blocked);
    bare.SetGridSide(GridSide::Top);
    EXPECT_EQ(bare.Status(), TileStatus::None);
    EXPECT_EQ(bare.CurrentHighlight(), PlacementMode::None);
    // Left is what the side reads without a side view, though Top was asked for.
    EXPECT_EQ(bare.Side(), GridSide::Left);
}

} // namespace
} // namespace RampartTests
