/*
 * Takes a new extent whole or not at all: one negative side refuses all three, while a side of 0
 * passes.
 */
#include "app/template/GameElement.h"

#include "engine/log/Contract.h"

namespace Rampart::App::Template {

void GameElement::SetSize(Engine::Vector3 size) {
    if (size.x < 0.0f || size.y < 0.0f || size.z < 0.0f) {
        Engine::ContractFailed("GameElement: extent ({}, {}, {}) has a negative side", size.x, size.y,
                               size.z);
        return;
    }
    _size = size;
}

} // namespace Rampart::App::Template
