#pragma once
// `CallbackAction`: calls the callback that code gave it with `Init`.

#include "core/triggers/ActionBase.h"

#include <functional>
#include <utility>

namespace Rampart::Core::Triggers {

class CallbackAction : public ActionBase {
public:
    void Init(std::function<void()> callback) { _callback = std::move(callback); }

    // Before Init, logged and skipped.
    void Fire() override {
        if (!_callback) {
            LogSkipped("callback (call Init first)");
            return;
        }
        _callback();
    }

    std::string TypeName() const override { return "CallbackAction"; }

private:
    std::function<void()> _callback;
};

} // namespace Rampart::Core::Triggers
