#include "platform/store.h"

#include <fcntl.h>
#include <pwd.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

namespace dusk {

namespace fs = std::filesystem;
using Values = std::map<std::string, StoreValue, std::less<>>;

namespace {

// A save is a few hundred bytes; anything far larger is not one of ours.
constexpr std::streamsize kMaxFileBytes = 16 << 20;
constexpr int kMaxAsideNames = 100000;

std::string errnoText(int e) { return std::strerror(e); }

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  // Closes now, so a failing close (a write the disk refused late) can be reported.
  bool close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_ = -1;
};

// Makes a rename or link in `folder` survive a crash.
void syncFolder(const fs::path& folder) {
  FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() >= 0) ::fsync(dir.get());  // some file systems cannot; the data is in place
}

bool removeIfThere(const fs::path& p, std::string& error) {
  if (::unlink(p.c_str()) == 0 || errno == ENOENT) return true;
  error = "cannot remove " + p.string() + ": " + errnoText(errno);
  return false;
}

// Writes `text` to a new file at `p` and syncs it. The old file at `p`, if any, is removed
// first and the new one is created exclusively, never through a link planted there.
bool writeSynced(const fs::path& p, const std::string& text, std::string& error) {
  if (!removeIfThere(p, error)) return false;
  FileDescriptor fd(::open(p.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
  if (fd.get() < 0) {
    error = "cannot create " + p.string() + ": " + errnoText(errno);
    return false;
  }
  const char* data = text.data();
  size_t left = text.size();
  while (left > 0) {
    const ssize_t n = ::write(fd.get(), data, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      error = "cannot write " + p.string() + ": " + errnoText(errno);
      return false;
    }
    data += n;
    left -= size_t(n);
  }
  if (::fsync(fd.get()) != 0) {
    error = "cannot sync " + p.string() + ": " + errnoText(errno);
    return false;
  }
  if (!fd.close()) {
    error = "cannot close " + p.string() + ": " + errnoText(errno);
    return false;
  }
  return true;
}

bool readWhole(const fs::path& p, std::string& text, std::string& error) {
  std::ifstream in(p, std::ios::binary);
  if (!in) {
    error = "it cannot be opened (" + errnoText(errno) + ")";
    return false;
  }
  text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (in.bad()) {
    error = "it cannot be read";
    return false;
  }
  if (std::streamsize(text.size()) > kMaxFileBytes) {
    error = "it is far too large to be a save";
    return false;
  }
  return true;
}

// Renames `from` to `to` unless `to` exists (EEXIST then), whatever the file system offers.
int renameNoReplace(const fs::path& from, const fs::path& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return errno;
  // No such rename here: a hard link refuses an existing name as well.
  if (::link(from.c_str(), to.c_str()) == 0) {
    ::unlink(from.c_str());
    return 0;
  }
  if (errno == EEXIST) return EEXIST;
  // Nor hard links: check, then rename.
  struct stat st;
  if (::lstat(to.c_str(), &st) == 0) return EEXIST;
  return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

bool isThere(const fs::path& p) {
  struct stat st;
  return ::lstat(p.c_str(), &st) == 0;
}

const char* kindName(const nlohmann::json& v) {
  if (v.is_null()) return "an empty value";
  if (v.is_array()) return "a list";
  return "a group of values";
}

}  // namespace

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
    : folder_(std::move(folder)), name_(std::move(name)), messages_(messages) {
  if (!isValidStoreName(name_)) {
    messages_.tell("A store cannot be named \"" + name_ +
                   "\" (only letters, digits, _ and - may be used); its values will not be saved.");
    return;
  }
  path_ = folder_ / (name_ + ".json");
  open();
}

fs::path KeyValueStore::backupPath() const {
  return path_.empty() ? fs::path() : folder_ / (name_ + ".bak.json");
}

bool KeyValueStore::load(const fs::path& file, Values& out, std::string& dropped,
                         std::string& error) {
  std::string text;
  if (!readWhole(file, text, error)) return false;
  if (text.find_first_not_of(" \t\r\n") == std::string::npos) {
    error = "it is empty";
    return false;
  }
  const nlohmann::json doc = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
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
      dropped += (dropped.empty() ? "" : ", ") + std::string(kindName(v)) + " under \"" + key + "\"";
    }
  }
  out = std::move(values);
  return true;
}

bool KeyValueStore::moveAside(const fs::path& file, fs::path& where, std::string& error) {
  for (int n = 1; n <= kMaxAsideNames; ++n) {
    where = folder_ / (name_ + ".unreadable-" + std::to_string(n) + ".json");
    const int e = renameNoReplace(file, where);
    if (e == 0) {
      syncFolder(folder_);
      return true;
    }
    if (e != EEXIST) {
      error = errnoText(e);
      return false;
    }
  }
  error = "too many unreadable copies are kept already";
  return false;
}

