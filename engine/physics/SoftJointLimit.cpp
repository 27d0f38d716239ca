/*
 * Checks limits field by field and returns the first problem as text, or an empty view when there
 * is none. The texts are literals, so the views stay valid.
 */
#include "engine/physics/SoftJointLimit.h"

#include <cmath>

namespace Engine {
namespace {

// The comparisons are written so that NaN fails every one of them.
std::string_view ResponseProblem(const SoftJointLimit& limit) {
    if (!(limit.Bounciness >= 0.0f && limit.Bounciness <= 1.0f)) {
        return "the bounciness must lie in 0..1";
    }
    // Infinity passes the comparison, hence the extra test.
    if (!(limit.ContactDistance >= 0.0f) || !std::isfinite(limit.ContactDistance)) {
        return "the contact distance must be a finite angle of 0 or more";
    }
    return {};
}

} // namespace

std::string_view SwingLimitProblem(const SoftJointLimit& limit) {
    if (!(limit.Limit >= 0.0f && limit.Limit <= 180.0f)) {
        return "a swing limit must lie in 0..180 degrees";
    }
    return ResponseProblem(limit);
}

std::string_view TwistLimitsProblem(const SoftJointLimit& low, const SoftJointLimit& high) {
    // One chain checks range and order: -20 and 70 pass, 30 and 10 fail in the middle.
    if (!(low.Limit >= -180.0f && low.Limit <= high.Limit && high.Limit <= 180.0f)) {
        return "the twist limits must satisfy -180 <= low <= high <= 180 degrees";
    }
    std::string_view problem = ResponseProblem(low);
    return problem.empty() ? ResponseProblem(high) : problem;
}

} // namespace Engine
