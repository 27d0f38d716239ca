/*
 * Counts a displayed number towards its target with a coroutine. Running routines share
 * `_currentValue` and `_targetValue`, so a new target redirects the earlier ones as well.
 */
#include "ui/currency/DigitalCounter.h"

#include "engine/ui/Text.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace Rampart::UI::Economic {

namespace {

std::string Format(int value, const std::string& format) {
    const auto zeros = static_cast<std::size_t>(std::count(format.begin(), format.end(), '0'));
    // Widened before taking the absolute value, as the lowest int has no positive counterpart in
    // int.
    std::string digits = std::to_string(std::llabs(static_cast<long long>(value)));
    if (digits.size() < zeros) {
        digits.insert(0, zeros - digits.size(), '0');
    }
    return value < 0 ? "-" + digits : digits;
}

} // namespace

void DigitalCounter::UpdateValue(int value) {
    _targetValue = value;
    if (!IsActiveAndEnabled()) {
        UpdateValueInstantly(value);
        return;
    }
    StartCoroutine(Count());
}

void DigitalCounter::UpdateValueInstantly(int value) {
    _currentValue = value;
    // Setting both values equal also ends any running routine at its next check.
    _targetValue = value;
    SetValue(value);
}

Engine::Routine DigitalCounter::Count() {
    const std::int64_t step = std::max(_step, 1);
    while (_currentValue != _targetValue) {
        // Two ints can lie further apart than an int holds, hence 64 bits. With a step of 5, going
        // from 0 to 12 shows 5, 10, 12.
        const std::int64_t left = std::int64_t{_targetValue} - _currentValue;
        _currentValue += static_cast<int>(std::clamp(left, -step, step));
        SetValue(_currentValue);
        co_await Engine::NextFrame();
    }
}

void DigitalCounter::SetValue(int value) {
    std::string text = value == 0 ? "0" : Format(value, _format);
    // Zero is exempt, as trimming "0" would leave nothing.
    if (_trimZeros && value != 0) {
        text.erase(0, text.find_first_not_of('0'));
    }
    if (Engine::Text* target = _target.Get()) {
        target->SetText(Prefix + text + Postfix);
    }
}

} // namespace Rampart::UI::Economic
