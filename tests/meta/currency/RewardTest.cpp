// Rewards: what each kind gives, how rewards read from an asset, and the currency
// reward's sum held at the int limit.

#include "meta/currency/IReward.h"

#include "core/events/EventManager.h"
#include "core/scriptable/IGameEventListener.h"
#include "core/scriptable/IntEvent.h"
#include "core/scriptable/VoidEvent.h"
#include "engine/json/Json.h"
#include "engine/log/Contract.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "meta/currency/ChestReward.h"
#include "meta/currency/CurrencyReward.h"
#include "meta/currency/CustomEventReward.h"
#include "meta/currency/IntEventReward.h"
#include "meta/currency/VoidEventReward.h"
#include "tests/meta/currency/CurrencyTestSupport.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace RampartTests {
namespace {

using namespace Corvane::Rampart::Core::Meta::Economic::Currencies;
using Rampart::Core::Scriptable::IntEvent;
using Rampart::Core::Scriptable::VoidEvent;
using RewardPointer = std::shared_ptr<IReward>;

// Writes down that it was taken, under its name.
class NoteReward : public IReward {
public:
    // Keeps a reference to the caller's list, which must outlive the reward. Rewards sharing one
    // list record their order across nested chests too.
    NoteReward(std::vector<std::string>& notes, std::string name) : _notes(notes), _name(std::move(name)) {}
    void TakeReward() override { _notes.push_back(_name); }
    static constexpr auto Fields() { return std::make_tuple(); }

private:
    std::vector<std::string>& _notes;
    std::string _name;
};

// Records each item it is given. For an event whose item carries no value, the size of the list
// still tells how often the event was raised.
template <class T>
class Heard : public Rampart::Core::Scriptable::IGameEventListener<T> {
public:
    void OnEventInvoked(T item) override { Items.push_back(item); }
    std::vector<T> Items;
};

class RewardTest : public CurrencyFixture {
protected:
    // Made for every test here, so JSON that names "Money" finds an asset. No other currency asset
    // exists unless a test makes one.
    std::shared_ptr<Currency> money = MakeAsset("Money", 0);
};

TEST_F(RewardTest, AChestGivesEveryRewardInOrderAndSkipsEmptyEntries) {
    std::vector<std::string> notes;
    // The null entry stands between real ones to show that a chest passes over it and goes on. The
    // inner chest gives its content at its own place in the order, before "last". Its vector type
    // is spelled out because make_shared cannot deduce a type from a braced list.
    ChestReward chest({std::make_shared<NoteReward>(notes, "first"), nullptr,
                       std::make_shared<ChestReward>(std::vector<RewardPointer>{
                           std::make_shared<NoteReward>(notes, "inner")}),
                       std::make_shared<NoteReward>(notes, "last")});
    chest.TakeReward();
    EXPECT_EQ(notes, (std::vector<std::string>{"first", "inner", "last"}));
}

TEST_F(RewardTest, ACurrencyRewardAddsItsBundlesTotalAndStopsAtTheIntLimit) {
    struct Case {
        const char* Name;
        int Held;
        int Money;
        int DestroyedModules;
        int Gems;
        int Stored;
    };
    constexpr int IntMax = std::numeric_limits<int>::max();
    // The first case adds 100 + 37 to the held 10, which makes 147; the 5 gems are in the bundle
    // but do not count towards its total. In the last case IntMax - 10 + 100 would overflow and is
    // held at IntMax.
    const Case cases[] = {
        {"the bundle's total without its specific parts", 10, 100, 37, 5, 147},
        {"an empty bundle gives nothing", 10, 0, 0, 0, 10},
        {"a total past the largest int stops there", IntMax - 10, 100, 0, 0, IntMax},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        money->SetCount(c.Held);
        // A new reward for each case starts with an empty bundle. Reusing one would pile the
        // amounts of earlier cases on top of the current ones.
        CurrencyReward reward(money);
        reward.Count.Add(RewardOwner::Money, c.Money);
        reward.Count.Add(RewardOwner::DestroyedModules, c.DestroyedModules);
        reward.Count.Add(RewardOwner::Gems, c.Gems);
        ChangeRecorder recorder(*money);
        reward.TakeReward();
        EXPECT_EQ(money->Count(), c.Stored);
        // One announcement for the whole bundle, not one for each part. The empty bundle announces
        // too, with a count that stays at 10.
        EXPECT_EQ(recorder.Changes.size(), 1u);
    }
}

TEST_F(RewardTest, ACurrencyRewardWithoutItsCurrencyIsRefused) {
    Engine::ContractAbortSuspension suspension;
    // The capture has to exist before TakeReward, or it would miss the error it is asked about
    // below. The suspension above lets the test go on after the refusal.
    Engine::LogCapture log;
    CurrencyReward reward;
    reward.Count.Add(RewardOwner::Money, 5);
    reward.TakeReward();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "names no currency"));
}

TEST_F(RewardTest, ACustomEventRewardRaisesTheBusEventOfItsName) {
    int raised = 0;
    auto subscription = Tq::EventManager::EventManager::Add("RewardTest.Bonus", [&] { ++raised; });
    CustomEventReward("RewardTest.Bonus").TakeReward();
    // Nobody listens to this name. Raising it must do no harm and must not reach the handler of
    // the other name.
    CustomEventReward("RewardTest.Nobody").TakeReward();
    subscription.Invoke();
    // Exactly one of the three calls above runs the handler: the reward of the matching name.
    // Invoking what Add returned does not count as raising the event.
    EXPECT_EQ(raised, 1);
}

