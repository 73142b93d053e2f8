// The save under faults: every system call of a flush in turn fails, or ends the program there.
// Whatever happens, the record read back afterwards holds the old values or the new ones, never
// a mix, never less; nothing readable is set aside as unreadable; the next flush succeeds.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "platform/store.h"

namespace dusk {
namespace {

namespace fs = std::filesystem;

enum class Fault { Fail, End };

// Which call to strike (counted from 1; 0: none) and how. Plain state: the hooks are functions.
struct Injection {
  int at = 0;
  int seen = 0;
  Fault fault = Fault::Fail;
} injection;

constexpr int kEnded = 42;    // the child ended at the struck call
constexpr int kFinished = 7;  // the child's flush ran out of calls before the struck one

// Whether this call is the one struck; a struck call that ends the program ends it here.
bool strike(bool endHere = true) {
  if (injection.at == 0 || ++injection.seen != injection.at) return false;
  if (endHere && injection.fault == Fault::End) ::_exit(kEnded);
  errno = EIO;
  return true;
}

const FileCalls& system = FileCalls::system();
const FileCalls kStruck{
    [](const char* p, int f, mode_t m) { return strike() ? -1 : system.open(p, f, m); },
    [](int fd, const void* d, size_t n) -> ssize_t {
      if (!strike(false)) return system.write(fd, d, n);
      // A full disk takes part of a write before it refuses the rest; an end comes mid-write.
      if (n > 1) system.write(fd, d, n / 2);
      if (injection.fault == Fault::End) ::_exit(kEnded);
      errno = ENOSPC;
      return -1;
    },
    [](int fd) { return strike() ? -1 : system.fsync(fd); },
    [](int fd) { return strike() ? (system.close(fd), -1) : system.close(fd); },
    [](const char* a, const char* b) { return strike() ? -1 : system.rename(a, b); },
    [](const char* a, const char* b) { return strike() ? -1 : system.renameNoReplace(a, b); },
    [](const char* a, const char* b) { return strike() ? -1 : system.link(a, b); },
    [](const char* p) { return strike() ? -1 : system.unlink(p); },
    [](int fd, int op) { return strike() ? -1 : system.flock(fd, op); },
};

using Values = std::map<std::string, StoreValue, std::less<>>;

class SaveFaults : public ::testing::Test {
 protected:
  SaveFaults() {
    std::string pattern = (fs::temp_directory_path() / "dusk-faults-XXXXXX").string();
    dir_ = ::mkdtemp(pattern.data());
    quiet_.setSink([](const std::string&) {});
  }
  ~SaveFaults() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  fs::path folder() const { return dir_ / "save"; }

  // The record before the flush under test: none, written once (no backup) or twice.
  Values prepare(int flushesBefore) {
    fs::remove_all(folder());
    Values old;
    KeyValueStore s(folder(), "DusklopeApp", quiet_);
    for (int i = 1; i <= flushesBefore; ++i) {
      s.set("topScore", 100.0 * i);
      s.set("stageSelected", std::string("stage") + std::to_string(i));
      EXPECT_TRUE(s.flush());
    }
    return flushesBefore ? s.values() : Values{};
  }
  static void change(KeyValueStore& s) {
    s.set("topScore", 999.0);
    s.set("stageSelected", std::string("stage3"));
    s.set("muteSound", true);
  }
  Values newValues(const Values& old) {
    KeyValueStore s(std::make_unique<FolderStorage>(dir_ / "scratch"), "X", quiet_);
    for (const auto& [k, v] : old) s.set(k, v);
    change(s);
    return s.values();
  }
  bool anySetAside() const {
    for (const auto& e : fs::directory_iterator(folder()))
      if (e.path().filename().string().find("unreadable") != std::string::npos) return true;
    return false;
  }
  // After the fault: the record holds the old or the new values, and can be saved again.
  void checkRecovers(const Values& old, const Values& now, const std::string& trial) {
    SCOPED_TRACE(trial);
    KeyValueStore again(folder(), "DusklopeApp", quiet_);
    EXPECT_TRUE(again.values() == old || again.values() == now);
    EXPECT_FALSE(anySetAside());
    change(again);
    ASSERT_TRUE(again.flush());
    EXPECT_TRUE(KeyValueStore(folder(), "DusklopeApp", quiet_).values() == now);
  }

  fs::path dir_;
  Messages quiet_;
};

TEST_F(SaveFaults, EveryCallOfAFlushFailedInTurnLosesNothing) {
  int trials = 0;
  for (int before = 0; before <= 2; ++before) {
    for (int at = 1;; ++at) {
      const Values old = prepare(before);
      const Values now = newValues(old);
      bool struck = false;
      {
        KeyValueStore s(std::make_unique<FolderStorage>(folder(), kStruck), "DusklopeApp", quiet_);
        change(s);
        injection = {at, 0, Fault::Fail};
        const bool ok = s.flush();
        struck = injection.seen >= at;
        injection = {};
        EXPECT_TRUE(ok || struck);
        EXPECT_TRUE(s.values() == now);  // kept while the game runs
        // The same store saves once the disk is well again.
        EXPECT_TRUE(s.flush());
      }
      checkRecovers(
          old, now,
          std::to_string(before) + " flushes before, call " + std::to_string(at) + " fails");
      if (!struck) break;
      ++trials;
    }
  }
  EXPECT_GT(trials, 3) << "the struck calls are not the ones a flush makes";
  RecordProperty("trials", trials);
  std::printf("%d trials, each call of a flush failed in turn\n", trials);
}

TEST_F(SaveFaults, EveryCallOfAFlushEndingTheProgramLosesNothing) {
  int trials = 0;
  for (int before = 0; before <= 2; ++before) {
    for (int at = 1;; ++at) {
      const Values old = prepare(before);
      const Values now = newValues(old);
      const pid_t child = ::fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        KeyValueStore s(std::make_unique<FolderStorage>(folder(), kStruck), "DusklopeApp", quiet_);
        change(s);
        injection = {at, 0, Fault::End};
        s.flush();
        ::_exit(kFinished);
      }
      int status = 0;
      ASSERT_EQ(::waitpid(child, &status, 0), child);
      ASSERT_TRUE(WIFEXITED(status));
      const int code = WEXITSTATUS(status);
      ASSERT_TRUE(code == kEnded || code == kFinished) << code;
      checkRecovers(
          old, now,
          std::to_string(before) + " flushes before, ended at call " + std::to_string(at));
      if (code == kFinished) break;
      ++trials;
    }
  }
  EXPECT_GT(trials, 3) << "the struck calls are not the ones a flush makes";
  RecordProperty("trials", trials);
  std::printf("%d trials, the program ended at each call of a flush in turn\n", trials);
}

}  // namespace
}  // namespace dusk
