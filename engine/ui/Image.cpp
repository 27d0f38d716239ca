/*
 * Holds what an image draws and how it is filled. Each setter returns early when the value is
 * unchanged and otherwise calls `MarkChanged`, so the revision moves only for a real difference.
 */
#include "engine/ui/Image.h"

#include "engine/log/Contract.h"
#include "engine/math/Mathf.h"
#include "engine/render/Sprite.h"

#include <cmath>

namespace Engine {

void Image::SetSprite(std::shared_ptr<Engine::Sprite> sprite) {
    // Compares pointers, so another sprite object with equal contents still counts as a change.
    if (sprite == _sprite) {
        return;
    }
    _sprite = std::move(sprite);
    MarkChanged();
}

void Image::SetType(ImageType type) {
    if (type == _type) {
        return;
    }
    _type = type;
    MarkChanged();
}

void Image::SetFillMethod(Engine::FillMethod method) {
    if (method == _fillMethod) {
        return;
    }
    _fillMethod = method;
    // The old number may be out of range, as 3 is for a bar, or name a different side.
    _fillOrigin = 0;
    MarkChanged();
}

int Image::FillOriginCount(Engine::FillMethod method) {
    return method == Engine::FillMethod::Horizontal || method == Engine::FillMethod::Vertical ? 2 : 4;
}

void Image::SetFillOrigin(int origin) {
    if (origin < 0 || origin >= FillOriginCount(_fillMethod)) {
        ContractFailed("Fill origin {0} refused on '{1}': its fill method has origins 0 to {2}", origin,
                       Name(), FillOriginCount(_fillMethod) - 1);
        return;
    }
    if (origin == _fillOrigin) {
        return;
    }
    _fillOrigin = origin;
    MarkChanged();
}

void Image::SetOriginOf(Engine::FillMethod method, int origin) {
    // The number alone cannot tell: 1 is `Left` for radial 180 but `Right` for radial 360.
    if (method != _fillMethod) {
        ContractFailed("Fill origin refused on '{0}': it names an origin of another fill method; set the "
                       "method first",
                       Name());
        return;
    }
    SetFillOrigin(origin);
}

void Image::SetFillAmount(float amount) {
    // NaN also never equals the stored amount, so keeping it would mark a change on every call.
    float clamped = std::isnan(amount) ? 0.0f : Mathf::Clamp01(amount);
    if (clamped == _fillAmount) {
        return;
    }
    _fillAmount = clamped;
    MarkChanged();
}

void Image::SetFillClockwise(bool clockwise) {
    if (clockwise == _fillClockwise) {
        return;
    }
    _fillClockwise = clockwise;
    MarkChanged();
}

} // namespace Engine
