// The map scene's income timer: it paces the calculations on game time, while the
// amounts come from the wall clock.

#include "meta/map/CurrencyGenerator.h"

#include "tests/meta/map/MapTestSupport.h"

#include <gtest/gtest.h>

namespace RampartTests {
namespace {

using namespace std::chrono_literals;

class CurrencyGeneratorTest : public MapFixture {};

TEST_F(CurrencyGeneratorTest, EachPeriodOfGameTimeCreditsWhatTheWallClockSaysIsDue) {
    Start();
    Buy(0, 0);
    auto& generator = Engine::SceneObject::Create("Generator").AddComponent<Map::CurrencyGenerator>();
    clock.Advance(30s);
    generator.Init(*manager);
    ASSERT_EQ(manager->GetCollectedAmount(MapCurrency::Money), 6) << "what was due when the map opened";
    EXPECT_FLOAT_EQ(generator.GeneratingProgress(), 0.0f);

    Frames(20); // 5 s of game time
    EXPECT_FLOAT_EQ(generator.GeneratingProgress(), 0.5f);
    clock.Advance(10s);
    EXPECT_EQ(manager->GetCollectedAmount(MapCurrency::Money), 6) << "the timer has not ended";

    Frames(20);
    EXPECT_EQ(manager->GetCollectedAmount(MapCurrency::Money), 8);
    EXPECT_FLOAT_EQ(generator.GeneratingProgress(), 0.0f);
}

TEST_F(CurrencyGeneratorTest, APeriodTheMapRefusesRunsNoTimer) {
    settings.CollectCurrencyPeriod = 0;
    Start();
    auto& generator = Engine::SceneObject::Create("Generator").AddComponent<Map::CurrencyGenerator>();
    generator.Init(*manager);

    Frames(8);

    EXPECT_FLOAT_EQ(generator.GeneratingProgress(), 0.0f);
}

} // namespace
} // namespace RampartTests
