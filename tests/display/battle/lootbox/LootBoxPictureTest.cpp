// The falling loot box as a player sees it across the fight: a purple chest with gold
// bands under a gold parachute, drawn into a hidden window of the game's portrait size
// under the game's sky (saved as loot-box.png in the build tree); shot down, it loses
// its parachute.

#include "battle/lootbox/ILootBoxHolder.h"
#include "battle/lootbox/LootBoxTemplate.h"
#include "battle/lootbox/LootBoxView.h"
#include "combat/damage/DamageableLight.h"
#include "engine/camera/Camera.h"
#include "engine/gl/Screenshot.h"
#include "engine/math/Quaternion.h"
#include "engine/resources/Resources.h"
#include "engine/scenes/TemplateRegistry.h"
#include "tests/display/support/SceneWindowFixture.h"
#include "tests/display/support/SidePalette.h"

#include <algorithm>
#include <string>

namespace RampartTests {
namespace {

using Engine::SceneObject;
using Engine::Vector3;

constexpr float Height = 6.0f;

// Hears the box come down and leaves it where it is.
class StillHolder final : public Engine::Behaviour, public Corvane::Rampart::Core::LootBox::ILootBoxHolder {
public:
    void LootBoxHit(Corvane::Rampart::Core::LootBox::LootBoxView&) override {}
    void LootBoxLanded(Corvane::Rampart::Core::LootBox::LootBoxView&) override {}
};

// Lit or in the shade of the side the camera sees.
bool IsPurple(Pixel p) {
    return p.R > p.G + 25 && p.B > p.G + 45 && p.B > p.R;
}

bool IsGold(Pixel p) {
    return p.R > 100 && p.G > 75 && p.R > p.B + 70 && p.G > p.B + 40;
}

class LootBoxPictureTest : public SceneWindowFixture {
protected:
    void SetUp() override {
        SceneWindowFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        Corvane::Rampart::Core::LootBox::RegisterLootBoxTemplate();
        SceneObject& eye = SceneObject::Create("Eye");
        eye.SetTag(Engine::Camera::MainCameraTag);
        // Across the fight's plane, as the game's camera looks.
        eye.GetTransform().SetPosition({-9.0f, Height + 1.2f, 0.0f});
        eye.GetTransform().SetRotation(Engine::Quaternion::LookRotation(Vector3::Right(), Vector3::Up()));
        camera = &eye.AddComponent<Engine::Camera>();
        camera->SetClearFlags(Engine::CameraClearFlags::SolidColor);
        camera->SetBackgroundColor(Sky);
        camera->SetFieldOfView(30.0f);
    }

    void TearDown() override {
        SceneWindowFixture::TearDown();
        Engine::Resources::ClearRegistered();
    }

    // The share of pixels that `test` accepts in the screen box between two heights over
    // the box's bottom, `halfWidth` to either side.
    template <class Test>
    float Share(float bottom, float top, float halfWidth, Test test) const {
        const Vector3 low =
            camera->WorldToScreenPoint({0.0f, box->GetTransform().Position().y + bottom, -halfWidth});
        const Vector3 high =
            camera->WorldToScreenPoint({0.0f, box->GetTransform().Position().y + top, halfWidth});
        int hits = 0;
        int all = 0;
        for (int y = static_cast<int>(std::min(low.y, high.y)); y < static_cast<int>(std::max(low.y, high.y));
             ++y) {
            for (int x = static_cast<int>(std::min(low.x, high.x));
                 x < static_cast<int>(std::max(low.x, high.x)); ++x) {
                hits += test(PixelAt({static_cast<float>(x), static_cast<float>(y)})) ? 1 : 0;
                ++all;
            }
        }
        return all ? static_cast<float>(hits) / static_cast<float>(all) : 0.0f;
    }

    Engine::Camera* camera = nullptr;
    SceneObject* box = nullptr;
};

TEST_F(LootBoxPictureTest, APurpleAndGoldChestHangsUnderAGoldParachute) {
    box = &Engine::TemplateRegistry::Get().Instantiate(
        std::string(Corvane::Rampart::Core::LootBox::LootBoxTemplateName), Vector3{0.0f, Height, 0.0f},
        Engine::Quaternion::Identity(), nullptr);
    auto& view = *box->GetComponent<Corvane::Rampart::Core::LootBox::LootBoxView>();
    view.Init(SceneObject::Create("Holder").AddComponent<StillHolder>());
    StepAndDraw();
    StepAndDraw();

    std::string error;
    EXPECT_TRUE(Engine::Screenshot::TrySave(std::string(RAMPART_TEST_BINARY_DIR) + "/loot-box.png",
                                            window->Picture(), error))
        << error;
    EXPECT_GT(Share(0.1f, 0.5f, 0.4f, IsPurple), 0.35f) << "the chest";
    EXPECT_GT(Share(0.0f, 0.75f, 0.5f, IsGold), 0.05f) << "its bands and lock";
    EXPECT_GT(Share(2.1f, 2.5f, 0.8f, IsGold), 0.4f) << "the canopy";
    EXPECT_LT(Share(-1.0f, -0.3f, 0.6f, [](Pixel p) { return !IsSky(p); }), 0.01f) << "nothing under it";

    view._damageable.Get()->Kill();
    StepAndDraw();
    EXPECT_LT(Share(2.1f, 2.5f, 0.8f, IsGold), 0.05f) << "shot down, it has no parachute";
}

} // namespace
} // namespace RampartTests
