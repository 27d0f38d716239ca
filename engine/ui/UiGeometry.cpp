/*
 * Turns an image's state and a rect into a triangle list, and breaks text into positioned lines.
 * `ImageShape::Of` copies what the geometry needs from the image, and `AppendImage` picks a plain
 * quad, a nine-slice or a partial fill from it. Positions and texture coordinates come from the
 * same fraction of the rect through `Mapping`, so cutting the shape cuts the picture instead of
 * squeezing it. Vertices are added to the caller's list, whereas `LayoutText` clears its list
 * first and takes widths from the measuring function it is given.
 */
#include "engine/ui/UiGeometry.h"

#include "engine/math/Mathf.h"
#include "engine/render/Texture2D.h"

#include <cmath>
#include <limits>

namespace Engine {
namespace {

// Where a radial fill turns, in fractions of the rect (`Center`), how far a unit of
// the sweep space reaches along each axis (`Scale`), where the sweep starts and how
// far a full fill turns (radians, counter-clockwise positive).
struct Sweep {
    Vector2 Center;
    Vector2 Scale;
    float Start = 0.0f;
    float Total = 0.0f;
};

constexpr float HalfPi = Mathf::Pi * 0.5f;
constexpr float QuarterPi = Mathf::Pi * 0.25f;

// `origin` indexes tables of four entries, so it must be 0 to 3.
Sweep SweepOf(FillMethod method, int origin, bool clockwise) {
    // For the edge and corner sweeps the start lies along the edge, a quarter (or an
    // eighth) turn off the direction into the rect, on the side the sweep leaves.
    switch (method) {
    case FillMethod::Radial90: {
        static constexpr Vector2 centers[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        static constexpr float inward[] = {QuarterPi, -QuarterPi, -3 * QuarterPi, 3 * QuarterPi};
        // Origin 0 sits in the lower left corner and looks inward at π/4. Clockwise adds π/4, so
        // the sweep starts at π/2, up the left edge, and ends at 0, along the bottom.
        return {centers[origin], {1, 1}, inward[origin] + (clockwise ? QuarterPi : -QuarterPi), HalfPi};
    }
    case FillMethod::Radial180: {
        static constexpr Vector2 centers[] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
        // The half scale lies along the edge that holds the centre. For origin 0 the box becomes
        // -1..1 by 0..1, so both upper corners lie on diagonals and half a fill ends at the middle
        // of the top edge.
        static constexpr Vector2 scales[] = {{0.5f, 1}, {1, 0.5f}, {0.5f, 1}, {1, 0.5f}};
        static constexpr float inward[] = {HalfPi, 0.0f, -HalfPi, Mathf::Pi};
        return {centers[origin], scales[origin], inward[origin] + (clockwise ? HalfPi : -HalfPi), Mathf::Pi};
    }
    default: {
        static constexpr float starts[] = {-HalfPi, 0.0f, HalfPi, Mathf::Pi};
        // The centre is the middle of the rect and the box is -1..1 both ways; origin 0 starts
        // straight down.
        return {{0.5f, 0.5f}, {0.5f, 0.5f}, starts[origin], 2 * Mathf::Pi};
    }
    }
}

struct Mapping {
    Rect Area;
    Rect Uv;

    UiVertex At(Vector2 fraction) const {
        return {Area.Position() + Area.Size() * fraction, Uv.Position() + Uv.Size() * fraction};
    }
};

void AppendQuad(const Mapping& mapping, Vector2 fractionMin, Vector2 fractionMax,
                std::vector<UiVertex>& out) {
    // An empty span, such as a fill of amount 0, adds no vertices. The test looks at the
    // fractions, not at the size of the mapped area.
    if (fractionMax.x <= fractionMin.x || fractionMax.y <= fractionMin.y) {
        return;
    }
    UiVertex a = mapping.At(fractionMin);
    UiVertex b = mapping.At({fractionMax.x, fractionMin.y});
    UiVertex c = mapping.At(fractionMax);
    UiVertex d = mapping.At({fractionMin.x, fractionMax.y});
    // Two triangles sharing the diagonal from a to c, counter-clockwise with y up.
    out.insert(out.end(), {a, b, c, a, c, d});
}

// Where the ray from the sweep's centre at `angle` leaves the box [boxMin, boxMax].
Vector2 BoxExit(float angle, Vector2 boxMin, Vector2 boxMax) {
    Vector2 direction{std::cos(angle), std::sin(angle)};
    // Below this a component is rounding noise of an axis-aligned angle; an edge
    // through the centre (boxMin or boxMax 0) never stops the ray either.
    constexpr float noise = 1e-6f;
    // The ray stops at the nearer of the sides it heads for, hence the minimum. At π/4 in a box of
    // 0..1 both sides give 1 / 0.707 = 1.414, and the exit is the corner (1, 1).
    float reach = std::numeric_limits<float>::max();
    if (direction.x > noise && boxMax.x > 0) {
        reach = Mathf::Min(reach, boxMax.x / direction.x);
    } else if (direction.x < -noise && boxMin.x < 0) {
        reach = Mathf::Min(reach, boxMin.x / direction.x);
    }
    if (direction.y > noise && boxMax.y > 0) {
        reach = Mathf::Min(reach, boxMax.y / direction.y);
    } else if (direction.y < -noise && boxMin.y < 0) {
        reach = Mathf::Min(reach, boxMin.y / direction.y);
    }
    Vector2 exit = direction * reach;
    // Clamping takes off the rounding left in a component that was ignored as noise, so the point
    // does not fall outside the box.
    return {Mathf::Clamp(exit.x, boxMin.x, boxMax.x), Mathf::Clamp(exit.y, boxMin.y, boxMax.y)};
}

// How far `angle` lies past `start` in the sweep's direction, in [0, 2π).
float TurnFrom(float start, float angle, bool clockwise) {
    float turn = clockwise ? start - angle : angle - start;
    // `fmod` keeps the sign of its first argument, so a negative turn needs one more circle.
    // Clockwise from -π/2 to 3π/4 gives -5π/4, which becomes 3π/4.
    turn = std::fmod(turn, 2 * Mathf::Pi);
    return turn < 0 ? turn + 2 * Mathf::Pi : turn;
}

// The swept area is star-shaped about the centre: a fan from the centre through the
// start point, the box corners passed on the way and the end point covers it exactly.
void AppendRadial(const ImageShape& shape, const Mapping& mapping, std::vector<UiVertex>& out) {
    Sweep sweep = SweepOf(shape.Method, shape.Origin, shape.Clockwise);
    // From here on the work is in sweep space, with the centre at the origin; the scale is
    // multiplied back in when vertices are mapped.
    Vector2 boxMin = (Vector2::Zero() - sweep.Center) / sweep.Scale;
    Vector2 boxMax = (Vector2::One() - sweep.Center) / sweep.Scale;
    float swept = shape.Amount * sweep.Total;
    float end = shape.Clockwise ? sweep.Start - swept : sweep.Start + swept;

    // Room for the start, at most four corners and the end.
    Vector2 points[6];
    float turns[6];
    int count = 0;
    points[count] = BoxExit(sweep.Start, boxMin, boxMax);
    turns[count++] = 0.0f;
    const Vector2 corners[] = {boxMin, {boxMax.x, boxMin.y}, boxMax, {boxMin.x, boxMax.y}};
    constexpr float edge = 1e-5f;
    for (Vector2 corner : corners) {
        if (corner.SqrMagnitude() < edge) {
            continue; // the centre itself (a corner sweep)
        }
        float turn = TurnFrom(sweep.Start, std::atan2(corner.y, corner.x), shape.Clockwise);
        // Corners beyond the sweep are left out, and so are those that coincide with its start or
        // end, which would only add triangles of no area. A full sweep of Radial360 keeps all four
        // corners.
        if (turn <= edge || turn >= swept - edge) {
            continue;
        }
        int at = count++;
        // Insertion sort by turn, since the corners are listed in a fixed order that need not
        // match the sweep. Stopping at 1 keeps the start point first.
        for (; at > 1 && turns[at - 1] > turn; --at) {
            points[at] = points[at - 1];
            turns[at] = turns[at - 1];
        }
        points[at] = corner;
        turns[at] = turn;
    }
    // Radial360 from origin 0, clockwise, amount 0.5: the start is (0, -1), the corners (-1, -1)
    // at π/4 and (-1, 1) at 3π/4 are passed, and the end is (0, 1). Three triangles then cover the
    // left half.
    points[count++] = BoxExit(end, boxMin, boxMax);

    UiVertex center = mapping.At(sweep.Center);
    // The triangles follow the sweep, so their winding is clockwise for a clockwise fill and
    // counter-clockwise otherwise.
    for (int i = 0; i + 1 < count; ++i) {
        out.insert(out.end(), {center, mapping.At(sweep.Center + points[i] * sweep.Scale),
                               mapping.At(sweep.Center + points[i + 1] * sweep.Scale)});
    }
}

void AppendFilled(const ImageShape& shape, const Mapping& mapping, std::vector<UiVertex>& out) {
    float amount = shape.Amount;
    switch (shape.Method) {
    case FillMethod::Horizontal:
        if (shape.Origin == static_cast<int>(OriginHorizontal::Left)) {
            AppendQuad(mapping, {0, 0}, {amount, 1}, out);
        } else {
            // The far origin keeps the far end: amount 0.25 covers 0.75..1 of the rect and of the
            // picture.
            AppendQuad(mapping, {1 - amount, 0}, {1, 1}, out);
        }
        return;
    case FillMethod::Vertical:
        if (shape.Origin == static_cast<int>(OriginVertical::Bottom)) {
            AppendQuad(mapping, {0, 0}, {1, amount}, out);
        } else {
            AppendQuad(mapping, {0, 1 - amount}, {1, 1}, out);
        }
        return;
    case FillMethod::Radial90:
    case FillMethod::Radial180:
    case FillMethod::Radial360:
        AppendRadial(shape, mapping, out);
        return;
    }
}

// The three stops of one axis of a nine-slice (after the start at 0): the borders
// shrink together when they do not fit in the rect.
void SliceStops(float size, float low, float high, float (&stops)[4]) {
    // With size 30 and borders of 20 and 40 the scale is 0.5, so the stops are 0, 10, 10 and 30
    // and the middle has no width. Unscaled, the stops would cross.
    float scale = low + high > size && low + high > 0 ? size / (low + high) : 1.0f;
    stops[0] = 0.0f;
    stops[1] = low * scale;
    stops[2] = size - high * scale;
    stops[3] = size;
}

void AppendSliced(const ImageShape& shape, Rect rect, std::vector<UiVertex>& out) {
    float xs[4];
    float ys[4];
    SliceStops(rect.Width, shape.Border.Left, shape.Border.Right, xs);
    SliceStops(rect.Height, shape.Border.Bottom, shape.Border.Top, ys);
    // Taken from the unshrunk borders, so a corner squeezed in the rect still shows its whole part
    // of the sprite. A border of 8 on a sprite 32 wide ends at 0.25.
    Vector2 uvBorderLow = Vector2{shape.Border.Left, shape.Border.Bottom} / shape.SpriteSize;
    Vector2 uvBorderHigh = Vector2{shape.Border.Right, shape.Border.Top} / shape.SpriteSize;
    const float us[] = {0.0f, uvBorderLow.x, 1.0f - uvBorderHigh.x, 1.0f};
    const float vs[] = {0.0f, uvBorderLow.y, 1.0f - uvBorderHigh.y, 1.0f};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            Rect area = Rect::MinMaxRect(rect.X + xs[column], rect.Y + ys[row], rect.X + xs[column + 1],
                                         rect.Y + ys[row + 1]);
            Vector2 uvMin = shape.UvRect.Position() + shape.UvRect.Size() * Vector2{us[column], vs[row]};
            Vector2 uvMax =
                shape.UvRect.Position() + shape.UvRect.Size() * Vector2{us[column + 1], vs[row + 1]};
            // Each cell is its own mapping drawn in full, so nine quads are added even where a
            // border is 0.
            AppendQuad({area, Rect(uvMin, uvMax - uvMin)}, Vector2::Zero(), Vector2::One(), out);
        }
    }
}

} // namespace

