#pragma once
// `ShootingPointBase`: the aim point of a tower, the player's or an enemy's. Its
// position is where the tower's manual guns shoot; its mode tells the tower whether
// they shoot now (`Shoot`), are getting ready (`Reload`) or hold fire (`None`). The
// kinds (the dragged point of the player, the focus point, the enemy points) move it
// and set the mode; the tower follows `ModeChanged` and calls `Init` when it starts
// attacking.
//
// `ModeChanged` is raised within the call that changes the mode, only on a change.
// Main thread only.

#include "core/behaviours/Multicast.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"

#include <cstdint>
#include <string>

namespace Corvane::Rampart::Core::Fighting::ShootingTarget {

class ShootingPointBase : public Engine::Behaviour {
public:
    // Stored as its integer value.
    enum class Mode : std::int32_t {
        None = 0,
        Reload = 1,
        Shoot = 2,
    };

    ::Rampart::Core::Behaviours::Multicast<ShootingPointBase, Mode> ModeChanged;

    Mode CurrentMode() const { return _currentMode; }
    // Stores `mode` and raises ModeChanged when it differs from the current one.
    void SetMode(Mode mode);

    bool IsActive() const { return _isActive; }
    // Switching off a point that is not in None also puts it in None (raising
    // ModeChanged), so a tower never keeps shooting at a point that stopped.
    void SetIsActive(bool isActive);

    // The world position of the point's object.
    Engine::Vector3 Position() const;

    // Whether the point is shown now: a finger on the screen, or a target held.
    bool IsShow() const { return _isShow; }
    // How ready the dragged point is to shoot, from 0 to 1; 0 for the other kinds.
    float ReloadProgress() const { return _reloadProgress; }

    // Readies the point for a fight; the base kind has nothing to ready.
    virtual void Init() {}

    std::string TypeName() const override { return "ShootingPointBase"; }

protected:
    void SetIsShow(bool isShow) { _isShow = isShow; }
    void SetReloadProgress(float progress) { _reloadProgress = progress; }

private:
    Mode _currentMode = Mode::None;
    bool _isActive = false;
    bool _isShow = false;
    float _reloadProgress = 0.0f;
};

} // namespace Corvane::Rampart::Core::Fighting::ShootingTarget
