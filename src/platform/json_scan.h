#pragma once
// A walk over JSON text, token by token, that builds nothing: how deeply its lists and groups
// nest, and which of its numbers are too large for a double ("1e999"). Both are asked before
// the text is parsed: a parsed value nested a million deep takes as deep a recursion to write
// back, and the JSON reader refuses a whole document for one number out of range.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace dusk {

struct JsonShape {
  size_t depth = 0;  // the deepest nesting of lists and groups; 0 for a lone value
  struct Number {
    size_t at = 0, size = 0;  // where the number is written in the text
    // The key it stands under when it is a value of the outermost group ("" elsewhere).
    std::string key;
  };
  std::vector<Number> tooLarge;
};

JsonShape scanJson(std::string_view text);

// `text` with each number too large for a double written as null, so that the rest reads.
std::string withTooLargeNumbersAsNull(std::string_view text, const JsonShape& shape);

}  // namespace dusk
