/*
 * Maps each emoji type to its configured list of sprite paths, returned by reference rather than
 * copied.
 */
#include "core/emoji/EmojyConfig.h"

#include "core/extensions/ArgumentOutOfRangeError.h"

namespace Rampart::Core::Emoji {

const std::vector<std::string>& EmojyConfig::SpritesOf(EmojyType type) const {
    switch (type) {
    case EmojyType::Popups:
        return Popup;
    case EmojyType::Step3:
        return StepThree;
    case EmojyType::Step4:
        return StepFour;
    case EmojyType::ReturnPillow:
        return ReturnPillow;
    }
    // Reached only by a value outside the enumeration, such as a cast 7, because every declared
    // type returns above.
    throw Extensions::ArgumentOutOfRangeError("type", "EmojyType " + std::to_string(static_cast<int>(type)) +
                                                          " has no sprite list");
}

} // namespace Rampart::Core::Emoji
