/*
 * Tests singletons backed by a registered data asset. The first read looks the asset up under its
 * simple class name and remembers it without owning it, so the slot follows the asset's lifetime:
 * it keeps answering with the same object while that lives, and looks again once it is gone.
 */
#include "core/singletons/DataAssetSingleton.h"

#include "engine/resources/Resources.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace RampartTests {
namespace {

using namespace Rampart::Core::Singletons;

class TuningAsset : public DataAssetSingleton<TuningAsset> {
public:
    static constexpr const char* FullName = "RampartTests::TuningAsset";
    int Speed = 0;
};

class AbsentAsset : public DataAssetSingleton<AbsentAsset> {
public:
    static constexpr const char* FullName = "RampartTests::AbsentAsset";
};

class DataAssetSingletons : public ::testing::Test {
protected:
    // Registrations outlast a test, so they are cleared here to keep them from reaching the next
    // one.
    ~DataAssetSingletons() override { Engine::Resources::ClearRegistered(); }
};

TEST_F(DataAssetSingletons, LoadByTheSimpleClassNameOnceWhileTheAssetLives) {
    auto asset = std::make_shared<TuningAsset>();
    asset->Speed = 4;
    Engine::Resources::Register<TuningAsset>("TuningAsset", asset);
    std::weak_ptr<TuningAsset> watched = asset;
    // From here the registry's reference is what keeps the asset alive.
    asset.reset();

    EXPECT_EQ(TuningAsset::Instance()->Speed, 4);
    EXPECT_TRUE(TuningAsset::InstanceExists());
    EXPECT_EQ(DataAssetFactory<TuningAsset>::GetInstance(), TuningAsset::Instance());

    // Registering a replacement does not change a slot whose asset still lives.
    auto replacement = std::make_shared<TuningAsset>();
    replacement->Speed = 9;
    // Holds the first asset across the next registration, which would otherwise drop the last
    // reference to it.
    std::shared_ptr<TuningAsset> held = TuningAsset::Instance();
    Engine::Resources::Register<TuningAsset>("TuningAsset", replacement);
    EXPECT_EQ(TuningAsset::Instance()->Speed, 4);

    // Once the first one is gone everywhere, the slot reads empty and loads anew.
    held.reset();
    EXPECT_TRUE(watched.expired());
    EXPECT_FALSE(TuningAsset::InstanceExists());
    EXPECT_EQ(TuningAsset::Instance()->Speed, 9);

    // Unregistering empties the slot even though the replacement is still alive.
    replacement->Unregister();
    EXPECT_FALSE(TuningAsset::InstanceExists());
}

TEST_F(DataAssetSingletons, AMissingAssetRaisesWithTheClassName) {
    try {
        AbsentAsset::Instance();
        FAIL() << "Instance must raise";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Name RampartTests::AbsentAsset is taken!");
    }
    EXPECT_FALSE(AbsentAsset::InstanceExists());
    // The factory reports the missing asset as null where Instance throws.
    EXPECT_EQ(DataAssetFactory<AbsentAsset>::GetInstance(), nullptr);
}

} // namespace
} // namespace RampartTests
