#pragma once
// `RegisteredKindsCodec<Base>`: the JSON form of a `std::shared_ptr<Base>` field whose
// kinds register themselves: every read and write first calls `Base::RegisterKinds()`,
// then goes through the polymorphic records (an object tagged with "$type", null for
// none). So a field of a price, a reward or a parameter step reads in any asset without
// a registration at start-up that some caller could forget. A base opts in with
//
//     template <> struct Engine::JsonCodec<std::shared_ptr<IReward>> : RegisteredKindsCodec<IReward> {};

#include "engine/json/Json.h"

#include <memory>

namespace Corvane::Rampart::Core::Meta::Economic::Currencies {

template <class Base>
struct RegisteredKindsCodec {
    static void Read(const nlohmann::ordered_json& value, std::shared_ptr<Base>& out, Engine::JsonPath& path) {
        Base::RegisterKinds();
        std::unique_ptr<Base> record;
        Engine::JsonCodec<std::unique_ptr<Base>>::Read(value, record, path);
        out = std::move(record);
    }

    static nlohmann::ordered_json Write(const std::shared_ptr<Base>& value, Engine::JsonPath& path) {
        if (!value) {
            return nullptr;
        }
        Base::RegisterKinds();
        return Engine::PolymorphicRecords<Base>::Write(*value, path);
    }
};

} // namespace Corvane::Rampart::Core::Meta::Economic::Currencies
