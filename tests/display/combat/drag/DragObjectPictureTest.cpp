// A module dragged across the ground as the player sees it: a red cube with a drag
// object over a green floor, drawn into a hidden window while the injected pointer
// sweeps across the picture. Once the smoothing has settled the cube sits under the
// pointer; it never sinks below its lowest height; the release ends the drag.

#include "battle/constructor/DragManager.h"
#include "combat/drag/DragObject.h"
#include "engine/camera/Camera.h"
#include "engine/gl/GlFrameReader.h"
#include "engine/gl/GlSceneRenderer.h"
#include "engine/input/InputState.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/SdlWindow.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/Screen.h"
#include "tests/display/support/SceneWindowFixture.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace RampartTests {
namespace {

using Corvane::Rampart::Core::Constructor::DragManager;
using Engine::Color;
using Engine::SceneObject;
using Engine::Vector2;
using Engine::Vector3;
using Rampart::Combat::Drag::DragObject;

constexpr int GroundLayer = 8;
constexpr float FrameSeconds = 1.0f / 60.0f;

class DragObjectPictureTest : public SceneWindowFixture {
protected:
    void SetUp() override {
        SceneWindowFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }

        SceneObject& eye = SceneObject::Create("Eye");
        eye.SetTag(Engine::Camera::MainCameraTag);
        eye.GetTransform().SetPosition({0.0f, 14.0f, -9.0f});
        eye.GetTransform().SetRotation(Engine::Quaternion::Euler(55.0f, 0.0f, 0.0f));
        camera = &eye.AddComponent<Engine::Camera>();
        camera->SetClearFlags(Engine::CameraClearFlags::SolidColor);
        camera->SetBackgroundColor(Color::Black());

        SceneObject& ground = Paint(Engine::PrimitiveMeshes::CreatePrimitive(Engine::PrimitiveType::Cube),
                                    Color(0.1f, 0.7f, 0.1f));
        ground.SetLayer(GroundLayer);
        ground.GetTransform().SetPosition({0.0f, -0.5f, 0.0f});
        ground.GetTransform().SetLocalScale({60.0f, 1.0f, 60.0f});
        ground.AddComponent<Engine::BoxCollider>();

        SceneObject& module = Paint(Engine::PrimitiveMeshes::CreatePrimitive(Engine::PrimitiveType::Cube),
                                    Color(0.9f, 0.1f, 0.1f));
        module.GetTransform().SetPosition({0.0f, MinY, 0.0f});
        drag = &module.AddComponent<DragObject>();
        drag->_groundMask = 1 << GroundLayer;
        drag->_yOffsetForRay = 3.0f;
        drag->_minYPos = MinY;

        endedId = DragManager::DragEnded.Subscribe(
            [this](Engine::Ref<DragObject> object) { ended.push_back(object.Get()); });
    }

    void TearDown() override {
        DragManager::DragEnded.Unsubscribe(endedId);
        DragManager::EndDrag();
        SceneWindowFixture::TearDown();
    }

    static SceneObject& Paint(SceneObject& object, Color color) {
        object.GetComponent<Engine::MeshRenderer>()->SetSharedMaterial(
            std::make_shared<Engine::Material>("Paint", color));
        return object;
    }

    // One frame stepped with the pointer at `pointer`, drawn and read back.
    void Frame(Vector2 pointer) {
        runtime.Input().Inject(Engine::InputEvent::PointerMoved(pointer));
        runtime.Step(FrameSeconds);
        lowest = std::min(lowest, drag->GetTransform().Position().y);
        renderer->Render(window->Picture(), [](const Engine::Camera&, const Engine::Matrix4x4&) {});
        image = Engine::ReadFramebuffer(window->Picture());
    }

    // The picture's point at fractions of its width and height from the lower left.
    static Vector2 At(float fx, float fy) {
        return {fx * static_cast<float>(Engine::Screen::Width()),
                fy * static_cast<float>(Engine::Screen::Height())};
    }

    static bool IsModule(Pixel p) { return p.R > p.G + 40 && p.R > p.B + 40; }
    static bool IsGround(Pixel p) { return p.G > p.R + 20 && p.G > p.B + 20; }

    Vector2 ModuleOnScreen() const {
        Vector3 screen = camera->WorldToScreenPoint(drag->GetTransform().Position());
        return {screen.x, screen.y};
    }

    // Where the ray through `pointer` meets the floor, 3 metres back along it: above
    // the lowest height the module sits on the ray itself.
    float RayPointHeight(Vector2 pointer) const {
        Engine::Ray ray = camera->ScreenPointToRay({pointer.x, pointer.y, 0.0f});
        float along = -ray.Origin.y / ray.Direction.y;
        return ray.GetPoint(along - drag->_yOffsetForRay).y;
    }

    static constexpr float MinY = 2.0f;

    Engine::Camera* camera = nullptr;
    DragObject* drag = nullptr;
    float lowest = 1e9f;
    int endedId = 0;
    std::vector<DragObject*> ended;
};

TEST_F(DragObjectPictureTest, TheModuleFollowsThePointerOverTheGroundUntilReleased) {
    Vector2 pointer = ModuleOnScreen();
    runtime.Input().Inject(Engine::InputEvent::PointerPressed(0, pointer));
    Frame(pointer);
    ASSERT_TRUE(IsModule(PixelAt(pointer))) << "the module is under the press";
    drag->ForceStartDrag();

    // Across the picture and back down; the top waypoint's ray is shallow enough that
    // the lowest height holds the module up off its ray.
    const Vector2 waypoints[] = {At(0.25f, 0.3f), At(0.75f, 0.2f), At(0.7f, 0.55f), At(0.3f, 0.75f),
                                 At(0.5f, 0.4f)};
    for (const Vector2& waypoint : waypoints) {
        SCOPED_TRACE(std::to_string(waypoint.x) + ", " + std::to_string(waypoint.y));
        const Vector2 from = pointer;
        for (int step = 1; step <= 30; ++step) {
            pointer = from + (waypoint - from) * (static_cast<float>(step) / 30.0f);
            Frame(pointer);
        }
        for (int settle = 0; settle < 90; ++settle) {
            Frame(pointer);
        }
        EXPECT_TRUE(drag->IsDrag());
        if (RayPointHeight(pointer) >= MinY) {
            Vector2 seen = ModuleOnScreen();
            EXPECT_NEAR(seen.x, pointer.x, 1.5f);
            EXPECT_NEAR(seen.y, pointer.y, 1.5f);
            EXPECT_TRUE(IsModule(PixelAt(pointer))) << "the module is drawn under the pointer";
        } else {
            EXPECT_NEAR(drag->GetTransform().Position().y, MinY, 1e-3f) << "held at its lowest height";
            EXPECT_TRUE(IsModule(PixelAt(ModuleOnScreen())));
            EXPECT_LT((ModuleOnScreen() - pointer).Magnitude(), 0.05f * static_cast<float>(image.Width))
                << "still close to the pointer";
        }
        EXPECT_TRUE(IsGround(PixelAt(from))) << "the module has left where the pointer was";
    }
    EXPECT_GE(lowest, MinY - 1e-4f) << "never below its lowest height";

    runtime.Input().Inject(Engine::InputEvent::PointerReleased(0, pointer));
    Frame(pointer);
    EXPECT_FALSE(drag->IsDrag());
    EXPECT_FALSE(DragManager::Current());
    EXPECT_EQ(ended, std::vector<DragObject*>{drag});
}

} // namespace
} // namespace RampartTests
