#include <fcntl.h>
#include <pwd.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/file_read.h"
#include "platform/storage.h"

namespace dusk {

namespace fs = std::filesystem;

namespace {

// A save is a few hundred bytes; anything far larger is not one of ours.
constexpr size_t kMaxFileBytes = 16 << 20;

std::string errnoText(int e) {
  return std::strerror(e);
}

// Owns one descriptor and closes it on each early return of the functions below. It keeps a
// reference to the call table, which must outlive it.
class FileDescriptor {
 public:
  FileDescriptor(int fd, const FileCalls& calls) : fd_(fd), calls_(calls) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) calls_.close(fd_);
  }
  int get() const { return fd_; }
  // Closes now, so a failing close (a write the disk refused late) can be reported.
  bool close() {
    const int fd = fd_;
    // Cleared before the close, so the destructor cannot close the same number again, even when
    // this close reports an error.
    fd_ = -1;
    return calls_.close(fd) == 0;
  }

 private:
  int fd_ = -1;
  const FileCalls& calls_;
};

// The system's open is variadic, so this gives it the fixed three-argument form that the call
// table can point to.
int systemOpen(const char* path, int flags, mode_t mode) {
  return ::open(path, flags, mode);
}
int systemRenameNoReplace(const char* from, const char* to) {
#ifdef RENAME_NOREPLACE
  return ::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE);
#else
  // Where there is no rename that refuses a taken name, a second link refuses it the same way.
  if (::link(from, to) != 0) return -1;
  return ::unlink(from);
#endif
}

}  // namespace

const FileCalls& FileCalls::system() {
  static constexpr FileCalls calls{systemOpen, ::write,  ::fsync,
                                   ::close,    ::rename, systemRenameNoReplace,
                                   ::link,     ::unlink, ::flock};
  return calls;
}

// The text is made from folder_, not from the moved-out argument, so folder_ has to be declared
// before folderText_.
FolderStorage::FolderStorage(fs::path folder, const FileCalls& calls)
    : calls_(calls), folder_(std::move(folder)), folderText_(folder_.string()) {}

FolderStorage::~FolderStorage() {
  if (lockFd_ >= 0) calls_.close(lockFd_);
}

