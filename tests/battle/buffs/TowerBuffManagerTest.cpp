// The player's tower's buff manager with its applier and effects on a real tower: the
// rules of adding and removing, expiry, instant health, immortality, the effects shown,
// and the icon that flies in from a crate.

#include "battle/buffs/TowerBuffManager.h"

#include "battle/buffs/BuffReceivingAnimation.h"
#include "battle/buffs/BuffWidget.h"
#include "battle/buffs/TowerBuffEffects.h"
#include "combat/damage/DamageableLight.h"
#include "engine/scenes/TemplateRegistry.h"
#include "tests/battle/tower/TowerTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace RampartTests {
namespace {

using Rampart::Battle::Buffs::Buff;
using Rampart::Battle::Buffs::BuffReceivingAnimation;
using Rampart::Battle::Buffs::BuffType;
using Rampart::Battle::Buffs::BuffWidget;
using Rampart::Battle::Buffs::TowerBuffEffects;
using Rampart::Battle::Buffs::TowerBuffManager;
using Rampart::Meta::Upgrades::ParameterTypes;
using Rampart::Meta::Upgrades::UpgradeMode;

constexpr const char* IconTemplate = "Test.BuffIcon";

class TowerBuffManagerTest : public TowerFixture {
protected:
    // Builds the setup in dependency order: the effects get their presets before the manager is
    // given the effects, and the tower is then given the manager. The listeners come last and
    // write each event into one list, so tests can check order as well as content.
    TowerBuffManagerTest() {
        runtime.Templates().Register(IconTemplate, []() -> Engine::SceneObject& {
            Engine::SceneObject& icon = Engine::SceneObject::Create("BuffIcon");
            icon.AddComponent<BuffWidget>();
            return icon;
        });
        Engine::SceneObject& object = Engine::SceneObject::Create("Buffs");
        manager = &object.AddComponent<TowerBuffManager>();
        effects = &object.AddComponent<TowerBuffEffects>();
        for (BuffType type : {BuffType::DamageUp, BuffType::SpeedUp, BuffType::InstantHP}) {
            Engine::SceneObject& effect = Engine::SceneObject::Create("Effect", &object);
            // Effects start switched off, so that whatever Shown reports was switched on by a
            // buff.
            effect.SetActive(false);
            effects->_effectPresets.push_back({type, effect});
        }
        effects->IsShowEffect = true;
        manager->Init(effects);
        tower->Init(*manager);
        manager->BuffAdded.Subscribe([this](const BuffConfig& config) { heard.push_back("Added " + config.Name); });
        manager->BuffRemoved.Subscribe(
            [this](const BuffConfig& config) { heard.push_back("Removed " + config.Name); });
        manager->UsingBuff.Subscribe([this](const BuffConfig& config) { heard.push_back("Using " + config.Name); });
    }

    // A buff with one parameter step. The name is there for the tests to tell buffs apart in Names
    // and in the heard events.
    static std::shared_ptr<BuffConfig> Named(std::string name, BuffType type, ParameterTypes parameter,
                                             UpgradeMode mode, float value) {
        std::shared_ptr<BuffConfig> config = MakeBuff(parameter, mode, value);
        config->Name = std::move(name);
        config->BuffType = type;
        return config;
    }

    // A buff with a kind but no steps, for cases where the kind alone has to bring about the
    // result.
    static std::shared_ptr<BuffConfig> Kind(std::string name, BuffType type) {
        auto config = std::make_shared<BuffConfig>();
        config->Name = std::move(name);
        config->BuffType = type;
        return config;
    }

    // The kinds whose effects are on.
    std::vector<BuffType> Shown() const {
        std::vector<BuffType> shown;
        for (const TowerBuffEffects::EffectPreset& preset : effects->_effectPresets) {
            if (preset.Effect->ActiveSelf()) {
                shown.push_back(preset.Type);
            }
        }
        return shown;
    }

    // Names of the buffs the manager holds right now, in its own order; a buff still waiting for
    // its icon is not among them.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Buff& buff : manager->ActiveBuffs()) {
            names.push_back(buff.Config()->Name);
        }
        return names;
    }

    // Both components belong to the scene object created in the constructor. A test that destroys
    // that object must not use these pointers afterwards.
    TowerBuffManager* manager = nullptr;
    TowerBuffEffects* effects = nullptr;
    std::vector<std::string> heard;
};

