/*
 * Checks the hub that keeps the one object being dragged and tells its subscribers when a drag
 * starts or ends. The fixture listens to both events and writes them as text into a single list,
 * so a test compares their order as well as their objects. The hub is reached through static calls
 * and its state outlasts a test, so the fixture clears it when it is torn down.
 */
#include "battle/constructor/DragManager.h"

#include "combat/drag/DragObject.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace RampartTests {
namespace {

using Corvane::Rampart::Core::Constructor::DragManager;
using Rampart::Combat::Drag::DragObject;

class DragManagerTest : public EngineFixture {
protected:
    DragManagerTest() {
        started = DragManager::DragStarted.Subscribe(
            [this](Engine::Ref<DragObject> object) { heard.push_back("started " + NameOf(object)); });
        ended = DragManager::DragEnded.Subscribe(
            [this](Engine::Ref<DragObject> object) { heard.push_back("ended " + NameOf(object)); });
    }

    // The handlers hold this fixture, so they must go before it does. The drag is ended last, for
    // tests that leave one running.
    ~DragManagerTest() override {
        DragManager::DragStarted.Unsubscribe(started);
        DragManager::DragEnded.Unsubscribe(ended);
        DragManager::EndDrag();
    }

    static std::string NameOf(Engine::Ref<DragObject> object) {
        DragObject* live = object.Get();
        return live != nullptr ? live->GetSceneObject().Name() : "nothing";
    }

    static DragObject& Make(const char* name) {
        return Engine::SceneObject::Create(name).AddComponent<DragObject>();
    }

    std::vector<std::string> heard;
    int started = 0;
    int ended = 0;
};

using Heard = std::vector<std::string>;

TEST_F(DragManagerTest, TheHubHoldsTheDraggedObjectFromItsStartToItsEnd) {
    DragObject& block = Make("Block");
    DragManager::StartDrag(block);
    EXPECT_EQ(DragManager::Current(), &block);
    DragManager::EndDrag();
    EXPECT_FALSE(DragManager::Current());
    EXPECT_EQ(heard, (Heard{"started Block", "ended Block"}));
}

// Nobody is told that nothing ended: a second end, or an end with no drag at all.
TEST_F(DragManagerTest, AnEndWithNothingDraggedRaisesNothing) {
    DragManager::EndDrag();
    DragManager::StartDrag(Make("Block"));
    DragManager::EndDrag();
    DragManager::EndDrag();
    EXPECT_EQ(heard, (Heard{"started Block", "ended Block"}));
}

// The constructor may pick the next module up from the end of the last drag.
TEST_F(DragManagerTest, ADragStartedFromTheEndHandlerStaysCurrent) {
    DragObject& first = Make("First");
    DragObject& second = Make("Second");
    // Relies on Current still being the first object while DragEnded is raised. EndDrag must not
    // clear the hub after its handlers have run, or it would drop the second drag begun here.
    int relay = DragManager::DragEnded.Subscribe([&](Engine::Ref<DragObject>) {
        if (DragManager::Current() == &first) {
            DragManager::StartDrag(second);
        }
    });
    DragManager::StartDrag(first);
    DragManager::EndDrag();
    DragManager::DragEnded.Unsubscribe(relay);
    EXPECT_EQ(DragManager::Current(), &second);
    EXPECT_EQ(heard, (Heard{"started First", "ended First", "started Second"}));
}

TEST_F(DragManagerTest, AnObjectThatIsGoneReadsAsNone) {
    DragObject& block = Make("Block");
    DragManager::StartDrag(block);
    Engine::Object::Destroy(block.GetSceneObject());
    Frames(1);
    EXPECT_FALSE(DragManager::Current());
}

} // namespace
} // namespace RampartTests
