// The field registry as JSON values, for watching a running game and hashing its state.

#include <charconv>

#include "game/core/game.h"
#include "platform/json_text.h"

namespace dusk {

namespace {

// Builds the text for reading the game's state by name. A registry walk hands each field's name
// and value to a lambda, and the value's static type picks the json overload that formats it.
// fieldAsText asks enemyAsText first and then walks the registry; enemyAsText and hasField both
// rely on enemyName to split and check a pooled enemy's name. An empty optional means the name is
// unknown, while the text null stands for a known name whose object is absent.
std::string json(bool v) { return v ? "true" : "false"; }
std::string json(uint32_t v) { return std::to_string(v); }
std::string json(int32_t v) { return std::to_string(v); }
std::string json(double v) { return jsonNumber(v); }
std::string json(const std::string& v) { return jsonQuote(v); }
std::string json(std::string_view v) { return jsonQuote(v); }
std::string json(const std::unique_ptr<Timer>& t) {
  if (!t) return "null";
  return "{\"running\":" + json(t->running()) + ",\"currentCount\":" +
         std::to_string(t->currentCount()) + ",\"delay\":" + jsonNumber(t->delay()) +
         ",\"repeatCount\":" + std::to_string(t->repeatCount()) + "}";
}
std::string json(const Sound& s) {
  return "{\"name\":" + jsonQuote(s.name) + ",\"lengthMs\":" + jsonNumber(s.lengthMs()) + "}";
}
std::string json(const ChannelRef& c) {
  return "{\"playing\":" + json(c.valid()) + ",\"volume\":" + jsonNumber(c.volume()) + "}";
}
std::string json(const KeyValueStore* s) { return s ? jsonQuote(s->name()) : "null"; }
// A Clip pointer lands here too, since conversion to a base pointer ranks above conversion to
// bool. A pointer type with no overload of its own would fall to the bool one and print true or
// false.
std::string json(const DisplayObject* o) {
  if (!o) return "null";
  std::string out = "{\"name\":" + jsonQuote(o->name);
  if (const Clip* c = o->asClip()) out += ",\"frame\":" + std::to_string(c->currentFrame());
  return out + ",\"visible\":" + json(o->visible()) + ",\"x\":" + jsonNumber(o->x()) +
         ",\"y\":" + jsonNumber(o->y()) + "}";
}
std::string json(const EnemyRecord* e) { return e ? json(e->clip.get()) : "null"; }
// Lists of tags or numbers are shown whole; lists of objects by their length.
template <class T>
  requires std::is_same_v<T, std::string_view> || std::is_same_v<T, uint32_t>
std::string json(const std::vector<T>& list) {
  std::string out = "[";
  // out starts as the bracket alone, so a size above 1 means an element is already in: 3 and 7
  // give [3 and then [3,7].
  for (const T& v : list) out += (out.size() > 1 ? "," : "") + json(v);
  return out + "]";
}
template <class T>
std::string json(const std::vector<T>& list) {
  return "{\"length\":" + std::to_string(list.size()) + "}";
}

// A pooled enemy named by its clip ("enemy3") and, after a dot, one of its record's fields: the
// pool index and the field name ("" for the whole record); nullopt for any other name.
std::optional<std::pair<uint32_t, std::string_view>> enemyName(std::string_view name) {
  const std::string_view prefix = pools::enemy.prefix;
  if (name.substr(0, prefix.size()) != prefix) return std::nullopt;
  const size_t dot = name.find('.');
  // Without a dot the count stays huge, and substr cuts it to the rest of the name.
  const std::string_view digits = name.substr(prefix.size(), dot - prefix.size());
  uint32_t index = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
  // from_chars stops at the first non-digit, so end must reach the end of digits: 3x is refused,
  // 03 passes as 3, and a number too big for uint32_t fails through ec.
  if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size() ||
      index >= pools::enemy.count)
    return std::nullopt;
  const std::string_view field = dot == std::string_view::npos ? "" : name.substr(dot + 1);
  bool known = field.empty();
  // A default record supplies the names, so a misspelt field is refused even before the pool
  // exists.
  EnemyFields{}.visitFields([&](std::string_view n, const auto&) { known = known || n == field; });
  if (!known) return std::nullopt;
  // A non-empty field still points into the caller's name, which must outlive the result.
  return std::pair{index, field};
}

}  // namespace

std::optional<std::string> Game::enemyAsText(std::string_view name) const {
  const auto named = enemyName(name);
  if (!named) return std::nullopt;
  const auto [index, field] = *named;
  // Until start-up has built the pool its members read as null.
  if (index >= deathEnemiesArray.size() || !deathEnemiesArray[index].clip) return "null";
  const EnemyRecord& enemy = deathEnemiesArray[index];
  std::string out;
  if (field.empty()) {
    const Clip& c = *enemy.clip;
    out = "{\"name\":" + json(c.name) + ",\"currentLabel\":" + json(c.currentLabel()) +
          ",\"currentFrame\":" + std::to_string(c.currentFrame()) +
          ",\"visible\":" + json(c.visible()) + ",\"x\":" + jsonNumber(c.x()) +
          ",\"y\":" + jsonNumber(c.y());
  }
  // One walk serves both requests: for the whole record each field is appended to the object left
  // open above, for a single field the match replaces out.
  const_cast<EnemyRecord&>(enemy).visitFields([&, &field = field](std::string_view n,
                                                                   const auto& value) {
    if (field.empty())
      out += ",\"" + std::string(n) + "\":" + json(value);
    else if (n == field)
      out = json(value);
  });
  return field.empty() ? out + "}" : out;
}

std::optional<std::string> Game::fieldAsText(std::string_view name) const {
  if (auto enemy = enemyAsText(name)) return enemy;
  std::optional<std::string> out;
  // Reading only: the registry is written once for both reading and writing visitors.
  const_cast<Game*>(this)->visitFields([&](std::string_view n, const auto& value) {
    if (!out && n == name) out = json(value);
  });
  return out;
}

// True for just the names that fieldAsText gives text for, without formatting a value.
bool Game::hasField(std::string_view name) const {
  bool found = enemyName(name).has_value();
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
