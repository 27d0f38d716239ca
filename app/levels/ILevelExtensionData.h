#pragma once
// `ILevelExtensionData`: one extension of a level (fight settings, a tutorial step, a
// background...), stored in the level's data and handed to the level when it starts.
// A kind that carries no behaviour of its own leaves both operations empty.
//
// Kinds are read from the levels configuration as polymorphic records: each one is
// registered with Engine::PolymorphicRecords<ILevelExtensionData> under its tag
// before that asset is read.

namespace Rampart::App::Levels {

class ILevelExtensionData {
public:
    virtual ~ILevelExtensionData() = default;

    // The level this extension belongs to becomes the current one.
    virtual void Apply() = 0;
    // That level is replaced by another.
    virtual void Clear() = 0;

protected:
    ILevelExtensionData() = default;
    ILevelExtensionData(const ILevelExtensionData&) = default;
    ILevelExtensionData& operator=(const ILevelExtensionData&) = default;
};

} // namespace Rampart::App::Levels
