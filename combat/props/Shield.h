#pragma once
// `Shield`: the bubble of a shield block, a hittable object of its own that fights for
// the side of its block. The block hands it its settings and itself as the team holder
// once (`Init`); from then on every side change of the block moves the bubble to that
// side's layer and side, so the other side's shots hit it and its own pass through.
// `Active` switches the bubble's collider only: an inactive bubble keeps its health and
// looks and no shot can touch it. A bubble shot to 0 hides its object.
//
// The block must outlive the bubble or be destroyed with it; the shield only reads the
// holder while the holder's component is alive.

#include "engine/json/Field.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

#include <string>
#include <tuple>

namespace Engine {
class Collider;
}

namespace Rampart::Combat::Damage {
class DamageableLight;
class ITeamHolder;
struct TeamData;
} // namespace Rampart::Combat::Damage

namespace Rampart::Combat::Props {

class Shield : public Engine::Behaviour {
public:
    struct Settings {
        // The bubble's uniform local scale.
        float Radius = 1.0f;
        // The bubble's maximum health.
        int HP = 0;

        static constexpr auto Fields() {
            return std::make_tuple(Engine::Field("Radius", &Settings::Radius),
                                   Engine::Field("HP", &Settings::HP));
        }
    };

    // Set in the editor: the bubble's hittable and collider.
    Engine::Ref<Damage::DamageableLight> _damageable;
    Engine::Ref<Engine::Collider> _collider;

    // Only the first call has an effect. The holder must be a component (so that the
    // shield can tell when it is gone); another kind, or a shield without its hittable,
    // is a broken contract and refused, leaving the shield uninitialised.
    void Init(const Settings& settings, Damage::ITeamHolder& teamHolder);
    bool IsInited() const { return _shieldInited; }

    bool Active() const { return _isActive; }
    // Stores the flag and switches the collider; health and looks stay as they are.
    void SetActive(bool value);

    // Full health, alive again.
    void ResetHP();
    void SetImmortal(bool value);
    void Kill();

    void Awake() override;
    void OnDestroy() override;

    std::string TypeName() const override { return "Shield"; }

private:
    Damage::ITeamHolder* Holder() const;
    // A side the damage configuration has no entry for leaves the bubble as it is.
    void OnTeamChanged(const Damage::TeamData* teamData);
    void OnBubbleDied();

    bool _shieldInited = false;
    bool _isActive = false;
    Engine::Ref<Engine::Component> _teamHolder;
    int _teamSubscription = 0;
    // The hittable the death subscription was made on.
    Engine::Ref<Damage::DamageableLight> _followedDamageable;
    int _deathSubscription = 0;
};

} // namespace Rampart::Combat::Props
