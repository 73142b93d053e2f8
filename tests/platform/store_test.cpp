/*
 * Runs KeyValueStore against real files in a temporary folder, and once against a map in memory,
 * and checks what a player would depend on: the last save, the backup of the save before, damaged
 * files set aside, and one writer at a time. A test typically sets values, flushes, lets the store
 * go or opens another, then compares the values read, the bytes on disk and the lines in the
 * shared Messages history. A store that has the lock keeps it for as long as it lives, so the
 * inner scopes and the order of opening decide which store may write and how many messages appear.
 */
#include "platform/store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/memory_storage.h"

namespace dusk {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps every byte as stored, so the text can be compared exactly with what was
// written. A file that cannot be opened reads as empty text.
std::string readText(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The stream is a temporary, so it is flushed and closed when the statement ends and the next line
// already sees the content. An existing file is cut to nothing first; the parent folder has to
// exist.
void writeText(const fs::path& p, const std::string& text) {
  std::ofstream(p, std::ios::binary) << text;
}

// Names alone, one level deep. A directory is walked in no set order, so the list is sorted to be
// compared with a fixed one; a missing folder throws.
std::vector<std::string> filesIn(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// The test framework builds a new fixture for each test, so no test sees the files or messages of
// another.
class StoreTest : public ::testing::Test {
 protected:
  // mkdtemp replaces the X's in place, which is why it gets a string it can write to. The empty
  // sink keeps expected warnings off the test's output; the lines still land in history().
  StoreTest() {
    std::string pattern = (fs::temp_directory_path() / "dusk-store-XXXXXX").string();
    dir_ = ::mkdtemp(pattern.data());
    messages_.setSink([](const std::string&) {});
  }
  // The error_code form is used because a destructor must not throw. Stores local to a test body
  // are gone by now, so no lock is still held in the folder.
  ~StoreTest() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  fs::path folder() const { return dir_ / "saves"; }  // not there yet: flush makes it
  fs::path file(const std::string& name) const { return folder() / name; }
  // Each call builds a store that reads the files afresh. Used as a temporary, as in
  // open().get("best"), it lives to the end of the full expression, which keeps the value valid
  // while it is compared and then gives up any lock.
  KeyValueStore open(const std::string& name = "DusklopeApp") {
    return KeyValueStore(folder(), name, messages_);
  }
  // A store written twice, so both the main file and the backup hold good saves.
  void saveGoodTwice() {
    // The first flush writes 10 to the main file; the second turns that save into the backup and
    // writes 20. So 20 afterwards means the main file was read and 10 means the backup was. The
    // store ends with this function, leaving the lock free for the caller.
    KeyValueStore s = open();
    s.set("best", 10.0);
    ASSERT_TRUE(s.flush());
    s.set("best", 20.0);
    ASSERT_TRUE(s.flush());
  }

  fs::path dir_;
  Messages messages_;
};

TEST_F(StoreTest, KindsStayDistinctThroughAFlushAndReopen) {
  {
    KeyValueStore s = open();
    // The pairs are chosen to be easily confused: the text "true" with the bool true, and the
    // number 0 with false. Each has to come back as the kind it went in as.
    s.set("textTrue", std::string("true"));
    s.set("boolTrue", true);
    s.set("zero", 0.0);
    s.set("boolFalse", false);
    s.set("emptyText", std::string());
    s.set("fraction", -1.5e-7);
    // This is 2^53 + 1, which a double cannot hold: the literal itself already rounds to
    // 9007199254740992. The check below uses the same literal, so it asks that the rounded value
    // survives the trip.
    s.set("big", 9007199254740993.0);
    s.set("gone", 3.0);
    // Setting an empty StoreValue takes the key out again, so it must not reach the file.
    s.set("gone", StoreValue{});
    ASSERT_TRUE(s.flush());
  }
  KeyValueStore s = open();
  EXPECT_TRUE(isAbsent(s.get("gone")));
  EXPECT_TRUE(isAbsent(s.get("neverSet")));
  ASSERT_NE(asText(s.get("textTrue")), nullptr);
  EXPECT_EQ(*asText(s.get("textTrue")), "true");
  // Each of the as... functions gives null when the value is of another kind, so null here shows
  // that the text did not turn into a bool.
  EXPECT_EQ(asBool(s.get("textTrue")), nullptr);
  ASSERT_NE(asBool(s.get("boolTrue")), nullptr);
  EXPECT_TRUE(*asBool(s.get("boolTrue")));
  ASSERT_NE(asNumber(s.get("zero")), nullptr);
  EXPECT_EQ(*asNumber(s.get("zero")), 0);
  EXPECT_EQ(asBool(s.get("zero")), nullptr);
  ASSERT_NE(asBool(s.get("boolFalse")), nullptr);
  EXPECT_FALSE(*asBool(s.get("boolFalse")));
  EXPECT_EQ(asNumber(s.get("boolFalse")), nullptr);
  ASSERT_NE(asText(s.get("emptyText")), nullptr);
  EXPECT_EQ(*asNumber(s.get("fraction")), -1.5e-7);
  EXPECT_EQ(*asNumber(s.get("big")), 9007199254740993.0);
  // Eight different keys were set and "gone" was removed again, which leaves seven.
  EXPECT_EQ(s.values().size(), 7u);
  EXPECT_TRUE(messages_.history().empty());
}

TEST_F(StoreTest, FlushReplacesAtomicallyAndKeepsThePreviousSaveAsBackup) {
  saveGoodTwice();
  // The lock file stays behind after its store has gone, and its presence alone blocks nobody. No
  // temporary file may be left over.
  EXPECT_EQ(filesIn(folder()), (std::vector<std::string>{"DusklopeApp.bak.json", "DusklopeApp.json",
                                                         "DusklopeApp.lock"}));
  EXPECT_EQ(*asNumber(open().get("best")), 20);
  // With the main file missing and a backup present, the store falls back to the backup and says
  // so, rather than starting empty.
  fs::remove(file("DusklopeApp.json"));
  KeyValueStore fromBackup = open();
  EXPECT_EQ(*asNumber(fromBackup.get("best")), 10);
  EXPECT_EQ(messages_.history().size(), 1u);
}

TEST_F(StoreTest, FlushWritesThroughAStaleTempFileNotIntoWhatItPointsAt) {
  fs::create_directories(folder());
  const fs::path victim = dir_ / "victim.txt";
  writeText(victim, "precious");
  // Opening this name for writing in the ordinary way would follow the link and empty the victim.
  // The flush has to get rid of the link itself and write a new file.
  fs::create_symlink(victim, file("DusklopeApp.json.tmp"));
  KeyValueStore s = open();
  s.set("a", 1.0);
  ASSERT_TRUE(s.flush());
  EXPECT_EQ(readText(victim), "precious");
  // symlink_status looks at the link and not at its target, so a link left behind would be noticed
  // even though the victim still exists.
  EXPECT_FALSE(fs::exists(fs::symlink_status(file("DusklopeApp.json.tmp"))));
}

// The label becomes part of the test's name, so it may hold only letters, digits and underscores.
struct BadFile {
  const char* label;
  const char* content;
};

class StoreRecovery : public StoreTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(StoreRecovery, KeepsTheBadFileAsideUsesTheBackupAndTellsOnce) {
  saveGoodTwice();
  const std::string bad = GetParam().content;
  // Only the main file is damaged; the backup still holds 10.
  writeText(file("DusklopeApp.json"), bad);
  {
    KeyValueStore s = open();
    ASSERT_NE(asNumber(s.get("best")), nullptr);
    EXPECT_EQ(*asNumber(s.get("best")), 10);  // the last good copy
    ASSERT_EQ(messages_.history().size(), 1u);
    const std::string& line = messages_.history()[0];
    EXPECT_NE(line.find(file("DusklopeApp.json").string()), std::string::npos) << line;
    EXPECT_NE(line.find("DusklopeApp.unreadable-1.json"), std::string::npos) << line;
    EXPECT_NE(line.find("last good copy was used"), std::string::npos) << line;
    EXPECT_EQ(readText(file("DusklopeApp.unreadable-1.json")), bad);
    // Saving again must not replace the good backup with anything unread.
    s.set("best", 30.0);
    // The bad file was moved aside on opening, so there is no main file to turn into a backup.
    // After this flush the main file holds 30 and the backup still 10, which the next lines show
    // by reading one, deleting it and reading the other.
    ASSERT_TRUE(s.flush());
    EXPECT_EQ(*asNumber(open().get("best")), 30);
    fs::remove(file("DusklopeApp.json"));
    EXPECT_EQ(*asNumber(open().get("best")), 10);
  }
  // A second failure is kept under a new name; the first stays as it was.
  writeText(file("DusklopeApp.json"), bad + " again");
  // The extra stores opened above, while s held the lock, added lines of their own. A fresh
  // Messages drops them so that the count below starts at zero; it also drops the sink, which has
  // to be set again.
  messages_ = Messages();
  messages_.setSink([](const std::string&) {});
  KeyValueStore again = open();
  EXPECT_EQ(messages_.history().size(), 1u);
  EXPECT_EQ(readText(file("DusklopeApp.unreadable-1.json")), bad);
  EXPECT_EQ(readText(file("DusklopeApp.unreadable-2.json")), bad + " again");
  EXPECT_EQ(*asNumber(again.get("best")), 10);
}

// The kinds fail at different points: JSON cut off inside a key, bytes that are no JSON, valid
// JSON whose top level is an array, and a file with nothing in it. An empty file counts as
// damaged, not as an empty save.
INSTANTIATE_TEST_SUITE_P(Kinds, StoreRecovery,
                         ::testing::Values(BadFile{"truncated", "{\"best\": 20, \"muteSo"},
                                           BadFile{"garbage", "\x01\xff not json at all"},
                                           BadFile{"notAnObject", "[1, 2, 3]"},
                                           BadFile{"empty", ""}),
                         [](const auto& info) { return std::string(info.param.label); });

// Things other than a file where the save or its backup should be: each is refused without
// opening or reading it for long, kept aside as it is, and the store goes on.
TEST_F(StoreTest, FoldersPipesAndEndlessDevicesAreNeverReadButKeptAside) {
  // make puts the odd thing at the given path, kept is the file type expected under the set-aside
  // name, and says is a word the message must contain.
  struct Case {
    const char* label;
    std::function<void(const fs::path&)> make;
    fs::file_type kept;
    const char* says;
  };
  // A plain open for reading would wait on a pipe that nobody writes to, and reading /dev/zero
  // never reaches an end, so the type has to be found out before any reading starts.
  const Case cases[] = {
      {"folder", [](const fs::path& p) { fs::create_directory(p); }, fs::file_type::directory,
       "folder"},
      {"pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
       fs::file_type::fifo, "pipe"},
      {"endless", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); },
       fs::file_type::symlink, "device"},
  };
  for (const Case& c : cases) {
    for (const char* which : {"DusklopeApp.json", "DusklopeApp.bak.json"}) {
      SCOPED_TRACE(std::string(c.label) + " as " + which);
      // Starting from an empty folder in each of the six rounds makes the set-aside name end in 1
      // every time.
      fs::remove_all(folder());
      saveGoodTwice();
      const bool asMain = std::string(which) == "DusklopeApp.json";
      fs::remove(file(which));
      // The backup is looked at when the main file cannot serve, so the main file has to go for
      // the odd thing in the backup's place to be met. No good save is left then, which is why the
      // value is checked only for asMain.
      if (!asMain) fs::remove(file("DusklopeApp.json"));
      c.make(file(which));
      messages_ = Messages();
      messages_.setSink([](const std::string&) {});
      KeyValueStore s = open();
      ASSERT_EQ(messages_.history().size(), 1u);
      EXPECT_NE(messages_.history()[0].find(c.says), std::string::npos) << messages_.history()[0];
      // The type is taken without following links: the link to /dev/zero must itself have been
      // moved, so the answer is symlink and not a character device.
      EXPECT_EQ(fs::symlink_status(file("DusklopeApp.unreadable-1.json")).type(), c.kept);
      if (asMain) {
        EXPECT_EQ(*asNumber(s.get("best")), 10);  // the backup
      }
      s.set("best", 30.0);
      ASSERT_TRUE(s.flush());
      EXPECT_EQ(*asNumber(open().get("best")), 30);
    }
  }
}

// Two programs on one save: the second reads it, says so once and never writes over the newer
// record of the first; the lock goes with the store that held it.
TEST_F(StoreTest, ASecondStoreOnTheSameSaveReadsButNeverWrites) {
  saveGoodTwice();
  const std::string mainBefore = readText(file("DusklopeApp.json"));
  const std::string backupBefore = readText(file("DusklopeApp.bak.json"));
  {
    // The order matters: the first store takes the lock without a word, and the second finds it
    // taken and gives the one message.
    KeyValueStore first = open();
    KeyValueStore second = open();
    ASSERT_EQ(messages_.history().size(), 1u);
    EXPECT_NE(messages_.history()[0].find("without saving"), std::string::npos)
        << messages_.history()[0];
    EXPECT_EQ(*asNumber(second.get("best")), 20);
    second.set("best", 1.0);
    EXPECT_FALSE(second.flush());
    EXPECT_FALSE(second.flush());
    EXPECT_EQ(messages_.history().size(), 1u);  // told once, at the start
    EXPECT_EQ(readText(file("DusklopeApp.json")), mainBefore);
    EXPECT_EQ(readText(file("DusklopeApp.bak.json")), backupBefore);
    // The refused flushes of the second store must not have disturbed the first, which still holds
    // the lock and can save.
    first.set("best", 40.0);
    EXPECT_TRUE(first.flush());
  }
  // Both earlier stores have ended, so this one gets the lock silently and the count stays at one
  // from before.
  KeyValueStore later = open();
  EXPECT_EQ(messages_.history().size(), 1u);
  EXPECT_EQ(*asNumber(later.get("best")), 40);
  later.set("best", 50.0);
  EXPECT_TRUE(later.flush());
  // Another store name in the same folder is not held by this lock.
  KeyValueStore other = open("Other");
  EXPECT_TRUE(other.flush());
  EXPECT_EQ(messages_.history().size(), 1u);
}

// A file system that cannot lock files: every lock is refused, as ENOLCK says.
const FileCalls kNoLocks = [] {
  // Starting from the system's own calls leaves reading, writing and renaming real; only locking
  // is replaced.
  FileCalls calls = FileCalls::system();
  calls.flock = [](int, int) {
    errno = ENOLCK;
    return -1;
  };
  return calls;
}();

// A lock that cannot be taken, for whatever reason, is taken to mean that another copy may be
// saving: neither store writes, each says so once, and the one that can take the lock later
// saves again from then on.
TEST_F(StoreTest, ASaveThatCannotBeLockedIsNotWrittenUntilTheLockCanBeHad) {
  const struct {
    const char* label;
    const char* says;
    std::function<void(const fs::path&)> block;  // makes the lock unavailable
    bool noLocks = false;                        // or the file system has none
  } cases[] = {
      {"a folder", "is a folder", [](const fs::path& p) { fs::create_directory(p); }},
      {"a dangling link", "is a link", [](const fs::path& p) { fs::create_symlink("gone", p); }},
      {"a link to a file", "is a link",
       [](const fs::path& p) {
         // The link's target is relative, so it is resolved from the folder the link is in. The
         // file is therefore made beside the lock, and the link does lead to a plain file that
         // could be locked, yet it is still refused.
         writeText(p.parent_path() / "elsewhere", "");
         fs::create_symlink("elsewhere", p);
       }},
      {"a pipe", "is not a plain file", [](const fs::path& p) { ::mkfifo(p.c_str(), 0600); }},
      {"no locks", "cannot be locked here", [](const fs::path&) {}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    fs::remove_all(folder());
    saveGoodTwice();
    const fs::path lock = file("DusklopeApp.lock");
    // The lock file outlives the store that made it, and a folder, link or pipe cannot be created
    // under a name already in use.
    fs::remove(lock);
    c.block(lock);
    const std::string before = readText(file("DusklopeApp.json"));
    messages_ = Messages();
    messages_.setSink([](const std::string&) {});
    const auto store = [&] {
      return c.noLocks ? KeyValueStore(std::make_unique<FolderStorage>(folder(), kNoLocks),
                                       "DusklopeApp", messages_)
                       : open();
    };
    KeyValueStore first = store();
    KeyValueStore second = store();
    EXPECT_EQ(*asNumber(second.get("best")), 20);  // both read
    std::string heard;
    // The callback is called at once with the present reason, which is why heard is filled before
    // any flush, and again when the reason changes later in the test.
    second.onNotKept([&](const std::string& line) { heard = line; });
    EXPECT_EQ(heard, KeyValueStore::kCannotLockLine);
    first.set("best", 1.0);
    second.set("best", 2.0);
    // Repeated so that the message count below shows that refused flushes add no lines of their
    // own.
    for (int i = 0; i < 3; ++i) {
      EXPECT_FALSE(first.flush());
      EXPECT_FALSE(second.flush());
    }
    EXPECT_EQ(readText(file("DusklopeApp.json")), before);
    ASSERT_EQ(messages_.history().size(), 2u);  // once for each, when it opened
    for (const std::string& line : messages_.history()) {
      EXPECT_NE(line.find("cannot be kept for this copy of the game alone"), std::string::npos)
          << line;
      EXPECT_NE(line.find(c.says), std::string::npos) << line;
    }
    // A storage whose flock always fails cannot get better, so the part about taking the lock
    // later does not apply.
    if (c.noLocks) continue;
    // Once the lock can be had, the first to ask saves and the other stays out.
    fs::remove(lock);
    // A flush tries for the lock again, so the first store recovers without being reopened. The
    // second then fails for a new reason: the lock can be had now, but the first store has it, and
    // its callback hears the other line.
    EXPECT_TRUE(first.flush());
    EXPECT_EQ(first.notKept(), "");
    EXPECT_FALSE(second.flush());
    EXPECT_EQ(heard, KeyValueStore::kHeldElsewhereLine);
    EXPECT_EQ(*asNumber(KeyValueStore(folder(), "DusklopeApp", messages_).get("best")), 1);
  }
}

// The lock of a copy that was killed goes with it: the next copy takes it and saves.
TEST_F(StoreTest, TheLockOfAKilledCopyIsTakenOver) {
  saveGoodTwice();
  // The pipe lets the parent wait until the child has saved and holds the lock; without it the
  // parent could open its store first.
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  // The child leaves through _exit or a kill, so it never runs the fixture's destructor, which
  // would delete the folder under the parent, nor goes on to run the remaining tests.
  if (child == 0) {
    KeyValueStore held = open();
    held.set("best", 30.0);
    if (!held.flush()) ::_exit(1);
    if (::write(ready[1], "r", 1) != 1) ::_exit(1);
    ::pause();
    ::_exit(0);
  }
  char c = 0;
  ASSERT_EQ(::read(ready[0], &c, 1), 1);
  EXPECT_FALSE(open().flush());  // while it lives, it holds the save
  ::kill(child, SIGKILL);
  int status = 0;
  // kill only sends the signal. Waiting for the child makes sure the process has ended and its
  // lock is released before the next store tries for it.
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // Drops the line from the store that was refused above, so that an empty history later speaks
  // for the next store alone.
  messages_ = Messages();
  messages_.setSink([](const std::string&) {});
  KeyValueStore next = open();
  EXPECT_EQ(*asNumber(next.get("best")), 30);
  next.set("best", 40.0);
  EXPECT_TRUE(next.flush());
  EXPECT_TRUE(messages_.history().empty());
  EXPECT_EQ(next.notKept(), "");
  ::close(ready[0]);
  ::close(ready[1]);
}

// A lock file another user made locks all the same where it can be read; where it cannot even
// be read, the copy that cannot take it writes nothing.
TEST_F(StoreTest, ALockFileOfAnotherUserLocksAllTheSameOrKeepsTheCopyFromWriting) {
  if (::geteuid() != 0) GTEST_SKIP() << "acting as another user needs root";
  saveGoodTwice();
  // mkdtemp makes a folder that only its owner may enter. The other user needs to pass through it
  // and to create and replace files in the save folder, so that the lock file's mode alone decides
  // the outcome.
  fs::permissions(dir_, fs::perms(0755));
  fs::permissions(folder(), fs::perms::all);
  for (const auto& e : fs::directory_iterator(folder())) fs::permissions(e.path(), fs::perms::all);
  const fs::path lock = file("DusklopeApp.lock");
  for (const fs::perms mode : {fs::perms(0644), fs::perms(0600)}) {
    SCOPED_TRACE(int(mode));
    fs::permissions(lock, mode);
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {  // the other user's copy
      // The group has to change first: once the user is no longer root, setgid would be refused.
      if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(9);
      KeyValueStore theirs = open();
      theirs.set("best", 77.0);
      // The child reports the result but keeps its store open, so the parent makes its own attempt
      // while any lock the child got is still held.
      const char saved = theirs.flush() ? 's' : 'n';
      if (::write(ready[1], &saved, 1) != 1) ::_exit(1);
      ::pause();
      ::_exit(0);
    }
    char saved = 0;
    ASSERT_EQ(::read(ready[0], &saved, 1), 1);
    KeyValueStore mine = open();
    mine.set("best", 88.0);
    const bool mineSaved = mine.flush();
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    // Never both.
    EXPECT_NE(saved == 's', mineSaved);
    // With 0644 the child can read the lock file and takes the lock, so it saves and the parent
    // does not. With 0600 it cannot open the file, so it writes nothing and the parent saves.
    EXPECT_EQ(saved, mode == fs::perms(0644) ? 's' : 'n');
  }
}

// A save kept elsewhere through a link (in a synced folder, say) stays a link: each save goes
// to the file it points to, on the same file system or another, and the backup is a copy of the
// save before, not a second link to the same file.
TEST_F(StoreTest, ASaveThatIsALinkIsWrittenThroughToWhatItPointsTo) {
  std::vector<fs::path> places{dir_ / "synced"};
  std::string pattern = "/dev/shm/dusk-store-XXXXXX";
  struct stat here {
  }, there{};
  // A rename cannot cross file systems, so a second place is tried where /dev/shm is a different
  // device from the temporary folder. Where it is not, or cannot be used, the test runs with the
  // first place alone.
  if (::stat(dir_.c_str(), &here) == 0 && ::mkdtemp(pattern.data()) &&
      ::stat(pattern.c_str(), &there) == 0 && here.st_dev != there.st_dev)
    places.push_back(pattern);  // another file system
  for (const fs::path& place : places) {
    SCOPED_TRACE(place.string());
    fs::remove_all(folder());
    fs::create_directories(place);
    fs::create_directories(folder());
    const fs::path target = place / "record.json";
    writeText(target, R"({"best": 10})");
    fs::create_symlink(target, file("DusklopeApp.json"));
    {
      KeyValueStore s = open();
      EXPECT_EQ(*asNumber(s.get("best")), 10);
      s.set("best", 20.0);
      ASSERT_TRUE(s.flush());
      // A second save is needed to tell a copy from a link: the target goes 10, 20, 30, and the
      // backup must stay at 20. A backup that was another link to the target would show 30.
      s.set("best", 30.0);
      ASSERT_TRUE(s.flush());
    }
    EXPECT_TRUE(fs::is_symlink(file("DusklopeApp.json")));
    EXPECT_EQ(nlohmann::json::parse(readText(target))["best"], 30);
    EXPECT_FALSE(fs::is_symlink(file("DusklopeApp.bak.json")));
    EXPECT_EQ(nlohmann::json::parse(readText(file("DusklopeApp.bak.json")))["best"], 20);
    // No temporary file may stay behind in the folder the link leads to.
    EXPECT_EQ(filesIn(place), std::vector<std::string>{"record.json"});
    EXPECT_EQ(*asNumber(open().get("best")), 30);
    EXPECT_TRUE(messages_.history().empty());
  }
  // The second place lies outside the fixture's folder, so the destructor does not remove it.
  if (places.size() > 1) fs::remove_all(places.back());
}

// Whether the next write of a file fails, and how.
int failWritesWith = 0;
const FileCalls kFailingWrites = [] {
  FileCalls calls = FileCalls::system();
  // The variable is read at each write, so a test can switch failures on and off under a store
  // that is already built. Zero lets the write through; any other value is reported as errno.
  calls.write = [](int fd, const void* data, size_t size) -> ssize_t {
    if (failWritesWith == 0) return ::write(fd, data, size);
    errno = failWritesWith;
    return -1;
  };
  return calls;
}();

// A save that fails the same way again and again is told once, even with saves that went
// through in between (a disk that is nearly full refuses one save in two); a new failure is
// told.
TEST_F(StoreTest, TheSameSaveErrorIsToldOnceEvenWithSavesBetween) {
  KeyValueStore s(std::make_unique<FolderStorage>(folder(), kFailingWrites), "DusklopeApp",
                  messages_);
  // Five failures alternate with five good saves, and one line is expected in all: a success does
  // not make the same error news again.
  for (int round = 0; round < 5; ++round) {
    s.set("best", double(round));
    failWritesWith = ENOSPC;
    EXPECT_FALSE(s.flush());
    failWritesWith = 0;
    EXPECT_TRUE(s.flush());
  }
  EXPECT_EQ(messages_.history().size(), 1u);
  failWritesWith = EIO;
  EXPECT_FALSE(s.flush());
  failWritesWith = 0;
  ASSERT_EQ(messages_.history().size(), 2u);
  EXPECT_NE(messages_.history()[1].find(std::strerror(EIO)), std::string::npos);
}

TEST_F(StoreTest, TwoStoresStartedBeforeTheFolderExistsStillNeverBothWrite) {
  // There is no folder yet to hold a lock file, so opening says nothing. Who may write is settled
  // at the first flush, which makes the folder and takes the lock.
  KeyValueStore first = open();
  KeyValueStore second = open();
  EXPECT_TRUE(messages_.history().empty());
  first.set("best", 1.0);
  second.set("best", 2.0);
  EXPECT_TRUE(first.flush());
  EXPECT_FALSE(second.flush());
  ASSERT_EQ(messages_.history().size(), 1u);
  EXPECT_NE(messages_.history()[0].find("without saving"), std::string::npos);
  EXPECT_EQ(*asNumber(KeyValueStore(folder(), "DusklopeApp", messages_).get("best")), 1);
}

TEST_F(StoreTest, WithoutABackupAnUnreadableSaveStartsFreshAndIsKept) {
  fs::create_directories(folder());
  writeText(file("DusklopeApp.json"), "{\"best\":");
  KeyValueStore s = open();
  EXPECT_TRUE(s.values().empty());
  ASSERT_EQ(messages_.history().size(), 1u);
  EXPECT_NE(messages_.history()[0].find("fresh progress"), std::string::npos);
  EXPECT_EQ(readText(file("DusklopeApp.unreadable-1.json")), "{\"best\":");
  s.set("best", 1.0);
  ASSERT_TRUE(s.flush());
  EXPECT_EQ(readText(file("DusklopeApp.unreadable-1.json")), "{\"best\":");
}

TEST_F(StoreTest, WhenTheBackupIsUnreadableTooBothAreKeptAside) {
  saveGoodTwice();
  writeText(file("DusklopeApp.json"), "garbage");
  // This is valid JSON, but an array is not a record, so the backup counts as unreadable too. The
  // main file is set aside first and gets number 1, the backup number 2, and one message covers
  // both.
  writeText(file("DusklopeApp.bak.json"), "[\"also garbage\"]");
  KeyValueStore s = open();
  EXPECT_TRUE(s.values().empty());
  ASSERT_EQ(messages_.history().size(), 1u);
  EXPECT_EQ(readText(file("DusklopeApp.unreadable-1.json")), "garbage");
  EXPECT_EQ(readText(file("DusklopeApp.unreadable-2.json")), "[\"also garbage\"]");
}

// One number beyond what a double holds costs that value alone: every other key reads, the
// player is told in one line, and the file as it was is kept beside the record.
TEST_F(StoreTest, ANumberTooLargeToHoldIsLeftOutAndEveryOtherKeyReads) {
  fs::create_directories(folder());
  // The 1e999 inside the name follows an escaped quote and is text, so it must be left alone. The
  // list is reported as a list, not for the number in it. -1E+400 tries the capital E and the
  // signs, and 1e-400 is too small rather than too large, so it reads as 0 and is kept.
  const std::string text =
      R"({"best": 1e999, "name": "x\"1e999", "list": [2e999], "deathUpgradePoints": 700,)"
      R"( "low": -1E+400, "tiny": 1e-400})";
  writeText(file("DusklopeApp.json"), text);
  {
    KeyValueStore s = open();
    EXPECT_EQ(*asText(s.get("name")), "x\"1e999");
    EXPECT_EQ(*asNumber(s.get("deathUpgradePoints")), 700);
    EXPECT_EQ(*asNumber(s.get("tiny")), 0);
    EXPECT_TRUE(isAbsent(s.get("best")));
    EXPECT_TRUE(isAbsent(s.get("low")));
    ASSERT_EQ(messages_.history().size(), 1u);
    const std::string& line = messages_.history()[0];
    for (const char* said :
         {"a number too large to hold under \"best\"", "a number too large to hold under \"low\"",
          "a list under \"list\"", "DusklopeApp.left-out-1.json"})
      EXPECT_NE(line.find(said), std::string::npos) << said << " in " << line;
    EXPECT_EQ(readText(file("DusklopeApp.left-out-1.json")), text);
    // This writes the record without the values left out, so the next opening finds nothing to
    // complain about.
    ASSERT_TRUE(s.flush());
  }
  messages_ = Messages();
  messages_.setSink([](const std::string&) {});
  EXPECT_EQ(*asNumber(open().get("deathUpgradePoints")), 700);
  EXPECT_TRUE(messages_.history().empty());
}

TEST_F(StoreTest, ValuesOfOtherJsonKindsAreLeftOutWithOneMessage) {
  fs::create_directories(folder());
  writeText(file("DusklopeApp.json"),
            R"({"n": null, "list": [1], "group": {"a": 1}, "best": 5, "name": "x"})");
  KeyValueStore s = open();
  EXPECT_EQ(s.values().size(), 2u);
  EXPECT_EQ(*asNumber(s.get("best")), 5);
  EXPECT_TRUE(isAbsent(s.get("list")));
  ASSERT_EQ(messages_.history().size(), 1u);
  for (const char* key : {"\"n\"", "\"list\"", "\"group\""}) {
    EXPECT_NE(messages_.history()[0].find(key), std::string::npos) << key;
  }
}

TEST_F(StoreTest, AFailedFlushTellsOnceReturnsFalseAndKeepsTheValues) {
  // A plain file now has the folder's name, so the folder can neither be read nor made and every
  // flush has to fail.
  writeText(dir_ / "saves", "a file where the folder should be");
  KeyValueStore s = open();
  s.set("best", 7.0);
  EXPECT_FALSE(s.flush());
  s.set("best", 8.0);
  EXPECT_FALSE(s.flush());
  EXPECT_EQ(messages_.history().size(), 1u);
  EXPECT_EQ(*asNumber(s.get("best")), 8);
}

TEST_F(StoreTest, NumbersJsonCannotHoldAreRefused) {
  KeyValueStore s = open();
  s.set("best", 4.0);
  // Infinity and NaN are each refused with a line of their own, and the 4 set before stays.
  s.set("best", std::numeric_limits<double>::infinity());
  s.set("best", std::nan(""));
  EXPECT_EQ(*asNumber(s.get("best")), 4);
  EXPECT_EQ(messages_.history().size(), 2u);
}

TEST_F(StoreTest, NamesThatAreNotPlainFileNamesAreRefused) {
  for (const char* name : {"", ".", "..", "../escape", "a/b", "x.json", "a b", "semi;colon"}) {
    messages_ = Messages();
    messages_.setSink([](const std::string&) {});
    KeyValueStore s = open(name);
    s.set("a", 1.0);
    EXPECT_EQ(*asNumber(s.get("a")), 1) << name;  // still usable in memory
    EXPECT_FALSE(s.flush()) << name;
    EXPECT_TRUE(s.path().empty()) << name;
    EXPECT_EQ(messages_.history().size(), 2u) << name;  // refused name, failed flush
  }
  // Not even the save folder was made. "../escape" would have landed right here, beside it, so
  // this also shows that no name led out of the folder.
  EXPECT_EQ(filesIn(dir_), std::vector<std::string>{});
  EXPECT_TRUE(isValidStoreName("Dusklope_App-2"));
}

TEST_F(StoreTest, TheFileIsWhatTheJsonLibraryWouldWrite) {
  KeyValueStore s = open();
  nlohmann::json expected = nlohmann::json::object();
  // The cases cover zero with a sign, the smallest double above zero, control characters, and
  // bytes that are not UTF-8. The "über" literal is split because the b after \xbc would otherwise
  // be read as another hex digit.
  const std::vector<std::pair<std::string, StoreValue>> cases = {
      {"zero", 0.0},
      {"negativeZero", -0.0},
      {"whole", 100.0},
      {"half", 1.5},
      {"tiny", -1.5e-7},
      {"huge", 1e21},
      {"tenth", 0.1},
      {"past2to53", 9007199254740993.0},
      {"least", 5e-324},
      {"yes", true},
      {"no", false},
      {"empty", std::string()},
      {"plain", std::string("stage1")},
      {"escapes", std::string("q\"b\\t\tn\nr\rf\fb\bc\x01\x1f\x7f")},
      {"utf8", std::string("\xc3\xbc"
                           "ber")},
      {"notUtf8", std::string("a\xff\xfez")},
      {"key \"quoted\"\n", 1.0}};
  for (const auto& [key, v] : cases) {
    s.set(key, v);
    if (const std::string* t = asText(v)) expected[key] = *t;
    if (const bool* b = asBool(v)) expected[key] = *b;
    if (const double* d = asNumber(v)) expected[key] = *d;
  }
  ASSERT_TRUE(s.flush());
  // The comparison is byte for byte, so indentation, number format, escapes and key order all
  // count; the library's object keeps its keys sorted. The replace handler puts U+FFFD where bytes
  // are not UTF-8, instead of throwing.
  EXPECT_EQ(readText(file("DusklopeApp.json")),
            expected.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
  KeyValueStore none = open("Empty");
  ASSERT_TRUE(none.flush());
  EXPECT_EQ(readText(file("Empty.json")), "{}\n");
}

// The store's rules hold through any storage, such as one kept in memory.
TEST_F(StoreTest, AnyStorageKeepsTheBackupAndSetsABadFileAside) {
  // The map plays the part of the disk: it outlives the stores, so what one saves is there for the
  // next.
  std::map<std::string, std::string, std::less<>> files;
  auto make = [&] {
    return KeyValueStore(std::make_unique<MemoryStorage>(files), "Save", messages_);
  };
  {
    KeyValueStore s = make();
    s.set("best", 10.0);
    ASSERT_TRUE(s.flush());
    s.set("best", 20.0);
    ASSERT_TRUE(s.flush());
    // This storage has no folder on disk, so there is no path to give, although saving works.
    EXPECT_TRUE(s.path().empty());
  }
  EXPECT_EQ(files.count("Save.bak.json"), 1u);
  files["Save.json"] = "{ damaged";
  KeyValueStore s = make();
  EXPECT_EQ(*asNumber(s.get("best")), 10);
  EXPECT_EQ(files["Save.unreadable-1.json"], "{ damaged");
  ASSERT_EQ(messages_.history().size(), 1u);
  EXPECT_NE(messages_.history()[0].find("memory:Save.json"), std::string::npos);
}

// Sets an environment variable for one scope.
class ScopedEnv {
 public:
  // The old value is copied because the pointer from getenv may stop being valid once the variable
  // changes. A null value removes the variable for the scope.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = ::getenv(name)) old_ = old;
    if (value) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
  }
  ~ScopedEnv() {
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }

 private:
  // Only the pointer is kept, so the name must outlive this object, as a string literal does.
  const char* name_;
  // Empty when the variable was not set at all, which is different from set to an empty text; the
  // destructor then unsets it again.
  std::optional<std::string> old_;
};

TEST(DefaultSaveFolder, FollowsXdgDataHomeThenHome) {
  const ScopedEnv home("HOME", "/home/rider");
  {
    const ScopedEnv xdg("XDG_DATA_HOME", "/data/xdg");
    EXPECT_EQ(defaultSaveFolder(), fs::path("/data/xdg/dusklope"));
  }
  // An empty or relative XDG_DATA_HOME is passed over, and the folder under HOME is used as if the
  // variable were not set.
  for (const char* ignored : {"", "relative/dir"}) {
    const ScopedEnv xdg("XDG_DATA_HOME", ignored);
    EXPECT_EQ(defaultSaveFolder(), fs::path("/home/rider/.local/share/dusklope")) << ignored;
  }
}

}  // namespace
}  // namespace dusk
