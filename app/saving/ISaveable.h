#pragma once
// `ISaveable`: an object that writes its own state when the save system's save-all asks,
// and reads it back when it registers.

namespace Rampart::App::Saving {

class ISaveable {
public:
    // Leaves the save system's list, so a save-all never reaches a freed object.
    virtual ~ISaveable();

    // Reads the object's state from the store; called by the object itself right after
    // it registers.
    virtual void LoadSave() = 0;
    // Writes the object's state to the store.
    virtual void Save() = 0;

protected:
    ISaveable() = default;
    ISaveable(const ISaveable&) = default;
    ISaveable& operator=(const ISaveable&) = default;
};

} // namespace Rampart::App::Saving
