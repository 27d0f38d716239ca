/*
 * Places cameras and boxes in a scene, runs a DrawList over them and checks which renderers it
 * keeps, in what order, and which visibility calls follow. The fixture makes the objects and plays
 * a drawn frame as BeginFrame, one BuildFor per camera and EndFrame; the tests then read the
 * opaque and transparent lists or the renderer's visible flag. Visibility carries over from one
 * frame to the next, so the listener test depends on the order of its frames. Transparency and
 * camera order come from static functions and need no frame.
 */
#include "engine/render/DrawList.h"

#include "engine/camera/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/Renderer.h"
#include "tests/support/EngineFixture.h"

#include <functional>
#include <memory>
#include <vector>

namespace RampartTests {
namespace {

using Engine::Camera;
using Engine::DrawList;
using Engine::Material;
using Engine::MeshRenderer;
using Engine::PrimitiveMeshes;
using Engine::PrimitiveType;
using Engine::Quaternion;
using Engine::Renderer;
using Engine::SceneObject;
using Engine::Vector3;

// Has to be a Behaviour to sit on the box's object and a VisibilityListener to receive the calls
// it counts.
class VisibilityCounter : public Engine::Behaviour, public Engine::VisibilityListener {
public:
    int Shown = 0;
    int Hidden = 0;
    void OnBecameVisible() override { ++Shown; }
    void OnBecameInvisible() override { ++Hidden; }
};

class DrawListTest : public EngineFixture {
protected:
    // At the origin looking along +z, 60° up and down, clipping at 0.3 and 100.
    Camera& MakeCamera(const std::string& name, float depth = 0.0f) {
        SceneObject& object = SceneObject::Create(name);
        Camera& camera = object.AddComponent<Camera>();
        camera.SetClipPlanes(0.3f, 100.0f);
        camera.SetDepth(depth);
        return camera;
    }

    MeshRenderer& MakeBox(const std::string& name, Vector3 position, float alpha = 1.0f) {
        SceneObject& object = PrimitiveMeshes::CreatePrimitive(PrimitiveType::Cube);
        object.SetName(name);
        object.GetTransform().SetPosition(position);
        auto& renderer = *object.GetComponent<MeshRenderer>();
        // Below 1 the cube gets a see-through material of its own; at exactly 1 it keeps the one
        // CreatePrimitive gave it, which the tests expect to be opaque.
        if (alpha < 1.0f) {
            renderer.SetSharedMaterial(std::make_shared<Material>("Glass", Engine::Color(1, 1, 1, alpha)));
        }
        return renderer;
    }

    // Object names let an order be compared with a plain list, and a failed check prints names
    // instead of pointers.
    static std::vector<std::string> Names(std::span<Renderer* const> renderers) {
        std::vector<std::string> names;
        for (Renderer* renderer : renderers) {
            names.push_back(renderer->GetSceneObject().Name());
        }
        return names;
    }

    // One drawn frame over the given cameras.
    void DrawFrame(std::initializer_list<Camera*> cameras) {
        // EndFrame must come after the last camera: a box missed by one view may still be seen by
        // the next, so visibility is settled over the whole frame.
        list.BeginFrame();
        for (Camera* camera : cameras) {
            list.BuildFor(*camera);
        }
        list.EndFrame();
    }

