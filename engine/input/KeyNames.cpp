/*
 * Translates between key codes and their text names through one constant table that both functions
 * share. KeyCodeName finds a row by its position and so depends on the order of the rows, while
 * TryParseKeyCode searches by name and depends only on each row pairing the right key and name.
 * The returned names view string literals, so they stay valid for the whole run.
 */
#include "engine/input/KeyNames.h"

#include <array>
#include <utility>

namespace Engine {
namespace {

// A new KeyCode needs its row at the same place here as in the enumeration.
constexpr std::pair<KeyCode, std::string_view> Names[] = {
    {KeyCode::A, "A"},
    {KeyCode::B, "B"},
    {KeyCode::C, "C"},
    {KeyCode::D, "D"},
    {KeyCode::E, "E"},
    {KeyCode::F, "F"},
    {KeyCode::G, "G"},
    {KeyCode::H, "H"},
    {KeyCode::I, "I"},
    {KeyCode::J, "J"},
    {KeyCode::K, "K"},
    {KeyCode::L, "L"},
    {KeyCode::M, "M"},
    {KeyCode::N, "N"},
    {KeyCode::O, "O"},
    {KeyCode::P, "P"},
    {KeyCode::Q, "Q"},
    {KeyCode::R, "R"},
    {KeyCode::S, "S"},
    {KeyCode::T, "T"},
    {KeyCode::U, "U"},
    {KeyCode::V, "V"},
    {KeyCode::W, "W"},
    {KeyCode::X, "X"},
    {KeyCode::Y, "Y"},
    {KeyCode::Z, "Z"},
    {KeyCode::Alpha0, "Alpha0"},
    {KeyCode::Alpha1, "Alpha1"},
    {KeyCode::Alpha2, "Alpha2"},
    {KeyCode::Alpha3, "Alpha3"},
    {KeyCode::Alpha4, "Alpha4"},
    {KeyCode::Alpha5, "Alpha5"},
    {KeyCode::Alpha6, "Alpha6"},
    {KeyCode::Alpha7, "Alpha7"},
    {KeyCode::Alpha8, "Alpha8"},
    {KeyCode::Alpha9, "Alpha9"},
    {KeyCode::UpArrow, "UpArrow"},
    {KeyCode::DownArrow, "DownArrow"},
    {KeyCode::LeftArrow, "LeftArrow"},
    {KeyCode::RightArrow, "RightArrow"},
    {KeyCode::Space, "Space"},
    {KeyCode::Return, "Return"},
    {KeyCode::Escape, "Escape"},
    {KeyCode::Backspace, "Backspace"},
    {KeyCode::Tab, "Tab"},
    {KeyCode::BackQuote, "BackQuote"},
    {KeyCode::F1, "F1"},
    {KeyCode::F2, "F2"},
    {KeyCode::F3, "F3"},
    {KeyCode::F4, "F4"},
    {KeyCode::F5, "F5"},
    {KeyCode::F6, "F6"},
    {KeyCode::F7, "F7"},
    {KeyCode::F8, "F8"},
    {KeyCode::F9, "F9"},
    {KeyCode::F10, "F10"},
    {KeyCode::F11, "F11"},
    {KeyCode::F12, "F12"},
    {KeyCode::LeftShift, "LeftShift"},
    {KeyCode::RightShift, "RightShift"},
    {KeyCode::LeftControl, "LeftControl"},
    {KeyCode::RightControl, "RightControl"},
    {KeyCode::LeftAlt, "LeftAlt"},
    {KeyCode::RightAlt, "RightAlt"},
    {KeyCode::LeftCommand, "LeftCommand"},
    {KeyCode::RightCommand, "RightCommand"},
};
// This compares counts only: with two rows swapped it still holds, but KeyCodeName would give each
// of those keys the other's name.
static_assert(std::size(Names) == KeyCodeCount - 1, "every key but None needs a name here");

} // namespace

std::string_view KeyCodeName(KeyCode key) {
    // The check also keeps the index below in range: None has value 0 and would read row -1, while
    // Space, with value 41, reads row 40.
    if (!IsValidKey(key)) {
        return "None";
    }
    // The table follows the enumeration's order, so the key's value less one is its row.
    return Names[static_cast<int>(key) - 1].second;
}

std::optional<KeyCode> TryParseKeyCode(std::string_view name) {
    // Letter case counts in the comparison, so "space" matches no row.
    for (const auto& [key, keyName] : Names) {
        if (keyName == name) {
            return key;
        }
    }
    return std::nullopt;
}

} // namespace Engine
