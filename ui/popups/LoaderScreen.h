#pragma once
// `LoaderScreen`: the popup screen of the start-up loader scene (the user agreement
// opens on it). `Instance` is the newest one while it lives.

#include "engine/objects/Ref.h"
#include "ui/popups/BaseScreen.h"

namespace Rampart::UI::Popups {

class LoaderScreen final : public BaseScreen {
public:
    static LoaderScreen* Instance() { return _instance.Get(); }

    void Awake() override { _instance = this; }

    std::string TypeName() const override { return "LoaderScreen"; }

private:
    static inline Engine::Ref<LoaderScreen> _instance;
};

} // namespace Rampart::UI::Popups
