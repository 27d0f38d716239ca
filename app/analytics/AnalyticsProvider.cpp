/*
 * Gives the level reporters their common life cycle. The first copy claims its run-wide slot,
 * keeps its root object across scene loads and routes the three level events to the virtual
 * handlers; a later copy destroys itself before it subscribes to anything. Destruction drops the
 * subscriptions and frees the slot.
 */
#include "app/analytics/AnalyticsProvider.h"

#include "battle/context/GameContext.h"
#include "battle/levels/LevelsManager.h"
#include "core/events/EventManager.h"
#include "core/events/GameStatesEM.h"
#include "engine/log/Contract.h"
#include "engine/objects/SceneObject.h"

namespace Rampart::App::Analytics {

using Tq::EventManager::EventManager;

int AnalyticsProvider::LevelValue() {
    auto* context = Corvane::Rampart::Core::Games::GameContext::Instance();
    auto* levels = context != nullptr ? context->LevelsManager.Get() : nullptr;
    if (levels == nullptr) {
        Engine::ContractFailed("Analytics: the level value is read before the game context is initialised");
        return -1;
    }
    return levels->ActualLevel();
}

void AnalyticsProvider::Awake() {
    Engine::Ref<AnalyticsProvider>& live = LiveCopy();
    if (live.IsAlive() && live.Get() != this) {
        // Reporting from two copies would send every level start and end twice.
        _isDuplicate = true;
        Engine::Object::Destroy(*this);
        return;
    }
    live = this;

    Engine::SceneObject* root = &GetSceneObject();
    while (root->Parent() != nullptr) {
        root = root->Parent();
    }
    Engine::SceneObject::DontDestroyOnLoad(*root);

    EventManager::Add(GameStatesEM::LevelLoaded, [this] { OnResetLevel(); }).AddTo(_disposal);
    EventManager::Add(GameStatesEM::OnFail, [this] { OnLevelFailed(); }).AddTo(_disposal);
    EventManager::Add(GameStatesEM::OnWin, [this] { OnLevelWin(); }).AddTo(_disposal);
    // Last, so a reporter's own set-up finds the slot claimed and the subscriptions in place; a
    // duplicate never gets here.
    OnCreated();
}

void AnalyticsProvider::OnDestroy() {
    _disposal.Dispose();
    // A duplicate leaves the slot alone, since clearing it would let another copy go live beside
    // the first.
    if (!_isDuplicate && LiveCopy().Get() == this) {
        LiveCopy() = nullptr;
    }
}

} // namespace Rampart::App::Analytics
