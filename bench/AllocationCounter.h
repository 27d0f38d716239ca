#pragma once
// Counts every heap allocation the bench binary makes, engine and standard library
// included: the .cpp file replaces the global `operator new` in all its forms, so
// the count is exact and needs no hooks in the code under test. Benchmarks read it
// around the work they time to show that a steady frame allocates nothing.
//
// The count is shared by all threads; benchmarks here run single-threaded, so a
// difference between two reads on the main thread is the work between them.

#include <cstdint>

namespace Rampart::Bench {

class AllocationCounter {
public:
    // Allocations (any `operator new` form that returned memory) since the start of
    // the process; never decreases.
    static std::uint64_t Allocations();
};

// Watches a run of frames: call `BeginFrame`/`EndFrame` around each one, then read
// how many of them allocated.
class FrameAllocationWatch {
public:
    void BeginFrame() { _frameStart = AllocationCounter::Allocations(); }
    void EndFrame() {
        const std::uint64_t made = AllocationCounter::Allocations() - _frameStart;
        _allocations += made;
        _framesThatAllocated += made != 0 ? 1 : 0;
        ++_frames;
    }

    std::uint64_t Frames() const { return _frames; }
    std::uint64_t Allocations() const { return _allocations; }
    std::uint64_t FramesThatAllocated() const { return _framesThatAllocated; }
    double AllocationsPerFrame() const {
        return _frames == 0 ? 0.0 : static_cast<double>(_allocations) / static_cast<double>(_frames);
    }

private:
    std::uint64_t _frameStart = 0;
    std::uint64_t _allocations = 0;
    std::uint64_t _framesThatAllocated = 0;
    std::uint64_t _frames = 0;
};

} // namespace Rampart::Bench
