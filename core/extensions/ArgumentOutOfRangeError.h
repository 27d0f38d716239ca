#pragma once
// The error the text and number extensions raise when an argument lies outside the
// values it may take; it names the argument. (Bad arguments in general raise
// std::invalid_argument, and indexes outside a text std::out_of_range.)

#include <stdexcept>
#include <string>
#include <utility>

namespace Rampart::Core::Extensions {

class ArgumentOutOfRangeError : public std::out_of_range {
public:
    ArgumentOutOfRangeError(std::string parameterName, const std::string& message)
        : std::out_of_range(message), _parameterName(std::move(parameterName)) {}

    const std::string& ParameterName() const { return _parameterName; }

private:
    std::string _parameterName;
};

} // namespace Rampart::Core::Extensions
