/*
 * Loads a list of framings from a JSON asset, creating each entry as the class its tag names, and
 * links a framing to its switcher.
 */
#include "app/cameras/CameraState.h"

#include "app/cameras/CameraStateSwitcher.h"
#include "app/cameras/FollowCameraState.h"
#include "engine/resources/Resources.h"

namespace Rampart::App::Cameras {

void CameraState::Init(CameraStateSwitcher& controller) {
    Controller = Engine::Ref<CameraStateSwitcher>(controller);
}

void RegisterCameraStateRecords() {
    Engine::PolymorphicRecords<CameraState>::Register<CameraState>("CameraState");
    // A further framing class needs its own line here before an asset can name it.
    Engine::PolymorphicRecords<CameraState>::Register<FollowCameraState>("FollowCameraState");
}

std::optional<std::vector<std::shared_ptr<CameraState>>> LoadCameraStates(std::string_view path) {
    RegisterCameraStateRecords();
    std::optional<CameraStatesAsset> asset = Engine::Resources::LoadJson<CameraStatesAsset>(path);
    // A missing asset gives nullopt, unlike an asset whose list is empty.
    if (!asset) {
        return std::nullopt;
    }
    return std::move(asset->States);
}

} // namespace Rampart::App::Cameras
