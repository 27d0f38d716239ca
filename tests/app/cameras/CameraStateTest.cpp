/*
 * Loads camera states from the shipped asset and from inline JSON and checks the objects that come
 * out. Each entry's class comes from its $type, and fields left out of the text keep the class's
 * initial values. A missing asset gives an empty optional instead of an empty list.
 */
#include "app/cameras/CameraState.h"

#include "app/cameras/FollowCameraState.h"
#include "engine/resources/Resources.h"

#include <gtest/gtest.h>

namespace RampartTests {
namespace {

using namespace Rampart::App::Cameras;

TEST(CameraStateTest, ShippedFramingsLoadAsTheirClasses) {
    Engine::Resources::SetRoot({});
    auto states = LoadCameraStates("Cameras/TemplateCameraStates");
    ASSERT_TRUE(states.has_value());
    ASSERT_FALSE(states->empty());
    for (const auto& state : *states) {
        ASSERT_NE(state, nullptr);
        EXPECT_GT(state->transitionTime, 0.0f);
        EXPECT_GT(state->fov, 0.0f);
        EXPECT_LT(state->fov, 180.0f);
    }
    // The cast gives null if the first entry was built as a plain CameraState, so this fails when
    // the derived class is lost in loading.
    EXPECT_NE(dynamic_cast<FollowCameraState*>(states->front().get()), nullptr);
}

TEST(CameraStateTest, MissingFieldsKeepTheirDefaults) {
    RegisterCameraStateRecords();
    auto asset = Engine::Json::Parse<CameraStatesAsset>(
        R"({"States": [{"$type": "FollowCameraState", "fov": 50}, {"$type": "CameraState"}]})", "test");
    ASSERT_EQ(asset.States.size(), 2u);
    const CameraState& follow = *asset.States[0];
    EXPECT_FLOAT_EQ(follow.fov, 50.0f);
    EXPECT_FLOAT_EQ(follow.smoothSpeed, 0.125f);
    EXPECT_FLOAT_EQ(follow.transitionTime, 1.0f);
    EXPECT_EQ(follow.offset, Engine::Vector3(0.0f, 0.0f, 0.0f));
    EXPECT_FLOAT_EQ(asset.States[1]->fov, 70.0f);
}

TEST(CameraStateTest, MissingAssetIsEmpty) {
    Engine::Resources::SetRoot({});
    EXPECT_FALSE(LoadCameraStates("Cameras/NoSuchFramings").has_value());
}

} // namespace
} // namespace RampartTests
