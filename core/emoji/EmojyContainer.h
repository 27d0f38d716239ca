#pragma once
// `EmojyContainer`: draws the sprites of one `EmojyConfig` list at random, never one
// of the last `Count` drawn while others are left; when every sprite is recent, all
// of them are candidates again.

#include "core/emoji/EmojyConfig.h"

#include <deque>
#include <memory>
#include <span>
#include <vector>

namespace Engine {
class Sprite;
}

namespace Rampart::Core::Emoji {

class EmojyContainer {
public:
    explicit EmojyContainer(EmojyType type) : _type(type) {}

    EmojyType Type() const { return _type; }
    // The configuration's list for the type, resolved to registered sprites; a path
    // that names no sprite is left out with an error on the log. Reads the asset.
    std::vector<std::shared_ptr<Engine::Sprite>> Sprites() const;
    // The configuration's `StackSize`.
    int Count() const;

    // A draw from `Sprites()`; null when the list is empty (nothing is recorded then).
    std::shared_ptr<Engine::Sprite> GetSprite();
    // The same draw over a given list and history length.
    std::shared_ptr<Engine::Sprite> GetSprite(std::span<const std::shared_ptr<Engine::Sprite>> sprites,
                                              int count);

    // Oldest first.
    const std::deque<std::shared_ptr<Engine::Sprite>>& EmojyInJob() const { return _emojyInJob; }

private:
    EmojyType _type;
    std::deque<std::shared_ptr<Engine::Sprite>> _emojyInJob;
};

// The four containers of the game, made on first use and kept for the run.
class EmojyLogic {
public:
    static EmojyContainer& PopupEmojy();
    static EmojyContainer& ThreeEmojy();
    static EmojyContainer& FourEmojy();
    static EmojyContainer& ReturnPillowEmojy();
};

} // namespace Rampart::Core::Emoji
