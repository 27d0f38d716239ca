/*
 * Checks that an outline component switches the renderer of its shell on and off together with
 * itself. The shell is a cube made as a child of the outlined object, and the outline gets a
 * reference to its renderer before the object is activated.
 */
#include "core/effects/MeshOutline.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace RampartTests {
namespace {

using Rampart::Core::Effects::MeshOutline;

class MeshOutlineTest : public EngineFixture {
protected:
    // An inactive object, as a builder makes it: the outline's fields are set first.
    MeshOutline& MakeOutline(bool enabled) {
        Engine::SceneObject& object = Engine::SceneObject::Create("Block");
        object.SetActive(false);
        Engine::SceneObject& shell =
            Engine::PrimitiveMeshes::CreatePrimitive(Engine::PrimitiveType::Cube, &object);
        renderer = shell.GetComponent<Engine::MeshRenderer>();
        auto& outline = object.AddComponent<MeshOutline>();
        outline._outlineRenderers.push_back(Engine::Ref<Engine::Renderer>(renderer));
        outline.SetEnabled(enabled);
        object.SetActive(true);
        return outline;
    }

    // Set by MakeOutline and owned by the shell object, so it is null until that has been called.
    Engine::MeshRenderer* renderer = nullptr;
};

TEST_F(MeshOutlineTest, TheShellDrawsExactlyWhileTheOutlineIsOn) {
    MeshOutline& outline = MakeOutline(true);
    EXPECT_TRUE(renderer->IsEnabled());
    outline.SetEnabled(false);
    EXPECT_FALSE(renderer->IsEnabled());
    outline.SetEnabled(true);
    EXPECT_TRUE(renderer->IsEnabled());
}

TEST_F(MeshOutlineTest, AnOutlineSwitchedOffBeforeItWokeShowsNoShell) {
    // The test never touches the renderer itself, so the outline has to hide the shell although it
    // was never enabled.
    MakeOutline(false);
    EXPECT_FALSE(renderer->IsEnabled());
}

} // namespace
} // namespace RampartTests
