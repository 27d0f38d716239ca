/*
 * Feeds pointer events through the engine's input, one per frame, and checks which objects hear
 * which events, in what order and with what data. Small listener components write "Name.Event"
 * marks into one shared journal, and the tests compare the journal with the expected sequence. The
 * cases cover clicks against drags, events passing up to parents, overlapping canvases, hover, and
 * targets that are destroyed or throw while they are being handled. The journal outlives a single
 * test, so the fixture empties it before each one.
 */
#include "engine/ui/UiPointerEvents.h"

#include "engine/input/InputState.h"
#include "engine/input/PointerEventHandlers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineFixture.h"

#include <fmt/format.h>

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace RampartTests {
namespace {

using namespace Engine;
using Heard = std::vector<std::string>;

// One list for the whole process, because components are created by type through AddComponent and
// are not handed anything by the test.
Heard& PointerJournal() {
    static Heard heard;
    return heard;
}

void Note(const Component& component, const char* event) {
    PointerJournal().push_back(component.Name() + "." + event);
}

// Listeners of one kind each, so a test can put a kind on one object and another kind
// on its parent.
class DownUpListener : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    // Installs the event dispatch as soon as a listener wakes, so no test has to set it up. Tests
    // call EnsureInstalled again only to read its state.
    void Awake() override { UiPointerEvents::EnsureInstalled(); }
    void OnPointerDown(const PointerEventData&) override { Note(*this, "Down"); }
    void OnPointerUp(const PointerEventData&) override { Note(*this, "Up"); }
};

class ClickListener : public Behaviour, public IPointerClickHandler {
public:
    void Awake() override { UiPointerEvents::EnsureInstalled(); }
    void OnPointerClick(const PointerEventData&) override { Note(*this, "Click"); }
};

class HoverListener : public Behaviour, public IPointerEnterHandler, public IPointerExitHandler {
public:
    void Awake() override { UiPointerEvents::EnsureInstalled(); }
    void OnPointerEnter(const PointerEventData&) override { Note(*this, "Enter"); }
    void OnPointerExit(const PointerEventData&) override { Note(*this, "Exit"); }
};

// Writes the event data too: "Name.Event (x,y) delta (dx,dy)".
class DragListener : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    void Awake() override { UiPointerEvents::EnsureInstalled(); }
    void OnBeginDrag(const PointerEventData& data) override { Write("BeginDrag", data); }
    void OnDrag(const PointerEventData& data) override { Write("Drag", data); }
    void OnEndDrag(const PointerEventData& data) override { Write("EndDrag", data); }
    // Keeps the full event data for checks on fields that the journal text leaves out, such as
    // PressPosition.
    std::vector<PointerEventData> Data;

private:
    void Write(const char* event, const PointerEventData& data) {
        PointerJournal().push_back(fmt::format("{0}.{1} ({2},{3}) delta ({4},{5})", Name(), event,
                                               data.Position.x, data.Position.y, data.Delta.x, data.Delta.y));
        Data.push_back(data);
    }
};

class ThrowingDownListener : public Behaviour, public IPointerDownHandler {
public:
    void Awake() override { UiPointerEvents::EnsureInstalled(); }
    void OnPointerDown(const PointerEventData&) override {
        // Written before the throw, so the journal proves that the handler was reached.
        Note(*this, "Throw");
        throw std::runtime_error("handler broke");
    }
};

// Screen-space canvases; elements are placed by their lower-left corner in pixels.
class UiPointerEventsTest : public EngineFixture {
protected:
    UiPointerEventsTest() { PointerJournal().clear(); }

    // Among canvases, the higher sorting order lies on top and is hit first.
    Canvas& MakeCanvas(const std::string& name, int sortingOrder = 0) {
        Canvas& canvas = SceneObject::Create(name).AddComponent<Canvas>();
        canvas.SetSortingOrder(sortingOrder);
        canvas.Refresh();
        return canvas;
    }

    // Lets a Canvas or any other component stand in for the parent object.
    SceneObject& MakeElement(const std::string& name, Component& parent, Vector2 corner, Vector2 size) {
        return MakeElement(name, parent.GetSceneObject(), corner, size);
    }

