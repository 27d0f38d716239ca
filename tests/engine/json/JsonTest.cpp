/*
 * Runs Engine::Json over small records whose static Fields() pairs each JSON key with a member
 * pointer. Parse makes a new value, ReadInto fills an existing one, Write gives compact or pretty
 * text, and ToValue and FromValue go through a JSON tree. The records' member initializers matter,
 * because a key absent from the text leaves its member as it was. Failures arrive as JsonError,
 * which ErrorOf turns into text so that tables of bad input can be checked by message.
 */
#include "engine/json/Json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace {

using Engine::Field;
using Engine::JsonError;
namespace Json = Engine::Json;

enum class Difficulty { Easy, Normal, Hard };
// The underlying type sets the range a field accepts: 200 fits in uint8, while 256 is refused as
// outside 0..255.
enum class Rank : std::uint8_t { Private = 1, General = 200 };

struct SpawnData {
    std::string Enemy = "Grunt";
    int Count = 1;

    static constexpr auto Fields() {
        return std::make_tuple(Field("Enemy", &SpawnData::Enemy), Field("Count", &SpawnData::Count));
    }
    // Floats in these records compare exactly, so a round trip has to give back the same value,
    // not a close one.
    bool operator==(const SpawnData&) const = default;
};

struct WaveData {
    float Delay = 1.0f;
    int Count = 3;
    std::vector<SpawnData> Spawns;

    static constexpr auto Fields() {
        return std::make_tuple(Field("Delay", &WaveData::Delay), Field("Count", &WaveData::Count),
                               Field("Spawns", &WaveData::Spawns));
    }
    bool operator==(const WaveData&) const = default;
};

// The outermost record, holding one of each kind of member: string, bool, enum, nested records,
// map, optional and vector. Changing an initializer here changes the expected text in
// WritesFieldsInDeclarationOrder and the results of the partial reads.
struct LevelData {
    std::string Name = "Meadow";
    bool Boss = false;
    Difficulty Mode = Difficulty::Normal;
    std::vector<WaveData> Waves;
    std::map<std::string, int> Rewards;
    // Empty is written as null, and null reads back as empty. Errors in a present value speak of
    // the inner type, "expected an integer".
    std::optional<int> Par;
    // Three different non-zero defaults, so a partial read shows which components were kept: {"x":
    // 4} gives (4, 2, 3).
    Engine::Vector3 Origin{1.0f, 2.0f, 3.0f};

    static constexpr auto Fields() {
        return std::make_tuple(Field("Name", &LevelData::Name), Field("Boss", &LevelData::Boss),
                               Field("Mode", &LevelData::Mode), Field("Waves", &LevelData::Waves),
                               Field("Rewards", &LevelData::Rewards), Field("Par", &LevelData::Par),
                               Field("Origin", &LevelData::Origin));
    }
    bool operator==(const LevelData&) const = default;
};

struct BaseStats {
    int Health = 10;
    static constexpr auto Fields() { return std::make_tuple(Field("Health", &BaseStats::Health)); }
};

struct TowerStats : BaseStats {
    float Range = 5.0f;
    static constexpr auto Fields() {
        // The base list goes first in the tuple, which is why Health is written before Range. A
        // derived record that leaves out this tuple_cat would not list its inherited members.
        return std::tuple_cat(BaseStats::Fields(), std::make_tuple(Field("Range", &TowerStats::Range)));
    }
};

// One field for each integer width and sign, plus a float and a uint8 enum, so that every limit
// can be overstepped by its own key.
struct Integers {
    std::int8_t I8 = 0;
    std::uint8_t U8 = 0;
    std::int16_t I16 = 0;
    std::uint16_t U16 = 0;
    std::int32_t I32 = 0;
    std::uint32_t U32 = 0;
    std::int64_t I64 = 0;
    std::uint64_t U64 = 0;
    float F = 0.0f;
    Rank Grade = Rank::Private;

