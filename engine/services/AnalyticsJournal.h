#pragma once
// The desktop analytics: every call becomes one JSON object on its own line, appended
// to a journal file in the data directory, so a session can be read back or diffed.
// A line holds "time" (UTC, ISO 8601 to the millisecond), "sdk" ("analytics" or
// "publisher"), "event" and the call's own fields, for example
//   {"time":"2026-01-02T10:00:00.000Z","sdk":"analytics","event":"design","name":"FTUE:TimeInGame:10"}
//
// Until it is told a file the journal only logs each event, so a run
// that never prepared a data directory still works. When the file cannot be opened or
// written, that is logged once as a warning and the journal falls back to logging.

#include "engine/services/Analytics.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace Engine::Services {

class AnalyticsJournal final : public IAnalytics {
public:
    AnalyticsJournal() = default;
    // Appends to `file` (created when missing, parents included).
    explicit AnalyticsJournal(const std::filesystem::path& file) { SetFile(file); }

    // Later events go to `file`; an empty path goes back to logging only. Returns
    // false (and logs a warning) when the file cannot be opened for appending.
    bool SetFile(const std::filesystem::path& file);
    const std::filesystem::path& File() const { return _file; }
    // True while events reach the file.
    bool IsWriting() const { return _stream.is_open(); }

    void Initialise() override;
    void DesignEvent(std::string_view name, std::optional<float> value = std::nullopt) override;
    void ProgressionEvent(ProgressionStatus status, std::string_view progression) override;
    void LevelStart(std::string_view levelId, bool measureFrameRate, std::string_view skin,
                    std::string_view gameType) override;
    void LevelFinished(std::string_view levelId, LevelResult result, std::string_view reason,
                       std::string_view enemy, std::string_view gameType) override;
    void Unlock(std::string_view contentId, UnlockCondition condition) override;
    void ShowBanner() override;

private:
    // `line` is one JSON object without its newline, empty when the event could not be
    // written as JSON; `summary` is what the log says.
    void WriteLine(const std::optional<std::string>& line, const std::string& summary);

    std::filesystem::path _file;
    std::ofstream _stream;
};

// From now on the desktop analytics of Services::Analytics() writes to `file`. The
// executable calls it once the data directory is prepared. Returns false (logged) when
// the file cannot be opened; events are then logged only. Defined in
// AnalyticsServices.cpp.
bool UseAnalyticsFile(const std::filesystem::path& file);

} // namespace Engine::Services
