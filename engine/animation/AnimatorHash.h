#pragma once
// The animator's names as numbers: `AnimatorHash` turns a state, layer or parameter
// name into a 32-bit hash that is the same on every run and machine (CRC-32, IEEE
// polynomial, of the name's bytes), so components can compute theirs once — at compile
// time where the name is a literal — and keep them. Uses the standard library only.

#include <array>
#include <cstdint>
#include <string_view>

namespace Engine {

namespace Detail {
constexpr std::array<uint32_t, 256> MakeCrcTable() {
    std::array<uint32_t, 256> table{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t value = i;
        for (int bit = 0; bit < 8; ++bit) {
            value = (value & 1u) ? (value >> 1) ^ 0xEDB88320u : value >> 1;
        }
        table[i] = value;
    }
    return table;
}
inline constexpr std::array<uint32_t, 256> CrcTable = MakeCrcTable();
} // namespace Detail

constexpr int32_t AnimatorHash(std::string_view name) {
    uint32_t crc = 0xFFFFFFFFu;
    for (char c : name) {
        crc = Detail::CrcTable[(crc ^ static_cast<uint8_t>(c)) & 0xFFu] ^ (crc >> 8);
    }
    return static_cast<int32_t>(crc ^ 0xFFFFFFFFu);
}

} // namespace Engine
