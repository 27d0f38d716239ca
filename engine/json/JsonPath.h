#pragma once
// Where a read or write is in a document: the source label and the key path down to
// the value at hand ("Waves[2].Spawns[0].Count"), so that an error can name both.
//
// Codecs (JsonCodec.h) enter a segment for each field, element or map entry they step
// into and leave it when the returned scope ends. The segments refer to names owned by
// the field lists and keys owned by the document or record being walked, which outlive
// the walk. Uses nlohmann-json's declarations only.

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class JsonPath {
public:
    // Records nest through their own fields, so a hostile or damaged save could nest
    // deep enough to exhaust the stack; past this many segments the walk is an error.
    static constexpr std::size_t MaxDepth = 256;

    // `source` names the document in messages ("Configs/GameConfig.json"); empty for
    // writes, which have no document yet. It must outlive the path.
    explicit JsonPath(std::string_view source) : _source(source) {}
    JsonPath(const JsonPath&) = delete;
    JsonPath& operator=(const JsonPath&) = delete;

    // Leaves the segment it was created for.
    class [[nodiscard]] Scope {
    public:
        ~Scope() { _path->_segments.pop_back(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        friend class JsonPath;
        explicit Scope(JsonPath& path) : _path(&path) {}
        JsonPath* _path;
    };

    // Throw JsonError past MaxDepth.
    Scope EnterField(std::string_view name);
    Scope EnterIndex(std::size_t index);
    Scope EnterKey(std::string_view key);

    std::string_view Source() const { return _source; }
    // "Waves[2].Spawns[0].Count"; map entries read `Rewards["gold"]`. Empty at the top.
    std::string ToString() const;

    // Throws JsonError: "<source>: field '<path>': <problem>".
    [[noreturn]] void Fail(std::string_view problem) const;
    // "expected <expected>, found <what the value is>".
    [[noreturn]] void FailExpected(std::string_view expected, const nlohmann::ordered_json& found) const;

private:
    enum class SegmentKind { Field, Index, Key };
    struct Segment {
        SegmentKind Kind;
        std::string_view Name;
        std::size_t Index;
    };

    Scope Enter(Segment segment);

    std::string_view _source;
    std::vector<Segment> _segments;
};

// "an integer", "a string", "null"... as an error message says what it found.
std::string_view DescribeJsonType(const nlohmann::ordered_json& value);

} // namespace Engine