    static constexpr auto Fields() {
        return std::make_tuple(Field("I8", &Integers::I8), Field("U8", &Integers::U8),
                               Field("I16", &Integers::I16), Field("U16", &Integers::U16),
                               Field("I32", &Integers::I32), Field("U32", &Integers::U32),
                               Field("I64", &Integers::I64), Field("U64", &Integers::U64),
                               Field("F", &Integers::F), Field("Grade", &Integers::Grade));
    }
};

// The message of the JsonError `action` throws, or a marker that it threw none.
std::string ErrorOf(const std::function<void()>& action) {
    // Only JsonError is caught. An exception of another type passes through and fails the test
    // instead of being compared as a message.
    try {
        action();
    } catch (const JsonError& error) {
        return error.what();
    }
    return "<no error>";
}

TEST(JsonRecords, MissingFieldsKeepTheirDefaults) {
    LevelData level = Json::Parse<LevelData>(R"({"Name": "Swamp", "Waves": [{"Count": 7}]})", "Test.json");

    LevelData expected;
    expected.Name = "Swamp";
    // The wave in the text gives only Count, so Delay stays 1.0 and Spawns stays empty. Missing
    // keys inside array elements take defaults just as they do at the top.
    expected.Waves.push_back(WaveData{.Delay = 1.0f, .Count = 7, .Spawns = {}});
    EXPECT_EQ(level, expected);
}

TEST(JsonRecords, ReadIntoKeepsWhatTheDocumentDoesNotMention) {
    LevelData level;
    level.Name = "Set in code";
    level.Par = 12;
    level.Origin = {5.0f, 6.0f, 7.0f};

    // Nested records are merged too, not replaced: only y is given, so Origin goes from (5, 6, 7)
    // to (5, 0, 7).
    Json::ReadInto(R"({"Boss": true, "Origin": {"y": 0}})", level, "Test.json");

    EXPECT_EQ(level.Name, "Set in code");
    EXPECT_EQ(level.Par, 12);
    EXPECT_TRUE(level.Boss);
    EXPECT_EQ(level.Origin, (Engine::Vector3{5.0f, 0.0f, 7.0f}));
}

TEST(JsonRecords, UnknownFieldsAreIgnoredAtEveryLevel) {
    // Covers an unknown key with a nested value, one inside an array element, and "w" on a
    // Vector3, which has no such component.
    LevelData level = Json::Parse<LevelData>(
        R"({"Retired": {"deep": [1, "x", null]}, "Name": "Fort", "Waves": [{"Colour": "red", "Count": 2}],
            "Origin": {"x": 4, "w": 9}})",
        "Test.json");

    EXPECT_EQ(level.Name, "Fort");
    ASSERT_EQ(level.Waves.size(), 1u);
    EXPECT_EQ(level.Waves[0].Count, 2);
    EXPECT_EQ(level.Origin, (Engine::Vector3{4.0f, 2.0f, 3.0f}));
}

TEST(JsonRecords, WritesFieldsInDeclarationOrder) {
    struct Ordered {
        int Zeta = 1;
        int Alpha = 2;
        int Mid = 3;
        // Listed in another order than declared in the struct: the list is what counts.
        static constexpr auto Fields() {
            return std::make_tuple(Field("Mid", &Ordered::Mid), Field("Zeta", &Ordered::Zeta),
                                   Field("Alpha", &Ordered::Alpha));
        }
    };

    EXPECT_EQ(Json::Write(Ordered{}, false), R"({"Mid":3,"Zeta":1,"Alpha":2})");
    // The enum is written as its number, so Normal gives 1. Whole floats keep a ".0", and the
    // empty Par is written as null instead of being left out.
    EXPECT_EQ(Json::Write(LevelData{}, false),
              R"({"Name":"Meadow","Boss":false,"Mode":1,"Waves":[],"Rewards":{},"Par":null,)"
              R"("Origin":{"x":1.0,"y":2.0,"z":3.0}})");
}

TEST(JsonRecords, InheritedFieldsComeFirstAndReadIntoTheBase) {
    TowerStats stats = Json::Parse<TowerStats>(R"({"Health": 40, "Range": 7.5})", "Test.json");

    EXPECT_EQ(stats.Health, 40);
    EXPECT_EQ(stats.Range, 7.5f);
    EXPECT_EQ(Json::Write(stats, false), R"({"Health":40,"Range":7.5})");
}

