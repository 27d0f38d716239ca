/*
 * Draws the scene for each collected camera through one shader program, held in `State` with the
 * mesh cache, the texture cache and the stream buffer. `Render` walks the cameras; `DrawCamera`
 * clears, builds the draw list and sends its renderers to `DrawRenderer`, which picks the method
 * for their type. Meshes draw from their own vertex arrays, while sprites, particles and lines
 * fill `Stream` with world-space triangles that `FlushStream` uploads and draws. Uniforms persist
 * between draws, so `DrawMesh` and `FlushStream` both set the full group of per-draw uniforms.
 */
#include "engine/gl/GlSceneRenderer.h"

#include "engine/camera/Camera.h"
#include "engine/camera/RenderSettings.h"
#include "engine/gl/Gl.h"
#include "engine/gl/GlMeshes.h"
#include "engine/gl/GlProgram.h"
#include "engine/gl/GlTextures.h"
#include "engine/gl/SceneShaders.h"
#include "engine/math/TransformMath.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"

#include <vector>

namespace Engine {
namespace {

Color MaterialColor(const std::shared_ptr<Material>& material) {
    return material ? material->Color() : Color::White();
}

std::shared_ptr<Texture2D> MaterialTexture(const std::shared_ptr<Material>& material) {
    return material ? material->MainTexture() : nullptr;
}

} // namespace

// A shared texture cache is not owned and has to outlive the drawing done here; without one,
// `OwnTextures` holds the cache and `Textures` points to it. Construction and destruction both
// make GL calls, so the context must be current for each.
struct GlSceneRenderer::State {
    explicit State(GlTextures* shared)
        : Program("scene", SceneShaders::VertexSource, SceneShaders::FragmentSource) {
        if (shared) {
            Textures = shared;
        } else {
            OwnTextures = std::make_unique<GlTextures>();
            Textures = OwnTextures.get();
        }
        glGenVertexArrays(1, &StreamArray);
        glGenBuffers(1, &StreamBuffer);
        glBindVertexArray(StreamArray);
        glBindBuffer(GL_ARRAY_BUFFER, StreamBuffer);
        // The vertex array remembers which buffer the attributes read from, so `StreamBuffer` must
        // be bound before this call. The buffer has no storage yet; `FlushStream` allocates it at
        // the first draw.
        GlMeshes::BindVertexLayout();
        glBindVertexArray(0);
    }

    ~State() {
        glDeleteVertexArrays(1, &StreamArray);
        glDeleteBuffers(1, &StreamBuffer);
    }

    void DrawCamera(const Camera& camera, const WorldUiDrawer& drawWorldUi);
    void Clear(const Camera& camera);
    void PrepareProgram(const Camera& camera, const Matrix4x4& viewProjection);
    void DrawRenderer(Renderer& renderer, const Camera& camera);
    void DrawMesh(MeshRenderer& renderer);
    void DrawSprite(SpriteRenderer& renderer);
    void DrawParticles(ParticleSystemRenderer& renderer, const Camera& camera);
    void DrawLine(LineRenderer& renderer, const Camera& camera);
    // Draws `Stream` as triangles, already in world space, unlit.
    void FlushStream(const std::shared_ptr<Texture2D>& texture, Color color);
    void AddQuad(Vector3 center, Vector3 right, Vector3 up, Color tint, Vector2 uvMin, Vector2 uvMax);
    void BindTexture(const std::shared_ptr<Texture2D>& texture);

