#include "platform/store.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/json_scan.h"

namespace dusk {

namespace fs = std::filesystem;
using Values = std::map<std::string, StoreValue, std::less<>>;

namespace {

constexpr int kMaxAsideNames = 100000;

// load calls this for values it has found to be neither text, boolean nor number; with null and
// lists ruled out, a parsed document has just objects left.
const char* kindName(const nlohmann::json& v) {
  if (v.is_null()) return "an empty value";
  if (v.is_array()) return "a list";
  return "a group of values";
}

// `text` as a JSON string, exactly as the JSON library writes it (escapes for quotes, the
// backslash and control characters, everything else as it is). Plain ASCII is written here,
// without allocating; other text goes through the library, which also replaces bytes that are
// not UTF-8 rather than refusing them.
void appendJsonString(std::string& out, std::string_view text) {
  const bool ascii = std::all_of(text.begin(), text.end(),
                                 [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  if (!ascii) {
    out += nlohmann::json(std::string(text))
               .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return;
  }
  out.push_back('"');
  for (const char c : text) {
    switch (c) {
      case '\b':
        out += "\\b";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\f':
        out += "\\f";
        break;
      case '\r':
        out += "\\r";
        break;
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      default:
        if (static_cast<unsigned char>(c) <= 0x1F) {
          char code[8];
          std::snprintf(code, sizeof code, "\\u%04x", static_cast<unsigned>(c));
          out += code;
        } else {
          out.push_back(c);
        }
    }
  }
  out.push_back('"');
}

void appendJsonNumber(std::string& out, double d) {
  // The library's own shortest form (with ".0" on whole numbers); the store holds finite ones.
  char digits[64];
  // to_chars writes no terminator and returns the end of what it wrote, so the length comes from
  // the two pointers: 3 gives the three characters 3.0.
  const char* end = nlohmann::detail::to_chars(digits, digits + sizeof digits, d);
  out.append(digits, size_t(end - digits));
}

}  // namespace

// Names become parts of file names by plain concatenation, so separators and dots must not get in.
// Bytes of non-ASCII letters fail the ranges too.
bool isValidStoreName(std::string_view name) {
  if (name.empty() || name.size() > 64) return false;
  for (const char c : name) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                    c == '_' || c == '-';
    if (!ok) return false;
  }
  return true;
}

KeyValueStore::KeyValueStore(fs::path folder, std::string name, Messages& messages)
    : KeyValueStore(std::make_unique<FolderStorage>(folder), std::move(name), messages) {
  if (!storage_) return;
  path_ = folder / mainFile_;
  backupPath_ = folder / backupFile_;
}

KeyValueStore::KeyValueStore(std::unique_ptr<Storage> storage, std::string name, Messages& messages)
    : name_(std::move(name)), messages_(messages) {
  if (!isValidStoreName(name_)) {
    messages_.tell("A store cannot be named \"" + name_ +
                   "\" (only letters, digits, _ and - may be used); its values will not be saved.");
    return;
  }
  storage_ = std::move(storage);
  mainFile_ = name_ + ".json";
  backupFile_ = name_ + ".bak.json";
  tempFile_ = name_ + ".json.tmp";
  pendingBackupFile_ = name_ + ".bak.json.tmp";
  const Storage::Lock lock = storage_->lock(name_);
  locked_ = lock == Storage::Lock::Taken;
  lockedOut_ = lock == Storage::Lock::HeldElsewhere;
  if (lock == Storage::Lock::Unavailable) lockProblem_ = storage_->lockProblem();
  open();
  if (lockedOut_) setNotKept(kHeldElsewhereLine);
  if (!lockProblem_.empty()) setNotKept(kCannotLockLine);
}

bool KeyValueStore::load(const std::string& file, Values& out, std::string& dropped,
                         std::string& error) {
  std::string text;
  if (!storage_->read(file, text, error)) return false;
  if (text.find_first_not_of(" \t\r\n") == std::string::npos) {
    error = "it is empty";
    return false;
  }
  // A number too large for a double would make the reader refuse the whole record: it is read
  // as null instead, and left out below with the other values the store cannot hold.
  const JsonShape shape = scanJson(text);
  std::set<std::string, std::less<>> tooLarge;
  for (const JsonShape::Number& n : shape.tooLarge) tooLarge.insert(n.key);
  const nlohmann::json doc = nlohmann::json::parse(
      shape.tooLarge.empty() ? text : withTooLargeNumbersAsNull(text, shape), nullptr,
      /*allow_exceptions=*/false);
  if (doc.is_discarded()) {
    error = "it is damaged or cut short";
    return false;
  }
  if (!doc.is_object()) {
    error = "it does not hold saved values";
    return false;
  }
  Values values;
  for (const auto& [key, v] : doc.items()) {
    if (v.is_string()) {
      values[key] = v.get<std::string>();
    } else if (v.is_boolean()) {
      values[key] = v.get<bool>();
    } else if (v.is_number()) {
      values[key] = v.get<double>();
    } else {
      const char* kind =
          v.is_null() && tooLarge.count(key) ? "a number too large to hold" : kindName(v);
      dropped += (dropped.empty() ? "" : ", ") + std::string(kind) + " under \"" + key + "\"";
    }
  }
  out = std::move(values);
  return true;
}

bool KeyValueStore::moveAside(const std::string& file, std::string& where, std::string& error) {
  if (!mayChangeFiles(error)) return false;
  for (int n = 1; n <= kMaxAsideNames; ++n) {
    const std::string aside = name_ + ".unreadable-" + std::to_string(n) + ".json";
    const Storage::Rename done = storage_->renameUnlessTaken(file, aside, error);
    if (done == Storage::Rename::Done) {
      storage_->syncNames();
      where = storage_->describe(aside);
      return true;
    }
    if (done == Storage::Rename::Failed) return false;
  }
  error = "too many unreadable copies are kept already";
  return false;
}

void KeyValueStore::open() {
  Storage& st = *storage_;
  const std::string& backup = backupFile_;
  std::string dropped;
  std::string error;
  std::string line;

  if (!st.exists(mainFile_)) {
    if (!st.exists(backup)) return;  // a fresh start
    if (load(backup, values_, dropped, error)) {
      readFrom_ = backup;
      line = "Your saved progress file " + st.describe(mainFile_) +
             " was missing; the last good copy " + st.describe(backup) + " was used.";
    } else {
      std::string aside;
      std::string why;
      line =
          "Your saved progress in " + st.describe(backup) + " could not be read (" + error + "); ";
      line += moveAside(backup, aside, why) ? "it was kept as " + aside
                                            : "it was left where it is (" + why + ")";
      line += ", and the game starts from fresh progress.";
    }
  } else if (load(mainFile_, values_, dropped, error)) {
    mainIsOurs_ = true;
    readFrom_ = mainFile_;
  } else {
    std::string aside;
    std::string why;
    line =
        "Your saved progress in " + st.describe(mainFile_) + " could not be read (" + error + "); ";
    // mainIsOurs_ stays false when it cannot be moved: the next flush tries again before
    // writing, and fails rather than replace it.
    line += moveAside(mainFile_, aside, why) ? "it was kept as " + aside
                                             : "it was left where it is (" + why + ")";
    std::string backupError;
    if (st.exists(backup) && load(backup, values_, dropped, backupError)) {
      readFrom_ = backup;
      line += " and the last good copy was used.";
    } else if (st.exists(backup)) {
      std::string backupAside;
      line += "; the last good copy could not be read either (" + backupError + ")";
      if (moveAside(backup, backupAside, why)) line += " and was kept as " + backupAside;
      line += ", so the game starts from fresh progress.";
    } else {
      line += ", and there is no earlier copy, so the game starts from fresh progress.";
    }
  }

  if (!dropped.empty()) {
    // What was left out is gone from the record at its next write: the file as it was read is
    // kept beside it first.
    std::string where, why;
    const std::string note =
        "Values of a kind a save cannot hold were left out: " + dropped + "; " +
        (keepCopy("left-out", where, why) ? "the file as it was is kept as " + where + "."
                                          : "the file as it was could not be kept (" + why + ").");
    line = line.empty() ? "Your saved progress in " + st.describe(mainFile_) + " was read. " + note
                        : line + " " + note;
  }
  if (lockedOut_) line = lockedOutNote() + (line.empty() ? "" : " " + line);
  if (!lockProblem_.empty()) line = cannotLockNote() + (line.empty() ? "" : " " + line);
  if (!line.empty()) messages_.tell(line);
}

StoreValue KeyValueStore::get(std::string_view key) const {
  const auto it = values_.find(key);
  return it == values_.end() ? StoreValue{} : it->second;
}

void KeyValueStore::set(std::string_view key, StoreValue value) {
  // Absent values never enter the map, which lets writeText do without a case for them.
  if (isAbsent(value)) {
    erase(key);
    return;
  }
  if (const double* d = asNumber(value); d && !std::isfinite(*d)) {
    messages_.tell("The save cannot hold the number " + std::to_string(*d) + " under \"" +
                   std::string(key) + "\"; the value there was kept.");
    return;
  }
  const auto it = values_.find(key);
  if (it != values_.end()) {
    it->second = std::move(value);
  } else {
    values_.emplace(std::string(key), std::move(value));
  }
}

void KeyValueStore::erase(std::string_view key) {
  const auto it = values_.find(key);
  if (it != values_.end()) values_.erase(it);
}

bool KeyValueStore::keepCopy(std::string_view tag, std::string& where, std::string& error) {
  if (!storage_ || readFrom_.empty()) {
    error = "no saved file was read";
    return false;
  }
  if (!mayChangeFiles(error)) return false;
  Storage& st = *storage_;
  for (int n = 1; n <= kMaxAsideNames; ++n) {
    const std::string copy = name_ + "." + std::string(tag) + "-" + std::to_string(n) + ".json";
    if (st.exists(copy)) continue;
    // A second name where the place has them (the file itself is only ever replaced, never
    // written through), else a copy of its bytes.
    if (!st.alias(readFrom_, copy)) {
      std::string text;
      if (!st.read(readFrom_, text, error) || !st.writeDurably(copy, text, error)) return false;
    }
    st.syncNames();
    where = st.describe(copy);
    return true;
  }
  error = "too many copies are kept already";
  return false;
}

// Called once the new text is complete in the temporary file. True means the main name may be
// overwritten: nothing was there, a foreign file was moved aside, or the current one is kept as
// the backup.
bool KeyValueStore::keepBackup(std::string& error) {
  Storage& st = *storage_;
  if (!st.exists(mainFile_)) return true;
  if (!mainIsOurs_) {
    // Not a file we read or wrote: it is kept aside, never replaced.
    std::string aside;
    if (!moveAside(mainFile_, aside, error)) {
      error = "the file there could not be moved aside: " + error;
      return false;
    }
    return true;
  }
  if (!st.remove(pendingBackupFile_, error)) return false;
  // A second name for the current file, put in place in one rename: some good copy is there
  // at every moment.
  if (!st.alias(mainFile_, pendingBackupFile_)) {
    std::string text;
    std::string readError;
    if (!st.read(mainFile_, text, readError)) {
      error = "cannot copy the last save: " + readError;
      return false;
    }
    if (!st.writeDurably(pendingBackupFile_, text, error)) return false;
  }
  std::string why;
  // With an alias, main and backup name the same file after this. The rename at the end of
  // writeFile then gives the main name to the new file and leaves the old content under the backup
  // name.
  if (!st.replace(pendingBackupFile_, backupFile_, why)) {
    error = "cannot keep " + st.describe(backupFile_) + ": " + why;
    std::string ignored;
    st.remove(pendingBackupFile_, ignored);
    return false;
  }
  return true;
}

void KeyValueStore::writeText() {
  std::string& out = text_;
  out.clear();
  if (values_.empty()) {
    out += "{}\n";
    return;
  }
  // As the JSON library writes an object with an indent of two, keys in order.
  out += "{\n";
  // The comma goes before each entry but the first, so none follows the last: a = 1 and b = true
  // give the lines "a": 1.0, and "b": true between the braces.
  bool first = true;
  for (const auto& [key, v] : values_) {
    if (!first) out += ",\n";
    first = false;
    out += "  ";
    appendJsonString(out, key);
    out += ": ";
    if (const std::string* t = asText(v)) {
      appendJsonString(out, *t);
    } else if (const bool* b = asBool(v)) {
      out += *b ? "true" : "false";
    } else if (const double* d = asNumber(v)) {
      appendJsonNumber(out, *d);
    }
  }
  out += "\n}\n";
}

std::string KeyValueStore::lockedOutNote() const {
  // Waiting for the other program could be forever (a game left open); playing on without
  // saving loses nothing that is stored, where writing would put an older record over its newer
  // one.
  return "Another copy of the game is using the saved progress in " +
         storage_->describe(mainFile_) + "; this one plays without saving.";
}

std::string KeyValueStore::cannotLockNote() const {
  // Without the lock this copy cannot tell whether another is saving: it must not write.
  return "The saved progress in " + storage_->describe(mainFile_) +
         " cannot be kept for this copy of the game alone (" + lockProblem_ +
         "), so nothing is saved until it can be; saving is tried again at each save.";
}

bool KeyValueStore::mayChangeFiles(std::string& why) const {
  if (lockedOut_) {
    why = "another copy of the game is using it";
    return false;
  }
  if (!lockProblem_.empty()) {
    why = "it cannot be kept for this copy of the game alone";
    return false;
  }
  return true;
}

bool KeyValueStore::takeLock() {
  if (locked_) return true;
  const Storage::Lock lock = storage_->lock(name_);
  if (lock == Storage::Lock::Taken) {
    locked_ = true;
    if (!lockProblem_.empty()) {
      lockProblem_.clear();
      setNotKept("");
    }
    return true;
  }
  if (lock == Storage::Lock::HeldElsewhere) {
    lockedOut_ = true;
    lockProblem_.clear();
    messages_.tell(lockedOutNote());
    setNotKept(kHeldElsewhereLine);
    return false;
  }
  std::string why = storage_->lockProblem();
  if (why.empty()) why = "its folder is not there";
  if (why != lockProblem_) {
    lockProblem_ = why;
    messages_.tell(cannotLockNote());
    setNotKept(kCannotLockLine);
  }
  return false;
}

void KeyValueStore::setNotKept(std::string_view line) {
  if (notKept_ == line) return;
  notKept_.assign(line);
  if (notKeptListener_) notKeptListener_(notKept_);
}

void KeyValueStore::onNotKept(std::function<void(const std::string&)> listener) {
  notKeptListener_ = std::move(listener);
  if (notKeptListener_ && !notKept_.empty()) notKeptListener_(notKept_);
}

// The order protects the old save: the new text is complete in the temporary file before the
// backup or main name is touched, so a disk that fills up during that write leaves both old files
// as they were.
bool KeyValueStore::writeFile(std::string& error) {
  Storage& st = *storage_;
  if (!st.prepare(error)) return false;
  if (!takeLock()) return false;
  writeText();
  std::string ignored;
  if (!st.writeDurably(tempFile_, text_, error) || !keepBackup(error)) {
    st.remove(tempFile_, ignored);
    return false;
  }
  std::string why;
  if (!st.replace(tempFile_, mainFile_, why)) {
    error = "cannot replace " + st.describe(mainFile_) + ": " + why;
    st.remove(tempFile_, ignored);
    return false;
  }
  // Set after the rename has succeeded: the file under the main name is now this store's own and
  // may become the next backup. syncNames comes last, to cover both renames.
  mainIsOurs_ = true;
  st.syncNames();
  return true;
}

bool KeyValueStore::flush() {
  if (lockedOut_) return false;  // said once, when it was found
  std::string error;
  const bool ok = !storage_ ? (error = "the store's name is not allowed", false) : writeFile(error);
  if (lockedOut_ || !lockProblem_.empty()) return false;  // said once, by takeLock
  if (ok) return true;
  // The same error is said once, even when a save went through between two of its failures
  // (a disk that is nearly full refuses one save in two): only a new one is news.
  if (error != lastFlushError_) {
    lastFlushError_ = error;
    messages_.tell("Your progress could not be saved" +
                   (storage_ ? " to " + storage_->describe(mainFile_) : std::string()) + " (" +
                   error + "); it is kept while the game runs and saving will be tried again.");
  }
  return false;
}

// If userFolder returns an empty path, the folder lies under the working directory. The error_code
// overload reports a failed lookup with an empty path instead of throwing, and the result is then
// relative.
fs::path defaultSaveFolder() {
  fs::path folder = userFolder("XDG_DATA_HOME", fs::path(".local") / "share");
  if (folder.empty()) {
    std::error_code ec;
    folder = fs::current_path(ec) / "dusklope-save";
  }
  return folder;
}

}  // namespace dusk
