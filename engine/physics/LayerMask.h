#pragma once
// `LayerMask`: a set of physics layers as a 32-bit integer, one bit per layer (bit L
// holds the objects whose `SceneObject::Layer()` is L), and the lookups between layer
// names and numbers. Names come from the physics settings file (PhysicsSettings.h) of
// the running engine; with no engine running, from that file read afresh.

#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine {

struct LayerMask {
    int Value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int value) : Value(value) {}
    constexpr operator int() const { return Value; }

    constexpr bool Contains(int layer) const {
        return layer >= 0 && layer < 32 && (static_cast<unsigned>(Value) >> layer & 1u) != 0;
    }

    // The layer with this name, or -1 when no layer has it. Does not allocate.
    static int NameToLayer(std::string_view name);
    // The name of layer 0..31; empty for an unnamed layer or a number out of range.
    static std::string LayerToName(int layer);
    // The mask of the named layers; names no layer has are skipped.
    static int GetMask(std::initializer_list<std::string_view> names);
    template <class... Names>
    static int GetMask(const Names&... names) {
        return GetMask({std::string_view(names)...});
    }
};

} // namespace Engine
