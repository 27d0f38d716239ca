/*
 * Checks that text is drawn into textures, that finished runs are cached and that the font path is
 * found. Rendering looks up the text and size together, draws on a miss and drops the least
 * recently used run once the bound is passed; the render count goes up with drawing and not with
 * cache hits, which is how the tests tell the two apart. Tests that draw are skipped on a machine
 * without the font, while the missing-font and path tests run anywhere.
 */
#include "engine/ui/TextRasterizer.h"

#include "engine/log/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/FontLocator.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace RampartTests {
namespace {

using namespace Engine;

class TextRasterizerTest : public ::testing::Test {
protected:
    // A skip in SetUp also keeps the test body from running, so the bodies may take the font for
    // granted.
    void SetUp() override {
        if (!FontLocator::Exists(FontLocator::FontPath())) {
            GTEST_SKIP() << "no font at " << FontLocator::FontPath();
        }
    }

    // Looks for one pixel that is mostly opaque and almost pure white. Faint edge pixels don't
    // count, so a run of nothing but blur or of another colour fails.
    static bool HasGlyphPixels(const TextRun& run) {
        for (const Color& pixel : run.Texture->Pixels()) {
            if (pixel.a > 0.5f && pixel.r > 0.99f && pixel.g > 0.99f && pixel.b > 0.99f) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(TextRasterizerTest, DrawsLatinCyrillicAndCjkWhiteOnTransparent) {
    TextRasterizer texts(FontLocator::FontPath());
    ASSERT_TRUE(texts.IsAvailable());
    for (const char* sample : {"Level 7", "Уровень", "关卡 {0}", "等级 "}) {
        const TextRun* run = texts.Render(sample, 24);
        // An assertion and not an expectation, because the lines below dereference the run.
        ASSERT_NE(run, nullptr) << sample;
        EXPECT_GT(run->Width, 10) << sample;
        EXPECT_GT(run->Height, 10) << sample;
        ASSERT_NE(run->Texture, nullptr);
        EXPECT_EQ(run->Texture->Width(), run->Width);
        EXPECT_TRUE(HasGlyphPixels(*run)) << sample;
        // Measuring may differ from the drawn width by up to two pixels, and the last sample, with
        // its trailing space, is held to that too.
        EXPECT_NEAR(texts.Measure(sample, 24), static_cast<float>(run->Width), 2.0f) << sample;
    }
    // Transparent around the glyphs: the corner pixel of a run is empty.
    EXPECT_LT(texts.Render("Уровень", 24)->Texture->GetPixel(0, 0).a, 0.1f);
    EXPECT_GT(texts.LineHeight(24), 20.0f);
    EXPECT_EQ(texts.Render("", 24), nullptr);
}

TEST_F(TextRasterizerTest, CacheDrawsEachTextAndSizeOnce) {
    TextRasterizer texts(FontLocator::FontPath());
    const TextRun* first = texts.Render("Wave 3", 20);
    ASSERT_NE(first, nullptr);
    // Holding a share of the texture keeps it alive, so a later texture cannot turn up at the same
    // address and compare equal by chance.
    std::shared_ptr<Texture2D> texture = first->Texture;
    EXPECT_EQ(texts.Render("Wave 3", 20)->Texture, texture);
    EXPECT_EQ(texts.RenderCount(), 1u);

    EXPECT_NE(texts.Render("Wave 4", 20)->Texture, texture);
    EXPECT_EQ(texts.RenderCount(), 2u);
    EXPECT_NE(texts.Render("Wave 3", 21)->Texture, texture);
    EXPECT_EQ(texts.RenderCount(), 3u);
    EXPECT_EQ(texts.CachedCount(), 3u);
}

TEST_F(TextRasterizerTest, BoundEvictsTheLeastRecentlyUsedRun) {
    // The second argument bounds the cache to two runs.
    TextRasterizer texts(FontLocator::FontPath(), 2);
    texts.Render("a", 16);
    texts.Render("b", 16);
    texts.Render("a", 16); // "a" is now the most recent
    texts.Render("c", 16); // so "b" goes
    EXPECT_EQ(texts.CachedCount(), 2u);
    EXPECT_EQ(texts.RenderCount(), 3u);
    // Both are still cached, so the count stays at 3. Drawing "b" again raises it to 4 and pushes
    // out another run, which keeps two in the cache.
    texts.Render("a", 16);
    texts.Render("c", 16);
    EXPECT_EQ(texts.RenderCount(), 3u);
    texts.Render("b", 16);
    EXPECT_EQ(texts.RenderCount(), 4u);
    EXPECT_EQ(texts.CachedCount(), 2u);
}

TEST(TextRasterizerMissingFont, WarnsOnceAndDrawsNothing) {
    LogCapture log;
    TextRasterizer texts("/nonexistent/fonts/missing.ttf");
    EXPECT_FALSE(texts.IsAvailable());
    EXPECT_EQ(texts.Render("Score", 24), nullptr);
    EXPECT_EQ(texts.Render("Уровень", 32), nullptr);
    EXPECT_FLOAT_EQ(texts.Measure("Score", 24), 0.0f);
    // Two renders and a measurement with a missing font leave a single warning in the log, which
    // names the path.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "/nonexistent/fonts/missing.ttf"));
    EXPECT_EQ(texts.RenderCount(), 0u);
}

// Sets the variable for one test and puts back what was there.
class FontVariable {
public:
    FontVariable() {
        if (const char* value = std::getenv(FontLocator::EnvironmentVariable)) {
            // Copies the text, because the pointer from getenv may become invalid once the
            // variable is changed.
            _saved = value;
        }
    }
    ~FontVariable() {
        if (_saved) {
            setenv(FontLocator::EnvironmentVariable, _saved->c_str(), 1);
        } else {
            unsetenv(FontLocator::EnvironmentVariable);
        }
    }

private:
    // Empty when the variable was not set at all, which differs from being set to an empty string;
    // the destructor then removes the variable.
    std::optional<std::string> _saved;
};

TEST(FontLocator, TheVariableWinsAndAnEmptyOneFallsBackToTheDefault) {
    // Must come before the first setenv, so that it saves the value from outside the test.
    FontVariable restore;
    setenv(FontLocator::EnvironmentVariable, "/opt/fonts/game.ttf", 1);
    EXPECT_EQ(FontLocator::FontPath(), "/opt/fonts/game.ttf");
    setenv(FontLocator::EnvironmentVariable, "", 1);
    EXPECT_EQ(FontLocator::FontPath(), FontLocator::DefaultPath);
    unsetenv(FontLocator::EnvironmentVariable);
    EXPECT_EQ(FontLocator::FontPath(), FontLocator::DefaultPath);
    EXPECT_FALSE(FontLocator::Exists("/nonexistent/fonts/missing.ttf"));
}

} // namespace
} // namespace RampartTests
