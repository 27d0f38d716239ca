// The currency hub: counts read, set, spent and added through one place by type, with
// or without an interface; gains credited and saved at once; stars earned from their
// level on; the counters shown per stage.

#include "meta/currency/CurrenciesManager.h"

#include "combat/actors/KillRewards.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/scenes/TemplateRegistry.h"
#include "meta/currency/ICurrencyGainEffect.h"
#include "meta/currency/IStarsCollector.h"
#include "tests/engine/platform/TempDirectory.h"
#include "tests/meta/currency/CurrencyTestSupport.h"
#include "tests/meta/currency/HubTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace RampartTests {
namespace {

using namespace Corvane::Rampart::Core::Meta::Economic::Currencies;

// A counter of the interface as the hub sees it.
class FakeCounter : public Engine::Behaviour, public ICurrencyCounter {
public:
    // Filled in after AddComponent has returned, which is why MakeHub keeps the hub inactive until
    // each counter has its currency.
    std::shared_ptr<Currency> Shows;
    Currency* CounterCurrency() const override { return Shows.get(); }
    Engine::SceneObject& CounterObject() const override { return GetSceneObject(); }
};

// A flying gain that only remembers what it was asked to fly.
class FakeGain : public Engine::Behaviour, public ICurrencyGainEffect {
public:
    // Static because the template's factory creates the component and the test gets no reference
    // to it. The list therefore outlives a test and has to be cleared between tests.
    static inline std::vector<int> Played;
    // Neither lands the gain nor runs its end callback, so the amount stays in flight for as long
    // as the test looks at it.
    void Play(const CurrencyGainParticleData& data, Currency&, ICurrencyCounter&) override {
        Played.push_back(data.Amount);
    }
};

class FakeStars : public Engine::Behaviour, public IStarsCollector {
public:
    // Kept per instance, unlike the list of FakeGain, because the test adds the collector itself
    // and holds on to it. The stars are not landed here either, so they remain in flight.
    std::vector<int> Flown;
    void StartTween(Engine::Vector3, int count, Currency&) override { Flown.push_back(count); }
};

// The expected numbers below build on the counts the fixture starts with: 100 money, 10 gems and
// no stars.
class CurrenciesManagerTest : public HubFixture {
protected:
    CurrenciesManagerTest() { FakeGain::Played.clear(); }

    // A hub object with one counter per currency given, in that order.
    CurrenciesManager& MakeHub(const std::vector<std::shared_ptr<Currency>>& shown) {
        Engine::SceneObject& object = Engine::SceneObject::Create("Currencies");
        // The hub looks for its counters when it becomes active, so the children are built first.
        // Activating it earlier would leave it without them.
        object.SetActive(false);
        auto& hub = object.AddComponent<CurrenciesManager>();
        for (const auto& currency : shown) {
            Engine::SceneObject& child = Engine::SceneObject::Create(currency->Name() + " Counter", &object);
            child.AddComponent<FakeCounter>().Shows = currency;
        }
        object.SetActive(true);
        return hub;
    }

