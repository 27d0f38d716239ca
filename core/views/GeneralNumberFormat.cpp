/*
 * Turns a float into text by taking the shortest round-trip digits and the decimal exponent from
 * std::to_chars, then placing the point itself: scientific form for extreme exponents, otherwise
 * plain digits padded with zeros where needed.
 */
#include "core/views/GeneralNumberFormat.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace Rampart::Core::Views {

std::string FormatGeneral(float value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0.0f ? "Infinity" : "-Infinity";
    }
    if (value == 0.0f) {
        return "0"; // a negative zero too: "-0%" on a bar reads as a fault
    }
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::scientific);
    const std::string_view text(buffer, static_cast<size_t>(result.ptr - buffer));
    const size_t e = text.find('e');
    const bool negative = text.front() == '-';
    std::string digits;
    for (char c : text.substr(0, e)) {
        if (c >= '0' && c <= '9') {
            digits.push_back(c);
        }
    }
    // The exponent comes with a sign and at least two digits: 0.25 arrives as 2.5e-01 and gives -1
    // here.
    const int exponent = std::atoi(std::string(text.substr(e + 1)).c_str());
    std::string out = negative ? "-" : "";
    const int count = static_cast<int>(digits.size());
    // 1e15 becomes 1E+15 and 0.00001 becomes 1E-05, while 0.0001 still gets plain digits.
    if (exponent < -4 || exponent >= 15) {
        out += digits.substr(0, 1);
        if (count > 1) {
            out += '.';
            out += digits.substr(1);
        }
        out += exponent < 0 ? "E-" : "E+";
        const int magnitude = std::abs(exponent);
        if (magnitude < 10) {
            out += '0';
        }
        out += std::to_string(magnitude);
        return out;
    }
    // 0.025 has digits 25 and exponent -2, so one zero goes between the point and the digits.
    if (exponent < 0) {
        out += "0.";
        out.append(static_cast<size_t>(-exponent - 1), '0');
        out += digits;
        return out;
    }
    // 1500 has digits 15 and exponent 3, so two zeros are appended.
    if (count <= exponent + 1) {
        out += digits;
        out.append(static_cast<size_t>(exponent + 1 - count), '0');
        return out;
    }
    // 12.5 has digits 125 and exponent 1, so the point follows the second digit.
    out += digits.substr(0, static_cast<size_t>(exponent + 1));
    out += '.';
    out += digits.substr(static_cast<size_t>(exponent + 1));
    return out;
}

} // namespace Rampart::Core::Views
