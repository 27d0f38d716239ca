// The small game effects: the self-disabling object, the level starter, and the two
// hit effects of tower modules.

#include "app/levels/ILevelExtensionData.h"
#include "app/levels/LevelDataBase.h"
#include "battle/level/Level.h"
#include "battle/tower/TowerPart.h"
#include "combat/damage/DamageableLight.h"
#include "core/gameeffects/AutoDisabler.h"
#include "core/gameeffects/LevelInitiator.h"
#include "core/gameeffects/MoneyBlockHitEffect.h"
#include "core/gameeffects/TowerAlarmEffect.h"
#include "engine/log/Log.h"
#include "engine/render/ParticleSystem.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Engine::SceneObject;
using Rampart::Combat::Damage::DamageableLight;
using Rampart::Combat::Damage::Team;
using Rampart::Core::GameEffects::AutoDisabler;
using Rampart::Core::GameEffects::LevelInitiator;
using Rampart::Core::GameEffects::MoneyBlockHitEffect;
using Rampart::Core::GameEffects::TowerAlarmEffect;

// MakeModule hands out its object switched off, so a test can set the fields of the effects it
// adds and only then call SetActive(true).
class GameEffectsTest : public RampartTests::EngineFixture {
protected:
    // The object comes back through the reference parameter, the hittable as the return value.
    // With 100 hit points the module outlives the few one-point hits a test deals.
    DamageableLight& MakeModule(SceneObject*& object) {
        object = &SceneObject::Create("Module");
        object->SetActive(false);
        auto& damageable = object->AddComponent<DamageableLight>();
        damageable.SetTeam(Team::Player);
        damageable.SetMaxHp(100);
        return damageable;
    }

    static void Hit(DamageableLight& damageable) { damageable.TryDealDamage(1, Team::Enemy, {}); }
};

TEST_F(GameEffectsTest, TheDisablerSwitchesItsObjectOffOnceItsDelayHasPassed) {
    auto& disabler = SceneObject::Create("Flash").AddComponent<AutoDisabler>();
    SceneObject& object = disabler.GetSceneObject();

    // Twenty frames without time come first, so a wait that counted frames instead of seconds
    // would already have run out here.
    Frames(20, 0.0f);
    EXPECT_TRUE(object.ActiveSelf()) << "frames of 0 s pass no time";
    Frames(3, 0.25f);
    EXPECT_TRUE(object.ActiveSelf()) << "0.75 s since the first frame";
    // The fourth quarter brings the sum to 1 s, so the default delay is longer than 0.75 s and
    // ends by 1 s.
    Frames(1, 0.25f);
    EXPECT_FALSE(object.ActiveSelf());

    object.SetActive(true);
    Frames(12, 0.25f);
    EXPECT_TRUE(object.ActiveSelf()) << "switching the object on again starts no second wait";
}

TEST_F(GameEffectsTest, TheAlarmStaysOnUntilItsTimeHasPassedSinceTheLastHit) {
    SceneObject* module = nullptr;
    DamageableLight& damageable = MakeModule(module);
    SceneObject& alarm = SceneObject::Create("Alarm", module);
    auto& effect = module->AddComponent<TowerAlarmEffect>();
    effect._damageable = damageable;
    effect._alarmObject = alarm;
    effect._effectTime = 2.0f;
    module->SetActive(true);
    Frames(1);
    EXPECT_FALSE(alarm.ActiveSelf()) << "off from the first frame";

    Hit(damageable);
    EXPECT_TRUE(alarm.ActiveSelf());
    // The second hit comes 0.5 s after the first. Seven quarters later 2.25 s have passed since
    // the first hit but only 1.75 s since the second, so the alarm is still on only if a new hit
    // starts the 2 s again.
    Frames(2, 0.25f);
    Hit(damageable);
    Frames(7, 0.25f);
    Frames(10, 0.0f);
    EXPECT_TRUE(alarm.ActiveSelf()) << "1.75 s after the second hit";
    Frames(1, 0.25f);
    EXPECT_FALSE(alarm.ActiveSelf()) << "2 s after the second hit";

    Hit(damageable);
    // Five long frames count as 5/3 s, about 1.67 s, which is short of the 2 s; the sixth makes it
    // 6 × 1/3 = 2 s.
    Frames(5, 1.0f);
    EXPECT_TRUE(alarm.ActiveSelf()) << "frames of 1 s count as 1/3 s";
    Frames(1, 1.0f);
    EXPECT_FALSE(alarm.ActiveSelf());
}

TEST_F(GameEffectsTest, AnAlarmWithoutAHittableStaysOffAndAGoneOneHearsNoHits) {
    SceneObject* module = nullptr;
    DamageableLight& damageable = MakeModule(module);
    SceneObject& alarm = SceneObject::Create("Alarm", module);
    // Two halves of a setup on one module: the first effect has an alarm object but no hittable,
    // the second a hittable but no alarm object.
    auto& lone = module->AddComponent<TowerAlarmEffect>();
    lone._alarmObject = alarm;
    auto& gone = module->AddComponent<TowerAlarmEffect>();
    gone._damageable = damageable;
    module->SetActive(true);
    Engine::LogCapture log;
    Frames(1);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "TowerAlarmEffect has no damageable"));
    EXPECT_FALSE(alarm.ActiveSelf());

    Engine::Object::Destroy(gone);
    Frames(1);
    // Would reach the destroyed effect if it had left its handler behind.
    Hit(damageable);
    EXPECT_FALSE(alarm.ActiveSelf());
}