    SceneObject& MakeElement(const std::string& name, SceneObject& parent, Vector2 corner, Vector2 size) {
        RectTransform& rect = RectTransform::Create(name, &parent);
        // With anchors and pivot at the lower left, the anchored position is the offset of this
        // corner from the parent's corner. A child at {0, 0} therefore shares its parent's corner.
        // The Image added below gives the pointer something to hit.
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetPivot({0, 0});
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(corner);
        rect.GetSceneObject().AddComponent<Image>();
        return rect.GetSceneObject();
    }

    // Each event gets a frame of its own, so a press and its release are never handled in the same
    // frame.
    void Frame(InputEvent event) {
        runtime.Input().Inject(event);
        Frames(1, 0.02f);
    }
    void Press(Vector2 at) { Frame(InputEvent::PointerPressed(0, at)); }
    void Move(Vector2 to) { Frame(InputEvent::PointerMoved(to)); }
    void Release(Vector2 at) { Frame(InputEvent::PointerReleased(0, at)); }
    void Tap(Vector2 at) {
        Press(at);
        Release(at);
    }
};

// A button on a canvas, optionally inside a scroll view that drags.
struct ClickCase {
    const char* Name;
    // The outer element exists in every case. This only decides whether it gets a DragListener,
    // and so whether a move can turn into a drag.
    bool InScrollView;
    Vector2 PressAt;
    std::vector<Vector2> MovesThrough;
    Vector2 ReleaseAt;
    bool Interactable;
    int Clicks;
};

void PrintTo(const ClickCase& c, std::ostream* out) {
    *out << c.Name;
}

class UiPointerEventsClickTest : public UiPointerEventsTest, public testing::WithParamInterface<ClickCase> {};

TEST_P(UiPointerEventsClickTest, AButtonIsClickedOnlyByAPressReleasedOverItWithNoDrag) {
    const ClickCase& c = GetParam();
    Canvas& canvas = MakeCanvas("Canvas");
    SceneObject& scroll = MakeElement("Scroll", canvas, {0, 0}, {600, 600});
    if (c.InScrollView) {
        scroll.AddComponent<DragListener>();
    }
    Button& button = MakeElement("Button", scroll, {100, 100}, {100, 100}).AddComponent<Button>();
    button.SetInteractable(c.Interactable);
    int clicks = 0;
    button.OnClick.AddListener([&clicks] { ++clicks; });

    Press(c.PressAt);
    for (Vector2 point : c.MovesThrough) {
        // Moving off the button does not cancel the press by itself. What matters is whether a
        // drag has begun and where the release happens.
        Move(point);
    }
    Release(c.ReleaseAt);
    // Extra frames without input, so that a late or repeated click would still be counted.
    Frames(2, 0.02f);

    EXPECT_EQ(clicks, c.Clicks);
}

// The button spans 100 to 200 on both axes, so (400,400) is beside it. The wobble moves about 7
// pixels, which is too little to start a drag, and the click stays. Moving 40 pixels inside the
// scroll view does start one, and the click is lost although the pointer comes back. The same kind
// of trip with nothing to drag still ends in a click.
INSTANTIATE_TEST_SUITE_P(
    Cases, UiPointerEventsClickTest,
    testing::Values(ClickCase{"Tap", false, {150, 150}, {}, {150, 150}, true, 1},
                    ClickCase{"ReleasedElsewhere", false, {150, 150}, {}, {400, 400}, true, 0},
                    ClickCase{"PressedElsewhere", false, {400, 400}, {}, {150, 150}, true, 0},
                    ClickCase{"LeftAndCameBackWithNothingToDrag",
                              false,
                              {150, 150},
                              {{400, 400}, {160, 160}},
                              {160, 160},
                              true,
                              1},
                    ClickCase{"WobbleUnderTheThreshold", true, {150, 150}, {{155, 155}}, {155, 155}, true, 1},
                    ClickCase{"DraggedTheScrollViewAndCameBack",
                              true,
                              {150, 150},
                              {{150, 190}, {150, 150}},
                              {150, 150},
                              true,
                              0},
                    ClickCase{"NotInteractable", false, {150, 150}, {}, {150, 150}, false, 0}),
    [](const testing::TestParamInfo<ClickCase>& tested) { return std::string(tested.param.Name); });

