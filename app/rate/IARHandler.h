#pragma once
// The rate prompt: on two configured levels the game asks the player for one to five
// stars (IARPopup, with its row of stars StarsReview and Star); four or five lead to
// the store's in-app review, fewer only thank the player. Once rated, never again.
//
// `IARHandler` decides when the prompt opens: on a level load, unless the player has
// rated, when the level value is one of the configured two and not the one the prompt
// last opened on ("LastLevelShowedIAR", saved as soon as it opens). The level makes it
// with its popup listeners and disposes it with its other disposables.
//
// This folder owns the prompt. It uses the event bus, the save system, the review
// manager (app/review), the advertisement settings (app/ads), the levels manager of
// the game context and the popup framework (ui/popups). Main thread only.

#include "app/ads/AdConfigs.h"
#include "core/events/EventDisposal.h"

#include <functional>
#include <string_view>

namespace Rampart::App::Rate {

class IARHandler {
public:
    static constexpr std::string_view LastLevelShowedKey = "LastLevelShowedIAR";

    // Opens the rate popup on the game screen: no callbacks, `skipBlackButton` (a tap
    // on the backdrop does not close it) and `needFast` as the screen's OpenPopup
    // takes them. Returns false when no popup could be opened.
    using PopupOpener = std::function<bool(bool skipBlackButton, bool needFast)>;

    // The game's opener: IARPopup on the newest game screen; false when none lives. A
    // catalogue without the popup throws MissingPopupError, as every popup request does.
    static bool OpenOnGameScreen(bool skipBlackButton, bool needFast);

    // Subscribes to level loads. `adsConfig` null: the asset, on first use.
    explicit IARHandler(PopupOpener openPopup, const Ads::AdConfigs* adsConfig = nullptr);
    ~IARHandler() { Dispose(); }
    IARHandler(const IARHandler&) = delete;
    IARHandler& operator=(const IARHandler&) = delete;

    // Stops listening to level loads; safe to call twice.
    void Dispose() { _disposal.Dispose(); }

    const Ads::AdConfigs& AdsConfig();

private:
    void OnLevelLoaded();

    PopupOpener _openPopup;
    const Ads::AdConfigs* _adsConfig;
    Tq::EventManager::Events::Dispose::EventDisposal _disposal;
};

} // namespace Rampart::App::Rate
