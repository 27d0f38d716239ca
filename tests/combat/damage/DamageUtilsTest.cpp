/*
 * Pins down three pure pieces of damage logic: turning float damage into whole points, picking the
 * layers a side may hit, and reading the shipped configuration. The layer tests run first on
 * hand-built configurations, where each bit of the result can be predicted, then on the shared one
 * against the project's layer names. Look-ups by side yield a TeamData pointer that feeds the mask
 * calculation, so a failed look-up reaches it as null.
 */
#include "combat/damage/DamageUtils.h"

#include "combat/damage/DamageSystemConfig.h"
#include "combat/damage/TeamData.h"
#include "engine/log/Contract.h"
#include "engine/log/Log.h"
#include "engine/physics/LayerMask.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

namespace {

using Rampart::Combat::Damage::DamageSystemConfig;
using Rampart::Combat::Damage::DamageUtils;
using Rampart::Combat::Damage::Team;
using Rampart::Combat::Damage::TeamData;

TEST(DamageUtilsTest, FloatDamageIsTruncatedAndNeverHealsOrWraps) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    // The large values sit at the edge of int. 2147483648 is one above INT_MAX and must saturate,
    // while 2147483520 is the nearest float below it and must pass unchanged.
    const struct {
        float Damage;
        int Dealt;
    } cases[] = {
        {3.9f, 3},
        {0.99f, 0},
        {-0.5f, 0},
        {-7.0f, 0},
        {std::nanf(""), 0},
        {inf, INT_MAX},
        {-inf, 0},
        {3.0e9f, INT_MAX},
        {2147483648.0f, INT_MAX},
        {2147483520.0f, 2147483520},
        {std::numeric_limits<float>::denorm_min(), 0},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Damage);
        EXPECT_EQ(DamageUtils::ToDamage(test.Damage), test.Dealt);
    }
}

TEST(DamageUtilsTest, EnemyLayersAreTheCommonLayersPlusTheOppositeSide) {
    DamageSystemConfig config;
    config.CommonDamageLayers = 1 << 8;
    // Enemy is listed twice on purpose: the first entry wins, so layer 10 is used and bit 3 must
    // not appear in any mask.
    config.TeamsData = {
        {Team::Player, "", 9}, {Team::Enemy, "", 10}, {Team::Neitral, "", 11}, {Team::Enemy, "", 3}};

    EXPECT_EQ(DamageUtils::GetTeamData(config, Team::Enemy)->Layer, 10);
    const TeamData* player = DamageUtils::GetTeamData(config, Team::Player);
    const TeamData* neitral = DamageUtils::GetTeamData(config, Team::Neitral);
    EXPECT_EQ(DamageUtils::GetEnemyLayers(config, player).Value, (1 << 8) | (1 << 10));
    EXPECT_EQ(DamageUtils::GetEnemyLayers(config, DamageUtils::GetTeamData(config, Team::Enemy)).Value,
              (1 << 8) | (1 << 9));
    // The neutral side counts as its own opposite, so its mask holds its own layer 11.
    EXPECT_EQ(DamageUtils::GetEnemyLayers(config, neitral).Value, (1 << 8) | (1 << 11));

    // A side the configuration lacks: refused, and only the common layers are hit.
    DamageSystemConfig partial;
    partial.CommonDamageLayers = 1 << 8;
    partial.TeamsData = {{Team::Player, "", 9}};
    // Must outlive both refused calls below, since the test goes on to check their results and the
    // two errors they log.
    Engine::ContractAbortSuspension suspension;
    Engine::LogCapture capture;
    EXPECT_EQ(DamageUtils::GetEnemyLayers(partial, DamageUtils::GetTeamData(partial, Team::Player)).Value,
              1 << 8);
    EXPECT_EQ(DamageUtils::GetEnemyLayers(partial, nullptr).Value, 1 << 8);
    EXPECT_EQ(capture.Count(Engine::LogLevel::Error), 2);
}

TEST(DamageUtilsTest, ShippedConfigurationNamesTheProjectLayers) {
    const DamageSystemConfig& config = DamageUtils::Config();
    // Compares addresses, not contents: repeated calls must hand out the same object.
    EXPECT_EQ(&config, &DamageUtils::Config());
    EXPECT_EQ(config.CommonDamageLayers, Engine::LayerMask::GetMask("Floor"));
    const struct {
        Team Side;
        const char* Layer;
    } sides[] = {{Team::Player, "Player"}, {Team::Enemy, "Enemy"}, {Team::Neitral, "Neitral"}};
    for (const auto& side : sides) {
        SCOPED_TRACE(side.Layer);
        const TeamData* data = DamageUtils::GetTeamData(side.Side);
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->Layer, Engine::LayerMask::NameToLayer(side.Layer));
    }
    EXPECT_EQ(DamageUtils::GetEnemyLayers(Team::Player).Value, Engine::LayerMask::GetMask("Floor", "Enemy"));
    EXPECT_EQ(DamageUtils::GetEnemyLayers(Team::Enemy).Value, Engine::LayerMask::GetMask("Floor", "Player"));
    EXPECT_EQ(DamageUtils::GetOppositeTeamData(Team::Neitral), DamageUtils::GetTeamData(Team::Neitral));
}

} // namespace
