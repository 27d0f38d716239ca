/*
 * Writes small settings files into a temporary folder, points the resource root at it and checks
 * what the loader, the layer lookups and a running physics world make of them. The order matters:
 * the root and the file have to be in place before physics is first used or the settings are
 * loaded. Each fixture puts the root back when it ends, so the last test, which uses no fixture,
 * reads the game's own file from the default root. Failures are checked twice, in the loader and
 * through an engine started on the same file.
 */
#include "engine/physics/PhysicsSettings.h"

#include "engine/json/JsonError.h"
#include "engine/resources/Resources.h"
#include "tests/engine/physics/PhysicsFixture.h"
#include "tests/engine/platform/TempDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

using Engine::JsonError;
using Engine::LayerMask;
using Engine::Physics;
using Engine::PhysicsSettings;
using Engine::Resources;
using Engine::Vector3;

// Creates the folder if needed and replaces an earlier file, so a loop can call it once per case.
// The temporary stream is flushed and closed at the end of the statement, before anything loads
// the file.
void WriteSettings(const std::filesystem::path& root, const std::string& text) {
    std::filesystem::create_directories(root / "ProjectSettings");
    std::ofstream(root / "ProjectSettings/Physics.json") << text;
}

// Points the resources at a fresh folder before the engine (and its physics world) starts.
class SettingsRoot {
public:
    SettingsRoot() { Resources::SetRoot(_folder.Path()); }
    // Runs before the member folder is destroyed, so the root is reset while the folder still
    // exists.
    ~SettingsRoot() { Resources::SetRoot({}); }
    const std::filesystem::path& Path() const { return _folder.Path(); }

private:
    Engine::Testing::TempDirectory _folder;
};

class PhysicsSettingsTest : public ::testing::Test {
protected:
    // A member, so it is set before the test body runs and outlives an engine created as a local
    // in that body.
    SettingsRoot root;
};

// The engine's physics world comes up on first use, after the settings file is in place.
class PhysicsSettingsFileTest : public RampartTests::PhysicsFixture {
protected:
    PhysicsSettingsFileTest() {
        // The base fixture is already built at this point, so nothing in it may use physics before
        // this body has written the file.
        Resources::SetRoot(settings.Path());
        WriteSettings(settings.Path(), R"({
            "Gravity": {"x": 0, "y": -2, "z": 0},
            "QueriesHitTriggers": false,
            "Layers": [{"Index": 0, "Name": "Default"}, {"Index": 8, "Name": "Floor"},
                       {"Index": 12, "Name": "Ghosts"}],
            "IgnoredCollisions": [{"A": "Ghosts", "B": "Floor"}]
        })");
    }
    ~PhysicsSettingsFileTest() override { Resources::SetRoot({}); }

    // Built before the constructor's body needs its path, and destroyed after the destructor's
    // body has reset the root.
    Engine::Testing::TempDirectory settings;
};

TEST_F(PhysicsSettingsFileTest, LayerNamesGravityTriggersAndTheMatrixComeFromTheFile) {
    EXPECT_EQ(LayerMask::NameToLayer("Ghosts"), 12);
    // An unknown name gives -1, not 0, which is a valid layer.
    EXPECT_EQ(LayerMask::NameToLayer("Water"), -1);
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);
    EXPECT_EQ(LayerMask::LayerToName(8), "Floor");
    EXPECT_EQ(LayerMask::LayerToName(4), "");
    EXPECT_EQ(LayerMask::LayerToName(40), "");
    // GetMask sets one bit per known name and skips the unknown one: bits 8 and 12 remain.
    EXPECT_EQ(LayerMask::GetMask("Floor", "Ghosts", "Nobody"), (1 << 8) | (1 << 12));
    EXPECT_EQ(Physics::Gravity(), Vector3(0.0f, -2.0f, 0.0f));
    EXPECT_FALSE(Physics::QueriesHitTriggers());
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(8, 12));
    // The file lists the pair once, as Ghosts and Floor, and it must hold in both orders. Floor
    // against itself stays on.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(12, 8));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 8));

    // A ghost passes through the floor, a plain box lands on it.
    MakeFloor().GetSceneObject().SetLayer(8);
    Engine::Rigidbody& ghost =
        MakeBox("Ghost", {-2.0f, 1.0f, 0.0f}).GetSceneObject().AddComponent<Engine::Rigidbody>();
    // The layer is set after the body was added but before the first step, so the very first
    // contact test already uses it.
    ghost.GetSceneObject().SetLayer(12);
    Engine::Rigidbody& crate =
        MakeBox("Crate", {2.0f, 1.0f, 0.0f}).GetSceneObject().AddComponent<Engine::Rigidbody>();
    // 150 steps are 3 s. At the file's gravity of 2 the ghost falls about 9 m and is far below the
    // floor, while the crate needs about 0.7 s for its half metre and comes to rest with its
    // centre at 0.5.
    Simulate(150);
    EXPECT_LT(ghost.Position().y, -1.0f);
    EXPECT_NEAR(crate.Position().y, 0.5f, 0.03f);
}

