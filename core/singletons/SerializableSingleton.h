#pragma once
// `SerializableSingleton<T>`: a plain record of which the program has one, read from
// the save system under its simple class name the first time it is asked for, or made
// fresh when nothing is saved yet. It calls the save system (app/saving), the one
// later folder this form is designed to use.
//
// T derives from SerializableSingleton<T>, names itself (`FullName`), lists its fields
// for the JSON records and has a parameterless constructor; a non-public one works when
// T declares `friend class SerializableSingleton<T>;`. T may declare its own
// `static void Save(const T&)` to write itself when it is registered; the base's does
// nothing.

#include "app/saving/SaveSystem.h"
#include "core/behaviours/Multicast.h"
#include "core/singletons/SingletonAttribute.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

namespace Rampart::Core::Singletons {

template <class T>
class SerializableSingleton : public SingletonAttribute {
public:
    virtual ~SerializableSingleton() = default;

    // Raised by `InvokeRegistrationCallback`.
    static inline Behaviours::Multicast<SerializableSingleton, T&> Registered;

    // The key the record is saved under: T's simple class name.
    static std::string ClassName() {
        static_assert(NamedSingletonClass<T>,
                      "a singleton class declares static constexpr const char* FullName = \"Ns::Class\"");
        return std::string(SimpleClassName<T>());
    }

    // The instance in the slot; when the slot is empty, the saved record is read into
    // it. Null while nothing is registered or saved (a damaged record reads as
    // nothing, logged); the next read tries the store again.
    static std::shared_ptr<T> Instance() {
        static_assert(std::is_base_of_v<SerializableSingleton, T>, "derive T from SerializableSingleton<T>");
        if (_internalInstance != nullptr) {
            return _internalInstance;
        }
        const std::string key = ClassName();
        const std::string text = App::Saving::SaveSystem::Load<std::string>(key, std::string());
        if (text.empty()) {
            return nullptr;
        }
        // Read over a T of our own making, so that T's constructor may stay private.
        std::shared_ptr<T> loaded(new T());
        try {
            Engine::Json::ReadInto(text, *loaded, key);
        } catch (const Engine::JsonError& error) {
            Engine::Log::Error("Saved singleton \"{}\" is damaged and reads as nothing: {}", key,
                               error.what());
            return nullptr;
        }
        _internalInstance = std::move(loaded);
        return _internalInstance;
    }

    // A fresh T when nothing is saved under `ClassName()` yet; false with `created`
    // emptied when a saved one exists (read it through `Instance` instead).
    static bool TryCreate(std::shared_ptr<T>& created) {
        if (App::Saving::SaveSystem::HasKey(ClassName())) {
            created.reset();
            return false;
        }
        created = std::shared_ptr<T>(new T());
        return true;
    }

protected:
    SerializableSingleton() = default;

    // Puts the instance in the slot, then lets T write it.
    static void RegisterInternal(std::shared_ptr<T> instance) {
        if (instance == nullptr) {
            return;
        }
        _internalInstance = std::move(instance);
        T::Save(*_internalInstance);
    }

    static void Save(const T& instance) { (void)instance; }

    static void InvokeRegistrationCallback(T& instance) {
        if (Registered.HasSubscribers()) {
            Registered.Raise(instance);
        }
    }

    // For tests, which run many lives of the program in one.
    static void ForgetInstance() { _internalInstance.reset(); }

private:
    static inline std::shared_ptr<T> _internalInstance;
};

} // namespace Rampart::Core::Singletons
