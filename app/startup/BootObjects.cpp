/*
 * Builds the two full-screen overlays of the boot in code and wires them to a new ProjectContext.
 * MakeOverlay gives both the same base, a sorted canvas with a group and an opaque backdrop; the
 * loading screen then gets its title and progress bar, while the splash stays plain and begins
 * invisible. The components come last, once the group and the image they refer to exist, and the
 * context after them.
 */
#include "app/startup/BootObjects.h"

#include "app/loading/LoadingScreen.h"
#include "app/loading/SplashScreen.h"
#include "app/startup/ProjectContext.h"
#include "core/screen/GameCanvas.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/objects/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Rampart::App::Startup {

namespace {

// Above every interface of the game; the splash covers the loading screen.
constexpr int LoadingScreenSortingOrder = 1000;
constexpr int SplashScreenSortingOrder = 1001;
constexpr Engine::Color Backdrop{0.08f, 0.09f, 0.12f, 1.0f};
constexpr Engine::Color BarColor{0.95f, 0.75f, 0.2f, 1.0f};
constexpr Engine::Color BarTrackColor{0.2f, 0.22f, 0.28f, 1.0f};
constexpr Engine::Color TitleColor{0.93f, 0.93f, 0.95f, 1.0f};
// Canvas units on the 1080 × 1920 design: the word spans most of the picture's width.
constexpr int TitleFontSize = 240;

// With a size delta and position of zero, the rectangle covers exactly the area between its
// anchors, given as fractions of the parent. Anchors of 0.05 to 0.95 across and 0.55 to 0.7 up
// give the title 972 by 288 units on the design size, enough height for its font size of 240.
void Stretch(Engine::RectTransform& rect, Engine::Vector2 anchorMin, Engine::Vector2 anchorMax) {
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetSizeDelta({0.0f, 0.0f});
    rect.SetAnchoredPosition({0.0f, 0.0f});
}

// `group` is an output: it is overwritten with the new canvas's group, which the caller hands to
// its screen component.
Engine::SceneObject& MakeOverlay(const char* name, int sortingOrder, Engine::CanvasGroup*& group) {
    Engine::SceneObject& root = Engine::SceneObject::Create(name);
    Core::Screen::GameCanvas::AddTo(root).SetSortingOrder(sortingOrder);
    group = &root.AddComponent<Engine::CanvasGroup>();
    // Made before the caller adds its own children, since an opaque backdrop has to lie behind
    // them.
    Engine::RectTransform& backdrop = Engine::RectTransform::Create("Backdrop", &root);
    Stretch(backdrop, {0.0f, 0.0f}, {1.0f, 1.0f});
    backdrop.GetSceneObject().AddComponent<Engine::Image>().SetColor(Backdrop);
    return root;
}

} // namespace

ProjectContext& BuildBootOverlays(const BootOverlaySettings& settings) {
    Engine::CanvasGroup* loadingGroup = nullptr;
    Engine::SceneObject& loadingRoot = MakeOverlay("LoadingScreen", LoadingScreenSortingOrder, loadingGroup);
    Engine::RectTransform& title = Engine::RectTransform::Create("Title", &loadingRoot);
    Stretch(title, {0.05f, 0.55f}, {0.95f, 0.7f});
    auto& titleText = title.GetSceneObject().AddComponent<Engine::Text>();
    titleText.SetText("Rampart");
    titleText.SetFontSize(TitleFontSize);
    titleText.SetAlignment(Engine::TextAlignment::MiddleCenter);
    titleText.SetColor(TitleColor);
    // The title is only decoration, so it should not catch pointer input.
    titleText.SetRaycastTarget(false);
    // The track shows how far the bar has to go.
    Engine::RectTransform& track = Engine::RectTransform::Create("ProgressTrack", &loadingRoot);
    Stretch(track, {0.15f, 0.12f}, {0.85f, 0.14f});
    track.GetSceneObject().AddComponent<Engine::Image>().SetColor(BarTrackColor);
    Engine::RectTransform& bar = Engine::RectTransform::Create("ProgressBar", &loadingRoot);
    // Same anchors as the track, so a full bar covers it exactly. On the design size both are 756
    // units wide, and a fill amount of 0.5 colours the left 378.
    Stretch(bar, {0.15f, 0.12f}, {0.85f, 0.14f});
    Engine::Image& fill = bar.GetSceneObject().AddComponent<Engine::Image>();
    fill.SetColor(BarColor);
    fill.SetType(Engine::ImageType::Filled);
    fill.SetFillMethod(Engine::FillMethod::Horizontal);
    fill.SetFillOrigin(Engine::OriginHorizontal::Left);
    // Starts empty, so only the track shows until progress is reported.
    fill.SetFillAmount(0.0f);
    auto& loadingScreen = loadingRoot.AddComponent<Loading::LoadingScreen>();
    loadingScreen._canvasGroup = loadingGroup;
    loadingScreen._image = &fill;

    Engine::CanvasGroup* splashGroup = nullptr;
    Engine::SceneObject& splashRoot = MakeOverlay("SplashScreen", SplashScreenSortingOrder, splashGroup);
    // Until the context's Init the loading screen alone covers the first frame.
    splashGroup->SetAlpha(0.0f);
    // Alpha and raycast blocking are separate settings; the invisible splash must not swallow
    // input either.
    splashGroup->SetBlocksRaycasts(false);
    auto& splashScreen = splashRoot.AddComponent<Loading::SplashScreen>();
    splashScreen._canvasGroup = splashGroup;
    splashScreen._speed = settings.SplashSpeed;

    auto& context = Engine::SceneObject::Create("ProjectContext").AddComponent<ProjectContext>();
    context.LoadingScreen = &loadingScreen;
    context.SplashScreen = &splashScreen;
    return context;
}

} // namespace Rampart::App::Startup
