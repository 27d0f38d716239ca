/*
 * Hands a sequence and its token to the current runtime's routine scheduler, without an owner.
 */
#include "engine/routines/Async.h"

#include "engine/loop/Runtime.h"

namespace Engine {

RoutineHandle Async::Run(Routine sequence, CancellationToken token) {
    return Runtime::Current().Routines().Start(std::move(sequence), nullptr, std::move(token));
}

} // namespace Engine
