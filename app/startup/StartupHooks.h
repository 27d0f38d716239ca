#pragma once
// The start-up hooks: what the engine ran by itself once after the first scene had
// loaded, before the boot entry object's first frame. The executable calls
// `RunStartupHooks` once, right after the boot scene has loaded.

namespace Rampart::App::Startup {

// The template's record kinds (TemplateRecords.h), the frame rate (AppSetup::Init),
// then the haptics switch (VibrationManager::Init).
// The shared physics query buffers need nothing here: they bind themselves while the
// program loads. Throws the configuration errors of AppSetup::Init.
void RunStartupHooks();

} // namespace Rampart::App::Startup
