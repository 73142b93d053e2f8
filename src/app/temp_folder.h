#pragma once
// A fresh folder under the system's temporary folder, removed with everything in it when the
// object goes. Replays and benchmarks keep their save records there, never in the player's.

#include <unistd.h>

#include <filesystem>
#include <string>

namespace dusk {

class TempFolder {
 public:
  explicit TempFolder(const std::string& tag) {
    std::string tmpl =
        (std::filesystem::temp_directory_path() / ("dusklope-" + tag + "-XXXXXX")).string();
    if (const char* made = mkdtemp(tmpl.data())) path_ = made;
  }
  ~TempFolder() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  bool ok() const { return !path_.empty(); }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace dusk
