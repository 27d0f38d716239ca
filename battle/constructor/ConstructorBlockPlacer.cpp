#include "battle/constructor/ConstructorBlockPlacer.h"

#include "app/config/GameConfig.h"
#include "app/haptics/VibrationManager.h"
#include "app/sound/SoundPlayer.h"
#include "battle/constructor/ConstructorBlock.h"
#include "battle/constructor/ConstructorGrid.h"
#include "battle/constructor/ConstructorUtils.h"
#include "battle/tower/ConstructorConfig.h"
#include "battle/tower/Tower.h"
#include "core/events/EventManager.h"
#include "core/events/PopupsEnum.h"

#include <algorithm>

namespace Corvane::Rampart::Core::Constructor {

using ::Rampart::Battle::Constructor::PlacementMethod;

void ConstructorBlockPlacer::Init(const ::Rampart::Battle::Tower::ConstructorConfig& config,
                                  ::Rampart::Battle::Tower::Tower& tower, ConstructorGrid& grid) {
    _config = &config;
    _tower = Engine::Ref<::Rampart::Battle::Tower::Tower>(tower);
    _grid = Engine::Ref<ConstructorGrid>(grid);
}

bool ConstructorBlockPlacer::IsInitialised() const {
    return _config != nullptr && _tower.Get() != nullptr && _grid.Get() != nullptr;
}

bool ConstructorBlockPlacer::AllowMerge() const {
    const ConstructorGrid* grid = _grid.Get();
    return grid != nullptr && grid->Settings().AllowMerge && !BlockMerge;
}

PossibleTileResult
ConstructorBlockPlacer::FindAllPossibleTilesForPlace(const ConstructorBlock& plugBlock) const {
    if (!IsInitialised()) {
        return {};
    }
    return ConstructorUtils::FindPossibleTiles(
        PossibleTilesRequest::ForBlock(*_grid.Get(), *_tower.Get(), plugBlock, AllowMerge(), 0, false));
}

bool ConstructorBlockPlacer::IsPossibleToPlace(const PossibleTileResult& possibleTiles,
                                               const ConstructorTile& tile) {
    return possibleTiles.TilesDict.FirstModeOf(tile).has_value();
}

bool ConstructorBlockPlacer::CheckBlockPosition(const ConstructorBlock& block) const {
    if (block.Type() == ::Rampart::Battle::Tower::BlockType::Core ||
        block.PlacementMethod() == PlacementMethod::Default) {
        return true;
    }
    const ConstructorTile* root = block.RootTile();
    return root != nullptr && IsPossibleToPlace(FindAllPossibleTilesForPlace(block), *root);
}

void ConstructorBlockPlacer::UpgradeModule(ConstructorBlock* block) {
    if (block == nullptr) {
        return;
    }
    block->RaiseLevelBase();
    OnMerge(*block);
}

void ConstructorBlockPlacer::OnMerge(ConstructorBlock& block) {
    BlocksMerged.Raise();
    ::Rampart::App::Sound::SoundPlayer::PlaySoundFx(::Rampart::App::Sound::SoundType::MergeSound);
    ::Rampart::App::Haptics::VibrationManager::Vibrate(Engine::Services::HapticKind::MediumImpact);
    const int target =
        ::Rampart::App::Config::GameConfig::Instance().UpgradeSettings.TargetLevelOnDuplicateModule;
    if (block.LevelBase() == target) {
        Tq::EventManager::EventManager::Invoke<Engine::Ref<ConstructorBlock>>(
            PopupsEnum::OpenDuplicateModule, Engine::Ref<ConstructorBlock>(block));
    }
}

} // namespace Corvane::Rampart::Core::Constructor
