/*
 * Checks that a lazy configuration holder, used through its base class, hands out the shared
 * configuration instance itself and not a copy, and the same one on a second call.
 */
#include "battle/misc/LazyConfig.h"

#include "app/console/ConsoleConfig.h"

#include <gtest/gtest.h>

namespace RampartTests {
namespace {

using Corvane::Rampart::Misc::LazyConfig;
using Corvane::Rampart::Misc::LazyProperty;
using Rampart::App::Console::ConsoleConfig;

TEST(LazyConfigTest, GivesTheConfigurationAssetItselfThroughItsBase) {
    LazyConfig<ConsoleConfig> lazy;
    LazyProperty<ConsoleConfig>& property = lazy;

    const ConsoleConfig& first = property.Get();

    EXPECT_EQ(&first, &ConsoleConfig::Instance());
    EXPECT_EQ(&property.Get(), &first);
}

} // namespace
} // namespace RampartTests
