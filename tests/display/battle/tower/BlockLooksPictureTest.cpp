// Every kind of module as a player sees it, drawn into a hidden window of the game's
// portrait size under the game's sky: the line-up of all thirteen kinds at levels 1 to
// 3 with a row of enemy ones (saved as block-kinds.png in the build tree), then each
// look alone, so that kinds, levels and sides are told apart pixel by pixel.

#include "battle/tower/BattleFieldConfig.h"
#include "battle/tower/BlockLook.h"
#include "core/visuals/TeamMaterials.h"
#include "core/visuals/VisualPreset.h"
#include "engine/camera/Camera.h"
#include "engine/gl/GlFrameReader.h"
#include "engine/gl/GlSceneRenderer.h"
#include "engine/gl/Screenshot.h"
#include "engine/math/Quaternion.h"
#include "engine/platform/SdlWindow.h"
#include "engine/resources/Resources.h"
#include "tests/display/support/SceneWindowFixture.h"
#include "tests/display/support/SidePalette.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace RampartTests {
namespace {

using Engine::Color;
using Engine::SceneObject;
using Engine::Vector2Int;
using Engine::Vector3;
using Rampart::Battle::Tower::BlockType;

constexpr float FrameSeconds = 1.0f / 60.0f;
// The game scene's sky.
constexpr float FieldOfView = 30.0f;
// Shares of a look's pixels that must differ between two levels of a kind, and between
// two kinds.
constexpr float LevelsDiffer = 0.02f;
constexpr float KindsDiffer = 0.25f;

// Along +x as the build area is seen, a little from above and from the right, so that
// the tops and the right faces catch the light.
Vector3 ViewDirection() {
    return Vector3{1.0f, -0.25f, 0.3f}.Normalized();
}

struct Exhibit {
    BlockType Type;
    int Level;
    bool Enemy;
    Vector2Int Size;
    // The root tile's centre.
    Vector3 Origin;
};

struct Kind {
    BlockType Type;
    const char* Name;
    Vector2Int Size;
};

const Kind Kinds[] = {
    {BlockType::Gun, "Gun", {1, 1}},           {BlockType::RailGun, "RailGun", {1, 2}},
    {BlockType::Missle, "Missle", {1, 2}},     {BlockType::Shield, "Shield", {1, 1}},
    {BlockType::LvlUp, "LvlUp", {1, 1}},       {BlockType::SpeedUp, "SpeedUp", {1, 1}},
    {BlockType::Core, "Core", {1, 1}},         {BlockType::LinkingBlock, "LinkingBlock", {1, 1}},
    {BlockType::Engine, "Engine", {2, 1}},     {BlockType::AutoTurret, "AutoTurret", {1, 1}},
    {BlockType::Drone, "Drone", {1, 1}},       {BlockType::Deflector, "Deflector", {1, 1}},
    {BlockType::MoneyBox, "MoneyBox", {1, 1}},
};

const Kind& KindOf(BlockType type) {
    return *std::find_if(std::begin(Kinds), std::end(Kinds),
                         [type](const Kind& kind) { return kind.Type == type; });
}

// Pixels of a picture region that are of a kind, and how many were looked at.
struct Tally {
    int Pixels = 0;
    int Looks = 0;
    int Red = 0;
    int Blue = 0;

    float LookShare() const { return Pixels ? static_cast<float>(Looks) / static_cast<float>(Pixels) : 0.0f; }
};

class BlockLooksPictureTest : public SceneWindowFixture {
protected:
    void SetUp() override {
        SceneWindowFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        const auto& looks = Rampart::Battle::Tower::BattleFieldConfig::Instance().VisualSettings;
        Rampart::Core::Visuals::RegisterTeamMaterials(looks);
        ASSERT_FALSE(looks.PlayerPreset.empty());
        ASSERT_FALSE(looks._visualPresets.empty());
        player = looks.PlayerPreset.front();
        enemy = looks._visualPresets.front();

        SceneObject& eye = SceneObject::Create("Eye");
        eye.SetTag(Engine::Camera::MainCameraTag);
        camera = &eye.AddComponent<Engine::Camera>();
        camera->SetClearFlags(Engine::CameraClearFlags::SolidColor);
        camera->SetBackgroundColor(Sky);
        camera->SetFieldOfView(FieldOfView);
    }

    void TearDown() override {
        SceneWindowFixture::TearDown();
        Engine::Resources::ClearRegistered();
    }

