// The benchmarks' entry point: Google Benchmark's own, except that the run exits with 1
// when any benchmark ended with an error (SkipWithError: an allocation in a frame that
// must not allocate, a fight that did not happen), so that a script or CI running the
// benchmarks sees the failure rather than a table with a line of text in it.

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// Hands everything to the display reporter the command line asked for (the library's,
// which it keeps for the whole run), noting errors.
class ErrorNotingReporter final : public benchmark::BenchmarkReporter {
public:
    explicit ErrorNotingReporter(benchmark::BenchmarkReporter& display) : _display(&display) {}

    bool ReportContext(const Context& context) override {
        _display->SetOutputStream(&GetOutputStream());
        _display->SetErrorStream(&GetErrorStream());
        return _display->ReportContext(context);
    }
    void ReportRuns(const std::vector<Run>& report) override {
        for (const Run& run : report) {
            _errors = _errors || run.error_occurred;
        }
        _display->ReportRuns(report);
    }
    void Finalize() override { _display->Finalize(); }

    bool Errors() const { return _errors; }

private:
    benchmark::BenchmarkReporter* _display;
    bool _errors = false;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    ErrorNotingReporter reporter(*benchmark::CreateDefaultDisplayReporter());
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.Errors() ? 1 : 0;
}