class MoneyBlockHitEffectTest : public GameEffectsTest {
protected:
    // A module of `level` with `systems` particle systems, level 1 first.
    MoneyBlockHitEffect& MakeEffect(int level, int systems) {
        SceneObject* module = nullptr;
        DamageableLight& damageable = MakeModule(module);
        auto& part = module->AddComponent<Rampart::Battle::Tower::TowerPart>();
        part._level = level;
        auto& effect = module->AddComponent<MoneyBlockHitEffect>();
        effect._damageable = damageable;
        effect._towerPart = part;
        for (int i = 0; i < systems; ++i) {
            auto& system = SceneObject::Create("Coins" + std::to_string(i + 1), module)
                               .AddComponent<Engine::ParticleSystem>();
            // Without this a system could already play before the first hit, and Playing could not
            // tell what the hit started.
            system.Settings.PlayOnAwake = false;
            effect._systems.emplace_back(system);
        }
        module->SetActive(true);
        Frames(1);
        return effect;
    }

    // One flag per system in list order, so a result compares directly with an expected row. Each
    // reference must still point to a living system, since it is followed without a check.
    static std::vector<bool> Playing(const MoneyBlockHitEffect& effect) {
        std::vector<bool> playing;
        for (const auto& system : effect._systems) {
            playing.push_back(system.Get()->IsPlaying());
        }
        return playing;
    }

    static DamageableLight& Damageable(const MoneyBlockHitEffect& effect) {
        return *effect._damageable.Get();
    }
};

TEST_F(MoneyBlockHitEffectTest, AHitPlaysTheSystemOfTheModulesLevel) {
    // Level n plays entry n - 1: level 2 of three systems gives false, true, false. Levels 4 and 0
    // lie just past either end of the list.
    const struct {
        int Level;
        std::vector<bool> Playing;
        bool Reported;
    } cases[] = {
        {1, {true, false, false}, false},
        {2, {false, true, false}, false},
        {3, {false, false, true}, false},
        // Levels the list has no system for play nothing, and say so.
        {4, {false, false, false}, true},
        {0, {false, false, false}, true},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Level);
        MoneyBlockHitEffect& effect = MakeEffect(test.Level, 3);
        // Opened after MakeEffect, so the count holds only the warnings of the two hits.
        Engine::LogCapture log;

        Hit(Damageable(effect));
        // The second hit is what tests the reporting: a warning per hit would make the count 2.
        Hit(Damageable(effect));

        EXPECT_EQ(Playing(effect), test.Playing);
        EXPECT_EQ(log.Count(Engine::LogLevel::Warning), test.Reported ? 1 : 0)
            << "said once, not on every hit";
    }
}

TEST_F(MoneyBlockHitEffectTest, WithoutItsPartsTheEffectPlaysNothing) {
    MoneyBlockHitEffect& noPart = MakeEffect(1, 1);
    // The part goes away after the effect has started, so the hit finds a dead reference rather
    // than one that was never set.
    Engine::Object::Destroy(*noPart._towerPart.Get());
    Frames(1);
    Engine::LogCapture log;
    Hit(Damageable(noPart));
    EXPECT_EQ(Playing(noPart), std::vector<bool>{false});
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "no tower part"));

    SceneObject& bare = SceneObject::Create("Bare");
    bare.AddComponent<MoneyBlockHitEffect>();
    Frames(1);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "MoneyBlockHitEffect has no damageable"));
}

// Notes what the initiator hands over in place of the level's real start.
class RecordingLevel : public Corvane::Rampart::Core::Level {
public:
    // Keeps a copy of the list for each call, so Received.size() counts the starts and the inner
    // size counts the data slots.
    void Init(const std::vector<Rampart::App::Levels::AdditionData>& data) override {
        Received.push_back(data);
    }
    std::vector<std::vector<Rampart::App::Levels::AdditionData>> Received;
};

// Does nothing when applied or cleared; the test needs only its identity.
struct FightExtension : Rampart::App::Levels::ILevelExtensionData {
    void Apply() override {}
    void Clear() override {}
};

TEST_F(GameEffectsTest, TheInitiatorStartsItsLevelWithItsExtensionAndNoTutorialData) {
    SceneObject& root = SceneObject::Create("Level");
    // The root stays off until the level and the extension are in place, so the initiator cannot
    // start half wired.
    root.SetActive(false);
    auto& level = root.AddComponent<RecordingLevel>();
    auto extension = std::make_shared<FightExtension>();
    root.AddComponent<LevelInitiator>()._extensionData = extension;
    root.SetActive(true);

    // Three frames rather than one, so a start repeated per frame would give more than the one
    // entry expected.
    Frames(3);

    ASSERT_EQ(level.Received.size(), 1u);
    ASSERT_EQ(level.Received[0].size(), 1u) << "a second slot would be the tutorial data";
    EXPECT_EQ(level.Received[0][0].ExtensionData, extension);
}

TEST_F(GameEffectsTest, AnInitiatorWithoutALevelSaysSo) {
    // Opened before the component is added, so the error is caught whether it comes then or in the
    // first frame.
    Engine::LogCapture log;
    SceneObject::Create("Stray").AddComponent<LevelInitiator>();
    Frames(1);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "has no Level on its object"));
}

} // namespace
