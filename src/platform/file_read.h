#pragma once
// Reading and writing whole files whose names come from outside (a save folder, the command
// line), where anything may stand: a folder, a pipe nobody writes to, a link to an endless
// device. Only the kinds of file asked for are opened, and no read goes past its bound.

#include <cstddef>
#include <string>
#include <string_view>

namespace dusk {

enum class FileKinds {
  Regular,        // a regular file (through links): never a folder, a device or a pipe
  RegularOrPipe,  // also a pipe, read until its writer closes it (a script fed by a program)
};

// Why a file of this kind (a stat mode) is refused where a regular file belongs, read as the
// rest of "... could not be read (": "it is a folder, not a file", "it is a pipe, not a file".
std::string notRegularReason(unsigned mode);

// The whole of `path` into `text`, at most `maxBytes` of it. On failure `reason` reads as the
// rest of "... could not be read (", e.g. "it is a folder, not a file".
bool readWholeFile(const char* path, FileKinds kinds, size_t maxBytes, std::string& text,
                   std::string& reason);
// The same from an open descriptor (standard input), which is left open.
bool readAllFrom(int fd, size_t maxBytes, std::string& text, std::string& reason);

// `bytes` as the whole of `path` (created or truncated), every write and the close checked, so a
// full disk is an error rather than a short file reported as saved.
bool writeWholeFile(const char* path, std::string_view bytes, std::string& reason);

}  // namespace dusk
