// The joints as the player sees them: two module bodies on neighbouring tiles of an
// upright build area, seen from the side along the world's x axis. A free socket shows
// its bright ring on the body's face; once the two modules pair, the ring of the
// paired socket is gone and the bracket of the two fixings closes across the seam,
// while the other, still free socket keeps its ring.

#include "battle/constructor/ConnectionsView.h"
#include "battle/constructor/ConnectorLooks.h"
#include "battle/constructor/ConnectorsHandler.h"
#include "engine/camera/Camera.h"
#include "engine/gl/GlFrameReader.h"
#include "engine/gl/GlSceneRenderer.h"
#include "engine/math/Quaternion.h"
#include "engine/platform/SdlWindow.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "tests/display/support/SceneWindowFixture.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <string>

namespace RampartTests {
namespace {

using Corvane::Rampart::Core::Constructor::AddConnector;
using Corvane::Rampart::Core::Constructor::AddConnectorsHandler;
using Corvane::Rampart::Core::Constructor::ConnectionsView;
using Corvane::Rampart::Core::Constructor::ConnectorsHandler;
using Corvane::Rampart::Core::Constructor::JointLocalPosition;
using Engine::Color;
using Engine::SceneObject;
using Engine::Vector3;
using Side = Corvane::Rampart::Core::Constructor::Connector::SideEnum;

constexpr Engine::Vector2 TileStep{1.1f, 1.1f};

class ConnectorLooksPictureTest : public SceneWindowFixture {
protected:
    void SetUp() override {
        SceneWindowFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        SceneObject& eye = SceneObject::Create("Eye");
        eye.GetTransform().SetPosition({5.0f, 0.55f, -0.3f});
        eye.GetTransform().SetRotation(Engine::Quaternion::Euler(0.0f, -90.0f, 0.0f));
        camera = &eye.AddComponent<Engine::Camera>();
        camera->SetClearFlags(Engine::CameraClearFlags::SolidColor);
        camera->SetBackgroundColor(Color::Black());

        below = &Module("Below", 0, {{Side::Top, true}, {Side::Right, true}});
        above = &Module("Above", 1, {{Side::Bottom, false}});
    }

    struct Joint {
        Side Facing;
        bool Socket;
    };

    // A blue body one tile big on row `row` of column 0, with its joints.
    static ConnectorsHandler& Module(const char* name, int row, std::initializer_list<Joint> joints) {
        SceneObject& module = SceneObject::Create(name);
        module.SetActive(false);
        SceneObject& body = Engine::PrimitiveMeshes::CreatePrimitive(Engine::PrimitiveType::Cube, &module);
        body.GetComponent<Engine::MeshRenderer>()->SetSharedMaterial(
            std::make_shared<Engine::Material>("Body", Color(0.2f, 0.4f, 0.9f)));
        ConnectorsHandler& handler = AddConnectorsHandler(module);
        for (const Joint& joint : joints) {
            AddConnector(module, JointLocalPosition({0, 0}, joint.Facing, TileStep), joint.Facing,
                         joint.Socket);
        }
        module.GetTransform().SetPosition({0.0f, static_cast<float>(row) * TileStep.y, 0.0f});
        module.SetActive(true);
        return handler;
    }

    void Draw() {
        runtime.Step(1.0f / 60.0f);
        renderer->Render(window->Picture(), [](const Engine::Camera&, const Engine::Matrix4x4&) {});
        image = Engine::ReadFramebuffer(window->Picture());
    }

    // The picture's pixel where the world point is seen.
    Pixel Seen(Vector3 world) const { return SceneWindowFixture::Seen(*camera, world); }

    static bool IsRing(Pixel p) { return p.R > 110 && p.G > 80 && p.B < 60; }
    static bool IsBracket(Pixel p) {
        return p.R > 50 && std::abs(p.R - p.B) < 25 && std::abs(p.R - p.G) < 25;
    }
    static bool IsBody(Pixel p) { return p.B > p.R + 40; }

    // On the face toward the camera, a little off the joint's centre (the ring's hole
    // is dark).
    static Vector3 OnFace(Vector3 joint) { return joint + Vector3{0.53f, 0.0f, 0.09f}; }

    Engine::Camera* camera = nullptr;
    ConnectorsHandler* below = nullptr;
    ConnectorsHandler* above = nullptr;
};

TEST_F(ConnectorLooksPictureTest, AFreeSocketShowsItsRingAndAPairShowsItsBracket) {
    const Vector3 seam = below->GetAll()[0]->Pos();
    const Vector3 rightEdge = below->GetAll()[1]->Pos();
    below->GetSceneObject().GetComponent<ConnectionsView>()->Init(below);
    above->GetSceneObject().GetComponent<ConnectionsView>()->Init(above);
    Draw();
    EXPECT_TRUE(IsRing(Seen(OnFace(seam)))) << "the free top socket shows its ring";
    EXPECT_TRUE(IsRing(Seen(OnFace(rightEdge)))) << "the free right socket shows its ring";
    EXPECT_TRUE(IsBody(Seen(seam + Vector3{0.5f, -0.3f, 0.3f}))) << "the body shows around it";

    below->GetAll()[0]->SetConnectedConnector(above->GetAll()[0]);
    above->GetAll()[0]->SetConnectedConnector(below->GetAll()[0]);
    below->GetSceneObject().GetComponent<ConnectionsView>()->AttachFixings();
    above->GetSceneObject().GetComponent<ConnectionsView>()->AttachFixings();
    Draw();
    EXPECT_TRUE(IsBracket(Seen(OnFace(seam)))) << "the bracket closes across the seam";
    EXPECT_TRUE(IsBracket(Seen(seam + Vector3{0.53f, 0.1f, -0.12f}))) << "above's half of the bracket";
    EXPECT_TRUE(IsBracket(Seen(seam + Vector3{0.53f, -0.1f, -0.12f}))) << "below's half of the bracket";
    EXPECT_TRUE(IsRing(Seen(OnFace(rightEdge)))) << "the other socket is still free";
}

} // namespace
} // namespace RampartTests
