#include "core/config/ConfigRegistry.h"

#include "core/config/ObjectConfig.h"
#include "engine/resources/Resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string_view>

namespace {

using Rampart::Core::Config::ConfigClass;
using Rampart::Core::Config::ConfigRegistry;
using Rampart::Core::Config::ObjectConfig;

TEST(ConfigRegistryTest, EveryClassIsListedOnceAndNamesItsOwnAsset) {
    std::set<const ConfigClass*> classes;
    std::set<std::string_view> assetNames;
    for (const ConfigClass* type : ConfigRegistry::Classes()) {
        ASSERT_NE(type, nullptr);
        EXPECT_TRUE(classes.insert(type).second) << type->FullName() << " is listed twice";
        EXPECT_TRUE(assetNames.insert(type->SimpleName()).second)
            << type->FullName() << " would read another class's asset, Configs/" << type->SimpleName();
    }
}

// The game does not start on a broken configuration: every shipped asset must read.
// Fresh loads, not the run's cache, so that tests which give a class assets of their
// own in a temporary folder are not handed the shipped one (or the other way round).
TEST(ConfigRegistryTest, EveryShippedAssetReads) {
    const std::filesystem::path previousRoot = Engine::Resources::Root();
    Engine::Resources::SetRoot({});
    for (const ConfigClass* type : ConfigRegistry::Classes()) {
        EXPECT_NO_THROW({ EXPECT_NE(type->Load(), nullptr) << "no asset Configs/" << type->SimpleName(); })
            << type->FullName();
    }
    Engine::Resources::SetRoot(previousRoot);
}

} // namespace
