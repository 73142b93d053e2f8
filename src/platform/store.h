#pragma once
// A typed key-value store kept as one JSON file per store name.
//
// Values are absent, text, boolean or number, kept distinct. flush() writes a temporary file,
// syncs it and renames it over the old one, keeping the previous good file as "<name>.bak.json".
// A file that cannot be read or parsed is moved aside ("<name>.unreadable-<n>.json", never
// deleted), the last good copy is used if there is one, and the player is told in one line.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "platform/messages.h"

namespace dusk {

using StoreValue = std::variant<std::monostate, std::string, bool, double>;

inline bool isAbsent(const StoreValue& v) { return std::holds_alternative<std::monostate>(v); }
inline const std::string* asText(const StoreValue& v) { return std::get_if<std::string>(&v); }
inline const bool* asBool(const StoreValue& v) { return std::get_if<bool>(&v); }
inline const double* asNumber(const StoreValue& v) { return std::get_if<double>(&v); }

class KeyValueStore {
 public:
  // Opens (and reads) the store `name` in `folder`. Never fails: problems become messages.
  KeyValueStore(std::filesystem::path folder, std::string name, Messages& messages);

  const std::string& name() const { return name_; }
  StoreValue get(std::string_view key) const;
  void set(std::string_view key, StoreValue value);  // monostate erases
  void erase(std::string_view key);
  bool has(std::string_view key) const { return values_.count(std::string(key)) != 0; }
  const std::map<std::string, StoreValue, std::less<>>& values() const { return values_; }

  // Writes to disk; false (with a message) if it could not.
  bool flush();
  const std::filesystem::path& path() const { return path_; }

 private:
  bool load(const std::filesystem::path& file, std::string& error);
  std::filesystem::path folder_;
  std::string name_;
  std::filesystem::path path_;
  Messages& messages_;
  std::map<std::string, StoreValue, std::less<>> values_;
};

// The per-user data folder: $XDG_DATA_HOME/dusklope, or ~/.local/share/dusklope.
std::filesystem::path defaultSaveFolder();

}  // namespace dusk
