#pragma once
// Watching a running program: named items read every frame as JSON values, and a hash of the
// whole state for comparing two runs.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json_text.h"
#include "platform/runtime.h"

namespace dusk {

// Reads a field of the game by name as a JSON value; nullopt when there is no such field.
using FieldReader = std::function<std::optional<std::string>(std::string_view)>;

class Watcher {
 public:
  // The save record may open after watching begins, so it is asked for each time.
  // `appearsLater` names object paths that do not exist yet but will (the pools).
  Watcher(const Container& root, FieldReader fields, std::function<KeyValueStore*()> save,
          std::function<bool(std::string_view)> appearsLater = {});

  // Checks every item; returns "" or one line naming the first unknown item.
  std::string setItems(const std::vector<std::string>& items);
  // {"frame":N,"item":value,...}
  std::string line(uint64_t frame) const;
  std::optional<std::string> read(std::string_view item) const;

 private:
  const Container& root_;
  FieldReader fields_;
  std::function<KeyValueStore*()> save_;
  std::function<bool(std::string_view)> later_;
  std::vector<std::string> items_;
};

// The object at a dotted path of names below `root`, shown or not.
const DisplayObject* findObject(const Container& root, std::string_view path);

std::string storeValueJson(const StoreValue& v);

// FNV-1a over the display tree below `root`, the save values and the random draws.
uint64_t stateHash(const Container& root, const KeyValueStore* save, const RandomSource& random,
                   uint64_t seed = 1469598103934665603ull);

}  // namespace dusk
