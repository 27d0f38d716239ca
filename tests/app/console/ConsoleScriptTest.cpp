/*
 * Runs a list of console lines through ConsoleScript with temporary files in place of the output
 * and error streams, then compares the full text of both. A failing line is counted and reported,
 * and the lines after it still run.
 */
#include "app/console/ConsoleScript.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

namespace Rampart::App::Console {
namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

std::string ReadAll(std::FILE* file) {
    std::rewind(file);
    std::string text;
    for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) {
        text += static_cast<char>(c);
    }
    return text;
}

TEST(ConsoleScriptTest, RunsEveryLineOnceAndCountsTheFailures) {
    File out(std::tmpfile());
    File err(std::tmpfile());
    ASSERT_TRUE(out && err);
    ConsoleScript script({"meta.currency.add Coins 5", "cfg.members.get loadingconfig 0", "nope"});
    ASSERT_TRUE(script.IsPending());

    script.Run(out.get(), err.get());
    // The second run must add nothing: two of the three lines fail, and the count stays 2, not 4.
    script.Run(out.get(), err.get());

    EXPECT_FALSE(script.IsPending());
    EXPECT_EQ(script.Failures(), 2);
    EXPECT_EQ(ReadAll(out.get()), "\"Game\"\n");
    EXPECT_EQ(ReadAll(err.get()),
              "console: meta.currency.add: there is no currency named 'Coins'; meta.currency.printall lists "
              "them (names are case-sensitive)\n"
              "console: unknown command 'nope'; 'help' lists the commands\n");
}

} // namespace
} // namespace Rampart::App::Console
