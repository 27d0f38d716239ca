/*
 * Checks the pool component that makes copies of its blueprint under itself, on demand, and keeps
 * returned ones only up to a maximum. Initialize has to come before any other use, and a second
 * call changes nothing. A subclass hooks into creation by overriding CreateSetup, which the test
 * pool uses to tell each voice its owner.
 */
#include "core/pools/PoolerBase.h"

#include "engine/log/Contract.h"
#include "engine/log/Log.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace RampartTests {
namespace {

using namespace Engine;
using Rampart::Core::Pools::PoolerBase;

class Voice : public Behaviour {
public:
    Ref<Behaviour> Owner;
};

// Gives each copy its pool, as the sound-source pool does.
class VoicePool : public PoolerBase<Voice> {
protected:
    // The base call makes the copy and the override only adds the owner. As a Ref, it can be found
    // dead if the voice outlives its pool.
    Voice& CreateSetup() override {
        Voice& voice = PoolerBase<Voice>::CreateSetup();
        voice.Owner = Ref<Behaviour>(this);
        return voice;
    }
};

class EnginePoolComponent : public EngineFixture {
protected:
    EnginePoolComponent() {
        runtime.Templates().Register("Voice", []() -> SceneObject& {
            SceneObject& root = SceneObject::Create("Voice");
            root.AddComponent<Voice>();
            return root;
        });
        pool = &SceneObject::Create("Voices").AddComponent<VoicePool>();
        pool->_blueprint = Template{"Voice"};
    }
    VoicePool* pool = nullptr;
};

TEST_F(EnginePoolComponent, UseBeforeInitializeRaises) {
    // The unary plus turns each lambda into a plain function pointer. Without it the two would
    // have different closure types and the loop's list could not be deduced.
    for (auto use : {+[](VoicePool& p) { p.Pool(); },
                     +[](VoicePool& p) {
                         p.Get();
                     }}) {
        try {
            use(*pool);
            FAIL() << "must raise";
        } catch (const std::logic_error& error) {
            EXPECT_STREQ(error.what(), "You need to call InitPool before using it.");
        }
    }
    Voice& loose = SceneObject::Create("Loose").AddComponent<Voice>();
    EXPECT_THROW(pool->Release(loose), std::logic_error);
}

TEST_F(EnginePoolComponent, MakesUnderItselfOnDemandAndDestroysWhatComesBackBeyondTheMaximum) {
    // The 5 creates no objects, as the empty child list shows; the 20 limits how many returned
    // copies are kept.
    pool->Initialize(5, 20, true);
    EXPECT_EQ(pool->GetSceneObject().ChildCount(), 0) << "nothing is made in advance";
    std::vector<Voice*> voices;
    for (int i = 0; i < 21; ++i) {
        voices.push_back(&pool->Get());
        EXPECT_TRUE(voices.back()->GetSceneObject().ActiveSelf());
        EXPECT_EQ(voices.back()->Owner, pool);
    }
    EXPECT_EQ(pool->GetSceneObject().ChildCount(), 21);
    // The raw pointer in the vector dangles once this voice is destroyed, so its end is checked
    // through a Ref.
    Ref<Voice> last(voices.back());
    // Returned in the order taken: indices 0 to 19 fill the pool, and index 20 finds it full.
    for (Voice* voice : voices) {
        pool->Release(*voice);
    }
    Frames(1);
    EXPECT_FALSE(last) << "the 21st returned while 20 were kept is destroyed";
    EXPECT_EQ(pool->GetSceneObject().ChildCount(), 20);
    EXPECT_EQ(pool->Pool().CountInactive(), 20);
    EXPECT_FALSE(voices.front()->GetSceneObject().ActiveSelf());
    EXPECT_EQ(&pool->Get(), voices[19]) << "the last one kept goes out first";
}

TEST_F(EnginePoolComponent, ASecondReleaseAndASecondInitializeAreRefused) {
    // In force before the two misuses below, which are to show up as logged errors and must not
    // end the test run.
    ContractAbortSuspension suspension;
    LogCapture log;
    pool->Initialize(2, 4, true);
    Voice& voice = pool->Get();
    pool->Release(voice);
    pool->Release(voice);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "already returned"));
    EXPECT_EQ(pool->Pool().CountInactive(), 1);

    pool->Initialize(1, 1, false);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "its pool exists already"));
    // Still the 4 of the first call, not the 1 of the refused one.
    EXPECT_EQ(pool->Pool().MaxKept(), 4);
}

} // namespace
} // namespace RampartTests