TEST_F(UiPointerEventsTest, APressIsHeardAsDownThenUpThenClickWithThePressData) {
    Canvas& canvas = MakeCanvas("Canvas");
    SceneObject& element = MakeElement("Panel", canvas, {0, 0}, {200, 200});
    element.AddComponent<DownUpListener>();
    element.AddComponent<ClickListener>();

    Press({50, 50});
    EXPECT_EQ(PointerJournal(), (Heard{"Panel.Down"}));
    // The pressed object is held from the press until the release, and is empty again after it.
    EXPECT_EQ(UiPointerEvents::EnsureInstalled()->Pressed().Get(), &element);
    // The pointer shifts by 10 pixels, but nothing here listens for drags, so the click still
    // follows the release.
    Move({60, 50});
    Release({60, 50});
    EXPECT_EQ(PointerJournal(), (Heard{"Panel.Down", "Panel.Up", "Panel.Click"}));
    EXPECT_FALSE(UiPointerEvents::EnsureInstalled()->Pressed());
}

TEST_F(UiPointerEventsTest, EventsGoUpToTheFirstParentThatListensToEachKind) {
    Canvas& canvas = MakeCanvas("Canvas");
    SceneObject& panel = MakeElement("Panel", canvas, {0, 0}, {400, 400});
    SceneObject& card = MakeElement("Card", panel, {0, 0}, {200, 200});
    SceneObject& icon = MakeElement("Icon", card, {0, 0}, {100, 100});
    panel.AddComponent<DownUpListener>();
    panel.AddComponent<ClickListener>();
    card.AddComponent<ClickListener>();
    // Switched off or on an inactive object: they do not listen, the press goes past.
    icon.AddComponent<DownUpListener>().SetEnabled(false);
    SceneObject& hidden = MakeElement("Hidden", icon, {0, 0}, {100, 100});
    hidden.AddComponent<ClickListener>();
    hidden.SetActive(false);

    // The point lies in Icon, Card and Panel. Icon's down listener is switched off and Card has
    // none, so Down and Up go on to Panel. Click is looked up separately and stops at Card. One
    // tap is thus heard by two different objects.
    Tap({50, 50});
    EXPECT_EQ(PointerJournal(), (Heard{"Panel.Down", "Panel.Up", "Card.Click"}));

    PointerJournal().clear();
    // Outside Card, which ends at 200, so Panel is hit directly and hears all three.
    Tap({300, 300});
    EXPECT_EQ(PointerJournal(), (Heard{"Panel.Down", "Panel.Up", "Panel.Click"}));
}

TEST_F(UiPointerEventsTest, TheTopmostOfTwoOverlappingCanvasesTakesThePress) {
    Canvas& low = MakeCanvas("Low", 0);
    Canvas& high = MakeCanvas("High", 3);
    // The higher one is made first, so only the sorting order puts it on top.
    MakeElement("Popup", high, {0, 0}, {200, 200}).AddComponent<ClickListener>();
    MakeElement("Back", low, {0, 0}, {400, 400}).AddComponent<ClickListener>();

    // The first point is covered by both elements, the second only by Back, which reaches to 400
    // while Popup ends at 200.
    Tap({100, 100});
    Tap({300, 300});
    EXPECT_EQ(PointerJournal(), (Heard{"Popup.Click", "Back.Click"}));
}

TEST_F(UiPointerEventsTest, AGroupThatLetsHitsThroughPassesThePressToTheElementBelow) {
    Canvas& low = MakeCanvas("Low", 0);
    Canvas& high = MakeCanvas("Overlay", 3);
    SceneObject& overlay = MakeElement("Overlay", high, {0, 0}, {400, 400});
    overlay.AddComponent<ClickListener>();
    MakeElement("Back", low, {0, 0}, {400, 400}).AddComponent<ClickListener>();
    CanvasGroup& group = overlay.AddComponent<CanvasGroup>();

    Tap({100, 100});
    // The same tap is made before and after this call, so the group's setting is the only thing
    // that can move the click from Overlay to Back.
    group.SetBlocksRaycasts(false);
    Tap({100, 100});
    EXPECT_EQ(PointerJournal(), (Heard{"Overlay.Click", "Back.Click"}));
}

