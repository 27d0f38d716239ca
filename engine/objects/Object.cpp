/*
 * Gives each object a slot in one process-wide table and resolves ids against it, so a handle can
 * tell when its object is gone. The constructor takes the slot, Retire gives it back, and Resolve
 * compares generations in between. Destroy deletes nothing itself: it marks or schedules the
 * object and leaves the teardown to the running Runtime.
 */
#include "engine/objects/Object.h"

#include "engine/log/Contract.h"
#include "engine/log/Log.h"
#include "engine/loop/Runtime.h"
#include "engine/objects/Transform.h"

#include <vector>

namespace Engine {
namespace {

// The slot table outlives every runtime, so references kept in statics of the game
// (caches, registries) keep reading as empty after a runtime is torn down.
struct Slot {
    Object* Target = nullptr;
    uint32_t Generation = 1;
};

struct SlotTable {
    std::vector<Slot> Slots{Slot{}}; // index 0 stays empty
    std::vector<uint32_t> Free;
    int NextInstanceId = 1;

    ObjectId Acquire(Object* target) {
        uint32_t index;
        if (!Free.empty()) {
            index = Free.back();
            Free.pop_back();
        } else {
            index = static_cast<uint32_t>(Slots.size());
            Slots.push_back(Slot{});
        }
        Slots[index].Target = target;
        return ObjectId{index, Slots[index].Generation};
    }

    void Release(ObjectId id) {
        Slot& slot = Slots[id.Index];
        slot.Target = nullptr;
        // With slot 5 at generation 1, an id {5, 1} stops matching here because the slot moves to
        // 2, even when the next object reuses index 5.
        ++slot.Generation;
        Free.push_back(id.Index);
    }
};

SlotTable& Table() {
    static SlotTable table;
    return table;
}

} // namespace

Object::Object() : _instanceId(Table().NextInstanceId++) {
    _id = Table().Acquire(this);
}

Object::~Object() {
    Retire();
}

void Object::Retire() {
    // Retire can run before the destructor calls it again; a second release would list the index
    // twice in Free and give two objects one slot.
    if (_retired) {
        return;
    }
    _retired = true;
    Table().Release(_id);
}

Object* Object::Resolve(ObjectId id) {
    SlotTable& table = Table();
    if (id.Index == 0 || id.Index >= table.Slots.size()) {
        return nullptr;
    }
    const Slot& slot = table.Slots[id.Index];
    return slot.Generation == id.Generation ? slot.Target : nullptr;
}

void Object::Destroy(Object& object) {
    if (object._destroying) {
        return;
    }
    if (dynamic_cast<Transform*>(&object)) {
        ContractFailed("Destroy of the Transform of '{0}' refused: destroy the object instead",
                       object.Name());
        return;
    }
    if (!Runtime::HasCurrent()) {
        ContractFailed("Destroy of '{0}' refused: no engine is running", object.Name());
        return;
    }
    // Marked before queueing, so a repeated call returns at the top and the object is queued once.
    object._destroying = true;
    Runtime::Current().QueueDestroy(object);
}

void Object::Destroy(Object& object, float delaySeconds) {
    if (delaySeconds <= 0.0f) {
        Destroy(object);
        return;
    }
    if (!Runtime::HasCurrent()) {
        ContractFailed("Destroy of '{0}' refused: no engine is running", object.Name());
        return;
    }
    // The object is not marked as destroying yet, so an immediate Destroy can still overtake the
    // delay.
    Runtime::Current().QueueDelayedDestroy(object, delaySeconds);
}

} // namespace Engine
