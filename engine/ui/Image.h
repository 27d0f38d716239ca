#pragma once
// `Image`: a sprite drawn in an element's rect, tinted by the graphic's colour.
// - Simple: the sprite stretched over the rect.
// - Sliced: the sprite's borders keep their size and its middle stretches.
// - Filled: only part of the sprite is drawn, `FillAmount` (0..1) of it, revealed
//   by `FillMethod` from `FillOrigin`: a bar from one side (horizontal, vertical)
//   or a sweep about a corner (radial 90), an edge's midpoint (radial 180) or the
//   centre (radial 360), clockwise or not. Progress bars and countdown rings use it.
// Without a sprite the rect is filled with the colour.
//
// The origin is a number whose meaning depends on the method (the enumerations
// below name them); changing the method sets it back to 0.

#include "engine/ui/Graphic.h"

#include <memory>

namespace Engine {

class Sprite;

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

// Fill origins, per fill method.
enum class OriginHorizontal { Left, Right };
enum class OriginVertical { Bottom, Top };
enum class Origin90 { BottomLeft, TopLeft, TopRight, BottomRight };
enum class Origin180 { Bottom, Left, Top, Right };
enum class Origin360 { Bottom, Right, Top, Left };

class Image final : public Graphic {
public:
    const std::shared_ptr<Engine::Sprite>& Sprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Engine::Sprite> sprite);

    ImageType Type() const { return _type; }
    void SetType(ImageType type);

    Engine::FillMethod FillMethod() const { return _fillMethod; }
    // Setting another method sets the origin back to 0.
    void SetFillMethod(Engine::FillMethod method);

    // 0 .. FillOriginCount(FillMethod()) - 1. Another number, or an origin of another
    // method, is a broken contract: refused, the origin stays.
    int FillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(int origin);
    void SetFillOrigin(OriginHorizontal origin) {
        SetOriginOf(Engine::FillMethod::Horizontal, static_cast<int>(origin));
    }
    void SetFillOrigin(OriginVertical origin) {
        SetOriginOf(Engine::FillMethod::Vertical, static_cast<int>(origin));
    }
    void SetFillOrigin(Origin90 origin) {
        SetOriginOf(Engine::FillMethod::Radial90, static_cast<int>(origin));
    }
    void SetFillOrigin(Origin180 origin) {
        SetOriginOf(Engine::FillMethod::Radial180, static_cast<int>(origin));
    }
    void SetFillOrigin(Origin360 origin) {
        SetOriginOf(Engine::FillMethod::Radial360, static_cast<int>(origin));
    }
    // How many origins a method has: 2 for the bars, 4 for the sweeps.
    static int FillOriginCount(Engine::FillMethod method);

    // Kept in 0..1: values outside are clamped, and NaN (a ratio of zeros, say)
    // counts as 0, an empty fill, rather than poisoning the drawing.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);

    // For the sweeps: clockwise (the default) or counter-clockwise from the origin.
    bool FillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool clockwise);

    std::string TypeName() const override { return "Image"; }

private:
    void SetOriginOf(Engine::FillMethod method, int origin);

    std::shared_ptr<Engine::Sprite> _sprite;
    ImageType _type = ImageType::Simple;
    Engine::FillMethod _fillMethod = Engine::FillMethod::Radial360;
    int _fillOrigin = 0;
    float _fillAmount = 1.0f;
    bool _fillClockwise = true;
};

} // namespace Engine
