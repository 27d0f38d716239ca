// The build screen's bonus bag: which item flies, the wait before it comes, the wait
// called off when the screen goes, and a tap that removes the bag, asks for the money
// chest advertisement once and pays after it.

#include "app/flybag/FlyBagWidget.h"

#include "app/ads/AdRewardType.h"
#include "app/ads/AdsManager.h"
#include "app/flybag/FlyBagItem.h"
#include "app/flybag/FlyBagView.h"
#include "engine/log/Log.h"
#include "engine/scenes/TemplateRegistry.h"
#include "engine/services/ScriptedPublisher.h"
#include "engine/services/Services.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/ui/Button.h"
#include "meta/currency/Currency.h"
#include "meta/currency/CurrencyRegistry.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace RampartTests {
namespace {

using Rampart::App::Ads::AdRewardType;
using Rampart::App::Ads::AdsManager;
using Rampart::App::Flybag::FlyBagItem;
using Rampart::App::Flybag::FlyBagView;
using Rampart::App::Flybag::FlyBagWidget;
namespace Currencies = Corvane::Rampart::Core::Meta::Economic::Currencies;

// The view name matches the template registered by the fixture. The 1 s delay and 2 s flight are
// what the frame counts below are worked out from.
FlyBagItem Item(int target, int start, int reward) {
    FlyBagItem item;
    item.TargetLevel = target;
    item.StartShowLevel = start;
    item.RewardCurrencyCount = reward;
    item.View = "Bag";
    item.DelayBeforeStart = 1.0f;
    item.Duration = 2.0f;
    return item;
}

// List order decides when several items fit. At level 4 both the second and the third item fit and
// the second wins; at level 3 the second does not, as 3 is no multiple of 2, so the third flies.
// At level 2 both are still below their start level 3, and PickItem returns null.
TEST(FlyBagWidgetPickTest, TheFirstFittingItemFlies) {
    const std::vector<FlyBagItem> items{Item(0, 0, 1), Item(2, 3, 2), Item(-1, 3, 3)};
    // level, reward of the chosen item (0: none).
    const std::pair<int, int> cases[] = {{0, 1}, {1, 0}, {2, 0}, {3, 3}, {4, 2}, {5, 3}};
    for (const auto& [level, reward] : cases) {
        const FlyBagItem* item = FlyBagWidget::PickItem(items, level);
        EXPECT_EQ(item ? item->RewardCurrencyCount : 0, reward) << "level " << level;
    }
}

class FlyBagWidgetTest : public EngineFixture {
protected:
    // The scripted publisher is installed in the initialiser list, so it is in place before
    // AdsManager is reset and the widget is created. AdsManager keeps static state, hence the
    // reset here and again in the destructor.
    FlyBagWidgetTest() : _publisherScope(publisher) {
        AdsManager::Reset();
        // Each call builds a fresh bag with a button and a view, which is what the widget gets
        // when an item names "Bag".
        Engine::TemplateRegistry::Get().Register("Bag", []() -> Engine::SceneObject& {
            Engine::SceneObject& object = Engine::SceneObject::Create("Bag");
            object.AddComponent<Engine::Button>();
            object.AddComponent<FlyBagView>();
            return object;
        });
        container = &Engine::SceneObject::Create("Container").GetTransform();
        start = &Engine::SceneObject::Create("Start").GetTransform();
        middle = &Engine::SceneObject::Create("Middle").GetTransform();
        end = &Engine::SceneObject::Create("End").GetTransform();
        start->SetPosition({-10, 0, 0});
        middle->SetPosition({0, 5, 0});
        end->SetPosition({10, 0, 0});
        // Lives to the end of the constructor and so takes in whatever is logged while the widget
        // is created and wired.
        Engine::LogCapture quiet;
        widget = &Engine::SceneObject::Create("Widget").AddComponent<FlyBagWidget>();
        widget->SetContainer(container);
        widget->SetPath(start, {middle}, end);
    }
    ~FlyBagWidgetTest() override { AdsManager::Reset(); }

