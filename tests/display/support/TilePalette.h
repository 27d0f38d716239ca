#pragma once
// The colours of the build tiles as the picture shows them, for the tests that check a
// tile's kind by the pixel at its centre.

#include "tests/display/support/SceneWindowFixture.h"

namespace RampartTests {

// A pale slate grey, blue a little above red and green: an open, empty tile.
inline bool IsOpenSlab(Pixel p) {
    return p.R > 60 && p.B >= p.R && p.B >= p.G && p.B - p.R < 40;
}

// The gold plate of a purchasable tile.
inline bool IsGold(Pixel p) {
    return p.R > 90 && p.R > p.B + 70 && p.G > p.B + 40;
}

} // namespace RampartTests
