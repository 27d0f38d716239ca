#include "battle/scenes/FightFlowBuilder.h"

#include "app/camerarig/LrSettingsHandler.h"
#include "app/cutscene/CutsceneUI.h"
#include "battle/buffs/BuffCrateTemplate.h"
#include "battle/buffs/BuffReceivingAnimation.h"
#include "battle/buffs/BuffSpawner.h"
#include "battle/buffs/TowerBuffEffects.h"
#include "battle/constructor/GridCameraFraming.h"
#include "battle/constructor/TowerConstructor.h"
#include "battle/fight/FightManager.h"
#include "battle/level/FightTransition.h"
#include "battle/level/Level.h"
#include "battle/scenes/ITowerHealthWatch.h"
#include "battle/tower/ConstructorConfig.h"
#include "battle/tower/Tower.h"
#include "battle/tower/TowerPart.h"
#include "combat/damage/DamageableLight.h"
#include "core/screen/GameCanvas.h"
#include "core/scriptable/VoidEvent.h"
#include "core/scriptable/VoidListener.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/rig/FramingBody.h"
#include "engine/rig/VirtualCamera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <memory>
#include <utility>
#include <vector>

namespace Corvane::Rampart::Core::Scenes {

namespace {

using ::Rampart::App::Cutscene::CutsceneUI;
namespace Scriptable = ::Rampart::Core::Scriptable;

// The fight view looks down past the tower toward the enemies (who come from +z), from
// just behind its left shoulder and above, so the tower stands low in the portrait
// picture with the battlefield and the enemies' air above it. Degrees; the distance is the
// fight settings'.
constexpr float FightViewPitch = 22.0f;
constexpr float FightViewYaw = 10.0f;
// The point the view follows, from the tower's origin (the grid's first column stands
// there, the others toward -z): above the tower's front, toward the enemies.
constexpr Engine::Vector3 FightViewTarget{0.0f, 4.0f, 4.0f};
// Over everything of the level's fight; a red veil under which the game slows down.
constexpr int CutsceneOverlayOrder = 10;
constexpr Engine::Color CutsceneVeil{0.55f, 0.05f, 0.02f, 0.35f};

// World units per second and of height: a shot crate's icon flies in an arc to a place
// above the tower's middle, where it stays while its buff shows.
constexpr float IconFlightSpeed = 8.0f;
constexpr float IconFlightArc = 3.0f;
constexpr Engine::Vector3 IconPlace{0.0f, 10.0f, -3.0f};

void BuildBuffCrates(Level& level) {
    namespace Buffs = ::Rampart::Battle::Buffs;
    Buffs::RegisterBuffCrateTemplates();
    if (Buffs::BuffSpawner* crates = level._buffSpawner.Get()) {
        crates->_buffBlueprint = Engine::Template{std::string(Buffs::BuffCrateTemplateName)};
    }
    Buffs::TowerBuffEffects* effects = level._towerBuffEffects.Get();
    if (effects == nullptr) {
        return;
    }
    effects->_buffWidgetBlueprint = Engine::Template{std::string(Buffs::BuffIconTemplateName)};
    Engine::SceneObject& place = Engine::SceneObject::Create("BuffIconPlace", &effects->GetSceneObject());
    place.GetTransform().SetPosition(IconPlace);
    effects->_buffPlacement = Engine::Ref<Engine::Transform>(place.GetTransform());
    auto& flight = place.AddComponent<Buffs::BuffReceivingAnimation>();
    flight.SetSpeed(IconFlightSpeed);
    flight.p2Offset = flight.p3Offset = {0.0f, IconFlightArc, 0.0f};
    effects->_buffReceivingAnimation = flight;
}

Engine::VirtualCamera& BuildFightCamera(Engine::SceneObject& levelRoot, Level& level) {
    Engine::SceneObject& eye = Engine::SceneObject::Create("FightCamera", &levelRoot);
    eye.GetTransform().SetRotation(Engine::Quaternion::Euler(FightViewPitch, FightViewYaw, 0.0f));
    auto& camera = eye.AddComponent<Engine::VirtualCamera>();
    camera.Follow = Engine::Ref<Engine::Transform>(level.Tower()->GetTransform());
    eye.AddComponent<Engine::FramingBody>().TrackedObjectOffset = FightViewTarget;
    level.FightManager()->_lrSettingsHandler =
        eye.AddComponent<::Rampart::App::CameraRig::LrSettingsHandler>();
    // Off until the transition: the build stage shows the build camera.
    camera.SetEnabled(false);
    return camera;
}

void BuildTransition(Engine::SceneObject& levelRoot, Level& level, Engine::VirtualCamera& fightCamera) {
    auto& transition =
        Engine::SceneObject::Create("FightTransition", &levelRoot).AddComponent<FightTransition>();
    transition._level = level;
    transition._fightCamera = fightCamera;
    if (auto* framing = levelRoot.GetComponentInChildren<Constructor::GridCameraFraming>()) {
        transition._buildCamera = framing->GetComponent<Engine::VirtualCamera>();
    }
    Engine::Ref<FightTransition> ref(transition);
    level.Events.OnTransitionStarted.AddPersistentListener([ref] {
        if (FightTransition* live = ref.Get()) {
            live->Begin();
        }
    });
}

// The cut scene's transition: the show tower, the watch over its health, the overlay.
void BeginOpeningCutscene(Level& level, Engine::SceneObject& watchHolder, CutsceneUI& ui) {
    auto& tower = *level.Tower();
    if (Constructor::TowerConstructor* constructor = level._towerConstructor.Get();
        constructor != nullptr && constructor->IsInitialised()) {
        // A show beside the player's tower, which the record keeps as it is.
        constructor->ShowBlocks(::Rampart::Battle::Tower::ConstructorConfig::Instance().OpeningTower);
    }
    std::vector<Engine::Ref<::Rampart::Combat::Damage::DamageableLight>> members;
    for (const auto& part : tower.TowerParts()) {
        if (const auto* live = part.Get(); live != nullptr && live->Damageable() != nullptr) {
            members.emplace_back(*live->Damageable());
        }
    }
    if (ITowerHealthWatch* watch = watchHolder.GetComponent<ITowerHealthWatch>()) {
        watch->Watch(std::move(members));
    }
    // Watched from its first frame on, after the fight's cut has taken what does not hold.
    watchHolder.SetActive(true);
    ui.InitUI(&level);
}

Engine::SceneObject& BuildCutsceneOverlay(Engine::SceneObject& parent) {
    Engine::SceneObject& canvasObject = Engine::SceneObject::Create("CutsceneCanvas", &parent);
    ::Rampart::Core::Screen::GameCanvas::AddTo(canvasObject).SetSortingOrder(CutsceneOverlayOrder);
    Engine::RectTransform& veil = Engine::RectTransform::Create("CutsceneVeil", &canvasObject);
    veil.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    veil.SetSizeDelta({0.0f, 0.0f});
    auto& image = veil.GetSceneObject().AddComponent<Engine::Image>();
    image.SetColor(CutsceneVeil);
    image.SetRaycastTarget(false);
    return veil.GetSceneObject();
}

void BuildOpeningCutscene(Engine::SceneObject& levelRoot, Level& level) {
    // Built switched off, so the listeners register on their events when it goes on.
    Engine::SceneObject& cutscene = Engine::SceneObject::Create("OpeningCutscene", &levelRoot);
    cutscene.SetActive(false);
    auto healthLow = std::make_shared<Scriptable::VoidEvent>();
    auto ended = std::make_shared<Scriptable::VoidEvent>();

    Engine::SceneObject& watch = Engine::SceneObject::Create("TowerHealth", &cutscene);
    watch.SetActive(false);
    ITowerHealthWatch::AddTo(watch, healthLow);

    auto& ui = cutscene.AddComponent<CutsceneUI>();
    ui._cutSceneUI = BuildCutsceneOverlay(cutscene);
    ui._endCutSceneEvent = ended;
    ui.HideCutSceneUI();
    Engine::Ref<CutsceneUI> uiRef(ui);
    auto& onHealthLow = cutscene.AddComponent<Scriptable::VoidListener>();
    onHealthLow.GameEvent = healthLow;
    onHealthLow.OrinEventResponse.AddPersistentListener([uiRef](Scriptable::Void) {
        if (CutsceneUI* live = uiRef.Get()) {
            live->ShowCutSceneUI();
        }
    });
    Engine::Ref<Level> levelRef(level);
    auto& onEnded = cutscene.AddComponent<Scriptable::VoidListener>();
    onEnded.GameEvent = ended;
    onEnded.OrinEventResponse.AddPersistentListener([levelRef](Scriptable::Void) {
        if (Level* live = levelRef.Get()) {
            live->EndCutScene();
        }
    });
    cutscene.SetActive(true);

    Engine::Ref<Engine::SceneObject> watchRef(watch);
    level.Events.OnTransitionStarted.AddPersistentListener([levelRef, watchRef, uiRef] {
        Level* live = levelRef.Get();
        if (live != nullptr && live->IsCutScene() && watchRef && uiRef) {
            BeginOpeningCutscene(*live, *watchRef.Get(), *uiRef.Get());
        }
    });
}

} // namespace

void BuildFightFlow(Engine::SceneObject& levelRoot, Level& level) {
    BuildTransition(levelRoot, level, BuildFightCamera(levelRoot, level));
    BuildOpeningCutscene(levelRoot, level);
    BuildBuffCrates(level);
}

} // namespace Corvane::Rampart::Core::Scenes
