#pragma once
// An action that counts its fires, for the tests of the triggers and wrapper actions.

#include "core/triggers/ActionBase.h"

#include <functional>

namespace RampartTests {

class CountingAction : public Rampart::Core::Triggers::ActionBase {
public:
    int Fired = 0;
    std::function<void()> OnFire;

    void Fire() override {
        ++Fired;
        if (OnFire) {
            OnFire();
        }
    }
};

} // namespace RampartTests
