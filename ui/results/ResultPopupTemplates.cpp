/*
 * Builds the object trees of six result and fight-mode popups in code and registers their builders
 * by name. A builder creates the popup's object, adds the popup component, lays out the panel
 * through shared helpers and assigns the created texts and buttons to the component's fields. The
 * win and lose popups share BuildResult, the more-time and bonus-level popups share
 * FightPopupPanels, and the boss and money-tower popups share RewardPopupPanel. Positions are
 * fixed numbers, so moving or resizing one element means checking the ranges of its neighbours by
 * hand.
 */
#include "ui/results/ResultPopupTemplates.h"

#include "engine/objects/SceneObject.h"
#include "engine/scenes/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/popups/PopupKinds.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/results/BonusLevelPricePopup.h"
#include "ui/results/MoneyTowerWinPopup.h"
#include "ui/results/MoreTimePopup.h"
#include "ui/results/PopupRewardBossDefeated.h"
#include "ui/results/ResultLooks.h"
#include "ui/results/RewardClaimSummary.h"
#include "ui/results/RewardItemView.h"
#include "ui/results/RuntimeLosePopup.h"
#include "ui/results/RuntimeWinPopup.h"
#include "ui/results/ShowingWithDelay.h"
#include "ui/widgets/CountdownTimer.h"
#include "ui/widgets/WidgetLooks.h"

#include <string>

