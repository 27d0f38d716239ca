#pragma once
// The payload of every advertisement key of AnalyticEvent; the analytics report its
// value as the event's value.

enum class AdsResult : int {
    Failed = 0,
    Success = 1,
};
