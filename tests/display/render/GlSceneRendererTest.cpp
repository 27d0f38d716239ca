/*
 * Renders small scenes through the scene renderer into a real window and judges them by the
 * colours of single pixels. A test places objects in front of the fixture's camera, calls Draw to
 * render and read the picture back, then samples it by world point with At or by picture position
 * with PixelAt. Sampling reads the last image drawn, so scene changes show only after another
 * Draw. Lit surfaces are checked with loose bounds, while backgrounds and unlit colours go through
 * IsColor with a small tolerance.
 */
#include "engine/gl/GlSceneRenderer.h"

#include "engine/camera/Camera.h"
#include "engine/camera/RenderSettings.h"
#include "engine/gl/GlFrameReader.h"
#include "engine/platform/SdlWindow.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "tests/display/support/SceneWindowFixture.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

namespace RampartTests {
namespace {

using Engine::Camera;
using Engine::Color;
using Engine::Material;
using Engine::MeshRenderer;
using Engine::PrimitiveMeshes;
using Engine::PrimitiveType;
using Engine::SceneObject;
using Engine::Vector3;

// Adds a main camera, a box maker and pixel sampling to the window fixture. Objects made here
// belong to the scene; the fixture keeps only a plain pointer to the camera.
class GlSceneRendererTest : public SceneWindowFixture {
protected:
    void SetUp() override {
        SceneWindowFixture::SetUp();
        // A failed ASSERT in the base SetUp only leaves that function, so without this check the
        // camera would be built on a half-prepared fixture.
        if (HasFatalFailure()) {
            return;
        }

        SceneObject& eye = SceneObject::Create("Eye");
        eye.SetTag(Camera::MainCameraTag);
        camera = &eye.AddComponent<Camera>();
        // A solid clear makes BackgroundColor the expected value wherever nothing is drawn; the
        // skybox test switches this off.
        camera->SetClearFlags(Engine::CameraClearFlags::SolidColor);
    }

    void TearDown() override {
        // Fog and skybox settings are global and would otherwise carry over into the next test.
        Engine::RenderSettings::Reset();
        SceneWindowFixture::TearDown();
    }

    MeshRenderer& MakeBox(Vector3 position, Color color) {
        SceneObject& object = PrimitiveMeshes::CreatePrimitive(PrimitiveType::Cube);
        object.GetTransform().SetPosition(position);
        auto& box = *object.GetComponent<MeshRenderer>();
        // Each box gets a material of its own, so colouring one leaves the others alone. An alpha
        // below one in the colour is how a test asks for a transparent box.
        box.SetSharedMaterial(std::make_shared<Material>("Paint", color));
        return box;
    }

    // Draws one frame and reads the picture back.
    void Draw() {
        // The callback stands in for world-space interface drawing and only counts its calls, so a
        // test can check that the renderer reaches that stage.
        renderer->Render(window->Picture(),
                         [this](const Camera&, const Engine::Matrix4x4&) { ++worldUiCalls; });
        image = Engine::ReadFramebuffer(window->Picture());
        // This leaves only Draw, not the test that called it; later samples of an empty image then
        // fail in PixelAt's range check.
        ASSERT_FALSE(image.IsEmpty());
    }

    // The pixel under a world point, as the camera projects it.
    Pixel At(Vector3 world) const {
        Vector3 screen = camera->WorldToScreenPoint(world);
        int x = static_cast<int>(screen.x);
        // Screen y counts up from the bottom while image rows count down from the top. In a
        // picture 960 high, y 0 becomes row 959 and y 959 becomes row 0.
        int row = image.Height - 1 - static_cast<int>(screen.y);
        return PixelAt(x, row);
    }

    Pixel PixelAt(int x, int row) const {
        // A point projected outside the picture is reported here instead of reading beyond the
        // image. The test carries on with -1 in each channel, which IsColor could accept as black,
        // but the failure is already recorded.
        if (x < 0 || row < 0 || x >= image.Width || row >= image.Height) {
            ADD_FAILURE() << "pixel " << x << ", " << row << " lies outside the picture";
            return {-1, -1, -1};
        }
        const uint8_t* p = image.At(x, row);
        return {p[0], p[1], p[2]};
    }

