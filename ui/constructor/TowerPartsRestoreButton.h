#pragma once
// `TowerPartsRestoreButton`: the build stage's offer to bring back, after a rewarded
// advertisement, the modules the last fight destroyed (paid for at their prices). It
// shows exactly while the tower constructor can restore them, reporting the offer each
// time it shows; the advertisement declined or unavailable changes nothing. It starts
// with the shop for each level and follows the constructor's offer and the tower's
// changes (what is missing depends on what stands).

#include "battle/constructor/IShopView.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

#include <string>

namespace Engine {
class Button;
}
namespace Rampart::Battle::Tower {
class Tower;
}
namespace Corvane::Rampart::Core::Constructor {
class TowerConstructor;
}

namespace Rampart::UI::Constructor {

class TowerPartsRestoreButton final : public Engine::Behaviour,
                                      public Corvane::Rampart::Core::Constructor::IShopView {
public:
    // Set in the editor.
    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Corvane::Rampart::Core::Constructor::TowerConstructor> _towerConstructor;

    // Follows the constructor's offer (and its tower) and evaluates once.
    void Init();
    // Shown exactly while the constructor can restore.
    void UpdateView();
    // The rewarded advertisement; its success restores the tower and hides the button.
    void RestoreBlocks();

    // IShopView: the shop's tower constructor, then Init.
    void InitShop(const Battle::Constructor::ConstructorShopConfig& config,
                  Corvane::Rampart::Core::Constructor::ConstructorShopController& shopController) override;

    void Awake() override;
    void OnDestroy() override;

    // Also here: a component whose object never woke hears no OnDestroy.
    ~TowerPartsRestoreButton() override;

    std::string TypeName() const override { return "TowerPartsRestoreButton"; }

private:
    void Unsubscribe();

    Engine::Ref<Corvane::Rampart::Core::Constructor::TowerConstructor> _followed;
    Engine::Ref<Battle::Tower::Tower> _followedTower;
    int _allowSubscription = 0;
    int _towerSubscription = 0;
};

} // namespace Rampart::UI::Constructor
