#pragma once
// In-app review, as a phone's store offers it (reached by Services::Review()): first a
// request for a review flow, then the launch of the rating dialog with the granted
// flow. Both are asynchronous: the caller polls the returned operation once a frame
// until it is done. Whether the dialog is shown at all is the store's decision, so a
// finished launch says nothing about it. See Services.h.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Engine::Services {

// The handle of a granted review flow; Id 0 is no flow.
struct ReviewFlow {
    std::uint64_t Id = 0;
    bool IsValid() const { return Id != 0; }
};

// One asynchronous request. Valid for as long as someone holds it; finished once.
class ReviewOperation {
public:
    bool IsDone() const { return _done; }
    // Meaningful once done.
    bool HasError() const { return _done && !_error.empty(); }
    const std::string& Error() const { return _error; }
    // The granted flow of a successful flow request; invalid otherwise.
    ReviewFlow Flow() const { return HasError() ? ReviewFlow{} : _flow; }

    // For implementations: the first finishing call wins; later ones are broken
    // contracts and change nothing. An empty error text becomes "unknown error".
    void Complete(ReviewFlow flow = {});
    void Fail(std::string_view error);

private:
    bool _done = false;
    ReviewFlow _flow;
    std::string _error;
};

class IReviewService {
public:
    virtual ~IReviewService() = default;

    virtual std::shared_ptr<ReviewOperation> RequestReviewFlow() = 0;
    // Launching an invalid flow finishes at once with an error.
    virtual std::shared_ptr<ReviewOperation> LaunchReviewFlow(ReviewFlow flow) = 0;
};

} // namespace Engine::Services
