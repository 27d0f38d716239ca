/*
 * Ties one slot of the loot-box manager to its widgets. Init binds the slot and subscribes to its
 * state; each state write then runs UpdateView, which picks the views to show, and is passed on to
 * the bar. Update only keeps the countdown text current between state writes. Taps, drags and
 * buttons change nothing here directly: they go to the manager, and what it writes to the slot
 * comes back through the subscription. Start and OnDestroy pair up the widget listeners, while
 * Init and Unbind pair up the slot's.
 */
#include "ui/constructor/LootSlotPresenter.h"

#include "app/ads/AdRewardType.h"
#include "app/ads/AdsManager.h"
#include "app/ads/RewardInstructions.h"
#include "battle/tower/BlockConfig.h"
#include "engine/input/Input.h"
#include "engine/log/Contract.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "meta/lootbox/ILootSlotHandler.h"
#include "ui/constructor/BuildPlane.h"
#include "ui/constructor/ModuleIcon.h"
#include "ui/widgets/InputActionHandler.h"
#include "ui/widgets/TimerView.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace Rampart::UI::Constructor {
namespace {

using State = LootSlotPresenter::Slot::State;

// An unset or destroyed view is skipped, so a layout may leave out parts.
void Show(const Engine::Ref<Engine::SceneObject>& object, bool shown) {
    if (Engine::SceneObject* target = object.Get()) {
        target->SetActive(shown);
    }
}

void Show(const Engine::Ref<Engine::Button>& button, bool shown) {
    if (Engine::Button* target = button.Get()) {
        target->GetSceneObject().SetActive(shown);
    }
}

} // namespace

// May be called again for another slot. The handler is checked before Unbind, so a refused call
// leaves the earlier binding working; Unbind must come before the new handler and slot are stored,
// since it needs the old ones to unsubscribe.
void LootSlotPresenter::Init(Corvane::Rampart::Core::LootBox::ILootSlotHandler& handler, Slot& slot) {
    auto* owner = dynamic_cast<Engine::Component*>(&handler);
    if (owner == nullptr) {
        Engine::ContractFailed("LootSlotPresenter '{}': Init refused: the handler is the loot-box manager, a "
                               "component",
                               Name());
        return;
    }
    Unbind();
    _handler = Engine::Ref<Engine::Component>(owner);
    _slot = &slot;
    // A block taken out of the slot starts on the build plane under the slot.
    slot.Position = PointOnBuildPlane(ScreenPosition());
    const Engine::Ref<LootSlotPresenter> self(*this);
    // This callback is stored in the slot, outside the presenter, so it holds a reference and
    // answers a zero point once the presenter is gone.
    slot.ScreenPos = [self] {
        return self ? self->ScreenPosition() : Engine::Vector2{};
    };
    // Captures the bare this, which is valid only because Unbind removes the subscription before
    // the presenter goes.
    _stateSubscription = slot.StateChanged.Subscribe([this](State) {
        UpdateView();
        SlotStateChanged.Raise(*this);
    });
    // Forgets what the previous slot showed. Otherwise a new slot with an equal block, or with the
    // same seconds left, would be taken as already drawn.
    _shownBlock = {::Rampart::Battle::Tower::BlockType::Gun, 0};
    _shownSeconds = -1;
    UpdateView();
}

// The bare slot pointer is read only through here, where the manager's reference vouches for it.
// Callers must test for null each time and not keep the result.
LootSlotPresenter::Slot* LootSlotPresenter::BoundSlot() const {
    // The slots live as long as their manager.
    return _handler ? _slot : nullptr;
}

// The reference is held as a component, because that is what tells when the manager has died; the
// interface is cast back from it on each call, giving null once it has.
Corvane::Rampart::Core::LootBox::ILootSlotHandler* LootSlotPresenter::Handler() const {
    return dynamic_cast<Corvane::Rampart::Core::LootBox::ILootSlotHandler*>(_handler.Get());
}

// Safe to repeat: the first call clears the handler, so the next finds no slot and only resets the
// fields. With the manager already gone, the slot is not touched.
void LootSlotPresenter::Unbind() {
    if (Slot* slot = BoundSlot()) {
        slot->StateChanged.Unsubscribe(_stateSubscription);
        slot->ScreenPos = nullptr;
    }
    _handler.Reset();
    _slot = nullptr;
    _stateSubscription = 0;
}

