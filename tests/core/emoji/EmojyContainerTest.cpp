/*
 * Checks how a container draws sprites at random while holding back the ones it drew recently, and
 * how the config maps an emoji type to its list. The fixture puts a seeded generator behind the
 * engine's global random source, so each run draws the same sequence. Sprites are told apart by
 * pointer.
 */
#include "core/emoji/EmojyContainer.h"

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/time/Random.h"
#include "engine/time/SeededRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace Rampart::Core::Emoji {
namespace {

using SpritePtr = std::shared_ptr<Engine::Sprite>;

class EmojyContainerTest : public ::testing::Test {
protected:
    EmojyContainerTest() : random(7) { Engine::Random::SetSource(&random); }
    // The global source points at a member, so it is cleared here, in the destructor body, before
    // that member is destroyed.
    ~EmojyContainerTest() override { Engine::Random::SetSource(nullptr); }

    static std::vector<SpritePtr> MakeSprites(int count) {
        auto texture = std::make_shared<Engine::Texture2D>(1, 1);
        std::vector<SpritePtr> sprites;
        for (int i = 0; i < count; ++i) {
            sprites.push_back(Engine::Sprite::Create(texture, {0, 0, 1, 1}, {0.5f, 0.5f}));
        }
        return sprites;
    }

    Engine::SeededRandom random;
};

TEST_F(EmojyContainerTest, FourSpritesWithAStackOfThreeRepeatWithPeriodFour) {
    std::vector<SpritePtr> sprites = MakeSprites(4);
    EmojyContainer container(EmojyType::Popups);
    std::vector<SpritePtr> drawn;
    // With four sprites and the last three held back, exactly one candidate is left from the
    // fourth draw on. After A, B, C, D the next draw can only be A, which gives the period of four
    // whatever the seed.
    for (int i = 0; i < 16; ++i) {
        drawn.push_back(container.GetSprite(sprites, 3));
    }
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(std::count(drawn.begin(), drawn.begin() + 4, drawn[i]), 1) << "first four all differ";
    }
    for (size_t i = 4; i < drawn.size(); ++i) {
        EXPECT_EQ(drawn[i], drawn[i - 4]) << i;
    }
    EXPECT_EQ(container.EmojyInJob().size(), 3u);
}

TEST_F(EmojyContainerTest, TwoSpritesWithAStackOfThreeFallBackToTheWholeList) {
    std::vector<SpritePtr> sprites = MakeSprites(2);
    EmojyContainer container(EmojyType::Step3);
    SpritePtr first = container.GetSprite(sprites, 3);
    SpritePtr second = container.GetSprite(sprites, 3);
    // One sprite is still free at the second draw, so it must differ from the first. From the
    // third draw both are held back, and the choice goes back to the whole list.
    EXPECT_NE(first, second);
    std::map<Engine::Sprite*, int> counts;
    for (int i = 0; i < 200; ++i) {
        counts[container.GetSprite(sprites, 3).get()]++;
    }
    ASSERT_EQ(counts.size(), 2u);
    // An even split of 200 draws would be 100 each; the bound of 50 rules out a fallback that
    // favours one sprite heavily.
    EXPECT_GT(counts[sprites[0].get()], 50);
    EXPECT_GT(counts[sprites[1].get()], 50);
    // The history holds three entries although only two sprites exist, so it contains a repeat.
    EXPECT_EQ(container.EmojyInJob().size(), 3u);
}

TEST_F(EmojyContainerTest, EmptyListGivesNullAndRecordsNothing) {
    EmojyContainer container(EmojyType::Step4);
    std::vector<SpritePtr> none;
    EXPECT_EQ(container.GetSprite(none, 3), nullptr);
    EXPECT_TRUE(container.EmojyInJob().empty());
}

TEST(EmojyConfigTest, EachTypeHasItsList) {
    EmojyConfig config;
    config.Popup = {"a"};
    config.StepThree = {"b"};
    config.StepFour = {"c"};
    config.ReturnPillow = {"d"};
    EXPECT_EQ(config.SpritesOf(EmojyType::Popups)[0], "a");
    EXPECT_EQ(config.SpritesOf(EmojyType::Step3)[0], "b");
    EXPECT_EQ(config.SpritesOf(EmojyType::Step4)[0], "c");
    EXPECT_EQ(config.SpritesOf(EmojyType::ReturnPillow)[0], "d");
    EXPECT_THROW(config.SpritesOf(static_cast<EmojyType>(9)), std::out_of_range);
}

} // namespace
} // namespace Rampart::Core::Emoji
