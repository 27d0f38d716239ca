/*
 * Keeps the points, widths and colours of a line and works out its world box. Points are stored as
 * given, and WorldPosition applies the object's transform on reading when the line is in local
 * space, so a moved object needs no rewrite. Refused calls leave the line unchanged.
 */
#include "engine/render/LineRenderer.h"

#include "engine/log/Contract.h"
#include "engine/objects/Transform.h"

#include <algorithm>

namespace Engine {

void LineRenderer::SetPositionCount(int count) {
    if (count < 0) {
        ContractFailed("LineRenderer '{0}': position count {1} refused; give 0 or more", Name(), count);
        return;
    }
    _positions.resize(static_cast<size_t>(count), Vector3::Zero());
}

void LineRenderer::SetPositions(std::span<const Vector3> positions) {
    _positions.assign(positions.begin(), positions.end());
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index < 0 || index >= PositionCount()) {
        ContractFailed("LineRenderer '{0}': position {1} refused; the line has {2}", Name(), index,
                       PositionCount());
        return;
    }
    _positions[static_cast<size_t>(index)] = position;
}

// The index is not checked here: callers keep it within 0..PositionCount-1.
Vector3 LineRenderer::WorldPosition(int index) const {
    Vector3 point = _positions[static_cast<size_t>(index)];
    return _useWorldSpace ? point : GetTransform().TransformPoint(point);
}

void LineRenderer::SetWidths(float startWidth, float endWidth) {
    // Written as a negated comparison so that NaN is refused along with negative widths.
    if (!(startWidth >= 0.0f) || !(endWidth >= 0.0f)) {
        ContractFailed("LineRenderer '{0}': widths {1}, {2} refused; give 0 or more", Name(), startWidth,
                       endWidth);
        return;
    }
    _startWidth = startWidth;
    _endWidth = endWidth;
}

void LineRenderer::SetColors(Color startColor, Color endColor) {
    _startColor = startColor;
    _endColor = endColor;
}

Engine::Bounds LineRenderer::Bounds() const {
    if (_positions.empty()) {
        return {GetTransform().Position(), Vector3::Zero()};
    }
    Vector3 min = WorldPosition(0);
    Vector3 max = min;
    for (int i = 1; i < PositionCount(); ++i) {
        Vector3 point = WorldPosition(i);
        min = Vector3::Min(min, point);
        max = Vector3::Max(max, point);
    }
    // Widths 0.2 and 0.6 give a reach of 0.3, so a line from x = 0 to x = 4 spans -0.3 to 4.3.
    Vector3 reach = Vector3::One() * (std::max(_startWidth, _endWidth) * 0.5f);
    return Engine::Bounds::FromMinMax(min - reach, max + reach);
}

} // namespace Engine
