/*
 * Draws random sprites while avoiding recent ones. Each draw without arguments resolves the
 * configured paths again, filters them against the container's history, picks one and records it.
 * The accessors at the end hand out one shared container per list, so all their callers share that
 * list's history.
 */
#include "core/emoji/EmojyContainer.h"

#include "core/extensions/CollectionExtensions.h"
#include "engine/log/Log.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"

#include <algorithm>

namespace Rampart::Core::Emoji {

std::vector<std::shared_ptr<Engine::Sprite>> EmojyContainer::Sprites() const {
    std::vector<std::shared_ptr<Engine::Sprite>> sprites;
    for (const std::string& path : EmojyConfig::Instance().SpritesOf(_type)) {
        if (auto sprite = Engine::Resources::Load<Engine::Sprite>(path)) {
            sprites.push_back(std::move(sprite));
        } else {
            Engine::Log::Error("EmojyConfig: no sprite is registered under '{}'", path);
        }
    }
    return sprites;
}

int EmojyContainer::Count() const {
    return EmojyConfig::Instance().StackSize;
}

std::shared_ptr<Engine::Sprite> EmojyContainer::GetSprite() {
    std::vector<std::shared_ptr<Engine::Sprite>> sprites = Sprites();
    return GetSprite(sprites, Count());
}

std::shared_ptr<Engine::Sprite>
EmojyContainer::GetSprite(std::span<const std::shared_ptr<Engine::Sprite>> sprites, int count) {
    if (sprites.empty()) {
        return nullptr;
    }
    std::vector<std::shared_ptr<Engine::Sprite>> candidates;
    for (const auto& sprite : sprites) {
        // Compares pointers, not paths: a sprite counts as recent only if it is the same object as
        // one in the history.
        if (std::find(_emojyInJob.begin(), _emojyInJob.end(), sprite) == _emojyInJob.end()) {
            candidates.push_back(sprite);
        }
    }
    // With three sprites and a history of three, the fourth draw finds all of them recent and
    // chooses from the full list.
    if (candidates.empty()) {
        candidates.assign(sprites.begin(), sprites.end());
    }
    std::shared_ptr<Engine::Sprite> picked = Extensions::CollectionExtensions::RandomElement(candidates);
    _emojyInJob.push_back(picked);
    // With a count of 3, the fourth draw drops the oldest entry. A count of 0 keeps no history,
    // and the emptiness test ends the loop for a negative count.
    while (static_cast<int>(_emojyInJob.size()) > count && !_emojyInJob.empty()) {
        _emojyInJob.pop_front();
    }
    return picked;
}

EmojyContainer& EmojyLogic::PopupEmojy() {
    static EmojyContainer container(EmojyType::Popups);
    return container;
}

EmojyContainer& EmojyLogic::ThreeEmojy() {
    static EmojyContainer container(EmojyType::Step3);
    return container;
}

EmojyContainer& EmojyLogic::FourEmojy() {
    static EmojyContainer container(EmojyType::Step4);
    return container;
}

EmojyContainer& EmojyLogic::ReturnPillowEmojy() {
    static EmojyContainer container(EmojyType::ReturnPillow);
    return container;
}

} // namespace Rampart::Core::Emoji