    Engine::Services::ScriptedPublisher publisher;
    Engine::Transform* container = nullptr;
    Engine::Transform* start = nullptr;
    Engine::Transform* middle = nullptr;
    Engine::Transform* end = nullptr;
    FlyBagWidget* widget = nullptr;

private:
    // Declared after publisher, so it is destroyed first and the service is withdrawn while the
    // publisher still exists.
    Engine::Services::ScopedService<Engine::Services::IPublisher> _publisherScope;
};

// The fixture creates no levels manager, so the widget has no level to pick an item for and starts
// no wait by itself. The other tests call Schedule with a level of their own.
TEST_F(FlyBagWidgetTest, WithoutALevelsManagerNoBagWaits) {
    EXPECT_FALSE(widget->IsWaiting());
    Frames(20);
    EXPECT_EQ(container->ChildCount(), 0);
}

TEST_F(FlyBagWidgetTest, TheBagComesAfterTheDelayAtTheStartAndFliesOffByItself) {
    ASSERT_TRUE(widget->Schedule({Item(-1, 0, 40)}, 1));
    // Three frames are 0.75 s, short of the 1 s delay; two more make 1.25 s and the bag is there.
    Frames(3, 0.25f);
    EXPECT_EQ(widget->Bag(), nullptr);
    Frames(2, 0.25f);

    FlyBagView* bag = widget->Bag();
    ASSERT_NE(bag, nullptr);
    EXPECT_EQ(bag->GetSceneObject().GetTransform().Parent(), container);
    // The offer is reported once, when the bag appears. The advertisement itself is asked for only
    // on a tap, so an untapped bag ends with no ShowRewardedAd call.
    EXPECT_EQ(publisher.Offers, (std::vector<int>{static_cast<int>(AdRewardType::Rwd_MoneyChest)}));
    // 2.5 s is longer than the 2 s flight, so the bag has flown off and left the container empty.
    Frames(10, 0.25f);
    EXPECT_EQ(widget->Bag(), nullptr);
    EXPECT_EQ(container->ChildCount(), 0);
    EXPECT_EQ(publisher.CallCount("ShowRewardedAd"), 0u);
}

TEST_F(FlyBagWidgetTest, NoFittingItemOrALeavingScreenMeansNoBag) {
    // Target 0 does not fit level 2, so Schedule returns false and no wait begins.
    EXPECT_FALSE(widget->Schedule({Item(0, 0, 40)}, 2));
    EXPECT_FALSE(widget->IsWaiting());

    ASSERT_TRUE(widget->Schedule({Item(-1, 0, 40)}, 2));
    // Half of the 1 s delay has passed when the widget is disabled. The 2.5 s run afterwards would
    // be ample for the bag to come if the wait were still going.
    Frames(2, 0.25f);
    widget->SetEnabled(false);
    Frames(1);
    EXPECT_FALSE(widget->IsWaiting());
    Frames(10, 0.25f);
    EXPECT_EQ(container->ChildCount(), 0);
}

// With the game's money, on an in-memory store.
class FlyBagPaymentTest : public FlyBagWidgetTest {
protected:
    // The currency registry is static, so it is emptied before the test's own currency goes in and
    // again in the destructor. Money starts at 100, so a paid reward of 40 shows as 140.
    FlyBagPaymentTest() {
        Currencies::CurrencyRegistry::ForgetForTests();
        money->Type = Currencies::CurrencyType::Money;
        money->StartCount = 100;
        Currencies::CurrencyRegistry::Register(money);
    }
    ~FlyBagPaymentTest() override { Currencies::CurrencyRegistry::ForgetForTests(); }

    // Lets the bag come and taps it twice in one frame.
    void TapTheBag() {
        // A failed ASSERT leaves only this helper, not the calling test, which carries on with its
        // own checks.
        ASSERT_TRUE(widget->Schedule({Item(-1, 0, 40)}, 1));
        Frames(5, 0.25f);
        FlyBagView* bag = widget->Bag();
        ASSERT_NE(bag, nullptr);
        // Fetched before the first press, because the widget forgets the bag as soon as it is
        // tapped. The object itself lasts until the next frame, so the second press still reaches
        // a live button and must not ask for another advertisement.
        Engine::Button* button = bag->Button();
        button->Press();
        button->Press();
        EXPECT_EQ(widget->Bag(), nullptr);
        EXPECT_EQ(publisher.RewardedPlacements,
                  (std::vector<int>{static_cast<int>(AdRewardType::Rwd_MoneyChest)}));
        Frames(1);
        EXPECT_EQ(container->ChildCount(), 0) << "the bag is gone in any case";
    }

    // The store comes before prefs, which refers to it, so it is built first and destroyed last.
    std::unique_ptr<Engine::PrefsStore> store = Engine::PrefsStore::TryOpenInMemory();
    Engine::ScopedPlayerPrefs prefs{*store};
    std::shared_ptr<Currencies::Currency> money = std::make_shared<Currencies::Currency>("Money");
};

TEST_F(FlyBagPaymentTest, ATapRemovesTheBagAsksOnceForTheChestAndTheWatchedAdvertisementPaysItsMoney) {
    TapTheBag();
    // The reward depends on the granted callback, and the balance is checked once the
    // advertisement has been hidden.
    publisher.RewardedDisplayed();
    publisher.RewardedGranted();
    publisher.RewardedHidden();
    EXPECT_EQ(money->Count(), 140);
}

TEST_F(FlyBagPaymentTest, ADeclinedAdvertisementPaysNothing) {
    TapTheBag();
    // Shown and closed with no grant in between, so the balance stays at its starting 100.
    publisher.RewardedDisplayed();
    publisher.RewardedHidden();
    EXPECT_EQ(money->Count(), 100);
}

} // namespace
} // namespace RampartTests
