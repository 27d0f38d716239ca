#pragma once
// Motion effects: small self-contained components that animate the object they sit on
// — destroy after a delay (`AutoDestroy`), spin per frame (`rotate`) or by an endless
// tween (`Rotatable`), punch-scale (`PunchScaler`), bob up and down (`UpDownMovement`),
// move to a point and back (`MoveToPoint`), wobble behind an animated bone
// (`RubberEffect`), dent a mesh where it is hit (`DeformationObject`), pull particles
// toward a target (`TargetParticles`), drive an animator's blur flag from the time
// scale (`AnimatorBlur`) and play data-made tweens one after another
// (`SkeinAnimationSequence`). No other game code calls them; the scene builders place them.
//
// Uses the engine's objects, routines, tweens, time, animator, physics contacts, meshes
// and particles, and the behaviour bases. Main thread only.

#include "core/motion/AnimatorBlur.h"
#include "core/motion/AutoDestroy.h"
#include "core/motion/DeformationObject.h"
#include "core/motion/MoveToPoint.h"
#include "core/motion/PunchScaler.h"
#include "core/motion/Rotatable.h"
#include "core/motion/RubberEffect.h"
#include "core/motion/SkeinAnimationSequence.h"
#include "core/motion/TargetParticles.h"
#include "core/motion/UpDownMovement.h"
#include "core/motion/rotate.h"