TEST_F(TowerBuffManagerTest, ATemporaryBuffLeavesOnTheFrameItsTimeReachesItsDuration) {
    auto timed = Named("Timed", BuffType::SpeedUp, ParameterTypes::SpeedUp, UpgradeMode::Multiplier, 0.5f);
    timed->IsTemporary = true;
    timed->Duration = 10.0f;
    manager->AddBuff(Buff(timed));

    // 39 x 0.25 = 9.75 s is still short of 10, and the next frame brings exactly 10. Steps of 0.25
    // add up without rounding in a float, so the boundary frame is certain.
    Frames(39, 0.25f);
    EXPECT_EQ(Names(), std::vector<std::string>{"Timed"}) << "9.75 seconds";
    Frames(1, 0.25f);
    EXPECT_TRUE(Names().empty());
    EXPECT_EQ(heard, (std::vector<std::string>{"Added Timed", "Removed Timed"}));
}

TEST_F(TowerBuffManagerTest, ABuffForGoodStaysAndATemporaryOneWithoutDurationLeavesOnItsFirstFrame) {
    manager->AddBuff(Buff(Named("ForGood", BuffType::DamageUp, ParameterTypes::Damage, UpgradeMode::AddBase, 1)));
    // Duration is deliberately left unset: marked temporary, the buff is over as soon as time is
    // counted, even after a frame of 0.01 s.
    auto instantlyOver = Named("Over", BuffType::SpeedUp, ParameterTypes::SpeedUp, UpgradeMode::Multiplier, 0.5f);
    instantlyOver->IsTemporary = true;
    manager->AddBuff(Buff(instantlyOver));

    Frames(1, 0.01f);
    EXPECT_EQ(Names(), std::vector<std::string>{"ForGood"});
    // Another 100 seconds, to show that a buff not marked temporary has no hidden limit.
    Frames(400, 0.25f);
    EXPECT_EQ(Names(), std::vector<std::string>{"ForGood"});
}

TEST_F(TowerBuffManagerTest, ARemovalSwitchesEveryEffectOffThoughOtherBuffsStay) {
    manager->AddBuff(Buff(Named("Damage", BuffType::DamageUp, ParameterTypes::Damage, UpgradeMode::AddBase, 1)));
    EXPECT_EQ(Shown(), std::vector<BuffType>{BuffType::DamageUp});
    auto timed = Named("Speed", BuffType::SpeedUp, ParameterTypes::SpeedUp, UpgradeMode::Multiplier, 0.5f);
    timed->IsTemporary = true;
    timed->Duration = 1.0f;
    manager->AddBuff(Buff(timed));
    EXPECT_EQ(Shown(), std::vector<BuffType>{BuffType::SpeedUp}) << "one kind at a time";

    // Four frames of 0.25 s reach the duration of 1 s. The damage buff is still held afterwards,
    // but its effect does not come back: it was switched off when the speed effect came on, and
    // the removal switches nothing on.
    Frames(4, 0.25f);

    EXPECT_EQ(Names(), std::vector<std::string>{"Damage"});
    EXPECT_TRUE(Shown().empty());
}

TEST_F(TowerBuffManagerTest, EffectsShowOnlyWhileAllowedAndNotHiddenButAnInstantBuffShowsRegardless) {
    effects->IsShowEffect = false;
    manager->AddBuff(Buff(Named("Damage", BuffType::DamageUp, ParameterTypes::Damage, UpgradeMode::AddBase, 1)));
    EXPECT_TRUE(Shown().empty()) << "the build stage shows none";

    // Allowing effects again does not bring up the one for the damage buff added before; the empty
    // result below covers both that buff and the hidden one.
    effects->IsShowEffect = true;
    auto hidden = Named("Speed", BuffType::SpeedUp, ParameterTypes::SpeedUp, UpgradeMode::Multiplier, 0.5f);
    hidden->HideEffect = true;
    manager->AddBuff(Buff(hidden));
    EXPECT_TRUE(Shown().empty());

    // Forbidden again, so that the heal's effect can only appear because the buff is instant.
    effects->IsShowEffect = false;
    auto heal = Kind("Heal", BuffType::InstantHP);
    heal->IsInstant = true;
    manager->AddBuff(Buff(heal));
    EXPECT_EQ(Shown(), std::vector<BuffType>{BuffType::InstantHP});
}

