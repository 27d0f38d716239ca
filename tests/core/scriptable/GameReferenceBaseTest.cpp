/*
 * Checks that a reference told to read its variable, while it has none, logs an error and yields
 * the value type's default.
 */
#include "core/scriptable/GameReferenceBase.h"

#include "core/scriptable/GameVariableBase.h"
#include "engine/log/Contract.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

namespace {

using namespace Rampart::Core::Scriptable;

class NumberVariable final : public GameVariableBase<int> {};
class NumberReference final : public GameReferenceBase<int, NumberVariable> {
public:
    using GameReferenceBase::GameReferenceBase;
};

TEST(GameReferenceBaseTest, AReferenceWithoutItsVariableIsRefusedAndReadsTheDefault) {
    // Starting from 7 tells the two outcomes apart: the 0 read below cannot be the constructor's
    // value.
    NumberReference reference(7);
    reference.UseConstant = false;
    Engine::ContractAbortSuspension suspension;
    Engine::LogCapture capture;
    EXPECT_EQ(reference.Value(), 0);
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "has none: give it one in its Variable field"));
}

} // namespace
