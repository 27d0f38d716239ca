// The modules' parts in the fight beyond their behaviours' basics: the automatic gun's
// choice and its hold on targets that vanish, the single attack routine, the damage
// bands' effects, the shield's spark and the money module's payout with its floating
// texts.

#include "battle/tower/AttackingBlockPreset.h"
#include "battle/tower/AutoAttackingBlock.h"
#include "battle/tower/BattleFieldConfig.h"
#include "battle/tower/ManualAttackingBlock.h"
#include "battle/tower/MoneyBlock.h"
#include "battle/tower/MoneyBlockPreset.h"
#include "battle/tower/ShieldBlock.h"
#include "battle/tower/ShieldDamageableEffect.h"
#include "battle/tower/TowerEffectTemplates.h"
#include "battle/tower/TowerHitEffect.h"
#include "combat/damage/DamageableLight.h"
#include "combat/damage/HitData.h"
#include "combat/props/Shield.h"
#include "combat/weapons/WeaponBehaviour.h"
#include "core/config/ObjectConfig.h"
#include "core/effects/LookAtTransform.h"
#include "core/pools/EffectPool.h"
#include "engine/log/Log.h"
#include "engine/ui/Text.h"
#include "meta/currency/CurrenciesManager.h"
#include "meta/effects/EffectHandler.h"
#include "meta/currency/CurrencyConfig.h"
#include "meta/currency/RuntimeCurrency.h"
#include "tests/battle/tower/TowerTestSupport.h"
#include "ui/floatingtext/FloatingTextManager.h"
#include "ui/hud/FloatingTextsBuilder.h"
#include "ui/hud/TextDamageManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace RampartTests {
namespace {

using namespace Rampart::Battle::Tower;
using Rampart::Combat::Damage::DamageableLight;
using Rampart::Combat::Damage::Team;
namespace Currencies = Corvane::Rampart::Core::Meta::Economic::Currencies;

class TowerBlocksInFightTest : public TowerFixture {
protected:
    // Gives the part's behaviour as the kind the test expects; a different kind throws from the
    // reference cast, so no test goes on with a wrong one.
    template <class Kind>
    static Kind& Battle(const TowerPart& part) {
        return dynamic_cast<Kind&>(*part.TowerPartBattle());
    }

    // A living hittable of `team` at `position`, in the registry the guns search.
    DamageableLight& MakeTarget(const std::string& name, Team team, Engine::Vector3 position) {
        Engine::SceneObject& object = Engine::SceneObject::Create(name);
        object.GetTransform().SetPosition(position);
        auto& target = object.AddComponent<DamageableLight>();
        // The maximum is set before the reset, so that the health is refilled from 10 and not from
        // an earlier maximum.
        target.SetMaxHp(10);
        target.ResetHP();
        target.SetTeam(team);
        return target;
    }

    // The root objects named `name` in the test's scene.
    int RootsNamed(std::string_view name) const {
        // Looks at root objects alone: something that hangs below a parent is not counted, which
        // the pool test relies on.
        std::vector<Engine::SceneObject*> roots;
        scene->GetRootObjects(roots);
        int count = 0;
        for (const Engine::SceneObject* root : roots) {
            count += root->Name() == name ? 1 : 0;
        }
        return count;
    }

    // The fights here have no ammunition pools: a shot is reported as not fired.
    Engine::LogCapture log;
};

// The turret stands at the origin with the reach of its level-1 preset.
class AutoGunTest : public TowerBlocksInFightTest {
protected:
    AutoGunTest() {
        part = &MakePart(BlockType::AutoTurret);
        turret = &Battle<AutoAttackingBlock>(*part);
        // The reach comes from the turret's own data, so the distances in the tests follow the
        // preset when it is retuned.
        radius = turret->Data()->AttackRadius;
    }

    // Seconds of frames enough for the next search to have run.
    void UntilTheNextSearch() { Frames(3, turret->_delayForFindingTarget * 0.5f); }

