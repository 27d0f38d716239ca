#pragma once
// A headless engine with sound, a canvas with a popup layer and a game screen on it,
// and a catalogue of the test's own popup templates beside the game's backdrop and
// view popup:
//   "First", "Second"  JournalPopup, its root a centred 400 × 400 panel, inactive
//   "NoRoot"           JournalPopup without a root
//   "Animated"         JournalPopup with an animator on its object
//   "LosePopup"        OverridingRewardPopup (a RewardPopup subclass)
//   "ViewPopup"        the game's own
// Popups write "<name> awake" and "<name> start" into `heard`; the screen's count
// events go to `counts`; the click sounds played so far are `Clicks()`.

#include "app/sound/SoundType.h"
#include "core/providers/TransformRoot.h"
#include "engine/animation/Animator.h"
#include "engine/objects/Transform.h"
#include "engine/scenes/TemplateRegistry.h"
#include "meta/currency/CompositeCurrencyData.h"
#include "tests/app/sound/SoundTestSupport.h"
#include "tests/engine/ui/UiInputFixture.h"
#include "ui/popups/GameScreen.h"
#include "ui/popups/IInitializedPopup.h"
#include "ui/popups/PopupBackground.h"
#include "ui/popups/PopupKinds.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/popups/PopupsConfig.h"
#include "ui/widgets/WidgetLooks.h"

#include <memory>
#include <string>
#include <vector>

namespace RampartTests {

using Reward = Corvane::Rampart::Core::Meta::Economic::Currencies::CompositeCurrencyData;

class JournalPopup : public Rampart::UI::Popups::Popup {
public:
    std::vector<std::string>* Heard = nullptr;
    std::string TypeName() const override { return "JournalPopup"; }

protected:
    void OnAwake() override { Note("awake"); }
    void OnStart() override { Note("start"); }

private:
    void Note(const char* what) {
        if (Heard != nullptr) {
            Heard->push_back(GetSceneObject().Name() + " " + what);
        }
    }
};

// The reward popups' family: initialised with the reward, which a subclass may handle
// its own way.
class RewardPopup : public Rampart::UI::Popups::Popup, public Rampart::UI::Popups::IInitializedPopup<Reward> {
public:
    void Initialize(const Reward& reward) override { Kept = reward.Count(); }
    int Kept = -1;
    bool Overridden = false;

protected:
    void OnAwake() override {}
    void OnStart() override {}
};

class OverridingRewardPopup final : public RewardPopup {
public:
    void Initialize(const Reward& reward) override {
        RewardPopup::Initialize(reward);
        Overridden = true;
    }
};

class PopupScreenFixture : public UiInput<SoundFixture> {
protected:
    PopupScreenFixture() {
        using namespace Rampart::UI::Popups;
        SetStoredSwitch(1);
        library.Sounds = {MakeContainer(Rampart::App::Sound::SoundType::Click, {MakeClip("Click", 5.0f)})};
        sound = &MakeSystem(library);
        RegisterPopupTemplates();
        RegisterPopupTemplate<JournalPopup>(
            "First", [this]() -> Engine::SceneObject& { return BuildJournal("First", true); });
        RegisterPopupTemplate<JournalPopup>(
            "Second", [this]() -> Engine::SceneObject& { return BuildJournal("Second", true); });
        RegisterPopupTemplate<JournalPopup>(
            "NoRoot", [this]() -> Engine::SceneObject& { return BuildJournal("NoRoot", false); });
        RegisterPopupTemplate<JournalPopup>("Animated", [this]() -> Engine::SceneObject& {
            Engine::SceneObject& object = BuildJournal("Animated", true);
            object.AddComponent<Engine::Animator>();
            return object;
        });
        RegisterPopupTemplate<OverridingRewardPopup>("LosePopup", []() -> Engine::SceneObject& {
            Engine::RectTransform& rect = Engine::RectTransform::Create("LosePopup");
            rect.GetSceneObject().AddComponent<OverridingRewardPopup>();
            return rect.GetSceneObject();
        });
        catalogue.popups = {"First", "Second", "NoRoot", "Animated", "LosePopup", "ViewPopup"};
        catalogue.PopupsBackground = "PopupBackground";

        Rampart::UI::Widgets::WidgetLooks::Stretch(layer);
        screen = &Root().AddComponent<GameScreen>();
        screen->_popupsConfig = &catalogue;
        screen->popupsParentToScale = &layer.GetTransform();
        countListener =
            BaseScreen::PopupsCountChanged.AddListener([this](int count) { counts.push_back(count); });
    }

    ~PopupScreenFixture() override {
        Rampart::UI::Popups::BaseScreen::PopupsCountChanged.RemoveListener(countListener);
    }

    Engine::SceneObject& BuildJournal(const char* name, bool withRoot) {
        Engine::RectTransform& rect = Engine::RectTransform::Create(name);
        Rampart::UI::Widgets::WidgetLooks::Stretch(rect);
        auto& popup = rect.GetSceneObject().AddComponent<JournalPopup>();
        popup.Heard = &heard;
        if (withRoot) {
            Engine::RectTransform& panel = Rampart::UI::Widgets::WidgetLooks::Panel(
                "Root", rect.GetSceneObject(), {400, 400}, Rampart::UI::Widgets::WidgetPalette::Panel);
            panel.GetSceneObject().SetActive(false);
            auto root = std::make_unique<Rampart::Core::Providers::TransformRoot>();
            root->_root = &panel.GetTransform();
            popup._root = std::move(root);
        }
        return rect.GetSceneObject();
    }

    // Live backdrops under the popup layer, bottom first.
    std::vector<Rampart::UI::Popups::PopupBackground*> Backdrops() const {
        std::vector<Rampart::UI::Popups::PopupBackground*> found;
        for (int i = 0; i < layer.GetSceneObject().ChildCount(); ++i) {
            if (auto* backdrop =
                    layer.GetSceneObject().Child(i).GetComponent<Rampart::UI::Popups::PopupBackground>()) {
                found.push_back(backdrop);
            }
        }
        return found;
    }

    // The names of the open popups, bottom first.
    std::vector<std::string> Open() const {
        std::vector<std::string> names;
        for (auto* popup : screen->CurrentPopups()) {
            names.push_back(popup->GetSceneObject().Name());
        }
        return names;
    }

    int Clicks() const { return static_cast<int>(ActiveFx(*sound).size()); }

    TestLibrary library;
    Rampart::App::Sound::SoundSystem* sound = nullptr;
    Rampart::UI::Popups::PopupsConfig catalogue;
    Engine::RectTransform& layer = Engine::RectTransform::Create("Popups", &Root());
    Rampart::UI::Popups::GameScreen* screen = nullptr;
    std::vector<std::string> heard;
    std::vector<int> counts;
    Engine::UiListenerId countListener = 0;
};

} // namespace RampartTests
