/*
 * Runs lists of loading operations and checks that each one ends before the next begins, with the
 * run itself holding them alive. The fixture starts the routines on a component, and counted
 * operations note their start and end in the fixture's list. Comparing the notes after a number of
 * frames shows when each step happened. The two adapters that turn plain functions into operations
 * are checked the same way, including with nothing to call.
 */
#include "app/loading/OperationExecutor.h"

#include "app/loading/ActionOperation.h"
#include "app/loading/FuncOperation.h"
#include "engine/log/Contract.h"
#include "engine/log/Log.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Rampart::App::Loading::ActionOperation;
using Rampart::App::Loading::FuncOperation;
using Rampart::App::Loading::IAsyncOperation;
using Rampart::App::Loading::OperationExecutor;
using Rampart::App::Loading::OperationList;

class Runner : public Engine::Behaviour {};

// Notes its start, waits `frames` frames, notes its end.
class CountedOperation final : public IAsyncOperation {
public:
    // The list of notes is held by reference and must outlive the operation; here it belongs to
    // the fixture.
    CountedOperation(std::string name, int frames, std::vector<std::string>& notes)
        : _name(std::move(name)), _frames(frames), _notes(notes) {}

    Engine::Routine Load() override {
        _notes.push_back(_name + " start");
        // With 0 frames the loop never waits, so start and end are noted in the same call.
        for (int frame = 0; frame < _frames; ++frame) {
            co_await Engine::NextFrame();
        }
        _notes.push_back(_name + " end");
    }

private:
    std::string _name;
    int _frames;
    std::vector<std::string>& _notes;
};

class OperationExecutorTest : public RampartTests::EngineFixture {
protected:
    Engine::RoutineHandle Start(Engine::Routine routine) { return runner.StartCoroutine(std::move(routine)); }

    // Initialised after the base fixture has been constructed, which scene objects need in order
    // to be created.
    Runner& runner = Engine::SceneObject::Create("Runner").AddComponent<Runner>();
    std::vector<std::string> notes;
};

TEST_F(OperationExecutorTest, RunsEachOperationToItsEndBeforeTheNextInListOrder) {
    OperationExecutor executor;
    Engine::RoutineHandle run = Start(executor.Execute({std::make_shared<CountedOperation>("a", 2, notes),
                                                        std::make_shared<CountedOperation>("b", 0, notes),
                                                        std::make_shared<CountedOperation>("c", 1, notes)}));
    // "a" runs up to its first wait inside Start. On the second frame it ends, "b" runs through
    // without waiting and "c" starts, all in that frame. "c" ends on the third.
    EXPECT_EQ(notes, (std::vector<std::string>{"a start"}));
    Frames(2);
    EXPECT_EQ(notes, (std::vector<std::string>{"a start", "a end", "b start", "b end", "c start"}));
    EXPECT_TRUE(run.IsRunning());
    Frames(1);
    EXPECT_EQ(notes.back(), "c end");
    EXPECT_FALSE(run.IsRunning());
}

TEST_F(OperationExecutorTest, ANullEntryIsRefusedAndTheRestStillRun) {
    Engine::ContractAbortSuspension suspension;
    Engine::LogCapture log;
    OperationExecutor executor;
    // The null is reported with its position counted from 1, and "b" then runs to its end within
    // Start.
    Start(executor.Execute({nullptr, std::make_shared<CountedOperation>("b", 0, notes)}));

    EXPECT_EQ(notes, (std::vector<std::string>{"b start", "b end"}));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "operation 1 of 2 is null"));
}

TEST_F(OperationExecutorTest, TheRunKeepsItsOperationsAliveAfterTheCallerLetsGo) {
    std::weak_ptr<IAsyncOperation> watched;
    {
        auto operation = std::make_shared<CountedOperation>("a", 1, notes);
        watched = operation;
        // The executor is a temporary that is gone after this statement, and the caller's own
        // pointer goes at the end of the block. From then on only the running routine can hold the
        // operation.
        Start(OperationExecutor().Execute({operation}));
    }
    EXPECT_FALSE(watched.expired());
    Frames(1);
    EXPECT_EQ(notes.back(), "a end");
    EXPECT_TRUE(watched.expired()) << "released when the run ends";
}

TEST_F(OperationExecutorTest, ActionOperationRunsItsActionThenWaitsOneFrame) {
    int calls = 0;
    // The action runs in the starting call. The count is still 1 after the frame, so resuming does
    // not run it again.
    ActionOperation action([&calls] { ++calls; });
    Engine::RoutineHandle run = Start(action.Load());
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(run.IsRunning());
    Frames(1);
    EXPECT_FALSE(run.IsRunning());
    EXPECT_EQ(calls, 1);

    // Without an action the operation still takes its one frame.
    ActionOperation empty(nullptr);
    Engine::RoutineHandle emptyRun = Start(empty.Load());
    EXPECT_TRUE(emptyRun.IsRunning());
    Frames(1);
    EXPECT_FALSE(emptyRun.IsRunning());
}

TEST_F(OperationExecutorTest, FuncOperationMakesItsRoutineWhenItRunsAndRunsItToItsEnd) {
    // Must outlive the run, since the routine made from it works on its members.
    CountedOperation inner("inner", 1, notes);
    int made = 0;
    FuncOperation func([&] {
        ++made;
        return inner.Load();
    });
    EXPECT_EQ(made, 0);
    Engine::RoutineHandle run = Start(func.Load());
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(run.IsRunning());
    Frames(1);
    EXPECT_FALSE(run.IsRunning());
    EXPECT_EQ(notes, (std::vector<std::string>{"inner start", "inner end"}));

    // Neither a missing function nor one that returns an empty routine gives anything to wait for,
    // so both end in the starting call, unlike an ActionOperation without an action.
    for (FuncOperation* nothing :
         {new FuncOperation(nullptr), new FuncOperation([] { return Engine::Routine(); })}) {
        // Takes over the raw pointer from the list, so each operation is deleted at the end of its
        // pass.
        std::unique_ptr<FuncOperation> owned(nothing);
        EXPECT_FALSE(Start(owned->Load()).IsRunning());
    }
}

} // namespace
