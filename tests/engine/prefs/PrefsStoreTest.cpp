// What a store holds, run against both backends. The file backend saves and reopens
// through a fresh connection before it checks again, which is what the next run of
// the game would read.

#include "engine/prefs/PrefsStore.h"

#include "tests/engine/platform/TempDirectory.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

namespace Engine {
namespace {

namespace fs = std::filesystem;
using Testing::TempDirectory;

using Value = std::variant<int, float, std::string>;
// Indexed by Value::index(), as are Sentinel's table and the switch in Read: 0 is int, 1 float, 2
// string. A change to the order of the variant's alternatives has to be made in all of them
// together.
constexpr const char* KindNames[] = {"int", "float", "string"};

// The kind written is the alternative the variant holds, so Value("12") goes through SetString and
// is never turned into an int on the test's side.
void Set(PrefsStore& store, const std::string& key, const Value& value) {
    if (const int* number = std::get_if<int>(&value)) {
        store.SetInt(key, *number);
    } else if (const float* real = std::get_if<float>(&value)) {
        store.SetFloat(key, *real);
    } else {
        store.SetString(key, std::get<std::string>(value));
    }
}

// A default of the given kind (variant index) that no test stores, so a read that
// returns it cannot have found a value.
Value Sentinel(size_t kind) {
    static const Value sentinels[] = {Value(-424242), Value(-4242.5f), Value(std::string("<sentinel>"))};
    return sentinels[kind];
}

// Asks for the kind given by the caller, whatever kind the key was last written as. A missing key
// or another stored kind therefore shows up as the sentinel. The kind has to be below 3, since it
// also indexes the sentinel table.
Value Read(const PrefsStore& store, const std::string& key, size_t kind) {
    Value fallback = Sentinel(kind);
    switch (kind) {
    case 0:
        return store.GetInt(key, std::get<int>(fallback));
    case 1:
        return store.GetFloat(key, std::get<float>(fallback));
    default:
        return store.GetString(key, std::get<std::string>(fallback));
    }
}

// Floats compare by bit pattern: NaN == NaN and -0 != +0 here, as storage must keep them.
bool SameBits(const Value& a, const Value& b) {
    // Has to come first: std::get<float>(b) below throws if b holds another alternative.
    if (a.index() != b.index()) {
        return false;
    }
    if (const float* real = std::get_if<float>(&a)) {
        // With plain ==, 0.0f (0x00000000) and -0.0f (0x80000000) would count as equal and hide a
        // lost sign, while a NaN that was kept exactly would count as a mismatch.
        return std::bit_cast<uint32_t>(*real) == std::bit_cast<uint32_t>(std::get<float>(b));
    }
    return a == b;
}

// Text for failure messages. Floats are shown as their bits because std::to_string prints six
// decimals, which would make denorm_min and 0.0f look the same.
std::string Describe(const Value& value) {
    if (const int* number = std::get_if<int>(&value)) {
        return "int " + std::to_string(*number);
    }
    if (const float* real = std::get_if<float>(&value)) {
        return "float bits " + std::to_string(std::bit_cast<uint32_t>(*real));
    }
    const std::string& text = std::get<std::string>(value);
    // The full size is given because the text is cut to 40 bytes, which keeps the 100000-byte
    // value from flooding the log. The cut counts bytes, so it can fall inside a UTF-8 character.
    return "string of " + std::to_string(text.size()) + " bytes \"" + text.substr(0, 40) + "\"";
}

enum class Backend { InMemory, File };

// GoogleTest finds this by argument-dependent lookup, and PrintToStringParamName uses its output
// as the test name suffix. The texts must therefore differ and hold only characters allowed in a
// test name.
void PrintTo(Backend backend, std::ostream* out) {
    *out << (backend == Backend::InMemory ? "InMemory" : "File");
}

// GoogleTest builds a new fixture for each test and parameter, so tests share neither a store nor
// a temporary directory.
class PrefsStoreTest : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override {
        _store = Open();
        // A fatal failure in SetUp skips the test body, so Store() is not called on a null pointer
        // when the first open fails.
        ASSERT_NE(_store, nullptr);
    }

    std::unique_ptr<PrefsStore> Open() {
        if (GetParam() == Backend::InMemory) {
            return PrefsStore::TryOpenInMemory();
        }
        return PrefsStore::TryOpen(_temp.Path() / PrefsStore::FileName);
    }

