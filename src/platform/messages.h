#pragma once
// Plain one-line messages to the player (a save that could not be read, a missing font, a
// silent audio device). The backend shows them; by default they go to stderr.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace dusk {

// `text` with its control characters (C0, DEL and the C1 range, in UTF-8 or as lone bytes)
// written as escapes (\n, \t, \r, \x1b, \u009b, \x9b ...), so text from outside shows on one
// line and cannot steer a terminal. Well-formed UTF-8 is left as it is.
std::string printable(std::string_view text);

class Messages {
 public:
  // Older lines are forgotten past this many, so a message repeated every frame cannot grow
  // the history without end.
  static constexpr size_t kHistoryLimit = 1000;

  // Control characters are shown escaped (printable); the line goes to the sink, or to stderr
  // as "dusklope: <line>".
  void tell(const std::string& line);
  void setSink(std::function<void(const std::string&)> sink) { sink_ = std::move(sink); }
  const std::vector<std::string>& history() const { return history_; }

 private:
  std::function<void(const std::string&)> sink_;
  std::vector<std::string> history_;
};

}  // namespace dusk
