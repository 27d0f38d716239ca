#pragma once
// The OpenGL backend: everything that turns the engine's render, camera and UI
// models into pixels in the window's OpenGL 3.3 core context. This folder is the only
// place that includes OpenGL (through libepoxy's loader, which finds the entry points
// of whatever driver the context came from: Mesa's software renderer under Xvfb, the
// desktop's driver otherwise). Nothing here is used headless; every class needs the
// context current on the calling thread, which is the main thread.
//
// Uses the engine's math, render, camera, UI and log modules. The game never includes
// this folder: the executable and the display tests do.

#include <epoxy/gl.h>