Engine::Vector2 LootSlotPresenter::ScreenPosition() const {
    const auto* rect = GetSceneObject().GetComponent<Engine::RectTransform>();
    if (rect == nullptr) {
        return {};
    }
    Engine::Vector3 corners[4];
    rect->GetWorldCorners(corners);
    // Corners 0 and 2 lie diagonally, so their mean is the centre: (100, 40) and (180, 120) give
    // (140, 80).
    return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
}

void LootSlotPresenter::UpdateView() {
    const Slot* slot = BoundSlot();
    if (slot == nullptr) {
        return;
    }
    switch (slot->CurrentState()) {
    case State::Empty:
    case State::InAir:
        Show(_lootBoxView, false);
        Show(_itemSlotView, true);
        Show(_blockSlotItemView, false);
        Show(_blockSlotEmptyView, true);
        break;
    case State::CanUnlock:
    case State::Unlocking: {
        Show(_lootBoxView, true);
        Show(_itemSlotView, false);
        // The time left, not the state, picks the button, so both states share this branch. At
        // exactly zero the open button shows and the timer is hidden.
        const bool waiting = slot->TimeLeftInSeconds() > 0.0;
        Show(_openButton, !waiting);
        Show(_openNowButton, waiting);
        if (Widgets::TimerView* timer = _timerView.Get()) {
            timer->GetSceneObject().SetActive(waiting);
        }
        // Forces ShowTime to write the text even if the seconds match the last ones shown.
        _shownSeconds = -1;
        ShowTime();
        break;
    }
    case State::WithLoot:
        Show(_lootBoxView, false);
        Show(_itemSlotView, true);
        Show(_blockSlotItemView, true);
        Show(_blockSlotEmptyView, false);
        ShowBlock();
        break;
    }
}

// Rounds up, so 59.2 seconds left reads 60 and 0.3 reads 1; zero appears only when the time is
// over. Negative time is clamped to 0, which also keeps it from ever matching the -1 marker.
void LootSlotPresenter::ShowTime() {
    const Slot* slot = BoundSlot();
    Widgets::TimerView* timer = _timerView.Get();
    if (slot == nullptr || timer == nullptr) {
        return;
    }
    // The text changes once a second; it is written only then.
    const auto seconds = static_cast<long long>(std::ceil(std::max(slot->TimeLeftInSeconds(), 0.0)));
    if (seconds == _shownSeconds) {
        return;
    }
    _shownSeconds = seconds;
    timer->UpdateTime(static_cast<double>(seconds));
}

void LootSlotPresenter::ShowBlock() {
    const Slot* slot = BoundSlot();
    const auto* handler = Handler();
    // Skips the rebuild when type and level are unchanged, as a state write need not bring a new
    // block.
    if (slot == nullptr || handler == nullptr || slot->BlockInfo == _shownBlock) {
        return;
    }
    _shownBlock = slot->BlockInfo;
    if (Engine::SceneObject* icon = _icon.Get()) {
        const Engine::Transform& pieces = icon->GetTransform();
        // Runs from the last child down, so the indices still to visit stay valid even if a child
        // leaves the list at once.
        for (int i = pieces.ChildCount() - 1; i >= 0; --i) {
            Engine::Object::Destroy(pieces.GetChild(i).GetSceneObject());
        }
        // A block the catalogue has no icon for shows the plain plate.
        if (!handler->GetIcon(*slot).empty()) {
            BuildModuleIcon(*icon, slot->BlockInfo.Type);
        }
    }
    if (Engine::Text* level = _levelField.Get()) {
        level->SetText("等级 " + std::to_string(slot->BlockInfo.Level));
    }
}

void LootSlotPresenter::Update() {
    if (const Slot* slot = BoundSlot(); slot != nullptr && slot->CurrentState() == State::Unlocking) {
        ShowTime();
    }
}

void LootSlotPresenter::OpenLootBox() {
    auto* handler = Handler();
    if (Slot* slot = BoundSlot(); slot != nullptr && handler != nullptr) {
        handler->OpenWithAnimation(*slot);
    }
}

