#pragma once
// The map's `BuffWidget`: what a bought building that gives a buff shows in place of an
// income label: the buff's badge and its label.

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

#include <string>

namespace Engine {
class Image;
class Text;
} // namespace Engine
namespace Rampart::Battle::Buffs {
struct BuffConfig;
}

namespace Corvane::Rampart::Core::ProgressionMap::UI {

class BuffWidget final : public Engine::Behaviour {
public:
    // Set in the editor.
    Engine::Ref<Engine::Image> _image;
    Engine::Ref<Engine::Text> _buffInfo;

    // The badge takes the buff's sprite when one is registered under its icon path
    // (else it keeps its colour); the text its label.
    void SetBuffInfo(const ::Rampart::Battle::Buffs::BuffConfig& buff);

    // What the player reads for a buff: its kind in a few words.
    static std::string BuffLabel(const ::Rampart::Battle::Buffs::BuffConfig& buff);

    std::string TypeName() const override { return "BuffWidget"; }
};

} // namespace Corvane::Rampart::Core::ProgressionMap::UI
