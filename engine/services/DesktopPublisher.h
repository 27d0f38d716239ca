#pragma once
// The desktop publisher: each advertisement is a full-screen overlay with a countdown
// (PublisherAdOverlay). Watching a rewarded one to the end grants its reward; closing
// it early does not. One advertisement at a time: while one shows, none is ready.
// Needs a running engine; without one a show fails to load.

#include "engine/objects/Ref.h"
#include "engine/services/Publisher.h"

namespace Engine::Services {

class PublisherAdOverlay;

class DesktopPublisher final : public IPublisher {
public:
    static constexpr float RewardedSeconds = 5.0f;
    static constexpr float InterstitialSeconds = 3.0f;

    bool IsRewardedAdReady() override;
    bool IsInterstitialAdReady() override;
    void ShowRewardedAd(int placement, RewardedAdCallbacks callbacks) override;
    void ShowInterstitialAd(InterstitialAdCallbacks callbacks) override;
    void ReportAdOffer(int placement) override;

    // The overlay on screen, empty when none.
    Ref<PublisherAdOverlay> Overlay() const { return _overlay; }

private:
    bool IsShowing() const;

    Ref<PublisherAdOverlay> _overlay;
};

// From now on Services::Publisher() hands out, when nothing is installed, the desktop
// publisher: call once the window is open. Defined in PublisherServices.cpp.
void UseDesktopPublisher();

} // namespace Engine::Services
