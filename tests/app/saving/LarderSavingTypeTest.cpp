// The key registry and the stored forms: the exact entries the store holds after each
// operation, since they are read back by every later build.

#include "app/saving/LarderSavingType.h"

#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "tests/app/saving/SavingTestSupport.h"

#include <clocale>
#include <locale>
#include <optional>
#include <tuple>

namespace RampartTests {
namespace {

using Entries = std::map<std::string, std::string>;
using Rampart::App::Saving::LarderSavingType;

// A small record for checking how structures are stored as text and read back.
struct Progress {
    int Level = 0;
    std::string Name;
    // Ties each name in the JSON text to its member. The text follows this order, Level before
    // Name.
    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("Level", &Progress::Level),
                               Engine::Field("Name", &Progress::Name));
    }
};

// Dump gives the whole store as text, with i, f or s before each value for its kind. Comparing it
// as a whole also catches an entry that should not be there.
class LarderSavingTypeTest : public SavingFixture {
protected:
    LarderSavingType backend;
};

TEST_F(LarderSavingTypeTest, RegistryHoldsExactEntriesThroughSaveDeleteAndSaveAgain) {
    backend.Save<int>("COMPLETED_LEVELS", 3);
    // A first save writes four entries: the value, the number of slots, the key's slot under "ss
    // i.", and the key's name under "ss." with that slot.
    const Entries afterFirst = {{"COMPLETED_LEVELS", "i:3"},
                                {"ss.keysCount", "i:1"},
                                {"ss i.COMPLETED_LEVELS", "i:0"},
                                {"ss.0", "s:COMPLETED_LEVELS"}};
    EXPECT_EQ(Dump(), afterFirst);

    // Saving a known key again changes its value and nothing in the registry.
    backend.Save<int>("COMPLETED_LEVELS", 4);
    Entries expected = afterFirst;
    expected["COMPLETED_LEVELS"] = "i:4";
    EXPECT_EQ(Dump(), expected);

    backend.Save<float>("Volume", 0.5f);
    // The new key takes the old count, 1, as its slot, and the count then rises to 2.
    expected.insert({{"Volume", "f:0.5"}, {"ss i.Volume", "i:1"}, {"ss.1", "s:Volume"}});
    expected["ss.keysCount"] = "i:2";
    EXPECT_EQ(Dump(), expected);
    EXPECT_EQ(backend.GetAllKeys(), (std::vector<std::string>{"COMPLETED_LEVELS", "Volume"}));

    backend.DeleteKey("COMPLETED_LEVELS");
    expected.erase("COMPLETED_LEVELS");
    // The slot number becomes -1, while "ss.0" and the count stay as they were, so "Volume" keeps
    // slot 1 and is still found.
    expected["ss i.COMPLETED_LEVELS"] = "i:-1";
    EXPECT_EQ(Dump(), expected);
    EXPECT_EQ(backend.GetAllKeys(), (std::vector<std::string>{"Volume"}));
    EXPECT_FALSE(backend.HasKey("COMPLETED_LEVELS")) << "only registry traces are left";

    // A deleted key keeps its slot and stays unlisted; the count does not grow.
    backend.Save<int>("COMPLETED_LEVELS", 9);
    expected["COMPLETED_LEVELS"] = "i:9";
    EXPECT_EQ(Dump(), expected);
    EXPECT_EQ(backend.GetAllKeys(), (std::vector<std::string>{"Volume"}));
}

TEST_F(LarderSavingTypeTest, DeletingANeverSavedKeyLeavesNoTraceAndItRegistersLater) {
    // A mark of -1 left here would make the later save treat the key as deleted and keep it out of
    // the listing.
    backend.DeleteKey("Ghost");
    EXPECT_EQ(Dump(), Entries{});
    backend.Save<std::string>("Ghost", "boo");
    EXPECT_EQ(
        Dump(),
        (Entries{{"Ghost", "s:boo"}, {"ss.keysCount", "i:1"}, {"ss i.Ghost", "i:0"}, {"ss.0", "s:Ghost"}}));
    EXPECT_EQ(backend.GetAllKeys(), std::vector<std::string>{"Ghost"});
}

