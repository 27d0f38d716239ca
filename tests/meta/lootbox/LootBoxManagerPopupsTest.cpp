// The loot-box manager's two popups on the game screen: opened by their catalogue names
// and initialised with the manager and the slot of their box.

#include "meta/lootbox/LootBoxManager.h"

#include "app/saving/SaveSystem.h"
#include "engine/log/Log.h"
#include "engine/time/Clock.h"
#include "meta/lootbox/LootBoxPopups.h"
#include "tests/meta/lootbox/LootBoxTestSupport.h"
#include "tests/ui/popups/PopupsTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace RampartTests {
namespace {

using Loot::LootBoxManager;
using Loot::LootBoxSlot;

// Stands in for both popups: keeps what it was initialised with.
class LootPopupDouble final : public Rampart::UI::Popups::Popup, public Loot::LootBoxPopup {
public:
    void Initialize(LootBoxManager* const& manager, LootBoxSlot* const& slot) override {
        Manager = manager;
        Slot = slot;
    }
    // Both pointers stay null until Initialize is called, so a popup that was opened but not
    // initialised fails the comparisons in the tests.
    LootBoxManager* Manager = nullptr;
    LootBoxSlot* Slot = nullptr;
    std::string TypeName() const override { return "LootPopupDouble"; }

protected:
    void OnAwake() override {}
    void OnStart() override {}
};

// Sets up a popup screen whose catalogue knows both loot popups, and a manager with default
// settings and a fixed clock. A test adds boxes, asks the manager for a popup, lets a frame pass
// and then looks at the top of the screen through Shown. The popup's stored pointers tell which
// manager and which slot it was given.
class LootBoxManagerPopupsTest : public PopupScreenFixture {
protected:
    LootBoxManagerPopupsTest() {
        // Saving state left by an earlier test is cleared before Init below puts a new manager to
        // work.
        Rampart::App::Saving::SaveSystem::ResetForTests();
        Engine::Clock::SetSource(&clock);
        for (std::string_view name : {Loot::LootReceivedPopupName, Loot::LootBoxOpenPopupName}) {
            // The factory lambda outlives this loop pass, so it captures its own string and not
            // the view.
            const std::string named(name);
            Rampart::UI::Popups::RegisterPopupTemplate<LootPopupDouble>(named, [named]() -> Engine::SceneObject& {
                Engine::RectTransform& rect = Engine::RectTransform::Create(named);
                rect.GetSceneObject().AddComponent<LootPopupDouble>();
                return rect.GetSceneObject();
            });
            // A registered template is not enough: a popup whose name is missing from the
            // catalogue cannot open, as the last test shows.
            catalogue.popups.push_back(named);
        }
        Loot::LootBoxSettings settings;
        manager = &Engine::SceneObject::Create("LootBoxManager").AddComponent<LootBoxManager>();
        manager->Init(settings, nullptr, nullptr, nullptr);
        manager->PopupOpened.Subscribe([this] { ++popupOpened; });
    }
    ~LootBoxManagerPopupsTest() override {
        // The runtime goes down first, while the clock source and the save system are still in
        // place. A test may already have shut it down, hence the check.
        if (!runtime.IsShutDown()) {
            runtime.Shutdown();
        }
        // The clock source points at the member `clock`, so it has to be taken out before that
        // member is destroyed.
        Engine::Clock::SetSource(nullptr);
        Rampart::App::Saving::SaveSystem::ResetForTests();
    }

    // The popup on top of the screen, made from the template `name`.
    LootPopupDouble* Shown(std::string_view name) const {
        // Both templates use the same class, so the cast alone cannot tell the two popups apart;
        // the object's name does. An empty screen gives null as well.
        auto* popup = dynamic_cast<LootPopupDouble*>(screen->TopPopup());
        return popup != nullptr && popup->GetSceneObject().Name() == name ? popup : nullptr;
    }

    Engine::ManualClock clock{LootTestNow()};
    LootBoxManager* manager = nullptr;
    int popupOpened = 0;
};

TEST_F(LootBoxManagerPopupsTest, TheReceivedBoxPopupAsksAboutTheNewestBox) {
    manager->AddLootBox();
    manager->AddLootBox();

    // The two boxes went into slots 0 and 1, so the newest is the one in slot 1. The event is
    // counted before a frame has run, the popup is looked for after one.
    manager->ShowReceivingLootBoxPopup();
    EXPECT_EQ(popupOpened, 1);
    Frames(1);

    LootPopupDouble* popup = Shown(Loot::LootReceivedPopupName);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Manager, manager);
    EXPECT_EQ(popup->Slot, manager->GetSlotData(1));
}

TEST_F(LootBoxManagerPopupsTest, WithoutAReceivedBoxThereIsNothingToAskAbout) {
    Engine::LogCapture log;

    manager->ShowReceivingLootBoxPopup();
    Frames(1);

    EXPECT_EQ(popupOpened, 0);
    EXPECT_EQ(screen->PopupCount(), 0);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "nothing to ask about"));
}

TEST_F(LootBoxManagerPopupsTest, TheOpeningPopupGetsTheBoxItsBlockWasChosenFor) {
    manager->AddLootBox();
    LootBoxSlot& slot = *manager->GetSlotData(0);

    manager->OpenWithAnimation(slot);
    Frames(1);

    LootPopupDouble* popup = Shown(Loot::LootBoxOpenPopupName);
    ASSERT_NE(popup, nullptr);
    // Compared by address: the popup has to work on the manager's own slot, since a copy would
    // leave the bar unchanged.
    EXPECT_EQ(popup->Slot, &slot);
    EXPECT_EQ(manager->OpenedLootBoxes(), 1);
    EXPECT_EQ(slot.BlockInfo.Level, 2);
    EXPECT_TRUE(slot.IsPending()) << "the popup moves the block into the slot";
}

TEST_F(LootBoxManagerPopupsTest, ACatalogueWithoutTheOpeningPopupPutsTheBlockIntoItsSlotAtOnce) {
    std::erase(catalogue.popups, std::string(Loot::LootBoxOpenPopupName));
    manager->AddLootBox();
    Engine::LogCapture log;

    manager->OpenWithAnimation(*manager->GetSlotData(0));

    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "\"LootBoxOpenPopup\" cannot open"));
    // No frame runs in between: the fallback puts the block into the slot within the call itself.
    EXPECT_EQ(manager->GetSlotData(0)->CurrentState(), SlotState::WithLoot);
}

} // namespace
} // namespace RampartTests