TEST_F(RewardTest, EventAssetRewardsRaiseTheRegisteredAssetAndLogWhenItIsMissing) {
    auto intEvent = std::make_shared<IntEvent>();
    // The number comes from the event asset, not from the reward, which is given only a path. That
    // is why the listener hears 7 below.
    intEvent->Value = 7;
    auto voidEvent = std::make_shared<VoidEvent>();
    // The assets must be registered under these paths before the rewards are taken, because a
    // reward finds its event by path.
    Engine::Resources::Register<IntEvent>("Events/RewardTest/Int", intEvent);
    Engine::Resources::Register<VoidEvent>("Events/RewardTest/Void", voidEvent);
    Heard<int> heardInt;
    Heard<Rampart::Core::Scriptable::Void> heardVoid;
    intEvent->RegisterListener(heardInt);
    voidEvent->RegisterListener(heardVoid);

    IntEventReward("Events/RewardTest/Int").TakeReward();
    VoidEventReward("Events/RewardTest/Void").TakeReward();
    EXPECT_EQ(heardInt.Items, std::vector<int>{7});
    EXPECT_EQ(heardVoid.Items.size(), 1u);

    Engine::LogCapture log;
    IntEventReward("Events/RewardTest/Missing").TakeReward();
    // An asset is registered under this path, but as an IntEvent. The lookup goes by type as well
    // as path, so asking for a VoidEvent logs an error just like the missing path above, which
    // makes two.
    VoidEventReward("Events/RewardTest/Int").TakeReward();
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "'Events/RewardTest/Missing'"));
    // Both lists still hold the one item from the successful rewards, so a failed lookup raises
    // nothing.
    EXPECT_EQ(heardInt.Items.size(), 1u);
    EXPECT_EQ(heardVoid.Items.size(), 1u);

    // The listeners are locals of this test and the registry is reached through static calls, so
    // both are cleared here to leave nothing behind for the tests that follow.
    intEvent->UnregisterListener(heardInt);
    voidEvent->UnregisterListener(heardVoid);
    Engine::Resources::ClearRegistered();
}

TEST_F(RewardTest, RewardsReadAsTheirTaggedKindAndWriteBackTheSame) {
    const char* json = R"({"$type": "ChestReward", "Rewards": [)"
                       R"({"$type": "CurrencyReward", "Currency": "Money"}, )"
                       R"({"$type": "CustomEventReward", "_eventName": "Bonus"}, )"
                       R"({"$type": "IntEventReward", "_event": "Events/Int"}, )"
                       R"({"$type": "VoidEventReward", "_event": "Events/Void"}, null]})";
    const RewardPointer reward = Engine::Json::Parse<RewardPointer>(json, "test");
    const auto& chest = dynamic_cast<const ChestReward&>(*reward);
    // The null at the end counts as an entry. It is kept when read and skipped only when the chest
    // is taken, so writing back does not lose it.
    ASSERT_EQ(chest.Rewards.size(), 5u);
    // Pointer equality: the name resolves to the fixture's own object, so taking the parsed reward
    // would change the count the test can see.
    EXPECT_EQ(dynamic_cast<const CurrencyReward&>(*chest.Rewards[0]).Currency, money);
    EXPECT_EQ(dynamic_cast<const CustomEventReward&>(*chest.Rewards[1])._eventName, "Bonus");
    // The event stays a plain path after reading. No asset is registered under "Events/Int" here,
    // and parsing still succeeds; a missing event shows only when the reward is taken.
    EXPECT_EQ(dynamic_cast<const IntEventReward&>(*chest.Rewards[2])._event, "Events/Int");
    EXPECT_EQ(dynamic_cast<const VoidEventReward&>(*chest.Rewards[3])._event, "Events/Void");
    EXPECT_EQ(chest.Rewards[4], nullptr);
    // The currency reward in the JSON sets no count, so the two texts match only if writing leaves
    // an empty bundle out.
    EXPECT_EQ(Engine::Json::Write(reward, false), Engine::Json::Dump(Engine::Json::ParseValue(json, "test"), false));
    // A reward may be null, where the same text read as a price is an error.
    EXPECT_EQ(Engine::Json::Parse<RewardPointer>("null", "test"), nullptr);
}

TEST_F(RewardTest, ACurrencyRewardNamesItsCurrencyInAnAsset) {
    // Leaving the currency out and naming one that does not exist must give different messages, so
    // whoever edits the asset can tell a forgotten field from a misspelled name.
    const struct {
        const char* Json;
        const char* Message;
    } cases[] = {
        {R"({"$type": "CurrencyReward"})", "field 'Currency': a currency reward names its currency asset"},
        {R"({"$type": "CurrencyReward", "Currency": "Gold"})", "unknown currency asset 'Gold'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Json);
        try {
            Engine::Json::Parse<RewardPointer>(c.Json, "Configs/Quests.json");
            // Records a failure without throwing, so the loop goes on and the remaining cases are
            // still checked.
            ADD_FAILURE() << "no error";
        } catch (const Engine::JsonError& error) {
            const std::string message = error.what();
            // The name passed to Parse has to appear in the message; without it the error would
            // not tell which asset to correct.
            EXPECT_NE(message.find("Configs/Quests.json"), std::string::npos) << message;
            EXPECT_NE(message.find(c.Message), std::string::npos) << message;
        }
    }
}

} // namespace
} // namespace RampartTests
