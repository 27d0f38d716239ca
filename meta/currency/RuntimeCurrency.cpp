/*
 * Keeps the count in memory and reports each write as a difference.
 */
#include "meta/currency/RuntimeCurrency.h"

namespace Corvane::Rampart::Core::Meta::Economic::Currencies {

int RuntimeCurrency::Count() const {
    if (!_count) {
        _count = StartCount;
    }
    return *_count;
}

void RuntimeCurrency::SetCount(int value) {
    // Read before the write, so a first write compares with StartCount: from 5, writing 8 reports
    // 8 against 5.
    const int old = Count();
    _count = value;
    InvokeCountChangeEvent(Difference(value, old));
}

} // namespace Corvane::Rampart::Core::Meta::Economic::Currencies