void LootSlotPresenter::OpenNowLootBox() {
    if (BoundSlot() == nullptr) {
        return;
    }
    // The reward may arrive after this view or the manager has gone. The callback therefore keeps
    // only a reference to the presenter and looks up the handler and slot afresh, doing nothing if
    // either is missing.
    const Engine::Ref<LootSlotPresenter> self(*this);
    App::Ads::RewardInstructions request;
    request.RewardType = App::Ads::AdRewardType::Reward_OpenLootbox;
    // Declined or unavailable, the box stays as it was.
    request.OnSuccess = [self] {
        LootSlotPresenter* presenter = self.Get();
        auto* handler = presenter != nullptr ? presenter->Handler() : nullptr;
        Slot* slot = presenter != nullptr ? presenter->BoundSlot() : nullptr;
        if (handler == nullptr || slot == nullptr) {
            return;
        }
        // The wait has to be ended first; OpenLootBox then takes the same path as the ordinary
        // open button.
        handler->FinishUnlocking(*slot);
        presenter->OpenLootBox();
    };
    App::Ads::AdsManager::ShowReward(std::move(request));
}

void LootSlotPresenter::OnClicked() {
    auto* handler = Handler();
    if (Slot* slot = BoundSlot(); slot != nullptr && handler != nullptr) {
        handler->Select(*this, *slot);
    }
}

void LootSlotPresenter::OnDragStarted() {
    auto* handler = Handler();
    Slot* slot = BoundSlot();
    if (slot == nullptr || handler == nullptr || slot->CurrentState() != State::WithLoot) {
        return;
    }
    // The block starts under the finger, in hand from its first frame.
    slot->Position = PointOnBuildPlane(Engine::Input::MousePosition());
    // Called after Position is written, so the manager receives the slot with the finger's place
    // already in it.
    handler->Create(*slot);
}

::Rampart::Battle::Tower::BlockConfig* LootSlotPresenter::BlockConfig() const {
    // Null in any state but WithLoot, so a selection kept after the block was taken out yields no
    // config.
    const Slot* slot = BoundSlot();
    const auto* handler = Handler();
    if (slot == nullptr || handler == nullptr || slot->CurrentState() != State::WithLoot) {
        return nullptr;
    }
    return handler->GetConfig(*slot);
}

int LootSlotPresenter::Level() const {
    const Slot* slot = BoundSlot();
    // Falls back to level 1 while unbound; the slot's state is not checked, unlike in BlockConfig.
    return slot != nullptr ? slot->BlockInfo.Level : 1;
}

void LootSlotPresenter::Select() {
    Show(_highlighter, true);
}

void LootSlotPresenter::UnSelect() {
    Show(_highlighter, false);
}

void LootSlotPresenter::Start() {
    const Engine::Ref<LootSlotPresenter> self(*this);
    // The listener ids are kept so that OnDestroy can remove exactly these listeners from widgets
    // that may outlive the presenter.
    if (auto* input = _inputActionHandler.Get()) {
        _clickedListener = input->Clicked.AddListener([self] {
            if (self) {
                self->OnClicked();
            }
        });
        _dragListener = input->DragStarted.AddListener([self] {
            if (self) {
                self->OnDragStarted();
            }
        });
    }
    if (auto* open = _openButton.Get()) {
        _openListener = open->OnClick.AddListener([self] {
            if (self) {
                self->OpenLootBox();
            }
        });
    }
    if (auto* openNow = _openNowButton.Get()) {
        _openNowListener = openNow->OnClick.AddListener([self] {
            if (self) {
                self->OpenNowLootBox();
            }
        });
    }
}

void LootSlotPresenter::OnDestroy() {
    Unbind();
    if (auto* input = _inputActionHandler.Get()) {
        input->Clicked.RemoveListener(_clickedListener);
        input->DragStarted.RemoveListener(_dragListener);
    }
    if (auto* open = _openButton.Get()) {
        open->OnClick.RemoveListener(_openListener);
    }
    if (auto* openNow = _openNowButton.Get()) {
        openNow->OnClick.RemoveListener(_openNowListener);
    }
}

LootSlotPresenter::~LootSlotPresenter() {
    // Covers a presenter that is destroyed without OnDestroy having run; after OnDestroy it finds
    // nothing left to undo.
    Unbind();
}

} // namespace Rampart::UI::Constructor
