/*
 * Builds and extends a row of track pieces along z, driven by bus keys. Level data is stored first
 * and used when Generate runs, which lays a start piece and then a first stretch; UpdateInfinity
 * later drops a piece behind the player and lays more in front. Both place the following pieces
 * through LayPiece, and the list of laid pieces, in track order, tells where the track begins and
 * ends. The finish point goes out on the bus and returns through this object's own subscription,
 * and that stops further growth.
 */
#include "app/template/LegacyRunnerLevelGenerator.h"

#include "core/events/EventManager.h"
#include "core/events/GenerateEnumEM.h"
#include "core/events/MainEnumEvent.h"
#include "engine/camera/Camera.h"
#include "engine/log/Contract.h"
#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/objects/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/resources/Resources.h"
#include "engine/scenes/TemplateRegistry.h"
#include "engine/time/Random.h"

#include <cmath>

namespace Rampart::App::Template {

using Tq::EventManager::EventManager;

namespace {

// A bound on one extension, so pieces of next to no length cannot stall a frame.
constexpr int MaxPiecesPerUpdate = 64;

} // namespace

void LegacyRunnerLevelGenerator::Awake() {
    _disposal.Add(EventManager::Add(GenerateEnumEM::Generate, [this] { Generate(); }));
    _disposal.Add(EventManager::Add(GenerateEnumEM::Update, [this] { UpdateInfinity(); }));
    _disposal.Add(EventManager::Add(MainEnumEvent::Clear, [this] { ClearLevel(); }));
    _disposal.Add(EventManager::Add<Engine::Ref<GameState::Player>>(
        GenerateEnumEM::SetPlayer,
        [this](const Engine::Ref<GameState::Player>& player) { _player = player; }));
    // AnnounceFinish and ClearLevel rely on this subscription: neither writes FinishPoint
    // directly, so before Awake the track would not know it has a finish.
    _disposal.Add(EventManager::Add<Engine::Ref<Engine::Transform>>(
        MainEnumEvent::SetFinishPoint,
        [this](const Engine::Ref<Engine::Transform>& point) { FinishPoint = point; }));
}

void LegacyRunnerLevelGenerator::OnDestroy() {
    _disposal.Dispose();
}

void LegacyRunnerLevelGenerator::SetDistances(float createDistance, float destroyDistance, float step) {
    // The comparisons are negated so that NaN is refused too. Generate divides by the step, hence
    // it must be above 0.
    if (!(step > 0.0f) || !(createDistance >= 0.0f) || !(destroyDistance >= 0.0f)) {
        Engine::ContractFailed("LegacyRunnerLevelGenerator: distances {} / {} with step {} are not usable",
                               createDistance, destroyDistance, step);
        return;
    }
    _createDistance = createDistance;
    _destroyDistance = destroyDistance;
    _step = step;
}

void LegacyRunnerLevelGenerator::Initialize(const LegacyRunnerLevelData& data) {
    _data = data;
}

float LegacyRunnerLevelGenerator::PlayerPosition() const {
    GameState::Player* player = _player.Get();
    return player ? player->GetSceneObject().GetTransform().Position().z : 0.0f;
}

GameElement& LegacyRunnerLevelGenerator::CreateElement(const std::string& templateName,
                                                       Engine::Vector3 position) {
    Engine::Transform* root = _root.Get();
    GameElement& element = Engine::InstantiateAs<GameElement>(Engine::Template{templateName}, position,
                                                              Engine::Quaternion::Identity(),
                                                              root ? &root->GetSceneObject() : nullptr);
    _objectsInGame.emplace_back(element);
    return element;
}

std::string LegacyRunnerLevelGenerator::GetNextElement(int index) const {
    if (!_data) {
        return {};
    }
    const std::vector<std::string>& pieces = _data->LevelElements.gameElements;
    if (_data->LevelElements.randomOrder) {
        if (pieces.empty()) {
            return {};
        }
        // The upper bound passed is the size, so this relies on Range leaving it out.
        return pieces[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(pieces.size())))];
    }
    if (index < 0 || static_cast<size_t>(index) >= pieces.size()) {
        return {};
    }
    return pieces[static_cast<size_t>(index)];
}

void LegacyRunnerLevelGenerator::DestroyFirst() {
    if (_objectsInGame.empty()) {
        return;
    }
    // The reference leaves the list before the object is destroyed, so the list no longer holds it
    // whatever the destruction sets off.
    Engine::Ref<GameElement> first = _objectsInGame.front();
    _objectsInGame.erase(_objectsInGame.begin());
    if (GameElement* piece = first.Get()) {
        Engine::Object::Destroy(piece->GetSceneObject());
    }
}

void LegacyRunnerLevelGenerator::ClearLevel() {
    for (const Engine::Ref<GameElement>& reference : _objectsInGame) {
        if (GameElement* piece = reference.Get()) {
            Engine::Object::Destroy(piece->GetSceneObject());
        }
    }
    _objectsInGame.clear();
    // An empty reference resets FinishPoint through the subscription in Awake; a leftover point
    // would keep UpdateInfinity from extending the next track.
    EventManager::Invoke<Engine::Ref<Engine::Transform>>(MainEnumEvent::SetFinishPoint,
                                                         Engine::Ref<Engine::Transform>());
}

