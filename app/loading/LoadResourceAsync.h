#pragma once
// `LoadResourceAsync<T>`: a loading step that fetches an asset registered under a
// resource path (a template, clip, material or sprite) and keeps it in `Asset`.

#include "app/loading/IAsyncOperation.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

#include <memory>
#include <string>
#include <utility>

namespace Rampart::App::Loading {

template <class T>
class LoadResourceAsync final : public IAsyncOperation {
public:
    explicit LoadResourceAsync(std::string resourcePath) : _resourcePath(std::move(resourcePath)) {}

    // The engine hands registered assets out at once, so the step ends in the frame it
    // starts. `Asset` stays null when nothing of type T is registered under the path.
    Engine::Routine Load() override {
        Asset = Engine::Resources::Load<T>(_resourcePath);
        Engine::Log::Info("LoadResourceAsync: '{0}' {1}", _resourcePath, Asset ? "loaded" : "not found");
        co_return;
    }

    // Meaningful once `Load()` has ended.
    std::shared_ptr<T> Asset;

private:
    std::string _resourcePath;
};

} // namespace Rampart::App::Loading
