#pragma once
// How an enumeration member becomes a key of the event bus: the text of its declared
// name ("Win" for `MainEnumEvent::Win`). The enumeration's type is not part of the key,
// so members of two enumerations with the same name, and the string with that text,
// are one key.
//
// C++ cannot read a member's name, so each key enumeration lists its members beside
// its declaration in a function found by argument-dependent lookup:
//
//     enum class CameraEM { StopShake = 0, StartShake = 1 };
//     constexpr auto EventKeyNames(CameraEM) {
//         using enum CameraEM;
//         using Name = Tq::EventManager::KeyName<CameraEM>;
//         return std::array{Name{StopShake, "StopShake"}, Name{StartShake, "StartShake"}};
//     }
//
// The list is checked at compile time (names present and distinct, values distinct)
// the first time the enumeration is used as a key. A value that names no member
// becomes its decimal digits. Uses the standard library only; nothing here allocates.

#include <array>
#include <charconv>
#include <cstddef>
#include <string_view>
#include <type_traits>

namespace Tq::EventManager {

template <class E>
struct KeyName {
    E Value;
    std::string_view Name;
};

// An enumeration that lists its members' names with `EventKeyNames` (see above).
template <class E>
concept KeyEnumeration = std::is_enum_v<E> && requires(E value) {
    EventKeyNames(value);
};

namespace Detail {

template <class E, std::size_t N>
consteval bool KeyNamesAreSound(const std::array<KeyName<E>, N>& names) {
    for (std::size_t i = 0; i < N; ++i) {
        if (names[i].Name.empty()) {
            return false;
        }
        for (std::size_t j = i + 1; j < N; ++j) {
            if (names[i].Name == names[j].Name || names[i].Value == names[j].Value) {
                return false;
            }
        }
    }
    return true;
}

} // namespace Detail

template <KeyEnumeration E>
inline constexpr auto KeyNamesOf = EventKeyNames(E{});

// The member's declared name, or empty when the value names no member.
template <KeyEnumeration E>
constexpr std::string_view MemberName(E value) {
    static_assert(Detail::KeyNamesAreSound(KeyNamesOf<E>),
                  "EventKeyNames lists an empty name, or one name or value twice");
    for (const KeyName<E>& member : KeyNamesOf<E>) {
        if (member.Value == value) {
            return member.Name;
        }
    }
    return {};
}

// The key text of an enumeration member, held for one call: the digits of an unnamed
// value live inside it, so it is neither copied nor kept.
class KeyText {
public:
    template <KeyEnumeration E>
    explicit KeyText(E value) : _text(MemberName(value)) {
        if (!_text.empty()) {
            return;
        }
        // 20 digits and a sign hold any 64-bit value.
        const auto number = static_cast<std::underlying_type_t<E>>(value);
        const std::to_chars_result written =
            std::to_chars(_digits.data(), _digits.data() + _digits.size(), number);
        _text = std::string_view(_digits.data(), static_cast<std::size_t>(written.ptr - _digits.data()));
    }

    KeyText(const KeyText&) = delete;
    KeyText& operator=(const KeyText&) = delete;

    // Valid while this object lives.
    std::string_view View() const { return _text; }

private:
    std::array<char, 24> _digits{};
    std::string_view _text;
};

} // namespace Tq::EventManager
