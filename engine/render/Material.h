#pragma once
// `Material`: how a renderer paints its surface: a main colour (whose alpha fades
// it; below 1 the renderer blends it over what lies behind) and an optional main
// texture, under a name the log and the game's look-ups show.
//
// A material is an asset shared by every renderer that holds it: changing a shared
// material changes all of them. A renderer's own copy (`Renderer::GetMaterial`)
// is made with `Instantiate` and changes that renderer only. Main thread only.

#include "engine/math/Color.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Engine {

class Texture2D;

class Material {
public:
    explicit Material(std::string name = "New Material", Engine::Color color = Engine::Color::White())
        : _name(std::move(name)), _color(color) {}

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    Engine::Color Color() const { return _color; }
    void SetColor(Engine::Color color);
    // The colour's alpha alone, for fades.
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { SetColor(_color.WithAlpha(alpha)); }

    const std::shared_ptr<Texture2D>& MainTexture() const { return _mainTexture; }
    void SetMainTexture(std::shared_ptr<Texture2D> texture);

    // A new material with the same settings, named "<name> (Instance)".
    std::shared_ptr<Material> Instantiate() const;

    // Moves on every change.
    uint32_t Revision() const { return _revision; }

private:
    std::string _name;
    Engine::Color _color;
    std::shared_ptr<Texture2D> _mainTexture;
    uint32_t _revision = 0;
};

} // namespace Engine