void KeyValueStore::open() {
  const fs::path backup = backupPath();
  std::string dropped;
  std::string error;
  std::string line;

  if (!isThere(path_)) {
    if (!isThere(backup)) return;  // a fresh start
    if (load(backup, values_, dropped, error)) {
      line = "Your saved progress file " + path_.string() + " was missing; the last good copy " +
             backup.string() + " was used.";
    } else {
      fs::path aside;
      std::string why;
      line = "Your saved progress in " + backup.string() + " could not be read (" + error + "); ";
      line += moveAside(backup, aside, why) ? "it was kept as " + aside.string()
                                            : "it was left where it is (" + why + ")";
      line += ", and the game starts from fresh progress.";
    }
  } else if (load(path_, values_, dropped, error)) {
    mainIsOurs_ = true;
  } else {
    fs::path aside;
    std::string why;
    line = "Your saved progress in " + path_.string() + " could not be read (" + error + "); ";
    // mainIsOurs_ stays false when it cannot be moved: the next flush tries again before
    // writing, and fails rather than replace it.
    line += moveAside(path_, aside, why) ? "it was kept as " + aside.string()
                                         : "it was left where it is (" + why + ")";
    std::string backupError;
    if (isThere(backup) && load(backup, values_, dropped, backupError)) {
      line += " and the last good copy was used.";
    } else if (isThere(backup)) {
      fs::path backupAside;
      line += "; the last good copy could not be read either (" + backupError + ")";
      if (moveAside(backup, backupAside, why)) line += " and was kept as " + backupAside.string();
      line += ", so the game starts from fresh progress.";
    } else {
      line += ", and there is no earlier copy, so the game starts from fresh progress.";
    }
  }

  if (!dropped.empty()) {
    const std::string note = "Values of a kind a save cannot hold were left out: " + dropped + ".";
    line = line.empty() ? "Your saved progress in " + path_.string() + " was read. " + note
                        : line + " " + note;
  }
  if (!line.empty()) messages_.tell(line);
}

StoreValue KeyValueStore::get(std::string_view key) const {
  const auto it = values_.find(key);
  return it == values_.end() ? StoreValue{} : it->second;
}

void KeyValueStore::set(std::string_view key, StoreValue value) {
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

bool KeyValueStore::keepBackup(std::string& error) {
  if (!isThere(path_)) return true;
  if (!mainIsOurs_) {
    // Not a file we read or wrote: it is kept aside, never replaced.
    fs::path aside;
    if (!moveAside(path_, aside, error)) {
      error = "the file there could not be moved aside: " + error;
      return false;
    }
    return true;
  }
  const fs::path backup = backupPath();
  const fs::path pending = folder_ / (name_ + ".bak.json.tmp");
  if (!removeIfThere(pending, error)) return false;
  // A second name for the current file, put in place in one rename: some good copy is on
  // disk at every moment.
  if (::link(path_.c_str(), pending.c_str()) != 0) {
    std::string text;
    std::string readError;
    if (!readWhole(path_, text, readError)) {
      error = "cannot copy the last save: " + readError;
      return false;
    }
    if (!writeSynced(pending, text, error)) return false;
  }
  if (::rename(pending.c_str(), backup.c_str()) != 0) {
    error = "cannot keep " + backup.string() + ": " + errnoText(errno);
    ::unlink(pending.c_str());
    return false;
  }
  return true;
}

bool KeyValueStore::writeFile(std::string& error) {
  std::error_code ec;
  fs::create_directories(folder_, ec);
  if (ec) {
    error = "cannot make the folder " + folder_.string() + ": " + ec.message();
    return false;
  }
  nlohmann::json doc = nlohmann::json::object();
  for (const auto& [key, v] : values_) {
    if (const std::string* t = asText(v)) {
      doc[key] = *t;
    } else if (const bool* b = asBool(v)) {
      doc[key] = *b;
    } else if (const double* d = asNumber(v)) {
      doc[key] = *d;
    }
  }
  // Text that is not valid UTF-8 is written with replacement characters rather than refused.
  const std::string text =
      doc.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
  const fs::path temp = folder_ / (name_ + ".json.tmp");
  if (!writeSynced(temp, text, error) || !keepBackup(error)) {
    ::unlink(temp.c_str());
    return false;
  }
  if (::rename(temp.c_str(), path_.c_str()) != 0) {
    error = "cannot replace " + path_.string() + ": " + errnoText(errno);
    ::unlink(temp.c_str());
    return false;
  }
  mainIsOurs_ = true;
  syncFolder(folder_);
  return true;
}

bool KeyValueStore::flush() {
  std::string error;
  const bool ok = path_.empty() ? (error = "the store's name is not allowed", false)
                                : writeFile(error);
  if (ok) {
    lastFlushError_.clear();
    return true;
  }
  if (error != lastFlushError_) {
    lastFlushError_ = error;
    messages_.tell("Your progress could not be saved" +
                   (path_.empty() ? std::string() : " to " + path_.string()) + " (" + error +
                   "); it is kept while the game runs and saving will be tried again.");
  }
  return false;
}

fs::path defaultSaveFolder() {
  // Only absolute folders count, as the XDG rules ask; a relative one would move with the
  // working folder.
  const auto absolute = [](const char* v) { return v && v[0] == '/'; };
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); absolute(xdg)) {
    return fs::path(xdg) / "dusklope";
  }
  if (const char* home = std::getenv("HOME"); absolute(home)) {
    return fs::path(home) / ".local" / "share" / "dusklope";
  }
  struct passwd pw;
  struct passwd* found = nullptr;
  char buffer[4096];
  if (::getpwuid_r(::getuid(), &pw, buffer, sizeof buffer, &found) == 0 && found &&
      absolute(found->pw_dir)) {
    return fs::path(found->pw_dir) / ".local" / "share" / "dusklope";
  }
  std::error_code ec;
  return fs::current_path(ec) / "dusklope-save";
}

}  // namespace dusk
