// The currency views: counters that follow their currency (and what is still flying to
// it), counting a step per frame, number formats, progress shares, and the price and
// reward views.

#include "core/views/FloatView.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/currency/CurrencyPrice.h"
#include "meta/currency/CurrencyReward.h"
#include "meta/currency/Free.h"
#include "tests/meta/currency/HubTestSupport.h"
#include "ui/currency/CurrencyCounterPresenter.h"
#include "ui/currency/CurrencyPriceVisualizer.h"
#include "ui/currency/CurrencyProgressPresenter.h"
#include "ui/currency/DigitalCounter.h"
#include "ui/currency/DirectCounterView.h"
#include "ui/currency/PricePresentor.h"
#include "ui/currency/RewardPresentor.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace RampartTests {
namespace {

using namespace Rampart::UI::Economic;
using Corvane::Rampart::Core::Meta::Economic::Currencies::CompositeCurrencyData;
using Corvane::Rampart::Core::Meta::Economic::Currencies::CurrencyPrice;
using Corvane::Rampart::Core::Meta::Economic::Currencies::CurrencyReward;
using Corvane::Rampart::Core::Meta::Economic::Currencies::Free;
using Corvane::Rampart::Core::Meta::Economic::Currencies::RewardOwner;
using Main::UI::Economic::PricePresentor;
using Main::UI::Economic::PriceVisuals::CurrencyPriceVisualizer;
using Main::UI::Economic::PriceVisuals::FreePriceVisualizer;

// Tests share one routine: MakeCounter builds a counter, the test gives it a start and a target,
// and Count runs frames and gathers the texts. The currency tests rely on the fixture's money
// starting at 100.
class CurrencyViewsTest : public HubFixture {
protected:
    // A digital counter writing into its own text, woken.
    DigitalCounter& MakeCounter(int step = 1, bool trim = false) {
        // Each call makes an object of its own, so a loop over cases never carries a value from
        // one case into the next.
        Engine::SceneObject& object = Engine::SceneObject::Create("Counter");
        auto& counter = object.AddComponent<DigitalCounter>();
        counter._target = &object.AddComponent<Engine::Text>();
        counter._step = step;
        counter._trimZeros = trim;
        return counter;
    }

    static std::string TextOf(const DigitalCounter& counter) { return counter._target->GetText(); }

