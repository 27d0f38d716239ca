/*
 * Checks that an asset reference is read from a path string in JSON, loads the asset behind it,
 * and shares one object between all references to that path. The fixture points the resource root
 * at a temporary folder, writes small note files there and empties the shared cache of notes
 * before and after each test. Both the root and the cache are global state, so a test that skipped
 * this would see another test's assets.
 */
#include "core/config/AssetReference.h"

#include "engine/json/Json.h"
#include "engine/resources/Resources.h"
#include "tests/engine/platform/TempDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

using Rampart::Core::Config::AssetReference;
using Rampart::Core::Config::ConfigError;
using Rampart::Core::Config::SharedAssets;

struct Note {
    int Value = 0;

    static constexpr auto Fields() { return std::make_tuple(Engine::Field("Value", &Note::Value)); }
};

// Holds a single reference and a list, so that errors and sharing can be checked for a plain field
// and for an indexed element.
struct NoteHolder {
    AssetReference<Note> First;
    std::vector<AssetReference<Note>> All;

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("First", &NoteHolder::First),
                               Engine::Field("All", &NoteHolder::All));
    }
};

class AssetReferenceTest : public ::testing::Test {
protected:
    // The old root is taken in the initializer list, before the body replaces it. The cache is
    // emptied so that notes are read from the files written here.
    AssetReferenceTest() : _previousRoot(Engine::Resources::Root()) {
        Engine::Resources::SetRoot(_root.Path());
        SharedAssets<Note>::ForgetAll();
        Write("Notes/One", R"({"Value": 1})");
        Write("Notes/Two", R"({"Value": 2})");
        Write("Notes/Broken", R"({"Value": "two"})");
    }
    ~AssetReferenceTest() override {
        // Run-time changes to a shared note, such as the 7 set below, must not reach the next
        // test.
        SharedAssets<Note>::ForgetAll();
        Engine::Resources::SetRoot(_previousRoot);
    }

    // Takes the path as a reference spells it: "Notes/One" becomes Notes/One.json under the root.
    // The temporary stream closes at the end of its statement, so the text is on disk before the
    // next read.
    void Write(const std::string& path, const std::string& text) {
        const std::filesystem::path file = _root.Path() / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    Engine::Testing::TempDirectory _root;
    std::filesystem::path _previousRoot;
};

// Every holder of a path shares one object, so run-time state kept on it is seen by all.
TEST_F(AssetReferenceTest, EveryReferenceToAPathSharesOneAssetForTheRun) {
    const NoteHolder holder = Engine::Json::Parse<NoteHolder>(
        R"({"First": "Notes/One", "All": ["Notes/Two", "Notes/One"]})", "holder");

    ASSERT_TRUE(holder.First);
    EXPECT_EQ(holder.First->Value, 1);
    ASSERT_EQ(holder.All.size(), 2u);
    EXPECT_EQ(holder.All[0]->Value, 2);
    EXPECT_EQ(holder.All[1].Get(), holder.First.Get());
    EXPECT_EQ(SharedAssets<Note>::Get("Notes/One").get(), holder.First.Get());

    // The holder is const, yet the asset it points to can be changed. The file now says 100 and
    // the shared object 7, so a repeated read that gives 7 can only have come from the cache.
    holder.First->Value = 7;
    Write("Notes/One", R"({"Value": 100})");
    EXPECT_EQ(Engine::Json::Parse<NoteHolder>(R"({"First": "Notes/One"})", "again").First->Value, 7)
        << "a second read loaded the file again instead of sharing the asset";
}

TEST_F(AssetReferenceTest, AReferenceWritesThePathItWasReadFromAndNoneAsNull) {
    // Null and the empty string both read as no reference, and both are written back as null.
    const NoteHolder holder =
        Engine::Json::Parse<NoteHolder>(R"({"First": "Notes/Two", "All": [null, ""]})", "holder");

    EXPECT_EQ(holder.First.Path(), "Notes/Two");
    ASSERT_EQ(holder.All.size(), 2u);
    EXPECT_FALSE(holder.All[0]);
    EXPECT_FALSE(holder.All[1]);
    EXPECT_EQ(Engine::Json::Write(holder, false), R"({"First":"Notes/Two","All":[null,null]})");
}

// A configuration naming an asset that is not there, or is broken, does not read: the
// message names the field and the asset (and the asset's own field).
TEST_F(AssetReferenceTest, AMissingOrBrokenAssetStopsTheReadNamingBoth) {
    struct Case {
        const char* Text;
        std::vector<std::string> Expected;
    };
    // The second case fails one level down: the message has to carry the list index, the asset's
    // file and the field inside that asset.
    const std::vector<Case> cases = {
        {R"({"First": "Notes/Three"})", {"holder", "'First'", "Notes/Three"}},
        {R"({"All": ["Notes/One", "Notes/Broken"]})", {"'All[1]'", "Notes/Broken.json", "'Value'"}},
        {R"({"First": 3})", {"'First'", "an asset path"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Text);
        try {
            (void)Engine::Json::Parse<NoteHolder>(test.Text, "holder");
            ADD_FAILURE() << "read without complaint";
        } catch (const Engine::JsonError& error) {
            for (const std::string& fragment : test.Expected) {
                EXPECT_NE(std::string(error.what()).find(fragment), std::string::npos) << error.what();
            }
        }
    }
    // Asked directly, without a JSON document around it, a missing asset raises ConfigError and
    // not the JsonError caught above.
    EXPECT_THROW(SharedAssets<Note>::Get("Notes/Three"), ConfigError);
}

// A failed request must leave no entry behind, or the file written afterwards would never be
// looked at.
TEST_F(AssetReferenceTest, AnAssetMendedAfterAFailedReadLoadsAtTheNextRequest) {
    EXPECT_THROW(SharedAssets<Note>::Get("Notes/Late"), ConfigError);

    Write("Notes/Late", R"({"Value": 5})");

    EXPECT_EQ(SharedAssets<Note>::Get("Notes/Late")->Value, 5);
}

} // namespace
