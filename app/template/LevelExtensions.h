#pragma once
// The template's level extensions: `Background` (a copy of a template made while the
// level is current), `Fog` (the scene's fog) and `Skybox` (the scene's sky material).
// Tags in the levels configuration are the class names; TemplateRecords.h registers
// them.

#include "app/levels/ILevelExtensionData.h"
#include "engine/json/Field.h"
#include "engine/json/MathFields.h"
#include "engine/math/Color.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneObject.h"

#include <string>
#include <tuple>

namespace Rampart::App::Template {

class Background final : public Levels::ILevelExtensionData {
public:
    static constexpr const char* Tag = "Background";

    // Name of the template copied.
    std::string Blueprint;

    // A copy at the template's own placement, no parent; one copy at a time (applying
    // again replaces the kept one). An unset or unknown template is logged, nothing made.
    void Apply() override;
    // Destroys the kept copy, when it still lives.
    void Clear() override;

    Engine::SceneObject* Instance() const { return _instance.Get(); }

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("Blueprint", &Background::Blueprint));
    }

private:
    Engine::Ref<Engine::SceneObject> _instance;
};

class Fog final : public Levels::ILevelExtensionData {
public:
    static constexpr const char* Tag = "Fog";

    bool IsEnable = false;
    Engine::Color Color;
    float StartDistance = 0.0f; // metres
    float EndDistance = 0.0f;   // metres

    // Sets the scene's fog switch, colour and distances. Distances the renderer cannot
    // use (negative, end before start) are logged and the old ones stay.
    void Apply() override;
    void Clear() override {}

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("IsEnable", &Fog::IsEnable), Engine::Field("Color", &Fog::Color),
                               Engine::Field("StartDistance", &Fog::StartDistance),
                               Engine::Field("EndDistance", &Fog::EndDistance));
    }
};

class Skybox final : public Levels::ILevelExtensionData {
public:
    static constexpr const char* Tag = "Skybox";

    // Resource path of a registered material; empty clears the scene's sky.
    std::string Material;

    // Our renderer has one pipeline, so the scene's own sky material is set. A path
    // that names no material is logged and the sky stays.
    void Apply() override;
    void Clear() override {}

    static constexpr auto Fields() { return std::make_tuple(Engine::Field("Material", &Skybox::Material)); }
};

} // namespace Rampart::App::Template
