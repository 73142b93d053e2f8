#pragma once
// A file system that is full: a small tmpfs mounted at a folder and filled to its last byte, for
// what a disk that has no room left does to a write. Mounting needs root; elsewhere `why` says
// so and the test skips.

#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace dusk::test {

class FullDisk {
 public:
  explicit FullDisk(const std::filesystem::path& at) : at_(at) {
    std::error_code ec;
    std::filesystem::create_directories(at_, ec);
    if (::geteuid() != 0) {
      why = "a full file system is mounted as root only";
      return;
    }
    if (::mount("tmpfs", at_.c_str(), "tmpfs", 0, "size=64k") != 0) {
      why = std::string("cannot mount a small tmpfs: ") + std::strerror(errno);
      return;
    }
    mounted_ = true;
    std::ofstream fill(at_ / "filler", std::ios::binary);
    const std::vector<char> block(4096, 'x');
    while (fill.write(block.data(), std::streamsize(block.size()))) {
    }
  }
  ~FullDisk() {
    if (mounted_) ::umount2(at_.c_str(), MNT_DETACH);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

  bool ok() const { return mounted_; }
  const std::filesystem::path& path() const { return at_; }
  std::string why;

 private:
  std::filesystem::path at_;
  bool mounted_ = false;
};

}  // namespace dusk::test
