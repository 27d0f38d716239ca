/*
 * Switches the parts of the head-up display as the level changes stage. Listen subscribes to two
 * shared events: a loaded level goes to InitUI, which stores it and initialises both interfaces,
 * and a new stage goes to UpdateUI. UpdateUI asks ViewOf what the stage shows and applies the
 * answer to the objects and the currency counters. InitUI ends in UpdateUI as well, so both events
 * come together there.
 */
#include "ui/hud/UIHandler.h"

#include "battle/level/Level.h"
#include "battle/level/LevelLoadedGameEvent.h"
#include "battle/level/LevelStageGameEvent.h"
#include "engine/objects/SceneObject.h"
#include "meta/currency/CurrenciesManager.h"
#include "ui/hud/ConstructorUIHandler.h"
#include "ui/hud/FightUIHandler.h"
#include "ui/hud/ShowLook.h"
#include "ui/hud/TimerForShowInterstitial.h"

#include <utility>

namespace Rampart::UI::Hud {

using Corvane::Rampart::Core::Level;
using Corvane::Rampart::Core::Meta::Economic::Currencies::CurrenciesManager;

UIHandler::StageView UIHandler::ViewOf(LevelStage stage, bool isCutScene) {
    switch (stage) {
    case LevelStage::Constructor:
        // Members not named in the braces keep their defaults, so the fight interface is off here.
        return {.ConstructorUI = true, .Countdown = true, .Currencies = Counters::Constructor};
    case LevelStage::Fight:
        return {.FightUI = true, .Currencies = isCutScene ? Counters::None : Counters::Stars};
    case LevelStage::AfterFight:
        // Both interfaces and the countdown go off, while the counters stay as the previous stage
        // left them.
        return {.Currencies = Counters::Unchanged};
    case LevelStage::None:
    case LevelStage::Transition:
        break;
    }
    // The counters must be named here, because the member's default is Unchanged and would leave
    // the previous stage's counters on screen.
    return {.Currencies = Counters::None};
}

void UIHandler::Listen(std::shared_ptr<Corvane::Rampart::Core::LevelLoadedGameEvent> levelLoaded,
                       std::shared_ptr<Corvane::Rampart::Core::LevelStageGameEvent> levelStage) {
    // The stored ids belong to the events held so far, so the listeners have to be removed before
    // those pointers are replaced.
    Unsubscribe();
    _levelLoadedEvent = std::move(levelLoaded);
    _levelStageEvent = std::move(levelStage);
    const Engine::Ref<UIHandler> self(*this);
    if (_levelLoadedEvent) {
        _loadedListener = _levelLoadedEvent->AddListener([self](Engine::Ref<Level> level) {
            if (UIHandler* handler = self.Get(); handler != nullptr && level) {
                handler->InitUI(*level);
            }
        });
    }
    if (_levelStageEvent) {
        _stageListener = _levelStageEvent->AddListener([self](LevelStage stage) {
            if (UIHandler* handler = self.Get()) {
                handler->UpdateUI(stage);
            }
        });
    }
}

void UIHandler::InitUI(Level& level) {
    // Stored before UpdateUI runs, which reads the cut-scene flag from it.
    _level = Engine::Ref<Level>(level);
    if (ConstructorUIHandler* constructor = _constructorUI.Get()) {
        constructor->Init(level);
    }
    if (FightUIHandler* fight = _fightUI.Get()) {
        fight->Init(level);
    }
    // The stage is taken from the level itself, so the display is right even if no stage event
    // follows the loading.
    UpdateUI(level.CurrentStage());
}

void UIHandler::UpdateUI(LevelStage stage) {
    const Level* level = _level.Get();
    const StageView view = ViewOf(stage, level != nullptr && level->IsCutScene());
    ShowLook(_constructorUI, view.ConstructorUI);
    // ShowLook skips an object that is already on, but Activate still runs at each update to the
    // build stage.
    if (view.ConstructorUI) {
        if (ConstructorUIHandler* constructor = _constructorUI.Get()) {
            constructor->Activate();
        }
    }
    ShowLook(_fightUI, view.FightUI);
    // The timer's object must be active before Init, because RestartInters returns at once on an
    // inactive one and no wait would start. Switching it off also stops a running wait, through
    // the timer's OnDisable.
    ShowLook(_timer, view.Countdown);
    if (view.Countdown) {
        if (TimerForShowInterstitial* timer = _timer.Get()) {
            timer->Init();
        }
    }
    ShowCounters(view.Currencies);
}

Level* UIHandler::CurrentLevel() const {
    return _level.Get();
}

void UIHandler::ShowMainUI(bool show) {
    if (Engine::SceneObject* main = _mainUI.Get()) {
        main->SetActive(show);
    }
}

void UIHandler::Start() {
    // A level bound before Start has already set the view, and switching to None here would hide
    // it again.
    if (!_level) {
        UpdateUI(LevelStage::None);
    }
}

void UIHandler::OnDestroy() {
    Unsubscribe();
}

void UIHandler::ShowCounters(Counters counters) {
    switch (counters) {
    case Counters::Constructor:
        CurrenciesManager::ShowConstructorCurrencies();
        break;
    case Counters::Stars:
        CurrenciesManager::ShowStarsPresenter();
        break;
    case Counters::None:
        CurrenciesManager::HideAll();
        break;
    case Counters::Unchanged:
        break;
    }
}

void UIHandler::Unsubscribe() {
    if (_levelLoadedEvent && _loadedListener != 0) {
        _levelLoadedEvent->RemoveListener(_loadedListener);
    }
    if (_levelStageEvent && _stageListener != 0) {
        _levelStageEvent->RemoveListener(_stageListener);
    }
    // With both ids at 0 a repeated call removes nothing, as when OnDestroy follows a Listen that
    // was given null events.
    _loadedListener = 0;
    _stageListener = 0;
}

} // namespace Rampart::UI::Hud
