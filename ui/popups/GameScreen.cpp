/*
 * Connects the event bus to the popup stack: `Awake` records the screen as the newest and
 * subscribes one handler per popup key, and `OnDestroy` drops the subscriptions. A handler first
 * asks `IsNewest`, then queues a named popup through `OpenPopup`, so the popup itself appears a
 * frame after the key. Payloads travel inside the opener callback, close actions as the close
 * callback.
 */
#include "ui/popups/GameScreen.h"

#include "app/sound/SoundPlayer.h"
#include "battle/constructor/ConstructorBlock.h"
#include "battle/data/ViewPopupData.h"
#include "core/events/EventManager.h"
#include "core/events/GameStatesEM.h"
#include "core/events/PopupsEnum.h"
#include "meta/currency/CompositeCurrencyData.h"
#include "ui/popups/IInitializedPopup.h"
#include "ui/popups/ViewPopup.h"

namespace Rampart::UI::Popups {
namespace {

using Tq::EventManager::EventManager;
using Reward = Corvane::Rampart::Core::Meta::Economic::Currencies::CompositeCurrencyData;
using Module = Engine::Ref<Corvane::Rampart::Core::Constructor::ConstructorBlock>;
using ViewData = Corvane::Rampart::Core::Data::ViewPopupData;

// Opens `name` on `screen` initialised with the key's payload.
template <class Payload>
void OpenWith(GameScreen& screen, const char* name, const Payload& payload) {
    // The payload is copied into the callback because the popup is made a frame later, when the
    // publisher's object may be gone. The final `true` keeps a backdrop tap from closing the
    // popup.
    screen.OpenPopup<IInitializedPopup<Payload>>(
        name, [payload](IInitializedPopup<Payload>& popup) { popup.Initialize(payload); }, {}, true);
}

} // namespace

// The latest `Awake` wins. When the newest screen is destroyed `_instance` reads as null, so an
// older screen still alive does not become the newest again.
bool GameScreen::IsNewest() const {
    return _instance.Get() == this;
}

void GameScreen::Awake() {
    _instance = this;
    Subscribe();
}

void GameScreen::OnDestroy() {
    disp.Dispose();
}

void GameScreen::Subscribe() {
    // Every live game screen hears the keys; only the newest opens, so that a key
    // makes one popup while an old screen waits to be unloaded. The subscriptions go
    // with the screen, so `this` is alive whenever a handler runs.
    disp.Add(EventManager::Add(PopupsEnum::OpenStartGame, [this] {
        if (IsNewest()) {
            // The game starts from the popup's Closed event; `false` leaves the backdrop tap
            // active, so tapping outside the popup starts the game too.
            OpenPopup<Popup>(
                "StartGamePopup", {}, [] { EventManager::Invoke(GameStatesEM::StartGame); }, false);
        }
    }));
    disp.Add(EventManager::Add<Reward>(PopupsEnum::OpenLosePopup, [this](const Reward& reward) {
        if (IsNewest()) {
            OpenWith(*this, "LosePopup", reward);
        }
    }));
    disp.Add(EventManager::Add<Reward>(PopupsEnum::OpenWinPopup, [this](const Reward& reward) {
        if (IsNewest()) {
            OpenWith(*this, "RuntimeWinPopup", reward);
        }
    }));
    disp.Add(EventManager::Add(PopupsEnum::OpenChestPopup, [this] {
        if (IsNewest()) {
            OpenPopup<Popup>("ChestPopup", {}, {}, true);
        }
    }));
    disp.Add(EventManager::Add(PopupsEnum::OpenWinMoneyTowerPopup, [this] {
        if (IsNewest()) {
            OpenPopup<IInitializedPopup<>>(
                "MoneyTowerWinPopup", [](IInitializedPopup<>& popup) { popup.Initialize(); }, {}, true);
        }
    }));
    disp.Add(EventManager::Add<Module>(PopupsEnum::OpenDuplicateModule, [this](const Module& module) {
        if (IsNewest()) {
            // The payload is a `Ref`, so a block destroyed during the frame of waiting reaches
            // `Initialize` as an empty reference.
            OpenWith(*this, "DuplicateModulePopup", module);
        }
    }));
    disp.Add(EventManager::Add<Reward>(PopupsEnum::OpenRewardBossPopup, [this](const Reward& reward) {
        if (IsNewest()) {
            OpenWith(*this, "PopupRewardBossDefeated", reward);
        }
    }));
    disp.Add(EventManager::Add<ViewData>(PopupsEnum::OpenViewPopup, [this](const ViewData& data) {
        if (IsNewest()) {
            OpenPopup<ViewPopup>(
                "ViewPopup", [](ViewPopup& popup) { popup.Init(); }, data.CloseAction, true);
        }
    }));
    disp.Add(EventManager::Add<ViewData>(PopupsEnum::OpenMoneyTowerInfo, [this](const ViewData& data) {
        if (IsNewest()) {
            OpenPopup<Popup>("BonusLevelPricePopup", {}, data.CloseAction, true);
        }
    }));
}

// Opens on the screen it is called on, without asking `IsNewest`.
void GameScreen::Settings() {
    App::Sound::SoundPlayer::PlaySoundFx(App::Sound::SoundType::Click);
    OpenPopup<Popup>("SettingsPopup", {}, {}, false);
}

} // namespace Rampart::UI::Popups