    SceneObject& Show(const Exhibit& exhibit) {
        SceneObject& module = SceneObject::Create("Module");
        module.GetTransform().SetPosition(exhibit.Origin);
        const auto look = Rampart::Battle::Tower::BuildBlockLook(
            module, exhibit.Type, exhibit.Level, exhibit.Size, exhibit.Enemy ? enemy : player);
        EXPECT_TRUE(look.Root) << KindOf(exhibit.Type).Name;
        return module;
    }

    // The camera looks at `centre` from `distance` away.
    void Aim(Vector3 centre, float distance) {
        camera->GetTransform().SetPosition(centre - ViewDirection() * distance);
        camera->GetTransform().SetRotation(Engine::Quaternion::LookRotation(ViewDirection(), Vector3::Up()));
    }

    Pixel PixelAt(int x, int row) const {
        const uint8_t* p = image.At(x, row);
        return {p[0], p[1], p[2]};
    }

    // What the picture shows inside the screen box of an exhibit's footprint.
    Tally Count(const Exhibit& exhibit) const {
        float left = 1e9f, right = -1e9f, top = 1e9f, bottom = -1e9f;
        for (float x : {-0.5f, 0.5f}) {
            for (float y : {-0.5f, static_cast<float>(exhibit.Size.y) - 0.5f}) {
                for (float z : {0.5f, 0.5f - static_cast<float>(exhibit.Size.x)}) {
                    const Vector3 seen = camera->WorldToViewportPoint(exhibit.Origin + Vector3{x, y, z});
                    left = std::min(left, seen.x * static_cast<float>(image.Width));
                    right = std::max(right, seen.x * static_cast<float>(image.Width));
                    top = std::min(top, (1.0f - seen.y) * static_cast<float>(image.Height));
                    bottom = std::max(bottom, (1.0f - seen.y) * static_cast<float>(image.Height));
                }
            }
        }
        Tally tally;
        for (int row = std::max(0, static_cast<int>(top));
             row < std::min(image.Height, static_cast<int>(bottom)); ++row) {
            for (int x = std::max(0, static_cast<int>(left));
                 x < std::min(image.Width, static_cast<int>(right)); ++x) {
                const Pixel p = PixelAt(x, row);
                ++tally.Pixels;
                tally.Looks += !IsSky(p);
                tally.Red += IsReddish(p);
                tally.Blue += IsBluish(p);
            }
        }
        return tally;
    }

