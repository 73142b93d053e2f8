#pragma once
// A fresh save folder for one benchmark, removed afterwards, so a benchmark never touches the
// player's own progress.

#include <unistd.h>

#include <filesystem>
#include <string>

namespace dusk::bench {

class TempSaveFolder {
 public:
  explicit TempSaveFolder(const char* tag) {
    std::string tmpl =
        (std::filesystem::temp_directory_path() / (std::string("dusklope-") + tag + "-XXXXXX"))
            .string();
    if (const char* made = mkdtemp(tmpl.data())) path_ = made;
  }
  ~TempSaveFolder() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  TempSaveFolder(const TempSaveFolder&) = delete;
  TempSaveFolder& operator=(const TempSaveFolder&) = delete;

  bool ok() const { return !path_.empty(); }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace dusk::bench
