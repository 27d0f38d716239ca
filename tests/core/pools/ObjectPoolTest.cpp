/*
 * Checks the pool of plain records, which fills itself through a callback returning unique_ptr and
 * hands out references, last returned first.
 */
#include "core/pools/ObjectPool.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace RampartTests {
namespace {

using Rampart::Core::Pools::ObjectPool;

struct Flight {
    int Serial = 0;
};

TEST(RecordPool, ReusesTheLastReturnedRecordAndIgnoresForeignOnes) {
    int made = 0;
    ObjectPool<Flight> pool;
    pool.Initialize(2, [&made] {
        auto flight = std::make_unique<Flight>();
        flight->Serial = ++made;
        return flight;
    });
    EXPECT_EQ(made, 2);
    Flight& a = pool.Get();
    Flight& b = pool.Get();
    Flight& c = pool.Get();
    EXPECT_EQ(made, 3);
    pool.Return(a);
    pool.Return(c);
    pool.Return(c);
    Flight foreign;
    pool.Return(foreign);
    // Returned were a, then c twice, then a stranger: a and c are kept once each, and only b is
    // still out.
    EXPECT_EQ(pool.InPoolCount(), 2);
    EXPECT_EQ(pool.InGameCount(), 1);
    EXPECT_EQ(&pool.Get(), &c);
    EXPECT_EQ(&pool.Get(), &a);
    EXPECT_EQ(b.Serial, 1) << "handed out from the top of the stack: the last made first";
}

TEST(RecordPool, APoolWithoutAWorkingConstructorRaisesInsteadOfHandingOutNothing) {
    ObjectPool<Flight> empty;
    EXPECT_THROW(empty.Get(), std::logic_error);
    ObjectPool<Flight> broken;
    // The null record is refused while Initialize fills the pool, before any Get.
    EXPECT_THROW(broken.Initialize(1, [] { return std::unique_ptr<Flight>(); }), std::logic_error);
}

} // namespace
} // namespace RampartTests