// One case: a value and the exact compact text it must turn into and be read back from. T needs
// operator== for the comparison.
template <class T>
struct RoundTrip {
    const char* Name;
    T Value;
    const char* Text;
};

template <class T>
void ExpectRoundTrip(const RoundTrip<T>& c) {
    EXPECT_EQ(Json::Write(c.Value, false), c.Text) << c.Name;
    // The case name also serves as the source name, so a parse error would say which case it came
    // from.
    EXPECT_EQ(Json::Parse<T>(c.Text, c.Name), c.Value) << c.Name;
}

TEST(JsonRecords, EverySupportedTypeRoundTrips) {
    using Map = std::map<std::string, int>;
    // A tuple, because each case may have its own type T. The integer rows sit at the limits of
    // their types, where a detour through a narrower type or a double would lose digits:
    // 18446744073709551615 has no exact double.
    const auto cases = std::make_tuple(
        RoundTrip<bool>{"bool", true, "true"},
        RoundTrip<std::int8_t>{"int8 lowest", std::numeric_limits<std::int8_t>::min(), "-128"},
        RoundTrip<std::uint8_t>{"uint8 highest", std::numeric_limits<std::uint8_t>::max(), "255"},
        RoundTrip<std::int16_t>{"int16 lowest", std::numeric_limits<std::int16_t>::min(), "-32768"},
        RoundTrip<std::uint16_t>{"uint16 highest", std::numeric_limits<std::uint16_t>::max(), "65535"},
        RoundTrip<std::int32_t>{"int32 lowest", std::numeric_limits<std::int32_t>::min(), "-2147483648"},
        RoundTrip<std::uint32_t>{"uint32 highest", std::numeric_limits<std::uint32_t>::max(), "4294967295"},
        RoundTrip<std::int64_t>{"int64 lowest", std::numeric_limits<std::int64_t>::min(),
                                "-9223372036854775808"},
        RoundTrip<std::uint64_t>{"uint64 highest", std::numeric_limits<std::uint64_t>::max(),
                                 "18446744073709551615"},
        RoundTrip<float>{"float in its shortest form", 0.1f, "0.1"},
        RoundTrip<float>{"float highest", std::numeric_limits<float>::max(), "3.4028235e+38"},
        RoundTrip<double>{"double", 0.1, "0.1"}, RoundTrip<double>{"double large", 1e300, "1e+300"},
        RoundTrip<std::string>{"string with escapes", "Grüße \"A\"\n", R"("Grüße \"A\"\n")"},
        RoundTrip<Difficulty>{"enumeration", Difficulty::Hard, "2"},
        RoundTrip<Rank>{"enumeration on uint8", Rank::General, "200"},
        RoundTrip<Engine::Vector2>{"Vector2", {1.5f, -2.0f}, R"({"x":1.5,"y":-2.0})"},
        RoundTrip<Engine::Vector3>{"Vector3", {0.25f, 0.0f, -8.0f}, R"({"x":0.25,"y":0.0,"z":-8.0})"},
        RoundTrip<Engine::Quaternion>{
            "Quaternion", {0.0f, 0.7f, 0.0f, 0.7f}, R"({"x":0.0,"y":0.7,"z":0.0,"w":0.7})"},
        RoundTrip<std::vector<int>>{"vector", {3, 1, 2}, "[3,1,2]"},
        RoundTrip<std::vector<int>>{"empty vector", {}, "[]"},
        RoundTrip<std::vector<bool>>{"vector of bool", {true, false}, "[true,false]"},
        RoundTrip<Map>{"map in key order", {{"wood", 2}, {"gold", 1}}, R"({"gold":1,"wood":2})"},
        RoundTrip<std::optional<int>>{"empty optional", std::nullopt, "null"},
        RoundTrip<std::optional<int>>{"full optional", 4, "4"},
        RoundTrip<SpawnData>{"record", {"Orc", 2}, R"({"Enemy":"Orc","Count":2})"},
        RoundTrip<std::vector<std::optional<SpawnData>>>{"vector of optional records",
                                                         {std::nullopt, SpawnData{}},
                                                         R"([null,{"Enemy":"Grunt","Count":1}])"},
        RoundTrip<std::map<std::string, std::vector<Map>>>{
            "map of vectors of maps", {{"a", {{{"x", 1}}, {}}}}, R"({"a":[{"x":1},{}]})"});
    // Calls ExpectRoundTrip once for each tuple element, in order. The expectations inside do not
    // stop the run, so one failing case does not hide the rest.
    std::apply([](const auto&... c) { (ExpectRoundTrip(c), ...); }, cases);
}

