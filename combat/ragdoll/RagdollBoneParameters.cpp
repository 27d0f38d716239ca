/*
 * Reads and writes one bone's parameters as JSON and refuses unusable values while reading. Read
 * fills the record first, then checks the body values and after them the joint limits, so the
 * first problem found ends the read. Each failure is reported under the field that caused it.
 * Write does no such checks.
 */
#include "combat/ragdoll/RagdollBoneParameters.h"

#include <cmath>
#include <string_view>
#include <utility>

namespace Engine {
namespace {

using Rampart::Combat::Ragdoll::RagdollBoneParameters;

[[noreturn]] void FailAt(JsonPath& path, std::string_view field, std::string_view problem) {
    // The scope has to be open when Fail runs, so that the path includes the field's name.
    JsonPath::Scope scope = path.EnterField(field);
    path.Fail(problem);
}

void CheckBody(const RagdollBoneParameters& bone, JsonPath& path) {
    int type = static_cast<int>(bone.type);
    // The type is compared as a plain number: -1 and 13 are refused, 0 and 12 pass.
    if (type < 0 || type > Rampart::Combat::Ragdoll::LastBoneType) {
        FailAt(path, "type", "not a bone type; use 0 (Pelvis) to 12 (Head)");
    }
    // The negated comparison also catches NaN, for which every ordering test is false; isfinite
    // then catches infinity.
    if (!(bone.mass > 0.0f) || !std::isfinite(bone.mass)) {
        FailAt(path, "mass", "a bone's mass must be above 0 kilograms");
    }
    if (!(bone.drag >= 0.0f) || !std::isfinite(bone.drag)) {
        FailAt(path, "drag", "the drag must be 0 or more");
    }
    if (!(bone.angularDrag >= 0.0f) || !std::isfinite(bone.angularDrag)) {
        FailAt(path, "angularDrag", "the angular drag must be 0 or more");
    }
}

void CheckJoint(const RagdollBoneParameters& bone, JsonPath& path) {
    for (auto [name, limit] : {std::pair{"swing1", &bone.swing1}, std::pair{"swing2", &bone.swing2}}) {
        std::string_view problem = SwingLimitProblem(limit->Get());
        if (!problem.empty()) {
            FailAt(path, name, problem);
        }
    }
    SoftJointLimit low = bone.lowTwist.Get();
    std::string_view problem = TwistLimitsProblem(low, bone.highTwist.Get());
    if (problem.empty()) {
        return;
    }
    // When the low limit is sound on its own, the high one (or their order) is at fault.
    std::string_view lowProblem = TwistLimitsProblem(low, low);
    // Suppose low 10 with high -10 is refused as a pair: if 10 paired with itself passes, the
    // error names highTwist, otherwise lowTwist with its own problem.
    FailAt(path, lowProblem.empty() ? "highTwist" : "lowTwist", lowProblem.empty() ? problem : lowProblem);
}

} // namespace

void JsonCodec<RagdollBoneParameters>::Read(const nlohmann::ordered_json& value, Parameters& out,
                                            JsonPath& path) {
    if (!value.is_object()) {
        path.FailExpected("an object", value);
    }
    ReadRecordFields(value, out, path);
    // The checks look at the filled record, so they must follow the field reading; on failure, out
    // already holds the refused values.
    CheckBody(out, path);
    CheckJoint(out, path);
}

nlohmann::ordered_json JsonCodec<RagdollBoneParameters>::Write(const Parameters& value, JsonPath& path) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    WriteRecordFields(value, object, path);
    return object;
}

} // namespace Engine
