#pragma once
// Test double of the analytics: keeps every call in order, with its arguments as text,
// so a test compares the whole session at once.

#include "engine/services/Analytics.h"

#include <fmt/format.h>

#include <string>
#include <vector>

namespace Engine::Services {

class RecordingAnalytics final : public IAnalytics {
public:
    struct Event {
        // "design", "progression", "levelStart", "levelFinished", "unlock", "banner",
        // "initialise".
        std::string Kind;
        // Design: the name; progression: the status name; publisher calls: the id.
        std::string Name;
        std::optional<float> Value;
        // Progression: the level text; levelFinished: the result; unlock: the condition.
        std::string Detail;

        bool operator==(const Event&) const = default;
    };

    std::vector<Event> Events;
    int Initialisations = 0;

    // Only the design events, in order: name, or "name=value" (value as an integer
    // when whole).
    std::vector<std::string> DesignEvents() const {
        std::vector<std::string> result;
        for (const Event& event : Events) {
            if (event.Kind != "design") {
                continue;
            }
            if (!event.Value) {
                result.push_back(event.Name);
            } else if (*event.Value == static_cast<float>(static_cast<long long>(*event.Value))) {
                result.push_back(fmt::format("{}={}", event.Name, static_cast<long long>(*event.Value)));
            } else {
                result.push_back(fmt::format("{}={}", event.Name, *event.Value));
            }
        }
        return result;
    }
    // Every event of `kind`, as "Name Detail" (for example "Start 3").
    std::vector<std::string> Of(std::string_view kind) const {
        std::vector<std::string> result;
        for (const Event& event : Events) {
            if (event.Kind == kind) {
                result.push_back(event.Detail.empty() ? event.Name : event.Name + " " + event.Detail);
            }
        }
        return result;
    }
    void Clear() { Events.clear(); }

    void Initialise() override {
        ++Initialisations;
        Events.push_back({"initialise", {}, {}, {}});
    }
    void DesignEvent(std::string_view name, std::optional<float> value = std::nullopt) override {
        Events.push_back({"design", std::string(name), value, {}});
    }
    void ProgressionEvent(ProgressionStatus status, std::string_view progression) override {
        Events.push_back(
            {"progression", std::string(ProgressionStatusName(status)), {}, std::string(progression)});
    }
    void LevelStart(std::string_view levelId, bool, std::string_view, std::string_view) override {
        Events.push_back({"levelStart", std::string(levelId), {}, {}});
    }
    void LevelFinished(std::string_view levelId, LevelResult result, std::string_view, std::string_view,
                       std::string_view) override {
        Events.push_back({"levelFinished", std::string(levelId), {}, std::string(LevelResultName(result))});
    }
    void Unlock(std::string_view contentId, UnlockCondition condition) override {
        Events.push_back({"unlock", std::string(contentId), {}, std::string(UnlockConditionName(condition))});
    }
    void ShowBanner() override { Events.push_back({"banner", {}, {}, {}}); }
};

} // namespace Engine::Services