TEST_F(LarderSavingTypeTest, DeleteAllForgetsTheKeptCountSoTheListingStartsOver) {
    backend.Save<int>("A", 1);
    backend.Save<int>("B", 2);
    backend.DeleteAll();
    EXPECT_TRUE(backend.GetAllKeys().empty());
    EXPECT_EQ(Dump(), Entries{});
    // With the old count of 2 still in memory, "C" would get slot 2. It has to start again at slot
    // 0 with a count of 1.
    backend.Save<int>("C", 3);
    EXPECT_EQ(Dump(), (Entries{{"C", "i:3"}, {"ss.keysCount", "i:1"}, {"ss i.C", "i:0"}, {"ss.0", "s:C"}}));
    EXPECT_EQ(backend.GetAllKeys(), std::vector<std::string>{"C"});
}

TEST_F(LarderSavingTypeTest, RecordsAreJsonTextAndEmptyOrDamagedTextReadsAsDefault) {
    backend.Save("ConstructorData", Progress{7, "Ada"});
    EXPECT_EQ(Dump()["ConstructorData"], R"(s:{"Level":7,"Name":"Ada"})");
    const Progress loaded = backend.Load("ConstructorData", Progress{});
    EXPECT_EQ(loaded.Level, 7);
    EXPECT_EQ(loaded.Name, "Ada");

    // An empty optional is stored as empty text. The key exists, yet loading it gives the caller's
    // default.
    backend.Save("Unlocks.X", std::optional<Progress>{});
    EXPECT_EQ(Dump()["Unlocks.X"], "s:");
    EXPECT_EQ(backend.Load("Unlocks.X", Progress{1, "default"}).Name, "default");

    Engine::LogCapture log;
    // Written past the backend to plant text that breaks off in the middle of the object.
    Engine::PlayerPrefs::SetString("MapData", "{\"Level\": 3,");
    EXPECT_EQ(backend.Load("MapData", Progress{5, "d"}).Level, 5);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "MapData"));
    // Valid JSON this time, but a list where an object is expected, which gives the default as
    // well.
    Engine::PlayerPrefs::SetString("MapData", "[1, 2]");
    EXPECT_EQ(backend.Load("MapData", Progress{5, "d"}).Level, 5);
}

TEST_F(LarderSavingTypeTest, LoadRawGivesEachKindAsClassicText) {
    // Values such as -1 and -2 often serve as the mark of a missing entry. Stored for real, they
    // must still be read as numbers.
    Engine::PlayerPrefs::SetInt("IntMinusOne", -1);
    Engine::PlayerPrefs::SetInt("IntMinusTwo", -2);
    Engine::PlayerPrefs::SetFloat("FloatMinusOne", -1.0f);
    Engine::PlayerPrefs::SetFloat("Half", 0.5f);
    Engine::PlayerPrefs::SetString("Text", "hello");
    Engine::PlayerPrefs::SetString("EmptyText", "");
    const std::vector<std::pair<const char*, const char*>> table = {
        {"IntMinusOne", "-1"}, {"IntMinusTwo", "-2"}, {"FloatMinusOne", "-1"}, {"Half", "0.5"},
        {"Text", "hello"},     {"EmptyText", ""},     {"Absent", ""},
    };
    // "EmptyText" and "Absent" give the same result, so a caller of LoadRaw cannot tell an empty
    // text from a missing key.
    for (const auto& [key, text] : table) {
        EXPECT_EQ(backend.LoadRaw(key), text) << key;
    }
}

