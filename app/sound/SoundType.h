#pragma once
// `SoundType`: the kinds of sound effect the game asks for. Stored as its int value
// (configuration files carry the numbers), so members keep their values for good.

#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace Rampart::App::Sound {

enum class SoundType : int {
    PlaceModule = 0,
    MergeSound = 1,
    SellSound = 2,
    // Not played by the game.
    UpgradeTowerSound = 3,
    WinSound = 4,
    LoseSound = 5,
    Click = 6,
    MoneyReceivingSound = 7,
    HelicopterExplosion = 8,
    ModuleEnemyExplosion = 9,
    UpgradeClick = 10,
};

// Every member with its name as written in code; the names are part of saved keys
// ("OldSoundName_Click"), so they never change.
inline constexpr std::array<std::pair<SoundType, std::string_view>, 11> SoundTypeMembers{{
    {SoundType::PlaceModule, "PlaceModule"},
    {SoundType::MergeSound, "MergeSound"},
    {SoundType::SellSound, "SellSound"},
    {SoundType::UpgradeTowerSound, "UpgradeTowerSound"},
    {SoundType::WinSound, "WinSound"},
    {SoundType::LoseSound, "LoseSound"},
    {SoundType::Click, "Click"},
    {SoundType::MoneyReceivingSound, "MoneyReceivingSound"},
    {SoundType::HelicopterExplosion, "HelicopterExplosion"},
    {SoundType::ModuleEnemyExplosion, "ModuleEnemyExplosion"},
    {SoundType::UpgradeClick, "UpgradeClick"},
}};

// The member's name; a value no member has (a number from a newer file) reads as its
// decimal digits, so it still gets a key of its own.
std::string SoundTypeName(SoundType type);

} // namespace Rampart::App::Sound
