// Progress bars: the fill a value shows, when a bar hides itself, and a health bar
// that follows its hittable.

#include "combat/bars/FillProgressBar.h"
#include "combat/bars/HealthBar.h"
#include "combat/damage/DamageableLight.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using Engine::SceneObject;
using Rampart::Combat::Bars::FillProgressBar;
using Rampart::Combat::Bars::HealthBar;
using Rampart::Combat::Damage::DamageableLight;
using Rampart::Combat::Damage::Team;

// Builds fill bars and health bars on bare scene objects and checks the fill, value and visibility
// they end up with. The helpers assemble an object while it is inactive and activate it last, so
// the components wake with their fields set. A test then either calls SetupProgressbar itself or
// changes a hittable's health and lets the health bar pass it on. Tests with a health bar step one
// frame first, since its first draw comes with that frame.
class BarsTest : public RampartTests::EngineFixture {
protected:
    // A fill bar with its image on a child, and optionally a health bar beside it, wired
    // while inactive as a builder does.
    FillProgressBar& MakeBar(bool hideWhenFull, bool hideWhenEmpty, DamageableLight* damageable = nullptr) {
        SceneObject& object = SceneObject::Create("Bar");
        object.SetActive(false);
        auto& bar = object.AddComponent<FillProgressBar>();
        bar._fill = SceneObject::Create("Fill", &object).AddComponent<Engine::Image>();
        bar._hideWhenFull = hideWhenFull;
        bar._hideWhenEmpty = hideWhenEmpty;
        // The health bar goes on the same object as the fill bar, so hiding or destroying the
        // bar's object takes the health bar with it.
        if (damageable) {
            object.AddComponent<HealthBar>()._damageable = damageable;
        }
        object.SetActive(true);
        return bar;
    }

    DamageableLight& MakeDamageable(int maxHp) {
        SceneObject& object = SceneObject::Create("Soldier");
        object.SetActive(false);
        auto& damageable = object.AddComponent<DamageableLight>();
        damageable.SetTeam(Team::Enemy);
        damageable.SetMaxHp(maxHp);
        object.SetActive(true);
        return damageable;
    }

    // Reads through the image reference without a check, so it cannot be called once the image is
    // destroyed.
    static float Fill(const FillProgressBar& bar) { return bar._fill.Get()->FillAmount(); }
    static bool Shown(const FillProgressBar& bar) { return bar.GetSceneObject().ActiveSelf(); }
};

TEST_F(BarsTest, TheFillIsValueOverMaximumAndTheHideSwitchesDecideTheVisibility) {
    const struct {
        const char* Name;
        bool HideWhenFull;
        bool HideWhenEmpty;
        float Max;
        float Value;
        float Fill;
        bool Shown;
    } cases[] = {
        {"a quarter", false, false, 10.0f, 2.5f, 0.25f, true},
        {"a quarter with both hide switches", true, true, 10.0f, 2.5f, 0.25f, true},
        {"above the maximum shows full", false, false, 10.0f, 15.0f, 1.0f, true},
        {"full, hiding when full", true, false, 10.0f, 10.0f, 1.0f, false},
        {"above the maximum, hiding when full", true, false, 10.0f, 12.0f, 1.0f, false},
        {"full, hiding only when empty", false, true, 10.0f, 10.0f, 1.0f, true},
        {"empty, hiding when empty", false, true, 10.0f, 0.0f, 0.0f, false},
        {"empty, hiding only when full", true, false, 10.0f, 0.0f, 0.0f, true},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        // A new bar for each case, so a bar hidden by one row cannot affect the next.
        FillProgressBar& bar = MakeBar(test.HideWhenFull, test.HideWhenEmpty);

        bar.SetupProgressbar(test.Max, test.Value);

        EXPECT_FLOAT_EQ(bar.MaxValue(), test.Max);
        // The stored value is not clamped, only the fill is: 15 of 10 keeps a value of 15 and
        // shows a fill of 1.
        EXPECT_FLOAT_EQ(bar.CurValue(), test.Value);
        EXPECT_FLOAT_EQ(Fill(bar), test.Fill);
        EXPECT_EQ(Shown(bar), test.Shown);
    }
}

