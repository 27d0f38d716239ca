/*
 * Pins down how renderers hold materials and pass on visibility changes. Two renderers start with
 * the same stone material. GetMaterial swaps a private copy into one renderer's slot on first use,
 * while SharedMaterial reads the slot without copying, and setting a shared material replaces the
 * copy. The last test follows SetVisible to the listener components on the renderer's object.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "tests/support/EngineFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace RampartTests {
namespace {

using ::testing::ElementsAre;
using namespace Engine;

class RendererMaterials : public EngineFixture {
protected:
    // Must stay declared before the two renderers: members are initialised in declaration order,
    // and MakeRenderer already reads stone while first and second are being set up.
    std::shared_ptr<Material> stone = std::make_shared<Material>("Stone", Color::Gray());
    MeshRenderer& first = MakeRenderer("First");
    MeshRenderer& second = MakeRenderer("Second");

    MeshRenderer& MakeRenderer(const std::string& name) {
        MeshRenderer& renderer = SceneObject::Create(name).AddComponent<MeshRenderer>();
        renderer.SetSharedMaterial(stone);
        return renderer;
    }
};

TEST_F(RendererMaterials, AnOwnMaterialChangesOneRendererOnly) {
    std::shared_ptr<Material> own = first.GetMaterial();
    own->SetAlpha(0.3f);

    EXPECT_NE(own, stone);
    EXPECT_EQ(own->Name(), "Stone (Instance)");
    EXPECT_EQ(first.GetMaterial(), own) << "one copy, made on first use";
    EXPECT_EQ(first.SharedMaterial(), own) << "the copy takes the slot";
    EXPECT_FLOAT_EQ(stone->Alpha(), 1.0f);
    EXPECT_EQ(second.SharedMaterial(), stone);
    // The alpha was lowered to 0.3 above, so it is put back to 1 before the colour is compared
    // with the original.
    EXPECT_EQ(own->Color().WithAlpha(1.0f), Color::Gray()) << "the copy starts as the original";
}

TEST_F(RendererMaterials, ASharedMaterialReachesEveryRendererThatHoldsIt) {
    stone->SetColor(Color::Red());
    EXPECT_EQ(first.SharedMaterial()->Color(), Color::Red());
    EXPECT_EQ(second.SharedMaterial()->Color(), Color::Red());

    std::shared_ptr<Material> gold = std::make_shared<Material>("Gold", Color::Yellow());
    // Called only for its effect: it puts a private copy of stone in the slot, so the next line
    // has a copy to displace.
    first.GetMaterial();
    first.SetSharedMaterial(gold);
    EXPECT_EQ(first.SharedMaterial(), gold) << "swapping the look drops the old copy";

    std::shared_ptr<Material> own = first.GetMaterial();
    EXPECT_EQ(own->Name(), "Gold (Instance)") << "a new copy is of the new material";
    EXPECT_EQ(gold->Name(), "Gold");
}

TEST_F(RendererMaterials, OwnMaterialsCopyEverySlot) {
    std::shared_ptr<Material> trim = std::make_shared<Material>("Trim");
    // The null entry checks that copying leaves an empty slot in place, so that later slots keep
    // their indices.
    first.SetSharedMaterials({stone, trim, nullptr});

    const auto& own = first.GetMaterials();

    ASSERT_EQ(own.size(), 3u);
    EXPECT_EQ(own[0]->Name(), "Stone (Instance)");
    EXPECT_EQ(own[1]->Name(), "Trim (Instance)");
    EXPECT_EQ(own[2], nullptr) << "an empty slot stays empty";
    EXPECT_EQ(first.GetMaterials()[1], own[1]);
}

TEST_F(RendererMaterials, ARendererWithoutMaterialsHasNoneToCopy) {
    MeshRenderer& bare = SceneObject::Create("Bare").AddComponent<MeshRenderer>();
    EXPECT_EQ(bare.GetMaterial(), nullptr);
    EXPECT_EQ(bare.SharedMaterial(), nullptr);
    EXPECT_TRUE(bare.GetMaterials().empty());
}

// Notes each call before it may throw, and throws only on becoming visible.
struct VisibilityProbe : Behaviour, VisibilityListener {
    std::vector<std::string> Heard;
    bool Throw = false;
    void OnBecameVisible() override {
        Heard.push_back("visible");
        if (Throw) {
            throw std::runtime_error("listener failed");
        }
    }
    void OnBecameInvisible() override { Heard.push_back("invisible"); }
};

TEST_F(RendererMaterials, VisibilityChangesReachTheObjectsListenersOncePerChange) {
    LogCapture log;
    SceneObject& object = first.GetSceneObject();
    // The failing listener is added ahead of the recording one, so an exception that cut short a
    // walk in that order would show up as a missing "visible".
    VisibilityProbe& failing = object.AddComponent<VisibilityProbe>();
    VisibilityProbe& probe = object.AddComponent<VisibilityProbe>();
    failing.Throw = true;

    first.SetVisible(true);
    // A repeat of the current state, which must not produce a second "visible".
    first.SetVisible(true);
    first.SetVisible(false);
    // This renderer sits on another object, so the probe must hear nothing of it.
    second.SetVisible(true);

    EXPECT_THAT(probe.Heard, ElementsAre("visible", "invisible")) << "heard despite the failing one";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "listener failed"));
    EXPECT_FALSE(first.IsVisible());
    EXPECT_TRUE(second.IsVisible());
}

} // namespace
} // namespace RampartTests
