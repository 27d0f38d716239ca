#pragma once
// `PopupsConfig`: the popup catalogue, the configuration asset that lists the popup
// templates in order (`popups`, by template name) and names the backdrop template
// (`PopupsBackground`). A template is found by its class (the first entry that makes a
// T or a subclass of T, PopupKinds.h) or by its name (the entry of that name, which
// must make a T too). Either lookup that finds nothing throws MissingPopupError with
// the message the game has always given, before anything is made.

#include "core/config/ObjectConfig.h"
#include "engine/json/Field.h"
#include "ui/popups/PopupKinds.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <typeinfo>
#include <vector>

namespace Rampart::UI::Popups {

class MissingPopupError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class PopupsConfig : public Core::Config::ObjectConfig<PopupsConfig> {
public:
    static constexpr std::string_view FullName = "Rampart::UI::Popups::PopupsConfig";

    std::vector<std::string> popups;
    std::string PopupsBackground;

    // The name of the first template that makes a T. Throws MissingPopupError
    // "Popup With Type <T> not exist in config".
    template <class T>
    const std::string& GetPopup() const {
        for (const std::string& name : popups) {
            if (const PopupKind* kind = PopupKinds::Find(name); kind != nullptr && kind->IsA<T>()) {
                return name;
            }
        }
        throw MissingPopupError("Popup With Type " + TypeNameOf(typeid(T)) + " not exist in config");
    }

    // `popupName` itself when the catalogue has it and it makes a T. Throws
    // MissingPopupError "Popup With Name <name> not exist in config" otherwise.
    template <class T>
    const std::string& GetPopup(std::string_view popupName) const {
        for (const std::string& name : popups) {
            if (name != popupName) {
                continue;
            }
            if (const PopupKind* kind = PopupKinds::Find(name); kind != nullptr && kind->IsA<T>()) {
                return name;
            }
            break;
        }
        throw MissingPopupError("Popup With Name " + std::string(popupName) + " not exist in config");
    }

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("popups", &PopupsConfig::popups),
                               Engine::Field("PopupsBackground", &PopupsConfig::PopupsBackground));
    }

private:
    // The class's full name, as the language spells it.
    static std::string TypeNameOf(const std::type_info& type);
};

} // namespace Rampart::UI::Popups
