#pragma once
// `IARPopup`: the rate prompt. Before a star is clicked only "later" can be used; a
// click shows "done". Later closes without saving anything. Done saves that the player
// has rated (at once, so a popup destroyed during the delay still counts), shows the
// thanks text, and after the delay asks the store for its review when the rating is
// four or five, then closes.

#include "app/rate/StarsReview.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneObject.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Button.h"
#include "ui/popups/Popup.h"

namespace Rampart::App::Rate {

class IARPopup final : public UI::Popups::Popup {
public:
    // Set in the editor (the popup's template).
    Engine::Ref<Engine::Button> _laterButton;
    Engine::Ref<Engine::Button> _doneButton;
    Engine::Ref<StarsReview> _starsReview;
    Engine::Ref<Engine::SceneObject> _thanksText;
    // Seconds of game time between "done" and the review.
    float _delayBeforeClose = 1.0f;

    void OnReviewed(int index);
    void OnLaterButtonClicked();
    void OnDoneButtonClicked();

    void OnDestroy() override;
    std::string TypeName() const override { return "IARPopup"; }

protected:
    void OnAwake() override;
    void OnStart() override {}

private:
    Engine::Routine CloseAfterThanks();
    void HideButtons();

    Engine::UiListenerId _laterListener = 0;
    Engine::UiListenerId _doneListener = 0;
    int _reviewedSubscription = 0;
};

} // namespace Rampart::App::Rate