TEST(JsonRecords, NestedRecordsRoundTripPretty) {
    LevelData level;
    level.Name = "Ridge";
    level.Boss = true;
    level.Mode = Difficulty::Hard;
    // The first wave is filled and the second keeps its defaults, so the level holds both a
    // populated and an empty Spawns list.
    level.Waves = {WaveData{0.5f, 2, {{"Orc", 3}, {"Troll", 1}}}, WaveData{}};
    level.Rewards = {{"gold", 150}, {"gems", 2}};
    level.Par = 90;
    level.Origin = {-1.25f, 0.0f, 40.0f};

    std::string text = Json::Write(level, true);

    EXPECT_EQ(Json::Parse<LevelData>(text, "Pretty.json"), level);
    // Finding the line break and four spaces before the key proves that the text really is
    // indented. The round trip above would pass with compact text as well.
    EXPECT_NE(text.find("\n    \"Name\": \"Ridge\""), std::string::npos) << text;
}

TEST(JsonRecords, TreeConversionsKeepOrderAndNameTheSource) {
    // ordered_json keeps keys in the order they were added. The plain nlohmann::json type sorts
    // them, which would give Count, Delay, Spawns.
    nlohmann::ordered_json tree = Json::ToValue(WaveData{});
    std::vector<std::string> keys;
    for (const auto& [key, value] : tree.items()) {
        keys.push_back(key);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"Delay", "Count", "Spawns"}));

    tree["Count"] = 9;
    EXPECT_EQ(Json::FromValue<WaveData>(tree, "Tree").Count, 9);

    // Replaces the number with a string in the same tree. The message then begins with "Tree", the
    // source name passed in, where a parsed document would give its file name.
    tree["Count"] = "nine";
    EXPECT_EQ(ErrorOf([&] { Json::FromValue<WaveData>(tree, "Tree"); }),
              "Tree: field 'Count': expected an integer, found a string");
}

// A document and the message it must produce. The tests differ in what Message holds: the full
// text in one, the text after the "Ints.json: " prefix in the other.
struct BadDocument {
    const char* Text;
    const char* Message;
};

