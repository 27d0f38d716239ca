#pragma once
// The one exception the JSON records throw: a document that is not JSON, or a value
// that does not fit the record it is read into (or cannot be written).
//
// The message is the whole report, written for the developer who has to fix the file:
//     Configs/LevelsConfig.json: line 4, column 17: syntax error: ...
//     Configs/LevelsConfig.json: field 'Levels[1].Count': expected an integer, found a string
// The first part is the source label the caller gave (a file name, usually).

#include <stdexcept>

namespace Engine {

class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Engine
