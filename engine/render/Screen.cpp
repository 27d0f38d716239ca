/*
 * Holds the picture's size and its change counter in file-local variables, which the static
 * methods read and write without a lock.
 */
#include "engine/render/Screen.h"

#include "engine/log/Contract.h"

namespace Engine {
namespace {

int screenWidth = Screen::ReferenceWidth;
int screenHeight = Screen::ReferenceHeight;
uint32_t screenRevision = 1;

} // namespace

int Screen::Width() {
    return screenWidth;
}

int Screen::Height() {
    return screenHeight;
}

void Screen::SetSize(int width, int height) {
    if (width < 1 || height < 1) {
        ContractFailed("Screen size {0} x {1} refused: both sides must be at least 1 pixel", width, height);
        return;
    }
    // Setting the same size again must not move the revision, or canvases would lay themselves out
    // for nothing.
    if (width == screenWidth && height == screenHeight) {
        return;
    }
    screenWidth = width;
    screenHeight = height;
    ++screenRevision;
}

uint32_t Screen::Revision() {
    return screenRevision;
}

} // namespace Engine