// Parent P holds A (with child A1) and B side by side; P's own area lies above them.
TEST_F(UiPointerEventsTest, EnterAndExitFollowThePointerAcrossSiblingsAndChildren) {
    Canvas& canvas = MakeCanvas("Canvas");
    SceneObject& p = MakeElement("P", canvas, {0, 0}, {400, 400});
    SceneObject& a = MakeElement("A", p, {0, 0}, {200, 200});
    SceneObject& a1 = MakeElement("A1", a, {0, 0}, {50, 50});
    SceneObject& b = MakeElement("B", p, {200, 0}, {200, 200});
    for (SceneObject* object : {&p, &a, &a1, &b}) {
        object->AddComponent<HoverListener>();
    }

    struct Step {
        Vector2 To;
        Heard Expected;
    };
    // Enter and Exit go to the innermost object first, and only to objects whose state changes.
    // Going from A to its child A1 gives no A.Exit, since the pointer is still within A's branch.
    // Going from A to B leaves P out, as P is a parent of both. The last point is outside
    // everything, so the whole chain exits.
    const std::vector<Step> steps = {
        {{100, 100}, {"A.Enter", "P.Enter"}},
        {{25, 25}, {"A1.Enter"}},
        {{30, 30}, {}},
        {{100, 100}, {"A1.Exit"}},
        {{300, 100}, {"A.Exit", "B.Enter"}},
        {{300, 300}, {"B.Exit"}},
        {{25, 25}, {"A1.Enter", "A.Enter"}},
        {{500, 500}, {"A1.Exit", "A.Exit", "P.Exit"}},
    };
    for (const Step& step : steps) {
        // Emptied before each move, so the comparison sees only what that one step caused.
        PointerJournal().clear();
        Move(step.To);
        EXPECT_EQ(PointerJournal(), step.Expected) << "moving to " << step.To.x << "," << step.To.y;
    }
}

// Six pixels from the press start nothing, twelve do. BeginDrag and the first Drag come in the
// same frame, with a delta of 6 counted from the last position at 106 rather than from the press
// at 100. On release, Up comes before EndDrag.
TEST_F(UiPointerEventsTest, ADragBeginsPastTheThresholdFollowsEachMoveAndEndsOnRelease) {
    Canvas& canvas = MakeCanvas("Canvas");
    SceneObject& list = MakeElement("List", canvas, {0, 0}, {400, 400});
    DragListener& drag = list.AddComponent<DragListener>();
    list.AddComponent<DownUpListener>();

    Press({100, 100});
    Move({106, 100});
    EXPECT_EQ(PointerJournal(), (Heard{"List.Down"})) << "under the threshold";
    Move({112, 100});
    // A frame in which the pointer rests, which must not add a Drag to the journal.
    Frames(1, 0.02f);
    Move({130, 90});
    Release({130, 90});

    EXPECT_EQ(PointerJournal(),
              (Heard{"List.Down", "List.BeginDrag (112,100) delta (6,0)", "List.Drag (112,100) delta (6,0)",
                     "List.Drag (130,90) delta (18,-10)", "List.Up", "List.EndDrag (130,90) delta (0,0)"}));
    // Front on an empty vector is undefined, so the test stops here if no drag was heard.
    ASSERT_FALSE(drag.Data.empty());
    // The press position stays where the press began, although the first drag event already
    // reports (112,100).
    EXPECT_EQ(drag.Data.front().PressPosition, (Vector2{100, 100}));
    EXPECT_FALSE(UiPointerEvents::EnsureInstalled()->IsDragging());
}

