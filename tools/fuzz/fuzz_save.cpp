// Fuzz target: the save as any bytes, as the main file, the backup or both. The store opens
// whatever it finds, keeps what it cannot read aside byte for byte, and what it then writes
// reads back as the same values, in the same bytes, with nothing said.

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "fuzz_check.h"
#include "platform/memory_storage.h"
#include "platform/store.h"

using dusk::fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  // The first byte says where the rest goes: 0 the main file, 1 the backup, else both, split at
  // the first NUL.
  const int layout = data[0] % 3;
  const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  std::map<std::string, std::string, std::less<>> files;
  std::string main, backup;
  if (layout == 0) {
    files["Save.json"] = main = rest;
  } else if (layout == 1) {
    files["Save.bak.json"] = backup = rest;
  } else {
    const size_t cut = rest.find('\0');
    files["Save.json"] = main = rest.substr(0, cut);
    files["Save.bak.json"] = backup = cut == std::string::npos ? "" : rest.substr(cut + 1);
  }
  const bool hadMain = layout != 1, hadBackup = layout != 0;

  dusk::Messages messages;
  messages.setSink([](const std::string&) {});
  auto open = [&] {
    return dusk::KeyValueStore(std::make_unique<dusk::MemoryStorage>(files), "Save", messages);
  };
  dusk::KeyValueStore store = open();
  for (const std::string& line : messages.history())
    check(line.find('\n') == std::string::npos, "every message is one line");
  check(messages.history().size() <= 1, "opening says at most one line");

  // A file that was not read is kept aside as it was.
  if (hadMain && files.count("Save.json") == 0)
    check(files["Save.unreadable-1.json"] == main, "an unreadable main file is kept byte for byte");
  if (hadBackup && files.count("Save.bak.json") == 0) {
    const bool first = files.count("Save.unreadable-2.json") == 0;
    check(files[first ? "Save.unreadable-1.json" : "Save.unreadable-2.json"] == backup,
          "an unreadable backup is kept byte for byte");
  }
  const std::map<std::string, std::string, std::less<>> aside = [&] {
    std::map<std::string, std::string, std::less<>> a;
    for (const auto& [name, bytes] : files)
      if (name.find("unreadable") != std::string::npos) a[name] = bytes;
    return a;
  }();

  // What the store writes, it reads back the same, without a word; a second flush writes the
  // same bytes.
  const auto values = store.values();
  check(store.flush(), "a flush to memory succeeds");
  const std::string written = files["Save.json"];
  check(store.flush(), "a second flush succeeds");
  check(files["Save.json"] == written, "the same values are written as the same bytes");
  messages = dusk::Messages();
  messages.setSink([](const std::string&) {});
  const dusk::KeyValueStore again = open();
  check(messages.history().empty(), "a file the store wrote opens without a word");
  check(again.values() == values, "values read back as they were written");
  for (const auto& [name, bytes] : aside)
    check(files[name] == bytes, "what was set aside is never touched again");
  return 0;
}
