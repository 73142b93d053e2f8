#pragma once
// A typed key-value store kept as one JSON file per store name, in a Storage (a folder on the
// desktop).
//
// Values are absent, text, boolean or number, kept distinct. flush() writes a temporary file,
// syncs it and renames it over the old one, keeping the previous good file as "<name>.bak.json".
// A file that cannot be read or parsed is moved aside ("<name>.unreadable-<n>.json", never
// deleted nor overwritten), the last good copy is used if there is one, and the player is told
// in one line. Values of other JSON kinds (null, lists, objects) are left out, with one line.
// While a store is open it holds its files alone (Storage::lock): a second store on the same
// files, in this program or another, reads them, says so in one line and never writes.
// A store name is a plain file name: letters, digits, '_' and '-'; any other name is refused
// with a message and the store then lives in memory only.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "platform/messages.h"
#include "platform/storage.h"

namespace dusk {

using StoreValue = std::variant<std::monostate, std::string, bool, double>;

inline bool isAbsent(const StoreValue& v) {
  return std::holds_alternative<std::monostate>(v);
}
inline const std::string* asText(const StoreValue& v) {
  return std::get_if<std::string>(&v);
}
inline const bool* asBool(const StoreValue& v) {
  return std::get_if<bool>(&v);
}
inline const double* asNumber(const StoreValue& v) {
  return std::get_if<double>(&v);
}

class KeyValueStore {
 public:
  // Opens (and reads) the store `name` in `folder`. Never fails: problems become messages.
  KeyValueStore(std::filesystem::path folder, std::string name, Messages& messages);
  // The same, kept in `storage` (path() and backupPath() are then empty).
  KeyValueStore(std::unique_ptr<Storage> storage, std::string name, Messages& messages);

  const std::string& name() const { return name_; }
  StoreValue get(std::string_view key) const;
  // monostate erases; a number that is not finite (JSON cannot hold it) is refused with a message.
  void set(std::string_view key, StoreValue value);
  void erase(std::string_view key);
  bool has(std::string_view key) const { return values_.count(std::string(key)) != 0; }
  const std::map<std::string, StoreValue, std::less<>>& values() const { return values_; }

  // Writes to disk; false (with a message, kept values untouched) if it could not. The same
  // failure is told once until a flush succeeds again. Once the store has been flushed, a
  // flush of values of the same sizes allocates nothing.
  bool flush();
  // Keeps the file the values were read from, byte for byte, as the first free
  // "<name>.<tag>-<n>.json" beside it (told in `where`), before values that matter are replaced
  // for good. False with `error` when nothing was read or it cannot be kept.
  bool keepCopy(std::string_view tag, std::string& where, std::string& error);
  // Why progress is not being kept, as one short line for the player's eyes ("" while it
  // is): another copy of the game holds the files, or they cannot be locked for this one.
  const std::string& notKept() const { return notKept_; }
  // Called with notKept() whenever it changes ("" once saving works again), and at once when
  // a reason stands already.
  void onNotKept(std::function<void(const std::string&)> listener);
  static constexpr std::string_view kHeldElsewhereLine =
      "Another copy of the game is open: nothing you do here is saved.";
  static constexpr std::string_view kCannotLockLine =
      "Your progress cannot be saved for now (the save cannot be locked).";

  const std::filesystem::path& path() const { return path_; }  // empty for a refused name
  const std::filesystem::path& backupPath() const { return backupPath_; }

 private:
  void open();
  // Reads file `file` into `out`; false with a reason when it cannot be read or is not a JSON
  // object. `dropped` collects the keys of values of other kinds.
  bool load(const std::string& file, std::map<std::string, StoreValue, std::less<>>& out,
            std::string& dropped, std::string& error);
  // Renames `file` to the first free "<name>.unreadable-<n>.json", told in `where`.
  bool moveAside(const std::string& file, std::string& where, std::string& error);
  bool keepBackup(std::string& error);
  bool writeFile(std::string& error);
  // The values as the file holds them, into text_.
  void writeText();

  std::unique_ptr<Storage> storage_;  // null for a refused name
  std::string name_;
  std::filesystem::path path_;
  std::filesystem::path backupPath_;
  // The store's files in the storage.
  std::string mainFile_, backupFile_, tempFile_, pendingBackupFile_;
  Messages& messages_;
  std::map<std::string, StoreValue, std::less<>> values_;
  std::string text_;  // the file's text, kept to be reused
  // The file at path_ is one we read or wrote, so it may become the backup; anything else
  // found there is moved aside first.
  bool mainIsOurs_ = false;
  std::string readFrom_;    // the file the values came from ("" for a fresh start)
  bool locked_ = false;     // the files are this store's alone
  bool lockedOut_ = false;  // another store holds the files: nothing is written
  // Why the files cannot be locked now ("" when they can): nothing is written meanwhile.
  std::string lockProblem_;
  // Takes the lock if it is not held yet; false (told once for each reason) when another store
  // holds it or it cannot be had.
  bool takeLock();
  // Whether the files may be renamed or added to; `why` when not.
  bool mayChangeFiles(std::string& why) const;
  std::string lockedOutNote() const;
  std::string cannotLockNote() const;
  void setNotKept(std::string_view line);
  std::string notKept_;
  std::function<void(const std::string&)> notKeptListener_;
  std::string lastFlushError_;
};

// Whether `name` may name a store: 1 to 64 letters, digits, '_' or '-'.
bool isValidStoreName(std::string_view name);

// The per-user data folder: $XDG_DATA_HOME/dusklope, or ~/.local/share/dusklope.
std::filesystem::path defaultSaveFolder();

}  // namespace dusk