    Rampart::Core::Visuals::VisualPreset player;
    Rampart::Core::Visuals::VisualPreset enemy;
    Engine::Camera* camera = nullptr;
};

// Rows from the top: two kinds of one tile's width side by side, each at levels 1 to 3,
// then the engines, then a row of enemy modules.
std::vector<Exhibit> LineUp() {
    constexpr float pitch = 1.3f;
    constexpr float groupGap = 0.4f;
    constexpr float rowGap = 0.45f;
    const BlockType pairs[][2] = {
        {BlockType::Gun, BlockType::AutoTurret},   {BlockType::RailGun, BlockType::Missle},
        {BlockType::Shield, BlockType::Deflector}, {BlockType::LvlUp, BlockType::SpeedUp},
        {BlockType::Drone, BlockType::MoneyBox},   {BlockType::Core, BlockType::LinkingBlock}};
    const BlockType enemies[] = {BlockType::Gun,   BlockType::Shield,       BlockType::Core,
                                 BlockType::Drone, BlockType::LinkingBlock, BlockType::MoneyBox};
    const auto across = [&](int column) {
        return -(pitch * static_cast<float>(column) + (column >= 3 ? groupGap : 0.0f) + 0.5f);
    };
    std::vector<Exhibit> exhibits;
    float rowTop = 0.0f;
    for (const auto& pair : pairs) {
        int height = 1;
        for (int half = 0; half < 2; ++half) {
            const Kind& kind = KindOf(pair[half]);
            height = std::max(height, kind.Size.y);
            for (int level = 1; level <= 3; ++level) {
                exhibits.push_back(
                    {kind.Type, level, false, kind.Size, {0.0f, 0.0f, across(3 * half + level - 1)}});
            }
        }
        for (std::size_t i = exhibits.size() - 6; i < exhibits.size(); ++i) {
            exhibits[i].Origin.y = rowTop - static_cast<float>(height) + 0.5f;
        }
        rowTop -= static_cast<float>(height) + rowGap;
    }
    const float width = -across(5) + 0.5f;
    const float enginePitch = 0.5f * (width - 2.0f);
    for (int level = 1; level <= 3; ++level) {
        const Vector3 origin{0.0f, rowTop - 0.5f, -(enginePitch * static_cast<float>(level - 1) + 0.5f)};
        exhibits.push_back({BlockType::Engine, level, false, {2, 1}, origin});
    }
    rowTop -= 1.0f + rowGap;
    for (int i = 0; i < 6; ++i) {
        exhibits.push_back({enemies[i], 2, true, {1, 1}, {0.0f, rowTop - 0.5f, across(i)}});
    }
    return exhibits;
}

TEST_F(BlockLooksPictureTest, TheLineUpShowsEveryKindAtEveryLevelAndBothSides) {
    const std::vector<Exhibit> exhibits = LineUp();
    float lowest = 0.0f, rightmost = 0.0f;
    for (const Exhibit& exhibit : exhibits) {
        Show(exhibit);
        lowest = std::min(lowest, exhibit.Origin.y - 0.5f);
        rightmost = std::min(rightmost, exhibit.Origin.z - static_cast<float>(exhibit.Size.x) + 0.5f);
    }
    Aim({0.0f, 0.5f * lowest, 0.5f * rightmost}, 31.0f);
    StepAndDraw();
    std::string error;
    const std::string shot = std::string(RAMPART_TEST_BINARY_DIR) + "/block-kinds.png";
    EXPECT_TRUE(Engine::Screenshot::TrySave(shot, window->Picture(), error)) << error;

    for (const Exhibit& exhibit : exhibits) {
        SCOPED_TRACE(std::string(KindOf(exhibit.Type).Name) + " level " + std::to_string(exhibit.Level) +
                     (exhibit.Enemy ? " enemy" : " player"));
        const Tally tally = Count(exhibit);
        ASSERT_GT(tally.Pixels, 400) << "the footprint is big enough on screen to tell";
        EXPECT_GT(tally.LookShare(), 0.2f) << "the module covers its footprint, not the sky";
        if (!exhibit.Enemy) {
            continue;
        }
        const auto twin = std::find_if(exhibits.begin(), exhibits.end(), [&](const Exhibit& other) {
            return !other.Enemy && other.Type == exhibit.Type && other.Level == exhibit.Level;
        });
        ASSERT_NE(twin, exhibits.end());
        const Tally mine = Count(*twin);
        EXPECT_GT(tally.Red, mine.Red + tally.Pixels / 20) << "the enemy's is red";
        EXPECT_GT(mine.Blue, tally.Blue + mine.Pixels / 20) << "the player's is blue";
    }
}

// Each look alone on the same spot, seen close up as on a tower: its levels, its sides
// and the other kinds differ from it where a player looks.
TEST_F(BlockLooksPictureTest, KindsLevelsAndSidesTellApartAlone) {
    struct Shot {
        Exhibit Shown;
        Engine::RgbaImage Picture;
        Tally Seen;
    };
    std::vector<Shot> shots;
    // Room for the tall and the wide footprints on the one spot.
    Aim({0.0f, 0.5f, -0.5f}, 9.0f);
    for (const Kind& kind : Kinds) {
        for (int level = 0; level <= 3; ++level) {
            // Level 0 stands for the enemy's level 1.
            const Exhibit exhibit{kind.Type, std::max(level, 1), level == 0, kind.Size, {}};
            SceneObject& module = Show(exhibit);
            StepAndDraw();
            shots.push_back({exhibit, image, Count(exhibit)});
            module.SetActive(false);
        }
    }
    const auto shotOf = [&](BlockType type, int level, bool isEnemy) -> const Shot& {
        return *std::find_if(shots.begin(), shots.end(), [&](const Shot& shot) {
            return shot.Shown.Type == type && shot.Shown.Level == level && shot.Shown.Enemy == isEnemy;
        });
    };
    for (const Kind& kind : Kinds) {
        SCOPED_TRACE(kind.Name);
        for (auto [lower, higher] : {std::pair{1, 2}, std::pair{2, 3}, std::pair{1, 3}}) {
            EXPECT_GT(LookDifference(shotOf(kind.Type, lower, false).Picture,
                                     shotOf(kind.Type, higher, false).Picture),
                      LevelsDiffer)
                << "level " << lower << " against level " << higher;
        }
        const Tally& mine = shotOf(kind.Type, 1, false).Seen;
        const Tally& theirs = shotOf(kind.Type, 1, true).Seen;
        EXPECT_GT(theirs.Red, mine.Red + theirs.Looks / 10) << "the enemy's is red";
        EXPECT_GT(mine.Blue, theirs.Blue + mine.Looks / 10) << "the player's is blue";
        // Each pair once: against the kinds after this one.
        for (const Kind* other = &kind + 1; other != std::end(Kinds); ++other) {
            EXPECT_GT(
                LookDifference(shotOf(kind.Type, 1, false).Picture, shotOf(other->Type, 1, false).Picture),
                KindsDiffer)
                << "against " << other->Name;
        }
    }
}

} // namespace
} // namespace RampartTests
