/*
 * Turns a level load into at most one request for the rate popup. The constructor subscribes to
 * the bus, and the callback runs through early returns: already rated, no levels manager, level
 * prompted last time, level not configured. A load that passes them all reaches the injected
 * opener, and its success is what lets the level be saved.
 */
#include "app/rate/IARHandler.h"

#include "app/rate/IARPopup.h"
#include "app/review/IARManager.h"
#include "app/saving/SaveSystem.h"
#include "battle/context/GameContext.h"
#include "battle/levels/LevelsManager.h"
#include "core/events/EventManager.h"
#include "core/events/GameStatesEM.h"
#include "engine/log/Contract.h"
#include "engine/log/Log.h"
#include "ui/popups/GameScreen.h"

namespace Rampart::App::Rate {

using Saving::SaveSystem;

IARHandler::IARHandler(PopupOpener openPopup, const Ads::AdConfigs* adsConfig)
    : _openPopup(std::move(openPopup)), _adsConfig(adsConfig) {
    // The callback captures this, so the subscription goes into _disposal, which the destructor
    // disposes.
    Tq::EventManager::EventManager::Add(GameStatesEM::LevelLoaded, [this] {
        OnLevelLoaded();
    }).AddTo(_disposal);
}

bool IARHandler::OpenOnGameScreen(bool skipBlackButton, bool needFast) {
    UI::Popups::GameScreen* screen = UI::Popups::GameScreen::Instance();
    if (screen == nullptr) {
        return false;
    }
    screen->OpenPopup<IARPopup>({}, {}, skipBlackButton, needFast);
    return true;
}

const Ads::AdConfigs& IARHandler::AdsConfig() {
    // A config passed in is kept as a bare pointer, so it must outlive the handler.
    if (_adsConfig == nullptr) {
        _adsConfig = &Ads::AdConfigs::Instance();
    }
    return *_adsConfig;
}

void IARHandler::OnLevelLoaded() {
    if (Review::IARManager::HasRateGame()) {
        return;
    }
    auto* context = Corvane::Rampart::Core::Games::GameContext::Instance();
    auto* levels = context != nullptr ? context->LevelsManager.Get() : nullptr;
    if (levels == nullptr) {
        Engine::ContractFailed("Rate prompt: a level loaded without an initialised game context");
        return;
    }
    const int level = levels->ActualLevel();
    // Just the last prompted level is remembered: with levels 5 and 10 configured, reloading 5 is
    // silent, but 5 after 10 prompts again.
    if (level == SaveSystem::Load<int>(LastLevelShowedKey, 0)) {
        return;
    }
    const Ads::AdConfigs& config = AdsConfig();
    if (level != config.LevelForShowIARFirst && level != config.LevelForShowIARSecond) {
        return;
    }
    // Only an opened prompt spends the level: without a screen the player stays eligible.
    if (!_openPopup || !_openPopup(true, false)) {
        Engine::Log::Warning("Rate prompt: level {} asks for it, but no popup could be opened", level);
        return;
    }
    SaveSystem::Save<int>(LastLevelShowedKey, level);
}

} // namespace Rampart::App::Rate