ImageShape ImageShape::Of(const Image& image) {
    ImageShape shape;
    shape.Type = image.Type();
    shape.Method = image.FillMethod();
    shape.Origin = image.FillOrigin();
    shape.Amount = image.FillAmount();
    shape.Clockwise = image.FillClockwise();
    const std::shared_ptr<Sprite>& sprite = image.Sprite();
    // Without a texture the UV rect, sprite size and border keep their defaults. A filled image
    // stays filled, so a plain coloured bar can still show an amount.
    if (!sprite || !sprite->Texture()) {
        // A flat rect of the colour: a sliced image without borders is just that.
        if (shape.Type == ImageType::Sliced) {
            shape.Type = ImageType::Simple;
        }
        return shape;
    }
    const Texture2D& texture = *sprite->Texture();
    Rect pixels = sprite->Rect();
    Vector2 textureSize{static_cast<float>(texture.Width()), static_cast<float>(texture.Height())};
    // Pixels become fractions of the texture: a sprite 32 wide at x 64 in a texture 128 wide
    // starts at 0.5 and spans 0.25.
    shape.UvRect = Rect(pixels.Position() / textureSize, pixels.Size() / textureSize);
    shape.SpriteSize = pixels.Size();
    shape.Border = sprite->Border();
    return shape;
}

