#include "platform/json_scan.h"

#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>

namespace dusk {

namespace {

bool isNumberChar(char c) {
  return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
}

// The text of a string token (quotes and escapes as written) as the reader takes it; the token
// itself when it does not read.
std::string decodedString(std::string_view token) {
  const nlohmann::json s = nlohmann::json::parse(token, nullptr, false);
  return s.is_string() ? s.get<std::string>() : std::string(token);
}

}  // namespace

JsonShape scanJson(std::string_view text) {
  JsonShape shape;
  std::vector<char> open;  // '{' or '[' for each group or list around the current token
  std::string_view lastString;
  std::string_view key;  // the key of the outermost group's member being read
  size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (c == '"') {
      const size_t start = i++;
      while (i < text.size() && text[i] != '"') i += text[i] == '\\' ? 2 : 1;
      i = std::min(i + 1, text.size());
      lastString = text.substr(start, i - start);
      continue;
    }
    if (c == '{' || c == '[') {
      open.push_back(c);
      shape.depth = std::max(shape.depth, open.size());
    } else if (c == '}' || c == ']') {
      if (!open.empty()) open.pop_back();
    } else if (c == ':') {
      if (open.size() == 1 && open.back() == '{') key = lastString;
    } else if (c == ',') {
      if (open.size() == 1) key = {};
    } else if (c == '-' || (c >= '0' && c <= '9')) {
      const size_t start = i;
      while (i < text.size() && isNumberChar(text[i])) ++i;
      const std::string number(text.substr(start, i - start));
      char* end = nullptr;
      const double v = std::strtod(number.c_str(), &end);
      if (end == number.c_str() + number.size() && !std::isfinite(v)) {
        const bool member = open.size() == 1 && open.back() == '{' && !key.empty();
        shape.tooLarge.push_back({start, number.size(), member ? decodedString(key) : ""});
      }
      continue;
    }
    ++i;
  }
  return shape;
}

std::string withTooLargeNumbersAsNull(std::string_view text, const JsonShape& shape) {
  std::string out;
  out.reserve(text.size());
  size_t from = 0;
  for (const JsonShape::Number& n : shape.tooLarge) {
    out.append(text.substr(from, n.at - from));
    out += "null";
    from = n.at + n.size;
  }
  out.append(text.substr(from));
  return out;
}

}  // namespace dusk