    TowerPart* part = nullptr;
    AutoAttackingBlock* turret = nullptr;
    float radius = 0.0f;
};

TEST_F(AutoGunTest, OfTwoAtTheSameDistanceTheFirstMetStaysUntilAStrictlyNearerOneComes) {
    // Both enemies stand exactly at the reach, one up and one forward, so the test also shows that
    // the edge of the circle counts as inside.
    DamageableLight& first = MakeTarget("First", Team::Enemy, {0.0f, radius, 0.0f});
    MakeTarget("Second", Team::Enemy, {0.0f, 0.0f, radius});

    turret->ActivateLogic();
    ASSERT_EQ(turret->GetTarget(), &first.CenterBody());
    // Three frames of half the delay make one and a half delays, so a further search has run with
    // both enemies still at the same distance.
    UntilTheNextSearch();
    EXPECT_EQ(turret->GetTarget(), &first.CenterBody()) << "kept at the later search";

    // Half a unit nearer than the other two, which is enough to win, but no time has passed yet
    // and the old target must hold.
    DamageableLight& nearer = MakeTarget("Nearer", Team::Enemy, {0.0f, 0.0f, radius - 0.5f});
    EXPECT_EQ(turret->GetTarget(), &first.CenterBody()) << "only a search changes the target";
    UntilTheNextSearch();
    EXPECT_EQ(turret->GetTarget(), &nearer.CenterBody());
}

TEST_F(AutoGunTest, NeitherTheNeutralNorTheDeadIsEverTakenBySearches) {
    // At distance 1 the neutral is nearer than the enemy at 2, so a search that looked at distance
    // alone would take it, both at the start and after the kill.
    MakeTarget("Neutral", Team::Neitral, {0.0f, 1.0f, 0.0f});
    DamageableLight& dying = MakeTarget("Dying", Team::Enemy, {0.0f, 2.0f, 0.0f});
    turret->ActivateLogic();
    ASSERT_EQ(turret->GetTarget(), &dying.CenterBody());

    dying.Kill();
    UntilTheNextSearch();

    EXPECT_EQ(turret->GetTarget(), nullptr);
    EXPECT_FALSE(turret->CanAttack());
}

TEST_F(AutoGunTest, ATargetDestroyedBetweenSearchesIsNeitherAimedAtNorShot) {
    DamageableLight& enemy = MakeTarget("Enemy", Team::Enemy, {0.0f, 1.0f, 1.0f});
    turret->ActivateLogic();
    ASSERT_EQ(turret->GetTarget(), &enemy.CenterBody());
    // The target is held in two places, by the gun and by the part that turns it, and both have to
    // let go of a destroyed one.
    ASSERT_EQ(turret->_lookAtTransform->Target(), &enemy.CenterBody());

    // Destroys the whole object, not just its health, so a plain pointer kept by the gun would
    // dangle here.
    Engine::Object::Destroy(enemy.GetSceneObject());
    // Within the wait between two searches: the gun still holds what it found.
    Frames(2, turret->_delayForFindingTarget * 0.1f);

    // Two frames of a tenth of the delay are only a fifth of the wait. The null therefore comes
    // from the gun noticing the loss, not from a new search.
    EXPECT_EQ(turret->GetTarget(), nullptr);
    EXPECT_FALSE(turret->CanAttack());
    EXPECT_EQ(turret->_lookAtTransform->Target(), nullptr);
    EXPECT_TRUE(turret->IsAttacking()) << "it keeps running, with nothing to fire at";
    // Goes past the wait, to show that a search run after the loss does not bring the destroyed
    // enemy back.
    UntilTheNextSearch();
    EXPECT_EQ(turret->GetTarget(), nullptr);
}

TEST_F(AutoGunTest, AStartWhileTheRoutinesRunStartsNoSecondOne) {
    MakeTarget("Enemy", Team::Enemy, {0.0f, 1.0f, 1.0f});
    turret->ActivateLogic();
    // Counted after the first start and compared with itself later, because the number depends on
    // whatever else runs in the engine.
    const int running = runtime.Routines().RunningCount();

    // Tries both ways in: the attack alone, then the full start that also begins the search. A
    // missing guard in either would raise the count.
    turret->StartAttack();
    turret->ActivateLogic();

    EXPECT_EQ(runtime.Routines().RunningCount(), running);
    EXPECT_TRUE(turret->IsAttacking());
    EXPECT_TRUE(turret->IsSearching());
}

TEST_F(TowerBlocksInFightTest, AManualGunStartedTwiceRunsOneRoutine) {
    TowerPart& part = MakePart(BlockType::Gun);
    auto& gun = Battle<ManualAttackingBlock>(part);
    gun.SetTargetPoint(aim->GetTransform());
    gun.StartAttack();
    // The count already includes the gun's first routine, so a second start that added another
    // would show as one more.
    const int running = runtime.Routines().RunningCount();

    gun.StartAttack();

    EXPECT_EQ(runtime.Routines().RunningCount(), running);
}

// A link module whose damage effect follows the configured bands.
class HitEffectTest : public TowerBlocksInFightTest {
protected:
    HitEffectTest() {
        part = &MakePart(BlockType::LinkingBlock);
        damageable = part->Damageable();
        damageable->ResetHP();
        // A frame passes at full health before the first hit, so the effect does not meet the
        // damage in the same frame as its creation.
        Frames(1);
    }

