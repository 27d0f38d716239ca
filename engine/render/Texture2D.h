#pragma once
// `Texture2D`: a picture made in code, pixel by pixel (the four-corner gradients of
// the interface are 2 × 2 of them). Pixel (0, 0) is the lower-left one; rows go up.
// Colours are kept as floats; the renderer rounds them to 8 bits a channel when it
// uploads the texture, which it does after `Apply`.
//
// A texture is an asset, shared by whatever shows it (`std::shared_ptr`), not a
// scene object. Main thread only.

#include "engine/math/Color.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

enum class TextureWrapMode { Repeat, Clamp, Mirror };
enum class FilterMode { Point, Bilinear, Trilinear };

class Texture2D {
public:
    // Every pixel starts transparent black. A side below 1 is a broken contract:
    // refused, and the texture is 0 × 0 (every pixel access is then refused too).
    Texture2D(int width, int height);

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    int Width() const { return _width; }
    int Height() const { return _height; }

    // A pixel outside the texture is a broken contract: GetPixel gives transparent
    // black, SetPixel changes nothing.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    // Row by row from the bottom; valid until the next SetPixel(s).
    const std::vector<Color>& Pixels() const { return _pixels; }
    // Needs exactly Width × Height colours; anything else is refused.
    void SetPixels(const std::vector<Color>& pixels);

    // Marks the pixels as final: the renderer uploads them afresh when `Revision`
    // has moved since its last upload.
    void Apply() { ++_revision; }
    uint32_t Revision() const { return _revision; }

    TextureWrapMode WrapMode() const { return _wrapMode; }
    void SetWrapMode(TextureWrapMode mode) { _wrapMode = mode; }
    Engine::FilterMode Filter() const { return _filterMode; }
    void SetFilter(Engine::FilterMode mode) { _filterMode = mode; }

private:
    bool IsInside(int x, int y) const { return x >= 0 && y >= 0 && x < _width && y < _height; }

    std::string _name;
    int _width = 0;
    int _height = 0;
    std::vector<Color> _pixels;
    TextureWrapMode _wrapMode = TextureWrapMode::Repeat;
    Engine::FilterMode _filterMode = Engine::FilterMode::Bilinear;
    uint32_t _revision = 0;
};

} // namespace Engine
