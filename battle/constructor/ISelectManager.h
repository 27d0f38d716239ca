#pragma once
// `ISelectManager`: what an item asks to become (or stop being) the one selected for
// tap placement. The shop's module selector implements it; the loot-box slots select
// themselves through it.

namespace Corvane::Rampart::Core::Constructor {

class ISelectableModule;

class ISelectManager {
public:
    virtual ~ISelectManager() = default;

    // Selects the item; the item selected already is unselected instead.
    virtual void Select(ISelectableModule& item) = 0;

protected:
    ISelectManager() = default;
    ISelectManager(const ISelectManager&) = default;
    ISelectManager& operator=(const ISelectManager&) = default;
};

} // namespace Corvane::Rampart::Core::Constructor
