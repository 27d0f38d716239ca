#pragma once
// `IInitializedPopup<Payload...>`: a popup that its opener initialises with the
// payload of the bus key that asked for it, right after it is made and before it
// starts (the reward of a won or lost fight, the module to duplicate), or with nothing
// (`IInitializedPopup<>`). The game screen opens such popups as this interface, so a
// catalogue entry that cannot take the payload is refused at the request instead of
// losing it.

namespace Rampart::UI::Popups {

template <class... Payload>
class IInitializedPopup {
public:
    virtual ~IInitializedPopup() = default;
    virtual void Initialize(const Payload&... payload) = 0;
};

} // namespace Rampart::UI::Popups
