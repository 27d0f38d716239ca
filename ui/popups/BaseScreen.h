#pragma once
// `BaseScreen`: hosts the popups of its scene. It opens a catalogue template by class
// or by name one frame after the request — a backdrop first, then the popup, both under
// `popupsParentToScale` — and keeps each open popup paired with its own backdrop, last
// opened on top. Requests made in one frame are carried out together in the next, in
// request order, each with its own backdrop.
//
// A close takes the closing popup's own entry and its own backdrop off the stack,
// wherever the popup is in it (a normal close raises the backdrop's OnClose; a fast
// close destroys the backdrop at once). A popup destroyed without closing (its scene
// went, code destroyed it) loses its entry and backdrop at the screen's next late
// update. `PopupsCountChanged` tells the backdrops left on this screen: a normal close
// reports twice, first the number before the backdrop goes, then the number after it.

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/ui/UiEvent.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupsConfig.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class SceneObject;
class Transform;
} // namespace Engine

namespace Rampart::UI::Popups {

class PopupBackground;

class BaseScreen : public Engine::Behaviour {
public:
    // Set in the editor: where every backdrop and popup of this screen is made.
    Engine::Ref<Engine::Transform> popupsParentToScale;
    // The catalogue; null: the PopupsConfig asset.
    const PopupsConfig* _popupsConfig = nullptr;

    // The backdrop made last by any screen; never cleared (it reads as empty once that
    // backdrop is gone).
    static inline Engine::Ref<PopupBackground> CurrentBackground;
    // Every popup opened by any screen, right after it was made.
    static inline Engine::UiEvent<Popup&> PopupOpened;
    // The number of backdrops on the reporting screen's stack.
    static inline Engine::UiEvent<int> PopupsCountChanged;

    // Opens the first catalogue template that makes a T (a popup class or an interface
    // that popups implement), or the template named `popupName`, which must make a T.
    // A missing template throws MissingPopupError now and makes nothing. Next frame:
    // the backdrop and the popup are made, `onOpened` (may be empty) gets the new popup
    // before it starts, `onClose` (may be empty) listens to its Closed, a tap on the
    // backdrop closes it unless `skipBlackButton`, and `needFast` runs the animator of
    // the popup's object 100 times faster.
    template <class T>
    void OpenPopup(std::function<void(T&)> onOpened = {}, std::function<void()> onClose = {},
                   bool skipBlackButton = false, bool needFast = false) {
        const std::string& name = Catalogue().template GetPopup<T>();
        Request(name, Cast<T>(std::move(onOpened)), std::move(onClose), skipBlackButton, needFast);
    }
    template <class T>
    void OpenPopup(std::string_view popupName, std::function<void(T&)> onOpened = {},
                   std::function<void()> onClose = {}, bool skipBlackButton = false, bool needFast = false) {
        const std::string& name = Catalogue().template GetPopup<T>(popupName);
        Request(name, Cast<T>(std::move(onOpened)), std::move(onClose), skipBlackButton, needFast);
    }

    // A popup's own close (Popup::Close, CloseMute): its entry and its backdrop leave
    // the stack, the backdrop hears OnClose. Nothing for a popup not on this screen.
    void ClosePopup(Popup& popup);
    // A popup's fast close: its entry leaves and its backdrop is destroyed at once; no
    // OnClose, no count events.
    void FastClose(Popup& popup);
    // Close / FastClose of the top popup; nothing when none is open.
    void CloseCurrentPopup();
    void CloseCurrentFast();

    int PopupCount() const { return static_cast<int>(_entries.size()); }
    // The open popups, bottom first.
    std::vector<Popup*> CurrentPopups() const;
    // The top popup; null when none is open.
    Popup* TopPopup() const;
    // Requests not carried out yet.
    int PendingCount() const { return _pending; }

    void LateUpdate() override;

protected:
    BaseScreen() = default;

private:
    struct Entry {
        Engine::Ref<Popup> Shown;
        Engine::Ref<PopupBackground> Backdrop;
    };
    using Opened = std::function<void(Popup&)>;

    const PopupsConfig& Catalogue() const;
    // Wraps the caller's typed callback: the popup made from a template that makes a T
    // is a T.
    template <class T>
    static Opened Cast(std::function<void(T&)> onOpened) {
        if (!onOpened) {
            return {};
        }
        return [callback = std::move(onOpened)](Popup& popup) {
            if (T* typed = dynamic_cast<T*>(&popup)) {
                callback(*typed);
            } else {
                RefuseOpened(popup);
            }
        };
    }
    // A template registered as one class built another: the opener never sees it.
    static void RefuseOpened(const Popup& popup);
    void Request(const std::string& templateName, Opened onOpened, std::function<void()> onClose,
                 bool skipBlackButton, bool needFast);
    Engine::Routine OpenPopupAsync(std::string templateName, Opened onOpened, std::function<void()> onClose,
                                   bool skipBlackButton, bool needFast);
    PopupBackground& MakeBackdrop();
    Popup* MakePopup(const std::string& templateName);
    int IndexOf(const Popup& popup) const;
    void ReportCount();

    std::vector<Entry> _entries;
    int _pending = 0;
};

} // namespace Rampart::UI::Popups
