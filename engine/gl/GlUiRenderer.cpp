/*
 * Draws UI canvases as textured triangles, either over the picture in pixel coordinates or inside
 * the world with a camera's matrix. Both entry points gather root canvases into `Canvases`,
 * sorted, and hand them to `DrawCanvases`, which sets the program, blending and buffer for the
 * calls below it. From there control goes by canvas and graphic to `Flush`, which maps the 2D
 * `Geometry` to world points and draws it. Text takes a detour through a cached layout and a
 * texture fetched for each line. `Pass` dates the layouts so that unused ones can be dropped.
 */
#include "engine/gl/GlUiRenderer.h"

#include "engine/camera/Camera.h"
#include "engine/gl/Gl.h"
#include "engine/gl/GlProgram.h"
#include "engine/gl/GlTextures.h"
#include "engine/gl/UiShaders.h"
#include "engine/loop/Runtime.h"
#include "engine/math/Mathf.h"
#include "engine/objects/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scenes/Scene.h"
#include "engine/scenes/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FontLocator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextRasterizer.h"
#include "engine/ui/UiGeometry.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine {
namespace {

struct CanvasEntry {
    Canvas* Target = nullptr;
    int LoadOrder = 0;
};

// A text's lines, kept while what they were laid out from stays the same.
struct TextLayout {
    std::string Source;
    int PixelSize = 0;
    TextAlignment Alignment = TextAlignment::UpperLeft;
    Rect Area;
    float LineHeight = 0.0f;
    std::vector<TextLine> Lines;
    uint64_t LastPass = 0;
};

// Carries a point of a rect's own space to the world through the rect's corners.
struct CornerMap {
    Rect Area;
    Vector3 Origin;
    Vector3 AlongX;
    Vector3 AlongY;

    // Corner 0 is the rect's low corner, 3 lies along x from it and 1 along y; a different order
    // would mirror or turn the graphic.
    CornerMap(const Rect& area, const Vector3 (&corners)[4])
        : Area(area), Origin(corners[0]), AlongX(corners[3] - corners[0]), AlongY(corners[1] - corners[0]) {}

    Vector3 World(Vector2 local) const {
        // A share of the width: with X 10 and Width 200, local x 60 gives 0.25, a quarter of the
        // way along the edge. Width and height must not be 0, which `DrawGraphic` checks before it
        // builds a map.
        float fx = (local.x - Area.X) / Area.Width;
        float fy = (local.y - Area.Y) / Area.Height;
        return Origin + AlongX * fx + AlongY * fy;
    }
};

} // namespace

