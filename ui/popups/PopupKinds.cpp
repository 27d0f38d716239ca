#include "ui/popups/PopupKinds.h"

#include <map>

namespace Rampart::UI::Popups {
namespace {

std::map<std::string, PopupKind, std::less<>>& Kinds() {
    // Classes do not change with the running engine: one record for the run.
    static auto* kinds = new std::map<std::string, PopupKind, std::less<>>();
    return *kinds;
}

} // namespace

const PopupKind* PopupKinds::Find(std::string_view name) {
    auto found = Kinds().find(name);
    return found != Kinds().end() ? &found->second : nullptr;
}

void PopupKinds::Record(std::string name, PopupKind kind) {
    Kinds().insert_or_assign(std::move(name), kind);
}

} // namespace Rampart::UI::Popups