    // A hit of `share` of the module's maximum health, from the enemies.
    void Hit(float share) {
        // The share is of the maximum, not of what is left, and the cast drops the fraction: a
        // tenth of 105 is 10. Hits therefore add up in equal steps.
        damageable->TryDealDamage(static_cast<int>(share * static_cast<float>(damageable->MaxHp())),
                                  Team::Enemy, {});
    }

    // Light and heavy together, so that 0 means nothing has been shown and 2 means one of each
    // when both were seen once.
    int Effects() const { return RootsNamed(LightDamageEffectName) + RootsNamed(HeavyDamageEffectName); }

    TowerPart* part = nullptr;
    DamageableLight* damageable = nullptr;
};

TEST_F(HitEffectTest, EachBandsEffectIsSpawnedOnceAsTheModuleFallsIntoIt) {
    const auto& bands = BattleFieldConfig::Instance()._damageEffectPresets;
    // The steps below are made for two bands with the heavy one listed first. If the configuration
    // changes, the test stops here instead of failing on a confusing count.
    ASSERT_EQ(bands.size(), 2u);
    ASSERT_EQ(bands[0].Effect, HeavyDamageEffectName);
    ASSERT_EQ(bands[1].Effect, LightDamageEffectName);
    ASSERT_GE(damageable->MaxHp(), 100) << "hits of a tenth are whole numbers";
    auto* effect = part->GetSceneObject().GetComponentInChildren<TowerHitEffect>();
    ASSERT_NE(effect, nullptr);

    // With 100 health the hits leave 80, 50, 40, 20 and 10. The light effect comes at 50 and not
    // again at 40, the heavy one at 20 and not again at 10. The module never reaches 0, so its
    // death plays no part.
    Hit(0.2f);
    EXPECT_EQ(Effects(), 0) << "above every band";

    Hit(0.3f);
    EXPECT_EQ(RootsNamed(LightDamageEffectName), 1) << "the hit that brings it into the band shows it";
    Hit(0.1f);
    EXPECT_EQ(RootsNamed(LightDamageEffectName), 1) << "the same band again: nothing new";
    EXPECT_EQ(effect->LastEffect(), LightDamageEffectName);

    Hit(0.2f);
    EXPECT_EQ(RootsNamed(HeavyDamageEffectName), 1);
    Hit(0.1f);
    // No frame runs between the hits, so the light effect has had no time to remove itself and is
    // still counted beside the heavy one.
    EXPECT_EQ(Effects(), 2);
}

TEST_F(HitEffectTest, TheEffectAppearsAtTheModulesMiddleAndGoesWhenItsParticlesDo) {
    // Read before the hit, so the expected place does not depend on anything the damage does.
    const Engine::Vector3 middle = damageable->CenterBody().Position();
    Hit(0.5f);
    std::vector<Engine::SceneObject*> roots;
    scene->GetRootObjects(roots);
    const Engine::SceneObject* shown = nullptr;
    for (const Engine::SceneObject* root : roots) {
        // Keeps the last match and stays null without one, which the check after the loop catches.
        shown = root->Name() == LightDamageEffectName ? root : shown;
    }
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->GetTransform().Position(), middle);

    // Twenty frames give the burst time to play out and take its object away.
    Frames(20);
    EXPECT_EQ(Effects(), 0) << "a burst that removes itself";
}

TEST_F(TowerBlocksInFightTest, TheCoresKillingHitBringsTheTowersExplosion) {
    TowerPart& core = MakePart(BlockType::Core);
    core.Damageable()->ResetHP();
    Frames(1);

    // One hit of the full maximum kills at once, and the explosion is looked for without a frame
    // in between, so it has to be made during the hit.
    core.Damageable()->TryDealDamage(core.Damageable()->MaxHp(), Team::Enemy, {});

    EXPECT_EQ(RootsNamed(TowerExplosionEffectName), 1);
}

