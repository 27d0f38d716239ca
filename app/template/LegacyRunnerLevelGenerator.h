#pragma once
// `LegacyRunnerLevelGenerator`: the runner track of a legacy runner level. It builds
// the track when `GenerateEnumEM::Generate` is raised: a start piece at the origin,
// then pieces laid forward along +z until the track reaches the level's distance (the
// finish piece) or the creation distance runs out. `GenerateEnumEM::Update` extends the
// track ahead of the player and drops the pieces left behind. `MainEnumEvent::Clear`
// takes the track down. The finish piece's point is announced on
// `MainEnumEvent::SetFinishPoint` (payload Engine::Ref<Engine::Transform>, empty for
// none), which this generator hears as well.
//
// The level manager hands it the level's data through `OnGenerated`; the track itself
// waits for the bus keys.

#include "app/gamestate/Player.h"
#include "app/template/GameElement.h"
#include "app/template/LevelGenerator.h"
#include "app/template/TemplateLevelData.h"
#include "core/events/EventDisposal.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"

#include <optional>
#include <string>
#include <vector>

namespace Rampart::App::Template {

class LegacyRunnerLevelGenerator final : public LevelGenerator<LegacyRunnerLevelData> {
public:
    // Set by `SetFinishPoint`; empty until the finish piece stands.
    Engine::Ref<Engine::Transform> FinishPoint;

    // The editor's settings. `_step` must be above 0 and the distances not below 0:
    // other values are refused and the old ones stay.
    void SetRoot(Engine::Transform* root) { _root = root; }
    void SetDistances(float createDistance, float destroyDistance, float step);
    float CreateDistance() const { return _createDistance; }
    float DestroyDistance() const { return _destroyDistance; }
    float Step() const { return _step; }

    // Keeps the level's data (a copy) for the next track.
    void Initialize(const LegacyRunnerLevelData& data);
    bool HasData() const { return _data.has_value(); }

    // Builds the track of the kept data. Without data nothing is built (logged).
    void Generate();
    using LevelGenerator<LegacyRunnerLevelData>::Generate;
    // Drops the first piece once the player is `DestroyDistance` past it, then lays
    // pieces ahead while the track ends less than `CreateDistance` in front of the player
    // and the finish piece is not laid yet.
    void UpdateInfinity();
    // Destroys every piece and announces that there is no finish point.
    void ClearLevel();
    void SetPlayer(GameState::Player* player) { _player = player; }
    void SetFinishPoint(Engine::Transform* point) { FinishPoint = point; }

    // The player's z, 0 without a player.
    float PlayerPosition() const;
    // A copy of `templateName` under the root at `position`, unrotated, appended to the
    // track. The template's root must carry a GameElement: otherwise it throws
    // std::invalid_argument and nothing is added.
    GameElement& CreateElement(const std::string& templateName, Engine::Vector3 position);
    // A random middle piece (random order) or entry `index` of the middle pieces; empty
    // when there is none to take.
    std::string GetNextElement(int index) const;
    // Removes the first piece of the track and destroys it; nothing without pieces.
    void DestroyFirst();

    // The pieces in the order they were laid (gone ones read as null).
    const std::vector<Engine::Ref<GameElement>>& ObjectsInGame() const { return _objectsInGame; }

    void Awake() override;
    void OnDestroy() override;

    std::string TypeName() const override { return "LegacyRunnerLevelGenerator"; }

protected:
    void OnGenerated(LegacyRunnerLevelData& data) override { Initialize(data); }
    void OnCleanUp() override {}

private:
    // Lays `templateName` with its back edge at `backEdge` and returns it.
    GameElement& LayPiece(const std::string& templateName, float backEdge);
    void AnnounceFinish(const GameElement& finish);
    void ApplySky() const;

    Engine::Ref<Engine::Transform> _root;
    float _createDistance = 50.0f;
    float _destroyDistance = 50.0f;
    float _step = 10.0f;
    std::vector<Engine::Ref<GameElement>> _objectsInGame;
    std::optional<LegacyRunnerLevelData> _data;
    Engine::Ref<GameState::Player> _player;
    Tq::EventManager::Events::Dispose::EventDisposal _disposal;
};

} // namespace Rampart::App::Template
