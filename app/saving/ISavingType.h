#pragma once
// `ISavingType`: a save backend. The typed `Save<T>` and `Load<T>` choose the stored
// form by T (int, float and string natively, every other record as its JSON text) and
// reach the backend through the virtual calls below.

#include "engine/json/Json.h"
#include "engine/log/Log.h"

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Rampart::App::Saving {

class ISavingType {
public:
    virtual ~ISavingType() = default;

    // Writes the value under `key` and registers the key with the backend's listing.
    template <class T>
    void Save(std::string_view key, const T& value);
    // The value under `key` as T, or `defaultValue` when absent. A record whose text
    // is empty, or is not JSON for T (a damaged store), reads as the default; the
    // damage is logged.
    template <class T>
    T Load(std::string_view key, const T& defaultValue);

    virtual bool HasKey(std::string_view key) = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    // Any stored value as text; empty when absent.
    virtual std::string LoadRaw(std::string_view key) = 0;
    // Stores text in the kind it parses as; false (logged, store unchanged) when the
    // text does not fit the kind the key already holds. Does not register the key.
    virtual bool SaveRaw(std::string_view key, std::string_view value) = 0;
    // The registered keys that are not deleted, in registration order.
    virtual std::vector<std::string> GetAllKeys() = 0;

    virtual void SaveInt(std::string_view key, int value) = 0;
    virtual void SaveFloat(std::string_view key, float value) = 0;
    virtual void SaveString(std::string_view key, std::string_view value) = 0;
    virtual int LoadInt(std::string_view key, int defaultValue) = 0;
    virtual float LoadFloat(std::string_view key, float defaultValue) = 0;
    virtual std::string LoadString(std::string_view key, std::string_view defaultValue) = 0;

protected:
    ISavingType() = default;
};

namespace Detail {

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

} // namespace Detail

template <class T>
void ISavingType::Save(std::string_view key, const T& value) {
    if constexpr (std::is_same_v<T, int>) {
        SaveInt(key, value);
    } else if constexpr (std::is_same_v<T, float>) {
        SaveFloat(key, value);
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        SaveString(key, std::string_view(value));
    } else if constexpr (Detail::IsOptional<T>::value) {
        // An empty record is the empty text: "nothing stored" to every reader.
        SaveString(key, value.has_value() ? Engine::Json::Write(*value, false) : std::string());
    } else {
        SaveString(key, Engine::Json::Write(value, false));
    }
}

template <class T>
T ISavingType::Load(std::string_view key, const T& defaultValue) {
    if constexpr (std::is_same_v<T, int>) {
        return LoadInt(key, defaultValue);
    } else if constexpr (std::is_same_v<T, float>) {
        return LoadFloat(key, defaultValue);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return LoadString(key, defaultValue);
    } else {
        const std::string text = LoadString(key, {});
        if (text.empty()) {
            return defaultValue;
        }
        try {
            if constexpr (Detail::IsOptional<T>::value) {
                return T(Engine::Json::Parse<typename T::value_type>(text, key));
            } else {
                return Engine::Json::Parse<T>(text, key);
            }
        } catch (const Engine::JsonError& error) {
            // A damaged save must not stop the game from starting: the default stands in.
            Engine::Log::Error("Saved value \"{}\" is damaged and reads as its default: {}", key,
                               error.what());
            return defaultValue;
        }
    }
}

} // namespace Rampart::App::Saving
