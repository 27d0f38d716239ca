#pragma once
// Records held through a pointer to their base class, and the per-base registry of
// type tags that lets them be read back as the right derived class.
//
// In JSON such a record is its derived class's fields with the tag beside them under
// "$type", written first: {"$type": "Archer", "Range": 12}. Null is an empty pointer.
// Each derived class is registered once per base, at start-up, before any document
// holding it is read or written:
//
//     Engine::PolymorphicRecords<EnemyData>::Register<ArcherData>("Archer");
//
// Reading an unregistered tag is an error naming the tag and the known ones; writing
// an object whose class is not registered is an error naming the class. A pointer is
// always read into a fresh object of the tagged class (from its defaults), and a
// shared_ptr is written and read as its own copy, so two pointers to one object come
// back as two objects. The registry is filled and read on the main thread only.
//
// Uses JsonCodec.h, the engine log and nlohmann-json.

#include "engine/json/Field.h"
#include "engine/json/JsonCodec.h"
#include "engine/json/JsonPath.h"
#include "engine/log/Contract.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace Engine {

namespace Detail {
// The class's name as written in source ("Game::ArcherData"), for messages.
std::string ReadableTypeName(std::type_index type);

template <class T>
concept PolymorphicBase = std::is_polymorphic_v<T>;
} // namespace Detail

template <class Base>
class PolymorphicRecords {
    static_assert(
        std::has_virtual_destructor_v<Base>,
        "a polymorphic record's base needs a virtual destructor, since pointers to it own the object");

public:
    // The key beside the fields that names the derived class.
    static constexpr const char* TypeKey = "$type";

    struct Entry {
        std::string Tag;
        std::type_index Type;
        std::unique_ptr<Base> (*Create)();
        void (*ReadFields)(const nlohmann::ordered_json& object, Base& record, JsonPath& path);
        void (*WriteFields)(const Base& record, nlohmann::ordered_json& object, JsonPath& path);
    };

    // Registering the same class under the same tag again does nothing. An empty tag,
    // a tag taken by another class, or a class already registered under another tag
    // is a broken contract (Contract.h): it is refused, leaving the registry as it was.
    template <std::derived_from<Base> Derived>
    static void Register(std::string_view tag) {
        static_assert(Record<Derived>, "a polymorphic record lists its fields (and its base's) in Fields()");
        static_assert(std::default_initializable<Derived>, "a polymorphic record is read into a default one");
        std::type_index type(typeid(Derived));
        if (tag.empty()) {
            ContractFailed("PolymorphicRecords::Register refused: {} came with an empty tag; give it a name",
                           Detail::ReadableTypeName(typeid(Derived)));
            return;
        }
        if (const Entry* byTag = FindByTag(tag)) {
            if (byTag->Type != type) {
                ContractFailed("PolymorphicRecords::Register refused: tag '{}' is taken by {}; pick another "
                               "tag for {}",
                               tag, Detail::ReadableTypeName(byTag->Type),
                               Detail::ReadableTypeName(typeid(Derived)));
            }
            return;
        }
        if (const Entry* byType = FindByType(type)) {
            ContractFailed("PolymorphicRecords::Register refused: {} is already registered as '{}'; one tag "
                           "per class",
                           Detail::ReadableTypeName(typeid(Derived)), byType->Tag);
            return;
        }
        Entries().push_back(Entry{
            std::string(tag),
            type,
            []() -> std::unique_ptr<Base> { return std::make_unique<Derived>(); },
            [](const nlohmann::ordered_json& object, Base& record, JsonPath& path) {
                JsonCodec<Derived>::ReadFields(object, static_cast<Derived&>(record), path);
            },
            [](const Base& record, nlohmann::ordered_json& object, JsonPath& path) {
                JsonCodec<Derived>::WriteFields(static_cast<const Derived&>(record), object, path);
            },
        });
    }

    // Null when no class has that tag / that class has no tag. The pointer is valid
    // until the next registration.
    static const Entry* FindByTag(std::string_view tag) {
        for (const Entry& entry : Entries()) {
            if (entry.Tag == tag) {
                return &entry;
            }
        }
        return nullptr;
    }

    static const Entry* FindByType(std::type_index type) {
        for (const Entry& entry : Entries()) {
            if (entry.Type == type) {
                return &entry;
            }
        }
        return nullptr;
    }

    // "Archer, Knight" in registration order, or "none" — for error messages.
    static std::string KnownTags() {
        std::string tags;
        for (const Entry& entry : Entries()) {
            tags += tags.empty() ? "" : ", ";
            tags += entry.Tag;
        }
        return tags.empty() ? "none" : tags;
    }

    // Reads an object carrying "$type" into a new record of the tagged class.
    static std::unique_ptr<Base> Read(const nlohmann::ordered_json& value, JsonPath& path) {
        if (!value.is_object()) {
            path.FailExpected("an object or null", value);
        }
        auto tag = value.find(TypeKey);
        if (tag == value.end()) {
            path.Fail(fmt::format("the object has no \"{}\" tag naming its class", TypeKey));
        }
        const Entry* entry = nullptr;
        {
            JsonPath::Scope scope = path.EnterField(TypeKey);
            if (!tag->is_string()) {
                path.FailExpected("a string", *tag);
            }
            const std::string& name = tag->template get_ref<const std::string&>();
            entry = FindByTag(name);
            if (entry == nullptr) {
                path.Fail(fmt::format("unknown type tag '{}' (known tags: {})", name, KnownTags()));
            }
        }
        std::unique_ptr<Base> record = entry->Create();
        entry->ReadFields(value, *record, path);
        return record;
    }

    static nlohmann::ordered_json Write(const Base& record, JsonPath& path) {
        const Entry* entry = FindByType(std::type_index(typeid(record)));
        if (entry == nullptr) {
            path.Fail(fmt::format("cannot write a {}: register it with PolymorphicRecords first",
                                  Detail::ReadableTypeName(typeid(record))));
        }
        nlohmann::ordered_json object = nlohmann::ordered_json::object();
        object[TypeKey] = entry->Tag;
        entry->WriteFields(record, object, path);
        return object;
    }

private:
    static std::vector<Entry>& Entries() {
        static std::vector<Entry> entries;
        return entries;
    }
};

template <Detail::PolymorphicBase Base>
struct JsonCodec<std::unique_ptr<Base>> {
    static void Read(const nlohmann::ordered_json& value, std::unique_ptr<Base>& out, JsonPath& path) {
        if (value.is_null()) {
            out.reset();
            return;
        }
        out = PolymorphicRecords<Base>::Read(value, path);
    }

    static nlohmann::ordered_json Write(const std::unique_ptr<Base>& value, JsonPath& path) {
        if (!value) {
            return nullptr;
        }
        return PolymorphicRecords<Base>::Write(*value, path);
    }
};

template <Detail::PolymorphicBase Base>
struct JsonCodec<std::shared_ptr<Base>> {
    static void Read(const nlohmann::ordered_json& value, std::shared_ptr<Base>& out, JsonPath& path) {
        if (value.is_null()) {
            out.reset();
            return;
        }
        out = PolymorphicRecords<Base>::Read(value, path);
    }

    static nlohmann::ordered_json Write(const std::shared_ptr<Base>& value, JsonPath& path) {
        if (!value) {
            return nullptr;
        }
        return PolymorphicRecords<Base>::Write(*value, path);
    }
};

} // namespace Engine
