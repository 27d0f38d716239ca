/*
 * Turns the manager's events into visible state: the effect objects are switched as a group, and
 * the icon is tracked by one reference, _buffWidget, and one flag, _latestLanded. Together these
 * two decide who destroys an icon. A landed icon is destroyed by the clear itself; a flying one is
 * only forgotten, and its arrival callback then finds that it is no longer the latest and destroys
 * it after delivering the buff.
 */
#include "battle/buffs/TowerBuffEffects.h"

#include "battle/buffs/BuffConfig.h"
#include "battle/buffs/BuffReceivingAnimation.h"
#include "battle/buffs/BuffWidget.h"
#include "battle/buffs/TowerBuffManager.h"
#include "engine/log/Log.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"

#include <utility>

namespace Rampart::Battle::Buffs {

void TowerBuffEffects::Init(TowerBuffManager& manager) {
    // Must come before the reference is replaced, because the stored ids belong to the manager
    // followed until now.
    ReleaseSubscriptions();
    _towerBuffManager = Engine::Ref<TowerBuffManager>(manager);
    _usingSubscription = manager.UsingBuff.Subscribe([this](const BuffConfig& config) {
        PlayBuffEffect(config.BuffType);
        DestroyLatestIcon();
    });
    _addedSubscription = manager.BuffAdded.Subscribe([this](const BuffConfig& config) {
        if (IsShowEffect && !config.HideEffect) {
            PlayBuffEffect(config.BuffType);
        }
    });
    _removedSubscription = manager.BuffRemoved.Subscribe([this](const BuffConfig&) { DisableBuffVisual(); });
}

void TowerBuffEffects::PlayBuffEffect(BuffType type) {
    for (const EffectPreset& preset : _effectPresets) {
        if (Engine::SceneObject* effect = preset.Effect.Get()) {
            // With no preset of this kind every effect goes off; several presets of one kind light
            // together.
            effect->SetActive(preset.Type == type);
        }
    }
}

void TowerBuffEffects::DisableBuffVisual() {
    for (const EffectPreset& preset : _effectPresets) {
        if (Engine::SceneObject* effect = preset.Effect.Get()) {
            effect->SetActive(false);
        }
    }
    DestroyLatestIcon();
}

void TowerBuffEffects::PlayReceiveBuffEffect(const BuffConfig& config, Engine::Vector3 position,
                                             std::function<void()> onArrived) {
    if (!_buffWidgetBlueprint.IsSet()) {
        if (onArrived) {
            onArrived();
        }
        return;
    }
    Engine::SceneObject& object = Engine::Instantiate(_buffWidgetBlueprint);
    object.GetTransform().SetPosition(position);
    auto* widget = object.GetComponent<BuffWidget>();
    if (widget == nullptr) {
        Engine::Log::Error("'{0}': the buff icon template '{1}' has no BuffWidget on its root; the buff arrives "
                           "without its icon",
                           Name(), _buffWidgetBlueprint.Name);
        Engine::Object::Destroy(object);
        if (onArrived) {
            onArrived();
        }
        return;
    }
    _buffWidget = Engine::Ref<BuffWidget>(*widget);
    // Cleared before the flight starts. A true left over from an earlier icon would let a clear
    // destroy this one in mid-flight.
    _latestLanded = false;
    widget->Init(config);
    const Engine::Transform* placement = _buffPlacement.Get();
    const Engine::Vector3 target = placement != nullptr ? placement->Position() : GetTransform().Position();
    auto arrived = [self = Engine::Ref<TowerBuffEffects>(*this), onArrived = std::move(onArrived)](BuffWidget& icon) {
        // Delivery comes first and may itself raise an event that clears the icon. The flag is
        // still false then, so the clear only drops the reference, and the check below destroys
        // the icon.
        if (onArrived) {
            onArrived();
        }
        TowerBuffEffects* effects = self.Get();
        if (effects == nullptr || effects->_buffWidget.Get() != &icon) {
            // Cleared while it flew (or its effects are gone): it delivered its buff and goes.
            Engine::Object::Destroy(icon.GetSceneObject());
            return;
        }
        effects->_latestLanded = true;
    };
    if (BuffReceivingAnimation* animation = _buffReceivingAnimation.Get()) {
        animation->PlayAnimation(*widget, target, false, std::move(arrived));
        return;
    }
    widget->GetTransform().SetPosition(target);
    // No animation: the same callback runs here, so the buff is delivered before this method
    // returns.
    arrived(*widget);
}

BuffWidget* TowerBuffEffects::LatestIcon() const {
    return _buffWidget.Get();
}

void TowerBuffEffects::DestroyLatestIcon() {
    // An icon still flying carries its buff: it is only let go here, and goes when it
    // lands.
    BuffWidget* widget = _buffWidget.Get();
    if (widget != nullptr && _latestLanded) {
        Engine::Object::Destroy(widget->GetSceneObject());
    }
    _buffWidget.Reset();
}

void TowerBuffEffects::OnDestroy() {
    ReleaseSubscriptions();
}

void TowerBuffEffects::ReleaseSubscriptions() {
    // With the manager already dead there is nothing to unsubscribe from; only the local state is
    // reset.
    if (TowerBuffManager* manager = _towerBuffManager.Get()) {
        manager->UsingBuff.Unsubscribe(_usingSubscription);
        manager->BuffAdded.Unsubscribe(_addedSubscription);
        manager->BuffRemoved.Unsubscribe(_removedSubscription);
    }
    _towerBuffManager.Reset();
    _usingSubscription = 0;
    _addedSubscription = 0;
    _removedSubscription = 0;
}

} // namespace Rampart::Battle::Buffs
