#pragma once
// JSON text for single values, for the tools that print the program's state.

#include <string>
#include <string_view>

namespace dusk {

// A JSON string literal, with quotes and control characters escaped.
std::string jsonQuote(std::string_view s);
// The shortest text that reads back as the same double; "null" for NaN and infinities.
std::string jsonNumber(double v);

}  // namespace dusk