    // Dereferences the presenter unchecked, so the test must have made a hub with a counter for
    // this type first.
    bool Shown(CurrencyType type) {
        return CurrenciesManager::GetCurrencyPresenter(type)->CounterObject().ActiveSelf();
    }
};

TEST_F(CurrenciesManagerTest, CountsAreReadSetAddedAndSpentByTypeWithoutAnyInterface) {
    // No hub has been made at this point, so the static calls have to work on the currencies
    // themselves.
    EXPECT_EQ(CurrenciesManager::GetCurrencyAmount(CurrencyType::Money), 100);
    EXPECT_TRUE(CurrenciesManager::SetAmount(CurrencyType::Gems, 40));
    EXPECT_TRUE(CurrenciesManager::AddCurrencyForce(CurrencyType::Gems, 5));
    EXPECT_TRUE(CurrenciesManager::TrySpend(CurrencyType::Money, 100));
    EXPECT_EQ(gems->Count(), 45);
    // Spending exactly what is there is allowed: 100 - 100 leaves 0.
    EXPECT_EQ(money->Count(), 0);

    int ended = 0;
    EXPECT_TRUE(CurrenciesManager::AddCurrency({CurrencyType::Money, 75, nullptr, {}, false, [&] {
                                                    ++ended;
                                                }}));
    EXPECT_EQ(money->Count(), 75);
    // With no counter to fly to, the gain lands inside the call: the callback has already run once
    // and nothing is left in flight.
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(CurrencyInFlight::Amount(*money), 0);
}

TEST_F(CurrenciesManagerTest, ARefusedSpendChangesNoCountAndAnnouncesNothing) {
    struct Case {
        const char* Name;
        CurrencyType Type;
        int Amount;
    };
    // 101 is one more than the 100 held. A price of -5, if merely subtracted, would raise the gems
    // from 10 to 15. The cast value 9 has no currency behind it.
    const Case cases[] = {
        {"more than the count", CurrencyType::Money, 101},
        {"a negative price", CurrencyType::Gems, -5},
        {"a currency the game lacks", static_cast<CurrencyType>(9), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // New recorders for each case, so a change seen here can only come from this case's spend.
        ChangeRecorder moneyChanges(*money);
        ChangeRecorder gemsChanges(*gems);
        EXPECT_FALSE(CurrenciesManager::TrySpend(c.Type, c.Amount));
        EXPECT_EQ(money->Count(), 100);
        EXPECT_EQ(gems->Count(), 10);
        EXPECT_TRUE(moneyChanges.Changes.empty());
        EXPECT_TRUE(gemsChanges.Changes.empty());
    }
}

TEST_F(CurrenciesManagerTest, NothingToAddOnlyEndsTheGainAndAnUnknownCurrencyIsReportedAsAFailure) {
    struct Case {
        const char* Name;
        CurrencyType Type;
        int Amount;
        bool Succeeds;
    };
    // The return value tells an unknown currency from an empty gain: adding 0 or -20 succeeds
    // without touching the count, while type 9 fails. The end callback runs once in all three
    // cases.
    const Case cases[] = {
        {"a gain of 0", CurrencyType::Money, 0, true},
        {"a negative gain", CurrencyType::Money, -20, true},
        {"a currency the game lacks", static_cast<CurrencyType>(9), 20, false},
    };
    MakeHub({money});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ChangeRecorder changes(*money);
        int ended = 0;
        EXPECT_EQ(CurrenciesManager::AddCurrency({c.Type,
                                                  c.Amount,
                                                  nullptr,
                                                  {},
                                                  false,
                                                  [&] {
                                                      ++ended;
                                                  }}),
                  c.Succeeds);
        EXPECT_EQ(ended, 1) << "the caller waits for the end";
        EXPECT_EQ(money->Count(), 100);
        EXPECT_TRUE(changes.Changes.empty());
    }
}

// The phone kills an app in the background without warning: a purchase or a gain
// already made must be on the file, not waiting for the next save-all.
TEST_F(CurrenciesManagerTest, AGainAndAPurchaseAreOnTheFileAtOnce) {
    Engine::Testing::TempDirectory directory;
    const auto file = directory.Path() / "prefs.sqlite";
    // The fixture's store steps aside so that the gain and the purchase below write to the file's
    // store.
    Engine::PlayerPrefs::Uninstall();
    {
        std::unique_ptr<Engine::PrefsStore> onFile = Engine::PrefsStore::TryOpen(file);
        ASSERT_NE(onFile, nullptr);
        Engine::PlayerPrefs::Install(*onFile);
        EXPECT_TRUE(CurrenciesManager::AddCurrency({CurrencyType::Money, 50, nullptr, {}, false, {}}));
        EXPECT_TRUE(CurrenciesManager::TrySpend(CurrencyType::Gems, 4));
        // Going without a save: what was not committed is dropped here.
        Engine::PlayerPrefs::Uninstall();
    }
    // The fixture's store goes back before the next ASSERT, which would leave the test at once on
    // failure.
    Engine::PlayerPrefs::Install(*store);
    // Opening the file anew shows what was really committed, not what the first store held in
    // memory.
    std::unique_ptr<Engine::PrefsStore> reopened = Engine::PrefsStore::TryOpen(file);
    ASSERT_NE(reopened, nullptr);
    // 100 + 50 = 150 money and 10 - 4 = 6 gems. The fallback of -1 makes a key that was never
    // written show up as a failure.
    EXPECT_EQ(reopened->GetInt("Currency.Money", -1), 150);
    EXPECT_EQ(reopened->GetInt("Currency.Gems", -1), 6);
}

TEST_F(CurrenciesManagerTest, AGainThatCanFlyIsCreditedAtOnceAndWaitsInFlightForTheCounter) {
    auto& hub = MakeHub({money, gems});
    Engine::TemplateRegistry::Get().Register("Gain", []() -> Engine::SceneObject& {
        Engine::SceneObject& root = Engine::SceneObject::Create("Gain");
        root.AddComponent<FakeGain>();
        return root;
    });
    // Set when the hub is already active, so the template name has to be read when a gain arrives
    // and not on activation.
    hub._currencyGainParticleBlueprint = {"Gain"};
    int ended = 0;
    ChangeRecorder changes(*money);

    EXPECT_TRUE(CurrenciesManager::AddCurrency({CurrencyType::Money, 30, nullptr, {}, false, [&] {
                                                    ++ended;
                                                }}));

    // The count and the display part ways during the flight: 130 is owned, 30 is still in flight,
    // and the counter shows 130 - 30 = 100.
    EXPECT_EQ(money->Count(), 130);
    EXPECT_EQ(changes.Changes, std::vector<int>{30});
    EXPECT_EQ(CurrencyInFlight::Amount(*money), 30);
    EXPECT_EQ(CurrencyInFlight::Shown(*money), 100);
    EXPECT_EQ(FakeGain::Played, std::vector<int>{30});
    EXPECT_EQ(ended, 0) << "the flight ends the gain";
    // Two counters plus the one flying copy.
    ASSERT_EQ(hub.GetSceneObject().ChildCount(), 3) << "the copy goes under the hub";
}

TEST_F(CurrenciesManagerTest, AGainThatCannotFlyLandsAtOnce) {
    struct Case {
        const char* Name;
        const char* Template;
        bool WithCounter;
    };
    // Each case takes away one thing a flight needs: the counter, the template's name, the gain
    // component on the copy, or the template's registration. The money has to arrive all the same.
    const Case cases[] = {
        {"no counter of the currency", "Gain", false},
        {"no template", "", true},
        {"a template without a flying gain", "Empty", true},
        {"a template that does not exist", "Missing", true},
    };
    Engine::TemplateRegistry::Get().Register("Gain", []() -> Engine::SceneObject& {
        Engine::SceneObject& root = Engine::SceneObject::Create("Gain");
        root.AddComponent<FakeGain>();
        return root;
    });
    Engine::TemplateRegistry::Get().Register(
        "Empty", []() -> Engine::SceneObject& { return Engine::SceneObject::Create("Empty"); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        auto& hub = MakeHub(c.WithCounter ? std::vector{money} : std::vector{gems});
        hub._currencyGainParticleBlueprint = {c.Template};
        // Read anew for each case because the gains add up: 100, 112, 124, then 136.
        const int before = money->Count();
        int ended = 0;
        EXPECT_TRUE(CurrenciesManager::AddCurrency({CurrencyType::Money, 12, nullptr, {}, false, [&] {
                                                        ++ended;
                                                    }}));
        EXPECT_EQ(money->Count(), before + 12);
        EXPECT_EQ(CurrencyInFlight::Amount(*money), 0);
        EXPECT_EQ(ended, 1);
        EXPECT_TRUE(FakeGain::Played.empty());
        // The hub goes and frames pass before the next case builds its own, so that no counter of
        // this one can be found there.
        Engine::Object::Destroy(hub.GetSceneObject());
        Frames();
    }
}

TEST_F(CurrenciesManagerTest, StarsAreEarnedFromTheirLevelOnAndFlyWhenTheInterfaceCan) {
    struct Case {
        const char* Name;
        int Level;
        CurrencyRewardData Reward;
        int Earned;
    };
    // Levels 2 and 3 sit on either side of the starting level set below. The last three cases are
    // past it, so there it is the type or the amount that makes the reward count for nothing.
    const Case cases[] = {
        {"below the starting level", 2, {CurrencyType::Stars, 3, 0}, 0},
        {"at the starting level", 3, {CurrencyType::Stars, 3, 0}, 3},
        {"past it", 7, {CurrencyType::Stars, 1, 0}, 1},
        {"money is not received so", 7, {CurrencyType::Money, 3, 0}, 0},
        {"no stars", 7, {CurrencyType::Stars, 0, 0}, 0},
        {"fewer than no stars", 7, {CurrencyType::Stars, -4, 0}, 0},
    };
    GainStartLevel() = 3;
    // A context is needed for any stars at all; without one the cases that expect stars would earn
    // none.
    MakeContext(0);
    Engine::SceneObject& enemy = Engine::SceneObject::Create("Enemy");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        levels->SetCompletedLevels(c.Level);
        const int before = stars->Count();
        CurrenciesManager::ReceiveCurrency(c.Reward, &enemy.GetTransform());
        EXPECT_EQ(stars->Count(), before + c.Earned);
        EXPECT_EQ(money->Count(), 100);
    }

    // Up to here there was no hub and the stars were credited directly. Now the same call finds a
    // collector to fly them; the completed levels still stand at 7 from the last case.
    auto& hub = MakeHub({money, stars});
    auto& collector = hub.GetSceneObject().AddComponent<FakeStars>();
    hub._starsCollectingHandler = &collector;
    CurrenciesManager::ReceiveCurrency({CurrencyType::Stars, 4, 0}, &enemy.GetTransform());
    EXPECT_EQ(collector.Flown, std::vector<int>{4});
    EXPECT_EQ(CurrencyInFlight::Amount(*stars), 4) << "credited at once, shown as they arrive";
}

TEST_F(CurrenciesManagerTest, AnEnemysKillRewardReachesTheHubWhileItLives) {
    GainStartLevel() = 3;
    MakeContext(0);
    // Level 5 is past the starting level of 3, so the 0 below can only come from the missing hub.
    levels->SetCompletedLevels(5);
    Engine::SceneObject& enemy = Engine::SceneObject::Create("Enemy");
    const CurrencyRewardData reward{CurrencyType::Stars, 2, 0};

    // Unlike a direct call to ReceiveCurrency, which credits stars without a hub, a kill reward
    // needs a living hub to receive it.
    Rampart::Combat::Actors::KillRewards::Pay(reward, enemy.GetTransform());
    EXPECT_EQ(stars->Count(), 0) << "no hub, no receiver";

    auto& hub = MakeHub({money, stars});
    Rampart::Combat::Actors::KillRewards::Pay(reward, enemy.GetTransform());
    EXPECT_EQ(stars->Count(), 2);

    Engine::Object::Destroy(hub.GetSceneObject());
    // The step lets the destruction take effect before the next payment is tried.
    runtime.Step(1.0f / 60.0f);
    Rampart::Combat::Actors::KillRewards::Pay(reward, enemy.GetTransform());
    EXPECT_EQ(stars->Count(), 2) << "a hub gone is paid no more";
}

TEST_F(CurrenciesManagerTest, WithoutAGameContextNoStarsAreEarned) {
    Engine::SceneObject& enemy = Engine::SceneObject::Create("Enemy");
    // The reward would be a valid one with a context: it is the right type and a positive amount.
    CurrenciesManager::ReceiveCurrency({CurrencyType::Stars, 3, 0}, &enemy.GetTransform());
    EXPECT_EQ(stars->Count(), 0);
}

TEST_F(CurrenciesManagerTest, CountersAreFoundInChildOrderAndShownPerStage) {
    GainStartLevel() = 2;
    MakeContext(1);
    // A second money counter, of a currency the registry does not know.
    auto second = std::make_shared<Currency>("Money2");
    MakeHub({money, gems, stars, second});
    // Two money counters are present, and the one that comes first among the children wins. Moving
    // the second ahead of it would change the answer.
    EXPECT_EQ(CurrenciesManager::GetCurrencyPresenter(CurrencyType::Money)->CounterCurrency(), money.get());

    CurrenciesManager::ShowConstructorCurrencies();
    EXPECT_TRUE(Shown(CurrencyType::Money));
    EXPECT_TRUE(Shown(CurrencyType::Gems));
    EXPECT_FALSE(Shown(CurrencyType::Stars));

    CurrenciesManager::ShowStarsPresenter();
    EXPECT_TRUE(Shown(CurrencyType::Money)) << "below the stars' level nothing changes";

    // Reaching the starting level of 2 is enough; it need not be passed. From here the same call
    // swaps money and gems for the stars.
    levels->SetCompletedLevels(2);
    CurrenciesManager::ShowStarsPresenter();
    EXPECT_FALSE(Shown(CurrencyType::Money));
    EXPECT_FALSE(Shown(CurrencyType::Gems));
    EXPECT_TRUE(Shown(CurrencyType::Stars));

    CurrenciesManager::HideAll();
    // Money and gems were hidden by the step before, so the stars are the only counter left for
    // HideAll to hide.
    EXPECT_FALSE(Shown(CurrencyType::Stars));
    CurrenciesManager::ShowAll();
    EXPECT_TRUE(Shown(CurrencyType::Money));
    EXPECT_TRUE(Shown(CurrencyType::Gems));
    EXPECT_TRUE(Shown(CurrencyType::Stars));
}

TEST_F(CurrenciesManagerTest, ACounterInactiveWhenTheHubIsCreatedIsNotFound) {
    Engine::SceneObject& object = Engine::SceneObject::Create("Currencies");
    object.SetActive(false);
    object.AddComponent<CurrenciesManager>();
    Engine::SceneObject& child = Engine::SceneObject::Create("Gems Counter", &object);
    child.AddComponent<FakeCounter>().Shows = gems;
    child.SetActive(false);
    object.SetActive(true);
    // Activating the counter afterwards does not help: the search ran when the hub became active
    // and is not repeated.
    child.SetActive(true);
    EXPECT_EQ(CurrenciesManager::GetCurrencyPresenter(CurrencyType::Gems), nullptr);
}

TEST_F(CurrenciesManagerTest, InFightCurrenciesTakeOnlyTheirOwnRewards) {
    // The shipped game has no in-fight currency: a money block's money rewards change
    // no saved count.
    const CurrencyRewardData rewards[] = {{CurrencyType::Money, 5, 0}, {CurrencyType::Money, 7, 0}};
    // Adding both rewards to the saved money would give 100 + 5 + 7 = 112. The reset must leave
    // that count alone as well.
    CurrenciesManager::AddInGameCurrency(rewards);
    CurrenciesManager::ResetInGameCurrencies();
    EXPECT_EQ(money->Count(), 100);
}

} // namespace
} // namespace RampartTests
