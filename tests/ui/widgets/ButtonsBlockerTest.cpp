/*
 * Checks that a blocker switches a set of buttons off and on together, and that three small widget
 * helpers change only the value they are asked to change. The blocker is used in two steps, Setup
 * and then SetBlock, so the first test alters the object tree before and after Setup to see which
 * buttons are still affected.
 */
#include "ui/widgets/ButtonsBlocker.h"

#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineFixture.h"
#include "ui/widgets/GraphicExtensions.h"
#include "ui/widgets/ScrollbarExtensions.h"
#include "ui/widgets/TextColorState.h"

#include <gtest/gtest.h>

namespace RampartTests {
namespace {

using namespace Rampart::UI::Widgets;

class ButtonsBlockerTest : public EngineFixture {
protected:
    Engine::Button& MakeButton(const char* name, Engine::SceneObject* parent) {
        return Engine::SceneObject::Create(name, parent).AddComponent<Engine::Button>();
    }
};

TEST_F(ButtonsBlockerTest, BlockSwitchesOffTheButtonsOfItsObjectAndActiveChildrenOnly) {
    Engine::SceneObject& panel = Engine::SceneObject::Create("Claim buttons");
    auto& blocker = panel.AddComponent<ButtonsBlocker>();
    Engine::Button& own = panel.AddComponent<Engine::Button>();
    Engine::Button& child = MakeButton("Free", &panel);
    // The inner call makes a parent that is itself a button, so "Ads" sits two levels below the
    // panel and the blocker has to reach past direct children.
    Engine::Button& deep = MakeButton("Ads", &MakeButton("Frame", &panel).GetSceneObject());
    Engine::Button& hidden = MakeButton("Hidden", &panel);
    hidden.GetSceneObject().SetActive(false);
    blocker.Setup();
    // Present at Setup and destroyed before SetBlock, so blocking has to cope with a button that
    // has gone.
    Engine::Object::Destroy(child.GetSceneObject());
    Frames(1);

    blocker.SetBlock(true);
    EXPECT_FALSE(own.Interactable());
    EXPECT_FALSE(deep.Interactable());
    // Its object was already inactive at Setup, so it keeps its state while the others lose
    // theirs.
    EXPECT_TRUE(hidden.Interactable());
    blocker.SetBlock(false);
    EXPECT_TRUE(own.Interactable());
    EXPECT_TRUE(deep.Interactable());
}

TEST_F(ButtonsBlockerTest, TheSmallExtensionsChangeOnlyWhatTheySay) {
    auto& image = Engine::SceneObject::Create("Icon").AddComponent<Engine::Image>();
    image.SetColor(Engine::Color(0.2f, 0.4f, 0.6f, 1.0f));
    // Only the fourth component moves, from 1.0 to 0.25.
    GraphicExtensions::SetAlpha(image, 0.25f);
    EXPECT_EQ(image.Color(), Engine::Color(0.2f, 0.4f, 0.6f, 0.25f));

    auto& bar = Engine::SceneObject::Create("Bar").AddComponent<Engine::Scrollbar>();
    ScrollbarExtensions::ScrollToEnd(bar);
    EXPECT_FLOAT_EQ(bar.Value(), 1.0f);
    // Starting from the end at 1 makes the return to 0 a real change.
    ScrollbarExtensions::ScrollToStart(bar);
    EXPECT_FLOAT_EQ(bar.Value(), 0.0f);

    Engine::SceneObject& price = Engine::SceneObject::Create("Price");
    auto& text = price.AddComponent<Engine::Text>();
    auto& state = price.AddComponent<TextColorState>();
    state._defaultColor = Engine::Color::White();
    state._diActivateColor = Engine::Color(0.5f, 0.5f, 0.5f, 1.0f);
    state.SetActive(false);
    EXPECT_EQ(text.Color(), Engine::Color(0.5f, 0.5f, 0.5f, 1.0f));
    state.SetActive(true);
    EXPECT_EQ(text.Color(), Engine::Color::White());
}

} // namespace
} // namespace RampartTests
