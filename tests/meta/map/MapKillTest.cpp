// A run killed right after a map purchase keeps it: the record is on the file with the
// payment, not only at the next save-all (which a killed run never reaches).

#include "tests/app/saving/ChildStore.h"
#include "tests/engine/platform/TempDirectory.h"
#include "tests/meta/map/MapTestSupport.h"
#include "tests/support/ChildProcess.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace RampartTests {
namespace {

using Rampart::App::Saving::SaveSystem;

class MapKillTest : public MapFixture {
protected:
    // In the child: a run on the store in `file` that buys the market with stars and a
    // building in it.
    void Buy(const std::filesystem::path& file) {
        InstallChildStore(file, 2);
        Start();
        SetCount(MapCurrency::Stars, 5);
        SetCount(MapCurrency::Gems, 8);
        if (!manager->TryBuyDistrict(1) || !manager->TryBuyBuilding(1, 1)) {
            _exit(3);
        }
    }
};

TEST_F(MapKillTest, ARunKilledRightAfterAPurchaseKeepsTheDistrictTheBuildingAndThePayment) {
    Engine::Testing::TempDirectory directory;
    const std::filesystem::path file = directory.Path() / "killed.sqlite";
    const ForkedChild child = ForkThenKill([&] { Buy(file); });
    ASSERT_TRUE(child.SaidDone) << "the child ended before its purchases, status " << child.Status;
    ASSERT_TRUE(child.Killed);

    // The next run, on what the file holds.
    std::unique_ptr<Engine::PrefsStore> reopened = Engine::PrefsStore::TryOpen(file);
    ASSERT_NE(reopened, nullptr);
    Engine::PlayerPrefs::Uninstall();
    Engine::PlayerPrefs::Install(*reopened);
    SaveSystem::ResetForTests();
    Start();

    EXPECT_TRUE(manager->GetDistrictData(1)->HasBought);
    EXPECT_TRUE(manager->GetBuildingData(1, 1)->HasBought);
    EXPECT_EQ(manager->LastOpenedDistrict(), 1);
    EXPECT_EQ(Count(MapCurrency::Stars), 0);
    EXPECT_EQ(Count(MapCurrency::Gems), 3) << "the gems building cost 5 of the 8";

    Engine::SceneObject::Destroy(*managerObject);
    Frames(1);
    Engine::PlayerPrefs::Uninstall();
    Engine::PlayerPrefs::Install(*store);
}

} // namespace
} // namespace RampartTests
