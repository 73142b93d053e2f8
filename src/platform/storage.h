#pragma once
// Where a key-value store keeps its files: a few named files in one place, and the handful of
// operations a save that must never be lost is made of. The desktop keeps them in a folder
// (FolderStorage); another build may keep them anywhere that offers the same operations.
//
// Reasons come back as text for the player's message; an operation that succeeds leaves it
// alone. Once warm, the folder's operations allocate nothing on their way to success.

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace dusk {

class Storage {
 public:
  virtual ~Storage() = default;

  // How the player is told where file `name` is (on the desktop, its full path).
  virtual std::string describe(std::string_view name) const = 0;
  virtual bool exists(std::string_view name) = 0;
  // The whole of `name`. The reason reads as the rest of "the file could not be read (...)".
  virtual bool read(std::string_view name, std::string& text, std::string& reason) = 0;
  // Makes the place exist, if it does not yet.
  virtual bool prepare(std::string& error) = 0;
  // A new file `name` holding `text`, on disk when this returns. Whatever was there is removed
  // first, never written through.
  virtual bool writeDurably(std::string_view name, std::string_view text, std::string& error) = 0;
  virtual bool remove(std::string_view name, std::string& error) = 0;
  // `from` takes the place of `to` in one step (`reason`: why not); where `to` is a link, it
  // takes the place of the file the link points to.
  virtual bool replace(std::string_view from, std::string_view to, std::string& reason) = 0;
  enum class Rename { Done, NameTaken, Failed };
  // `from` is renamed `to` unless something is called `to` already.
  virtual Rename renameUnlessTaken(std::string_view from, std::string_view to,
                                   std::string& reason) = 0;
  // A second name `to` for the same content as `from`, without copying it, where the place
  // can do that; false (and nothing changed) where it cannot.
  virtual bool alias(std::string_view from, std::string_view to) = 0;
  // Makes the renames so far survive a crash.
  virtual void syncNames() = 0;
  // Keeps the files of store `name` for this program alone while the storage lives, so two
  // programs never write over each other's newer record. A place only one program can reach
  // is always Taken. NotYet: the place does not exist yet, so it is asked again once it does.
  // Unavailable: the files cannot be locked now (lockProblem() says why); nothing is written
  // until a later ask takes the lock, as a program that cannot tell whether another holds the
  // files must take it that one does.
  enum class Lock { Taken, HeldElsewhere, NotYet, Unavailable };
  virtual Lock lock(std::string_view name) {
    (void)name;
    return Lock::Taken;
  }
  // Why the last lock() was Unavailable, read as the rest of "... cannot be locked (".
  virtual std::string lockProblem() const { return {}; }
};

// The system calls a folder's writes are made of. The system's own by default; a test puts its
// own in to fail or end the program at each of them in turn.
struct FileCalls {
  int (*open)(const char* path, int flags, mode_t mode);
  ssize_t (*write)(int fd, const void* data, size_t size);
  int (*fsync)(int fd);
  int (*close)(int fd);
  int (*rename)(const char* from, const char* to);
  int (*renameNoReplace)(const char* from, const char* to);
  int (*link)(const char* from, const char* to);
  int (*unlink)(const char* path);
  int (*flock)(int fd, int operation);
  static const FileCalls& system();
};

// The user's folder of one XDG kind for this program: `$<xdgVariable>/dusklope`, or
// `<home>/<underHome>/dusklope` (home from $HOME, else the password database). Only absolute
// folders count, as the XDG rules ask: a relative one would move with the working folder.
// Empty when there is no home.
std::filesystem::path userFolder(const char* xdgVariable, const std::filesystem::path& underHome);

// Files in a folder of the local file system.
class FolderStorage : public Storage {
 public:
  explicit FolderStorage(std::filesystem::path folder,
                         const FileCalls& calls = FileCalls::system());
  ~FolderStorage() override;
  FolderStorage(const FolderStorage&) = delete;
  FolderStorage& operator=(const FolderStorage&) = delete;

  std::string describe(std::string_view name) const override;
  bool exists(std::string_view name) override;
  bool read(std::string_view name, std::string& text, std::string& reason) override;
  bool prepare(std::string& error) override;
  bool writeDurably(std::string_view name, std::string_view text, std::string& error) override;
  bool remove(std::string_view name, std::string& error) override;
  bool replace(std::string_view from, std::string_view to, std::string& reason) override;
  Rename renameUnlessTaken(std::string_view from, std::string_view to,
                           std::string& reason) override;
  bool alias(std::string_view from, std::string_view to) override;
  void syncNames() override;
  // An advisory lock on "<name>.lock" beside the files (left there; the lock, not the file,
  // counts), released by the system whenever the program ends, so the lock of a program that
  // was killed is free again. Anything else under that name (a folder, a link) is never used.
  Lock lock(std::string_view name) override;
  std::string lockProblem() const override { return lockProblem_; }

 private:
  // The full path of `name`, built in one of two reused buffers (so two may be held at once).
  const char* at(std::string_view name, int slot);
  bool writeNewFile(const char* path, std::string_view text, std::string& error);
  bool replaceThroughLink(const char* from, const char* link, std::string& reason);
  void syncFolderOf(const std::filesystem::path& file);

  const FileCalls& calls_;
  std::filesystem::path folder_;
  std::string folderText_;
  std::string paths_[2];
  int lockFd_ = -1;
  std::string lockProblem_;
};

}  // namespace dusk
