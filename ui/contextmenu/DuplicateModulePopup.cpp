/*
 * Offers to raise one module's level in return for a rewarded advertisement. Initialize must run
 * before the popup starts: it works out the level on offer, and OnStart closes the popup silently
 * when there is none. A tap then leads either to closing or to an advertisement request, whose
 * callbacks close the popup or raise the module first. Two flags guard this path: one marks the
 * choice as made, the other that an advertisement is awaited, and the buttons and callbacks act
 * only in the state they expect.
 */
#include "ui/contextmenu/DuplicateModulePopup.h"

#include "app/ads/AdsManager.h"
#include "app/saving/SaveSystem.h"
#include "app/sound/SoundPlayer.h"
#include "battle/tower/BlockConfig.h"
#include "battle/tower/ConstructorConfig.h"
#include "engine/log/Log.h"
#include "engine/objects/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/constructor/ModuleIcon.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace Rampart::UI::ContextMenu {

std::string DuplicateModulePopup::LevelText(int level) {
    return fmt::format("关卡 {0}", level);
}

void DuplicateModulePopup::OnAwake() {
    // Listeners hold a Ref, not `this`, so a click that arrives after the popup is destroyed does
    // nothing.
    const Engine::Ref<DuplicateModulePopup> self(*this);
    if (Engine::Button* no = _noThenks.Get()) {
        no->OnClick.AddListener([self] {
            if (DuplicateModulePopup* popup = self.Get(); popup != nullptr && popup->CanChoose()) {
                popup->_chosen = true;
                popup->Close();
            }
        });
    }
    if (Engine::Button* ads = _showAds.Get()) {
        ads->OnClick.AddListener([self] {
            if (DuplicateModulePopup* popup = self.Get()) {
                popup->ShowAds();
            }
        });
    }
}

void DuplicateModulePopup::Initialize(const Engine::Ref<Block>& block) {
    _targetModule = block;
    // Cleared before the early returns, so that each of them leaves "no offer" for OnStart to
    // find, even after an earlier Initialize.
    _offeredLevel = 0;
    const Block* target = block.Get();
    const Battle::Tower::BlockConfig* config =
        target != nullptr ? Battle::Tower::ConstructorConfig::Instance().GetBlockConfig(target->Type())
                          : nullptr;
    if (config == nullptr) {
        Engine::Log::Warning("DuplicateModulePopup: {}; nothing is offered",
                             target == nullptr ? "the module is gone"
                                               : "the module's kind has no catalogue entry");
        return;
    }
    const int level = target->LevelBase();
    // A kind with fewer levels stops at its last one.
    const int offered = std::min({DuplicateLevel, config->MaxLevel(), target->MaxLevel()});
    // A module at level 2 of a kind with 5 levels is offered 4; with 3 levels it is offered 3. One
    // already at 3 of 3, or at 4 or above, gets no offer.
    if (offered <= level) {
        Engine::Log::Info("DuplicateModulePopup: '{}' at level {} can go no higher; nothing is offered",
                          config->Name, level);
        return;
    }
    _offeredLevel = offered;
    if (Engine::Text* now = _levelNow.Get()) {
        now->SetText(LevelText(level));
    }
    if (Engine::Text* next = _levelNext.Get()) {
        next->SetText(LevelText(offered));
    }
    if (Engine::Text* price = _price.Get()) {
        // The price is the one for the current level, not the offered one, and reads 0 when the
        // catalogue has none.
        price->SetText(std::to_string(config->GetPrice(level).value_or(0)));
    }
    for (const Engine::Ref<Engine::SceneObject>* holder : {&_iconNow, &_iconsNext}) {
        if (Engine::SceneObject* icon = holder->Get()) {
            Constructor::BuildModuleIcon(*icon, target->Type());
        }
    }
}

void DuplicateModulePopup::OnStart() {
    if (_offeredLevel == 0) {
        // Marked as chosen first, so no button can act while the popup closes.
        _chosen = true;
        CloseMute();
        return;
    }
    App::Ads::AdsManager::RaiseAdOffer(App::Ads::AdRewardType::Rwd_DuplicateModule);
}

void DuplicateModulePopup::SetButtonsInteractable(bool interactable) {
    for (const Engine::Ref<Engine::Button>* button : {&_noThenks, &_showAds}) {
        if (Engine::Button* shown = button->Get()) {
            shown->SetInteractable(interactable);
        }
    }
}

void DuplicateModulePopup::ShowAds() {
    if (!CanChoose() || _offeredLevel == 0) {
        return;
    }
    // Set before the request goes out: a callback that ran inside ShowReward would otherwise find
    // nothing pending and be ignored.
    _adPending = true;
    SetButtonsInteractable(false);
    const Engine::Ref<DuplicateModulePopup> self(*this);
    const auto leave = [self] {
        DuplicateModulePopup* popup = self.Get();
        // The first callback to arrive clears the pending flag, so a later one for the same
        // request changes nothing.
        if (popup == nullptr || !popup->_adPending) {
            return;
        }
        popup->_adPending = false;
        popup->_chosen = true;
        popup->Close();
    };
    App::Ads::RewardInstructions request;
    request.RewardType = App::Ads::AdRewardType::Rwd_DuplicateModule;
    request.OnSuccess = [self] {
        DuplicateModulePopup* popup = self.Get();
        // Unlike the refusal path, a reward also checks that the popup is still open, since it
        // would change the module.
        if (popup == nullptr || !popup->_adPending || popup->IsClosed()) {
            return;
        }
        popup->_adPending = false;
        popup->_chosen = true;
        popup->DuplicateModuleInvoke();
    };
    request.OnCancel = leave;
    request.OnNotAvailable = leave;
    App::Ads::AdsManager::ShowReward(std::move(request));
}

void DuplicateModulePopup::DuplicateModuleInvoke() {
    Block* block = _targetModule.Get();
    // Checked again because the module can change while the advertisement runs. If 4 was offered
    // and the module has reached 4 meanwhile, it is left as it is.
    if (block != nullptr && _offeredLevel > block->LevelBase() && _offeredLevel <= block->MaxLevel()) {
        App::Sound::SoundPlayer::PlaySoundFx(App::Sound::SoundType::MergeSound);
        block->SetLevel(_offeredLevel);
        // Saved after SetLevel, so the file holds the new level.
        App::Saving::SaveSystem::SaveAll();
    } else {
        Engine::Log::Warning("DuplicateModulePopup: the module is gone or changed; it is not raised");
    }
    Close();
}

} // namespace Rampart::UI::ContextMenu