TEST_F(TowerBlocksInFightTest, AShieldSparksWhereAShotStrikesItAndNotForHitsWithoutAPoint) {
    TowerPart& part = MakePart(BlockType::Shield);
    // Puts the module on the other side from the enemy hits that follow.
    part.SetTeam(Team::Player);
    Rampart::Combat::Props::Shield& bubble = *Battle<ShieldBlock>(part)._shield.Get();
    // The hits go to the bubble's own damageable, not to the module's, since that is the object
    // that carries the spark effect.
    DamageableLight& skin = *bubble._damageable.Get();
    ASSERT_NE(skin.GetSceneObject().GetComponent<ShieldDamageableEffect>(), nullptr);

    // The empty parameter list carries no hit data and so no point in space to put a spark at.
    skin.TryDealDamage(1, Team::Enemy, {});
    EXPECT_EQ(RootsNamed(ShieldSparkEffectName), 0);

    // The second argument is the point and the third the normal; the checks below look for them in
    // the spark's position and direction.
    const Rampart::Combat::Damage::HitData hit(nullptr, {0.0f, 2.0f, 1.5f}, {0.0f, 0.0f, 1.0f});
    const Rampart::Combat::Damage::IDamageParameter* parameters[] = {&hit};
    skin.TryDealDamage(1, Team::Enemy, parameters);

    std::vector<Engine::SceneObject*> roots;
    scene->GetRootObjects(roots);
    const Engine::SceneObject* spark = nullptr;
    for (const Engine::SceneObject* root : roots) {
        spark = root->Name() == ShieldSparkEffectName ? root : spark;
    }
    ASSERT_NE(spark, nullptr);
    EXPECT_EQ(spark->GetTransform().Position(), (Engine::Vector3{0.0f, 2.0f, 1.5f}));
    // For two directions of length 1 the dot product is 1 just when they agree. The small
    // tolerance takes up rounding in the rotation.
    EXPECT_NEAR(Engine::Vector3::Dot(spark->GetTransform().Forward(), {0.0f, 0.0f, 1.0f}), 1.0f, 1e-4f)
        << "turned along the hit's normal";
}

TEST_F(TowerBlocksInFightTest, WithTheLevelsEffectPoolsSparksAndSmokeComeFromThePools) {
    Engine::SceneObject& pools = Engine::SceneObject::Create("Pools");
    // The pools stand before the shield is made and hit, so that they are there to be found when a
    // spark is wanted.
    CreateTowerEffectPools(pools);
    TowerPart& part = MakePart(BlockType::Shield);
    part.SetTeam(Team::Player);
    DamageableLight& skin = *Battle<ShieldBlock>(part)._shield.Get()->_damageable.Get();
    const Rampart::Combat::Damage::HitData hit(nullptr, {0.0f, 2.0f, 1.5f}, {0.0f, 0.0f, 1.0f});
    const Rampart::Combat::Damage::IDamageParameter* parameters[] = {&hit};

    // Two hits with no frame between them keep both sparks out at once, so the pool must hand out
    // two and not reuse the first.
    skin.TryDealDamage(1, Team::Enemy, parameters);
    skin.TryDealDamage(1, Team::Enemy, parameters);

    EXPECT_EQ(RootsNamed(ShieldSparkEffectName), 0) << "no copy made beside the pool";
    std::vector<Rampart::Core::Pools::EffectPool*> found;
    pools.GetComponentsInChildren(found, true);
    // Starts at -1, so that a missing spark pool does not look like a pool with nothing out.
    int sparksOut = -1;
    for (const Rampart::Core::Pools::EffectPool* pool : found) {
        sparksOut = pool->PoolKey == ShieldSparkEffectName ? pool->CurrentPool()->InGameCount() : sparksOut;
    }
    EXPECT_EQ(sparksOut, 2);
    // Four frames of a quarter second make one second, after which all the pools, not just the
    // sparks', must have everything back.
    Frames(4, 0.25f);
    for (const Rampart::Core::Pools::EffectPool* pool : found) {
        EXPECT_EQ(pool->CurrentPool()->InGameCount(), 0) << pool->PoolKey << " back once its spray is over";
    }
}

// The floating texts of the interface, and in-fight money and gems from 0 (the game's
// currency list has no in-fight kind yet: they join it for the test).
class MoneyBlockTest : public TowerBlocksInFightTest {
protected:
    // The list is copied before the loop adds to it, so the copy holds the state that the
    // destructor puts back.
    MoneyBlockTest() : _currencies(MutableCurrencies()), _savedCurrencies(_currencies.UsedInGame) {
        for (auto [name, type] : {std::pair{"FightMoney", Currencies::CurrencyType::Money},
                                  std::pair{"FightGems", Currencies::CurrencyType::Gems}}) {
            auto currency = std::make_shared<Currencies::RuntimeCurrency>(name);
            currency->Type = type;
            _currencies.UsedInGame.push_back(std::move(currency));
        }
        // Runs after the two currencies have joined the list, so that they are reset along with it
        // and the payout starts from 0.
        Currencies::CurrenciesManager::ResetInGameCurrencies();
        // Inactive objects are searched too, so that a hidden manager is used instead of a second
        // one being built.
        texts =
            Engine::SceneObject::FindFirstObjectByType<Rampart::UI::FloatingText::FloatingTextManager>(true);
        if (texts == nullptr) {
            Rampart::UI::Hud::BuildFloatingTexts();
            texts =
                Engine::SceneObject::FindFirstObjectByType<Rampart::UI::FloatingText::FloatingTextManager>();
        }
    }
    // The configuration is shared by the whole process; without this, later tests would find the
    // two extra currencies in it.
    ~MoneyBlockTest() override { _currencies.UsedInGame = _savedCurrencies; }