namespace Rampart::UI::Results {

namespace {

using Corvane::Rampart::Core::Meta::Economic::Currencies::CurrencyType;
using Corvane::Rampart::Core::Meta::Economic::Currencies::RewardOwner;
using Engine::SceneObject;
using Engine::Vector2;
using Widgets::WidgetLooks;
using Widgets::WidgetPalette;
using Widgets::WidgetTextSizes;

// Canvas units of the 1080 × 1920 design; positions are from the panel's centre.
constexpr Vector2 ResultPanel{920.0f, 1240.0f};
// Shared by three panels; the narrowest, the fight panel of 860, leaves 10 units on either side of
// the title.
constexpr Vector2 TitleSize{840.0f, 130.0f};
constexpr float TitleY = 535.0f;
// The rows (and, on the win popup of the first levels, the banner below them) sit
// centred between the title and the buttons.
constexpr Vector2 RowsSize{760.0f, 780.0f};
// The area spans -350 to 430: 40 units below the title's lower edge at 470 and 20 above the claim
// buttons' upper edge at -370.
constexpr float RowsY = 40.0f;
constexpr float RowWidth = 760.0f;
constexpr float RowHeight = 110.0f;
constexpr float MoneyRowHeight = 150.0f;
// The four rows take 150 + 3 × 110 + 3 × 16 = 528 units. The win popup's banner adds 180 + 16,
// which makes 724 and still fits the 780 of RowsSize; a further row of 110 + 16 would not.
constexpr float RowSpacing = 16.0f;
constexpr float IconSize = 76.0f;
constexpr Vector2 BannerSize{760.0f, 180.0f};
constexpr Vector2 ClaimButton{390.0f, 200.0f};
constexpr float ClaimButtonsY = -470.0f;
// Half a button's width plus 10, so the two buttons stand 20 apart and end at 400 on either side,
// within the panel's half width of 460.
constexpr float ClaimButtonX = 205.0f;

constexpr Vector2 FightPanel{860.0f, 1060.0f};
constexpr float FightTitleY = 385.0f;
constexpr Vector2 ChoiceButton{620.0f, 170.0f};
constexpr Vector2 LeaveButton{620.0f, 130.0f};

// The boss-reward and money-tower popups.
constexpr Vector2 RewardPanel{920.0f, 1000.0f};
constexpr float RewardTitleY = 365.0f;
// The buttons span -430 to -230 here, 70 above the lower edge of the panel at -500.
constexpr float RewardButtonsY = -330.0f;
constexpr float EmblemSize = 220.0f;
constexpr float FreeColumnX = -150.0f;
// The columns must not meet: the free count ends at -150 + 80 + 150 = 80, and the advertised one,
// 240 wide, begins at 250 - 120 = 130.
constexpr float AdsColumnX = 250.0f;

constexpr Engine::Color LootTint{0.72f, 0.47f, 0.24f, 1.0f};
constexpr Engine::Color ModuleTint{0.55f, 0.62f, 0.78f, 1.0f};

// Pairs a reward source with the text printed on its row; the text also forms the name of the
// row's object.
struct RowLook {
    RewardOwner Owner;
    const char* Name;
};

// BuildResult walks this table from the top, so its order is that of the rows on the panel and of
// the summary's item views. The boss part has no row, as the boss-reward popup pays it.
constexpr RowLook Rows[] = {
    {RewardOwner::Money, "Money"},
    {RewardOwner::Gems, "Gems"},
    {RewardOwner::DestroyedModules, "Modules refund"},
    {RewardOwner::LootBoxes, "Loot boxes"},
};

// Money and gems reuse the currency icons. Other sources get a plain rounded square, tinted for
// loot boxes and in the module colour for the rest, so a source added to the table would look like
// a module refund until it has a case here.
SceneObject& RowIcon(SceneObject& row, RewardOwner owner, Vector2 at) {
    switch (owner) {
    case RewardOwner::Money:
        return CurrencyIcon(row, CurrencyType::Money, IconSize, at);
    case RewardOwner::Gems:
        return CurrencyIcon(row, CurrencyType::Gems, IconSize, at);
    default: {
        Engine::RectTransform& icon = PlaceChild("Icon", row, {IconSize, IconSize}, at);
        WidgetLooks::AddRounded(icon.GetSceneObject(), owner == RewardOwner::LootBoxes ? LootTint : ModuleTint)
            .SetRaycastTarget(false);
        return icon.GetSceneObject();
    }
    }
}

// One row: the source's icon and name on the left, its amount on the right; the money
// row adds what an advertisement makes of it below.
RewardItemView& BuildRow(SceneObject& rows, const RowLook& look) {
    const bool money = look.Owner == RewardOwner::Money;
    const float height = money ? MoneyRowHeight : RowHeight;
    // The position is left at zero because the column's layout group arranges the rows.
    Engine::RectTransform& rect = PlaceChild(std::string(look.Name) + " Row", rows, {RowWidth, height}, {});
    SceneObject& row = rect.GetSceneObject();
    WidgetLooks::AddRounded(row, WidgetPalette::PanelInset);
    // Positions in a row count from its centre, so its left edge is at -380. The icon is then
    // centred at -312 and spans -350 to -274; the name spans -230 to 90, and the amount follows
    // from 90 to 350, 30 short of the right edge.
    const float left = -RowWidth / 2.0f;
    // The money row moves its main line up to make room for the advertisement line: the name then
    // spans -13 to 57, and the caption below it -67 to -17, inside the row's ±75.
    const float lineY = money ? 22.0f : 0.0f;
    RowIcon(row, look.Owner, {left + 30.0f + IconSize / 2.0f, lineY});
    PlacedLabel(row, "Name", look.Name, WidgetTextSizes::Body, WidgetPalette::TextDim, {320.0f, 70.0f},
                {left + 150.0f + 160.0f, lineY}, Engine::TextAlignment::MiddleLeft);
    auto& view = row.AddComponent<RewardItemView>();
    view.RewardOwner = look.Owner;
    // The plain amount has to be the first entry: BuildResult takes the front one as the gems
    // text, and the money row appends its advertised amount second.
    view.RewardCount.emplace_back(&PlacedLabel(row, "Amount", "+ 0", WidgetTextSizes::Button, WidgetPalette::TextLight,
                                               {260.0f, 70.0f}, {RowWidth / 2.0f - 30.0f - 130.0f, lineY},
                                               Engine::TextAlignment::MiddleRight));
    if (money) {
        PlacedLabel(row, "AdCaption", "with an ad", WidgetTextSizes::Small, WidgetPalette::TextDim, {300.0f, 50.0f},
                    {left + 150.0f + 150.0f, -42.0f}, Engine::TextAlignment::MiddleLeft);
        view.RewardCount.emplace_back(&PlacedLabel(row, "AdAmount", "+ 0", WidgetTextSizes::Body, WidgetPalette::Warn,
                                                   {260.0f, 50.0f}, {RowWidth / 2.0f - 30.0f - 130.0f, -42.0f},
                                                   Engine::TextAlignment::MiddleRight));
    }
    return view;
}

// The free and the advertisement claim buttons side by side in a row of their own (the
// objects a popup shows after its delay), centred at height `y` of `parent`; with
// `withAmounts` each button shows its amount below its label.
struct ClaimButtons {
    SceneObject* Row = nullptr;
    Engine::Button* Free = nullptr;
    Engine::Text* FreeAmount = nullptr;
    Engine::Button* Ads = nullptr;
    Engine::Text* AdsAmount = nullptr;
};

// Fills the space that PlacedButton leaves with `withValue`: centred at -44 and 70 high, the
// amount spans -79 to -9, just below the label's lower edge at -1. On a button built without a
// value it would overlap the centred label.
Engine::Text& ButtonAmount(Engine::Button& button) {
    return PlacedLabel(button.GetSceneObject(), "Amount", "0", WidgetTextSizes::Body,
                       WidgetPalette::TextLight, {ClaimButton.x - 20.0f, 70.0f},
                       {0.0f, -ClaimButton.y * 0.22f});
}

ClaimButtons BuildClaimButtons(SceneObject& parent, float y, bool withAmounts) {
    ClaimButtons claim;
    // One parent for both buttons lets the delayed showing reveal them as a single object. Its
    // width is that of the result panel, which the reward panel shares.
    claim.Row =
        &PlaceChild("ClaimButtons", parent, {ResultPanel.x, ClaimButton.y}, {0.0f, y}).GetSceneObject();
    claim.Free = &PlacedButton(*claim.Row, "ClaimFree", "Claim", WidgetPalette::Accept, ClaimButton,
                               {-ClaimButtonX, 0.0f}, withAmounts);
    claim.Ads = &PlacedButton(*claim.Row, "ClaimAds", "Watch ad", WidgetPalette::Warn, ClaimButton,
                              {ClaimButtonX, 0.0f}, withAmounts);
    // Without amounts both text pointers stay null, so a caller that uses them has to ask for
    // amounts.
    if (withAmounts) {
        claim.FreeAmount = &ButtonAmount(*claim.Free);
        claim.AdsAmount = &ButtonAmount(*claim.Ads);
    }
    return claim;
}

// What both result popups share: the panel with its title, the summary with its rows,
// and the two claim buttons in a row of their own (the objects shown after the delay).
struct ResultParts {
    SceneObject* Rows = nullptr;
    RewardClaimSummary* Summary = nullptr;
    SceneObject* Buttons = nullptr;
    SceneObject* AdsAmount = nullptr;
};

ResultParts BuildResult(Popups::Popup& popup, SceneObject& object, std::string_view title, Engine::Color titleColor) {
    ResultParts parts;
    SceneObject& panel = PopupPanel(popup, object, ResultPanel);
    PlacedLabel(panel, "Title", title, WidgetTextSizes::Title, titleColor, TitleSize, {0.0f, TitleY});

    Engine::RectTransform& summaryRect = Engine::RectTransform::Create("RewardClaimSummary", &panel);
    // The summary fills the panel, so positions inside it still count from the panel's centre.
    WidgetLooks::Stretch(summaryRect);
    SceneObject& summaryObject = summaryRect.GetSceneObject();
    auto& summary = summaryObject.AddComponent<RewardClaimSummary>();
    parts.Summary = &summary;

    SceneObject& rows = PlaceChild("Rows", summaryObject, RowsSize, {0.0f, RowsY}).GetSceneObject();
    auto& column = rows.AddComponent<Engine::VerticalLayoutGroup>();
    column.Spacing = RowSpacing;
    column.ChildAlignment = Engine::TextAlignment::MiddleCenter;
    parts.Rows = &rows;
    // Builds a row per table entry and hands its view to the summary. The gems row also serves as
    // the summary's separate gems text, so both refer to the same element.
    for (const RowLook& look : Rows) {
        RewardItemView& view = BuildRow(rows, look);
        summary._rewardItemView.emplace_back(&view);
        if (look.Owner == RewardOwner::Gems) {
            summary._gemsAmountText = view.RewardCount.front();
        }
    }

    // Amounts are required here, because AdsAmount is dereferenced below.
    const ClaimButtons claim = BuildClaimButtons(summaryObject, ClaimButtonsY, true);
    parts.Buttons = claim.Row;
    summary._claimFreeButton = claim.Free;
    summary._freeRewardAmountText = claim.FreeAmount;
    summary._claimAdsButton = claim.Ads;
    summary._adsRewardAmountText = claim.AdsAmount;
    parts.AdsAmount = &claim.AdsAmount->GetSceneObject();
    return parts;
}

SceneObject& BuildWinPopup() {
    SceneObject& object = PopupObject("RuntimeWinPopup");
    auto& popup = object.AddComponent<RuntimeWinPopup>();
    const ResultParts parts = BuildResult(popup, object, "Victory", WidgetPalette::Title);
    popup._rewardClaimSummary = parts.Summary;
    // Lists the button row as the object to reveal after the delay; the rows and the title are not
    // part of it.
    popup._objectForShowing = {Engine::Ref<SceneObject>(*parts.Buttons)};
    // The common layout shows the advertised amount on its button; the first levels'
    // layout shows it big, above both buttons.
    popup._commonLayout = parts.AdsAmount;
    // Made a child of the rows after BuildResult has filled them, so the column places it last,
    // below the loot boxes. Its own position is therefore left at zero.
    SceneObject& banner = PlaceChild("MoreMoneyLayout", *parts.Rows, BannerSize, {}).GetSceneObject();
    WidgetLooks::AddRounded(banner, WidgetPalette::PanelInset);
    PlacedLabel(banner, "Caption", "Watch an ad and get", WidgetTextSizes::Body, WidgetPalette::TextLight,
                {BannerSize.x - 40.0f, 60.0f}, {0.0f, 48.0f});
    // The icon spans -208 to -132 and the amount box -110 to 210, so the pair sits about centred
    // in the banner, under the caption.
    CurrencyIcon(banner, CurrencyType::Money, IconSize, {-170.0f, -32.0f});
    popup._moreRewardText = &PlacedLabel(banner, "Amount", "0", WidgetTextSizes::Title, WidgetPalette::Title,
                                         {320.0f, 90.0f}, {50.0f, -32.0f}, Engine::TextAlignment::MiddleLeft);
    popup._moreMoneyLayout = &banner;
    return object;
}

SceneObject& BuildLosePopup() {
    SceneObject& object = PopupObject("LosePopup");
    auto& popup = object.AddComponent<RuntimeLosePopup>();
    // Uses the same parts as the win popup but adds no banner, so the column holds just the four
    // rows, 528 units high.
    const ResultParts parts = BuildResult(popup, object, "Defeat", WidgetPalette::Decline);
    popup._rewardClaimSummary = parts.Summary;
    popup._objectForShowing = {Engine::Ref<SceneObject>(*parts.Buttons)};
    return object;
}

// A currency's icon and a count beside it, centred at height `y` of `parent`, `x` right
// of its middle.
Engine::Text& CountLine(SceneObject& parent, CurrencyType type, float y, float x = 0.0f) {
    // The icon spans x - 158 to x - 82 and the count starts at x - 70, 12 units further on. With x
    // = -150 the line reaches from -308 to 80.
    CurrencyIcon(parent, type, IconSize, {x - 120.0f, y});
    return PlacedLabel(parent, type == CurrencyType::Money ? "Money" : "Gems", "0", WidgetTextSizes::Title,
                       WidgetPalette::TextLight, {300.0f, 100.0f}, {x + 80.0f, y},
                       Engine::TextAlignment::MiddleLeft);
}

// The fight popups' panel with its title, and over it the main panel, which the popup
// hides when its countdown takes over.
template <class FightPopup>
SceneObject& FightPopupPanels(FightPopup& popup, SceneObject& object, const char* title) {
    SceneObject& panel = PopupPanel(popup, object, FightPanel);
    PlacedLabel(panel, "Title", title, WidgetTextSizes::Title, WidgetPalette::Title, TitleSize, {0.0f, FightTitleY});
    // Stretched over the panel, so its children keep the panel's coordinates. The title is a child
    // of the panel instead and stays visible when the main panel is hidden.
    Engine::RectTransform& main = Engine::RectTransform::Create("MainPanel", &panel);
    WidgetLooks::Stretch(main);
    popup._mainPanel = &main.GetSceneObject();
    // Returns the outer panel, because the countdown has to be placed outside the main panel:
    // hiding that one would hide the countdown with it.
    return panel;
}

SceneObject& BuildMoreTimePopup() {
    SceneObject& object = PopupObject("MoreTimePopup");
    auto& popup = object.AddComponent<MoreTimePopup>();
    SceneObject& panel = FightPopupPanels(popup, object, "Time is up!");
    SceneObject& choices = *popup._mainPanel;
    PlacedLabel(choices, "Caption", "Collected in this fight", WidgetTextSizes::Body, WidgetPalette::TextDim,
                {760.0f, 70.0f}, {0.0f, 250.0f});
    // The two lines are 120 apart and 100 high, so money spans 100 to 200 and gems -20 to 80,
    // above the button's upper edge at -75.
    popup._moneyEarnText = &CountLine(choices, CurrencyType::Money, 150.0f);
    popup._gemsEarnText = &CountLine(choices, CurrencyType::Gems, 30.0f);
    // Built with room for a value, which the advertisement caption below takes: it is centred at
    // -0.22 × 170 = -37.4 and spans about -67 to -7.
    Engine::Button& more =
        PlacedButton(choices, "GetMoreSeconds", "More time", WidgetPalette::Warn, ChoiceButton, {0.0f, -160.0f}, true);
    PlacedLabel(more.GetSceneObject(), "Caption", "watch an ad", WidgetTextSizes::Small, WidgetPalette::TextLight,
                {ChoiceButton.x - 20.0f, 60.0f}, {0.0f, -ChoiceButton.y * 0.22f});
    popup._getMoreSecondsButton = &more;
    popup._abortMissionButton =
        &PlacedButton(choices, "AbortMission", "Collect and leave", WidgetPalette::PanelInset, LeaveButton,
                      {0.0f, -370.0f});
    // Placed on the panel rather than on the choices, where it spans -220 to 140. It overlaps the
    // buttons' area, which works because StartCountdown hides the choices before it shows the
    // countdown.
    popup._countdownTimer = &PlacedCountdown(panel, {0.0f, -40.0f});
    return object;
}

SceneObject& BuildBonusLevelPricePopup() {
    SceneObject& object = PopupObject("BonusLevelPricePopup");
    auto& popup = object.AddComponent<BonusLevelPricePopup>();
    SceneObject& panel = FightPopupPanels(popup, object, "Money tower");
    SceneObject& info = *popup._mainPanel;
    // From the top, the coin spans 110 to 270, the message -170 to 90 and the start button -415 to
    // -245, all inside the main panel that makes way for the countdown.
    CurrencyIcon(info, CurrencyType::Money, 160.0f, {0.0f, 190.0f});
    PlacedLabel(info, "Message", "Shoot the money tower down before the time runs out!",
                WidgetTextSizes::Body, WidgetPalette::TextLight, {740.0f, 260.0f}, {0.0f, -40.0f});
    popup._startButton =
        &PlacedButton(info, "Start", "Start", WidgetPalette::Accept, ChoiceButton, {0.0f, -330.0f});
    popup._countdownTimer = &PlacedCountdown(panel, {0.0f, -40.0f});
    return object;
}

// The reward popups' panel with its title, and the claim buttons that their delayed
// showing (on the popup's own object, which is active from the start) reveals.
template <class RewardPopup>
SceneObject& RewardPopupPanel(RewardPopup& popup, SceneObject& object, const char* title, bool withAmounts,
                              ClaimButtons& claim) {
    SceneObject& panel = PopupPanel(popup, object, RewardPanel);
    PlacedLabel(panel, "Title", title, WidgetTextSizes::Title, WidgetPalette::Title, TitleSize,
                {0.0f, RewardTitleY});
    // Handed back through `claim`, so that the caller can wire the amount texts, which differ
    // between the two popups.
    claim = BuildClaimButtons(panel, RewardButtonsY, withAmounts);
    popup._claimFreeButton = claim.Free;
    popup._claimAdsButton = claim.Ads;
    auto& showing = object.AddComponent<ShowingWithDelay>();
    // The whole button row is revealed at once; an element placed directly on the panel, such as
    // the money-tower popup's continue button, is not covered by this delay.
    showing._objectForShowing = {Engine::Ref<SceneObject>(*claim.Row)};
    popup._showingWithDelay = &showing;
    return panel;
}

SceneObject& BuildBossRewardPopup() {
    SceneObject& object = PopupObject("PopupRewardBossDefeated");
    auto& popup = object.AddComponent<PopupRewardBossDefeated>();
    ClaimButtons claim;
    // Amounts are asked for because this popup shows its two sums on the buttons themselves.
    SceneObject& panel = RewardPopupPanel(popup, object, "Boss defeated!", true, claim);
    popup._freeRewardAmountText = claim.FreeAmount;
    popup._adsRewardAmountText = claim.AdsAmount;
    // The fallen enemy tower: a red block with its dark core.
    SceneObject& emblem =
        PlaceChild("Boss", panel, {EmblemSize, EmblemSize}, {0.0f, 120.0f}).GetSceneObject();
    WidgetLooks::AddRounded(emblem, WidgetPalette::Decline).SetRaycastTarget(false);
    // The core is 99 units across, 45% of the emblem, and centred in it. Neither image takes
    // raycasts, as the emblem is decoration.
    WidgetLooks::AddRounded(
        PlaceChild("Core", emblem, {EmblemSize * 0.45f, EmblemSize * 0.45f}, {}).GetSceneObject(),
        WidgetPalette::Panel)
        .SetRaycastTarget(false);
    PlacedLabel(panel, "Caption", "Your reward for the boss", WidgetTextSizes::Body, WidgetPalette::TextLight,
                {760.0f, 80.0f}, {0.0f, -80.0f});
    return object;
}

SceneObject& BuildMoneyTowerWinPopup() {
    SceneObject& object = PopupObject("MoneyTowerWinPopup");
    auto& popup = object.AddComponent<MoneyTowerWinPopup>();
    ClaimButtons claim;
    // No amounts on the buttons: two currencies are paid, so the sums stand in the columns above
    // and ClaimButtons' text pointers remain null.
    SceneObject& panel = RewardPopupPanel(popup, object, "Money tower", false, claim);
    PlacedLabel(panel, "Caption", "Collected in this fight", WidgetTextSizes::Body, WidgetPalette::TextDim,
                {760.0f, 70.0f}, {0.0f, 260.0f});
    PlacedLabel(panel, "AdsCaption", "with an ad", WidgetTextSizes::Small, WidgetPalette::TextDim,
                {240.0f, 50.0f}, {AdsColumnX, 180.0f}, Engine::TextAlignment::MiddleLeft);
    // Ties a currency and its height to the two popup fields that receive its texts. Pointers to
    // members let one loop fill the four fields, so a further currency needs its fields and one
    // more entry here.
    const struct {
        CurrencyType Type;
        float Y;
        Engine::Ref<Engine::Text> MoneyTowerWinPopup::*Free;
        Engine::Ref<Engine::Text> MoneyTowerWinPopup::*Ads;
    } lines[] = {
        {CurrencyType::Money, 90.0f, &MoneyTowerWinPopup::_freeMoneyAmountText,
         &MoneyTowerWinPopup::_adsMoneyAmountText},
        {CurrencyType::Gems, -40.0f, &MoneyTowerWinPopup::_freeGemsAmountText,
         &MoneyTowerWinPopup::_adsGemsAmountText},
    };
    for (const auto& line : lines) {
        // CountLine draws the icon and the free count; the advertised count stands at the same
        // height in the right column and has no icon of its own.
        popup.*line.Free = &CountLine(panel, line.Type, line.Y, FreeColumnX);
        popup.*line.Ads = &PlacedLabel(panel, line.Type == CurrencyType::Money ? "AdsMoney" : "AdsGems", "0",
                                       WidgetTextSizes::Title, WidgetPalette::Warn, {240.0f, 100.0f},
                                       {AdsColumnX, line.Y}, Engine::TextAlignment::MiddleLeft);
    }
    // Occupies the same place as the claim row, since a fight offers either the claim or the
    // continue button. Showing both would put them on top of each other.
    popup._continueButton = &PlacedButton(panel, "Continue", "Continue", WidgetPalette::Accept, ChoiceButton,
                                          {0.0f, RewardButtonsY});
    return object;
}

} // namespace

void RegisterResultPopupTemplates() {
    Popups::RegisterPopupTemplates();
    // The first name registered below stands for the whole set, so a repeated call changes nothing
    // here. A new template belongs after this check, and the win popup's registration has to
    // remain for the check to work.
    if (Engine::TemplateRegistry::Get().Has("RuntimeWinPopup")) {
        return;
    }
    Popups::RegisterPopupTemplate<RuntimeWinPopup>("RuntimeWinPopup", BuildWinPopup);
    // The registered name is that of the built object and differs from the class name here, so a
    // lookup for "RuntimeLosePopup" would not match this entry.
    Popups::RegisterPopupTemplate<RuntimeLosePopup>("LosePopup", BuildLosePopup);
    Popups::RegisterPopupTemplate<MoreTimePopup>("MoreTimePopup", BuildMoreTimePopup);
    Popups::RegisterPopupTemplate<BonusLevelPricePopup>("BonusLevelPricePopup", BuildBonusLevelPricePopup);
    Popups::RegisterPopupTemplate<PopupRewardBossDefeated>("PopupRewardBossDefeated", BuildBossRewardPopup);
    Popups::RegisterPopupTemplate<MoneyTowerWinPopup>("MoneyTowerWinPopup", BuildMoneyTowerWinPopup);
}

} // namespace Rampart::UI::Results
