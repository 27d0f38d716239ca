/*
 * Registers a command that finds an enabled damageable by its object's name, force-kills it and
 * reports whether it is still alive.
 */
#include "app/console/DamageableConsoleCommands.h"

#include "combat/damage/Damageable.h"
#include "engine/objects/SceneObject.h"

#include <fmt/format.h>

#include <string>

namespace Rampart::App::Console {
namespace {

using Combat::Damage::Damageable;
using Combat::Damage::Team;

bool KillCommand(CommandContext& context) {
    Damageable* target = DamageableConsoleCommands::Find(context.At(0));
    if (!target) {
        return context.Fail(fmt::format("no enabled damageable on an object named '{0}'", context.At(0)));
    }
    // Kept as a handle: a death handler may destroy the object.
    const Engine::Ref<Damageable> handle(target);
    // The name is copied before the kill, as the object that holds it may be gone when the result
    // is printed.
    const std::string name = target->GetSceneObject().Name();
    DamageableConsoleCommands::Kill(*target);
    Damageable* after = handle.Get();
    // A null handle means the component went away during the kill and counts as dead; only a
    // target that still exists and is alive prints its hp.
    if (after && after->IsAlive()) {
        context.Print(fmt::format("'{0}' is still alive with {1} hp", name, after->HP()));
    } else {
        context.Print(fmt::format("'{0}' is dead", name));
    }
    return true;
}

} // namespace

void DamageableConsoleCommands::Kill(Damageable& damageable) {
    damageable.ForceKill();
}

Damageable* DamageableConsoleCommands::Find(std::string_view name) {
    for (Team team : {Team::Player, Team::Enemy, Team::Neitral}) {
        for (const Engine::Ref<Damageable>& entry : Damageable::GetAll(team)) {
            Damageable* damageable = entry.Get();
            // An entry can give null, so it is tested before its object is read.
            if (damageable && damageable->GetSceneObject().Name() == name) {
                return damageable;
            }
        }
    }
    return nullptr;
}

void DamageableConsoleCommands::Register(CommandTable& commands) {
    commands.Add({std::string(Prefix) + "kill", "<damageable>", "kills a damageable, immortal or not", 1, 1,
                  KillCommand});
}

} // namespace Rampart::App::Console
