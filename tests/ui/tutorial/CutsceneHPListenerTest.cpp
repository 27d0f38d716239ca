// The end of the opening cut scene: the listener raises its event once, the first time
// the watched group's health together falls strictly below the setting's share.

#include "ui/tutorial/CutsceneHPListener.h"

#include "combat/damage/DamageableLight.h"
#include "core/scriptable/IGameEventListener.h"
#include "core/scriptable/VoidEvent.h"
#include "engine/objects/SceneObject.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <vector>

namespace RampartTests {
namespace {

using Rampart::Combat::Damage::DamageableLight;
using Rampart::Core::Scriptable::Void;
using Rampart::Core::Scriptable::VoidEvent;
using Rampart::UI::Tutorial::CutsceneHPListener;

// Checks when the cut scene's health listener raises its event. Member builds damageable objects
// at full health, and Watch hands them to a listener that shares one event with the fixture. A
// test then assigns health, the listener weighs the group's total against 90 percent, and the
// counter here records each raise. The listener has to be active and one frame old before health
// changes.
class CountingListener : public Rampart::Core::Scriptable::IGameEventListener<Void> {
public:
    void OnEventInvoked(Void) override { ++Raised; }
    int Raised = 0;
};

class CutsceneHPListenerTest : public EngineFixture {
protected:
    CutsceneHPListenerTest() { reached->RegisterListener(heard); }
    // Unregisters in the destructor's body, while both the event and the counter still exist.
    ~CutsceneHPListenerTest() override { reached->UnregisterListener(heard); }

    DamageableLight& Member(int maxHp) {
        auto& damageable = Engine::SceneObject::Create("Module").AddComponent<DamageableLight>();
        damageable.SetMaxHp(maxHp);
        // Comes after SetMaxHp so that the member starts full at its new maximum.
        damageable.ResetHP();
        return damageable;
    }

    // Watches `members` from its first frame, against a 90 % setting.
    CutsceneHPListener& Watch(const std::vector<DamageableLight*>& members) {
        Engine::SceneObject& object = Engine::SceneObject::Create("TowerHealth");
        // Inactive while the event, setting and members are filled in, so that the listener starts
        // with all of them in place.
        object.SetActive(false);
        auto& listener = object.AddComponent<CutsceneHPListener>();
        listener._hpPercentReachedEvent = reached;
        CutsceneHPListener::CutsceneSettings settings;
        // A percentage, not a fraction: 90 and not 0.9.
        settings.HPPercentForEndCutScene = 90.0f;
        listener._settings = settings;
        for (DamageableLight* member : members) {
            listener._damageables.emplace_back(*member);
        }
        object.SetActive(true);
        Frames(1);
        return listener;
    }

    std::shared_ptr<VoidEvent> reached = std::make_shared<VoidEvent>();
    CountingListener heard;
};

struct ShareCase {
    const char* Name;
    // Health left on each of two members of 100.
    int First;
    int Second;
    bool Raised;
};

// GoogleTest finds this function by the argument's type and prints the case's name instead of its
// raw bytes.
void PrintTo(const ShareCase& c, std::ostream* os) {
    *os << c.Name;
}

class CutsceneHPShareTest : public CutsceneHPListenerTest, public ::testing::WithParamInterface<ShareCase> {};

TEST_P(CutsceneHPShareTest, CountsTheGroupsHealthTogetherAgainstTheSetting) {
    DamageableLight& first = Member(100);
    DamageableLight& second = Member(100);
    Watch({&first, &second});

    first.AssignHP(GetParam().First);
    // With 80 and 100 the group has 180 of 200, exactly 90 percent, which does not raise. Only the
    // second member's 99 brings it to 179, or 89.5 percent. In the last case one member is at 85,
    // but the group is at 92.5 percent.
    second.AssignHP(GetParam().Second);

    EXPECT_EQ(heard.Raised, GetParam().Raised ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Shares, CutsceneHPShareTest,
                         ::testing::Values(ShareCase{"exactly 90 percent", 80, 100, false},
                                           ShareCase{"just below 90 percent", 80, 99, true},
                                           ShareCase{"one member hurt badly, the group still above", 85, 100,
                                                     false}));

TEST_F(CutsceneHPListenerTest, RaisesOnceNeverAgain) {
    DamageableLight& module = Member(100);
    CutsceneHPListener& listener = Watch({&module});

    module.AssignHP(89);
    module.AssignHP(50);
    // Going back to full health does not arm the listener again, so the fall to 10 raises nothing.
    module.AssignHP(100);
    module.AssignHP(10);

    EXPECT_EQ(heard.Raised, 1);
    EXPECT_TRUE(listener.IsInvoked());
}

TEST_F(CutsceneHPListenerTest, AMemberDestroyedCountsWithNoHealthLeft) {
    DamageableLight& lost = Member(20);
    DamageableLight& kept = Member(200);
    Watch({&lost, &kept});
    Engine::Object::Destroy(lost.GetSceneObject());
    // Lets the destruction take effect before the other member's health changes; the loss alone
    // raises nothing.
    Frames(1);
    EXPECT_EQ(heard.Raised, 0) << "nothing changed health yet";

    // 197 of 220: below 90 % only because the lost member's 20 still count.
    kept.AssignHP(197);

    EXPECT_EQ(heard.Raised, 1);
}

TEST_F(CutsceneHPListenerTest, HearsNothingAfterItsDestruction) {
    DamageableLight& module = Member(100);
    CutsceneHPListener& listener = Watch({&module});
    Engine::Object::Destroy(listener.GetSceneObject());
    Frames(1);

    // The member outlives the listener, so this change must not reach the destroyed one. A living
    // listener would have raised at 10 percent.
    module.AssignHP(10);

    EXPECT_EQ(heard.Raised, 0);
}

} // namespace
} // namespace RampartTests
