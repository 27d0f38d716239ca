/*
 * Checks a move-only style of use for a callable wrapper that keeps small captures inside itself
 * and puts large ones on the heap. Both storage forms have to behave alike when called, moved,
 * assigned and cleared. A shared_ptr captured by the callable serves as the probe: its use count
 * tells whether captures were copied, leaked or destroyed too early.
 */
#include "engine/tweens/InlineFunction.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>

namespace RampartTests {
namespace {

using Engine::InlineFunction;

TEST(InlineFunctionTest, SmallCallablesStayInlineAndLargeOnesAreBoxed) {
    int calls = 0;
    std::function<void()> onComplete = [&calls] {
        calls += 10;
    };
    // What a tween's completion usually captures: the owner and the caller's action.
    InlineFunction<void()> small = [&calls, onComplete] {
        ++calls;
        onComplete();
    };
    // Sixteen doubles take 128 bytes on common platforms, meant to be too large for the inline
    // storage.
    std::array<double, 16> bulk{};
    bulk[3] = 2.0;
    InlineFunction<double()> large = [bulk] {
        return bulk[3];
    };

    EXPECT_TRUE(small.IsInline());
    EXPECT_FALSE(large.IsInline());
    small();
    // 1 from the lambda's own body plus 10 from the std::function it captured.
    EXPECT_EQ(calls, 11);
    EXPECT_EQ(large(), 2.0);
}

TEST(InlineFunctionTest, MovingCarriesTheCallableAndDestroysCapturesOnce) {
    auto token = std::make_shared<int>(7);
    std::array<double, 16> bulk{};
    for (bool inlineStorage : {true, false}) {
        SCOPED_TRACE(inlineStorage);
        InlineFunction<int(int)> source;
        if (inlineStorage) {
            source = [token](int add) {
                return *token + add;
            };
        } else {
            source = [token, bulk](int add) {
                return *token + add + static_cast<int>(bulk[0]);
            };
        }
        // One owner is the local token, the other the stored capture; the temporary lambda must no
        // longer hold a share.
        EXPECT_EQ(token.use_count(), 2);
        InlineFunction<int(int)> moved = std::move(source);
        // An emptied source is a promise of this type. A moved-from std::function is merely left
        // in an unspecified state.
        EXPECT_FALSE(source);
        EXPECT_EQ(moved(1), 8);
        InlineFunction<int(int)> assigned;
        assigned = std::move(moved);
        EXPECT_EQ(assigned(2), 9);
        EXPECT_EQ(token.use_count(), 2) << "moves copy nothing";
        // Clearing destroys the capture at once. The next pass counts from 1 again, so a leak here
        // would upset its checks as well.
        assigned = nullptr;
        EXPECT_EQ(token.use_count(), 1);
    }
}

TEST(InlineFunctionTest, AnEmptyStdFunctionOrNullPointerGivesAnEmptyOne) {
    std::function<void()> empty;
    void (*none)() = nullptr;
    // Wrapping the empty std::function as an ordinary callable would make this look full, and
    // calling it would then throw bad_function_call.
    InlineFunction<void()> fromEmpty = empty;
    InlineFunction<void()> fromNull = none;
    EXPECT_FALSE(fromEmpty);
    EXPECT_FALSE(fromNull);
    InlineFunction<void(const std::string&)> fromFull =
        std::function<void(const std::string&)>([](const std::string&) {});
    EXPECT_TRUE(fromFull);
}

} // namespace
} // namespace RampartTests
