/*
 * Checks that a default value with an int or float step can be read from and written to JSON as a
 * member of a settings struct.
 */
#include "core/timers/IncrementData.h"

#include "engine/json/Json.h"

#include <gtest/gtest.h>

namespace Rampart::Core::Timers {
namespace {

struct TowerSettings {
    IntIncrement Health;
    FloatIncrement Reload;
    // Ties each member to its JSON key, which is how Parse finds it; a member left out here would
    // not be read.
    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("Health", &TowerSettings::Health),
                               Engine::Field("Reload", &TowerSettings::Reload));
    }
};

TEST(IncrementDataTest, ReadsBothKindsFromConfigurationJson) {
    auto settings = Engine::Json::Parse<TowerSettings>(
        R"({"Health": {"DefaultValue": 100, "Increment": 15}, "Reload": {"Increment": 0.25}})", "Tower.json");
    EXPECT_EQ(settings.Health.DefaultValue, 100);
    EXPECT_EQ(settings.Health.Increment, 15);
    // The JSON gives no DefaultValue for Reload, so it stays 0.
    EXPECT_EQ(settings.Reload.DefaultValue, 0.0f);
    EXPECT_EQ(settings.Reload.Increment, 0.25f);
    EXPECT_EQ(Engine::Json::Write(settings.Health, false), R"({"DefaultValue":100,"Increment":15})");
    EXPECT_THROW(Engine::Json::Parse<TowerSettings>(R"({"Health": {"Increment": 1.5}})", "Tower.json"),
                 Engine::JsonError)
        << "an int step does not take a fraction";
}

} // namespace
} // namespace Rampart::Core::Timers
