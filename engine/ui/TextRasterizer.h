#pragma once
// `TextRasterizer`: turns runs of UTF-8 text into textures with the game's font —
// white glyphs on transparent, which the renderer tints — and measures them. Each
// (text, pixel size) is drawn once and kept in a bounded cache that lets go of the
// least recently used run first, so a text that does not change costs no drawing in
// later frames, and counters that change every second do not pile up.
//
// Needs no window: the font library renders on the CPU. A font that cannot be opened
// is reported once, as a warning; from then on nothing is drawn and runs measure 0,
// so the game goes on without its texts rather than stopping. Main thread only.

#include "engine/math/Color.h"

#include <cstddef>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Engine {

class Texture2D;

// A drawn run: its texture is exactly `Width` × `Height` pixels.
struct TextRun {
    std::shared_ptr<Texture2D> Texture;
    int Width = 0;
    int Height = 0;
};

class TextRasterizer {
public:
    static constexpr size_t DefaultCapacity = 256;

    // Nothing is opened until the first run is asked for. A capacity below 1 counts as 1.
    explicit TextRasterizer(std::string fontPath, size_t capacity = DefaultCapacity);
    ~TextRasterizer();
    TextRasterizer(const TextRasterizer&) = delete;
    TextRasterizer& operator=(const TextRasterizer&) = delete;

    // Whether the font is open (opening it now if it has not been tried).
    bool IsAvailable();

    // The run of `text` at `pixelSize` (at least 1), from the cache or drawn now. Null
    // for an empty text, without the font, or when the font library refuses the text.
    // Valid until the next call.
    const TextRun* Render(std::string_view text, int pixelSize);
    // Width in pixels of `text` at `pixelSize` (0 without the font).
    float Measure(std::string_view text, int pixelSize);
    // Distance between baselines of two lines at `pixelSize`, in pixels.
    float LineHeight(int pixelSize);

    size_t CachedCount() const { return _runs.size(); }
    // How many runs were drawn since the start (cache misses).
    size_t RenderCount() const { return _renderCount; }

private:
    struct Entry {
        std::string Key;
        TextRun Run;
    };

    // The font at `pixelSize`, opened on first use; null without the font.
    void* FontAt(int pixelSize);
    bool TryOpenLibrary();
    void MakeKey(std::string_view text, int pixelSize);
    bool TryDraw(std::string_view text, int pixelSize, TextRun& run);

    std::string _fontPath;
    size_t _capacity;
    bool _libraryTried = false;
    bool _libraryOpen = false;
    bool _fontMissing = false;
    std::unordered_map<int, void*> _fonts;
    // Most recently used first.
    std::list<Entry> _runs;
    std::unordered_map<std::string_view, std::list<Entry>::iterator> _index;
    std::string _key;
    std::string _terminated;
    std::vector<Color> _pixels;
    size_t _renderCount = 0;
};

} // namespace Engine
