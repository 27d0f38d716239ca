/*
 * Turns a request into a popup through a coroutine: `Request` counts it, and a frame later
 * `OpenPopupAsync` makes the backdrop and the popup, pushes the pair onto `_entries`, hands the
 * popup to its opener and announces it. `_entries` is the state the rest shares: closing looks the
 * popup up there and removes its pair, and `LateUpdate` sweeps out pairs whose popup died without
 * closing. Listeners hear the stack's size through `PopupsCountChanged`.
 */
#include "ui/popups/BaseScreen.h"

#include "engine/animation/Animator.h"
#include "engine/log/Log.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/scenes/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "ui/popups/PopupBackground.h"

#include <stdexcept>

namespace Rampart::UI::Popups {
namespace {

// The animator speed of a popup opened fast.
constexpr float FastAnimatorSpeed = 100.0f;

} // namespace

const PopupsConfig& BaseScreen::Catalogue() const {
    return _popupsConfig != nullptr ? *_popupsConfig : PopupsConfig::Instance();
}

void BaseScreen::RefuseOpened(const Popup& popup) {
    Engine::Log::Error("Popup '{0}' is not of the class its template was registered with; its opener was not "
                       "called: register the template with the class its builder makes",
                       popup.GetSceneObject().Name());
}

void BaseScreen::Request(const std::string& templateName, Opened onOpened, std::function<void()> onClose,
                         bool skipBlackButton, bool needFast) {
    // Raised before the wait, so that `PendingCount` shows the request while nothing is on the
    // stack yet.
    ++_pending;
    StartCoroutine(
        OpenPopupAsync(templateName, std::move(onOpened), std::move(onClose), skipBlackButton, needFast));
}

// The parameters are taken by value because the routine resumes after the request's caller has
// returned; references to the caller's name or callbacks could dangle by then.
Engine::Routine BaseScreen::OpenPopupAsync(std::string templateName, Opened onOpened,
                                           std::function<void()> onClose, bool skipBlackButton,
                                           bool needFast) {
    co_await Engine::NextFrame();
    // Lowered before the steps that may throw, so a broken template does not leave the count
    // raised.
    --_pending;
    PopupBackground& backdrop = MakeBackdrop();
    backdrop.OnOpen();
    CurrentBackground = &backdrop;
    Popup* made = MakePopup(templateName);
    if (made == nullptr) {
        // The backdrop is not on the stack yet, so the sweep in `LateUpdate` would never find it;
        // it has to go before the throw.
        Engine::Object::Destroy(backdrop.GetSceneObject());
        throw std::logic_error("Popup template '" + templateName + "' has no popup on its root");
    }
    Popup& popup = *made;
    if (auto* animator = popup.GetSceneObject().GetComponent<Engine::Animator>()) {
        animator->SetSpeed(needFast ? FastAnimatorSpeed : 1.0f);
    }
    popup.ParentScreen = this;
    if (onClose) {
        popup.Callbacks.Closed.AddListener(std::move(onClose));
    }
    // On the stack before the opener sees it, so that a close from inside `onOpened`
    // finds its own entry.
    _entries.push_back({&popup, &backdrop});
    if (onOpened) {
        onOpened(popup);
    }
    if (!skipBlackButton) {
        if (Engine::Button* button = backdrop.Button.Get()) {
            // The button may outlive the popup, so the listener holds a `Ref`: a tap after the
            // popup is gone finds it empty and does nothing.
            Engine::Ref<Popup> shown(popup);
            button->OnClick.AddListener([shown] {
                if (Popup* target = shown.Get()) {
                    target->Close();
                }
            });
        }
    }
    PopupOpened.Invoke(popup);
    ReportCount();
}

PopupBackground& BaseScreen::MakeBackdrop() {
    Engine::SceneObject* parent =
        popupsParentToScale ? &popupsParentToScale->GetSceneObject() : &GetSceneObject();
    Engine::SceneObject& object =
        Engine::Instantiate(Engine::Template{Catalogue().PopupsBackground}, parent, false);
    if (auto* backdrop = object.GetComponent<PopupBackground>()) {
        return *backdrop;
    }
    Engine::Object::Destroy(object);
    throw std::logic_error("The backdrop template '" + Catalogue().PopupsBackground +
                           "' has no PopupBackground");
}

// Gives null rather than throwing, because the caller must first remove the backdrop it has
// already made.
Popup* BaseScreen::MakePopup(const std::string& templateName) {
    Engine::SceneObject* parent =
        popupsParentToScale ? &popupsParentToScale->GetSceneObject() : &GetSceneObject();
    Engine::SceneObject& object = Engine::Instantiate(Engine::Template{templateName}, parent, false);
    if (auto* popup = object.GetComponent<Popup>()) {
        return popup;
    }
    Engine::Object::Destroy(object);
    return nullptr;
}

int BaseScreen::IndexOf(const Popup& popup) const {
    for (int i = static_cast<int>(_entries.size()) - 1; i >= 0; --i) {
        if (_entries[static_cast<size_t>(i)].Shown.Get() == &popup) {
            return i;
        }
    }
    return -1;
}

void BaseScreen::ClosePopup(Popup& popup) {
    const int index = IndexOf(popup);
    if (index < 0) {
        return;
    }
    // Copied out because the erase destroys the entry. With three popups open, closing one leaves
    // two entries, so listeners hear 2 + 1 = 3, then 2 from `ReportCount`.
    Engine::Ref<PopupBackground> backdrop = _entries[static_cast<size_t>(index)].Backdrop;
    _entries.erase(_entries.begin() + index);
    // The popup is off the stack, its backdrop not yet.
    PopupsCountChanged.Invoke(PopupCount() + (backdrop ? 1 : 0));
    // Read again after the event, since a listener may have destroyed the backdrop.
    if (PopupBackground* shown = backdrop.Get()) {
        shown->OnClose();
    }
    ReportCount();
}

void BaseScreen::FastClose(Popup& popup) {
    const int index = IndexOf(popup);
    if (index < 0) {
        return;
    }
    Engine::Ref<PopupBackground> backdrop = _entries[static_cast<size_t>(index)].Backdrop;
    _entries.erase(_entries.begin() + index);
    if (PopupBackground* shown = backdrop.Get()) {
        Engine::Object::Destroy(shown->GetSceneObject());
    }
}

void BaseScreen::CloseCurrentPopup() {
    if (Popup* top = TopPopup()) {
        top->Close();
    }
}

void BaseScreen::CloseCurrentFast() {
    if (Popup* top = TopPopup()) {
        top->FastClose();
    }
}

// Also null when the top popup was destroyed without closing and `LateUpdate` has not yet removed
// its entry; closing the current popup then does nothing.
Popup* BaseScreen::TopPopup() const {
    return _entries.empty() ? nullptr : _entries.back().Shown.Get();
}

std::vector<Popup*> BaseScreen::CurrentPopups() const {
    std::vector<Popup*> popups;
    for (const Entry& entry : _entries) {
        if (Popup* popup = entry.Shown.Get()) {
            popups.push_back(popup);
        }
    }
    return popups;
}

void BaseScreen::LateUpdate() {
    bool removed = false;
    // Runs backwards so that an erase shifts only entries already checked. The test compares
    // before it decrements: with two entries the body sees 1, then 0, and the unsigned index never
    // wraps inside it.
    for (size_t i = _entries.size(); i-- > 0;) {
        if (_entries[i].Shown) {
            continue;
        }
        // Gone without a close: nothing will ever take its backdrop away but this.
        if (PopupBackground* backdrop = _entries[i].Backdrop.Get()) {
            Engine::Object::Destroy(backdrop->GetSceneObject());
        }
        _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(i));
        removed = true;
    }
    if (removed) {
        ReportCount();
    }
}

void BaseScreen::ReportCount() {
    PopupsCountChanged.Invoke(PopupCount());
}

} // namespace Rampart::UI::Popups
