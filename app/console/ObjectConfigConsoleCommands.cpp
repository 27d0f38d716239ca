/*
 * Lets the console list configuration assets, list and read their fields, and change a field in
 * the running game. Commands on a field resolve the configuration through ConfigParser and the
 * field through that configuration's ConfigMemberTable, and the value passes to or from the field
 * as JSON. The set commands share TryTarget for the lookup and TrySetMember for the type check,
 * the write and the printed result. Configuration names are compared in lower case, while field
 * names are matched in one of two ways, chosen by MemberMatch.
 */
#include "app/console/ObjectConfigConsoleCommands.h"

#include "app/console/CommandParser.h"
#include "core/config/ConfigMemberTable.h"
#include "engine/json/Json.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <exception>
#include <span>
#include <vector>

namespace Rampart::App::Console {
namespace {

using Core::Config::ConfigMemberTable;
using Core::Config::ObjectConfig;

std::string Lower(std::string_view text) {
    std::string lower(text);
    // std::tolower is defined only for EOF and values that fit an unsigned char, so the lambda
    // takes each character as one; a negative char passed directly would be undefined behaviour.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

std::string Full(std::string_view name) {
    return std::string(ObjectConfigConsoleCommands::Prefix) + std::string(name);
}

// How the console spells a field's type: in the members listing, in the set commands'
// check and in their errors alike, so that a type read off the listing is accepted.
std::string TypeSpelling(const ConfigMember& member) {
    return Lower(member.TypeName);
}

// CleanedName compares names after CleanName and is used for reading; LowerCaseName ignores case
// only and is used for setting. For a field _maxHp, members.get accepts maxhp or _maxhp, while the
// set commands match _maxhp.
enum class MemberMatch { CleanedName, LowerCaseName };

// The member argument of `config`: a position, or a name compared as `match` says.
const ConfigMember* TryFindMember(const ObjectConfig<>& config, std::string_view text, MemberMatch match,
                                  std::string& error) {
    const ConfigMemberTable* table = ConfigMemberTable::For(config);
    if (table == nullptr) {
        error = fmt::format("the fields of {0} are not available to the console", Lower(config.Name()));
        return nullptr;
    }
    std::span<const ConfigMember> members = table->Members();
    int position = 0;
    // A number is a position and does not fall back to a name search when it is out of range.
    if (CommandParser::TryParseInt(text, position)) {
        if (position < 0 || static_cast<std::size_t>(position) >= members.size()) {
            error =
                fmt::format("{0} has no member at position {1}; it has {2} (0 to {3})", Lower(config.Name()),
                            position, members.size(), static_cast<int>(members.size()) - 1);
            return nullptr;
        }
        // The result points at the table's entry rather than a copy, and the caller does not own
        // it.
        return &members[static_cast<std::size_t>(position)];
    }
    const std::string wanted =
        match == MemberMatch::CleanedName ? ObjectConfigConsoleCommands::CleanName(text) : Lower(text);
    for (const ConfigMember& member : members) {
        const std::string name = match == MemberMatch::CleanedName
                                     ? ObjectConfigConsoleCommands::CleanName(member.Name)
                                     : Lower(member.Name);
        // The first match wins, so of two fields _speed and speed the cleaned name finds whichever
        // the table lists first; the other can be reached by position.
        if (name == wanted) {
            return &member;
        }
    }
    error = fmt::format("{0} has no member '{1}'; cfg.members.printall {0} lists them", Lower(config.Name()),
                        text);
    return nullptr;
}

// Sets `member` of `config` to `value` after checking that `typeName` is its type.
bool TrySetMember(CommandContext& context, ObjectConfig<>& config, const ConfigMember& member,
                  std::string_view typeName, const nlohmann::ordered_json& value) {
    // The types must agree before anything is written: for an int field, bool is refused without
    // calling the setter. Case is ignored, so INT passes.
    if (Lower(typeName) != TypeSpelling(member)) {
        return context.Fail(fmt::format("{0}.{1} is of type {2}, not {3}", Lower(config.Name()), member.Name,
                                        TypeSpelling(member), typeName));
    }
    try {
        // A std::exception from the setter becomes the command's error, so a value the field
        // cannot take does not escape the handler.
        member.Set(config, value);
    } catch (const std::exception& exception) {
        return context.Fail(fmt::format("{0}.{1} cannot take {2}: {3}", Lower(config.Name()), member.Name,
                                        Engine::Json::Dump(value, false), exception.what()));
    }
    // The field is read back for the message, so a value the field stored differently is shown as
    // stored.
    context.Print(fmt::format("{0}.{1} = {2}", Lower(config.Name()), member.Name,
                              Engine::Json::Dump(member.Get(config), false)));
    return true;
}

// The configuration and member of a set command, or false with the context's error set.
bool TryTarget(CommandContext& context, ObjectConfig<>*& config, const ConfigMember*& member) {
    std::string error;
    config = ObjectConfigConsoleCommands::ConfigParser::TryParse(context.At(0), error);
    if (config == nullptr) {
        return context.Fail(error);
    }
    member = TryFindMember(*config, context.At(1), MemberMatch::LowerCaseName, error);
    // Fail runs only when no member was found, and its false result is then what the function
    // returns.
    return member != nullptr || context.Fail(error);
}

bool PrintAll(CommandContext& context) {
    std::vector<ObjectConfig<>*> configs = ObjectConfig<>::GetAllConfigs();
    for (std::size_t index = 0; index < configs.size(); ++index) {
        // The index is the one ConfigParser accepts, as both go through GetAllConfigs in its
        // order; a number read here is good only while that list stays the same.
        context.Print(fmt::format("{0} : {1}", index, Lower(configs[index]->Name())));
    }
    return true;
}

bool MembersPrintAll(CommandContext& context) {
    std::string error;
    ObjectConfig<>* config = ObjectConfigConsoleCommands::ConfigParser::TryParse(context.At(0), error);
    if (config == nullptr) {
        return context.Fail(error);
    }
    const ConfigMemberTable* table = ConfigMemberTable::For(*config);
    if (table == nullptr) {
        return context.Fail(
            fmt::format("the fields of {0} are not available to the console", Lower(config->Name())));
    }
    context.Print("fields: ");
    std::span<const ConfigMember> members = table->Members();
    for (std::size_t index = 0; index < members.size(); ++index) {
        // Names are printed in the cleaned form that members.get matches, and types in the
        // spelling that TrySetMember compares.
        context.Print(fmt::format("{0} : {1} {2}", index,
                                  ObjectConfigConsoleCommands::CleanName(members[index].Name),
                                  TypeSpelling(members[index])));
    }
    return true;
}

bool MembersGet(CommandContext& context) {
    std::string error;
    ObjectConfig<>* config = ObjectConfigConsoleCommands::ConfigParser::TryParse(context.At(0), error);
    if (config == nullptr) {
        return context.Fail(error);
    }
    const ConfigMember* member = TryFindMember(*config, context.At(1), MemberMatch::CleanedName, error);
    if (member == nullptr) {
        return context.Fail(error);
    }
    context.Print(Engine::Json::Dump(member->Get(*config), false));
    return true;
}

bool MembersSetInt(CommandContext& context) {
    int value = 0;
    ObjectConfig<>* config = nullptr;
    const ConfigMember* member = nullptr;
    // The value is read before the target is looked up, so a bad number is refused first even when
    // the configuration is unknown too.
    if (!context.TryInt(2, value) || !TryTarget(context, config, member)) {
        return false;
    }
    // The type name is fixed, so this command takes only fields listed as int; a field of another
    // type goes through members.set with its own type.
    return TrySetMember(context, *config, *member, "int", nlohmann::ordered_json(value));
}

bool MembersSetBool(CommandContext& context) {
    bool value = false;
    ObjectConfig<>* config = nullptr;
    const ConfigMember* member = nullptr;
    if (!context.TryBool(2, value) || !TryTarget(context, config, member)) {
        return false;
    }
    return TrySetMember(context, *config, *member, "bool", nlohmann::ordered_json(value));
}

bool MembersSet(CommandContext& context) {
    ObjectConfig<>* config = nullptr;
    const ConfigMember* member = nullptr;
    if (!TryTarget(context, config, member)) {
        return false;
    }
    const std::string& typeName = context.At(2);
    const std::string& text = context.At(3);
    nlohmann::ordered_json value;
    // The choice follows the field's own type, not the type typed on the line; a wrong type name
    // is still refused in TrySetMember.
    if (TypeSpelling(*member) == "string") {
        // A string field takes the text itself; quoting it as JSON would be a chore.
        value = text;
    } else {
        try {
            // Other values are read as JSON, so 5, true and [1,2] all parse here. The typed type
            // name is compared only afterwards, so text that does not parse is reported before a
            // wrong type.
            value = Engine::Json::ParseValue(text, "the value");
        } catch (const std::exception& exception) {
            return context.Fail(
                fmt::format("the value '{0}' is not a {1}: {2}", text, typeName, exception.what()));
        }
    }
    return TrySetMember(context, *config, *member, typeName, value);
}

} // namespace

// Gives the short form of a field name: _maxHp becomes maxhp, and <MaxHp>k__BackingField also
// becomes maxhp, the text between the first < and the next >. Underscores inside the brackets are
// kept, since that path returns before they are erased. A < with no > after it is left in the
// name, and only underscores are removed.
std::string ObjectConfigConsoleCommands::CleanName(std::string_view name) {
    std::string lower = Lower(name);
    std::size_t open = lower.find('<');
    if (open != std::string::npos) {
        std::size_t close = lower.find('>', open + 1);
        if (close != std::string::npos) {
            return lower.substr(open + 1, close - open - 1);
        }
    }
    std::erase(lower, '_');
    return lower;
}

ObjectConfig<>* ObjectConfigConsoleCommands::ConfigParser::TryParse(std::string_view text,
                                                                    std::string& error) {
    std::vector<ObjectConfig<>*> configs = ObjectConfig<>::GetAllConfigs();
    int position = 0;
    // As with members, a number is only ever a position, so a configuration whose name is a number
    // is not found by that name.
    if (CommandParser::TryParseInt(text, position)) {
        if (position < 0 || static_cast<std::size_t>(position) >= configs.size()) {
            error = fmt::format("there is no configuration at position {0}; cfg.printall lists the {1}",
                                position, configs.size());
            return nullptr;
        }
        return configs[static_cast<std::size_t>(position)];
    }
    const std::string wanted = Lower(text);
    for (ObjectConfig<>* config : configs) {
        // When two names differ only in case, the earlier one in the list is returned, and the
        // later one needs its position.
        if (Lower(config->Name()) == wanted) {
            return config;
        }
    }
    error = fmt::format("there is no configuration named '{0}'; cfg.printall lists them", text);
    return nullptr;
}

void ObjectConfigConsoleCommands::Register(CommandTable& commands) {
    commands.Add({Full("printall"), "", "lists the configuration assets", 0, 0, PrintAll});
    commands.Add(
        {Full("members.printall"), "<configuration>", "lists the fields of an asset", 1, 1, MembersPrintAll});
    commands.Add(
        {Full("members.get"), "<configuration> <member>", "prints a field's value", 2, 2, MembersGet});
    commands.Add({Full("members.set.int"), "<configuration> <member> <int>", "sets an int field for this run",
                  3, 3, MembersSetInt});
    commands.Add({Full("members.set.bool"), "<configuration> <member> <bool>",
                  "sets a bool field for this run", 3, 3, MembersSetBool});
    // Takes one argument more than the int and bool forms, the type name, which stands third and
    // moves the value to fourth; MembersSet reads them as At(2) and At(3).
    commands.Add({Full("members.set"), "<configuration> <member> <type> <value>",
                  "sets a field of the named type for this run", 4, 4, MembersSet});
}

} // namespace Rampart::App::Console
