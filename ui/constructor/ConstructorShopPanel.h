#pragma once
// `ConstructorShopPanel`: the paged, swipeable shop strip of the build stage. When the
// block shop starts for a level it builds one button per offered kind (the shop's
// order; a kind is offered while unlocked, or always when its unlock level is below 2),
// `_maxElementsInPage` to a page, and lets the page snap lay them out. A tap on a
// button selects its kind for tap placement; an upward drag from an active button
// buys a module by dragging it out, from under the pointer.
//
// The strip is built once per level; a kind unlocked by a win gets its button at the
// next level. Main thread only.

#include "battle/constructor/IShopView.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/scenes/TemplateRegistry.h"

#include <string>
#include <vector>

namespace Engine {
class HorizontalScrollSnap;
class RectTransform;
} // namespace Engine

namespace Rampart::UI::Constructor {

class ConstructorShopInputHandler;
class ShopModuleButton;

class ConstructorShopPanel final : public Engine::Behaviour,
                                   public Corvane::Rampart::Core::Constructor::IShopView {
public:
    // Set in the editor.
    Engine::Ref<Engine::HorizontalScrollSnap> _horizontalScrollSnap;
    Engine::Ref<ConstructorShopInputHandler> _inputHandler;
    // The pages are made under it.
    Engine::Ref<Engine::RectTransform> _content;
    // One page; its root carries a rect transform (and the layout of its buttons).
    Engine::Template _pageBlueprint;
    // One button; its root carries a ShopModuleButton.
    Engine::Template _blueprint;
    // Buttons per page; 0 puts every button on one page.
    int _maxElementsInPage = 4;

    // The buttons in creation order (the tutorial points at the one at index 1).
    const std::vector<Engine::Ref<ShopModuleButton>>& BlockModules() const { return _blockButtons; }
    // The pages under the content.
    int PagesCount() const;

    // IShopView: stores both, follows the gesture reader, builds the pages.
    void InitShop(const ::Rampart::Battle::Constructor::ConstructorShopConfig& config,
                  Corvane::Rampart::Core::Constructor::ConstructorShopController& shopController) override;

    void OnDestroy() override;

    // Also here: a component whose object never woke hears no OnDestroy.
    ~ConstructorShopPanel() override;

    std::string TypeName() const override { return "ConstructorShopPanel"; }

private:
    void InitShopPages();
    void OnBlockClicked(ShopModuleButton& button);
    void OnDragBlock(ShopModuleButton& button);
    void Unsubscribe();

    std::vector<Engine::Ref<ShopModuleButton>> _blockButtons;
    const ::Rampart::Battle::Constructor::ConstructorShopConfig* _shopConfig = nullptr;
    Engine::Ref<Corvane::Rampart::Core::Constructor::ConstructorShopController> _shopController;
    Engine::Ref<ConstructorShopInputHandler> _followedInput;
    int _clickedSubscription = 0;
    int _dragSubscription = 0;
};

} // namespace Rampart::UI::Constructor
