#pragma once
// `VisualChangeHandlerBase<T>`: the base of a handler of one family of unlockable
// visual variants (T derives from UnlockableVisualData): the family's `Visuals`, the
// unlocked ones, and the selected one, whose identifier is saved under
// "Selected_Visual_ID". A locked variant cannot be selected; unlocking selects it.

#include "app/saving/SaveSystem.h"
#include "app/visuals/UnlockableVisualData.h"
#include "core/behaviours/Multicast.h"
#include "engine/objects/Behaviour.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Rampart::App::Visuals {

template <class T>
class VisualChangeHandlerBase : public Engine::Behaviour {
    static_assert(std::is_base_of_v<UnlockableVisualData, T>, "T is a kind of UnlockableVisualData");

public:
    static constexpr std::string_view SelectedIDKey = "Selected_Visual_ID";

    // The family, set in the editor (the scene builder), in order.
    std::vector<T> Visuals;
    // The unlocked members of Visuals, in list order, as of the last update.
    std::vector<T> AvailableVisuals;
    // The member whose ID was selected last; empty when none matches.
    std::optional<T> Selected;
    // Raised with the selected member (null when none matches).
    Core::Behaviours::Multicast<VisualChangeHandlerBase, const T*> SelectedChanged;

    // The saved identifier; before one is saved, the ID of the first unlocked member
    // (empty when every member is locked).
    virtual std::string SelectedID() const {
        if (Saving::SaveSystem::HasKey(SelectedIDKey)) {
            return Saving::SaveSystem::Load(SelectedIDKey, "");
        }
        for (const T& visual : Visuals) {
            if (!visual.IsLocked()) {
                return visual.ID;
            }
        }
        return std::string();
    }
    virtual void SetSelectedID(const std::string& id) { Saving::SaveSystem::Save(SelectedIDKey, id); }

    // Raises SelectedChanged with Selected; the argument is not used.
    virtual void OnVisualChanged(const T* data) {
        (void)data;
        SelectedChanged.Raise(Selected ? &*Selected : nullptr);
    }

    virtual void UpdateAvailableVisuals() {
        std::vector<T> available;
        for (const T& visual : Visuals) {
            if (!visual.IsLocked()) {
                available.push_back(visual);
            }
        }
        AvailableVisuals = std::move(available);
    }

    // A locked visual is ignored.
    void SetSelected(const T& visual) {
        if (visual.IsLocked()) {
            return;
        }
        SetVisualInternal(visual.ID, true);
    }

    void Unlock(const T& skin, const std::function<void()>& onComplete) {
        skin.SetIsLocked(false);
        SetVisualInternal(skin.ID, true);
        if (onComplete) {
            onComplete();
        }
    }

protected:
    VisualChangeHandlerBase() = default;

    void SetVisualInternal(const std::string& id, bool useCallbacks) {
        SetSelectedID(id);
        Selected.reset();
        for (const T& visual : Visuals) {
            if (visual.ID == id) {
                Selected = visual;
                break;
            }
        }
        UpdateAvailableVisuals();
        if (useCallbacks) {
            OnVisualChanged(Selected ? &*Selected : nullptr);
        }
    }
};

} // namespace Rampart::App::Visuals
