#pragma once
// Cancellation of async sequences: a source that one owner cancels, and the tokens
// it hands to the sequences it starts. Awaiting anything inside a sequence whose
// token is cancelled throws `OperationCanceled` at that await.

#include <exception>
#include <memory>

namespace Engine {

class OperationCanceled : public std::exception {
public:
    const char* what() const noexcept override { return "the operation was cancelled"; }
};

class CancellationToken {
public:
    // A token that is never cancelled.
    CancellationToken() = default;

    bool IsCancellationRequested() const { return _flag && *_flag; }
    bool CanBeCanceled() const { return _flag != nullptr; }
    void ThrowIfCancellationRequested() const {
        if (IsCancellationRequested()) {
            throw OperationCanceled();
        }
    }

private:
    friend class CancellationSource;
    explicit CancellationToken(std::shared_ptr<const bool> flag) : _flag(std::move(flag)) {}
    std::shared_ptr<const bool> _flag;
};

class CancellationSource {
public:
    CancellationSource() : _flag(std::make_shared<bool>(false)) {}

    void Cancel() { *_flag = true; }
    bool IsCancellationRequested() const { return *_flag; }
    CancellationToken Token() const { return CancellationToken(_flag); }

private:
    std::shared_ptr<bool> _flag;
};

} // namespace Engine
