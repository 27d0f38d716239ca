#pragma once
// Broken contracts: a caller did what an interface says it must not (a bad layer,
// a scene registered twice, destroying a Transform). The engine says so on the log
// at error level and refuses the call, leaving its state unchanged; in debug
// builds it then aborts, so the mistake is found where it happens. Tests that
// check the refusal turn the abort off with `ContractAbortSuspension`.

#include <fmt/format.h>

#include <string_view>

namespace Engine {

// Logs `message` and, when aborting is on, aborts. Callers return right after.
void ContractFailed(std::string_view message);

template <class... Args>
requires(sizeof...(Args) > 0) void ContractFailed(fmt::format_string<Args...> format, Args&&... args) {
    ContractFailed(std::string_view(fmt::format(format, std::forward<Args>(args)...)));
}

// Whether a broken contract aborts: on by default in debug builds, off in release.
bool ContractsAbort();

// While alive, broken contracts are only logged (for tests of the refusal).
class ContractAbortSuspension {
public:
    ContractAbortSuspension();
    ~ContractAbortSuspension();
    ContractAbortSuspension(const ContractAbortSuspension&) = delete;
    ContractAbortSuspension& operator=(const ContractAbortSuspension&) = delete;

private:
    bool _previous;
};

} // namespace Engine