    GlProgram Program;
    GlMeshes Meshes;
    std::unique_ptr<GlTextures> OwnTextures;
    GlTextures* Textures = nullptr;
    DrawList List;
    std::vector<Camera*> Cameras;
    GLuint StreamArray = 0;
    GLuint StreamBuffer = 0;
    // Counted in vertices, not bytes.
    size_t StreamCapacity = 0;
    std::vector<GlVertex> Stream;
};

GlSceneRenderer::GlSceneRenderer(GlTextures* textures) : _state(std::make_unique<State>(textures)) {}

GlSceneRenderer::~GlSceneRenderer() = default;

bool GlSceneRenderer::IsValid() const {
    return _state->Program.IsValid();
}

void GlSceneRenderer::Render(PictureRect viewport, const WorldUiDrawer& drawWorldUi) {
    if (viewport.Width <= 0 || viewport.Height <= 0) {
        return;
    }
    State& state = *_state;
    DrawList::CollectCameras(state.Cameras);
    state.List.BeginFrame();
    for (Camera* camera : state.Cameras) {
        // Set again for each camera: the interface callback may move them.
        glViewport(viewport.X, viewport.Y, viewport.Width, viewport.Height);
        // glClear ignores the viewport but obeys the scissor box, so without it a camera's clear
        // would wipe the whole window.
        glScissor(viewport.X, viewport.Y, viewport.Width, viewport.Height);
        glEnable(GL_SCISSOR_TEST);
        state.DrawCamera(*camera, drawWorldUi);
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
    state.List.EndFrame();
    state.Meshes.Collect();
    if (state.OwnTextures) {
        state.OwnTextures->Collect();
    }
}

void GlSceneRenderer::State::DrawCamera(const Camera& camera, const WorldUiDrawer& drawWorldUi) {
    Clear(camera);
    List.BuildFor(camera);
    const Matrix4x4& viewProjection = List.ViewProjection();

    glDisable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    PrepareProgram(camera, viewProjection);
    for (Renderer* renderer : List.Opaque()) {
        DrawRenderer(*renderer, camera);
    }

    if (drawWorldUi) {
        drawWorldUi(camera, viewProjection);
        // The interface leaves its own state behind.
        glDisable(GL_CULL_FACE);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
    }

    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Transparent surfaces are still tested against the opaque depths but store none, so one of
    // them does not cut away another that is drawn after it.
    glDepthMask(GL_FALSE);
    // Set up again because the interface callback may have made another program current or
    // selected another texture unit.
    PrepareProgram(camera, viewProjection);
    for (Renderer* renderer : List.Transparent()) {
        DrawRenderer(*renderer, camera);
    }
    glDepthMask(GL_TRUE);
}

void GlSceneRenderer::State::Clear(const Camera& camera) {
    Color color = camera.BackgroundColor();
    switch (camera.ClearFlags()) {
    case CameraClearFlags::Skybox: {
        const std::shared_ptr<Material>& sky =
            camera.SkyMaterial ? camera.SkyMaterial : RenderSettings::Skybox();
        if (sky) {
            color = sky->Color();
        }
        [[fallthrough]];
    }
    case CameraClearFlags::SolidColor:
        glClearColor(color.r, color.g, color.b, color.a);
        // glClear leaves the depth buffer untouched while depth writes are masked off, so the mask
        // is opened first.
        glDepthMask(GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        break;
    case CameraClearFlags::Depth:
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
        break;
    case CameraClearFlags::Nothing:
        break;
    }
}

// Has to run before the draws of a pass, since `Program.Set` writes to whatever program is
// current. The per-draw uniforms (model matrices, light switch, colour) are left to `DrawMesh` and
// `FlushStream`.
void GlSceneRenderer::State::PrepareProgram(const Camera& camera, const Matrix4x4& viewProjection) {
    Program.Use();
    Program.Set("uViewProj", viewProjection);
    const Transform& eye = camera.GetTransform();
    Program.Set("uEyePosition", eye.Position());
    Program.Set("uEyeForward", eye.Forward());
    Program.Set("uTexture", 0);
    bool fog = RenderSettings::Fog();
    Program.Set("uFog", fog ? 1 : 0);
    if (fog) {
        Program.Set("uFogColor", RenderSettings::FogColor());
        Program.Set("uFogRange",
                    Vector2(RenderSettings::FogStartDistance(), RenderSettings::FogEndDistance()));
    }
    glActiveTexture(GL_TEXTURE0);
}

void GlSceneRenderer::State::DrawRenderer(Renderer& renderer, const Camera& camera) {
    // A renderer of none of these four types is passed over without a draw, so a new kind needs
    // its own branch here.
    if (auto* mesh = dynamic_cast<MeshRenderer*>(&renderer)) {
        DrawMesh(*mesh);
    } else if (auto* sprite = dynamic_cast<SpriteRenderer*>(&renderer)) {
        DrawSprite(*sprite);
    } else if (auto* particles = dynamic_cast<ParticleSystemRenderer*>(&renderer)) {
        DrawParticles(*particles, camera);
    } else if (auto* line = dynamic_cast<LineRenderer*>(&renderer)) {
        DrawLine(*line, camera);
    }
}

void GlSceneRenderer::State::BindTexture(const std::shared_ptr<Texture2D>& texture) {
    glBindTexture(GL_TEXTURE_2D, Textures->Get(texture));
}

void GlSceneRenderer::State::DrawMesh(MeshRenderer& renderer) {
    const MeshFilter* filter = renderer.GetComponent<MeshFilter>();
    if (!filter) {
        return;
    }
    GlMesh mesh = Meshes.Get(filter->SharedMesh());
    if (mesh.IndexCount == 0) {
        return;
    }
    Matrix4x4 model = LocalToWorldMatrix(renderer.GetTransform());
    Program.Set("uModel", model);
    // Normals follow the inverse transpose, so non-uniform scales keep them square to
    // the surface.
    Program.Set("uNormalModel", model.Inverse().Transpose());
    Program.Set("uLit", mesh.HasNormals ? 1 : 0);
    const std::shared_ptr<Material> material = renderer.SharedMaterial();
    Program.Set("uColor", MaterialColor(material));
    BindTexture(MaterialTexture(material));
    glBindVertexArray(mesh.VertexArray);
    glDrawElements(GL_TRIANGLES, mesh.IndexCount, GL_UNSIGNED_INT, nullptr);
}

// Appends two triangles, corners 0-1-2 and 0-2-3, as six full vertices because the stream is drawn
// without indices. `right` and `up` are half extents: with centre (0, 0, 0), right (1, 0, 0) and
// up (0, 2, 0) the corners run (-1, -2), (1, -2), (1, 2), (-1, 2), a quad 2 wide and 4 high. The
// normals are zero since `FlushStream` draws unlit.
void GlSceneRenderer::State::AddQuad(Vector3 center, Vector3 right, Vector3 up, Color tint, Vector2 uvMin,
                                     Vector2 uvMax) {
    const GlVertex corners[4] = {
        {center - right - up, Vector3::Zero(), tint, uvMin},
        {center + right - up, Vector3::Zero(), tint, {uvMax.x, uvMin.y}},
        {center + right + up, Vector3::Zero(), tint, uvMax},
        {center - right + up, Vector3::Zero(), tint, {uvMin.x, uvMax.y}},
    };
    for (int index : {0, 1, 2, 0, 2, 3}) {
        Stream.push_back(corners[index]);
    }
}

void GlSceneRenderer::State::DrawSprite(SpriteRenderer& renderer) {
    const std::shared_ptr<Sprite>& sprite = renderer.Sprite();
    if (!sprite) {
        return;
    }
    const Texture2D& texture = *sprite->Texture();
    Rect rect = sprite->Rect();
    // Turns pixels of the texture into texture coordinates: in a texture 128 wide, a rect from x
    // 32 to 64 maps to 0.25 to 0.5.
    Vector2 texel(1.0f / static_cast<float>(texture.Width()), 1.0f / static_cast<float>(texture.Height()));
    Bounds local = sprite->Bounds();
    const Transform& transform = renderer.GetTransform();
    // Corners through the transform, so a rotated or scaled badge draws as it is placed.
    Vector3 center = transform.TransformPoint(local.Center);
    // Subtracting the transformed centre takes the translation out and leaves a half extent with
    // rotation and scale applied: an extent of 0.5 under a scale of 2 gives a vector of length 1.
    Vector3 right = transform.TransformPoint(local.Center + Vector3(local.Extents.x, 0.0f, 0.0f)) - center;
    Vector3 up = transform.TransformPoint(local.Center + Vector3(0.0f, local.Extents.y, 0.0f)) - center;
    Stream.clear();
    AddQuad(center, right, up, renderer.Color(), rect.Min() * texel, rect.Max() * texel);
    FlushStream(sprite->Texture(), MaterialColor(renderer.SharedMaterial()));
}

void GlSceneRenderer::State::DrawParticles(ParticleSystemRenderer& renderer, const Camera& camera) {
    const ParticleSystem* system = renderer.GetComponent<ParticleSystem>();
    if (!system || system->ParticleCount() == 0) {
        return;
    }
    const Transform& eye = camera.GetTransform();
    // The camera's own axes span the quads, so they lie parallel to the picture however the
    // system's object is turned.
    Vector3 right = eye.Right();
    Vector3 up = eye.Up();
    const Transform& transform = renderer.GetTransform();
    bool local = system->Settings.SimulationSpace == ParticleSimulationSpace::Local;
    Stream.clear();
    for (const Particle& particle : system->LiveParticles()) {
        Vector3 center = local ? transform.TransformPoint(particle.Position) : particle.Position;
        float half = particle.Size * 0.5f;
        AddQuad(center, right * half, up * half, particle.Color, {0.0f, 0.0f}, {1.0f, 1.0f});
    }
    const std::shared_ptr<Material> material = renderer.SharedMaterial();
    FlushStream(MaterialTexture(material), MaterialColor(material));
}

// Walks the points twice: first for the total length, then to place a left and a right vertex at
// each point and join them to the previous pair with two triangles. Four points thus give three
// quads, 18 vertices.
void GlSceneRenderer::State::DrawLine(LineRenderer& renderer, const Camera& camera) {
    int count = renderer.PositionCount();
    if (count < 2) {
        return;
    }
    float total = 0.0f;
    for (int i = 1; i < count; ++i) {
        total += Vector3::Distance(renderer.WorldPosition(i - 1), renderer.WorldPosition(i));
    }
    Vector3 eye = camera.GetTransform().Position();
    Stream.clear();
    GlVertex previousLeft, previousRight;
    float travelled = 0.0f;
    for (int i = 0; i < count; ++i) {
        Vector3 point = renderer.WorldPosition(i);
        if (i > 0) {
            travelled += Vector3::Distance(renderer.WorldPosition(i - 1), point);
        }
        // Share of the length covered so far, which drives width, tint and the u coordinate. For
        // points at distances 0, 1 and 4 along the line, t is 0, 0.25 and 1, so a width going from
        // 1 to 3 is 1.5 at the middle point. When all points coincide the total is 0 and t stays 0
        // instead of dividing by it.
        float t = total > 0.0f ? travelled / total : 0.0f;
        // Inner points take the direction from their previous to their next neighbour, the ends
        // that of their one segment. Both segments at an inner point share its pair of vertices,
        // so the strip has no gap at a bend.
        Vector3 tangent =
            renderer.WorldPosition(i < count - 1 ? i + 1 : i) - renderer.WorldPosition(i > 0 ? i - 1 : i);
        // Across the line and square to the view, so the strip shows its full width.
        Vector3 side = Vector3::Cross(tangent, point - eye).Normalized();
        float half = Mathf::Lerp(renderer.StartWidth(), renderer.EndWidth(), t) * 0.5f;
        Color tint = Color::Lerp(renderer.StartColor(), renderer.EndColor(), t);
        GlVertex left{point - side * half, Vector3::Zero(), tint, {t, 0.0f}};
        GlVertex right{point + side * half, Vector3::Zero(), tint, {t, 1.0f}};
        if (i > 0) {
            for (const GlVertex* vertex :
                 {&previousLeft, &previousRight, &right, &previousLeft, &right, &left}) {
                Stream.push_back(*vertex);
            }
        }
        previousLeft = left;
        previousRight = right;
    }
    const std::shared_ptr<Material> material = renderer.SharedMaterial();
    FlushStream(MaterialTexture(material), MaterialColor(material));
}

void GlSceneRenderer::State::FlushStream(const std::shared_ptr<Texture2D>& texture, Color color) {
    if (Stream.empty()) {
        return;
    }
    // The stream is in world space already, and uniforms keep their values, so a matrix left by an
    // earlier `DrawMesh` has to be replaced.
    Program.Set("uModel", Matrix4x4::Identity());
    Program.Set("uNormalModel", Matrix4x4::Identity());
    Program.Set("uLit", 0);
    Program.Set("uColor", color);
    BindTexture(texture);
    glBindVertexArray(StreamArray);
    glBindBuffer(GL_ARRAY_BUFFER, StreamBuffer);
    auto bytes = static_cast<GLsizeiptr>(Stream.size() * sizeof(GlVertex));
    if (Stream.size() > StreamCapacity) {
        // Sized to the vector's capacity rather than its size, so slightly longer streams fit
        // without a new allocation: 600 vertices in a vector with room for 768 reserve 768.
        StreamCapacity = Stream.capacity();
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(StreamCapacity * sizeof(GlVertex)), nullptr,
                     GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, Stream.data());
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(Stream.size()));
}

} // namespace Engine
