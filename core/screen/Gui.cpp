#include "core/screen/Gui.h"

#include "engine/ui/Canvas.h"

namespace Rampart::Core::Screen {

namespace {
Engine::Ref<Gui>& InstanceSlot() {
    static Engine::Ref<Gui> slot;
    return slot;
}
} // namespace

Engine::Ref<Gui> Gui::Instance() {
    return InstanceSlot();
}

void Gui::Awake() {
    InstanceSlot() = Engine::Ref<Gui>(this);
}

void Gui::OnDestroy() {
    // A newer holder may have taken the slot already; leave it to that one.
    if (InstanceSlot() == this) {
        InstanceSlot() = nullptr;
    }
}

} // namespace Rampart::Core::Screen
