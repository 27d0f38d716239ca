#pragma once
// Game effects: small scene components tied to this game's objects — an object that
// switches itself off after a delay (`AutoDisabler`), the starter of a level scene
// played on its own (`LevelInitiator`), two hit effects on tower modules
// (`MoneyBlockHitEffect`, `TowerAlarmEffect`) and the muzzle marker of guns
// (`ShotPoint`). The scene and template builders place them.
//
// This folder owns those components. It uses the engine's objects, routines, time and
// particles and the framework's timers; of the later folders, only what these effects
// are made for: the hittable component (combat/damage), the tower module
// (battle/tower) and the level (battle/level). Main thread only.

#include "core/gameeffects/AutoDisabler.h"
#include "core/gameeffects/LevelInitiator.h"
#include "core/gameeffects/MoneyBlockHitEffect.h"
#include "core/gameeffects/ShotPoint.h"
#include "core/gameeffects/TowerAlarmEffect.h"
