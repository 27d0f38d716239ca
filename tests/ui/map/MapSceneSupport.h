#pragma once
// The map scene as the map trip opens it, on the map fixture's manager, clock and
// currencies: a game context whose map manager is the fixture's, the scene built from a
// map layout (the shipped one, or a test's own), started through its entry object; the
// interface scene's currency hub beside it when asked, so that claims fly.

#include "battle/context/GameContext.h"
#include "battle/levels/LevelsManager.h"
#include "battle/states/GameStatesManager.h"
#include "core/screen/GameCanvas.h"
#include "engine/objects/SceneObject.h"
#include "engine/scenes/SceneManager.h"
#include "engine/ui/Button.h"
#include "meta/map/scene/Building.h"
#include "meta/map/scene/BuildingGainCurrencyEffect.h"
#include "meta/map/scene/ClaimCollectedCurrencyButton.h"
#include "meta/map/scene/District.h"
#include "meta/map/scene/DistrictManager.h"
#include "meta/map/scene/DistrictUnlockAnimation.h"
#include "meta/map/scene/MapEnterPoint.h"
#include "tests/meta/map/MapTestSupport.h"
#include "ui/currency/CurrencyHudBuilder.h"
#include "ui/map/MapSceneBuilder.h"

#include <string>

namespace RampartTests {

class MapSceneFixture : public MapFixture {
protected:
    static constexpr float Frame = 1.0f / 60.0f;

    MapSceneFixture() {
        Engine::SceneObject& game = Engine::SceneObject::Create("Game Context");
        context = &game.AddComponent<Corvane::Rampart::Core::Games::GameContext>();
        context->LevelsManager = game.AddComponent<Corvane::Rampart::Core::Levels::LevelsManager>();
        context->GameStatesManager = game.AddComponent<Umbra::Common::GameStatesManager>();
        context->Init();
    }

    // The hub with its counters and flying gains, as the interface scene holds it.
    void WithCurrencyHub() {
        Engine::SceneObject& canvas = Engine::SceneObject::Create("GameCanvas");
        Rampart::Core::Screen::GameCanvas::AddTo(canvas);
        Rampart::UI::Economic::BuildCurrencyHub(canvas);
    }

    // The manager started on `layout`, then the map scene built for it and started.
    void OpenMap(const Map::MapLayout& layout = Map::MapLayout::Load()) {
        managerObject = &Engine::SceneObject::Create("MapProgressionManager");
        manager = &managerObject->AddComponent<Map::MapProgressionManager>();
        manager->Init(settings, layout);
        context->MapProgressionManager = *manager;
        runtime.Scenes().RegisterScene("MapUnderTest", 77,
                                       [layout](Engine::Scene&) { Rampart::UI::Map::BuildMap(layout); });
        ASSERT_NE(runtime.Scenes().LoadSceneNow("MapUnderTest", Engine::LoadSceneMode::Additive), nullptr);
        entry = Engine::SceneObject::FindFirstObjectByType<Map::MapEnterPoint>();
        ASSERT_NE(entry, nullptr);
        entry->Init(false);
        Frames(1, Frame);
    }

    Map::District& DistrictAt(int index) const { return *entry->_districtManager->_districts.at(index); }
    Map::Building& BuildingAt(int district, int slot) const {
        return *DistrictAt(district)._buildings.at(slot);
    }

    // Frames until every unlock animation has played out.
    void Settle() { Frames(static_cast<int>(Map::DistrictUnlockAnimation::Seconds / Frame) + 5, Frame); }

    // Buys district `index` through its open button with the stars for it.
    void BuyDistrict(int index) {
        SetCount(MapCurrency::Stars, 1000);
        DistrictAt(index)._openButton->OnClick.Invoke();
    }

    Corvane::Rampart::Core::Games::GameContext* context = nullptr;
    Map::MapEnterPoint* entry = nullptr;
};

} // namespace RampartTests