struct GlUiRenderer::State {
    explicit State(GlTextures* shared)
        : Program("ui", UiShaders::VertexSource, UiShaders::FragmentSource), Texts(FontLocator::FontPath()) {
        if (shared) {
            Textures = shared;
        } else {
            OwnTextures = std::make_unique<GlTextures>();
            Textures = OwnTextures.get();
        }
        glGenVertexArrays(1, &Array);
        glGenBuffers(1, &Buffer);
        glBindVertexArray(Array);
        glBindBuffer(GL_ARRAY_BUFFER, Buffer);
        // `Flush` writes five floats per vertex, x, y, z, u, v, so `FloatsPerVertex` has to agree
        // with it; the u starts after three floats, at byte 12.
        auto stride = static_cast<GLsizei>(UiShaders::FloatsPerVertex * sizeof(float));
        glEnableVertexAttribArray(UiShaders::PositionSlot);
        glVertexAttribPointer(UiShaders::PositionSlot, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
        glEnableVertexAttribArray(UiShaders::UvSlot);
        glVertexAttribPointer(UiShaders::UvSlot, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(3 * sizeof(float)));
        glBindVertexArray(0);
    }

    ~State() {
        glDeleteVertexArrays(1, &Array);
        glDeleteBuffers(1, &Buffer);
    }

    void CollectCanvases(CanvasRenderMode mode, const Camera* camera);
    void CollectScene(Scene& scene, CanvasRenderMode mode, const Camera* camera, int& loadOrder);
    void DrawCanvases(const Matrix4x4& viewProjection);
    void DrawCanvas(Canvas& canvas);
    void DrawGraphic(Graphic& graphic, float scaleFactor);
    void DrawText(Text& text, const CornerMap& map, float scaleFactor);
    TextLayout& LayoutOf(const Text& text, const Rect& area, int pixelSize, float scaleFactor);
    void Flush(const CornerMap& map, const std::shared_ptr<Texture2D>& texture, Color color);
    void DropUnusedLayouts();

    GlProgram Program;
    std::unique_ptr<GlTextures> OwnTextures;
    GlTextures* Textures = nullptr;
    TextRasterizer Texts;
    GLuint Array = 0;
    GLuint Buffer = 0;
    size_t BufferCapacity = 0;
    std::vector<CanvasEntry> Canvases;
    // `Roots`, `CanvasScratch`, `Graphics`, `Geometry` and `Stream` are scratch lists, cleared
    // before each fill, whose memory is reused. Each holds its content for one step, so code
    // called during a walk must not refill the list being walked.
    std::vector<SceneObject*> Roots;
    std::vector<Canvas*> CanvasScratch;
    std::vector<Graphic*> Graphics;
    std::vector<UiVertex> Geometry;
    std::vector<float> Stream;
    std::unordered_map<const Text*, TextLayout> Layouts;
    uint64_t Pass = 0;
};

GlUiRenderer::GlUiRenderer(GlTextures* textures) : _state(std::make_unique<State>(textures)) {}

GlUiRenderer::~GlUiRenderer() = default;

bool GlUiRenderer::IsValid() const {
    return _state->Program.IsValid();
}

TextRasterizer& GlUiRenderer::Texts() {
    return _state->Texts;
}

void GlUiRenderer::RenderScreenCanvases(PictureRect viewport) {
    State& state = *_state;
    if (viewport.Width <= 0 || viewport.Height <= 0 || !state.Program.IsValid()) {
        return;
    }
    // Counted up before drawing, so layouts used in this pass carry its number when
    // `DropUnusedLayouts` compares them at the end.
    ++state.Pass;
    state.CollectCanvases(CanvasRenderMode::ScreenSpaceOverlay, nullptr);
    glViewport(viewport.X, viewport.Y, viewport.Width, viewport.Height);
    glScissor(viewport.X, viewport.Y, viewport.Width, viewport.Height);
    glEnable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    // Screen-space canvases are laid out in picture pixels, y up from the bottom.
    Matrix4x4 pixels = Matrix4x4::Orthographic(0.0f, static_cast<float>(viewport.Width), 0.0f,
                                               static_cast<float>(viewport.Height), -100000.0f, 100000.0f);
    // The matrix maps the viewport's width and height to the full picture: in one 800 wide, x 400
    // lands in the middle. With the depth test off, drawing order alone decides what covers what.
    state.DrawCanvases(pixels);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    state.DropUnusedLayouts();
    if (state.OwnTextures) {
        state.OwnTextures->Collect();
    }
}

void GlUiRenderer::RenderWorldCanvases(const Camera& camera, const Matrix4x4& viewProjection) {
    State& state = *_state;
    if (!state.Program.IsValid()) {
        return;
    }
    // `Pass` does not move here, so texts on world canvases are stamped with the number of the
    // latest screen pass.
    state.CollectCanvases(CanvasRenderMode::WorldSpace, &camera);
    if (state.Canvases.empty()) {
        return;
    }
    // Behind the world's solid things, and see-through among themselves.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    state.DrawCanvases(viewProjection);
    glDepthMask(GL_TRUE);
}

void GlUiRenderer::State::CollectCanvases(CanvasRenderMode mode, const Camera* camera) {
    Canvases.clear();
    if (!Runtime::HasCurrent()) {
        return;
    }
    SceneManager& scenes = Runtime::Current().Scenes();
    int loadOrder = 0;
    for (int i = 0; i < scenes.SceneCount(); ++i) {
        CollectScene(scenes.GetSceneAt(i), mode, camera, loadOrder);
    }
    CollectScene(scenes.PersistentScene(), mode, camera, loadOrder);
    // The stable sort keeps canvases of equal order as they were gathered, by scene index and the
    // persistent scene last: A, B, C with orders 0, 5, 0 are drawn A, C, B.
    std::stable_sort(Canvases.begin(), Canvases.end(), [](const CanvasEntry& a, const CanvasEntry& b) {
        return a.Target->SortingOrder() < b.Target->SortingOrder();
    });
}

void GlUiRenderer::State::CollectScene(Scene& scene, CanvasRenderMode mode, const Camera* camera,
                                       int& loadOrder) {
    Roots.clear();
    scene.GetRootObjects(Roots);
    for (SceneObject* root : Roots) {
        root->VisitHierarchy(
            [&](SceneObject& object) {
                // One bit per layer: layer 5 tests the bit of value 32. The `& 31` keeps the shift
                // between 0 and 31. Screen canvases come with a null camera and skip the test.
                if (camera && (camera->CullingMask() & (1u << (object.Layer() & 31))) == 0) {
                    return true;
                }
                CanvasScratch.clear();
                object.GetComponents<Canvas>(CanvasScratch);
                for (Canvas* canvas : CanvasScratch) {
                    // Nested canvases are left out here because `DrawCanvas` walks the hierarchy
                    // below a root; gathering them too would draw their graphics twice.
                    if (canvas->IsActiveAndEnabled() && canvas->RenderMode() == mode &&
                        canvas->IsRootCanvas()) {
                        Canvases.push_back(CanvasEntry{canvas, loadOrder++});
                    }
                }
                return true;
            },
            false);
    }
}

void GlUiRenderer::State::DrawCanvases(const Matrix4x4& viewProjection) {
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha gets its own factors so that drawing over an opaque picture keeps it opaque: 0.5 over
    // 1 gives 0.5 + 1 × 0.5 = 1, where the colour factors would give 0.25 + 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    Program.Use();
    Program.Set("uViewProj", viewProjection);
    Program.Set("uTexture", 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(Array);
    // Stays bound for the whole loop; `Flush` uploads into it without binding.
    glBindBuffer(GL_ARRAY_BUFFER, Buffer);
    for (const CanvasEntry& entry : Canvases) {
        DrawCanvas(*entry.Target);
    }
    glBindVertexArray(0);
    glDisable(GL_BLEND);
}

void GlUiRenderer::State::DrawCanvas(Canvas& canvas) {
    float scaleFactor = canvas.ScaleFactor();
    // Visiting order is drawing order, and depth is not written, so a later graphic blends over an
    // earlier one. `scaleFactor` is the root's and is used for the graphics of nested canvases as
    // well.
    canvas.GetSceneObject().VisitHierarchy(
        [&](SceneObject& object) {
            Graphics.clear();
            object.GetComponents<Graphic>(Graphics);
            for (Graphic* graphic : Graphics) {
                const Canvas* owner = graphic->IsActiveAndEnabled() ? graphic->GetCanvas() : nullptr;
                // Below a switched-off nested canvas nothing is drawn.
                if (owner != nullptr && owner->IsEnabled()) {
                    DrawGraphic(*graphic, scaleFactor);
                }
            }
            return true;
        },
        false);
}

void GlUiRenderer::State::DrawGraphic(Graphic& graphic, float scaleFactor) {
    Rect clip;
    bool clipped = RectMask2D::TryGetClipFor(graphic.GetSceneObject(), clip);
    if (clipped && (clip.Width <= 0.0f || clip.Height <= 0.0f)) {
        return;
    }
    Color color = graphic.DrawColor();
    if (color.a <= 0.0f) {
        return;
    }
    RectTransform& rectTransform = graphic.GetRectTransform();
    Rect area = rectTransform.Rect();
    // Written as a negation so that NaN is turned away as well as zero; `CornerMap` divides by
    // both sizes.
    if (!(area.Width > 0.0f) || !(area.Height > 0.0f)) {
        return;
    }
    Vector3 corners[4];
    rectTransform.GetWorldCorners(corners);
    CornerMap map(area, corners);
    glUniform1i(Program.Uniform("uClipOn"), clipped ? 1 : 0);
    if (clipped) {
        // Low and high corner, not a size: X 10, Y 20, Width 100, Height 50 goes out as 10, 20,
        // 110, 70.
        glUniform4f(Program.Uniform("uClip"), clip.X, clip.Y, clip.XMax(), clip.YMax());
    }

    Geometry.clear();
    if (auto* image = dynamic_cast<Image*>(&graphic)) {
        UiGeometry::AppendImage(ImageShape::Of(*image), area, Geometry);
        const std::shared_ptr<Sprite>& sprite = image->Sprite();
        static const std::shared_ptr<Texture2D> none;
        Flush(map, sprite ? sprite->Texture() : none, color);
    } else if (auto* raw = dynamic_cast<RawImage*>(&graphic)) {
        ImageShape shape;
        shape.UvRect = raw->UvRect();
        UiGeometry::AppendImage(shape, area, Geometry);
        Flush(map, raw->Texture(), color);
    } else if (auto* text = dynamic_cast<Text*>(&graphic)) {
        DrawText(*text, map, scaleFactor);
    }
}

TextLayout& GlUiRenderer::State::LayoutOf(const Text& text, const Rect& area, int pixelSize,
                                          float scaleFactor) {
    TextLayout& layout = Layouts[&text];
    layout.LastPass = Pass;
    if (layout.Source == text.GetText() && layout.PixelSize == pixelSize && layout.Area == area &&
        layout.Alignment == text.Alignment()) {
        return layout;
    }
    layout.Source = text.GetText();
    layout.PixelSize = pixelSize;
    layout.Area = area;
    layout.Alignment = text.Alignment();
    layout.LineHeight = Texts.LineHeight(pixelSize) / scaleFactor;
    UiGeometry::LayoutText(
        layout.Source, area, layout.Alignment, layout.LineHeight,
        [&](std::string_view run) { return Texts.Measure(run, pixelSize) / scaleFactor; }, layout.Lines);
    return layout;
}

void GlUiRenderer::State::DrawText(Text& text, const CornerMap& map, float scaleFactor) {
    if (text.GetText().empty() || !(scaleFactor > 0.0f)) {
        return;
    }
    int pixelSize =
        std::max(1, static_cast<int>(std::lround(static_cast<float>(text.FontSize()) * scaleFactor)));
    TextLayout& layout = LayoutOf(text, map.Area, pixelSize, scaleFactor);
    Color color = text.DrawColor();
    // The view points into the cached layout, whose `Source` is the string the line offsets were
    // made for; that entry must not change while the loop runs.
    std::string_view source = layout.Source;
    for (const TextLine& line : layout.Lines) {
        const TextRun* run = Texts.Render(source.substr(line.Offset, line.Length), pixelSize);
        if (run == nullptr) {
            continue;
        }
        Vector2 size = Vector2{static_cast<float>(run->Width), static_cast<float>(run->Height)} / scaleFactor;
        // The run's top sits at the top of its line, on whole pixels so that the
        // glyphs are not smeared by filtering.
        Vector2 low{line.Position.x, line.Position.y + layout.LineHeight - size.y};
        // Rounded in pixels, then taken back to units: 10.3 at scale 2 is 20.6, becomes 21 and
        // returns as 10.5.
        low = Vector2{std::round(low.x * scaleFactor), std::round(low.y * scaleFactor)} / scaleFactor;
        Geometry.clear();
        ImageShape shape;
        UiGeometry::AppendImage(shape, Rect(low, size), Geometry);
        Flush(map, run->Texture, color);
    }
}

void GlUiRenderer::State::Flush(const CornerMap& map, const std::shared_ptr<Texture2D>& texture,
                                Color color) {
    if (Geometry.empty()) {
        return;
    }
    Stream.clear();
    for (const UiVertex& vertex : Geometry) {
        Vector3 world = map.World(vertex.Position);
        Stream.insert(Stream.end(), {world.x, world.y, world.z, vertex.Uv.x, vertex.Uv.y});
    }
    size_t bytes = Stream.size() * sizeof(float);
    if (bytes > BufferCapacity) {
        // At least doubles, so steady growth causes few reallocations: from 480 bytes, a need of
        // 500 gives 960 and a need of 2000 gives 2000.
        BufferCapacity = std::max(bytes, BufferCapacity * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(BufferCapacity), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), Stream.data());
    glBindTexture(GL_TEXTURE_2D, Textures->Get(texture));
    Program.Set("uColor", color);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(Geometry.size()));
}

// At the end of pass 10 a layout stamped 9 stays, as 10 < 10 is false, and one stamped 8 goes. The
// extra pass keeps the layouts of world canvases drawn between passes 9 and 10, which are stamped
// 9.
void GlUiRenderer::State::DropUnusedLayouts() {
    // A text not drawn in the last two screen passes has gone or been hidden; its
    // layout is rebuilt if it comes back.
    std::erase_if(Layouts, [this](const auto& entry) { return entry.second.LastPass + 1 < Pass; });
}

} // namespace Engine