TEST_F(PhysicsSettingsTest, AMissingFileGivesTheBuiltInLayers) {
    // The folder is still empty, so this shows the defaults: a missing file is not an error.
    PhysicsSettings settings = PhysicsSettings::Load();
    EXPECT_EQ(settings.Gravity, Vector3(0.0f, -9.81f, 0.0f));
    EXPECT_TRUE(settings.QueriesHitTriggers);
    EXPECT_TRUE(settings.IgnoredCollisions.empty());
    Engine::Runtime runtime;
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(LayerMask::NameToLayer("Water"), 4);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    // The built-in set has no Floor; that name has to come from a file.
    EXPECT_EQ(LayerMask::NameToLayer("Floor"), -1);
}

TEST_F(PhysicsSettingsTest, ABrokenFileIsAnErrorNamingTheFileAndTheField) {
    struct Case {
        const char* Json;
        // Text the message must contain. For a duplicate it is the later entry, the one that
        // clashes with what was read before. The cut-off file has no field to blame, so its
        // message has to give a line instead.
        const char* Field;
    };
    const Case cases[] = {
        {R"({"Layers": [{"Index": 0, "Name": "Default"}, {"Index": 40, "Name": "Far"}]})", "Layers[1].Index"},
        {R"({"Layers": [{"Index": 8, "Name": "Floor"}, {"Index": 9, "Name": "Floor"}]})", "Layers[1].Name"},
        {R"({"Layers": [{"Index": 8, "Name": "Floor"}, {"Index": 8, "Name": "Ground"}]})", "Layers[1].Index"},
        {R"({"Layers": [{"Index": 8, "Name": ""}]})", "Layers[0].Name"},
        {R"({"IgnoredCollisions": [{"A": "Default", "B": "Nobody"}]})", "IgnoredCollisions[0].B"},
        {R"({"Gravity": 3})", "Gravity"},
        {R"({"Layers": [)", "line"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Json);
        WriteSettings(root.Path(), c.Json);
        try {
            PhysicsSettings::Load();
            // Reached just when the load did not throw. It records the failure and lets the
            // remaining cases run.
            ADD_FAILURE() << "no error";
        } catch (const JsonError& error) {
            EXPECT_NE(std::string(error.what()).find("ProjectSettings/Physics.json"), std::string::npos)
                << error.what();
            EXPECT_NE(std::string(error.what()).find(c.Field), std::string::npos) << error.what();
        }
        // An engine on such a file has no physics: every use says why.
        Engine::Runtime runtime;
        // Creating the engine on a broken file succeeds; the error comes out when its physics is
        // asked for. The engine is local to the loop, so the next case starts a new one on its own
        // file.
        EXPECT_THROW(runtime.Physics(), JsonError);
    }
}

TEST_F(PhysicsSettingsTest, LayerNamesAreReadFromTheFileWhenNoEngineRuns) {
    // A running engine could answer from the settings it already has, so the test makes sure there
    // is none before it relies on the file.
    ASSERT_FALSE(Engine::Runtime::HasCurrent());
    WriteSettings(root.Path(), R"({"Layers": [{"Index": 9, "Name": "Player"}]})");
    EXPECT_EQ(LayerMask::NameToLayer("Player"), 9);
    EXPECT_EQ(LayerMask::LayerToName(9), "Player");
    // A list of layers in the file replaces the built-in names instead of adding to them, so even
    // Default is unknown unless the file names it.
    EXPECT_EQ(LayerMask::NameToLayer("Default"), -1);
}

// Sets no root, so the load goes to the default place. A missing file would load without an error
// as well, but it would leave Floor at -1, so the lookups of layers 8 to 11 show that the file was
// really found. Renaming or moving a layer there must be matched here.
TEST(PhysicsShippedSettingsTest, TheGamesLayersAreNamedAndTheFileIsValid) {
    PhysicsSettings settings;
    ASSERT_NO_THROW(settings = PhysicsSettings::Load());
    Engine::Runtime runtime;
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Floor"), 8);
    EXPECT_EQ(LayerMask::NameToLayer("Player"), 9);
    EXPECT_EQ(LayerMask::NameToLayer("Enemy"), 10);
    EXPECT_EQ(LayerMask::NameToLayer("Neitral"), 11);
}

} // namespace
