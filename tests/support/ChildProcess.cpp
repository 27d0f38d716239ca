/*
 * Forks a child that reports finished work to its parent as one byte through a pipe, then stays
 * paused until the parent kills and reaps it.
 */
#include "tests/support/ChildProcess.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace RampartTests {

ForkedChild ForkThenKill(const std::function<void()>& work) {
    ForkedChild result;
    int ends[2];
    if (pipe(ends) != 0) {
        return result;
    }
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        work();
        const char word = 'D';
        if (write(ends[1], &word, 1) != 1) {
            _exit(100);
        }
        for (;;) {
            pause();
        }
    }
    // While the parent held this end open, its read would never see the end of a child that exits
    // early.
    close(ends[1]);
    if (child == -1) {
        close(ends[0]);
        return result;
    }
    char word = 0;
    result.SaidDone = read(ends[0], &word, 1) == 1;
    close(ends[0]);
    kill(child, SIGKILL);
    waitpid(child, &result.Status, 0);
    result.Killed = WIFSIGNALED(result.Status) && WTERMSIG(result.Status) == SIGKILL;
    return result;
}

} // namespace RampartTests
