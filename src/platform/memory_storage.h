#pragma once
// A storage kept in memory, in a map of file names to their bytes that the caller owns: for a
// build that keeps its saves elsewhere, for checks and for the fuzzing tools. Renames and
// removals act at once; nothing needs syncing; a second name is a copy.

#include <map>
#include <string>
#include <string_view>

#include "platform/storage.h"

namespace dusk {

class MemoryStorage : public Storage {
 public:
  explicit MemoryStorage(std::map<std::string, std::string, std::less<>>& files) : files_(files) {}

  std::string describe(std::string_view name) const override {
    return "memory:" + std::string(name);
  }
  bool exists(std::string_view name) override { return files_.find(name) != files_.end(); }
  bool read(std::string_view name, std::string& text, std::string& reason) override {
    const auto it = files_.find(name);
    if (it == files_.end()) return reason = "it is not there", false;
    text = it->second;
    return true;
  }
  bool prepare(std::string&) override { return true; }
  bool writeDurably(std::string_view name, std::string_view text, std::string&) override {
    files_[std::string(name)] = std::string(text);
    return true;
  }
  bool remove(std::string_view name, std::string&) override {
    const auto it = files_.find(name);
    if (it != files_.end()) files_.erase(it);
    return true;
  }
  bool replace(std::string_view from, std::string_view to, std::string& reason) override {
    const auto it = files_.find(from);
    if (it == files_.end()) return reason = "nothing to move", false;
    std::string text = std::move(it->second);
    files_.erase(it);
    files_[std::string(to)] = std::move(text);
    return true;
  }
  Rename renameUnlessTaken(std::string_view from, std::string_view to,
                           std::string& reason) override {
    if (exists(to)) return Rename::NameTaken;
    return replace(from, to, reason) ? Rename::Done : Rename::Failed;
  }
  bool alias(std::string_view, std::string_view) override { return false; }  // copies instead
  void syncNames() override {}

 private:
  std::map<std::string, std::string, std::less<>>& files_;
};

}  // namespace dusk
