#pragma once
// The floating texts' object: a world-space canvas with a pool of texts and the
// FloatingTextManager over them, and the head-up display's TextDamageManager that the
// game shows its floating texts through. The looks of the money modules' payouts:
// "FightMoneyBlock" in gold, "FightGemsBlock" in green.

namespace Engine {
class SceneObject;
}

namespace Rampart::UI::Hud {

// In the scene being built (or the active scene), under `parent` when given.
Engine::SceneObject& BuildFloatingTexts(Engine::SceneObject* parent = nullptr);

} // namespace Rampart::UI::Hud