    // Saves; a file store is then closed and opened again.
    void SaveAndReopen() {
        ASSERT_TRUE(_store->Save());
        if (GetParam() == Backend::File) {
            // Assigning Open() directly would open the second store while the first still existed,
            // since the right side is evaluated before the old pointer is released.
            _store.reset();
            _store = Open();
            ASSERT_NE(_store, nullptr);
        }
    }

    PrefsStore& Store() { return *_store; }

private:
    // Declared before _store because members are destroyed in reverse order: the store goes first,
    // and only then the directory that holds its file.
    TempDirectory _temp;
    std::unique_ptr<PrefsStore> _store;
};

TEST_P(PrefsStoreTest, EachKindReadsBackExactlyAsWritten) {
    const std::vector<Value> values = {
        0,
        1,
        -1,
        std::numeric_limits<int>::max(),
        std::numeric_limits<int>::min(),
        0.0f,
        -0.0f,
        0.1f,
        -3.25e-7f,
        std::numeric_limits<float>::denorm_min(),
        std::numeric_limits<float>::max(),
        std::numeric_limits<float>::lowest(),
        std::numeric_limits<float>::infinity(),
        -std::numeric_limits<float>::infinity(),
        std::numeric_limits<float>::quiet_NaN(),
        std::bit_cast<float>(uint32_t{0xffa00001}), // negative NaN with a payload
        std::string(),
        std::string("plain"),
        std::string("12"),  // must stay text, not become a number
        std::string("1.5"), // likewise
        std::string("Привет, мир · 世界 · 🎯"),
        std::string("nul\0inside", 10),
        std::string("'); DELETE FROM prefs; --"),
        std::string(100000, 'x'),
    };
    // Every value is written before the first is read, under its own key "value0" to "value23", so
    // a write that disturbs a neighbouring key is noticed too.
    for (size_t i = 0; i < values.size(); ++i) {
        Set(Store(), "value" + std::to_string(i), values[i]);
    }
    // Pass 0 reads what was just set, before any save. Pass 1 reads after the SaveAndReopen that
    // ends pass 0, so the pass number in a failure tells which side of the save lost the value.
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t i = 0; i < values.size(); ++i) {
            Value read = Read(Store(), "value" + std::to_string(i), values[i].index());
            EXPECT_TRUE(SameBits(read, values[i]))
                << "pass " << pass << ": wrote " << Describe(values[i]) << ", read " << Describe(read);
        }
        SaveAndReopen();
    }
}

TEST_P(PrefsStoreTest, AbsentKeysReadTheDefault) {
    Store().SetInt("Present", 5);
    SaveAndReopen();
    // "present" differs from the stored "Present" only in case, so a store that ignored case would
    // fail here. The empty key is looked up like any other name.
    for (const std::string key : {"Absent", "present", ""}) {
        EXPECT_FALSE(Store().HasKey(key)) << key;
        EXPECT_EQ(Store().GetInt(key), 0);
        EXPECT_EQ(Store().GetInt(key, 17), 17);
        EXPECT_EQ(Store().GetFloat(key), 0.0f);
        EXPECT_EQ(Store().GetFloat(key, 2.5f), 2.5f);
        EXPECT_EQ(Store().GetString(key), "");
        EXPECT_EQ(Store().GetString(key, "fallback"), "fallback");
    }
}

// Every ordered pair of kinds: the second write wins, its kind included, so reading
// the key as the first kind (when different) gives the default.
TEST_P(PrefsStoreTest, TheLastWriteDecidesTheKind) {
    // All six values differ from each other and from the sentinels, so a wrong result shows which
    // write it came from.
    const Value first[] = {Value(11), Value(1.25f), Value(std::string("first"))};
    const Value second[] = {Value(22), Value(2.5f), Value(std::string("second"))};
    for (size_t a = 0; a < 3; ++a) {
        for (size_t b = 0; b < 3; ++b) {
            std::string key = std::string(KindNames[a]) + "-then-" + KindNames[b];
            Set(Store(), key, first[a]);
            Set(Store(), key, second[b]);
        }
    }
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t a = 0; a < 3; ++a) {
            for (size_t b = 0; b < 3; ++b) {
                std::string key = std::string(KindNames[a]) + "-then-" + KindNames[b];
                EXPECT_TRUE(Store().HasKey(key)) << key;
                for (size_t read = 0; read < 3; ++read) {
                    // For "int-then-float", reading as float must give 2.5, reading as int gives
                    // -424242 and not the old 11, and reading as string gives "<sentinel>".
                    Value expected = read == b ? second[b] : Sentinel(read);
                    Value got = Read(Store(), key, read);
                    EXPECT_TRUE(SameBits(got, expected)) << "pass " << pass << ": " << key << " read as "
                                                         << KindNames[read] << " gave " << Describe(got);
                }
            }
        }
        SaveAndReopen();
    }
}

