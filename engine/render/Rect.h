#pragma once
// `Rect`: an axis-aligned rectangle given by its lower-left corner and its size, x to
// the right and y up. Sprites measure theirs in texture pixels; the UI toolkit in the
// units of the space it names (a rect transform's own space, its parent's). A
// negative size is kept as given; Min/Max then swap roles, as in the phone engine.

#include "engine/math/Vector2.h"

namespace Engine {

struct Rect {
    float X = 0.0f;
    float Y = 0.0f;
    float Width = 0.0f;
    float Height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float width, float height) : X(x), Y(y), Width(width), Height(height) {}
    constexpr Rect(Vector2 position, Vector2 size)
        : X(position.x), Y(position.y), Width(size.x), Height(size.y) {}

    static constexpr Rect MinMaxRect(float xMin, float yMin, float xMax, float yMax) {
        return {xMin, yMin, xMax - xMin, yMax - yMin};
    }

    constexpr Vector2 Position() const { return {X, Y}; }
    constexpr Vector2 Size() const { return {Width, Height}; }
    constexpr Vector2 Min() const { return {X, Y}; }
    constexpr Vector2 Max() const { return {X + Width, Y + Height}; }
    constexpr Vector2 Center() const { return {X + Width * 0.5f, Y + Height * 0.5f}; }
    constexpr float XMax() const { return X + Width; }
    constexpr float YMax() const { return Y + Height; }

    // Edges included, as the UI raycast of the phone engine counts them.
    constexpr bool Contains(Vector2 point) const {
        return point.x >= X && point.x <= X + Width && point.y >= Y && point.y <= Y + Height;
    }

    constexpr bool operator==(const Rect&) const = default;
};

} // namespace Engine
