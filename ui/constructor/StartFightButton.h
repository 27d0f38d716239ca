#pragma once
// `StartFightButton`: the build stage's button that starts the fight. It is active
// exactly while the tower has an attacking module (it follows the tower's changes); a
// click plays the click sound and asks the level to go to the fight, which the level
// refuses without an attacking module. It starts with the shop for each level, with
// the current level and the shop's tower.

#include "battle/constructor/IShopView.h"
#include "engine/objects/Ref.h"
#include "ui/buttons/ButtonHandler.h"

#include <string>

namespace Rampart::Battle::Tower {
class Tower;
}
namespace Corvane::Rampart::Core {
class IFightStarter;
}

namespace Rampart::UI::Constructor {

class StartFightButton final : public Buttons::ButtonHandler,
                               public Corvane::Rampart::Core::Constructor::IShopView {
public:
    // Stores both (the starter is a component, held by reference), follows the tower's
    // changes and refreshes. A starter that is not a component is refused (logged).
    void Init(Corvane::Rampart::Core::IFightStarter& fightStarter, Battle::Tower::Tower& tower);
    // Active exactly while the tower has an attacking module.
    void UpdateView();
    void StartFight();

    // IShopView: Init with the current level and the shop's tower.
    void InitShop(const Battle::Constructor::ConstructorShopConfig& config,
                  Corvane::Rampart::Core::Constructor::ConstructorShopController& shopController) override;

    void Start() override;
    void OnDisable() override;

    // Also here: a component whose object never woke hears no OnDestroy.
    ~StartFightButton() override;

    std::string TypeName() const override { return "StartFightButton"; }

private:
    void Unsubscribe();

    Engine::Ref<Engine::Component> _fightStarter;
    Engine::Ref<Battle::Tower::Tower> _tower;
    int _towerChangedSubscription = 0;
    bool _listening = false;
};

} // namespace Rampart::UI::Constructor
