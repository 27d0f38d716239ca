/*
 * Keeps the grid of the shop pages in step with the loot-slot bar. InitShop goes through Init,
 * which drops the earlier subscription, subscribes to the bar and lays out at once; later slot
 * changes call UpdateLayout, which picks a preset and passes it to ApplyPreset. _followedBar
 * remembers which bar issued the subscription id, so Unsubscribe reaches that bar even if
 * _lootSlotsHandler now refers to another.
 */
#include "ui/constructor/ShopLayoutHandler.h"

#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "ui/constructor/ILootSlotsBar.h"

namespace Rampart::UI::Constructor {

void ShopLayoutHandler::InitShop(const Battle::Constructor::ConstructorShopConfig&,
                                 Corvane::Rampart::Core::Constructor::ConstructorShopController&) {
    Init();
}

void ShopLayoutHandler::Init() {
    Unsubscribe();
    if (auto* bar = dynamic_cast<ILootSlotsBar*>(_lootSlotsHandler.Get())) {
        _followedBar = _lootSlotsHandler;
        _slotSubscription = bar->SubscribeSlotStateChanged([this] { UpdateLayout(); });
    }
    UpdateLayout();
}

void ShopLayoutHandler::UpdateLayout() {
    auto* bar = dynamic_cast<ILootSlotsBar*>(_lootSlotsHandler.Get());
    // A missing bar counts as one without boxes and selects preset 1.
    const bool withBoxes = bar != nullptr && bar->HasLootBoxes();
    _appliedPreset = withBoxes ? 0 : 1;
    ApplyPreset(_presets[static_cast<std::size_t>(_appliedPreset)]);
    // Only the bar's object is switched off; the subscription stays, so a later slot change can
    // show it again.
    if (Engine::Component* barComponent = _lootSlotsHandler.Get()) {
        barComponent->GetSceneObject().SetActive(withBoxes);
    }
}

void ShopLayoutHandler::ApplyPreset(const Preset& preset) {
    const Engine::RectTransform* content = _content.Get();
    if (content == nullptr) {
        return;
    }
    const Engine::Transform& pages = content->GetSceneObject().GetTransform();
    for (int i = 0; i < pages.ChildCount(); ++i) {
        if (auto* grid = pages.GetChild(i).GetSceneObject().GetComponent<Engine::GridLayoutGroup>()) {
            grid->CellSize = preset.CellSize;
            grid->ChildAlignment = preset.Anchor;
        }
    }
}

void ShopLayoutHandler::Unsubscribe() {
    if (auto* bar = dynamic_cast<ILootSlotsBar*>(_followedBar.Get())) {
        bar->UnsubscribeSlotStateChanged(_slotSubscription);
    }
    // Clearing the reference makes the second call, from the destructor after OnDestroy, do
    // nothing.
    _followedBar.Reset();
    _slotSubscription = 0;
}

void ShopLayoutHandler::OnDestroy() {
    Unsubscribe();
}

ShopLayoutHandler::~ShopLayoutHandler() {
    Unsubscribe();
}

} // namespace Rampart::UI::Constructor
