/*
 * Draws text on the CPU into textures, keeping finished runs and opened fonts between calls.
 * `Render` looks a run up under a key built from size and text; on a miss `TryDraw` gets a font
 * through `FontAt`, which starts the library on first need. The recency list owns the runs, while
 * the index holds views into their keys and iterators to them, so the two must change together.
 * The key, text and pixel buffers are members that later calls overwrite.
 */
#include "engine/ui/TextRasterizer.h"

#include "engine/log/Log.h"
#include "engine/render/Texture2D.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

namespace Engine {
namespace {

// Sizes are few (a handful of font sizes times the canvas scale); past this many
// open faces the least likely set is simply closed and reopened on demand.
constexpr size_t MaxOpenSizes = 16;

TTF_Font* AsFont(void* font) {
    return static_cast<TTF_Font*>(font);
}

} // namespace

// The floor of 1 matters to `Render`, which evicts the last run once the count reaches the
// capacity: with 0 it would do so on an empty list.
TextRasterizer::TextRasterizer(std::string fontPath, size_t capacity)
    : _fontPath(std::move(fontPath)), _capacity(std::max<size_t>(capacity, 1)) {}

TextRasterizer::~TextRasterizer() {
    // Fonts must be closed while the library is still running, so this comes before `TTF_Quit`.
    for (auto& [size, font] : _fonts) {
        TTF_CloseFont(AsFont(font));
    }
    if (_libraryOpen) {
        TTF_Quit();
    }
}

bool TextRasterizer::TryOpenLibrary() {
    if (!_libraryTried) {
        _libraryTried = true;
        _libraryOpen = TTF_Init() == 0;
        if (!_libraryOpen) {
            Log::Warning("Texts will not be drawn: the font library did not start ({0})", TTF_GetError());
        }
    }
    return _libraryOpen;
}

void* TextRasterizer::FontAt(int pixelSize) {
    if (_fontMissing || !TryOpenLibrary()) {
        return nullptr;
    }
    auto found = _fonts.find(pixelSize);
    if (found != _fonts.end()) {
        return found->second;
    }
    // At the limit every open face is closed, so a font pointer from an earlier call must not be
    // kept across this one.
    if (_fonts.size() >= MaxOpenSizes) {
        for (auto& [size, font] : _fonts) {
            TTF_CloseFont(AsFont(font));
        }
        _fonts.clear();
    }
    TTF_Font* font = TTF_OpenFont(_fontPath.c_str(), pixelSize);
    if (font == nullptr) {
        // Said once: a missing font would otherwise flood the log every frame.
        _fontMissing = true;
        Log::Warning("Texts will not be drawn: the font '{0}' could not be opened ({1}); set RAMPART_FONT "
                     "to a TrueType font",
                     _fontPath, TTF_GetError());
        return nullptr;
    }
    _fonts.emplace(pixelSize, font);
    return font;
}

bool TextRasterizer::IsAvailable() {
    return FontAt(16) != nullptr;
}

void TextRasterizer::MakeKey(std::string_view text, int pixelSize) {
    // The size first, so that keys of the same text at different sizes differ early.
    _key.clear();
    _key.append(reinterpret_cast<const char*>(&pixelSize), sizeof pixelSize);
    _key.append(text);
}

const TextRun* TextRasterizer::Render(std::string_view text, int pixelSize) {
    if (text.empty() || pixelSize < 1) {
        return nullptr;
    }
    MakeKey(text, pixelSize);
    auto found = _index.find(std::string_view(_key));
    if (found != _index.end()) {
        // Splicing relinks the node without moving the entry, so the index's iterator and its view
        // of the key stay valid.
        _runs.splice(_runs.begin(), _runs, found->second);
        return &found->second->Run;
    }
    TextRun run;
    if (!TryDraw(text, pixelSize, run)) {
        return nullptr;
    }
    if (_runs.size() >= _capacity) {
        // The index entry goes first, because its key is a view into the string that `pop_back`
        // destroys.
        _index.erase(std::string_view(_runs.back().Key));
        _runs.pop_back();
    }
    _runs.push_front(Entry{_key, std::move(run)});
    // The view must be of the stored entry's key, not of `_key`, which the next call rewrites.
    _index.emplace(std::string_view(_runs.front().Key), _runs.begin());
    return &_runs.front().Run;
}

bool TextRasterizer::TryDraw(std::string_view text, int pixelSize, TextRun& run) {
    TTF_Font* font = AsFont(FontAt(pixelSize));
    if (font == nullptr) {
        return false;
    }
    // The library wants a terminated string, which a `string_view` does not promise.
    _terminated.assign(text);
    SDL_Surface* drawn = TTF_RenderUTF8_Blended(font, _terminated.c_str(), SDL_Color{255, 255, 255, 255});
    if (drawn == nullptr) {
        return false;
    }
    // This format puts the bytes in the order R, G, B, A on any byte order, which the copy below
    // relies on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(drawn);
    if (rgba == nullptr || rgba->w < 1 || rgba->h < 1) {
        SDL_FreeSurface(rgba);
        return false;
    }
    ++_renderCount;
    int width = rgba->w;
    int height = rgba->h;
    _pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
    SDL_LockSurface(rgba);
    const auto* bytes = static_cast<const uint8_t*>(rgba->pixels);
    for (int y = 0; y < height; ++y) {
        // The surface's rows run top down, the texture's bottom up.
        const uint8_t* row = bytes + static_cast<ptrdiff_t>(y) * rgba->pitch;
        // With a height of 3, source row 0 lands in output row 2. Source rows are stepped by
        // `pitch`, since they may be padded; output rows are packed.
        Color* out = _pixels.data() + static_cast<size_t>(height - 1 - y) * static_cast<size_t>(width);
        for (int x = 0; x < width; ++x) {
            const uint8_t* pixel = row + x * 4;
            out[x] = Color(pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[3] / 255.0f);
        }
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);

    auto texture = std::make_shared<Texture2D>(width, height);
    texture->SetName("text");
    texture->SetWrapMode(TextureWrapMode::Clamp);
    texture->SetFilter(FilterMode::Bilinear);
    texture->SetPixels(_pixels);
    texture->Apply();
    run = TextRun{std::move(texture), width, height};
    return true;
}

float TextRasterizer::Measure(std::string_view text, int pixelSize) {
    TTF_Font* font = text.empty() ? nullptr : AsFont(FontAt(pixelSize));
    if (font == nullptr) {
        return 0.0f;
    }
    _terminated.assign(text);
    int width = 0;
    int height = 0;
    if (TTF_SizeUTF8(font, _terminated.c_str(), &width, &height) != 0) {
        return 0.0f;
    }
    return static_cast<float>(width);
}

float TextRasterizer::LineHeight(int pixelSize) {
    TTF_Font* font = AsFont(FontAt(pixelSize));
    // Without a font the pixel size stands in, so lines still get a height.
    return font ? static_cast<float>(TTF_FontLineSkip(font)) : static_cast<float>(pixelSize);
}

} // namespace Engine