Storage::Lock FolderStorage::lock(std::string_view name) {
  if (lockFd_ >= 0) return Lock::Taken;
  struct stat st;
  // No folder yet: the first flush makes it (or says why it cannot) and asks again.
  if (::stat(folderText_.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return Lock::NotYet;
  std::string lockName(name);
  lockName += ".lock";
  const char* p = at(lockName, 0);
  const auto unavailable = [&](const std::string& why) {
    lockProblem_ = describe(lockName) + " " + why;
    return Lock::Unavailable;
  };
  // Never through a link, never blocking (a pipe under that name); a lock file of another user
  // that may only be read locks all the same.
  constexpr int kFlags = O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
  int fd = calls_.open(p, O_RDWR | O_CREAT | kFlags, 0644);
  if (fd < 0 && errno == EACCES) fd = calls_.open(p, O_RDONLY | kFlags, 0);
  if (fd < 0) {
    const int e = errno;
    if (e == ELOOP) return unavailable("is a link");
    if (e == EISDIR) return unavailable("is a folder");
    return unavailable("cannot be opened: " + errnoText(e));
  }
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    calls_.close(fd);
    return unavailable("is not a plain file");
  }
  if (calls_.flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int e = errno;
    calls_.close(fd);
    if (e == EWOULDBLOCK) return Lock::HeldElsewhere;
    return unavailable("cannot be locked here: " + errnoText(e));
  }
  lockFd_ = fd;
  lockProblem_.clear();
  return Lock::Taken;
}

// The pointer stays good only until the next call with the same slot, so operations on two names
// use slots 0 and 1. Folder "saves" and name "a" give "saves/a"; an empty folder text leaves the
// bare name.
const char* FolderStorage::at(std::string_view name, int slot) {
  std::string& p = paths_[slot];
  p.assign(folderText_);
  if (!p.empty() && p.back() != '/') p.push_back('/');
  p.append(name);
  return p.c_str();
}

std::string FolderStorage::describe(std::string_view name) const {
  return (folder_ / name).string();
}

bool FolderStorage::exists(std::string_view name) {
  struct stat st;
  // lstat does not follow links, so a link whose target is gone still counts as an existing name.
  return ::lstat(at(name, 0), &st) == 0;
}

bool FolderStorage::read(std::string_view name, std::string& text, std::string& reason) {
  return readWholeFile(at(name, 0), FileKinds::Regular, kMaxFileBytes, text, reason);
}

bool FolderStorage::prepare(std::string& error) {
  struct stat st;
  if (::stat(folderText_.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return true;
  std::error_code ec;
  fs::create_directories(folder_, ec);
  if (ec) {
    error = "cannot make the folder " + folder_.string() + ": " + ec.message();
    return false;
  }
  return true;
}

bool FolderStorage::remove(std::string_view name, std::string& error) {
  const char* p = at(name, 0);
  // A file that is already absent counts as removed, which lets writeDurably call this without
  // looking first.
  if (calls_.unlink(p) == 0 || errno == ENOENT) return true;
  error = "cannot remove " + std::string(p) + ": " + errnoText(errno);
  return false;
}

// The new file is created exclusively, never through a link planted there.
bool FolderStorage::writeDurably(std::string_view name, std::string_view text, std::string& error) {
  if (!remove(name, error)) return false;
  return writeNewFile(at(name, 0), text, error);
}

bool FolderStorage::writeNewFile(const char* p, std::string_view text, std::string& error) {
  FileDescriptor fd(calls_.open(p, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644),
                    calls_);
  if (fd.get() < 0) {
    error = "cannot create " + std::string(p) + ": " + errnoText(errno);
    return false;
  }
  const char* data = text.data();
  size_t left = text.size();
  while (left > 0) {
    const ssize_t n = calls_.write(fd.get(), data, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      error = "cannot write " + std::string(p) + ": " + errnoText(errno);
      return false;
    }
    data += n;
    left -= size_t(n);
  }
  if (calls_.fsync(fd.get()) != 0) {
    error = "cannot sync " + std::string(p) + ": " + errnoText(errno);
    return false;
  }
  if (!fd.close()) {
    error = "cannot close " + std::string(p) + ": " + errnoText(errno);
    return false;
  }
  return true;
}

bool FolderStorage::replace(std::string_view from, std::string_view to, std::string& reason) {
  const char* f = at(from, 0);
  const char* t = at(to, 1);
  struct stat st;
  if (::lstat(t, &st) == 0 && S_ISLNK(st.st_mode)) return replaceThroughLink(f, t, reason);
  if (calls_.rename(f, t) == 0) return true;
  reason = errnoText(errno);
  return false;
}

// A file that is a link (the player's save kept in a synced folder, say) stays a link: the new
// file takes the place of what it points to, in that folder, by a rename there.
bool FolderStorage::replaceThroughLink(const char* from, const char* link, std::string& reason) {
  std::error_code ec;
  const fs::path target = fs::canonical(link, ec);
  if (ec) {
    reason = "it is a link to nothing that can be written (" + ec.message() + ")";
    return false;
  }
  const std::string targetText = target.string();
  if (calls_.rename(from, targetText.c_str()) == 0) {
    syncFolderOf(target);
    return true;
  }
  if (errno != EXDEV) {
    reason = errnoText(errno);
    return false;
  }
  // On another file system: the bytes are written anew beside the target.
  std::string text, why;
  const std::string temp = targetText + ".tmp";
  if (!readWholeFile(from, FileKinds::Regular, kMaxFileBytes, text, why)) {
    reason = "cannot read back " + std::string(from) + ": " + why;
    return false;
  }
  if ((calls_.unlink(temp.c_str()) != 0 && errno != ENOENT) ||
      !writeNewFile(temp.c_str(), text, reason))
    return false;
  if (calls_.rename(temp.c_str(), targetText.c_str()) != 0) {
    reason = "cannot replace " + targetText + ": " + errnoText(errno);
    calls_.unlink(temp.c_str());
    return false;
  }
  syncFolderOf(target);
  calls_.unlink(from);
  return true;
}

void FolderStorage::syncFolderOf(const fs::path& file) {
  FileDescriptor dir(calls_.open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0),
                     calls_);
  if (dir.get() >= 0) calls_.fsync(dir.get());
}

// Whatever the file system offers: a rename that refuses an existing name, else a hard link
// (which refuses one as well), else a look followed by a rename.
Storage::Rename FolderStorage::renameUnlessTaken(std::string_view from, std::string_view to,
                                                 std::string& reason) {
  const char* f = at(from, 0);
  const char* t = at(to, 1);
  int e = 0;
  if (calls_.renameNoReplace(f, t) == 0) return Rename::Done;
  e = errno;
  // The file system does not know the flag, or the kernel lacks the call. Other errors are final
  // and are reported as they are.
  if (e == EINVAL || e == ENOSYS) {
    if (calls_.link(f, t) == 0) {
      calls_.unlink(f);
      return Rename::Done;
    }
    e = errno;
    if (e != EEXIST) {
      struct stat st;
      // A plain rename would replace an existing target, so the name is looked up first; lstat
      // also finds a dangling link there.
      if (::lstat(t, &st) == 0) {
        e = EEXIST;
      } else {
        if (calls_.rename(f, t) == 0) return Rename::Done;
        e = errno;
      }
    }
  }
  if (e == EEXIST) return Rename::NameTaken;
  reason = errnoText(e);
  return Rename::Failed;
}

bool FolderStorage::alias(std::string_view from, std::string_view to) {
  // A second name for a link would be a second link to the same file, which the next save
  // writes through: a link's file is copied instead.
  struct stat st;
  const char* f = at(from, 0);
  if (::lstat(f, &st) == 0 && S_ISLNK(st.st_mode)) return false;
  return calls_.link(f, at(to, 1)) == 0;
}

void FolderStorage::syncNames() {
  FileDescriptor dir(calls_.open(folderText_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0),
                     calls_);
  if (dir.get() >= 0) calls_.fsync(dir.get());  // some file systems cannot; the data is in place
}

// A variable that is unset or holds a relative path is passed over: first the XDG one, then HOME,
// then the user database. With HOME=/home/u and underHome ".config" the result is
// /home/u/.config/dusklope. An empty path means no base was found. underHome must be relative, as
// joining an absolute path would discard the home folder.
fs::path userFolder(const char* xdgVariable, const fs::path& underHome) {
  const auto absolute = [](const char* v) { return v && v[0] == '/'; };
  if (const char* xdg = std::getenv(xdgVariable); absolute(xdg)) return fs::path(xdg) / "dusklope";
  if (const char* home = std::getenv("HOME"); absolute(home))
    return fs::path(home) / underHome / "dusklope";
  struct passwd pw;
  struct passwd* found = nullptr;
  char buffer[4096];
  if (::getpwuid_r(::getuid(), &pw, buffer, sizeof buffer, &found) == 0 && found &&
      absolute(found->pw_dir))
    return fs::path(found->pw_dir) / underHome / "dusklope";
  return {};
}

}  // namespace dusk
