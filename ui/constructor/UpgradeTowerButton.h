#pragma once
// `UpgradeTowerButton`: the build stage's button that opens the permanent-upgrade popup
// with the current level's upgrade manager. It shows from the fourth level on
// (`IsShownAt`: the actual level above 2); the build-stage interface calls `Activate`
// each time the build stage starts. Its "can buy" look (the mark `_canBuyMark`, and the
// animator bool "CanBuyUpgradeBool" when it has an animator) says whether any upgrade
// can be bought now, and follows every change of the gems. A click plays the click
// sound and opens the popup, a tap on the backdrop closing it; a tap while a popup is
// on its way or the upgrade popup is open opens no second one; without a game screen,
// a level or an upgrade manager it opens nothing (logged).

#include "engine/objects/Ref.h"
#include "ui/buttons/ButtonHandler.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Engine {
class Animator;
class SceneObject;
} // namespace Engine
namespace Corvane::Rampart::Core::Meta::Economic::Currencies {
class Currency;
}

namespace Rampart::UI::Constructor {

class UpgradeTowerButton final : public Buttons::ButtonHandler {
public:
    // The animator parameter the button's look follows.
    static constexpr const char* CanBuyUpgradeBoolName = "CanBuyUpgradeBool";

    // Set in the editor; either may be empty.
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Engine::SceneObject> _canBuyMark;

    // Whether the button shows at `actualLevel` (LevelsManager::ActualLevel).
    static bool IsShownAt(int actualLevel) { return actualLevel > 2; }

    UpgradeTowerButton();

    // The object active exactly when IsShownAt the current actual level (hidden without
    // a game context), then Init.
    void Activate();
    // Refreshes the "can buy" look.
    void Init();
    // The look from the current level's upgrade manager: can anything be bought now?
    void ChangeButtonState();
    bool CanBuyUpgrade() const { return _canBuyUpgrade; }
    void OpenSellPopup();

    void Start() override;
    void OnDestroy() override;
    // Also here: a component whose object never woke hears no OnDestroy.
    ~UpgradeTowerButton() override;

    std::string TypeName() const override { return "UpgradeTowerButton"; }

private:
    void Unsubscribe();

    std::int32_t _canBuyUpgradeBool;
    std::shared_ptr<Corvane::Rampart::Core::Meta::Economic::Currencies::Currency> _currency;
    int _currencySubscription = 0;
    bool _canBuyUpgrade = false;
};

} // namespace Rampart::UI::Constructor
