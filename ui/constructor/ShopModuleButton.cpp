/*
 * Presents one block kind as a shop button and passes presses and clicks to the callbacks given to
 * Init. Init binds the button to the shop config and the block config, and changes in either the
 * currency or the block count then lead to UpdateView, which recomputes the whole view from those
 * two objects. A purchase goes through the shop config, which decides whether it happens. Both
 * configs are held as raw pointers and used again when unsubscribing, so they must outlive the
 * button.
 */
#include "ui/constructor/ShopModuleButton.h"

#include "battle/constructor/ConstructorShopConfig.h"
#include "battle/tower/BlockConfig.h"
#include "battle/tower/BlockPreset.h"
#include "engine/objects/SceneObject.h"
#include "engine/ui/Text.h"
#include "meta/currency/Currency.h"
#include "ui/constructor/ModuleIcon.h"

#include <fmt/format.h>

#include <utility>

namespace Rampart::UI::Constructor {
namespace {

// Template references may be empty; this helper and Write skip such parts, so UpdateView needs no
// checks of its own.
void SetShown(const Engine::Ref<Engine::SceneObject>& object, bool shown) {
    if (Engine::SceneObject* target = object.Get()) {
        target->SetActive(shown);
    }
}

void Write(const Engine::Ref<Engine::Text>& text, const std::string& value) {
    if (Engine::Text* target = text.Get()) {
        target->SetText(value);
    }
}

} // namespace

void ShopModuleButton::Init(const Battle::Constructor::ConstructorShopConfig& config,
                            Battle::Tower::BlockConfig& blockConfig, Callback onDown, Callback onUp) {
    // Has to run before the pointers below are replaced, because it unsubscribes through the old
    // _config and _blockConfig.
    Unsubscribe();
    _config = &config;
    if (config.Currency != nullptr) {
        _currencySubscription = config.Currency->CountChanged.Subscribe([this](int) { UpdateView(); });
    }
    _blockConfig = &blockConfig;
    _countSubscription = blockConfig.BlockCountChanged.Subscribe([this] { UpdateView(); });
    _blockPreset = blockConfig.GetPreset();
    _onDown = std::move(onDown);
    _onUp = std::move(onUp);
    if (Engine::SceneObject* icon = _image.Get()) {
        BuildModuleIcon(*icon, blockConfig.ConstructorSettings.Type);
    }
    ClickAddListener([this] { BuyExtraBlock(); });
    UpdateView();
}

void ShopModuleButton::Unsubscribe() {
    if (_config != nullptr && _config->Currency != nullptr) {
        _config->Currency->CountChanged.Unsubscribe(_currencySubscription);
    }
    if (_blockConfig != nullptr) {
        _blockConfig->BlockCountChanged.Unsubscribe(_countSubscription);
    }
    _currencySubscription = _countSubscription = 0;
}

void ShopModuleButton::OnDestroy() {
    Unsubscribe();
}

// False until Init has bound both configs, so an unbound button ignores presses.
bool ShopModuleButton::CanSpawnBlock() const {
    return _config != nullptr && _blockConfig != nullptr && _config->CanSpawnBlock(*_blockConfig);
}

void ShopModuleButton::UpdateView() {
    if (_config == nullptr || _blockConfig == nullptr) {
        return;
    }
    Write(_nameText, _blockConfig->Name);
    Write(_levelText, fmt::format("Lv {}", Level()));
    // With a fixed price there are no copies to count: the label takes the preset's price, or 0
    // without a preset, and the shop's rule alone decides the active state.
    if (_config->IsFixedPriceForBlock) {
        SetShown(_leftPartsGo, false);
        SetShown(_costSceneNode, true);
        Write(_costText, std::to_string(_blockPreset != nullptr ? _blockPreset->Price : 0));
        SetIsActive(CanSpawnBlock());
        ShowLock();
        return;
    }
    SetShown(_leftPartsGo, true);
    const int copies = static_cast<int>(_blockConfig->Prices.size());
    // Tested before the copies left: a full set with none left would otherwise reach the purchase
    // branch and show a price. With three entries in Prices, three installed blocks give "MAX",
    // while one installed and LeftBlocks() at 2 gives "x2" with the price hidden.
    if (_blockConfig->InstalledBlocks() >= copies) {
        Write(_leftPartsText, "MAX");
        SetShown(_costSceneNode, false);
        SetIsActive(false);
        ShowLock();
        return;
    }
    const int left = _blockConfig->LeftBlocks();
    Write(_leftPartsText, "x" + std::to_string(left > 0 ? left : 0));
    if (left <= 0) {
        SetShown(_costSceneNode, true);
        Write(_costText, std::to_string(_blockConfig->GetPriceCount()));
        SetIsActive(_blockConfig->CanBuy());
    } else {
        SetShown(_costSceneNode, false);
        SetIsActive(true);
    }
    ShowLock();
}

// Reads the active state, so UpdateView calls it after SetIsActive on each of its paths.
void ShopModuleButton::ShowLock() {
    // Locked: nothing can leave and nothing can be bought now.
    SetShown(_lockMark, !IsActive());
}

void ShopModuleButton::BuyExtraBlock() {
    if (_config == nullptr || _blockConfig == nullptr) {
        return;
    }
    if (_config->TryBuyCopy(*_blockConfig)) {
        UpdateView();
    }
}

void ShopModuleButton::OnPointerDown(const Engine::PointerEventData&) {
    if (!Blocked && CanSpawnBlock() && _onDown) {
        _onDown(*this);
    }
}

void ShopModuleButton::OnPointerClick(const Engine::PointerEventData&) {
    if (_onUp) {
        _onUp(*this);
    }
}

void ShopModuleButton::Select() {
    SetShown(_highlighter, true);
}

void ShopModuleButton::UnSelect() {
    SetShown(_highlighter, false);
}

ShopModuleButton::~ShopModuleButton() {
    Unsubscribe();
}

} // namespace Rampart::UI::Constructor
