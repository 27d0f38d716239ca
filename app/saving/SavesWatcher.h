#pragma once
// `SavesWatcher`: the saves-version check. A build whose version code is above the
// stored "SavesVersion" may wipe the store (when the settings ask for it); the stored
// version then becomes the app's. The check runs once per run, before the save system's
// first read or write; the component only makes sure it has run by the time its scene
// object is created.

#include "engine/objects/Behaviour.h"

#include <string_view>

namespace Rampart::App::Saving {

class SavesWatcher : public Engine::Behaviour {
public:
    static constexpr std::string_view SaveKey = "SavesVersion";

    enum class Outcome { Kept, Cleared, VersionUnreadable };

    // The check itself, through the backend. A version code that is not positive cannot
    // be a release's, so nothing is wiped or written. A stored version above the app's
    // (an older build installed over a newer one) is kept, so that reinstalling the
    // newer build does not wipe the saves it wrote.
    static Outcome CheckSavesVersion(bool clearSaves);

    void Awake() override;
};

} // namespace Rampart::App::Saving