TEST(JsonRecords, ValuesOfTheWrongTypeAreErrorsNamingTheKeyPath) {
    // Paths join record fields with dots, array elements with zero-based indexes and map entries
    // with a quoted key. The third wave's first spawn is therefore 'Waves[2].Spawns[0].Count', and
    // a map entry is 'Rewards["gems"]'. An error at the root has no field part.
    const BadDocument documents[] = {
        {"[]", "Levels/Test.json: expected an object, found an array"},
        {R"({"Name": 5})", "Levels/Test.json: field 'Name': expected a string, found an integer"},
        {R"({"Boss": 1})", "Levels/Test.json: field 'Boss': expected a boolean, found an integer"},
        {R"({"Mode": "Hard"})", "Levels/Test.json: field 'Mode': expected an integer, found a string"},
        {R"({"Waves": {}})", "Levels/Test.json: field 'Waves': expected an array, found an object"},
        {R"({"Waves": [{}, {}, {"Spawns": [{"Count": "3"}]}]})",
         "Levels/Test.json: field 'Waves[2].Spawns[0].Count': expected an integer, found a string"},
        {R"({"Waves": [{"Delay": "soon"}]})",
         "Levels/Test.json: field 'Waves[0].Delay': expected a number, found a string"},
        {R"({"Waves": [{"Count": 2.5}]})",
         "Levels/Test.json: field 'Waves[0].Count': expected an integer, found a number with a fraction or "
         "exponent"},
        {R"({"Waves": [{"Count": null}]})",
         "Levels/Test.json: field 'Waves[0].Count': expected an integer, found null"},
        {R"({"Waves": [{"Spawns": [7]}]})",
         "Levels/Test.json: field 'Waves[0].Spawns[0]': expected an object, found an integer"},
        {R"({"Rewards": {"gold": 1, "gems": true}})",
         R"(Levels/Test.json: field 'Rewards["gems"]': expected an integer, found a boolean)"},
        {R"({"Rewards": []})", "Levels/Test.json: field 'Rewards': expected an object, found an array"},
        {R"({"Par": "x"})", "Levels/Test.json: field 'Par': expected an integer, found a string"},
        {R"({"Origin": [1, 2, 3]})", "Levels/Test.json: field 'Origin': expected an object, found an array"},
        {R"({"Origin": {"y": "up"}})",
         "Levels/Test.json: field 'Origin.y': expected a number, found a string"},
    };
    for (const BadDocument& document : documents) {
        EXPECT_EQ(ErrorOf([&] { Json::Parse<LevelData>(document.Text, "Levels/Test.json"); }),
                  document.Message)
            << document.Text;
    }
}

TEST(JsonRecords, NumbersThatDoNotFitTheirFieldAreErrors) {
    // Most rows go one step past a limit. 1e3 is a whole number despite its exponent, so it gets
    // as far as the range check and is reported as 1000. 9223372036854775808 still fits an
    // unsigned 64-bit integer and is printed exactly, while -9223372036854775809 fits no 64-bit
    // type, so the parser holds it as a double and the message shows the rounded form.
    const BadDocument documents[] = {
        {R"({"U8": 256})", "field 'U8': 256 is out of range for this field (0..255)"},
        {R"({"U8": -1})", "field 'U8': -1 is out of range for this field (0..255)"},
        {R"({"I8": 128})", "field 'I8': 128 is out of range for this field (-128..127)"},
        {R"({"I8": -129})", "field 'I8': -129 is out of range for this field (-128..127)"},
        {R"({"I8": 1e3})", "field 'I8': 1000 is out of range for this field (-128..127)"},
        {R"({"U16": 65536})", "field 'U16': 65536 is out of range for this field (0..65535)"},
        {R"({"I16": -32769})", "field 'I16': -32769 is out of range for this field (-32768..32767)"},
        {R"({"I32": 2147483648})",
         "field 'I32': 2147483648 is out of range for this field (-2147483648..2147483647)"},
        {R"({"U32": 4294967296})", "field 'U32': 4294967296 is out of range for this field (0..4294967295)"},
        {R"({"I64": 9223372036854775808})", "field 'I64': 9223372036854775808 is out of range for this field "
                                            "(-9223372036854775808..9223372036854775807)"},
        {R"({"I64": -9223372036854775809})",
         "field 'I64': -9.223372036854776e+18 is out of range for this field "
         "(-9223372036854775808..9223372036854775807)"},
        {R"({"U64": 18446744073709551616})",
         "field 'U64': 1.8446744073709552e+19 is out of range for this field (0..18446744073709551615)"},
        {R"({"F": 3.5e38})", "field 'F': 3.5e+38 is out of range for this field (a float)"},
        {R"({"Grade": 256})", "field 'Grade': 256 is out of range for this field (0..255)"},
    };
    for (const BadDocument& document : documents) {
        EXPECT_EQ(ErrorOf([&] { Json::Parse<Integers>(document.Text, "Ints.json"); }),
                  std::string("Ints.json: ") + document.Message)
            << document.Text;
    }
}

