/*
 * Checks that SyncWithCursor writes the injected pointer position unchanged into its object's
 * position on the next frame.
 */
#include "battle/misc/SyncWithCursor.h"

#include "engine/input/InputEvent.h"
#include "engine/input/InputState.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace RampartTests {
namespace {

using Corvane::Rampart::Misc::SyncWithCursor;
using Engine::Vector3;
using SyncWithCursorTest = EngineFixture;

TEST_F(SyncWithCursorTest, FollowsThePointerEveryFrameInScreenPixels) {
    Engine::SceneObject& marker = Engine::SceneObject::Create("Marker");
    // All three start values differ from those expected later, so the check also shows that z is
    // overwritten: 3 becomes 0 and is not kept.
    marker.GetTransform().SetPosition({1.0f, 2.0f, 3.0f});
    marker.AddComponent<SyncWithCursor>();

    runtime.Input().Inject(Engine::InputEvent::PointerMoved({120.0f, 640.0f}));
    Frames(1);
    EXPECT_EQ(marker.GetTransform().Position(), Vector3(120.0f, 640.0f, 0.0f));

    runtime.Input().Inject(Engine::InputEvent::PointerMoved({8.0f, 16.0f}));
    Frames(1);
    EXPECT_EQ(marker.GetTransform().Position(), Vector3(8.0f, 16.0f, 0.0f));
}

} // namespace
} // namespace RampartTests
