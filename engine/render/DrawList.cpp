/*
 * Works out, without drawing, which renderers a camera shows and in what order. BeginFrame gathers
 * the renderers into one list with a drawn mark beside each; BuildFor then filters and sorts that
 * list for one camera and sets marks; EndFrame hands the marks to the renderers. Each BuildFor
 * replaces the opaque and transparent results of the one before, so they must be used before the
 * next camera, while the marks add up over the frame.
 */
#include "engine/render/DrawList.h"

#include "engine/camera/Camera.h"
#include "engine/loop/Runtime.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Frustum.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scenes/Scene.h"
#include "engine/scenes/SceneManager.h"

#include <algorithm>

namespace Engine {
namespace {

// Calls `visit(scene)` for each loaded scene in load order, then the persistent one.
template <class Visit>
void ForEachScene(Visit&& visit) {
    if (!Runtime::HasCurrent()) {
        return;
    }
    SceneManager& scenes = Runtime::Current().Scenes();
    for (int i = 0; i < scenes.SceneCount(); ++i) {
        visit(scenes.GetSceneAt(i));
    }
    visit(scenes.PersistentScene());
}

template <class T>
void GatherComponents(std::vector<T*>& out, bool includeInactive) {
    out.clear();
    ForEachScene([&out, includeInactive](const Scene& scene) {
        for (int i = 0; i < scene.RootCount(); ++i) {
            scene.Root(i).VisitHierarchy(
                [&out](SceneObject& object) {
                    object.GetComponents<T>(out);
                    return true;
                },
                includeInactive);
        }
    });
}

// The range check comes first because shifting by 32 or more, or by a negative count, is
// undefined. Layer 3 tests the bit of value 8, so mask 12 (8 + 4) lets it through.
bool LayerInMask(int layer, uint32_t mask) {
    return layer >= 0 && layer < 32 && (mask & (1u << static_cast<unsigned>(layer))) != 0;
}

} // namespace

void DrawList::CollectCameras(std::vector<Camera*>& out) {
    GatherComponents(out, false);
    std::erase_if(out, [](const Camera* camera) { return !camera->IsActiveAndEnabled(); });
    // Insertion sort: stable, so cameras of equal depth keep load order, and free of
    // the scratch buffer std::stable_sort would allocate each frame; there are few cameras.
    for (size_t i = 1; i < out.size(); ++i) {
        Camera* camera = out[i];
        size_t j = i;
        for (; j > 0 && out[j - 1]->Depth() > camera->Depth(); --j) {
            out[j] = out[j - 1];
        }
        out[j] = camera;
    }
    Camera* main = Camera::Main();
    if (!main || main->Stack().empty()) {
        return;
    }
    // The main camera is exempt even when its own stack lists it; erased here, it would leave the
    // stack no place to go.
    auto inStack = [main](const Camera* camera) {
        for (const Ref<Camera>& member : main->Stack()) {
            if (member.Get() == camera) {
                return camera != main;
            }
        }
        return false;
    };
    std::erase_if(out, inStack);
    auto at = std::find(out.begin(), out.end(), main);
    // When the main camera is not active and enabled, its stack members are already out of the
    // list, so none is drawn.
    if (at == out.end()) {
        return;
    }
    ++at;
    for (const Ref<Camera>& member : main->Stack()) {
        Camera* camera = member.Get();
        // Listed twice or holding the main camera itself: drawn once, at its first place.
        if (!camera || camera == main || !camera->IsActiveAndEnabled() ||
            std::find(out.begin(), out.end(), camera) != out.end()) {
            continue;
        }
        // The insertion may move the storage, so the next position comes from its result. With A,
        // main, B in depth order and a stack of S, T, the list becomes A, main, S, T, B.
        at = out.insert(at, camera) + 1;
    }
}

bool DrawList::IsTransparent(Renderer& renderer) {
    if (dynamic_cast<ParticleSystemRenderer*>(&renderer)) {
        return true;
    }
    for (const std::shared_ptr<Material>& material : renderer.SharedMaterials()) {
        if (material && material->Alpha() < 1.0f) {
            return true;
        }
    }
    if (auto* sprite = dynamic_cast<SpriteRenderer*>(&renderer)) {
        return sprite->Color().a < 1.0f;
    }
    if (auto* line = dynamic_cast<LineRenderer*>(&renderer)) {
        return line->StartColor().a < 1.0f || line->EndColor().a < 1.0f;
    }
    return false;
}

void DrawList::BeginFrame() {
    // Inactive objects too: their renderers must hear that they went out of view.
    GatherComponents(_all, true);
    // Marks share their index with _all. BuildFor sets but does not clear them, so being drawn by
    // one camera is enough.
    _drawn.assign(_all.size(), 0);
    _opaque.clear();
    _transparent.clear();
}

void DrawList::BuildFor(const Camera& camera) {
    _opaqueCandidates.clear();
    _transparentCandidates.clear();
    _viewProjection = camera.ProjectionMatrix() * camera.WorldToCameraMatrix();
    Frustum frustum = Frustum::FromViewProjection(_viewProjection);
    const Transform& eye = camera.GetTransform();
    Vector3 eyePosition = eye.Position();
    Vector3 forward = eye.Forward();
    for (size_t i = 0; i < _all.size(); ++i) {
        Renderer* renderer = _all[i];
        if (!renderer->IsActiveAndEnabled() ||
            !LayerInMask(renderer->GetSceneObject().Layer(), camera.CullingMask())) {
            continue;
        }
        Bounds bounds = renderer->Bounds();
        if (!frustum.Intersects(bounds)) {
            continue;
        }
        _drawn[i] = 1;
        // Depth runs along the view direction, not straight to the centre: from an eye at the
        // origin looking along +z, a box centred at (3, 0, 10) has depth 10.
        Candidate candidate{renderer, Vector3::Dot(bounds.Center - eyePosition, forward),
                            static_cast<int>(i)};
        (IsTransparent(*renderer) ? _transparentCandidates : _opaqueCandidates).push_back(candidate);
    }
    SortInto(_opaqueCandidates, _opaque, false);
    SortInto(_transparentCandidates, _transparent, true);
}

void DrawList::SortInto(std::vector<Candidate>& candidates, std::vector<Renderer*>& out, bool backToFront) {
    // Ties keep scene order, so equal distances do not flicker between frames.
    std::sort(candidates.begin(), candidates.end(), [backToFront](const Candidate& a, const Candidate& b) {
        // Depths 5, 2, 5 at orders 0, 1, 2 come out as orders 1, 0, 2 front to back and 0, 2, 1
        // back to front. No two orders are equal, so std::sort, though not stable, has one
        // possible result.
        if (a.Depth != b.Depth) {
            return backToFront ? a.Depth > b.Depth : a.Depth < b.Depth;
        }
        return a.Order < b.Order;
    });
    out.clear();
    for (const Candidate& candidate : candidates) {
        out.push_back(candidate.Item);
    }
}

void DrawList::EndFrame() {
    for (size_t i = 0; i < _all.size(); ++i) {
        _all[i]->SetVisible(_drawn[i] != 0);
    }
}

} // namespace Engine
