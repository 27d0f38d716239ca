#pragma once
// The boot scene's overlay objects: the loading screen (a canvas with a canvas group,
// a backdrop and a progress bar filled from the left) and the splash screen (a canvas
// with a canvas group and a backdrop), drawn above every other interface, and the
// `ProjectContext` wired to both. The boot scene's builder calls this; the overlays
// start hidden only once `ProjectContext::Init` has run.

namespace Rampart::App::Startup {

class ProjectContext;

struct BootOverlaySettings {
    // The splash screen's fade progress per second (SplashScreen::_speed).
    float SplashSpeed = 2.0f;
};

// Creates the objects in the scene being built (or the active scene outside a
// builder) and returns the context.
ProjectContext& BuildBootOverlays(const BootOverlaySettings& settings);

} // namespace Rampart::App::Startup