TEST_P(PrefsStoreTest, DeleteKeyRemovesOnlyThatKey) {
    Store().SetInt("Level", 3);
    Store().SetFloat("Volume", 0.5f);
    Store().SetString("Name", "Ada");
    // Saving before the delete means the file backend has to remove a value already on disk, not
    // just drop a pending write.
    SaveAndReopen();

    Store().DeleteKey("Volume");
    // Deleting a key that was never written must leave the other entries as they are.
    Store().DeleteKey("NeverSet");
    EXPECT_FALSE(Store().HasKey("Volume"));
    EXPECT_EQ(Store().GetFloat("Volume", 9.0f), 9.0f);
    SaveAndReopen();

    EXPECT_FALSE(Store().HasKey("Volume"));
    EXPECT_TRUE(Store().HasKey("Level"));
    EXPECT_TRUE(Store().HasKey("Name"));
    EXPECT_EQ(Store().GetInt("Level"), 3);
    EXPECT_EQ(Store().GetString("Name"), "Ada");
}

TEST_P(PrefsStoreTest, DeleteAllEmptiesTheStoreAndItStaysUsable) {
    for (int i = 0; i < 20; ++i) {
        Store().SetInt("Key" + std::to_string(i), i);
    }
    Store().SetString("Name", "Ada");
    SaveAndReopen();

    Store().DeleteAll();
    // Written after DeleteAll but before the save, so the reset must not also wipe what follows
    // it.
    Store().SetInt("AfterReset", 1);
    SaveAndReopen();

    for (int i = 0; i < 20; ++i) {
        EXPECT_FALSE(Store().HasKey("Key" + std::to_string(i)));
    }
    EXPECT_FALSE(Store().HasKey("Name"));
    EXPECT_EQ(Store().GetInt("AfterReset"), 1);
}

// Keys are data: quoting, SQL, LIKE wildcards, case and non-ASCII text must neither
// break a statement nor reach another key.
TEST_P(PrefsStoreTest, KeysAreStoredAsPlainData) {
    const std::vector<std::string> keys = {
        "'",
        "\"",
        "''",
        "x' OR '1'='1",
        "'; DROP TABLE prefs; --",
        "Robert'); DELETE FROM prefs WHERE ('1'='1",
        "%",
        "a_c",
        "key",
        "KEY",
        "back\\slash",
        "line\nbreak",
        std::string("nul\0key", 7),
        "ключ",
        "鍵",
        "🎯 target",
        "",
    };
    for (size_t i = 0; i < keys.size(); ++i) {
        // The offset of 100 keeps the first key's value away from 0, which GetInt returns for a
        // missing key.
        Store().SetInt(keys[i], static_cast<int>(i) + 100);
    }
    Store().SetString("Control", "untouched");
    SaveAndReopen();

    // Reading only after all writes exposes keys that were merged: if "key" and "KEY" shared an
    // entry, "key" would read 109 instead of 108.
    for (size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(Store().GetInt(keys[i]), static_cast<int>(i) + 100) << "key \"" << keys[i] << "\"";
    }
    // Each would be found if keys were matched loosely: "abc" through a_c as a wildcard pattern,
    // "Key" by ignoring case, "nul" by cutting a key at its zero byte.
    for (const std::string nearMiss : {"abc", "Key", "x", "nul", "''''", "a"}) {
        EXPECT_FALSE(Store().HasKey(nearMiss)) << nearMiss;
    }
    EXPECT_EQ(Store().GetString("Control"), "untouched");

    // Spliced into a statement as text, the first key would make the condition true for every row,
    // and "%" used as a pattern would match every key. The checks below show that only these two
    // entries go.
    Store().DeleteKey("x' OR '1'='1");
    Store().DeleteKey("%");
    SaveAndReopen();
    EXPECT_FALSE(Store().HasKey("x' OR '1'='1"));
    EXPECT_FALSE(Store().HasKey("%"));
    EXPECT_EQ(Store().GetInt("'"), 100);
    EXPECT_EQ(Store().GetInt("a_c"), 107);
    EXPECT_EQ(Store().GetString("Control"), "untouched");
}

INSTANTIATE_TEST_SUITE_P(Backends, PrefsStoreTest, ::testing::Values(Backend::InMemory, Backend::File),
                         ::testing::PrintToStringParamName());

} // namespace
} // namespace Engine
