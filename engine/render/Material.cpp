/*
 * Changes a material's colour and texture, counting each change in the revision; a copy shares the
 * texture object and starts its count at 0.
 */
#include "engine/render/Material.h"

#include "engine/render/Texture2D.h"

namespace Engine {

void Material::SetColor(Engine::Color color) {
    _color = color;
    ++_revision;
}

void Material::SetMainTexture(std::shared_ptr<Texture2D> texture) {
    _mainTexture = std::move(texture);
    ++_revision;
}

std::shared_ptr<Material> Material::Instantiate() const {
    auto copy = std::make_shared<Material>(*this);
    copy->_name = _name + " (Instance)";
    copy->_revision = 0;
    return copy;
}

} // namespace Engine
