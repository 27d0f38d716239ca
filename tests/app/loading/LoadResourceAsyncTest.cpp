/*
 * Loads resources by path and checks that the result is the registered asset when its type
 * matches, and null when the path is unknown or holds another type. Each load runs as a coroutine
 * on a component and ends inside the starting call, so the results are read without letting a
 * frame pass.
 */
#include "app/loading/LoadResourceAsync.h"

#include "engine/log/Log.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Rampart::App::Loading::LoadResourceAsync;

struct TestClip {
    int Samples = 0;
};
struct OtherAsset {};

class Runner : public Engine::Behaviour {};

class LoadResourceAsyncTest : public RampartTests::EngineFixture {
protected:
    // Registration goes through static functions, not through the fixture, so the paths are
    // cleared here to keep them out of later tests.
    ~LoadResourceAsyncTest() override { Engine::Resources::ClearRegistered(); }
    Runner& runner = Engine::SceneObject::Create("Runner").AddComponent<Runner>();
};

TEST_F(LoadResourceAsyncTest, KeepsTheRegisteredAssetOfItsTypeAndNullOtherwise) {
    auto clip = std::make_shared<TestClip>(TestClip{44});
    Engine::Resources::Register("Sounds/Click", clip);
    Engine::Resources::Register("Sounds/Other", std::make_shared<OtherAsset>());
    Engine::LogCapture log;

    LoadResourceAsync<TestClip> found("Sounds/Click");
    LoadResourceAsync<TestClip> missing("Sounds/Missing");
    LoadResourceAsync<TestClip> wrongType("Sounds/Other");
    EXPECT_EQ(found.Asset, nullptr) << "null until loaded";
    for (auto* operation : {&found, &missing, &wrongType}) {
        EXPECT_FALSE(runner.StartCoroutine(operation->Load()).IsRunning());
    }

    EXPECT_EQ(found.Asset, clip);
    EXPECT_EQ(missing.Asset, nullptr);
    EXPECT_EQ(wrongType.Asset, nullptr);
}

} // namespace
