#pragma once
// A game screen on a canvas of its own, as the interface scene gives the level's
// popups: the canvas "GameCanvas" (with what `onCanvas` puts on it first, under the
// popups) and its full-screen layer "Popups", the screen opening the templates its
// catalogue lists over the game's backdrop (the test registers them); and a scripted
// publisher for the rewarded advertisements, the advertisement gate reset before and
// after. A fixture takes it as a base after the one that makes the engine.

#include "app/ads/AdsManager.h"
#include "core/screen/GameCanvas.h"
#include "engine/objects/SceneObject.h"
#include "engine/services/ScriptedPublisher.h"
#include "engine/services/Services.h"
#include "engine/ui/RectTransform.h"
#include "ui/popups/GameScreen.h"
#include "ui/popups/PopupsConfig.h"
#include "ui/widgets/WidgetLooks.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace RampartTests {

class ScreenWithAds {
protected:
    explicit ScreenWithAds(std::vector<std::string> popups,
                           const std::function<void(Engine::SceneObject& canvas)>& onCanvas = {}) {
        Rampart::App::Ads::AdsManager::Reset();
        catalogue.popups = std::move(popups);
        catalogue.PopupsBackground = "PopupBackground";
        Engine::SceneObject& canvas = Engine::SceneObject::Create("GameCanvas");
        Rampart::Core::Screen::GameCanvas::AddTo(canvas);
        if (onCanvas) {
            onCanvas(canvas);
        }
        Engine::RectTransform& layer = Engine::RectTransform::Create("Popups", &canvas);
        Rampart::UI::Widgets::WidgetLooks::Stretch(layer);
        screen = &canvas.AddComponent<Rampart::UI::Popups::GameScreen>();
        screen->_popupsConfig = &catalogue;
        screen->popupsParentToScale = &layer.GetTransform();
    }
    ~ScreenWithAds() { Rampart::App::Ads::AdsManager::Reset(); }
    ScreenWithAds(const ScreenWithAds&) = delete;
    ScreenWithAds& operator=(const ScreenWithAds&) = delete;

    // The latest rewarded request's advertisement: watched to its reward, or closed early.
    void Grant() {
        publisher.RewardedDisplayed();
        publisher.RewardedGranted();
        publisher.RewardedHidden();
    }
    void Decline() {
        publisher.RewardedDisplayed();
        publisher.RewardedHidden();
    }

    Engine::Services::ScriptedPublisher publisher;
    Engine::Services::ScopedService<Engine::Services::IPublisher> publisherScope{publisher};
    Rampart::UI::Popups::PopupsConfig catalogue;
    Rampart::UI::Popups::GameScreen* screen = nullptr;
};

} // namespace RampartTests
