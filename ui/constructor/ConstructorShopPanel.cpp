/*
 * Fills the strip with pages of buttons from the shop's configuration and passes the player's
 * gestures on to the shop controller. InitShop has to come first: it stores the configuration and
 * controller, subscribes to the gesture reader and rebuilds the pages. From then on a button
 * reports its press and release to the reader, which decides what the gesture was and calls back
 * here with the button. The subscriptions last until the next InitShop or the panel's end.
 */
#include "ui/constructor/ConstructorShopPanel.h"

#include "battle/constructor/ConstructorShopConfig.h"
#include "battle/constructor/ConstructorShopController.h"
#include "battle/tower/BlockConfig.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/ui/HorizontalScrollSnap.h"
#include "engine/ui/RectTransform.h"
#include "ui/constructor/BuildPlane.h"
#include "ui/constructor/ConstructorShopInputHandler.h"
#include "ui/constructor/ShopModuleButton.h"

#include <exception>

namespace Rampart::UI::Constructor {

using Corvane::Rampart::Core::Constructor::ConstructorShopController;

int ConstructorShopPanel::PagesCount() const {
    const Engine::RectTransform* content = _content.Get();
    return content != nullptr ? content->GetSceneObject().GetTransform().ChildCount() : 0;
}

void ConstructorShopPanel::InitShop(const ::Rampart::Battle::Constructor::ConstructorShopConfig& config,
                                    ConstructorShopController& shopController) {
    // Dropping the earlier subscriptions first keeps a second InitShop from making one tap select
    // twice.
    Unsubscribe();
    // Kept as a plain pointer, not a copy, so the configuration has to outlive the panel's use of
    // it.
    _shopConfig = &config;
    _shopController = shopController;
    if (ConstructorShopInputHandler* input = _inputHandler.Get()) {
        // Remembers which reader was subscribed to, as the ids mean something only there and
        // _inputHandler is a public field that may be set anew.
        _followedInput = _inputHandler;
        _clickedSubscription =
            input->OnClickedBlock.Subscribe([this](ShopModuleButton& button) { OnBlockClicked(button); });
        _dragSubscription =
            input->OnDragBlock.Subscribe([this](ShopModuleButton& button) { OnDragBlock(button); });
    }
    InitShopPages();
}

void ConstructorShopPanel::InitShopPages() {
    Engine::RectTransform* content = _content.Get();
    if (content == nullptr || _shopConfig == nullptr) {
        Engine::Log::Error(
            "ConstructorShopPanel '{}': no _content to build the strip under; the shop shows no "
            "buttons",
            Name());
        return;
    }
    Engine::Transform& pages = content->GetSceneObject().GetTransform();
    // Going from the last child down keeps the remaining indices right even if a destroyed child
    // leaves the list at once.
    for (int i = pages.ChildCount() - 1; i >= 0; --i) {
        Engine::Object::Destroy(pages.GetChild(i).GetSceneObject());
    }
    Engine::HorizontalScrollSnap* snap = _horizontalScrollSnap.Get();
    if (snap != nullptr) {
        snap->RemoveAllChildren();
    }
    _blockButtons.clear();

    ConstructorShopInputHandler* input = _inputHandler.Get();
    Engine::SceneObject* page = nullptr;
    int made = 0;
    for (std::size_t j = 0; j < _shopConfig->BlockConfigs.size(); ++j) {
        Battle::Tower::BlockConfig* entry = _shopConfig->BlockConfigs[j].Get();
        if (entry == nullptr || !_shopConfig->IsOffered(j)) {
            continue;
        }
        // Counts buttons made, not entries looked at, so a null or locked entry leaves no gap.
        // With 4 to a page, a new page opens at 0, 4 and 8, and ten buttons fill pages of 4, 4 and
        // 2. A limit of 0 or less opens one only for the first button.
        const bool newPage = _maxElementsInPage > 0 ? made % _maxElementsInPage == 0 : made == 0;
        try {
            if (newPage || page == nullptr) {
                page = &Engine::Instantiate(_pageBlueprint, &content->GetSceneObject());
                if (snap != nullptr) {
                    snap->AddChild(*page);
                }
            }
            auto& button = Engine::InstantiateAs<ShopModuleButton>(_blueprint, page);
            // The callbacks hold a reference of their own and look the reader up at each call, so
            // a strip without a reader gets buttons whose presses do nothing.
            const Engine::Ref<ConstructorShopInputHandler> reader(input);
            button.Init(
                *_shopConfig, *entry,
                [reader](ShopModuleButton& pressed) {
                    if (auto* handler = reader.Get()) {
                        handler->OnButtonPointerDown(pressed);
                    }
                },
                [reader](ShopModuleButton& released) {
                    if (auto* handler = reader.Get()) {
                        handler->OnButtonPointerUp(released);
                    }
                });
            _blockButtons.emplace_back(button);
        } catch (const std::exception& error) {
            // One kind that cannot be made is logged and passed over, and the loop goes on to the
            // others.
            Engine::Log::Error("ConstructorShopPanel '{}': the button of '{}' cannot be made: {}", Name(),
                               entry->Name, error.what());
            continue;
        }
        ++made;
    }
    if (snap != nullptr) {
        // The layout is updated once, after the last page has been added.
        snap->SetEnabled(true);
        snap->UpdateLayout();
    }
}

void ConstructorShopPanel::OnBlockClicked(ShopModuleButton& button) {
    if (ConstructorShopController* shop = _shopController.Get()) {
        shop->Select(button);
    }
}

void ConstructorShopPanel::OnDragBlock(ShopModuleButton& button) {
    ConstructorShopController* shop = _shopController.Get();
    Battle::Tower::BlockConfig* config = button.BlockConfig();
    // An inactive button, or one without a block configuration, ends the drag here before the shop
    // is asked for a module.
    if (shop == nullptr || config == nullptr || !button.IsActive()) {
        return;
    }
    // The module starts under the finger, so it is in hand from the first frame.
    shop->SpawnTowerPart(*config, PointOnBuildPlane(Engine::Input::MousePosition()));
}

// The handlers capture this panel, so they have to be gone before it is. Clearing the followed
// reader makes a repeated call do nothing, which lets both OnDestroy and the destructor call it.
void ConstructorShopPanel::Unsubscribe() {
    if (ConstructorShopInputHandler* input = _followedInput.Get()) {
        input->OnClickedBlock.Unsubscribe(_clickedSubscription);
        input->OnDragBlock.Unsubscribe(_dragSubscription);
    }
    _followedInput.Reset();
    _clickedSubscription = _dragSubscription = 0;
}

void ConstructorShopPanel::OnDestroy() {
    Unsubscribe();
}

ConstructorShopPanel::~ConstructorShopPanel() {
    Unsubscribe();
}

} // namespace Rampart::UI::Constructor