    static ::testing::AssertionResult IsColor(Pixel pixel, Color expected, int tolerance = 3) {
        auto channel = [](float value) {
            // Adding a half before the cast rounds to the nearest level: 0.1 gives 25.5 + 0.5, so
            // 26. With the default tolerance, 23 to 29 then pass.
            return static_cast<int>(value * 255.0f + 0.5f);
        };
        if (std::abs(pixel.R - channel(expected.r)) <= tolerance &&
            std::abs(pixel.G - channel(expected.g)) <= tolerance &&
            std::abs(pixel.B - channel(expected.b)) <= tolerance) {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure()
               << "pixel (" << pixel.R << ", " << pixel.G << ", " << pixel.B << ")";
    }

    Camera* camera = nullptr;
    // Adds up over all Draw calls of a test and is not reset between them.
    int worldUiCalls = 0;
};

TEST_F(GlSceneRendererTest, ABoxInFrontShowsItsColourOverTheBackground) {
    MakeBox({0.0f, 0.0f, 5.0f}, Color::Red());
    Draw();

    Pixel centre = At({0.0f, 0.0f, 5.0f});
    // Shading changes the exact red, so only a clear dominance of red is required.
    EXPECT_GT(centre.R, 120);
    EXPECT_LT(centre.G, 40);
    EXPECT_LT(centre.B, 40);
    // Two opposite corners, one pixel in from the edges, lie clear of the box and must hold the
    // plain clear colour.
    EXPECT_TRUE(IsColor(PixelAt(1, 1), camera->BackgroundColor()));
    EXPECT_TRUE(IsColor(PixelAt(image.Width - 2, image.Height - 2), camera->BackgroundColor()));
    EXPECT_EQ(worldUiCalls, 1);
}

TEST_F(GlSceneRendererTest, ALayerOutsideTheCullingMaskIsNotDrawn) {
    MeshRenderer& box = MakeBox({0.0f, 0.0f, 5.0f}, Color::Red());
    box.GetSceneObject().SetLayer(9);
    // Clears bit 9 alone, so the camera still draws the other layers and the box is left out
    // because of its layer.
    camera->SetCullingMask(~(1u << 9));
    Draw();

    EXPECT_TRUE(IsColor(At({0.0f, 0.0f, 5.0f}), camera->BackgroundColor()));
    EXPECT_FALSE(box.IsVisible());
}

TEST_F(GlSceneRendererTest, FogTintsAFarObjectMoreThanANearOne) {
    Engine::RenderSettings::SetFog(true);
    Engine::RenderSettings::SetFogColor(Color::Green());
    Engine::RenderSettings::SetFogDistances(2.0f, 20.0f);
    // The boxes sit on opposite sides of the view axis so the near one does not hide the far one:
    // -0.4 / 3 is about -0.13 and 2 / 17 about 0.12. Between the fog distances 2 and 20, depth 3
    // is 1/18 of the way and depth 17 is 15/18.
    MakeBox({-0.4f, 0.0f, 3.0f}, Color::Red());
    MakeBox({2.0f, 0.0f, 17.0f}, Color::Red());
    Draw();

    Pixel nearBox = At({-0.4f, 0.0f, 3.0f});
    Pixel farBox = At({2.0f, 0.0f, 17.0f});
    EXPECT_GT(nearBox.R, nearBox.G);
    EXPECT_GT(farBox.G, farBox.R);
    EXPECT_GT(farBox.G, nearBox.G + 60);
}

TEST_F(GlSceneRendererTest, ATransparentBoxBlendsOverWhatIsBehindIt) {
    MakeBox({0.0f, 0.0f, 8.0f}, Color::Red());
    // Both boxes lie on the view axis, so the sampled pixel covers both. An opaque blue box would
    // leave almost no red there, and a missing one almost no blue; only a blend passes both
    // bounds.
    MakeBox({0.0f, 0.0f, 4.0f}, Color(0.0f, 0.0f, 1.0f, 0.5f));
    Draw();

    Pixel centre = At({0.0f, 0.0f, 4.0f});
    EXPECT_GT(centre.R, 40);
    EXPECT_GT(centre.B, 40);
    EXPECT_LT(centre.G, 30);
}

TEST_F(GlSceneRendererTest, SpritesParticlesAndLinesDrawTheirColours) {
    auto texture = std::make_shared<Engine::Texture2D>(2, 2);
    // One colour for each of the 2x2 texels. White leaves the sprite's green tint unchanged, so
    // the pixel can be compared with it directly.
    texture->SetPixels(std::vector<Color>(4, Color::White()));
    texture->Apply();
    SceneObject& badge = SceneObject::Create("Badge");
    badge.GetTransform().SetPosition({-0.8f, 1.0f, 6.0f});
    auto& sprite = badge.AddComponent<Engine::SpriteRenderer>();
    sprite.SetSprite(Engine::Sprite::Create(texture, {0, 0, 2, 2}, {0.5f, 0.5f}, 4.0f));
    sprite.SetColor(Color::Green());

    SceneObject& sparks = SceneObject::Create("Sparks");
    sparks.GetTransform().SetPosition({0.8f, 1.0f, 6.0f});
    auto& system = sparks.AddComponent<Engine::ParticleSystem>();
    system.Settings.PlayOnAwake = false;
    // With no speed, no automatic play and no frame stepped before Draw, the single emitted
    // particle stays where it can be sampled. The settings are made before Emit so that they apply
    // to it.
    system.Settings.StartSpeed = 0.0f;
    system.Settings.StartSize = 0.5f;
    system.Settings.StartColor = Color::Blue();
    sparks.AddComponent<Engine::ParticleSystemRenderer>();
    system.Emit(1);

    SceneObject& aim = SceneObject::Create("Aim");
    auto& line = aim.AddComponent<Engine::LineRenderer>();
    const std::array<Vector3, 3> points = {Vector3(-1.0f, -1.0f, 6.0f), Vector3(0.0f, -1.2f, 6.0f),
                                           Vector3(1.0f, -1.0f, 6.0f)};
    line.SetPositions(points);
    // The width reaches 0.15 to either side of the line. The sample at y -1.2 hits the middle
    // point, while the one at -1.6 is 0.4 below it and must show background.
    line.SetWidths(0.3f, 0.3f);
    line.SetColors(Color::Red(), Color::Red());

    Draw();

    EXPECT_TRUE(IsColor(At({-0.8f, 1.0f, 6.0f}), Color::Green()));
    EXPECT_TRUE(IsColor(At({0.8f, 1.0f, 6.0f}), Color::Blue()));
    EXPECT_TRUE(IsColor(At({0.0f, -1.2f, 6.0f}), Color::Red()));
    EXPECT_TRUE(IsColor(At({0.0f, -1.6f, 6.0f}), camera->BackgroundColor()));
}

TEST_F(GlSceneRendererTest, ASkyboxClearShowsTheSkyMaterialsColour) {
    camera->SetClearFlags(Engine::CameraClearFlags::Skybox);
    Draw();
    // With neither a global nor a camera sky material set, a skybox clear falls back to the
    // background colour.
    EXPECT_TRUE(IsColor(PixelAt(3, 3), camera->BackgroundColor()));

    Engine::RenderSettings::SetSkybox(std::make_shared<Material>("Sky", Color(0.8f, 0.6f, 0.2f)));
    Draw();
    EXPECT_TRUE(IsColor(PixelAt(3, 3), {0.8f, 0.6f, 0.2f}));

    // The global sky stays set, so this also proves that the camera's own material takes
    // precedence over it.
    camera->SkyMaterial = std::make_shared<Material>("Dusk", Color(0.2f, 0.1f, 0.4f));
    Draw();
    EXPECT_TRUE(IsColor(PixelAt(3, 3), {0.2f, 0.1f, 0.4f}));
}

TEST_F(GlSceneRendererTest, EveryPrimitiveDrawsLit) {
    const PrimitiveType types[] = {PrimitiveType::Sphere, PrimitiveType::Capsule, PrimitiveType::Cylinder,
                                   PrimitiveType::Cube,   PrimitiveType::Plane,   PrimitiveType::Quad};
    for (PrimitiveType type : types) {
        SCOPED_TRACE(std::string(PrimitiveMeshes::NameOf(type)));
        MeshRenderer& shape = MakeBox({0.0f, 0.0f, 5.0f}, Color::White());
        // Reuses the box and swaps only its mesh, so the shapes share the same position, material
        // and sampling point.
        shape.GetSceneObject().GetComponent<Engine::MeshFilter>()->SetSharedMesh(
            PrimitiveMeshes::Shared(type));
        // The plane faces up: stand it up to face the camera.
        if (type == PrimitiveType::Plane) {
            shape.GetTransform().SetRotation(Engine::Quaternion::Euler(-90.0f, 0.0f, 0.0f));
        }
        Draw();
        Pixel centre = At({0.0f, 0.0f, 5.0f});
        // Lit, so neither the background nor a flat unlit white.
        EXPECT_GT(centre.R, 90);
        EXPECT_LT(centre.R, 250);
        // A white material under neutral light must stay grey, so a difference between channels
        // would mean a tint from somewhere else.
        EXPECT_EQ(centre.R, centre.G);
        EXPECT_EQ(centre.G, centre.B);
        // The next shape takes the same place, so this one is destroyed and a frame is run to let
        // it go before the next Draw.
        Engine::Object::Destroy(shape.GetSceneObject());
        Frames(1);
    }
}

} // namespace
} // namespace RampartTests
