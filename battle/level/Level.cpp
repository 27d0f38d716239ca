#include "battle/level/Level.h"

#include "app/sound/BackgroundMusic.h"
#include "app/sound/SoundConfig.h"
#include "battle/constructor/TowerConstructor.h"
#include "battle/context/GameContext.h"
#include "battle/levels/LevelsManager.h"
#include "engine/log/Contract.h"
#include "engine/log/Log.h"

namespace Corvane::Rampart::Core {

namespace {

using ::Rampart::App::Sound::BackgroundMusic;
using ::Rampart::App::Sound::SoundConfig;

// The music is optional scenery: a scene without the music object plays silently.
BackgroundMusic* Music() {
    return BackgroundMusic::InstanceExists() ? &BackgroundMusic::Instance() : nullptr;
}

} // namespace

void Level::Init(const std::vector<::Rampart::App::Levels::AdditionData>& data) {
    _instance = Engine::Ref<Level>(*this);
    Games::GameContext* context = Games::GameContext::Instance();
    Levels::LevelsManager* levels = context != nullptr ? context->LevelsManager.Get() : nullptr;
    if (levels == nullptr) {
        Engine::ContractFailed("Level::Init refused on '{0}': the game context is not initialised; start "
                               "levels through the level loader",
                               Name());
        return;
    }
    // Only the first level opened for the first time in this run plays the cut scene,
    // so a restart of level 0 goes straight to building.
    _isCutScene = levels->LevelIndex() == 0 && levels->NumberOfTimesLevelWasLoaded() <= 1;
    // The build stage restores the saved tower once per level scene.
    Constructor::TowerConstructor* constructor = _towerConstructor.Get();
    if (constructor != nullptr && !constructor->IsInitialised()) {
        if (::Rampart::Core::Visuals::IVisualService* visuals = context->VisualService()) {
            constructor->Init(*visuals);
        }
    }
    Engine::Log::Info("Level '{0}' initialised with {1} extension(s); first stage: {2}", Name(), data.size(),
                      _isCutScene ? "the opening cut scene" : "the build stage");
    SetLevelStage(_isCutScene ? LevelStage::Transition : LevelStage::Constructor);
}

void Level::SetLevelStage(LevelStage stage) {
    _currentStage = stage;
    BackgroundMusic* music = Music();
    switch (stage) {
    case LevelStage::Constructor:
        if (music != nullptr) {
            music->SetMute(false);
            music->ChangeBackgroundMusic(SoundConfig::Instance().ConstructorMusic);
        }
        break;
    case LevelStage::Transition:
        if (music != nullptr) {
            music->ChangeBackgroundMusic(SoundConfig::Instance().FightMusic);
        }
        break;
    case LevelStage::AfterFight:
        if (music != nullptr) {
            music->SetMute(true);
        }
        break;
    case LevelStage::Fight:
    case LevelStage::None:
        break;
    }
}

} // namespace Corvane::Rampart::Core