TEST(JsonRecords, SyntaxErrorsGiveLineAndColumn) {
    struct BadSyntax {
        const char* Text;
        const char* Position;
        const char* Detail;
    };
    const BadSyntax documents[] = {
        {"{\n  \"Waves\": [\n    {\"Count\": 1,}\n  ]\n}", "line 3, column 17", "expected string literal"},
        {"", "line 1, column 1", "unexpected end of input"},
        {"{\n\"Name\" \"x\"}", "line 2, column 10", "expected ':'"},
        {R"({"Boss": tru})", "line 1, column 13", "invalid literal"},
        {"{} x", "line 1, column 4", "expected end of input"},
        {"{\"Waves\": [\n", "line 2, column 1", "unexpected end of input"},
        {R"({"Par": 1e400})", "line 1, column 13", "number overflow"},
        {"{\"Name\": \"\xff\"}", "line 1, column 11", "invalid string"},
    };
    for (const BadSyntax& document : documents) {
        std::string message = ErrorOf([&] { Json::Parse<LevelData>(document.Text, "Levels/Test.json"); });
        EXPECT_TRUE(
            message.starts_with(fmt::format("Levels/Test.json: {}: syntax error: ", document.Position)))
            << message;
        // The detail is only searched for, not compared whole, since the rest of the message may
        // hold more wording around it.
        EXPECT_NE(message.find(document.Detail), std::string::npos) << message;
    }
}

TEST(JsonRecords, DeepNestingIsAnErrorNotACrash) {
    // A record may hold a vector of its own type, as std::vector accepts an incomplete element
    // type. This lets nesting go as deep as the text does.
    struct Node {
        std::vector<Node> Children;
        static constexpr auto Fields() { return std::make_tuple(Field("Children", &Node::Children)); }
    };
    // Each step opens an object and an array, so depth 1 gives {"Children":[]} and depth 100 gives
    // 200 open brackets.
    auto nested = [](int depth) {
        std::string text;
        for (int i = 0; i < depth; ++i) {
            text += R"({"Children":[)";
        }
        for (int i = 0; i < depth; ++i) {
            text += "]}";
        }
        return text;
    };

    // 100 records stay under the limit of 256 whether levels are counted by record or by bracket,
    // and 1000 exceed it either way.
    EXPECT_EQ(ErrorOf([&] { Json::Parse<Node>(nested(100), "Deep.json"); }), "<no error>");
    std::string message = ErrorOf([&] { Json::Parse<Node>(nested(1000), "Deep.json"); });
    // The path repeats 'Children[0]' for level after level, so only its start and the end of the
    // message are checked, and a failure prints just 80 characters.
    EXPECT_TRUE(message.starts_with("Deep.json: field 'Children[0].Children[0]")) << message.substr(0, 80);
    EXPECT_TRUE(message.ends_with("the document nests deeper than 256 levels")) << message.substr(0, 80);
}

TEST(JsonRecords, ValuesJsonCannotHoldAreWriteErrors) {
    // These messages start at the field, with no file name in front, because Write is not given a
    // source name. The path still reaches into the nested wave.
    const std::pair<float, const char*> numbers[] = {
        {std::numeric_limits<float>::quiet_NaN(),
         "field 'Waves[0].Delay': cannot write nan: JSON has no such number"},
        {std::numeric_limits<float>::infinity(),
         "field 'Waves[0].Delay': cannot write inf: JSON has no such number"},
        {-std::numeric_limits<float>::infinity(),
         "field 'Waves[0].Delay': cannot write -inf: JSON has no such number"},
    };
    for (const auto& [number, message] : numbers) {
        LevelData level;
        level.Waves.push_back(WaveData{.Delay = number, .Count = 1, .Spawns = {}});
        EXPECT_EQ(ErrorOf([&] { Json::Write(level, false); }), message);
    }

    LevelData badText;
    // The byte 0xff cannot occur in valid UTF-8, so the string has no JSON form and Write throws
    // instead of giving out broken text.
    badText.Name = "\xff";
    EXPECT_NE(ErrorOf([&] { Json::Write(badText, false); }).find("cannot write JSON: invalid UTF-8"),
              std::string::npos);
}

} // namespace
