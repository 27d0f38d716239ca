#pragma once
// Field lists for the engine's math types, which read and write as objects
// {"x": .., "y": .., "z": ..} (colours as {"r": .., "g": .., "b": .., "a": ..}). The math
// headers stay free of JSON; the lists live here and JsonCodec.h includes this file, so
// every record that holds a vector or a colour sees them.

#include "engine/json/Field.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"

#include <tuple>

namespace Engine {

template <>
struct RecordFields<Vector2> {
    static constexpr auto Get() { return std::make_tuple(Field("x", &Vector2::x), Field("y", &Vector2::y)); }
};

template <>
struct RecordFields<Vector2Int> {
    static constexpr auto Get() { return std::make_tuple(Field("x", &Vector2Int::x), Field("y", &Vector2Int::y)); }
};

template <>
struct RecordFields<Vector3> {
    static constexpr auto Get() {
        return std::make_tuple(Field("x", &Vector3::x), Field("y", &Vector3::y), Field("z", &Vector3::z));
    }
};

template <>
struct RecordFields<Quaternion> {
    static constexpr auto Get() {
        return std::make_tuple(Field("x", &Quaternion::x), Field("y", &Quaternion::y),
                               Field("z", &Quaternion::z), Field("w", &Quaternion::w));
    }
};

template <>
struct RecordFields<Color> {
    static constexpr auto Get() {
        return std::make_tuple(Field("r", &Color::r), Field("g", &Color::g), Field("b", &Color::b),
                               Field("a", &Color::a));
    }
};

} // namespace Engine