TEST_F(TowerBuffManagerTest, AnInstantHealthBuffRefillsEveryModuleAndIsNotKept) {
    Place(BlockType::Core, 3, 0);
    TowerPart& gun = Place(BlockType::Gun, 3, 1);
    TowerPart& shield = Place(BlockType::Shield, 4, 1);
    gun.InitForBattle();
    shield.InitForBattle();
    // Lowered to 1 after the battle setup, so the refill has something to do and a heal that
    // skipped either module would show.
    gun.Damageable()->SetHP(1);
    shield.Damageable()->SetHP(1);
    // The config carries no parameter step, so the refill comes from the kind of buff together
    // with the instant flag.
    auto heal = Kind("Heal", BuffType::InstantHP);
    heal->IsInstant = true;

    manager->AddBuff(Buff(heal));

    EXPECT_EQ(gun.Damageable()->HP(), gun.Damageable()->MaxHp());
    EXPECT_EQ(shield.Damageable()->HP(), shield.Damageable()->MaxHp());
    EXPECT_TRUE(manager->ActiveBuffs().empty());
    // An instant buff announces its use instead of an addition, and as it is never held, no
    // removal follows.
    EXPECT_EQ(heard, std::vector<std::string>{"Using Heal"});
}

TEST_F(TowerBuffManagerTest, ImmortalityReachesTheModulesOfTheMomentAndEndsWithItsRemoval) {
    TowerPart& gun = Place(BlockType::Gun, 3, 1);
    const auto immortal = Kind("Immortal", BuffType::Immortal);
    manager->AddBuff(Buff(immortal));
    // Placed after the buff was added, so it tells whether immortality is given once, at that
    // moment, or also to modules that join. Compare the parameter buffs, which do reach a module
    // that joins later.
    TowerPart& later = Place(BlockType::Gun, 4, 1);

    EXPECT_TRUE(gun.Damageable()->IsImmortal());
    EXPECT_FALSE(later.Damageable()->IsImmortal()) << "a module added afterwards is not made immortal";

    // A new Buff around the same config is enough for a removal; the caller need not keep the
    // object it added.
    manager->RemoveBuff(Buff(immortal));
    EXPECT_FALSE(gun.Damageable()->IsImmortal());
}

TEST_F(TowerBuffManagerTest, ABuffEqualToAnActiveOneIsNotAddedAndARemovalIsAnnouncedAlways) {
    // A permanent upgrade and a crate's buff of the same kind: the crate's does not stack.
    manager->AddBuff(Buff(Named("Upgrade", BuffType::DamageUp, ParameterTypes::Damage, UpgradeMode::Multiplier, 1.2f)));
    // Name and factor both differ from the first buff's, so neither of them is what makes two
    // buffs equal. The rejected one is dropped silently: no addition is heard, and the factor 1.2
    // is not replaced by 2.0.
    manager->AddBuff(Buff(Named("Crate", BuffType::DamageUp, ParameterTypes::Damage, UpgradeMode::Multiplier, 2.0f)));
    EXPECT_EQ(Names(), std::vector<std::string>{"Upgrade"});

    // The removal is announced though nothing was taken out, so a listener may hear of a buff it
    // never heard being added.
    manager->RemoveBuff(Buff(Kind("NeverAdded", BuffType::Immortal)));
    EXPECT_EQ(Names(), std::vector<std::string>{"Upgrade"});
    EXPECT_EQ(heard, (std::vector<std::string>{"Added Upgrade", "Removed NeverAdded"}));
}

TEST_F(TowerBuffManagerTest, TheManagersBuffsReachEveryModuleAndLeaveWithTheirRemoval) {
    TowerPart& gun = Place(BlockType::Gun, 3, 1);
    const auto lvl = Named("Lvl", BuffType::LvlUp, ParameterTypes::Lvl, UpgradeMode::AddBase, 1);
    manager->AddBuff(Buff(lvl));
    EXPECT_EQ(gun.Level(), 2);
    TowerPart& later = Place(BlockType::Gun, 4, 1);
    EXPECT_EQ(later.Level(), 2) << "a module that joins gets the buffs at once";

    // One removal must bring both guns back to level 1, including the one that got the buff on
    // joining and not through AddBuff.
    manager->RemoveBuff(Buff(lvl));
    EXPECT_EQ(gun.Level(), 1);
    EXPECT_EQ(later.Level(), 1);
}