    DrawList list;
};

TEST_F(DrawListTest, DrawsOnlyWhatTheCameraShouldSee) {
    struct Case {
        const char* What;
        // Changes the common start, a box 10 units straight ahead of the camera, into the case at
        // hand.
        std::function<void(Camera&, MeshRenderer&)> Setup;
        bool Drawn;
    };
    const Case cases[] = {
        {"straight ahead", [](Camera&, MeshRenderer&) {}, true},
        {"behind the camera",
         [](Camera&, MeshRenderer& box) {
             box.GetTransform().SetPosition({0, 0, -5});
         },
         false},
        {"beyond the far plane",
         [](Camera&, MeshRenderer& box) {
             box.GetTransform().SetPosition({0, 0, 150});
         },
         false},
        {"far off to the side",
         [](Camera&, MeshRenderer& box) {
             box.GetTransform().SetPosition({40, 0, 10});
         },
         false},
        // The view's half-width at z = 10 is about 3.25; the box reaches in past it.
        {"overlapping the left edge",
         [](Camera&, MeshRenderer& box) {
             // The centre at -3.6 lies outside the view and only the box's right side reaches in,
             // so testing the centre alone would wrongly drop it.
             box.GetTransform().SetPosition({-3.6f, 0, 10});
         },
         true},
        {"on a layer the mask leaves out",
         [](Camera& camera, MeshRenderer& box) {
             box.GetSceneObject().SetLayer(5);
             // Clears bit 5 and leaves the other bits set, so layer 5 is the one layer left out.
             camera.SetCullingMask(~(1u << 5));
         },
         false},
        {"on a layer the mask holds",
         [](Camera& camera, MeshRenderer& box) {
             box.GetSceneObject().SetLayer(5);
             camera.SetCullingMask(1u << 5);
         },
         true},
        {"switched off", [](Camera&, MeshRenderer& box) { box.SetEnabled(false); }, false},
        {"on an inactive object", [](Camera&, MeshRenderer& box) { box.GetSceneObject().SetActive(false); },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        Camera& camera = MakeCamera("Cam");
        MeshRenderer& box = MakeBox("Box", {0, 0, 10});
        c.Setup(camera, box);
        DrawFrame({&camera});
        // Adding both lists keeps the check independent of the box's material: one entry if drawn,
        // none if not.
        EXPECT_EQ(list.Opaque().size() + list.Transparent().size(), c.Drawn ? 1u : 0u);
        EXPECT_EQ(box.IsVisible(), c.Drawn);
        // Both objects must be gone before the next case, or an old box still in view would be
        // counted there; the extra frame lets the destruction take effect.
        Engine::Object::Destroy(camera.GetSceneObject());
        Engine::Object::Destroy(box.GetSceneObject());
        Frames(1);
    }
}

TEST_F(DrawListTest, OpaqueFrontToBackThenTransparentBackToFront) {
    Camera& camera = MakeCamera("Cam");
    // Boxes are made out of distance order, and opaque ones are mixed with glass, so creation
    // order cannot pass for sorting.
    MakeBox("Far", {0, 0, 30});
    MakeBox("GlassNear", {0, 0, 4}, 0.5f);
    MakeBox("Near", {0, 0, 5});
    MakeBox("GlassFar", {0, 0, 25}, 0.5f);
    MakeBox("Middle", {0, 0, 12});
    // An alpha of 0.99 is barely see-through but still under 1, so it must land in the transparent
    // list.
    MakeBox("GlassMiddle", {0, 0, 15}, 0.99f);

    DrawFrame({&camera});

    EXPECT_EQ(Names(list.Opaque()), (std::vector<std::string>{"Near", "Middle", "Far"}));
    // Distances fall from 25 to 15 to 4, because nearer glass has to be blended over what already
    // lies behind it.
    EXPECT_EQ(Names(list.Transparent()), (std::vector<std::string>{"GlassFar", "GlassMiddle", "GlassNear"}));
}

TEST_F(DrawListTest, ATransparentMaterialInAnySlotOrParticlesMakeARendererTransparent) {
    MeshRenderer& box = MakeBox("Box", {0, 0, 10});
    EXPECT_FALSE(DrawList::IsTransparent(box));
    // The faded material sits in the second slot, so looking at the first slot is not enough.
    box.SetSharedMaterials(
        {std::make_shared<Material>(), std::make_shared<Material>("Fade", Engine::Color(1, 1, 1, 0.2f))});
    EXPECT_TRUE(DrawList::IsTransparent(box));

    SceneObject& sparks = SceneObject::Create("Sparks");
    sparks.AddComponent<Engine::ParticleSystem>();
    EXPECT_TRUE(DrawList::IsTransparent(sparks.AddComponent<Engine::ParticleSystemRenderer>()));
}

TEST_F(DrawListTest, ListenersHearOfVisibilityOnChangeOnly) {
    Camera& left = MakeCamera("Left");
    Camera& right = MakeCamera("Right");
    // Turned a quarter to either side, the cameras look opposite ways along x, and the box at x =
    // 10 is in front of the right one alone.
    left.GetTransform().SetRotation(Quaternion::Euler(0, -90, 0));
    right.GetTransform().SetRotation(Quaternion::Euler(0, 90, 0));
    MeshRenderer& box = MakeBox("Box", {10, 0, 0});
    auto& counter = box.GetSceneObject().AddComponent<VisibilityCounter>();

    // The left camera misses the box in both frames, yet Hidden stays 0 because the right one sees
    // it; the second, equal frame must not raise Shown again.
    DrawFrame({&left, &right});
    DrawFrame({&left, &right});
    EXPECT_TRUE(box.IsVisible());
    EXPECT_EQ(counter.Shown, 1);
    EXPECT_EQ(counter.Hidden, 0);

    // Only the camera that cannot see it draws: out of every view.
    DrawFrame({&left});
    DrawFrame({&left});
    EXPECT_FALSE(box.IsVisible());
    EXPECT_EQ(counter.Hidden, 1);

    // Seen again, the box brings Shown to 2. Switching it off then counts as leaving view at the
    // next drawn frame, which brings Hidden to 2.
    DrawFrame({&right});
    box.SetEnabled(false);
    DrawFrame({&right});
    EXPECT_EQ(counter.Shown, 2);
    EXPECT_EQ(counter.Hidden, 2);
}

TEST_F(DrawListTest, CamerasGoByDepthWithTheMainCamerasStackRightAfterIt) {
    Camera& late = MakeCamera("Late", 5.0f);
    Camera& main = MakeCamera("Main", 1.0f);
    main.GetSceneObject().SetTag(Camera::MainCameraTag);
    Camera& early = MakeCamera("Early", -1.0f);
    Camera& overlayB = MakeCamera("OverlayB", 10.0f);
    Camera& overlayA = MakeCamera("OverlayA", -5.0f);
    Camera& off = MakeCamera("Off", 2.0f);
    // A disabled camera is left out even though it is listed in the main camera's stack.
    off.SetEnabled(false);
    main.Stack() = {Engine::Ref<Camera>(&overlayB), Engine::Ref<Camera>(&overlayA),
                    Engine::Ref<Camera>(&off)};

    std::vector<Camera*> cameras;
    DrawList::CollectCameras(cameras);

    // By depth the order is -1, 1, 5. The overlays follow the main camera in stack order, so their
    // own depths of 10 and -5 count for nothing, and neither appears a second time.
    EXPECT_EQ(cameras, (std::vector<Camera*>{&early, &main, &overlayB, &overlayA, &late}));
}

} // namespace
} // namespace RampartTests
