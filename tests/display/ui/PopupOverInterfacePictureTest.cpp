// A popup over the interface as the player sees it: the interface scene's canvas with a
// bright stand-in for the game behind it, and a popup of three pages of module cards
// opened through the game screen, one frame after the request, over a dark backdrop.
// A swipe to the left through the injected pointer turns the strip to its second page,
// which settles in place. The pictures before and after the swipe are written to
// popup-first-page.png and popup-over-interface.png in the build tree.

#include "core/providers/TransformRoot.h"
#include "core/screen/GameCanvas.h"
#include "engine/input/InputState.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/scenes/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalScrollSnap.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "tests/display/support/PopupPictureFixture.h"
#include "ui/popups/PopupKinds.h"
#include "ui/popups/ViewPopup.h"
#include "ui/widgets/WidgetLooks.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <string>

namespace RampartTests {
namespace {

using Engine::Vector2;
using Rampart::UI::Popups::ViewPopup;
using Rampart::UI::Widgets::WidgetLooks;
using Rampart::UI::Widgets::WidgetPalette;
using Rampart::UI::Widgets::WidgetTextSizes;

// Canvas units of the 1080 × 1920 design; the picture is 540 × 960, half of it.
constexpr Vector2 PanelSize{920.0f, 1180.0f};
constexpr Vector2 StripSize{800.0f, 600.0f};
constexpr float StripDrop = 40.0f; // the strip's centre below the panel's
constexpr Vector2 CardSize{360.0f, 260.0f};
constexpr float CardSpacing = 20.0f;
constexpr Engine::Color GameBehind{0.35f, 0.68f, 0.92f, 1.0f};
const std::array<Engine::Color, 3> PageColours{WidgetPalette::Warn, WidgetPalette::Accept,
                                               WidgetPalette::Decline};
const std::array<const char*, 3> PageNames{"Guns", "Shields", "Rockets"};

// The popup: a rounded panel with a title, a strip of pages of four cards each, and
// the page it shows.
Engine::SceneObject& BuildPagesPopup() {
    Engine::RectTransform& rect = Engine::RectTransform::Create("PagesPopup");
    WidgetLooks::Stretch(rect);
    auto& popup = rect.GetSceneObject().AddComponent<ViewPopup>();
    Engine::RectTransform& panel =
        WidgetLooks::Panel("Panel", rect.GetSceneObject(), PanelSize, WidgetPalette::Panel);
    panel.GetSceneObject().SetActive(false);
    auto root = std::make_unique<Rampart::Core::Providers::TransformRoot>();
    root->_root = &panel.GetTransform();
    popup._root = std::move(root);

    Engine::RectTransform& title = Engine::RectTransform::Create("Title", &panel.GetSceneObject());
    title.SetAnchors({0, 1}, {1, 1});
    title.SetPivot({0.5f, 1});
    title.SetSizeDelta({-80, 130});
    title.SetAnchoredPosition({0, -40});
    WidgetLooks::Label(title.GetSceneObject(), "Modules", WidgetTextSizes::Title, WidgetPalette::Title);

    Engine::RectTransform& strip = Engine::RectTransform::Create("Strip", &panel.GetSceneObject());
    strip.SetSizeDelta(StripSize);
    strip.SetAnchoredPosition({0, -StripDrop});
    WidgetLooks::AddRounded(strip.GetSceneObject(), WidgetPalette::PanelInset);
    strip.GetSceneObject().AddComponent<Engine::RectMask2D>();
    auto& scroll = strip.GetSceneObject().AddComponent<Engine::ScrollRect>();
    scroll.SetVertical(false);
    auto& snap = strip.GetSceneObject().AddComponent<Engine::HorizontalScrollSnap>();
    Engine::RectTransform& content = Engine::RectTransform::Create("Content", &strip.GetSceneObject());
    scroll.SetContent(&content);

    Engine::RectTransform& pageLabel = Engine::RectTransform::Create("Page", &panel.GetSceneObject());
    pageLabel.SetAnchors({0, 0}, {1, 0});
    pageLabel.SetPivot({0.5f, 0});
    pageLabel.SetSizeDelta({-80, 100});
    pageLabel.SetAnchoredPosition({0, 50});
    Engine::Text& pageText = WidgetLooks::Label(pageLabel.GetSceneObject(), "Guns  1 / 3",
                                                WidgetTextSizes::Body, WidgetPalette::TextDim);
    Engine::Ref<Engine::Text> pageRef(pageText);
    snap.OnSelectionPageChanged.AddPersistentListener([pageRef](int page) {
        if (Engine::Text* shown = pageRef.Get()) {
            shown->SetText(std::string(PageNames[static_cast<size_t>(page)]) + "  " +
                           std::to_string(page + 1) + " / 3");
        }
    });

    for (size_t i = 0; i < PageColours.size(); ++i) {
        Engine::RectTransform& page = Engine::RectTransform::Create(PageNames[i], &rect.GetSceneObject());
        auto& grid = page.GetSceneObject().AddComponent<Engine::GridLayoutGroup>();
        grid.CellSize = CardSize;
        grid.Spacing = {CardSpacing, CardSpacing};
        grid.Constraint = Engine::GridConstraint::FixedColumnCount;
        grid.ConstraintCount = 2;
        grid.ChildAlignment = Engine::TextAlignment::MiddleCenter;
        for (int card = 0; card < 4; ++card) {
            Engine::RectTransform& body =
                WidgetLooks::Panel("Card", page.GetSceneObject(), CardSize, PageColours[i]);
            body.GetSceneObject().AddComponent<Engine::Button>();
            WidgetLooks::Label(body.GetSceneObject(),
                               std::string(PageNames[i]) + " " + std::to_string(card + 1),
                               WidgetTextSizes::Button);
        }
        snap.AddChild(page.GetSceneObject());
    }
    return rect.GetSceneObject();
}

class PopupOverInterfacePictureTest : public PopupPictureFixture {
protected:
    void SetUp() override {
        PopupPictureFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        Rampart::UI::Popups::RegisterPopupTemplate<ViewPopup>("PagesPopup", BuildPagesPopup);
        catalogue.popups = {"PagesPopup"};
        // The game behind the interface: a bright full-screen picture on a canvas below.
        Engine::SceneObject& behindCanvas = Engine::SceneObject::Create("GameBehind");
        Rampart::Core::Screen::GameCanvas::AddTo(behindCanvas).SetSortingOrder(-1);
        Engine::RectTransform& behind = Engine::RectTransform::Create("Picture", &behindCanvas);
        WidgetLooks::Stretch(behind);
        behind.GetSceneObject().AddComponent<Engine::Image>().SetColor(GameBehind);
        runtime.Step(FrameSeconds);
    }

