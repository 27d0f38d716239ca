#pragma once
// The shortest text that reads back as the same float, laid out as the phone
// engine's general number format: plain digits for everyday magnitudes, "E+XX" /
// "E-XX" beyond. The decimal mark is always '.'.

#include <string>

namespace Rampart::Core::Views {

std::string FormatGeneral(float value);

} // namespace Rampart::Core::Views
