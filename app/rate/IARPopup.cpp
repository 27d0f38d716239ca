/*
 * Runs the popup from its first star to its closing. Awake connects the two buttons and the star
 * row to handlers and keeps the ids that OnDestroy needs to disconnect them. Later closes at once,
 * while done hands over to a coroutine that waits, may request the store review, and then closes.
 */
#include "app/rate/IARPopup.h"

#include "app/review/IARManager.h"
#include "core/singletons/StaticInstance.h"
#include "engine/log/Log.h"

namespace Rampart::App::Rate {
namespace {

void SetShown(const Engine::Ref<Engine::Button>& button, bool shown) {
    if (auto* control = button.Get()) {
        control->GetSceneObject().SetActive(shown);
    }
}

} // namespace

void IARPopup::OnAwake() {
    if (auto* later = _laterButton.Get()) {
        _laterListener = later->OnClick.AddListener([this] { OnLaterButtonClicked(); });
    }
    if (auto* done = _doneButton.Get()) {
        _doneListener = done->OnClick.AddListener([this] { OnDoneButtonClicked(); });
    }
    if (auto* stars = _starsReview.Get()) {
        _reviewedSubscription = stars->OnReviewed.Subscribe([this](int index) { OnReviewed(index); });
    }
}

// The listeners capture this, so they are removed before the popup is gone; each reference is
// tested again because its target may already be missing.
void IARPopup::OnDestroy() {
    if (auto* later = _laterButton.Get()) {
        later->OnClick.RemoveListener(_laterListener);
    }
    if (auto* done = _doneButton.Get()) {
        done->OnClick.RemoveListener(_doneListener);
    }
    if (auto* stars = _starsReview.Get()) {
        stars->OnReviewed.Unsubscribe(_reviewedSubscription);
    }
}

// The index is not needed: the row keeps the rating, and a repeated star click just sets the same
// button states.
void IARPopup::OnReviewed(int) {
    SetShown(_laterButton, false);
    SetShown(_doneButton, true);
}

void IARPopup::HideButtons() {
    SetShown(_laterButton, false);
    SetShown(_doneButton, false);
}

void IARPopup::OnLaterButtonClicked() {
    HideButtons();
    Close();
}

void IARPopup::OnDoneButtonClicked() {
    HideButtons();
    Review::IARManager::SetHasRateGame(true);
    StartCoroutine(CloseAfterThanks());
}

Engine::Routine IARPopup::CloseAfterThanks() {
    if (auto* thanks = _thanksText.Get()) {
        thanks->SetActive(true);
    }
    co_await Engine::WaitForSeconds(_delayBeforeClose);
    // Looked up after the wait, since the row could vanish during it; without a row the popup
    // closes with no review.
    const auto* stars = _starsReview.Get();
    // Rating is the clicked index plus one, so the fourth star (index 3) gives 4 and passes, while
    // the third gives 3 and does not.
    if (stars != nullptr && stars->Rating() > 3) {
        try {
            Review::IARManager::ShowReview();
        } catch (const Core::Singletons::InstanceNotFound& error) {
            // The rating is saved either way; a missing review manager must not leave
            // the popup open for good.
            Engine::Log::Warning("Rate prompt: no review is requested: {}", error.what());
        }
    }
    Close();
}

} // namespace Rampart::App::Rate
