#pragma once
// The popup templates made in code: the backdrop "PopupBackground" (a dark veil over
// the whole canvas that fades in as its popup opens, with the button that closes a
// popup on a tap, and that goes when its popup closes) and "ViewPopup" (a rounded panel with a title, a
// message and an "OK" button that closes it). Both fill their parent, the screen's popup layer.

namespace Rampart::UI::Popups {

// Registers the templates with the running engine; a second call does nothing.
void RegisterPopupTemplates();

} // namespace Rampart::UI::Popups
