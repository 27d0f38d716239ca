#pragma once
// Constructor: the build stage's handling of the tower's modules. It holds the drag
// hub, the lockers of the module context menu (LockingHandler.h), the backdrop that
// lets a press through (UIBackdoor.h), a probe of what a press hits
// (ModuleSelectorHandler.h), the grid with its tiles and joints, the extra zones
// (GridTilesUnlocker.h), the placement search and the placer (ConstructorUtils.h,
// ConstructorBlockPlacer.h), the build camera's framing (GridCameraFraming.h) and the
// tower constructor with the saved tower (TowerConstructor.h, ConstructorSavingData.h),
// through which the drag and the tap place modules (IConstructorHandler.h); the shop
// joins it with the build stage.
//
// This folder uses the engine's objects, templates, routines, input, camera, rig,
// physics, interface toolkit and log, the shared query buffers (core/physics), the drag
// component of combat/drag, whose drags report here by design, the
// tower and its catalogue (battle/tower), the save system, the advertisements, the
// sound player, the haptics and the game configuration (app), and the currencies
// (meta/currency). Main thread only.
//
// `DragManager`: the static hub that knows which module is being dragged. Each drag
// object reports its start and end here; the constructor's placer reads the current
// object's hits each frame and the constructor follows the two events. Only one
// object is dragged at a time (the pointer holds one).
//
// The hub lives for the run. It holds the dragged object by Ref, so a module that dies
// while dragged reads as none; subscribers remove their own handlers.

#include "core/behaviours/Multicast.h"
#include "engine/objects/Ref.h"

namespace Rampart::Combat::Drag {
class DragObject;
}

namespace Corvane::Rampart::Core::Constructor {

class DragManager {
public:
    using DragObject = ::Rampart::Combat::Drag::DragObject;
    using DragEvent = ::Rampart::Core::Behaviours::Multicast<DragManager, Engine::Ref<DragObject>>;

    DragManager() = delete;

    // Raised with the object whose drag started, after it became the current one.
    static inline DragEvent DragStarted;
    // Raised with the object whose drag ended, before it is forgotten.
    static inline DragEvent DragEnded;

    // The object being dragged now; empty between drags and once it is gone.
    static Engine::Ref<DragObject> Current() { return _current; }

    // Remembers `draggable` as the current object and raises DragStarted with it.
    static void StartDrag(DragObject& draggable);
    // Raises DragEnded with the current object, then forgets it. With no current
    // object (none started, or it is gone) it only forgets: a listener is never told
    // that nothing ended.
    static void EndDrag();

private:
    static inline Engine::Ref<DragObject> _current;
};

} // namespace Corvane::Rampart::Core::Constructor
