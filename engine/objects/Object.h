#pragma once
// The base of everything that lives in a scene: scene objects and their components.
//
// Each object has a name, an instance id that is unique for the run, and a slot in
// the engine's generational slot table, which is what `Ref<T>` points at. Objects
// are never deleted by game code: `Destroy` marks them, and the frame loop tears
// them down at its flush point at the end of the frame (a destroyed object reads as
// alive until then, as the game expects of its engine).

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

// A slot in the slot table plus the generation that was current when the object
// took it. Index 0 is the empty id.
struct ObjectId {
    uint32_t Index = 0;
    uint32_t Generation = 0;
    constexpr bool operator==(const ObjectId&) const = default;
};

class Object {
public:
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // The scene object's name; a component has none of its own and answers with its
    // object's, so only scene objects hold one.
    virtual const std::string& Name() const = 0;
    virtual void SetName(std::string name) = 0;

    // Unique for the run, never reused; stable across the object's life.
    int InstanceId() const { return _instanceId; }
    ObjectId Id() const { return _id; }

    // True from `Destroy` until the object is gone at the end of the frame.
    bool IsDestroying() const { return _destroying; }

    // Destroys the object at the end of this frame: a scene object with its
    // children and components, or one component. Safe to call twice.
    static void Destroy(Object& object);
    // Destroys it once `delaySeconds` of scaled game time have passed.
    static void Destroy(Object& object, float delaySeconds);

    // The object behind an id, or null when it is gone (also when its slot was reused).
    static Object* Resolve(ObjectId id);

protected:
    Object();

private:
    friend class Runtime;
    friend class SceneObject;

    // Gives the slot back, so that every Ref reads as empty from here on, while the
    // object itself is still being torn down. Idempotent.
    void Retire();

    int _instanceId;
    ObjectId _id;
    bool _destroying = false;
    bool _retired = false;
};

} // namespace Engine
