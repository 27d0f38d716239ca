/*
 * Checks how a window's size and fullscreen flag are saved to a preferences store and read back.
 * Tests work on an in-memory store: they save a placement or spoil one stored key, load again, and
 * compare both the result and the warnings logged. Width and height stand or fall together, so one
 * bad side brings back 540 x 960, while the fullscreen flag falls back to windowed by itself.
 */
#include "engine/platform/WindowPrefs.h"

#include "engine/log/Contract.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

namespace Engine {

// Declared outside the unnamed namespace because GoogleTest finds it by argument-dependent lookup,
// which would not look in there for a type declared elsewhere.
void PrintTo(const WindowPlacement& placement, std::ostream* out) {
    *out << placement.Width << "x" << placement.Height
         << (placement.Fullscreen ? " fullscreen" : " windowed");
}

namespace {

class WindowPrefsTest : public ::testing::Test {
protected:
    std::unique_ptr<PrefsStore> store = PrefsStore::TryOpenInMemory();
    LogCapture log;
};

TEST_F(WindowPrefsTest, EmptyStoreGivesTheDefaultWindowQuietly) {
    ASSERT_NE(store, nullptr);

    EXPECT_EQ(WindowPrefs::Load(*store), (WindowPlacement{540, 960, false}));
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(WindowPrefsTest, SavedPlacementComesBackAndIsCommitted) {
    ASSERT_NE(store, nullptr);
    // The second placement sits on both limits, showing that 1 and 16384 are themselves accepted.
    for (WindowPlacement placement : {WindowPlacement{720, 1280, true}, WindowPlacement{1, 16384, false}}) {
        ASSERT_TRUE(WindowPrefs::Save(*store, placement));

        // WindowPrefs::Save commits the store itself; the caller needs no further store->Save().
        EXPECT_FALSE(store->HasUnsavedChanges());
        EXPECT_EQ(WindowPrefs::Load(*store), placement);
    }
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(WindowPrefsTest, SavingAnImpossibleSizeIsRefusedAndKeepsTheOldOne) {
    ASSERT_NE(store, nullptr);
    ASSERT_TRUE(WindowPrefs::Save(*store, {600, 900, false}));
    ContractAbortSuspension suspension;

    // One value just below the range and one just above it. Both pass fullscreen as true against
    // the stored false, so a partly written placement would show in the final Load.
    EXPECT_FALSE(WindowPrefs::Save(*store, {0, 900, true}));
    EXPECT_FALSE(WindowPrefs::Save(*store, {600, 16385, true}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "outside 1 to 16384"));
    EXPECT_EQ(WindowPrefs::Load(*store), (WindowPlacement{600, 900, false}));
}

struct DamageCase {
    const char* Name;
    std::function<void(PrefsStore&)> Damage;
    WindowPlacement Expected;
    // The key the warning names; empty when no warning is due.
    const char* WarnedKey;
};

void PrintTo(const DamageCase& test, std::ostream* out) {
    *out << test.Name;
}

class WindowPrefsDamage : public ::testing::TestWithParam<DamageCase> {};

// Each case starts from a good remembered window (700 × 1000, fullscreen) and spoils one value.
TEST_P(WindowPrefsDamage, FallsBackToTheDefault) {
    const DamageCase& test = GetParam();
    auto store = PrefsStore::TryOpenInMemory();
    ASSERT_NE(store, nullptr);
    ASSERT_TRUE(WindowPrefs::Save(*store, {700, 1000, true}));
    test.Damage(*store);
    // The damage is committed before the capture starts, so the counts below cover the messages of
    // Load alone.
    ASSERT_TRUE(store->Save());
    LogCapture log;

    EXPECT_EQ(WindowPrefs::Load(*store), test.Expected);
    if (*test.WarnedKey == '\0') {
        EXPECT_EQ(log.Count(LogLevel::Warning), 0);
    } else {
        // A single warning is due even when one bad side replaces both width and height.
        EXPECT_EQ(log.Count(LogLevel::Warning), 1);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, test.WarnedKey));
    }
}

// WidthZero, for example, leaves 0 x 1000 fullscreen in the store and must load as 540 x 960
// fullscreen: the good height goes too, the flag stays. A missing key is quiet, while a value out
// of range or of the wrong kind warns. The string "960" and the float 700 are refused although
// their numbers would fit.
const DamageCase DamageCases[] = {
    {"WidthMissing", [](PrefsStore& s) { s.DeleteKey("window.width"); }, {540, 960, true}, ""},
    {"HeightMissing", [](PrefsStore& s) { s.DeleteKey("window.height"); }, {540, 960, true}, ""},
    {"FullscreenMissing", [](PrefsStore& s) { s.DeleteKey("window.fullscreen"); }, {700, 1000, false}, ""},
    {"WidthZero", [](PrefsStore& s) { s.SetInt("window.width", 0); }, {540, 960, true}, "window.width"},
    {"HeightNegative",
     [](PrefsStore& s) { s.SetInt("window.height", -960); },
     {540, 960, true},
     "window.height"},
    {"WidthAbsurd", [](PrefsStore& s) { s.SetInt("window.width", 16385); }, {540, 960, true}, "window.width"},
    {"HeightAString",
     [](PrefsStore& s) { s.SetString("window.height", "960"); },
     {540, 960, true},
     "window.height"},
    {"WidthAFloat",
     [](PrefsStore& s) { s.SetFloat("window.width", 700.0f); },
     {540, 960, true},
     "window.width"},
    {"FullscreenTwo",
     [](PrefsStore& s) { s.SetInt("window.fullscreen", 2); },
     {700, 1000, false},
     "window.fullscreen"},
    {"FullscreenAString",
     [](PrefsStore& s) { s.SetString("window.fullscreen", "yes"); },
     {700, 1000, false},
     "window.fullscreen"},
};

INSTANTIATE_TEST_SUITE_P(WindowPrefs, WindowPrefsDamage, ::testing::ValuesIn(DamageCases),
                         [](const auto& param) { return std::string(param.param.Name); });

} // namespace
} // namespace Engine