    // Canvas units from the picture's lower left to screen pixels.
    static Vector2 OnScreen(Vector2 canvas) { return canvas * 0.5f; }

    // A point of the first card of the page shown, clear of its label, in canvas units.
    static Vector2 FirstCard() {
        const Vector2 stripCentre{540.0f, 960.0f - StripDrop};
        const float blockWidth = CardSize.x * 2 + CardSpacing;
        const float blockHeight = CardSize.y * 2 + CardSpacing;
        return {stripCentre.x - blockWidth * 0.5f + CardSize.x * 0.25f,
                stripCentre.y + blockHeight * 0.5f - CardSize.y * 0.2f};
    }

    void Step(Engine::InputEvent event) {
        runtime.Input().Inject(event);
        runtime.Step(FrameSeconds);
    }
};

bool Near(Pixel p, Engine::Color c, int tolerance = 24) {
    return std::abs(p.R - static_cast<int>(c.r * 255)) < tolerance &&
           std::abs(p.G - static_cast<int>(c.g * 255)) < tolerance &&
           std::abs(p.B - static_cast<int>(c.b * 255)) < tolerance;
}

TEST_F(PopupOverInterfacePictureTest, APagedPopupOpensOverTheDimmedInterfaceAndASwipeTurnsItsPage) {
    Draw();
    const Vector2 corner = OnScreen({60, 100});
    ASSERT_TRUE(Near(PixelAt(corner), GameBehind)) << Describe(PixelAt(corner));

    screen->OpenPopup<ViewPopup>("PagesPopup");
    EXPECT_EQ(screen->PopupCount(), 0) << "one frame after the request";
    runtime.Step(FrameSeconds);
    ASSERT_EQ(screen->PopupCount(), 1);
    // The backdrop's fade, a fifth of a second.
    for (int i = 0; i < 15; ++i) {
        runtime.Step(FrameSeconds);
    }
    Draw();

    // The backdrop veils the interface; the cards of the first page show.
    const Pixel veiled = PixelAt(corner);
    EXPECT_LT(veiled.B, static_cast<int>(GameBehind.b * 255) / 2) << Describe(veiled);
    EXPECT_GT(veiled.B, 10) << "veiled, not hidden: " << Describe(veiled);
    const Vector2 card = OnScreen(FirstCard());
    EXPECT_TRUE(Near(PixelAt(card), PageColours[0])) << Describe(PixelAt(card));
    // The panel's corner is rounded: its very corner shows the veiled interface.
    const Vector2 panelCorner = OnScreen({540.0f - PanelSize.x * 0.5f + 2, 960.0f + PanelSize.y * 0.5f - 2});
    const Pixel cornerPixel = PixelAt(panelCorner);
    EXPECT_TRUE(cornerPixel.R == veiled.R && cornerPixel.G == veiled.G && cornerPixel.B == veiled.B)
        << Describe(cornerPixel);
    Save("popup-first-page.png");

    // A swipe to the left over the strip, through the pointer.
    const Vector2 from = OnScreen({700, 900});
    Step(Engine::InputEvent::PointerPressed(0, from));
    for (int i = 1; i <= 8; ++i) {
        Step(Engine::InputEvent::PointerMoved(from + Vector2(-25.0f * static_cast<float>(i), 0)));
    }
    Step(Engine::InputEvent::PointerReleased(0, from + Vector2(-200, 0)));
    auto* snap = Engine::SceneObject::FindFirstObjectByType<Engine::HorizontalScrollSnap>();
    ASSERT_NE(snap, nullptr);
    for (int i = 0; i < 120 && snap->IsMoving(); ++i) {
        runtime.Step(FrameSeconds);
    }
    EXPECT_FALSE(snap->IsMoving());
    EXPECT_EQ(snap->CurrentPage(), 1);
    EXPECT_EQ(screen->PopupCount(), 1) << "a swipe inside the popup does not close it";
    Draw();
    EXPECT_TRUE(Near(PixelAt(card), PageColours[1])) << Describe(PixelAt(card));
    Save("popup-over-interface.png");
}

} // namespace
} // namespace RampartTests
