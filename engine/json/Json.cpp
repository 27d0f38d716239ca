#include "engine/json/Json.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstddef>

namespace Engine::Json {
namespace {

using OrderedJson = nlohmann::ordered_json;

// Builds the tree through nlohmann's own DOM builder but keeps the parser's position
// when it gives up. The plain parse throws out_of_range for a number too large for a
// double, which carries no position; every failure arrives here with one. The
// lower-case member names are the interface nlohmann's parser calls.
class PositionKeepingSax {
public:
    explicit PositionKeepingSax(OrderedJson& result) : _builder(result, false) {}

    bool null() { return _builder.null(); }
    bool boolean(bool value) { return _builder.boolean(value); }
    bool number_integer(OrderedJson::number_integer_t value) { return _builder.number_integer(value); }
    bool number_unsigned(OrderedJson::number_unsigned_t value) { return _builder.number_unsigned(value); }
    bool number_float(OrderedJson::number_float_t value, const OrderedJson::string_t& text) {
        return _builder.number_float(value, text);
    }
    bool string(OrderedJson::string_t& value) { return _builder.string(value); }
    bool binary(OrderedJson::binary_t& value) { return _builder.binary(value); }
    bool start_object(std::size_t elements) { return _builder.start_object(elements); }
    bool key(OrderedJson::string_t& value) { return _builder.key(value); }
    bool end_object() { return _builder.end_object(); }
    bool start_array(std::size_t elements) { return _builder.start_array(elements); }
    bool end_array() { return _builder.end_array(); }

    template <class Exception>
    bool parse_error(std::size_t position, const std::string&, const Exception& error) {
        _failed = true;
        _position = position;
        _message = error.what();
        return false;
    }

    bool Failed() const { return _failed; }
    // Bytes read when the parser gave up, counting the offending one.
    std::size_t Position() const { return _position; }
    const std::string& Message() const { return _message; }

private:
    nlohmann::detail::json_sax_dom_parser<OrderedJson> _builder;
    bool _failed = false;
    std::size_t _position = 0;
    std::string _message;
};

// nlohmann's messages open with "[json.exception.parse_error.101] parse error at line 1,
// column 4: "; the position is replaced by ours and the rest is kept.
std::string_view WithoutNlohmannPrefix(std::string_view message) {
    if (message.starts_with("[json.exception.")) {
        std::size_t close = message.find("] ");
        message.remove_prefix(close == std::string_view::npos ? 0 : close + 2);
    }
    if (message.starts_with("parse error")) {
        std::size_t colon = message.find(": ");
        message.remove_prefix(colon == std::string_view::npos ? 0 : colon + 2);
    }
    return message;
}

// "syntax error while parsing value - invalid literal; last read: 'tru'" reads better
// with the problem first: "invalid literal; last read: 'tru' (while parsing value)".
std::string DescribeSyntaxError(std::string_view message) {
    message = WithoutNlohmannPrefix(message);
    constexpr std::string_view context = "syntax error while parsing ";
    if (message.starts_with(context)) {
        message.remove_prefix(context.size());
        std::size_t dash = message.find(" - ");
        if (dash != std::string_view::npos) {
            return fmt::format("{} (while parsing {})", message.substr(dash + 3), message.substr(0, dash));
        }
    }
    return std::string(message);
}

} // namespace

OrderedJson ParseValue(std::string_view text, std::string_view source) {
    OrderedJson result;
    PositionKeepingSax sax(result);
    OrderedJson::sax_parse(text.begin(), text.end(), &sax);
    if (!sax.Failed()) {
        return result;
    }
    std::size_t offending = std::min(sax.Position() == 0 ? 0 : sax.Position() - 1, text.size());
    std::string_view before = text.substr(0, offending);
    std::size_t line = 1 + static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
    std::size_t lineStart = before.rfind('\n');
    std::size_t column = 1 + offending - (lineStart == std::string_view::npos ? 0 : lineStart + 1);
    throw JsonError(fmt::format("{}: line {}, column {}: syntax error: {}", source, line, column,
                                DescribeSyntaxError(sax.Message())));
}

std::string Dump(const OrderedJson& value, bool pretty) {
    try {
        return value.dump(pretty ? 4 : -1);
    } catch (const OrderedJson::type_error& error) {
        throw JsonError(fmt::format("cannot write JSON: {}", WithoutNlohmannPrefix(error.what())));
    }
}

} // namespace Engine::Json
