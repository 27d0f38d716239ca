// The command-button wrapper: availability shown on the button and told to listeners.

#include "ui/buttons/ButtonHandler.h"

#include "engine/ui/Button.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace RampartTests {
namespace {

using Rampart::UI::Buttons::ButtonHandler;

// Checks a ButtonHandler that sits on the same object as an Engine::Button: what SetIsActive does
// to the button and to the listeners of OnActive and OnBlocked, and which click listeners
// RemoveAllListeners drops. The fixture writes each announcement into told, so a test can compare
// the whole sequence and not just the last state.
class ButtonHandlerTest : public EngineFixture {
protected:
    ButtonHandlerTest() {
        Engine::SceneObject& object = Engine::SceneObject::Create("Command");
        button = &object.AddComponent<Engine::Button>();
        handler = &object.AddComponent<ButtonHandler>();
        handler->OnActive.AddPersistentListener([this] { told.push_back("active"); });
        handler->OnBlocked.AddPersistentListener([this] { told.push_back("blocked"); });
    }

    Engine::Button* button = nullptr;
    ButtonHandler* handler = nullptr;
    std::vector<std::string> told;
};

TEST_F(ButtonHandlerTest, AvailabilitySwitchesTheButtonAndTellsTheListeners) {
    // Blocking first makes the second call a real change back; told must then hold one entry per
    // call, in call order.
    handler->SetIsActive(false);
    EXPECT_FALSE(button->Interactable());
    handler->SetIsActive(true);
    EXPECT_TRUE(button->Interactable());
    EXPECT_TRUE(handler->IsActive());
    EXPECT_EQ(told, (std::vector<std::string>{"blocked", "active"}));
}

TEST_F(ButtonHandlerTest, WithoutChangingInteractabilityABlockedButtonStaysPressable) {
    handler->_changeInteractable = false;
    int clicks = 0;
    handler->ClickAddListener([&clicks] { ++clicks; });

    handler->SetIsActive(false);
    button->Press();

    EXPECT_TRUE(button->Interactable());
    EXPECT_EQ(told, std::vector<std::string>{"blocked"});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonHandlerTest, RemovingTheCodesListenersKeepsTheScenesOnes) {
    int code = 0;
    int fromScene = 0;
    // This listener goes straight onto the button as a persistent one, bypassing the handler, so
    // it must survive the removal below.
    button->OnClick.AddPersistentListener([&fromScene] { ++fromScene; });
    handler->ClickAddListener([&code] { ++code; });

    handler->RemoveAllListeners();
    button->Press();

    EXPECT_EQ(code, 0);
    EXPECT_EQ(fromScene, 1);
}

} // namespace
} // namespace RampartTests
