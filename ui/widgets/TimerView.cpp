/*
 * Turns a number of seconds into clock text and writes it to a text field. The value is split into
 * whole parts, one of two formats is picked by the hour part, and that format is translated to the
 * fmt library's syntax before use.
 */
#include "ui/widgets/TimerView.h"

#include "engine/log/Log.h"
#include "engine/ui/Text.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace Rampart::UI::Widgets {
namespace {

// The composite format's "{n:Dk}" (k digits, zero-padded) in the formatting library's
// own words, "{n:0k}"; other places pass unchanged.
std::string ToLibraryFormat(const std::string& format) {
    std::string out;
    out.reserve(format.size());
    for (size_t i = 0; i < format.size(); ++i) {
        out += format[i];
        // "{2:D2}" becomes "{2:02}": the colon is already copied, a 0 takes the letter's place,
        // and the width digit follows on the next pass.
        if (format[i] == ':' && i + 1 < format.size() && (format[i + 1] == 'D' || format[i + 1] == 'd')) {
            out += '0';
            ++i;
        }
    }
    return out;
}

std::string Apply(const std::string& format, std::initializer_list<int64_t> parts) {
    fmt::dynamic_format_arg_store<fmt::format_context> arguments;
    for (int64_t part : parts) {
        arguments.push_back(part);
    }
    return fmt::vformat(ToLibraryFormat(format), arguments);
}

} // namespace

std::string TimerView::Format(double seconds, const std::string& withHours, const std::string& withoutHours) {
    // Rounds down, so 59.9 still reads as 59; fmax also turns a NaN into 0.
    const auto total = static_cast<int64_t>(std::floor(std::fmax(0.0, seconds)));
    // For 90061 seconds, 25 hours wrap to 1, 1501 minutes to 1, and 1 second is left.
    const int64_t hours = total / 3600 % 24;
    const int64_t minutes = total / 60 % 60;
    const int64_t secondsPart = total % 60;
    return hours == 0 ? Apply(withoutHours, {minutes, secondsPart})
                      : Apply(withHours, {hours, minutes, secondsPart});
}

void TimerView::UpdateTime(double seconds) {
    std::string text;
    // fmt's format_error derives from std::runtime_error, so a format naming an absent place, such
    // as "{3}", ends in this handler.
    try {
        text = Format(seconds, _formatWithHours, _formatWithoutHours);
    } catch (const std::runtime_error& error) {
        Engine::Log::Error("Timer view '{0}': its format cannot be used: {1}", GetSceneObject().Name(),
                           error.what());
        return;
    }
    if (auto* field = _textField.Get()) {
        field->SetText(text);
    }
}

} // namespace Rampart::UI::Widgets