TEST_F(LarderSavingTypeTest, SaveRawPicksTheKindForNewKeysAndKeepsTheKindOfOldOnes) {
    // One raw write: the kind the key already has, or null for a new key, then the text, whether
    // it is accepted, and the entry expected afterwards.
    struct Case {
        const char* Key;
        const char* Existing; // "i", "f", "s" or nullptr
        const char* Text;
        bool Stored;
        const char* Entry;
    };
    // For a new key the text decides: "42" is an int, "0.5" a float, and whatever is not wholly a
    // number stays text. For an old key its kind decides: "7" stays text in a text key, "3"
    // becomes a float in a float key, and "0.25" is refused by an int key.
    const std::vector<Case> table = {
        {"NewInt", nullptr, "42", true, "i:42"},
        {"NewFloat", nullptr, "0.5", true, "f:0.5"},
        {"NewText", nullptr, "0,5", true, "s:0,5"},
        {"NewWords", nullptr, "12abc", true, "s:12abc"},
        {"TextCounter", "s", "7", true, "s:7"},
        {"IntKey", "i", "8", true, "i:8"},
        {"IntKeyGivenFraction", "i", "0.25", false, "i:1"},
        {"FloatKeyGivenDigits", "f", "3", true, "f:3"},
        {"FloatKeyGivenWords", "f", "many", false, "f:1"},
    };
    Engine::LogCapture log;
    for (const Case& c : table) {
        if (c.Existing != nullptr) {
            std::string kind = c.Existing;
            // Each old key starts as 1 in its kind, so a refused write shows as "i:1" or "f:1",
            // the value left untouched.
            kind == "i"   ? Engine::PlayerPrefs::SetInt(c.Key, 1)
            : kind == "f" ? Engine::PlayerPrefs::SetFloat(c.Key, 1.0f)
                          : Engine::PlayerPrefs::SetString(c.Key, "1");
        }
        EXPECT_EQ(backend.SaveRaw(c.Key, c.Text), c.Stored) << c.Key;
        EXPECT_EQ(Dump()[c.Key], c.Entry) << c.Key;
    }
    EXPECT_EQ(Dump().count("ss.keysCount"), 0u) << "raw writes are not registered";
    // The text counter reads back as the text it holds, not as its default.
    EXPECT_EQ(backend.Load<std::string>("TextCounter", "0"), "7");
}

// A German machine's number format, for the C++ streams; the C library's follows
// when such a locale is installed.
struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // A single character of value 3, which means groups of three digits: a stream using it prints
    // 1234567 as "1.234.567".
    std::string do_grouping() const override { return "\3"; }
};

TEST_F(LarderSavingTypeTest, NumberTextIgnoresTheMachineLocale) {
    // Copied into a string, because a later setlocale call may overwrite the text behind the
    // returned pointer.
    const std::string previousC = std::setlocale(LC_NUMERIC, nullptr);
    // Returns null and changes nothing where the locale is not installed. The C++ streams still
    // get the comma from the next line.
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    // The locale object owns the facet and deletes it, so the bare new needs no delete. The call
    // returns the former global locale for the restoring below.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));

    Engine::PlayerPrefs::SetFloat("Half", 0.5f);
    Engine::PlayerPrefs::SetInt("Big", 1234567);
    // A stream that followed the global locale would give "0,5" here and "1.234.567" for the next
    // key.
    EXPECT_EQ(backend.LoadRaw("Half"), "0.5");
    EXPECT_EQ(backend.LoadRaw("Big"), "1234567");
    EXPECT_TRUE(backend.SaveRaw("Quarter", "0.25"));
    EXPECT_TRUE(backend.SaveRaw("Comma", "0,25"));
    EXPECT_EQ(Engine::PlayerPrefs::GetFloat("Quarter", -1.0f), 0.25f);
    EXPECT_EQ(Engine::PlayerPrefs::GetString("Comma"), "0,25") << "a comma is text, not a number";
    EXPECT_EQ(Rampart::App::Saving::FormatNumber(1.5), "1.5");
    EXPECT_EQ(Rampart::App::Saving::ParseDouble("1.5"), 1.5);

    // Both settings hold for the whole process, so later tests need them back. The C library's
    // comes second, since installing a named C++ locale sets the C locale too.
    std::locale::global(previous);
    std::setlocale(LC_NUMERIC, previousC.c_str());
}

} // namespace
} // namespace RampartTests
