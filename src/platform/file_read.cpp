/*
 * Moves whole files between disk and strings, returning false with a phrase in `reason` when
 * something fails. A read by path judges the kind of file twice, by name before opening and by
 * descriptor after, then hands over to the bounded loop that also serves descriptors opened by a
 * caller. That loop never closes its descriptor.
 */
#include "platform/file_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace dusk {

std::string notRegularReason(unsigned mode) {
  if (S_ISDIR(mode)) return "it is a folder, not a file";
  if (S_ISFIFO(mode)) return "it is a pipe, not a file";
  if (S_ISSOCK(mode)) return "it is a socket, not a file";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "it is a device, not a file";
  return "it is not a regular file";
}

namespace {

bool allowed(mode_t mode, FileKinds kinds) {
  return S_ISREG(mode) || (kinds == FileKinds::RegularOrPipe && S_ISFIFO(mode));
}

}  // namespace

bool readAllFrom(int fd, size_t maxBytes, std::string& text, std::string& reason) {
  text.clear();
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      // A signal came before any byte was transferred, so nothing is lost by trying again.
      if (errno == EINTR) continue;
      reason = "it cannot be read: " + std::string(std::strerror(errno));
      return false;
    }
    if (n == 0) return true;
    // Checked before appending, so `text` never outgrows the bound: with maxBytes 10 and 8 bytes
    // held, 2 more fit but 3 fail. What was read earlier stays in `text` on failure.
    if (text.size() + size_t(n) > maxBytes) {
      reason = "it is larger than " + std::to_string(maxBytes >> 20) + " MB";
      return false;
    }
    text.append(buffer, size_t(n));
  }
}

bool readWholeFile(const char* path, FileKinds kinds, size_t maxBytes, std::string& text,
                   std::string& reason) {
  // Looked at before opening: opening a device or a pipe can itself block or act.
  struct stat st;
  if (::stat(path, &st) != 0) {
    reason = "it cannot be opened (" + std::string(std::strerror(errno)) + ")";
    return false;
  }
  if (!allowed(st.st_mode, kinds)) {
    reason = notRegularReason(st.st_mode);
    return false;
  }
  // A regular file opens without blocking even if it was swapped for a pipe meanwhile; what was
  // opened is looked at again.
  const int flags = O_RDONLY | O_CLOEXEC | O_NOCTTY | (S_ISREG(st.st_mode) ? O_NONBLOCK : 0);
  // A pipe expected as such is opened without O_NONBLOCK and waits here for a writer; otherwise a
  // read before one arrived would return 0 and pass for an empty file.
  const int fd = ::open(path, flags);
  if (fd < 0) {
    reason = "it cannot be opened (" + std::string(std::strerror(errno)) + ")";
    return false;
  }
  bool ok = ::fstat(fd, &st) == 0;
  if (!ok) {
    reason = "it cannot be read: " + std::string(std::strerror(errno));
  } else if (!allowed(st.st_mode, kinds)) {
    reason = notRegularReason(st.st_mode);
    ok = false;
  } else {
    ok = readAllFrom(fd, maxBytes, text, reason);
  }
  ::close(fd);
  return ok;
}

bool writeWholeFile(const char* path, std::string_view bytes, std::string& reason) {
  const int fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY, 0644);
  if (fd < 0) {
    reason = std::strerror(errno);
    return false;
  }
  const char* data = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, data, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      // Taken before the close, which may overwrite errno.
      reason = std::strerror(errno);
      ::close(fd);
      return false;
    }
    // A write may accept only part: if 6 of 10 bytes go out, the next pass sends the remaining 4.
    data += n;
    left -= size_t(n);
  }
  if (::close(fd) != 0) {
    reason = std::strerror(errno);
    return false;
  }
  return true;
}

}  // namespace dusk
