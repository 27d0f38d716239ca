#include "combat/drag/DragObject.h"

#include "engine/input/InputState.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace RampartTests {
namespace {

using Rampart::Combat::Drag::DragObject;

class DragObjectTest : public EngineFixture {
protected:
    DragObjectTest() {
        drag._events.StartDrag.AddPersistentListener([this] { heard.push_back("StartDrag"); });
        drag._events.EndDrag.AddPersistentListener([this] { heard.push_back("EndDrag"); });
        drag.OnDragStarted.Subscribe([this] { heard.push_back("OnDragStarted"); });
        drag.OnDragEnded.Subscribe([this] { heard.push_back("OnDragEnded"); });
    }

    DragObject& drag = Engine::SceneObject::Create("Block").AddComponent<DragObject>();
    std::vector<std::string> heard;
};

using Heard = std::vector<std::string>;

TEST_F(DragObjectTest, TryStartNeedsActiveAndForceStartDoesNot) {
    drag.TryStartDrag();
    EXPECT_FALSE(drag.IsDrag());
    EXPECT_TRUE(heard.empty());
    drag.ForceStartDrag();
    EXPECT_TRUE(drag.IsDrag());
    drag.SetActive(true);
    drag.TryStartDrag();
    EXPECT_EQ(heard, (Heard{"StartDrag", "OnDragStarted", "StartDrag", "OnDragStarted"}));
}

TEST_F(DragObjectTest, TheReleaseOfThePointerEndsTheDragInItsFrame) {
    runtime.Input().Inject(Engine::InputEvent::PointerPressed(0, {}));
    Frames(1, 0.02f);
    drag.ForceStartDrag();
    Frames(3, 0.02f);
    EXPECT_TRUE(drag.IsDrag());
    runtime.Input().Inject(Engine::InputEvent::PointerReleased(0, {}));
    Frames(1, 0.02f);
    EXPECT_FALSE(drag.IsDrag());
    EXPECT_EQ(heard, (Heard{"StartDrag", "OnDragStarted", "EndDrag", "OnDragEnded"}));
}

} // namespace
} // namespace RampartTests
