/*
 * Reads, saves and lists level positions from the console, and asks the level manager to load or
 * restart levels. One run of positions covers the tutorial levels followed by the main ones, and
 * both the range check and the listing use it. Commands that take a position check it first, then
 * save it through TrySavePosition, and print or restart only once the save has gone through. Those
 * that generate a level also need a manager instance, tested by CheckManager.
 */
#include "app/console/LevelManagerConsoleCommands.h"

#include "app/console/CommandParser.h"
#include "app/levels/LevelsConfig.h"
#include "app/saving/SaveSystem.h"
#include "app/template/LevelManager.h"

#include <fmt/format.h>

#include <string>

namespace Rampart::App::Console {
namespace {

using Template::LevelManager;

std::string Full(std::string_view name) {
    return std::string(LevelManagerConsoleCommands::Prefix) + std::string(name);
}

// With no levels configured the count is 0, and CheckPosition then refuses every number.
int LevelCount() {
    const Levels::LevelsConfig& config = LevelManager::Config();
    return static_cast<int>(config.Tutorial.size() + config.Main.size());
}

bool CheckPosition(CommandContext& context, int position) {
    const int count = LevelCount();
    if (position < 0 || position >= count) {
        return context.Fail(fmt::format("there is no level at position {0}; positions run from 0 to {1}",
                                        position, count - 1));
    }
    return true;
}

// Generating without a manager in the scene is a broken contract of the manager.
bool CheckManager(CommandContext& context) {
    if (LevelManager::Instance() == nullptr) {
        return context.Fail("no level manager is loaded; these commands work in the template scene");
    }
    return true;
}

std::string NameOf(const Levels::LevelDataBase* level) {
    return level == nullptr ? "(empty)" : level->AssetName();
}

// Sets the saved level position and commits it at once, so that the console never
// prints a position the next run will not see.
bool TrySavePosition(CommandContext& context, int position) {
    // The index is set before the commit and is not put back when the commit fails, which is why
    // the message says it holds for this run only.
    LevelManager::SetLevelIndex(position);
    std::string why;
    if (!Saving::SaveSystem::TryCommit(LevelManager::LevelIndexKey, why)) {
        return context.Fail(fmt::format(
            "the level position {0} holds for this run only: it was not saved ({1})", position, why));
    }
    return true;
}

bool Index(CommandContext& context) {
    if (context.Count() == 0) {
        context.Print(std::to_string(LevelManager::LevelIndex()));
        return true;
    }
    int position = 0;
    // The order matters: || stops at the first refusal, so a number out of range never reaches the
    // save.
    if (!context.TryInt(0, position) || !CheckPosition(context, position) ||
        !TrySavePosition(context, position)) {
        return false;
    }
    context.Print(std::to_string(LevelManager::LevelIndex()));
    return true;
}

bool LoadNext(CommandContext& context) {
    if (!CheckManager(context)) {
        return false;
    }
    LevelManager::LoadNextLevel();
    return true;
}

bool LoadPreview(CommandContext& context) {
    if (!CheckManager(context)) {
        return false;
    }
    // The first level is refused here, so LoadPreviewLevel is called only with a current index of
    // 1 or more.
    if (LevelManager::CurrentLevelIndex() <= 0) {
        return context.Fail("the current level is the first one; there is none before it");
    }
    LevelManager::LoadPreviewLevel();
    return true;
}

bool Load(CommandContext& context) {
    int position = 0;
    // A whole number is taken as a position and is not looked up as a name: with 5 levels, 7 fails
    // in CheckPosition even if a level is named 7.
    if (!CommandParser::TryParseInt(context.At(0), position) &&
        !LevelManager::Config().TryFindPosition(context.At(0), position)) {
        return context.Fail("level with the name is not exist");
    }
    // The manager is checked before the save, so without one the saved position stays as it was.
    if (!CheckPosition(context, position) || !CheckManager(context) || !TrySavePosition(context, position)) {
        return false;
    }
    LevelManager::Restart();
    return true;
}

bool Restart(CommandContext& context) {
    if (!CheckManager(context)) {
        return false;
    }
    LevelManager::Restart();
    return true;
}

bool PrintAll(CommandContext& context) {
    const Levels::LevelsConfig& config = LevelManager::Config();
    context.Print("tutorials:");
    int position = 0;
    for (const auto& level : config.Tutorial) {
        context.Print(fmt::format("{0} : {1}", position++, NameOf(level.get())));
    }
    context.Print("mains:");
    // The position carries on from the tutorials: after 3 of them the first main level prints as
    // 3. Empty slots use up a number too.
    for (const auto& level : config.Main) {
        context.Print(fmt::format("{0} : {1}", position++, NameOf(level.get())));
    }
    return true;
}

} // namespace

void LevelManagerConsoleCommands::Register(CommandTable& commands) {
    commands.Add({Full("index"), "[<int>]", "reads or sets the saved level position", 0, 1, Index});
    commands.Add({Full("load.next"), "", "loads the level after the current one", 0, 0, LoadNext});
    commands.Add({Full("load.preview"), "", "loads the level before the current one", 0, 0, LoadPreview});
    commands.Add({Full("load"), "<int | name>", "sets the level position and restarts on it", 1, 1, Load});
    commands.Add({Full("restart"), "", "restarts on the last opened level", 0, 0, Restart});
    commands.Add({Full("printall"), "", "lists the tutorial and main levels", 0, 0, PrintAll});
}

} // namespace Rampart::App::Console
