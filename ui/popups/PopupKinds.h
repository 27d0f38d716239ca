#pragma once
// `PopupKinds`: which class each popup template makes, so that the catalogue can find
// "the first template that is a T" before anything is built. A popup template is
// registered with its class (`RegisterPopupTemplate<T>`); the engine's templates know
// only builders, and building every entry to look at its class would wake popups that
// were never asked for.
//
// `IsA<U>` answers whether the template's class is U or derives from it (publicly and
// unambiguously), U being a popup class or an interface that popups implement. The
// answer comes from the language's own rule for catching a thrown T* as a U*: the one
// test of derivation from a base named only at run time that needs no object of T.
// Lookups are rare (one per popup opened), so the throw costs nothing that matters.

#include "engine/scenes/TemplateRegistry.h"
#include "ui/popups/Popup.h"

#include <string>
#include <string_view>
#include <type_traits>

namespace Rampart::UI::Popups {

class PopupKind {
public:
    template <class T>
    static PopupKind Of() {
        return PopupKind([] { throw static_cast<T*>(nullptr); });
    }

    template <class U>
    bool IsA() const {
        try {
            _throwPointer();
        } catch (U*) {
            return true;
        } catch (...) {
            return false;
        }
        return false;
    }

private:
    using Thrower = void (*)();
    explicit PopupKind(Thrower thrower) : _throwPointer(thrower) {}
    Thrower _throwPointer;
};

class PopupKinds {
public:
    PopupKinds() = delete;

    // The class of the template `name`; null when it was not registered as a popup.
    static const PopupKind* Find(std::string_view name);
    // Records the class (a name registered again takes the new class).
    static void Record(std::string name, PopupKind kind);
};

// Registers the template `name` with the running engine and records that it makes a T.
// The builder's root carries the T and is named `name`. False when the engine refused
// the name (registered twice): the class is recorded either way.
template <class T>
bool RegisterPopupTemplate(std::string name, Engine::TemplateBuilder builder) {
    static_assert(std::is_base_of_v<Popup, T>, "a popup template makes a Popup");
    PopupKinds::Record(name, PopupKind::Of<T>());
    return Engine::TemplateRegistry::Get().Register(std::move(name), std::move(builder));
}

} // namespace Rampart::UI::Popups
