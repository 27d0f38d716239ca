#pragma once
// `TeamVisualSwitcher`: puts one material of its side's look (by `_type`) on its
// renderers as their shared material. The look comes from the visual service for the
// holder's side and the switcher's visual level (the player's looks differ by level;
// the ammunition handler of a weapon sets it before it re-applies the look).

#include "core/visuals/MaterialType.h"
#include "core/visuals/TeamVisualSwitcherBase.h"
#include "engine/objects/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace Corvane::Rampart::Core::Games {
class GameContext;
}
namespace Engine {
class Material;
class Renderer;
} // namespace Engine

namespace Rampart::Core::Visuals {

class IVisualService;
struct VisualPreset;

class TeamVisualSwitcher : public TeamVisualSwitcherBase {
public:
    // Set in the editor.
    MaterialType _type = MaterialType::Common;
    std::vector<Engine::Ref<Engine::Renderer>> _renderers;

    int VisualLevel() const { return _visualLevel; }
    // Anything below 2 stores 1.
    void SetVisualLevel(int value) { _visualLevel = value < 2 ? 1 : value; }

    // The game context's visual service, taken on first use and kept while that
    // context lives. Null without a context (logged); throws as the context's
    // VisualService does.
    IVisualService* VisualService();

    // The preset's material for `_type`: Rocket, Bullet, Block, or Common for any
    // other type. Null when the preset names none that is registered (logged).
    std::shared_ptr<Engine::Material> GetMaterial(const VisualPreset& preset) const;

    // Every renderer of `_renderers`, in order, wears the look's material. Without a
    // service, a look or its material, the renderers stay as they are (logged).
    void SwitchVisual(const Combat::Damage::TeamData& team) override;

    std::string TypeName() const override { return "TeamVisualSwitcher"; }

private:
    IVisualService* _visualService = nullptr;
    // The context that owns `_visualService`: the service is not used once it is gone.
    Engine::Ref<Corvane::Rampart::Core::Games::GameContext> _serviceOwner;
    int _visualLevel = 1;
};

} // namespace Rampart::Core::Visuals
