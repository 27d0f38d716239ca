#pragma once
// `LineRenderer`: a line through a list of points, drawn as a strip that turns to
// face the camera, its width and colour running from the start values at the first
// point to the end values at the last (by length along the line). Points are in world
// space, or in the object's own space with `UseWorldSpace` off (they then follow the
// object). Aim lines and range rings use it; they rewrite their points each frame,
// which reuses the storage once it is large enough.

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

#include <span>
#include <vector>

namespace Engine {

class LineRenderer final : public Renderer {
public:
    int PositionCount() const { return static_cast<int>(_positions.size()); }
    // New points (when growing) sit at the origin.
    void SetPositionCount(int count);
    const std::vector<Vector3>& Positions() const { return _positions; }
    void SetPositions(std::span<const Vector3> positions);
    // An index outside 0..PositionCount-1 is a broken contract: refused.
    void SetPosition(int index, Vector3 position);
    // Point `index` in world space, whatever the line's space.
    Vector3 WorldPosition(int index) const;

    bool UseWorldSpace() const { return _useWorldSpace; }
    void SetUseWorldSpace(bool worldSpace) { _useWorldSpace = worldSpace; }

    float StartWidth() const { return _startWidth; }
    float EndWidth() const { return _endWidth; }
    void SetWidths(float startWidth, float endWidth);
    Color StartColor() const { return _startColor; }
    Color EndColor() const { return _endColor; }
    void SetColors(Color startColor, Color endColor);

    // The box around every point, grown by half the wider width, in world space; no
    // size at the object's position without points.
    Engine::Bounds Bounds() const override;

    std::string TypeName() const override { return "LineRenderer"; }

private:
    std::vector<Vector3> _positions;
    bool _useWorldSpace = true;
    float _startWidth = 0.1f;
    float _endWidth = 0.1f;
    Color _startColor = Color::White();
    Color _endColor = Color::White();
};

} // namespace Engine
