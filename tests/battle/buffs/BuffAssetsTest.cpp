// The buff assets of the content: each reads, and each is named after its file, since
// the name is what makes two buffs one.

#include "battle/buffs/BuffConfig.h"
#include "core/config/AssetReference.h"
#include "engine/resources/Resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace RampartTests {
namespace {

using Rampart::Battle::Buffs::BuffConfig;
using Rampart::Core::Config::SharedAssets;

TEST(BuffAssetsTest, EveryBuffAssetReadsAndIsNamedAfterItsFile) {
    const std::filesystem::path folder = Engine::Resources::Root() / "Buffs";
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".json") {
            continue;
        }
        const std::string name = entry.path().stem().string();
        SCOPED_TRACE(name);
        const std::shared_ptr<BuffConfig> buff = SharedAssets<BuffConfig>::Get("Buffs/" + name);
        ASSERT_NE(buff, nullptr);
        EXPECT_EQ(buff->Name, name);
        ++count;
    }
    EXPECT_GT(count, 0);
}

TEST(BuffAssetsTest, TheFirstFightsImmortalityIsAnImmortalBuffForGood) {
    const std::shared_ptr<BuffConfig> buff = SharedAssets<BuffConfig>::Get("Buffs/Immortal");
    EXPECT_EQ(buff->BuffType, Rampart::Battle::Buffs::BuffType::Immortal);
    EXPECT_FALSE(buff->IsTemporary);
    EXPECT_FALSE(buff->IsInstant);
}

} // namespace
} // namespace RampartTests
