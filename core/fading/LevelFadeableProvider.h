#pragma once
// `LevelFadeableProvider`: the fadeable renderers of one level.

#include "core/fading/ComponentProvider.h"
#include "core/fading/FadeableRenderer.h"

#include <string>

namespace Rampart::Core::Fading {

class LevelFadeableProvider : public ComponentProvider<FadeableRenderer> {
public:
    std::string TypeName() const override { return "LevelFadeableProvider"; }
};

} // namespace Rampart::Core::Fading
