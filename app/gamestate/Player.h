#pragma once
// `Player`: the marker of the player's object. In this game that object also carries
// the player's tower, which enemies, spawners and cameras find through `Instance`.
// The player's damageable joins the marker with the older damageable component.

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

#include <string>

namespace Rampart::App::GameState {

class Player : public Engine::Behaviour {
public:
    // The newest marker created, empty once it is destroyed. Test before use; keep the
    // Ref, not the pointer, across frames.
    static Engine::Ref<Player> Instance() { return _instance; }

    void Awake() override;
    // Clears Instance only while it still names this marker: a newer player made before
    // the old one is destroyed (a level reload) keeps its place.
    void OnDestroy() override;

    std::string TypeName() const override { return "Player"; }

private:
    inline static Engine::Ref<Player> _instance;
};

} // namespace Rampart::App::GameState