void UiGeometry::AppendImage(const ImageShape& shape, Rect rect, std::vector<UiVertex>& out) {
    // Written as "not greater" so that NaN is turned away along with zero and negative sizes.
    if (!(rect.Width > 0.0f) || !(rect.Height > 0.0f)) {
        return;
    }
    Mapping mapping{rect, shape.UvRect};
    switch (shape.Type) {
    case ImageType::Simple:
        AppendQuad(mapping, Vector2::Zero(), Vector2::One(), out);
        return;
    case ImageType::Sliced:
        if (shape.Border.IsZero() || !(shape.SpriteSize.x > 0.0f) || !(shape.SpriteSize.y > 0.0f)) {
            AppendQuad(mapping, Vector2::Zero(), Vector2::One(), out);
        } else {
            AppendSliced(shape, rect, out);
        }
        return;
    case ImageType::Filled:
        if (shape.Amount > 0.0f) {
            AppendFilled(shape, mapping, out);
        }
        return;
    }
}

// Wraps greedily, one paragraph at a time, and positions the lines only once their number is
// known. Lines are byte ranges into `text`. Cutting only at spaces and newlines, which are single
// bytes in UTF-8, never splits a character.
void UiGeometry::LayoutText(std::string_view text, Rect rect, TextAlignment alignment, float lineHeight,
                            const MeasureFunction& measure, std::vector<TextLine>& lines) {
    lines.clear();
    if (text.empty()) {
        return;
    }
    // A rect without width turns wrapping off; only newlines then break lines.
    bool wraps = rect.Width > 0.0f;
    auto emit = [&](size_t from, size_t to) {
        lines.push_back(
            TextLine{from, to - from, to > from ? measure(text.substr(from, to - from)) : 0.0f, {}});
    };
    size_t paragraph = 0;
    // The bound includes the end of the text, so a trailing newline yields a last, empty line: "a"
    // followed by a newline gives two lines.
    while (paragraph <= text.size()) {
        size_t paragraphEnd = text.find('\n', paragraph);
        if (paragraphEnd == std::string_view::npos) {
            paragraphEnd = text.size();
        }
        size_t lineStart = paragraph;
        size_t lineEnd = paragraph; // end of the last word that fits
        size_t cursor = paragraph;
        while (cursor < paragraphEnd) {
            size_t wordStart = cursor;
            while (wordStart < paragraphEnd && text[wordStart] == ' ') {
                ++wordStart;
            }
            // Only spaces were left, so `lineEnd` stays at the last word and trailing spaces do
            // not count towards the width.
            if (wordStart == paragraphEnd) {
                break;
            }
            size_t wordEnd = text.find(' ', wordStart);
            if (wordEnd == std::string_view::npos || wordEnd > paragraphEnd) {
                wordEnd = paragraphEnd;
            }
            // The line must already hold something before it may break, so a word wider than the
            // rect gets a line of its own and sticks out. At 10 per character and a width of 50,
            // "aa bbb cc" becomes three lines, because "aa bbb" and "bbb cc" both measure 60.
            if (wraps && lineEnd > lineStart &&
                measure(text.substr(lineStart, wordEnd - lineStart)) > rect.Width) {
                emit(lineStart, lineEnd);
                // The next line starts at the word itself, dropping the spaces at the break;
                // spaces that open a paragraph are kept.
                lineStart = wordStart;
            }
            lineEnd = wordEnd;
            cursor = wordEnd;
        }
        // Emits the paragraph's last line, or an empty one for a blank paragraph, which keeps its
        // height.
        emit(lineStart, lineEnd);
        paragraph = paragraphEnd + 1;
    }

    // Relies on the order of `TextAlignment`, three per row: MiddleRight is 5, giving row 1 and
    // column 2. Reordering the enum would break this.
    int row = static_cast<int>(alignment) / 3;
    int column = static_cast<int>(alignment) % 3;
    float blockHeight = lineHeight * static_cast<float>(lines.size());
    float top = row == 0   ? rect.YMax()
                : row == 1 ? rect.Center().y + blockHeight * 0.5f
                           : rect.Y + blockHeight;
    for (size_t i = 0; i < lines.size(); ++i) {
        TextLine& line = lines[i];
        float x = column == 0   ? rect.X
                  : column == 1 ? rect.Center().x - line.Width * 0.5f
                                : rect.XMax() - line.Width;
        // The position is the lower edge of the line's slot, as y runs up. Two lines of height 20
        // centred on y 50 have their top at 70 and sit at 50 and 30.
        line.Position = {x, top - lineHeight * static_cast<float>(i + 1)};
    }
}

} // namespace Engine
