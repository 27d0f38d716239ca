#pragma once
// `ISoundLibrary`: where the sound system finds its effects (the sound configuration).

#include "app/sound/SoundContainer.h"

#include <vector>

namespace Rampart::App::Sound {

class ISoundLibrary {
public:
    virtual ~ISoundLibrary() = default;

    // Every container, in library order; one type may have several. Valid as long as
    // the library.
    virtual const std::vector<SoundContainer>& GetAllSound() const = 0;
};

} // namespace Rampart::App::Sound
