#pragma once
// Configuration assets: every tunable value of the game lives in one, a JSON file
// `resources/Configs/<ClassName>.json` read into its configuration class. There is
// exactly one asset per class, found by the class's simple name alone.
//
// A configuration class C derives from `ObjectConfig<C>`, names itself (ConfigClass.h),
// lists its fields for the JSON records, and is read through `C::Instance()`:
//
//     class SoundConfig : public ObjectConfig<SoundConfig> {
//     public:
//         static constexpr std::string_view FullName = "Rampart::App::SoundConfig";
//         float MusicVolume = 1.0f;
//         static constexpr auto Fields() {
//             return std::make_tuple(Engine::Field("MusicVolume", &SoundConfig::MusicVolume));
//         }
//     };
//     float volume = SoundConfig::Instance().MusicVolume;
//
// Nothing is loaded at start-up. The first request for a class loads its asset and
// keeps it in a program-wide cache for the rest of the run (scene changes do not touch
// it); later reads of `Instance` are one static slot test. A missing asset raises
// ConfigError, a broken one Engine::JsonError (ConfigError.h); either way nothing is
// cached, so the next request tries again, and no half-read asset is ever handed out.
// Fields keep their defaults where the file does not mention them. Assets are read,
// never written, by the game; the developer console alone may change them in memory.
// A class joins the developer console's list in game/ConfigClasses.cpp.
//
// This folder owns the cache, the per-class slots, the class registry and the classes'
// field tables (ConfigMemberTable.h). It uses the engine's resources and JSON records.
// Main thread only; no locks.

#include "core/config/ConfigClass.h"

#include <span>
#include <string_view>
#include <vector>

namespace Rampart::Core::Config {

// The base of every configuration asset.
template <>
class ObjectConfig<void> {
public:
    virtual ~ObjectConfig() = default;

    // The class this asset was loaded as.
    virtual const ConfigClass& Class() const = 0;
    // The asset's name: the simple name of its class, which its file is named after.
    std::string_view Name() const { return Class().SimpleName(); }

    // The asset of `type`, loaded on the first request and cached for the run. Throws
    // ConfigError when there is no asset, Engine::JsonError when it is broken.
    static ObjectConfig& GetConfig(const ConfigClass& type);

    // The asset of T, as GetConfig(ConfigClass::Of<T>()) and with its errors.
    template <class T>
    static const T& GetConfig() {
        // The cache entry of T is only ever made by T's own loader, so it is a T.
        return static_cast<const T&>(GetConfig(ConfigClass::Of<T>()));
    }

    // One asset per configuration class of the game (ConfigRegistry.h), in the
    // registry's order. The first class whose asset cannot be had ends the call with
    // its error. For the developer console, which may change what it is given.
    static std::vector<ObjectConfig*> GetAllConfigs();
    // The same over a list of classes of the caller's.
    static std::vector<ObjectConfig*> GetAllConfigs(std::span<const ConfigClass* const> classes);

protected:
    ObjectConfig() = default;
    ObjectConfig(const ObjectConfig&) = default;
    ObjectConfig(ObjectConfig&&) = default;
    ObjectConfig& operator=(const ObjectConfig&) = default;
    ObjectConfig& operator=(ObjectConfig&&) = default;
};

// The base of configuration class T.
template <class T>
class ObjectConfig : public ObjectConfig<void> {
public:
    // The asset of T. Throws as GetConfig does, on every read until an asset is had.
    static const T& Instance() {
        if (_instance == nullptr) {
            _instance = &GetConfig<T>();
        }
        return *_instance;
    }

    const ConfigClass& Class() const final { return ConfigClass::Of<T>(); }

protected:
    ObjectConfig() = default;

private:
    // Points into the cache, which never lets go of an asset.
    inline static const T* _instance = nullptr;
};

} // namespace Rampart::Core::Config
