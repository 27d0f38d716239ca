/*
 * Follows a pointer from the provider, which samples it, to the handler, which passes on position,
 * movement and state changes to its listeners. The handler is reached through a static instance
 * and depends on the provider it was given before waking. The last test destroys the handler and
 * checks that both ties are undone while the provider keeps working.
 */
#include "app/input/PointerInputProvider.h"

#include "app/input/InputHandler.h"
#include "tests/app/input/InputTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace RampartTests {
namespace {

using Engine::Vector2;
using Engine::Vector3;
using Rampart::App::Input::InputHandler;
using Rampart::App::Input::PointerInputProvider;

// A provider and its handler; works without the template loop.
class PointerInputProviderTest : public InputFixture {
protected:
    PointerInputProviderTest() {
        provider = &Engine::SceneObject::Create("Pointer").AddComponent<PointerInputProvider>();
        // As a scene builder does: the handler wakes with its provider set.
        Engine::Runtime::ConstructionScope scope(scene);
        handler = &Engine::SceneObject::Create("Input").AddComponent<InputHandler>();
        handler->_pointerInputProvider = provider;
    }

    PointerInputProvider* provider = nullptr;
    InputHandler* handler = nullptr;
};

TEST_F(PointerInputProviderTest, FollowsThePressedPointerAndReportsPressAndRelease) {
    std::vector<Vector3> heardAt;
    // The listener reads the position during the raise, which shows whether it was updated before
    // or after.
    handler->OnPointerStateChanged.Subscribe([&] { heardAt.push_back(handler->PointerPos()); });
    EXPECT_EQ(InputHandler::Instance().Get(), handler);

    Press({100, 200});
    EXPECT_TRUE(handler->IsPointerDown());
    EXPECT_EQ(handler->PointerPos(), Vector3(100, 200, 0));
    EXPECT_EQ(handler->Delta(), Vector3::Zero()) << "sampled twice on the press frame";
    ASSERT_EQ(heardAt.size(), 1u);
    EXPECT_EQ(heardAt[0], Vector3(100, 200, 0)) << "the press position is in before the raise";

    Move({130, 150});
    // The movement is the previous position minus the current one: 100 - 130 = -30 and 200 - 150 =
    // 50.
    EXPECT_EQ(handler->Delta(), Vector3(-30, 50, 0));
    // A frame without movement brings the difference back to zero; it does not keep the last one.
    Frames(1, FrameDelta);
    EXPECT_EQ(handler->Delta(), Vector3::Zero());

    Release({130, 150});
    EXPECT_FALSE(handler->IsPointerDown());
    EXPECT_EQ(handler->PointerPos(), Vector3::Zero());
    EXPECT_EQ(heardAt.size(), 2u);
    // With no button down the position stays zero, even when the pointer moves.
    Move({300, 300});
    EXPECT_EQ(handler->PointerPos(), Vector3::Zero());
}

TEST_F(PointerInputProviderTest, SwitchedOffItIgnoresThePointer) {
    // Only the provider is switched off, and the handler reports no press because it has no other
    // source.
    provider->SetActive(false);
    Press({100, 200});
    EXPECT_FALSE(handler->IsPointerDown());
    EXPECT_EQ(provider->Value, Vector2::Zero());
}

TEST_F(PointerInputProviderTest, TheHandlerLetsGoOfInstanceAndProviderWhenDestroyed) {
    int heard = 0;
    handler->OnPointerStateChanged.Subscribe([&heard] { ++heard; });
    Engine::Object::Destroy(*handler);
    // Gives the destruction a frame to take effect before the instance is checked.
    Frames(1, FrameDelta);
    EXPECT_FALSE(InputHandler::Instance());
    // The provider still sees this press, but the destroyed handler no longer passes it on.
    Press({1, 1});
    EXPECT_EQ(heard, 0);
    EXPECT_TRUE(provider->IsPointerDown);
}

} // namespace
} // namespace RampartTests
