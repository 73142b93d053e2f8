// The field registry as JSON values, for watching a running game and hashing its state.

#include <charconv>
#include <cmath>
#include <cstdio>

#include "game/core/game.h"

namespace dusk {

namespace {

std::string jsonText(std::string_view s) {
  std::string out = "\"";
  for (char ch : s) {
    const auto c = static_cast<unsigned char>(ch);
    switch (ch) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out += buf;
        } else {
          out += ch;
        }
    }
  }
  return out + "\"";
}

std::string number(double v) {
  if (!std::isfinite(v)) return "null";
  char buf[32];
  const auto res = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, res.ptr);
}

std::string json(bool v) { return v ? "true" : "false"; }
std::string json(uint32_t v) { return std::to_string(v); }
std::string json(int32_t v) { return std::to_string(v); }
std::string json(double v) { return number(v); }
std::string json(const std::string& v) { return jsonText(v); }
std::string json(const std::unique_ptr<Timer>& t) {
  if (!t) return "null";
  return "{\"running\":" + json(t->running()) + ",\"currentCount\":" +
         std::to_string(t->currentCount()) + ",\"delay\":" + number(t->delay()) +
         ",\"repeatCount\":" + std::to_string(t->repeatCount()) + "}";
}
std::string json(const Sound& s) {
  return "{\"name\":" + jsonText(s.name) + ",\"lengthMs\":" + number(s.lengthMs()) + "}";
}
std::string json(const ChannelRef& c) {
  return "{\"playing\":" + json(c.valid()) + ",\"volume\":" + number(c.volume()) + "}";
}
std::string json(const KeyValueStore* s) { return s ? jsonText(s->name()) : "null"; }
std::string json(const DisplayObject* o) {
  if (!o) return "null";
  std::string out = "{\"name\":" + jsonText(o->name);
  if (const Clip* c = o->asClip()) out += ",\"frame\":" + std::to_string(c->currentFrame());
  return out + ",\"visible\":" + json(o->visible()) + ",\"x\":" + number(o->x()) +
         ",\"y\":" + number(o->y()) + "}";
}
std::string json(const EnemyRecord* e) { return e ? json(e->clip.get()) : "null"; }
template <class T>
std::string json(const std::vector<T>& list) {
  return "{\"length\":" + std::to_string(list.size()) + "}";
}

}  // namespace

std::optional<std::string> Game::fieldAsText(std::string_view name) const {
  std::optional<std::string> out;
  // Reading only: the registry is written once for both reading and writing visitors.
  const_cast<Game*>(this)->visitFields([&](std::string_view n, const auto& value) {
    if (!out && n == name) out = json(value);
  });
  return out;
}

bool Game::hasField(std::string_view name) const {
  bool found = false;
  const_cast<Game*>(this)->visitFields(
      [&](std::string_view n, const auto&) { found = found || n == name; });
  return found;
}

std::vector<std::string> Game::fieldNames() const {
  std::vector<std::string> names;
  const_cast<Game*>(this)->visitFields(
      [&](std::string_view n, const auto&) { names.emplace_back(n); });
  return names;
}

}  // namespace dusk
