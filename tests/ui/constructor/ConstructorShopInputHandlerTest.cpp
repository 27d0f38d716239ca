// The shop strip's gesture reader: a drag judged once by its direction from where it
// began (up out of the strip drags a module, sideways turns the page, a right swipe to
// the previous page), a drag too short when judged that does nothing for good, a
// release never judged that is a tap, and a later drag that no button accepted that
// never acts for an earlier button.

#include "ui/constructor/ConstructorShopInputHandler.h"

#include "engine/ui/HorizontalScrollSnap.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UiInputFixture.h"
#include "ui/constructor/ShopModuleButton.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace RampartTests {
namespace {

using Engine::Vector2;

// A pointer event at `position`.
Engine::PointerEventData At(Vector2 position) {
    Engine::PointerEventData data;
    data.Position = position;
    return data;
}
using Rampart::UI::Constructor::ConstructorShopInputHandler;
using Rampart::UI::Constructor::ShopModuleButton;

class ConstructorShopInputHandlerTest : public UiInput<EngineFixture> {
protected:
    ConstructorShopInputHandlerTest() {
        Engine::RectTransform& strip = Element("Strip", Root(), {0, 0}, {400, 200});
        Engine::RectTransform& content = Element("Content", strip.GetSceneObject(), {0, 0}, {400, 200});
        auto& scroll = strip.GetSceneObject().AddComponent<Engine::ScrollRect>();
        scroll.SetContent(&content);
        snap = &strip.GetSceneObject().AddComponent<Engine::HorizontalScrollSnap>();
        for (int i = 0; i < 3; ++i) {
            snap->AddChild(Element("Page" + std::to_string(i), content.GetSceneObject(), {0, 0}, {400, 200})
                               .GetSceneObject());
        }
        snap->GoToScreen(1);
        input = &strip.GetSceneObject().AddComponent<ConstructorShopInputHandler>();
        input->_horizontalScrollSnap = *snap;
        button = &Element("Button", strip.GetSceneObject(), {0, 0}, {100, 100})
                      .GetSceneObject()
                      .AddComponent<ShopModuleButton>();
        input->OnDragBlock.Subscribe([this](ShopModuleButton&) { heard.push_back("drag"); });
        input->OnClickedBlock.Subscribe([this](ShopModuleButton&) { heard.push_back("click"); });
        // A frame's time for the hold: the gesture is judged at the first drag event.
        Frames(1, FrameSeconds);
    }

    // A press accepted by the button, a drag from `from` through `to`, and the release.
    void Gesture(Vector2 from, Vector2 to) {
        input->OnButtonPointerDown(*button);
        input->OnBeginDrag(At(from));
        input->OnDrag(At(to));
        input->OnEndDrag(At(to));
    }

    Engine::HorizontalScrollSnap* snap = nullptr;
    ConstructorShopInputHandler* input = nullptr;
    ShopModuleButton* button = nullptr;
    std::vector<std::string> heard;
};

TEST_F(ConstructorShopInputHandlerTest, ADragIsJudgedByItsDirectionFromWhereItBegan) {
    struct Case {
        const char* Name;
        float DegreesFromUp;
        bool Drags;
        int Page;
    };
    const std::vector<Case> cases = {
        {"straight up drags a module out", 0.0f, true, 1},
        {"45 degrees from up (0.71 up) still drags", 45.0f, true, 1},
        {"80 degrees from up (0.17 up) neither drags nor turns", 80.0f, false, 1},
        {"a swipe to the right shows the previous page", 90.0f, false, 0},
        {"a swipe to the left shows the next page", -90.0f, false, 2},
        {"downward does nothing", 180.0f, false, 1},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        heard.clear();
        snap->GoToScreen(1);
        const float radians = test.DegreesFromUp * 3.14159265f / 180.0f;
        const Vector2 from{200, 100};
        Gesture(from, from + Vector2{std::sin(radians), std::cos(radians)} * 50.0f);

        EXPECT_EQ(heard, test.Drags ? std::vector<std::string>{"drag"} : std::vector<std::string>{});
        EXPECT_EQ(snap->CurrentPage(), test.Page);
    }
}

TEST_F(ConstructorShopInputHandlerTest, ADragTooShortWhenJudgedDoesNothingForTheRestOfTheGesture) {
    input->OnButtonPointerDown(*button);
    input->OnBeginDrag(At({200, 100}));
    input->OnDrag(At({200, 100.1f}));
    input->OnDrag(At({200, 190}));
    input->OnButtonPointerUp(*button);

    EXPECT_TRUE(heard.empty());
}

TEST_F(ConstructorShopInputHandlerTest, AReleaseNeverJudgedIsATap) {
    input->OnButtonPointerDown(*button);
    input->OnButtonPointerUp(*button);
    EXPECT_EQ(heard, std::vector<std::string>{"click"});

    heard.clear();
    input->OnButtonPointerUp(*button);
    EXPECT_TRUE(heard.empty()) << "no press was accepted for this release";
}

TEST_F(ConstructorShopInputHandlerTest, ADragNoButtonAcceptedNeverActsForAnEarlierButton) {
    Gesture({200, 100}, {200, 160});
    ASSERT_EQ(heard, std::vector<std::string>{"drag"});
    heard.clear();

    // Over the strip's background: no button took the press.
    input->OnBeginDrag(At({300, 100}));
    input->OnDrag(At({300, 160}));
    EXPECT_TRUE(heard.empty());
}

} // namespace
} // namespace RampartTests