TEST_F(BarsTest, ABarWithoutAMaximumKeepsItsLookUnlessItHidesWhenEmpty) {
    for (bool hideWhenEmpty : {false, true}) {
        SCOPED_TRACE(hideWhenEmpty ? "hiding when empty" : "not hiding");
        FillProgressBar& bar = MakeBar(false, hideWhenEmpty);
        // Gives the bar a look to keep: 4 of 10 fills 0.4.
        bar.SetupProgressbar(10.0f, 4.0f);

        bar.SetupProgressbar(0.0f, 7.0f);

        EXPECT_FLOAT_EQ(bar.CurValue(), 4.0f) << "not even the value changes";
        EXPECT_FLOAT_EQ(Fill(bar), 0.4f);
        // A maximum of 0 counts as empty for the hide switch, although the value passed was 7.
        EXPECT_EQ(Shown(bar), !hideWhenEmpty);
    }
}

TEST_F(BarsTest, ABarWithoutItsImageStillTracksTheValueAndSaysSo) {
    FillProgressBar& bar = MakeBar(true, false);
    Engine::Object::Destroy(bar._fill.Get()->GetSceneObject());
    // The frame lets the destruction take effect, so the setup below meets a reference whose image
    // is gone.
    Frames(1);
    Engine::LogCapture log;

    bar.SetupProgressbar(10.0f, 10.0f);

    EXPECT_FLOAT_EQ(bar.CurValue(), 10.0f);
    // 10 of 10 is full, and hiding when full works without the image.
    EXPECT_FALSE(Shown(bar));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "no fill image"));
}

TEST_F(BarsTest, AHealthBarHiddenWhileFullComesBackWithTheFirstHitAndGoesAtZeroWhenHidingEmpty) {
    DamageableLight& damageable = MakeDamageable(20);
    FillProgressBar& bar = MakeBar(true, true, &damageable);
    Frames(1);
    EXPECT_FALSE(Shown(bar)) << "drawn at full health at its first frame";
    EXPECT_FLOAT_EQ(bar.MaxValue(), 20.0f);

    // The health bar sits on the object that was just hidden, so it has to hear this hit while
    // inactive. 20 - 5 leaves 15, and 15 / 20 = 0.75 is neither full nor empty.
    damageable.TryDealDamage(5, Team::Player, {});
    EXPECT_TRUE(Shown(bar));
    EXPECT_FLOAT_EQ(Fill(bar), 0.75f);

    damageable.TryDealDamage(15, Team::Player, {});
    EXPECT_FALSE(Shown(bar));
    EXPECT_FLOAT_EQ(Fill(bar), 0.0f);

    // Health goes from 0 straight to 20, so the bar stays hidden, now by the full switch instead
    // of the empty one.
    damageable.ResetHP();
    EXPECT_FALSE(Shown(bar)) << "full again";
}

TEST_F(BarsTest, AHealthBarShowsAChangedMaximumAtTheNextHealthChange) {
    DamageableLight& damageable = MakeDamageable(10);
    FillProgressBar& bar = MakeBar(false, false, &damageable);
    Frames(1);
    EXPECT_FLOAT_EQ(Fill(bar), 1.0f);

    // Changing the maximum alone does not redraw the bar, and it leaves the health at 10. The hit
    // of 2 then gives 8 of 20, a fill of 0.4.
    damageable.SetMaxHp(20);
    EXPECT_FLOAT_EQ(bar.MaxValue(), 10.0f);
    damageable.TryDealDamage(2, Team::Player, {});
    EXPECT_FLOAT_EQ(bar.MaxValue(), 20.0f);
    EXPECT_FLOAT_EQ(Fill(bar), 0.4f);
}

TEST_F(BarsTest, AHealthBarWithoutAHittableSaysSoAndDrawsNothing) {
    Engine::LogCapture log;
    FillProgressBar& bar = MakeBar(false, false);
    bar.GetSceneObject().AddComponent<HealthBar>();
    Frames(1);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Damageable null"));
    // A maximum of 0 shows that the fill bar was never set up.
    EXPECT_FLOAT_EQ(bar.MaxValue(), 0.0f);
}

TEST_F(BarsTest, AGoneHealthBarNoLongerHearsItsHittable) {
    DamageableLight& damageable = MakeDamageable(10);
    FillProgressBar& bar = MakeBar(false, false, &damageable);
    Frames(1);
    // Removes the fill bar and the health bar together; the hittable lives on another object and
    // stays.
    Engine::Object::Destroy(bar.GetSceneObject());
    Frames(1);

    // Would reach the destroyed bar if the health bar had kept its handler.
    damageable.TryDealDamage(3, Team::Player, {});
    EXPECT_EQ(damageable.HP(), 7);
}

} // namespace
