/*
 * Turns named items into JSON text, one line per frame, and folds the display tree, save values
 * and random draws into a 64-bit hash. Watcher::setItems accepts a list only if its items can be
 * read now or are promised for later; line() then reads the stored items afresh through read().
 * The spelling of an item decides whether read() asks the save record, the game's fields or the
 * display tree. Values are not kept between frames, and root_ is a reference, so the container
 * must outlive the Watcher.
 */
#include "app/watch.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace dusk {

std::string storeValueJson(const StoreValue& v) {
  if (const auto* t = asText(v)) return jsonQuote(*t);
  if (const auto* b = asBool(v)) return *b ? "true" : "false";
  if (const auto* n = asNumber(v)) return jsonNumber(*n);
  return "null";
}

Watcher::Watcher(const Container& root, FieldReader fields, std::function<KeyValueStore*()> save,
                 std::function<bool(std::string_view)> appearsLater)
    : root_(root), fields_(std::move(fields)), save_(std::move(save)),
      later_(std::move(appearsLater)) {}

namespace {

// A nullopt means either an unknown name or one that does not fit this kind of object, such as
// "text" on a plain container. read() takes it as leave to ask the field reader next. The
// const_cast only serves to call asText(); the text is read, not changed.
std::optional<std::string> objectProperty(const DisplayObject& o, std::string_view p) {
  const Clip* clip = o.asClip();
  const TextField* text = const_cast<DisplayObject&>(o).asText();
  const Container* box = o.asContainer();
  if (p == "x") return jsonNumber(o.x());
  if (p == "y") return jsonNumber(o.y());
  if (p == "rotation") return jsonNumber(o.rotation());
  if (p == "scaleX") return jsonNumber(o.scaleX());
  if (p == "scaleY") return jsonNumber(o.scaleY());
  if (p == "alpha") return jsonNumber(o.alpha());
  if (p == "visible") return std::string(o.visible() ? "true" : "false");
  if (p == "width") return jsonNumber(o.width());
  if (p == "height") return jsonNumber(o.height());
  if (p == "name") return jsonQuote(o.name);
  if (p == "onStage") return std::string(o.onStage() ? "true" : "false");
  if (clip && p == "currentFrame") return jsonNumber(clip->currentFrame());
  if (clip && p == "currentLabel") return jsonQuote(clip->currentLabel());
  if (clip && p == "totalFrames") return jsonNumber(clip->totalFrames());
  if (clip && p == "isPlaying") return std::string(clip->isPlaying() ? "true" : "false");
  if (box && p == "numChildren") return jsonNumber(box->numChildren());
  if (text && p == "text") return jsonQuote(text->text);
  return std::nullopt;
}

// These names must stay in step with objectProperty(). setItems() checks against them while an
// object does not exist yet and so cannot be asked, which also means the object's kind is not
// checked at that point.
constexpr std::string_view kProperties[] = {
    "x",        "y",     "rotation", "scaleX",       "scaleY",       "alpha",
    "visible",  "width", "height",   "name",         "onStage",      "currentFrame",
    "currentLabel", "totalFrames", "isPlaying", "numChildren", "text"};

bool isProperty(std::string_view p) {
  for (std::string_view k : kProperties)
    if (k == p) return true;
  return false;
}

}  // namespace

// Walks one name per turn: "a.b" looks for a below root, then b below a. An empty path gives root
// itself, and a step through an object that is not a container gives null.
const DisplayObject* findObject(const Container& root, std::string_view path) {
  const DisplayObject* at = &root;
  while (!path.empty()) {
    const size_t dot = path.find('.');
    const std::string_view name = path.substr(0, dot);
    const Container* box = at->asContainer();
    if (!box) return nullptr;
    const DisplayObject* next = box->childByName(name);
    // A timeline child that is not shown on this frame still exists, and can be watched.
    if (!next)
      if (const Clip* clip = at->asClip()) next = clip->placementInstance(name);
    if (!next) return nullptr;
    at = next;
    path = dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1);
  }
  return at;
}

