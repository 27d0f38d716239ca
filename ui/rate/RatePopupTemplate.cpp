/*
 * Builds the rate prompt as one object tree and connects its parts to the IARPopup component
 * through that component's fields. The panel holds a question, a centred row of stars and three
 * elements sharing one spot at the bottom, of which only "Later" starts active. This code sets
 * just the starting state; switching between the three is left to the popup's behaviour.
 * Registration goes through the popup framework's own registration first.
 */
#include "ui/rate/RatePopupTemplate.h"

#include "app/rate/IARPopup.h"
#include "app/rate/Star.h"
#include "app/rate/StarsReview.h"
#include "engine/objects/SceneObject.h"
#include "engine/scenes/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/popups/PopupKinds.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/results/ResultLooks.h"
#include "ui/widgets/WidgetLooks.h"

#include <string>

namespace Rampart::UI::Rate {
namespace {

using App::Rate::IARPopup;
using Engine::SceneObject;
using Engine::Vector2;
using Results::PlaceChild;
using Results::PlacedButton;
using Results::PlacedLabel;
using Widgets::WidgetLooks;
using Widgets::WidgetPalette;
using Widgets::WidgetTextSizes;

// Canvas units of the 1080 × 1920 design; positions are from the panel's centre.
constexpr Vector2 PanelSize{920.0f, 860.0f};
constexpr Vector2 QuestionSize{800.0f, 200.0f};
constexpr float StarSize = 140.0f;
constexpr float StarSpacing = 24.0f;
constexpr float StarsY = 40.0f;
constexpr Vector2 ButtonSize{560.0f, 160.0f};
constexpr float ButtonY = -270.0f;
constexpr int StarCount = 5;

constexpr Engine::Color Unlit{0.38f, 0.40f, 0.44f, 1.0f};
constexpr Engine::Color Lit{1.0f, 0.80f, 0.20f, 1.0f};

// A star button: a grey plate whose gold highlighter covers it while the star is lit.
void BuildStar(SceneObject& row, int index, float x) {
    // Object names count from 1 while the index counts from 0, so index 0 becomes "Star1".
    SceneObject& object =
        PlaceChild("Star" + std::to_string(index + 1), row, {StarSize, StarSize}, {x, 0.0f}).GetSceneObject();
    WidgetLooks::AddRounded(object, Unlit);
    object.AddComponent<Engine::Button>();
    auto& star = object.AddComponent<App::Rate::Star>();
    SceneObject& light = PlaceChild("Lit", object, {StarSize, StarSize}, {}).GetSceneObject();
    // The highlighter covers the whole plate, so it must not catch taps meant for the star's
    // button beneath it.
    WidgetLooks::AddRounded(light, Lit).SetRaycastTarget(false);
    light.SetActive(false);
    star._highlighter = &light;
    PlacedLabel(object, "Mark", "\u2605", WidgetTextSizes::Title, WidgetPalette::TextLight,
                {StarSize, StarSize}, {});
}

SceneObject& BuildRatePopup() {
    SceneObject& object = Results::PopupObject(RatePopupName);
    auto& popup = object.AddComponent<IARPopup>();
    SceneObject& panel = Results::PopupPanel(popup, object, PanelSize);
    PlacedLabel(panel, "Question", "Do you like the game?\nRate it!", WidgetTextSizes::Title,
                WidgetPalette::Title, QuestionSize, {0.0f, PanelSize.y / 2.0f - 150.0f});

    // Five stars and the four gaps between them: 5 × 140 + 4 × 24 = 796 units, which fits the 920
    // of the panel.
    const float rowWidth = StarCount * StarSize + (StarCount - 1) * StarSpacing;
    SceneObject& row = PlaceChild("Stars", panel, {rowWidth, StarSize}, {0.0f, StarsY}).GetSceneObject();
    for (int i = 0; i < StarCount; ++i) {
        // x is the star's centre measured from the row's centre. The first is at -398 + 70 = -328,
        // each next one 164 further right, and the last at 328, so the row is symmetrical.
        BuildStar(row, i,
                  -rowWidth / 2.0f + StarSize / 2.0f + static_cast<float>(i) * (StarSize + StarSpacing));
    }
    // After the stars: the row collects them as it wakes.
    popup._starsReview = &row.AddComponent<App::Rate::StarsReview>();

    popup._laterButton =
        &PlacedButton(panel, "Later", "Later", WidgetPalette::PanelInset, ButtonSize, {0.0f, ButtonY});
    // Same size and position as "Later", so it must start inactive or the two buttons would
    // overlap. The thanks below follow the same rule.
    Engine::Button& done =
        PlacedButton(panel, "Done", "Done", WidgetPalette::Accept, ButtonSize, {0.0f, ButtonY});
    done.GetSceneObject().SetActive(false);
    popup._doneButton = &done;
    Engine::Text& thanks = PlacedLabel(panel, "Thanks", "Thank you!", WidgetTextSizes::Title,
                                       WidgetPalette::TextLight, ButtonSize, {0.0f, ButtonY});
    thanks.GetSceneObject().SetActive(false);
    popup._thanksText = &thanks.GetSceneObject();
    return object;
}

} // namespace

void RegisterRatePopupTemplate() {
    // Called before the check, so the framework's templates are registered even when this one
    // already is; repeating the call is harmless because it returns early.
    Popups::RegisterPopupTemplates();
    if (Engine::TemplateRegistry::Get().Has(RatePopupName)) {
        return;
    }
    Popups::RegisterPopupTemplate<IARPopup>(RatePopupName, BuildRatePopup);
}

} // namespace Rampart::UI::Rate