TEST_F(TowerBuffManagerTest, ACratesBuffArrivesWithItsIconWhichStaysUntilCleared) {
    // The template and the animation are set by the tests that need an icon; the fixture leaves
    // them out, so the other tests add their buffs without a flight.
    effects->_buffWidgetBlueprint = Engine::Template{IconTemplate};
    Engine::SceneObject& animationObject = Engine::SceneObject::Create("IconFlight");
    auto& animation = animationObject.AddComponent<BuffReceivingAnimation>();
    animation.SetSpeed(10.0f);
    effects->_buffReceivingAnimation = animation;
    auto crate = Named("Crate", BuffType::DamageUp, ParameterTypes::Damage, UpgradeMode::AddBase, 1);
    crate->Icon = "Sprites/Buffs/Damage";

    // Given a position, AddBuff sends the icon off first, and the buff counts as added only once
    // it lands. Until then the manager holds nothing.
    manager->AddBuff(Buff(crate), {10.0f, 0.0f, 0.0f});
    BuffWidget* icon = effects->LatestIcon();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->Icon(), "Sprites/Buffs/Damage");
    EXPECT_TRUE(Names().empty()) << "not before the icon lands";

    // Twenty frames of 0.25 s are five seconds, ample for the flight to end.
    Frames(20, 0.25f);
    EXPECT_EQ(Names(), std::vector<std::string>{"Crate"});
    EXPECT_EQ(effects->LatestIcon(), icon) << "it stays where it landed";

    // Removing a buff that was never added still clears the landed icon. The frame after it lets
    // the icon's object go before the check.
    manager->RemoveBuff(Buff(Kind("Other", BuffType::SpeedUp)));
    Frames(1);
    EXPECT_EQ(effects->LatestIcon(), nullptr);
}

TEST_F(TowerBuffManagerTest, AnIconClearedInFlightStillDeliversItsBuffAndThenGoes) {
    effects->_buffWidgetBlueprint = Engine::Template{IconTemplate};
    auto& animation = Engine::SceneObject::Create("IconFlight").AddComponent<BuffReceivingAnimation>();
    animation.SetSpeed(10.0f);
    effects->_buffReceivingAnimation = animation;
    manager->AddBuff(Buff(Named("Crate", BuffType::DamageUp, ParameterTypes::Damage, UpgradeMode::AddBase, 1)),
                     {10.0f, 0.0f, 0.0f});
    // A Ref rather than a plain pointer: the icon is destroyed before the last check, and a Ref
    // can still be asked whether its object lives.
    Engine::Ref<BuffWidget> icon(*effects->LatestIcon());

    // Comes before a single frame has run, so the icon is still on its way. The clearing must not
    // cancel the delivery: the buff arrives first, and the icon goes afterwards.
    manager->RemoveBuff(Buff(Kind("Other", BuffType::SpeedUp)));
    Frames(20, 0.25f);

    EXPECT_EQ(Names(), std::vector<std::string>{"Crate"});
    EXPECT_FALSE(icon.IsAlive());
}

TEST_F(TowerBuffManagerTest, AnIconLandingAfterItsLevelIsGoneDoesNothing) {
    effects->_buffWidgetBlueprint = Engine::Template{IconTemplate};
    // The flight outlives the level's buffs: its object is another's.
    auto& animation = Engine::SceneObject::Create("IconFlight").AddComponent<BuffReceivingAnimation>();
    animation.SetSpeed(10.0f);
    effects->_buffReceivingAnimation = animation;
    manager->AddBuff(Buff(Named("Crate", BuffType::DamageUp, ParameterTypes::Damage, UpgradeMode::AddBase, 1)),
                     {10.0f, 0.0f, 0.0f});
    Engine::Ref<BuffWidget> icon(*effects->LatestIcon());
    // Both refs are taken before the destruction, as the fixture's pointers are no longer usable
    // after it.
    Engine::Ref<TowerBuffManager> gone(*manager);

    // Takes manager and effects away together, since they share this object, while the flight runs
    // on. The landing then finds no manager to deliver to, and the frames must pass without a
    // crash.
    Engine::Object::Destroy(manager->GetSceneObject());
    Frames(20, 0.25f);

    EXPECT_FALSE(gone.IsAlive());
    EXPECT_FALSE(icon.IsAlive()) << "its effects went with the level";
}

} // namespace
} // namespace RampartTests
