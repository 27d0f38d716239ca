/*
 * Turns each analytics call into a JSON line appended to a file, or into a short log summary when
 * no file is open. An event method starts its line with Begin, adds its own fields, and passes the
 * result of Serialise with a summary to WriteLine, which alone chooses between file, log and drop.
 * The open state of the stream is the switch: SetFile sets it and a failed write closes it. The
 * enum-to-text functions used in the lines are defined here too.
 */
#include "engine/services/AnalyticsJournal.h"

#include "engine/json/Json.h"
#include "engine/log/Log.h"

#include <chrono>
#include <ctime>
#include <system_error>

namespace Engine::Services {
namespace {

using Line = nlohmann::ordered_json;

// strftime has no field for milliseconds, so they are computed apart and padded to three digits.
// At 1500 ms after the epoch, 1500 % 1000 leaves 500 and the text is 1970-01-01T00:00:01.500Z.
std::string UtcNow() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
    return fmt::format("{}.{:03}Z", text, millis);
}

// The ordered JSON type keeps insertion order, so these three keys lead the line and the caller's
// fields follow in the order they are assigned.
Line Begin(std::string_view sdk, std::string_view event) {
    Line line;
    line["time"] = UtcNow();
    line["sdk"] = sdk;
    line["event"] = event;
    return line;
}

// A text that is not UTF-8 (or a value JSON cannot hold) must not end the frame: the
// event is dropped with a warning instead.
std::optional<std::string> Serialise(const Line& line) {
    try {
        return Json::Dump(line, false);
    } catch (const JsonError&) {
        // WriteLine reads the empty result as a dropped event; exceptions of other types still
        // pass through to the caller.
        return std::nullopt;
    }
}

} // namespace

std::string_view ProgressionStatusName(ProgressionStatus status) {
    switch (status) {
    case ProgressionStatus::Start:
        return "Start";
    case ProgressionStatus::Complete:
        return "Complete";
    case ProgressionStatus::Fail:
        return "Fail";
    }
    return "Unknown";
}

std::string_view LevelResultName(LevelResult result) {
    return result == LevelResult::Win ? "Win" : "Lose";
}

// The value is ignored because the enum has a single enumerator; adding another means choosing
// between them here.
std::string_view UnlockConditionName(UnlockCondition) {
    return "Buy";
}

bool AnalyticsJournal::SetFile(const std::filesystem::path& file) {
    _stream.close();
    // Closing a stream that has no file sets its fail bit, and a failed write leaves error bits as
    // well; this wipes both.
    _stream.clear();
    // The path is kept even if opening fails below, so File() names what was asked for and
    // IsWriting() tells whether it is in use.
    _file = file;
    if (file.empty()) {
        return true;
    }
    std::error_code error;
    if (file.has_parent_path()) {
        // With an error code the call reports a filesystem failure instead of throwing. The
        // failure does not end the attempt: the open below decides, and its warning carries this
        // message.
        std::filesystem::create_directories(file.parent_path(), error);
    }
    _stream.open(file, std::ios::app);
    if (!_stream.is_open()) {
        Log::Warning("Analytics: cannot open '{}' for appending{}; events are only logged from now on",
                     file.string(), error ? fmt::format(" ({})", error.message()) : std::string());
        return false;
    }
    return true;
}

void AnalyticsJournal::WriteLine(const std::optional<std::string>& line, const std::string& summary) {
    // Checked before the stream, so an event that cannot be serialised is reported as dropped even
    // when there is no file.
    if (!line) {
        Log::Warning("Analytics: event dropped, it cannot be written as JSON: {}", summary);
        return;
    }
    if (!_stream.is_open()) {
        Log::Info("Analytics (no journal file): {}", summary);
        return;
    }
    _stream << *line << '\n';
    // Flushing after each line hands it to the system at once, so a write error shows in the check
    // below for this event, not at some later one.
    _stream.flush();
    if (!_stream) {
        Log::Warning("Analytics: writing '{}' failed; events are only logged from now on", _file.string());
        // Once closed, later events take the log branch above, so this warning is not repeated
        // unless SetFile opens a file again.
        _stream.close();
    }
}

void AnalyticsJournal::Initialise() {
    Line line = Begin("analytics", "initialise");
    WriteLine(Serialise(line), "initialise");
}

void AnalyticsJournal::DesignEvent(std::string_view name, std::optional<float> value) {
    Line line = Begin("analytics", "design");
    line["name"] = name;
    // The test is for presence, not for a nonzero number: a value of 0 is still written, while an
    // absent one leaves the key out.
    if (value) {
        line["value"] = *value;
    }
    WriteLine(Serialise(line),
              value ? fmt::format("design {} = {}", name, *value) : fmt::format("design {}", name));
}

void AnalyticsJournal::ProgressionEvent(ProgressionStatus status, std::string_view progression) {
    Line line = Begin("analytics", "progression");
    line["status"] = ProgressionStatusName(status);
    line["progression"] = progression;
    WriteLine(Serialise(line), fmt::format("progression {} {}", ProgressionStatusName(status), progression));
}

void AnalyticsJournal::LevelStart(std::string_view levelId, bool measureFrameRate, std::string_view skin,
                                  std::string_view gameType) {
    Line line = Begin("publisher", "levelStart");
    line["levelId"] = levelId;
    line["measureFrameRate"] = measureFrameRate;
    line["skin"] = skin;
    line["gameType"] = gameType;
    WriteLine(Serialise(line), fmt::format("publisher level start {}", levelId));
}

void AnalyticsJournal::LevelFinished(std::string_view levelId, LevelResult result, std::string_view reason,
                                     std::string_view enemy, std::string_view gameType) {
    Line line = Begin("publisher", "levelFinished");
    line["levelId"] = levelId;
    line["result"] = LevelResultName(result);
    line["reason"] = reason;
    line["enemy"] = enemy;
    line["gameType"] = gameType;
    // The summary holds only the level and the result; reason, enemy and game type go into the
    // JSON line alone.
    WriteLine(Serialise(line),
              fmt::format("publisher level finished {} {}", levelId, LevelResultName(result)));
}

void AnalyticsJournal::Unlock(std::string_view contentId, UnlockCondition condition) {
    Line line = Begin("publisher", "unlock");
    line["contentId"] = contentId;
    line["condition"] = UnlockConditionName(condition);
    WriteLine(Serialise(line), fmt::format("publisher unlock {}", contentId));
}

void AnalyticsJournal::ShowBanner() {
    Line line = Begin("publisher", "showBanner");
    WriteLine(Serialise(line), "publisher show banner");
}

} // namespace Engine::Services
