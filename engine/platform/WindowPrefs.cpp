#include "engine/platform/WindowPrefs.h"

#include "engine/log/Contract.h"
#include "engine/log/Log.h"

#include <limits>

namespace Engine {
namespace {

// Reads a whole number between `low` and `high`; false when the key is missing, and
// false with a warning when it holds anything else.
bool TryReadInt(const PrefsStore& store, std::string_view key, int low, int high, int& value) {
    if (!store.HasKey(key)) {
        return false;
    }
    // A key written as a float or string reads back as the default: the sentinel shows
    // it, since no usable value is that low.
    constexpr int Unreadable = std::numeric_limits<int>::min();
    int stored = store.GetInt(key, Unreadable);
    if (stored == Unreadable) {
        Log::Warning("Window preference '{0}' is not a whole number; using the default", key);
        return false;
    }
    if (stored < low || stored > high) {
        Log::Warning("Window preference '{0}' is {1}, outside {2} to {3}; using the default", key, stored,
                     low, high);
        return false;
    }
    value = stored;
    return true;
}

bool IsUsableSide(int side) {
    return side >= 1 && side <= WindowPrefs::MaxSide;
}

} // namespace

WindowPlacement WindowPrefs::Load(const PrefsStore& store) {
    WindowPlacement placement;
    int width = 0;
    int height = 0;
    // Both are read, so that each damaged one is reported.
    bool hasWidth = TryReadInt(store, WidthKey, 1, MaxSide, width);
    bool hasHeight = TryReadInt(store, HeightKey, 1, MaxSide, height);
    if (hasWidth && hasHeight) {
        placement.Width = width;
        placement.Height = height;
    }
    int fullscreen = 0;
    if (TryReadInt(store, FullscreenKey, 0, 1, fullscreen)) {
        placement.Fullscreen = fullscreen == 1;
    }
    return placement;
}

bool WindowPrefs::Save(PrefsStore& store, const WindowPlacement& placement) {
    if (!IsUsableSide(placement.Width) || !IsUsableSide(placement.Height)) {
        ContractFailed("WindowPrefs::Save: window size {0}x{1} is outside 1 to {2}", placement.Width,
                       placement.Height, MaxSide);
        return false;
    }
    store.SetInt(WidthKey, placement.Width);
    store.SetInt(HeightKey, placement.Height);
    store.SetInt(FullscreenKey, placement.Fullscreen ? 1 : 0);
    return store.Save();
}

} // namespace Engine
