/*
 * Maps each component class to its type-erased store; the templates in the header cast a store
 * back to its real type.
 */
#include "core/storage/ComponentStorage.h"

#include <unordered_map>

namespace Tq::ComponentStorage {
namespace {

// Made on first use, so that registrations from static initialisers are safe.
std::unordered_map<std::type_index, std::unique_ptr<Saver::BaseComponentSaver>>& Stores() {
    static std::unordered_map<std::type_index, std::unique_ptr<Saver::BaseComponentSaver>> stores;
    return stores;
}

} // namespace

Saver::BaseComponentSaver* ComponentStorage::FindStore(std::type_index type) {
    auto it = Stores().find(type);
    // That cast is unchecked, so a store must be filed under the typeid of its own T.
    return it == Stores().end() ? nullptr : it->second.get();
}

Saver::BaseComponentSaver& ComponentStorage::AddStore(std::type_index type,
                                                      std::unique_ptr<Saver::BaseComponentSaver> store) {
    // If the type already has a store, emplace keeps it and returns that one.
    return *Stores().emplace(type, std::move(store)).first->second;
}

} // namespace Tq::ComponentStorage
