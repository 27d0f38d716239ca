/*
 * Opens the upgrade popup from the build stage and shows whether something in it can be bought.
 * The look is recomputed from the current level's upgrade manager on every refresh, and the cached
 * answer drives both the mark and the animator. The gems are only the trigger: their count is
 * never read here, a change just asks the manager again. A click looks the manager up afresh, so
 * no pointer to it is kept between levels.
 */
#include "ui/constructor/UpgradeTowerButton.h"

#include "app/sound/SoundPlayer.h"
#include "battle/context/GameContext.h"
#include "battle/level/Level.h"
#include "battle/levels/LevelsManager.h"
#include "battle/upgrades/UpgradeManager.h"
#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "engine/objects/SceneObject.h"
#include "meta/currency/Currency.h"
#include "meta/currency/CurrencyRegistry.h"
#include "ui/popups/GameScreen.h"
#include "ui/upgrades/UpgradePopup.h"

namespace Rampart::UI::Constructor {

using Corvane::Rampart::Core::Level;
using Corvane::Rampart::Core::Meta::Economic::Currencies::CurrencyRegistry;
using Corvane::Rampart::Core::Meta::Economic::Currencies::CurrencyType;

UpgradeTowerButton::UpgradeTowerButton()
    : _canBuyUpgradeBool(Engine::Animator::StringToHash(CanBuyUpgradeBoolName)) {}

// Without a gems currency nothing is subscribed, and the look changes only when a refresh is
// called.
void UpgradeTowerButton::Start() {
    ClickAddListener([this] { OpenSellPopup(); });
    _currency = CurrencyRegistry::Find(CurrencyType::Gems);
    if (_currency) {
        _currencySubscription = _currency->CountChanged.Subscribe([this](int) { ChangeButtonState(); });
    }
    ChangeButtonState();
}

void UpgradeTowerButton::Activate() {
    const auto* context = Corvane::Rampart::Core::Games::GameContext::Instance();
    auto* levels = context != nullptr ? context->LevelsManager.Get() : nullptr;
    // Actual level 2 hides the button and 3 shows it; the look is refreshed in both cases.
    GetSceneObject().SetActive(levels != nullptr && IsShownAt(levels->ActualLevel()));
    Init();
}

void UpgradeTowerButton::Init() {
    ChangeButtonState();
}

void UpgradeTowerButton::ChangeButtonState() {
    const Level* level = Level::Instance();
    const Battle::Upgrades::UpgradeManager* upgrades = level != nullptr ? level->UpgradeManager() : nullptr;
    // A manager that has not been initialised counts as nothing to buy.
    _canBuyUpgrade = upgrades != nullptr && upgrades->IsInitialised() && upgrades->CanBuySomeUpgrades();
    if (Engine::SceneObject* mark = _canBuyMark.Get()) {
        mark->SetActive(_canBuyUpgrade);
    }
    if (Engine::Animator* animator = _animator.Get()) {
        animator->SetBool(_canBuyUpgradeBool, _canBuyUpgrade);
    }
}

void UpgradeTowerButton::OpenSellPopup() {
    App::Sound::SoundPlayer::PlaySoundFx(App::Sound::SoundType::Click);
    Popups::GameScreen* screen = Popups::GameScreen::Instance();
    const Level* level = Level::Instance();
    Battle::Upgrades::UpgradeManager* upgrades = level != nullptr ? level->UpgradeManager() : nullptr;
    if (screen == nullptr || upgrades == nullptr || !upgrades->IsInitialised()) {
        Engine::Log::Warning("UpgradeTowerButton '{0}': no {1}; the upgrades stay closed", Name(),
                             screen == nullptr ? "game screen" : "started upgrade manager in the level");
        return;
    }
    // A double tap opens one popup: the second finds the first pending or open.
    if (screen->PendingCount() > 0 || dynamic_cast<Upgrades::UpgradePopup*>(screen->TopPopup()) != nullptr) {
        return;
    }
    // The popup may be built later than this call, so the callback holds a Ref and leaves the
    // popup without Init if the manager has gone by then.
    const Engine::Ref<Battle::Upgrades::UpgradeManager> manager(*upgrades);
    screen->OpenPopup<Upgrades::UpgradePopup>([manager](Upgrades::UpgradePopup& popup) {
        if (Battle::Upgrades::UpgradeManager* owner = manager.Get()) {
            popup.Init(*owner);
        }
    });
}

// Runs from both OnDestroy and the destructor; clearing the id keeps the second run from passing
// the old one again.
void UpgradeTowerButton::Unsubscribe() {
    if (_currency) {
        _currency->CountChanged.Unsubscribe(_currencySubscription);
    }
    _currencySubscription = 0;
}

void UpgradeTowerButton::OnDestroy() {
    Unsubscribe();
}

UpgradeTowerButton::~UpgradeTowerButton() {
    Unsubscribe();
}

} // namespace Rampart::UI::Constructor
