#pragma once
// `DuplicateModulePopup`: offered when a merge or an upgrade lifts a module to the
// game configuration's TargetLevelOnDuplicateModule (the placer publishes
// PopupsEnum::OpenDuplicateModule with the block; the game screen opens this popup with
// it). After a rewarded advertisement the module jumps to level 4 (`DuplicateLevel`),
// or to its kind's last level when it has fewer; nothing is charged. It shows the
// module's level now and the level it would get, the price of its level, and the
// module's icon twice. A module that could go no higher is offered nothing: the popup
// closes as it starts.
//
// One choice only: a tap while the advertisement is pending, and an advertisement
// granted after the popup has closed or after the module has gone, change nothing; the
// buttons stay off while it is pending. A declined or unavailable advertisement closes
// the popup. The raised module is on file at once (a save of everything saved).

#include "battle/constructor/ConstructorBlock.h"
#include "engine/objects/Ref.h"
#include "ui/popups/IInitializedPopup.h"
#include "ui/popups/Popup.h"

#include <string>

namespace Engine {
class Button;
class SceneObject;
class Text;
} // namespace Engine

namespace Rampart::UI::ContextMenu {

class DuplicateModulePopup final
    : public Popups::Popup,
      public Popups::IInitializedPopup<Engine::Ref<Corvane::Rampart::Core::Constructor::ConstructorBlock>> {
public:
    using Block = Corvane::Rampart::Core::Constructor::ConstructorBlock;

    // The level the advertisement gives.
    static constexpr int DuplicateLevel = 4;
    // "关卡 {0}": a level as the popup writes it.
    static std::string LevelText(int level);

    // Set in the editor: the icons are holders the module's icon is drawn into.
    Engine::Ref<Engine::SceneObject> _iconNow;
    Engine::Ref<Engine::Text> _levelNow;
    Engine::Ref<Engine::SceneObject> _iconsNext;
    Engine::Ref<Engine::Text> _levelNext;
    Engine::Ref<Engine::Text> _price;
    Engine::Ref<Engine::Button> _noThenks;
    Engine::Ref<Engine::Button> _showAds;

    void Initialize(const Engine::Ref<Block>& block) override;

    // The level the module would get; 0 when it could go no higher.
    int OfferedLevel() const { return _offeredLevel; }
    bool IsAdPending() const { return _adPending; }

    void ShowAds();
    // The module to the offered level, the merge sound, saved, and the popup closes.
    void DuplicateModuleInvoke();

    std::string TypeName() const override { return "DuplicateModulePopup"; }

protected:
    void OnAwake() override;
    void OnStart() override;

private:
    bool CanChoose() const { return !_chosen && !_adPending && !IsClosed(); }
    void SetButtonsInteractable(bool interactable);

    Engine::Ref<Block> _targetModule;
    int _offeredLevel = 0;
    bool _chosen = false;
    bool _adPending = false;
};

} // namespace Rampart::UI::ContextMenu