GameElement& LegacyRunnerLevelGenerator::LayPiece(const std::string& templateName, float backEdge) {
    // Laid first at the back edge, then moved forward by half its length: back edge 5 and length
    // 10 put the centre at 10 and the front at 15.
    GameElement& piece = CreateElement(templateName, Engine::Vector3(0.0f, 0.0f, backEdge));
    // The length is known only once the copy exists.
    piece.GetSceneObject().GetTransform().SetPosition(
        Engine::Vector3(0.0f, 0.0f, backEdge + piece.Size().z / 2.0f));
    return piece;
}

void LegacyRunnerLevelGenerator::AnnounceFinish(const GameElement& finish) {
    Engine::Transform* point = finish.Point();
    if (!point) {
        // An empty payload would read as "no finish" and the track would grow past it.
        Engine::Log::Warning(
            "LegacyRunnerLevelGenerator: the finish piece has no point; its own place is used");
        point = &finish.GetSceneObject().GetTransform();
    }
    EventManager::Invoke<Engine::Ref<Engine::Transform>>(MainEnumEvent::SetFinishPoint,
                                                         Engine::Ref<Engine::Transform>(point));
}

void LegacyRunnerLevelGenerator::ApplySky() const {
    Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) {
        Engine::Log::Warning("LegacyRunnerLevelGenerator: no main camera; the level's sky is not shown");
        return;
    }
    // Reads _data unchecked; Generate tests it before calling.
    const std::string& path = _data->view.Sky.material;
    // An empty path takes the sky off the camera, unlike a path that loads nothing, which leaves
    // the current sky.
    if (path.empty()) {
        camera->SkyMaterial = nullptr;
        return;
    }
    auto material = Engine::Resources::Load<Engine::Material>(path);
    if (!material) {
        Engine::Log::Warning("LegacyRunnerLevelGenerator: no material is registered as '{}'; the sky stays",
                             path);
        return;
    }
    camera->SkyMaterial = std::move(material);
}

void LegacyRunnerLevelGenerator::Generate() {
    if (!_data) {
        Engine::Log::Warning("LegacyRunnerLevelGenerator: no level data yet; no track is built");
        return;
    }
    ApplySky();
    // Copies: a piece waking up may reach the bus and replace the kept data.
    const LevelElementsData elements = _data->LevelElements;
    const float distance = _data->distance;

    GameElement& start = CreateElement(elements.startElement, Engine::Vector3(0.0f, 0.0f, 0.0f));
    // Random order: distance 50 and step 10 allow 5 pieces after the start. List order: 4 entries
    // give 5, the extra one being the finish.
    const int count = elements.randomOrder ? static_cast<int>(_createDistance / _step)
                                           : static_cast<int>(elements.gameElements.size()) + 1;
    if (count <= 0) {
        return;
    }
    // The start piece is centred on the origin, so half its length is the back edge of the next
    // piece.
    float offset = start.Size().z / 2.0f;
    for (int k = 0;; ++k) {
        // In random order with level distance 30 and pieces 10 long, offset runs 5, 15, 25, 35, so
        // the fourth piece is the finish. In list order the finish follows the last entry.
        const bool isFinish = elements.randomOrder ? distance <= std::fabs(offset) : k == count - 1;
        const std::string name = isFinish ? elements.finishElement : GetNextElement(k);
        if (name.empty()) {
            Engine::Log::Warning("LegacyRunnerLevelGenerator: no middle pieces to lay; the track ends early");
            return;
        }
        GameElement& piece = LayPiece(name, offset);
        if (isFinish) {
            AnnounceFinish(piece);
            return;
        }
        // A random track may stop here without a finish; UpdateInfinity carries it on.
        if (k + 1 >= count) {
            return;
        }
        offset += piece.Size().z;
    }
}

void LegacyRunnerLevelGenerator::UpdateInfinity() {
    if (_objectsInGame.empty()) {
        return;
    }
    const float player = PlayerPosition();
    if (GameElement* first = _objectsInGame.front().Get()) {
        // At most one piece goes per call. With the default 50, a piece centred at 10 goes once
        // the player is beyond 60.
        if (first->GetSceneObject().GetTransform().Position().z + _destroyDistance < player) {
            DestroyFirst();
        }
    }
    if (!_data) {
        return;
    }
    const LevelElementsData& elements = _data->LevelElements;
    for (int laid = 0; laid < MaxPiecesPerUpdate && !FinishPoint && !_objectsInGame.empty(); ++laid) {
        GameElement* last = _objectsInGame.back().Get();
        if (!last) {
            return;
        }
        const float front = last->GetSceneObject().GetTransform().Position().z + last->Size().z / 2.0f;
        // With the player at 20 and the default distance 50, laying stops once the front reaches
        // 70.
        if (front >= player + _createDistance) {
            return;
        }
        // One unit short of the distance already counts: for 100, a front at 99 gets the finish
        // piece.
        const bool isFinish = _data->distance - 1.0f <= std::fabs(front);
        const std::string name =
            isFinish ? elements.finishElement : GetNextElement(static_cast<int>(_objectsInGame.size()) - 1);
        if (name.empty()) {
            return;
        }
        GameElement& piece = LayPiece(name, front);
        if (isFinish) {
            AnnounceFinish(piece);
            return;
        }
        // Without length the front would not move, and the loop would lay piece upon piece up to
        // its bound.
        if (!(piece.Size().z > 0.0f)) {
            Engine::Log::Warning("LegacyRunnerLevelGenerator: piece '{}' has no length; the track stops here",
                                 name);
            return;
        }
    }
}

} // namespace Rampart::App::Template