    // The counter's texts frame by frame until it stops changing (at most `frames`).
    std::vector<std::string> Count(DigitalCounter& counter, int frames = 20) {
        // The list opens with the text as it stands before any frame has passed. UpdateValue
        // writes its first step itself, so for 10 to 13 this entry is already "11" and the loop
        // adds "12" and "13".
        std::vector<std::string> shown{TextOf(counter)};
        // The loop stops on the counter's value, and the frame limit keeps a counter that never
        // arrives from hanging the test: it gives a list that does not match instead.
        for (int i = 0; i < frames && counter.CurrentValue() != counter.TargetValue(); ++i) {
            Frames(1, 1.0f / 60.0f);
            shown.push_back(TextOf(counter));
        }
        return shown;
    }
};

TEST_F(CurrencyViewsTest, ADigitalCounterCountsAStepPerFrameWithoutPassingItsTarget) {
    struct Case {
        int Step;
        int From;
        int To;
        std::vector<std::string> Shown;
    };
    // The last step is cut to what is left: from 0 to 12 by 5 the counter shows 5 and 10, and then
    // 12 where a full step would give 15. Counting down works the same way with the sign turned.
    const Case cases[] = {
        {1, 10, 13, {"11", "12", "13"}},
        {1, 13, 10, {"12", "11", "10"}},
        {5, 0, 12, {"5", "10", "12"}},
        // A step that would never arrive counts as 1.
        {0, 3, 5, {"4", "5"}},
        {-2, 3, 5, {"4", "5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.Step) + ": " + std::to_string(c.From) + " to " + std::to_string(c.To));
        DigitalCounter& counter = MakeCounter(c.Step, true);
        // The start is set without counting. The next call sets the target and shows the first
        // step, so the start value itself is in none of the expected lists.
        counter.UpdateValueInstantly(c.From);
        counter.UpdateValue(c.To);
        EXPECT_EQ(Count(counter), c.Shown);
    }
}

TEST_F(CurrencyViewsTest, AHiddenDigitalCounterWritesAtOnce) {
    DigitalCounter& counter = MakeCounter(1, true);
    // Hidden before the update, and no frame runs before the checks, so the 40 has to come from
    // the call itself. A visible counter would have moved by only one step here.
    counter.GetSceneObject().SetActive(false);
    counter.UpdateValue(40);
    EXPECT_EQ(TextOf(counter), "40");
    EXPECT_EQ(counter.CurrentValue(), 40);
}

TEST_F(CurrencyViewsTest, NumbersAreFormattedPaddedTrimmedAndFramed) {
    struct Case {
        const char* Format;
        bool Trim;
        const char* Prefix;
        int Value;
        const char* Shown;
    };
    // The zeros of the format give the least number of digits: 42 becomes "000042", while 1234567
    // keeps all its digits under "0". Zero is shown as a single "0" even without trimming. The
    // minus sign stands outside the padding, so -7 under "000" is "-007", and a prefix goes in
    // front of the trimmed number.
    const Case cases[] = {
        {"000000", false, "", 0, "0"},     {"000000", false, "", 42, "000042"}, {"000000", true, "", 42, "42"},
        {"000000", true, "$", 1200, "$1200"}, {"0", false, "", 1234567, "1234567"}, {"000", false, "", -7, "-007"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Shown);
        DigitalCounter& counter = MakeCounter(1, c.Trim);
        counter._format = c.Format;
        counter.Prefix = c.Prefix;
        // SetValue writes the text straight away with no counting, so no frame is needed before
        // the check.
        counter.SetValue(c.Value);
        EXPECT_EQ(TextOf(counter), c.Shown);
    }

    Engine::SceneObject& object = Engine::SceneObject::Create("Direct");
    auto& direct = object.AddComponent<DirectCounterView>();
    direct._target = &object.AddComponent<Engine::Text>();
    // UpdateValue of the direct view writes the bare number: neither the prefix nor the postfix
    // set here is in the expected text.
    direct.Prefix = "x";
    direct.Postfix = "!";
    direct.UpdateValue(15);
    EXPECT_EQ(direct._target->GetText(), "15");
}

TEST_F(CurrencyViewsTest, ACounterFollowsItsCurrencyAndWhatIsStillFlyingToIt) {
    Engine::SceneObject& object = Engine::SceneObject::Create("Money Counter");
    // The object stays inactive while it is put together, so the presenter already has its
    // currency and its counter when it is switched on.
    object.SetActive(false);
    auto& view = object.AddComponent<DirectCounterView>();
    view._target = &object.AddComponent<Engine::Text>();
    auto& presenter = object.AddComponent<CurrencyCounterPresenter>();
    presenter.ObservableCurrency = money;
    presenter._counter = &view;
    object.SetActive(true);
    Frames();
    EXPECT_EQ(view._target->GetText(), "100");

    // No frame runs between a change and its check from here on: the text follows the change
    // within the call.
    money->SetCount(130);
    EXPECT_EQ(view._target->GetText(), "130");
    // The text shows the count less what is flying. Taking off before adding keeps it at 130 (180
    // less 50); the other way round it would jump to 180 first. Landing 20 leaves 30 in flight and
    // shows 150, and landing 100 is cut to those 30 and shows 180.
    CurrencyInFlight::TakeOff(*money, 50);
    money->Add(50);
    EXPECT_EQ(view._target->GetText(), "130") << "credited, not arrived yet";
    CurrencyInFlight::Land(*money, 20);
    EXPECT_EQ(view._target->GetText(), "150");
    gems->SetCount(3);
    CurrencyInFlight::Land(*money, 100);
    EXPECT_EQ(view._target->GetText(), "180") << "what lands is never more than what flies";
    EXPECT_EQ(money->Count(), 180);

    // The frames after this let the destruction finish before the subscription is looked at.
    Engine::Object::Destroy(object);
    Frames();
    money->SetCount(1) ;
    EXPECT_FALSE(money->CountChanged.HasSubscribers()) << "the destroyed counter stopped listening";
}

TEST_F(CurrencyViewsTest, TheProgressShareHasNoDivisionByAZeroStartCount) {
    struct Case {
        int Count;
        int StartCount;
        float Share;
    };
    // The share is not capped, so 150 of 100 is 1.5. A start count of zero or less is never
    // divided by: a positive count then gives 1 (3 of -4 is 1, not -0.75) and a count of zero
    // gives 0.
    const Case cases[] = {{50, 100, 0.5f}, {150, 100, 1.5f}, {0, 0, 0.0f}, {7, 0, 1.0f}, {3, -4, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.Count) + " of " + std::to_string(c.StartCount));
        // An exact comparison works because each share in the table is a number a float holds
        // exactly; a case such as 1 of 3 would need a tolerance.
        EXPECT_EQ(CurrencyProgressPresenter::Progress(c.Count, c.StartCount), c.Share);
    }
}

TEST_F(CurrencyViewsTest, APriceShowsOnTheVisualisersThatFitIt) {
    Engine::SceneObject& root = Engine::SceneObject::Create("Price");
    auto& presentor = root.AddComponent<PricePresentor>();
    Engine::SceneObject& paid = Engine::SceneObject::Create("Paid", &root);
    auto& currencyView = paid.AddComponent<CurrencyPriceVisualizer>();
    currencyView._text = &paid.AddComponent<Engine::Text>();
    Engine::SceneObject& free = Engine::SceneObject::Create("Free", &root);
    auto& freeView = free.AddComponent<FreePriceVisualizer>();
    // Each visualiser sits on a child object of its own, so one can be hidden without hiding the
    // other or the presenter.
    presentor._prices = {&currencyView, &freeView};

    // The money stands at 100, so 60 is covered and the text stays white, while the 600 below is
    // not and turns it red.
    const CurrencyPrice affordable(money, 60);
    presentor.UpdateView(&affordable);
    EXPECT_TRUE(paid.ActiveSelf());
    EXPECT_FALSE(free.ActiveSelf());
    EXPECT_EQ(currencyView._text->GetText(), "x60");
    EXPECT_EQ(currencyView._text->Color(), Engine::Color::White());

    const CurrencyPrice tooDear(money, 600);
    presentor.UpdateView(&tooDear);
    EXPECT_EQ(currencyView._text->Color(), Engine::Color(1.0f, 0.0f, 0.0f, 1.0f));

    const Free nothing;
    // A missing price is shown like a free one. The casts give both entries the same pointer type,
    // which the braced list needs.
    for (const Corvane::Rampart::Core::Meta::Economic::Currencies::IPrice* price :
         {static_cast<const Corvane::Rampart::Core::Meta::Economic::Currencies::IPrice*>(&nothing),
          static_cast<const Corvane::Rampart::Core::Meta::Economic::Currencies::IPrice*>(nullptr)}) {
        presentor.UpdateView(price);
        EXPECT_FALSE(paid.ActiveSelf());
        EXPECT_TRUE(free.ActiveSelf());
    }
}

TEST_F(CurrencyViewsTest, ACurrencyRewardShowsWhatTakingItAdds) {
    Engine::SceneObject& row = Engine::SceneObject::Create("Quest Reward");
    auto& view = row.AddComponent<RewardPresentor>();
    view._countText = &row.AddComponent<Engine::Text>();
    CurrencyReward reward(money);
    reward.Count.Add(RewardOwner::Money, 50);
    view.UpdateView(&reward);
    EXPECT_EQ(view._countText->GetText(), "x50");

    // The only argument is the amount, at index 0, so {1} points at nothing. The whole format is
    // then dropped, the "x" included.
    view._countTextFormat = "x{1}";
    view.UpdateView(&reward);
    EXPECT_EQ(view._countText->GetText(), "50") << "a broken format shows the amount plain";
    // Without a reward the view leaves its text as it was, so the last amount is still there.
    view.UpdateView(nullptr);
    EXPECT_EQ(view._countText->GetText(), "50");
}

} // namespace
} // namespace RampartTests