    // Adds up all in-fight currencies of the kind, so a reward paid into the wrong one of another
    // kind shows up as a missing amount.
    static int InFight(Currencies::CurrencyType type) {
        int count = 0;
        for (const auto& currency : Currencies::CurrencyConfig::Instance().InGameCurrencies()) {
            count += currency->Type == type ? currency->Count() : 0;
        }
        return count;
    }

    // The shown texts' messages and colours, in pool order.
    std::vector<std::pair<std::string, Engine::Color>> Shown() const {
        std::vector<std::pair<std::string, Engine::Color>> shown;
        for (const Engine::Ref<Engine::Text>& ref : texts->_texts) {
            // Hidden texts stay in the list for later use, so only active ones count as shown; an
            // empty reference is passed over.
            if (const Engine::Text* text = ref.Get();
                text != nullptr && text->GetSceneObject().ActiveSelf()) {
                shown.emplace_back(text->GetText(), text->Color());
            }
        }
        return shown;
    }

    Engine::Color LookOf(std::string_view type) const {
        for (const auto& look : texts->_messageTypes) {
            if (look.Name == type) {
                return look.Color;
            }
        }
        // Marks the test as failed but lets it go on, since the fatal assertions cannot be used in
        // a function that returns a value. The colour returned is then a default one.
        ADD_FAILURE() << "no look for " << type;
        return {};
    }

    Rampart::UI::FloatingText::FloatingTextManager* texts = nullptr;

private:
    static Currencies::CurrencyConfig& MutableCurrencies() {
        using Rampart::Core::Config::ConfigClass;
        using Rampart::Core::Config::ObjectConfig;
        // The cast is unchecked. It holds because the configuration is looked up by the same class
        // that it is cast to.
        return static_cast<Currencies::CurrencyConfig&>(
            ObjectConfig<void>::GetConfig(ConfigClass::Of<Currencies::CurrencyConfig>()));
    }

    // Must stay declared before the saved list: members are built in the order of declaration, and
    // the list is copied through this reference.
    Currencies::CurrencyConfig& _currencies;
    std::vector<std::shared_ptr<Currencies::Currency>> _savedCurrencies;
};

TEST_F(MoneyBlockTest, ADestroyedMoneyModulePaysItsRewardsAndShowsEachAmountInItsCurrencysLook) {
    ASSERT_NE(texts, nullptr);
    ASSERT_NE(Rampart::UI::Hud::TextDamageManager::Instance().Get(), nullptr);
    TowerPart& part = MakePart(BlockType::MoneyBox);
    auto* preset = dynamic_cast<MoneyBlockPreset*>(part.BlockPreset());
    ASSERT_NE(preset, nullptr);
    // Two kinds with different amounts, so that a swapped currency, amount or colour is noticed.
    // Their order is also the order expected of the texts.
    preset->Rewards = {{Currencies::CurrencyType::Money, 30}, {Currencies::CurrencyType::Gems, 2}};

    // Calls the death directly, so the payout is tested without damage or health taking part.
    Battle<MoneyBlock>(part).Die();

    EXPECT_EQ(InFight(Currencies::CurrencyType::Money), 30);
    EXPECT_EQ(InFight(Currencies::CurrencyType::Gems), 2);
    const auto shown = Shown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].first, "30");
    // The look's name is the currency's name with "Block" added: "FightMoney" is shown in
    // "FightMoneyBlock".
    EXPECT_EQ(shown[0].second, LookOf("FightMoneyBlock"));
    EXPECT_EQ(shown[1].first, "2");
    EXPECT_EQ(shown[1].second, LookOf("FightGemsBlock"));

    Frames(1);
    EXPECT_LT(texts->_texts.front()->Color().a, 1.0f) << "they fade";
    // The division drops its fraction and the added frame makes up for it: a lifetime of 1.1 gives
    // 4 + 1 frames, or 1.25 seconds at a quarter second each.
    Frames(static_cast<int>(texts->_lifetime / 0.25f) + 1);
    EXPECT_EQ(texts->ShownCount(), 0);
}

} // namespace
} // namespace RampartTests
