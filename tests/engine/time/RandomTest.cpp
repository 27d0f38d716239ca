/*
 * Checks the static Random facade: which generator answers it, how a seed restarts that generator,
 * and how a source is installed and removed. The source is shared state held by pointer, so the
 * fixture clears it after each test. What the sources themselves draw matters here just as
 * evidence of which one was asked.
 */
#include "engine/time/Random.h"

#include "engine/time/ScriptedRandom.h"
#include "engine/time/SeededRandom.h"

#include <gtest/gtest.h>

#include <vector>

namespace Engine {
namespace {

class RandomTest : public ::testing::Test {
protected:
    void TearDown() override { Random::SetSource(nullptr); }
};

std::vector<int> Draws(int count) {
    std::vector<int> values;
    for (int i = 0; i < count; ++i) {
        values.push_back(Random::Range(0, 1000));
    }
    return values;
}

TEST_F(RandomTest, InitStateMakesTheGameGeneratorReproducible) {
    Random::InitState(20240611u);
    std::vector<int> first = Draws(8);
    Random::InitState(20240611u);
    EXPECT_EQ(Draws(8), first);

    // A separate generator with the same seed must give the same eight numbers, which ties the
    // facade to SeededRandom and not merely to itself.
    SeededRandom reference(20240611u);
    std::vector<int> expected;
    for (int i = 0; i < 8; ++i) {
        expected.push_back(reference.Range(0, 1000));
    }
    EXPECT_EQ(first, expected) << "the facade draws from the same generator the game seeds";
}

TEST_F(RandomTest, InstalledSourceAnswersUntilRemoved) {
    RandomSource& game = Random::Source();
    // Scripted floats are the final answers, not fractions to be scaled: Range(1, 3) returns the
    // 2.0 as it stands.
    ScriptedRandom script({4}, {0.5f, 2.0f});
    Random::SetSource(&script);
    EXPECT_EQ(Random::Range(0, 10), 4);
    EXPECT_EQ(Random::Value(), 0.5f);
    EXPECT_EQ(Random::Range(1.0f, 3.0f), 2.0f);

    Random::SetSource(nullptr);
    EXPECT_EQ(&Random::Source(), &game);
}

TEST_F(RandomTest, DestroyedSourceGivesTheGameGeneratorBack) {
    // Taken before anything is installed, so it names the generator that must answer again
    // afterwards.
    RandomSource& game = Random::Source();
    {
        ScriptedRandom script;
        Random::SetSource(&script);
        EXPECT_EQ(&Random::Source(), &script);
    }
    EXPECT_EQ(&Random::Source(), &game);

    // A source that dies while another is installed leaves that one alone.
    ScriptedRandom kept;
    Random::SetSource(&kept);
    { SeededRandom unrelated(1u); }
    EXPECT_EQ(&Random::Source(), &kept);
}

} // namespace
} // namespace Engine