TEST_F(UiPointerEventsTest, ATargetDestroyedDuringItsPressHearsNothingMore) {
    Canvas& canvas = MakeCanvas("Canvas");
    SceneObject& panel = MakeElement("Panel", canvas, {0, 0}, {400, 400});
    panel.AddComponent<DownUpListener>();
    SceneObject& item = MakeElement("Item", panel, {0, 0}, {200, 200});
    item.AddComponent<ClickListener>();
    item.AddComponent<DragListener>();

    // Item has no down listener, so Down goes up to Panel, while the drag that follows belongs to
    // Item. The press thus has two targets, and only one of them is destroyed.
    Press({100, 100});
    Move({150, 150});
    Object::Destroy(item);
    // Gives the destruction a frame to take effect before the pointer moves again. From here on
    // Panel still gets its Up, but there is no further Drag, no EndDrag and no Click.
    Frames(1, 0.02f);
    Move({160, 160});
    Release({160, 160});

    EXPECT_EQ(PointerJournal(), (Heard{"Panel.Down", "Item.BeginDrag (150,150) delta (50,50)",
                                       "Item.Drag (150,150) delta (50,50)", "Panel.Up"}));
}

TEST_F(UiPointerEventsTest, AHandlerThatThrowsIsLoggedAndTheOthersStillHear) {
    Canvas& canvas = MakeCanvas("Canvas");
    SceneObject& panel = MakeElement("Panel", canvas, {0, 0}, {400, 400});
    // Added before the DownUpListener on the same object, and heard first, so the exception comes
    // while another listener is still waiting for the same event.
    panel.AddComponent<ThrowingDownListener>();
    panel.AddComponent<DownUpListener>();
    panel.AddComponent<ClickListener>();
    LogCapture log;

    Tap({100, 100});

    EXPECT_EQ(PointerJournal(), (Heard{"Panel.Throw", "Panel.Down", "Panel.Up", "Panel.Click"}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "handler broke"));
    // The log has to name the handler kind as well as the exception's text.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "OnPointerDown"));
}

// A catcher that lets its press through to the element below it.
class PassingDownListener : public Behaviour, public IPointerDownHandler {
public:
    // Must be set before the first press, because OnPointerDown dereferences it without a check.
    SceneObject* PassTo = nullptr;
    // Inside this class the name hides the Heard alias for the list of strings. It holds what
    // SendPointerDown returned, which is true when a listener on the target got the event.
    bool Heard = false;
    void Awake() override { UiPointerEvents::EnsureInstalled(); }
    void OnPointerDown(const PointerEventData& data) override {
        Note(*this, "Down");
        Heard = UiPointerEvents::SendPointerDown(*PassTo, data);
    }
};

TEST_F(UiPointerEventsTest, APointerDownSentToAnObjectReachesItsOwnListenersOnly) {
    Canvas& canvas = MakeCanvas("Canvas");
    SceneObject& panel = MakeElement("Panel", canvas, {0, 0}, {400, 400});
    panel.AddComponent<DownUpListener>();
    SceneObject& below = MakeElement("Below", panel, {0, 0}, {200, 200});
    below.AddComponent<DownUpListener>();
    below.AddComponent<DownUpListener>().SetEnabled(false);
    below.AddComponent<ClickListener>();
    // Covers the same area as Panel and is created later on the same canvas, so it is on top and
    // takes the tap. Below hears something only because the catcher passes the event on.
    auto& catcher = MakeElement("Catcher", canvas, {0, 0}, {400, 400}).AddComponent<PassingDownListener>();
    catcher.PassTo = &below;

    Tap({100, 100});

    EXPECT_TRUE(catcher.Heard);
    EXPECT_EQ(PointerJournal(), (Heard{"Catcher.Down", "Below.Down"}))
        << "not up the parents, not to a switched-off listener, and the release stays the catcher's";
    EXPECT_FALSE(UiPointerEvents::SendPointerDown(canvas.GetSceneObject(), PointerEventData{}))
        << "an object with no down listener hears nothing";
}

TEST_F(UiPointerEventsTest, TellsWhetherThePointerIsOverAnyElement) {
    Canvas& canvas = MakeCanvas("Canvas");
    // The panel has no listeners at all. Its image alone is enough for the pointer to count as
    // being over the UI.
    MakeElement("Panel", canvas, {0, 0}, {200, 200});

    Move({100, 100});
    EXPECT_TRUE(UiPointerEvents::IsPointerOverUi());
    // Still inside the canvas but beyond the panel's edge at 200, which shows that the canvas
    // itself does not count as an element.
    Move({300, 300});
    EXPECT_FALSE(UiPointerEvents::IsPointerOverUi());
}

} // namespace
} // namespace RampartTests