std::optional<std::string> Watcher::read(std::string_view item) const {
  if (item.rfind("save:", 0) == 0) {
    KeyValueStore* save = save_ ? save_() : nullptr;
    if (!save) return std::string("null");
    return storeValueJson(save->get(item.substr(5)));
  }
  // A name without a dot is purely a game field and does not reach the display tree.
  if (item.find('.') == std::string_view::npos) return fields_ ? fields_(item) : std::nullopt;
  // The last dot parts object from property, so "a.b.y" reads y of the object at "a.b".
  const size_t dot = item.rfind('.');
  const std::string_view path = item.substr(0, dot), prop = item.substr(dot + 1);
  const DisplayObject* o = findObject(root_, path);
  if (!o) {
    // Objects that code has moved off the root (pools) are still reachable from the stage.
    if (const Stage* st = root_.stage()) o = findObject(*st, path);
  }
  // An object that lacks the property does not end the search: the whole item, path included,
  // still goes to the field reader.
  if (o)
    if (auto v = objectProperty(*o, prop)) return v;
  // What the game keeps on a pooled object beside its display (enemy3.enemyHit).
  return fields_ ? fields_(item) : std::nullopt;
}

// All or nothing: items_ is replaced only after the whole list has passed, so an error leaves the
// earlier list in force.
std::string Watcher::setItems(const std::vector<std::string>& items) {
  for (const std::string& it : items) {
    if (it.rfind("save:", 0) == 0) {
      if (it.size() == 5) return "watch item '" + it + "' names no save key";
      continue;  // an absent key reads as null
    }
    if (!read(it)) {
      // Objects the program makes during start-up (the pools) read as null until they exist.
      const size_t dot = it.rfind('.');
      if (dot != std::string::npos && later_ && later_(std::string_view(it).substr(0, dot)) &&
          isProperty(std::string_view(it).substr(dot + 1)))
        continue;
      return "unknown watch item '" + it +
             "': give a game field (gravityPull), an object property (deathHorse.y, "
             "score.visible, cutScene.currentLabel) or a save key (save:topScore)";
    }
  }
  items_ = items;
  return "";
}

// An item that cannot be read at this moment prints as null, so the line keeps the same keys in
// the same order from frame to frame. With "score.visible" watched, frame 7 gives
// {"frame":7,"score.visible":true}.
std::string Watcher::line(uint64_t frame) const {
  std::string s = "{\"frame\":" + std::to_string(frame);
  for (const std::string& it : items_) {
    s += "," + jsonQuote(it) + ":";
    auto v = read(it);
    s += v ? *v : "null";
  }
  return s + "}";
}

namespace {

struct Fnv {
  uint64_t h;
  void bytes(const void* p, size_t n) {
    const auto* b = static_cast<const unsigned char*>(p);
    for (size_t i = 0; i < n; ++i) {
      h ^= b[i];
      h *= 1099511628211ull;
    }
  }
  // Floats are hashed by their bits, so 0.0 and -0.0 count as different states.
  void f(float v) { bytes(&v, sizeof v); }
  void u(uint64_t v) { bytes(&v, sizeof v); }
  // The length goes in first so that neighbouring strings cannot run together: "ab","c" and
  // "a","bc" hash differently.
  void s(std::string_view t) {
    u(t.size());
    bytes(t.data(), t.size());
  }
};

// Visits a parent before its children, in child order. The child count is hashed too, so the same
// objects nested differently give a different byte stream.
void hashTree(Fnv& h, const DisplayObject& o) {
  h.s(o.name);
  h.f(o.x());
  h.f(o.y());
  h.f(o.rotation());
  h.f(o.scaleX());
  h.f(o.scaleY());
  h.f(o.alpha());
  h.u(o.visible());
  if (const Clip* c = o.asClip()) {
    h.u(uint64_t(c->currentFrame()));
    h.u(c->isPlaying());
  }
  if (const TextField* t = const_cast<DisplayObject&>(o).asText()) h.s(t->text);
  if (const Container* box = o.asContainer()) {
    h.u(uint64_t(box->numChildren()));
    for (const DisplayObject* child : box->children()) hashTree(h, *child);
  }
}

}  // namespace

uint64_t stateHash(const Container& root, const KeyValueStore* save, const RandomSource& random,
                   uint64_t seed) {
  Fnv h{seed};
  hashTree(h, root);
  // A null save adds nothing to the hash, just as a record without values would.
  if (save) {
    for (const auto& [k, v] : save->values()) {
      h.s(k);
      h.s(storeValueJson(v));
    }
  }
  h.u(random.drawn());
  return h.h;
}

}  // namespace dusk
