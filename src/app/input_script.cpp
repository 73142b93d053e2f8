/*
 * Converts between script text and input events, in both directions. The parser reads line by
 * line, takes a replay's header before its first event, then collects events whose frames never
 * decrease, and stops at the first bad line with a numbered message. The two writers produce lines
 * in the form the parser accepts, and the event names and their argument counts come from one
 * table that both directions use.
 */
#include "app/input_script.h"

#include <charconv>
#include <cmath>
#include <sstream>

namespace dusk {

namespace {

using Kind = InputEvent::Kind;

struct KindName {
  const char* name;
  Kind kind;
  int numbers;  // how many numbers follow: 0 none, 1 = key code, 2 = x y, 3 = x y z
};

// A new kind needs a row here to be read and written, and a place in the parser's list of known
// events. "click" has no row because the parser handles it apart.
constexpr KindName kKinds[] = {
    {"key-down", Kind::KeyDown, 1},   {"key-up", Kind::KeyUp, 1},
    {"press", Kind::Press, 2},        {"release", Kind::Release, 2},
    {"move", Kind::Move, 2},          {"touch-begin", Kind::TouchBegin, 2},
    {"touch-end", Kind::TouchEnd, 2}, {"tilt", Kind::Tilt, 3},
    {"focus-lost", Kind::FocusLost, 0},
};

// Succeeds when the whole string is one number that fits: "12x", "-1" and an empty string fail.
// Use `out` after success only, since "12x" still stores 12.
bool toUnsigned(const std::string& s, uint64_t& out) {
  if (s.empty()) return false;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

bool toDouble(const std::string& s, double& out) {
  if (s.empty()) return false;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  // from_chars also accepts "inf" and "nan", so finiteness is tested separately.
  return ec == std::errc() && p == s.data() + s.size() && std::isfinite(out);
}

// Every character the word splitter below takes for a space, so a line of only those is blank.
constexpr const char* kSpaces = " \t\r\n\v\f";

// Cuts the line at the first '#', then strips both ends: "  at 5 focus-lost # note" becomes "at 5
// focus-lost".
std::string trimmed(const std::string& line) {
  std::string s = line.substr(0, line.find('#'));
  const auto b = s.find_first_not_of(kSpaces);
  if (b == std::string::npos) return "";
  const auto e = s.find_last_not_of(kSpaces);
  return s.substr(b, e - b + 1);
}

std::string numberText(double v) {
  std::ostringstream o;
  // Nine significant digits carry a float through text unchanged; a double may be rounded, so 1/3
  // becomes 0.333333333.
  o.precision(9);
  o << v;
  return o.str();
}

}  // namespace

ParsedScript parseInputScript(std::istream& in, bool replay) {
  ParsedScript out;
  std::string line;
  int lineNo = 0;
  bool sawEvent = false;
  uint64_t lastFrame = 0;
  // Clears the events so that a failed parse never yields half a script.
  auto fail = [&](const std::string& msg) {
    out.error = "line " + std::to_string(lineNo) + ": " + msg;
    out.events.clear();
    return out;
  };
  // Version 0 means the format line has not been read yet; the checks below rely on it.
  if (replay) out.header = ReplayHeader{};
  while (std::getline(in, line)) {
    ++lineNo;
    // Tested on the raw line, before trimming would cut the JSON at a '#'. The 5 is the length of
    // "save ".
    if (replay && !sawEvent && line.rfind("save ", 0) == 0) {  // JSON may hold '#'
      out.header->saveJson = line.substr(5);
      continue;
    }
    const std::string s = trimmed(line);
    if (s.empty()) continue;
    std::istringstream words(s);
    std::vector<std::string> w;
    for (std::string t; words >> t;) w.push_back(t);
    if (w.empty()) continue;

    if (replay && !sawEvent && w[0] != "at") {
      ReplayHeader& h = *out.header;
      if (w[0] == "dusklope-replay") {
        uint64_t v = 0;
        if (w.size() != 2 || !toUnsigned(w[1], v)) return fail("bad format line");
        if (v != uint64_t(kReplayFormatVersion))
          return fail("this replay has format version " + w[1] + "; this program reads version " +
                      std::to_string(kReplayFormatVersion));
        h.version = int(v);
      } else if (h.version == 0) {
        return fail("not a replay: it must start with 'dusklope-replay " +
                    std::to_string(kReplayFormatVersion) + "'");
      } else if (w[0] == "variant" && w.size() == 2 &&
                 (w[1] == "desktop" || w[1] == "android" || w[1] == "ios")) {
        h.variant = w[1];
      } else if (w[0] == "developer" && w.size() == 2 && (w[1] == "true" || w[1] == "false")) {
        h.developer = w[1] == "true";
      } else if (w[0] == "seed" && w.size() == 2 && toUnsigned(w[1], h.seed)) {
      } else if (w[0] == "frame-rate" && w.size() == 2 && toDouble(w[1], h.frameRate) &&
                 h.frameRate > 0) {
      } else {
        // A known word with a bad value lands here too, such as "developer yes" or "frame-rate 0",
        // because each branch above also tests the value.
        return fail("bad replay header line '" + s + "'");
      }
      continue;
    }
    if (replay && out.header->version == 0)
      return fail("not a replay: it must start with 'dusklope-replay " +
                  std::to_string(kReplayFormatVersion) + "'");

    if (w.size() < 3 || w[0] != "at") return fail("expected 'at FRAME EVENT ...', got '" + s + "'");
    // Blank lines and comments may still follow the end, as they were skipped earlier.
    if (out.endFrame) return fail("nothing may follow the recording's end");
    ScriptEvent ev;
    if (!toUnsigned(w[1], ev.frame)) return fail("bad frame number '" + w[1] + "'");
    if (ev.frame > kMaxScriptFrame)
      return fail("frame " + w[1] + " is past the last frame a script may name (" +
                  std::to_string(kMaxScriptFrame) + ", over a year of play)");
    // Several events may share a frame and keep their order in the text: 3, 3, 5 passes, 3, 5, 4
    // fails.
    if (ev.frame < lastFrame) return fail("frames must not go backwards");
    // In a plain script "end" gets no special treatment and is refused below as an unknown event.
    if (replay && w[2] == "end" && w.size() == 3) {
      out.endFrame = ev.frame;
      continue;
    }
    if (w[2] == "click") {
      if (w.size() != 4) return fail("click takes one stage object name");
      ev.clickTarget = w[3];
      ev.event.kind = Kind::Press;
    } else {
      const KindName* k = nullptr;
      for (const KindName& kn : kKinds)
        if (w[2] == kn.name) k = &kn;
      if (!k)
        return fail("unknown event '" + w[2] +
                    "'; events: key-down, key-up, press, release, move, touch-begin, touch-end, "
                    "click, tilt, focus-lost");
      // "at 5 press 10 20" has 3 + 2 words. This exact count is what lets the code below read w[3]
      // onwards without further checks.
      if (int(w.size()) != 3 + k->numbers)
        return fail(k->numbers == 0 ? w[2] + " takes nothing after it"
                                    : w[2] + " takes " + std::to_string(k->numbers) +
                                          (k->numbers == 1 ? " key code" : " numbers"));
      ev.event.kind = k->kind;
      if (k->numbers == 1) {
        uint64_t code = 0;
        if (!toUnsigned(w[3], code) || code > 255) return fail("bad key code '" + w[3] + "'");
        ev.event.code = int(code);
      } else {
        // Numbers fill x, y and z in that order; a kind with two leaves z at its default, and one
        // with none skips the loop.
        double* dst[3] = {&ev.event.x, &ev.event.y, &ev.event.z};
        for (int i = 0; i < k->numbers; ++i)
          if (!toDouble(w[3 + i], *dst[i])) return fail("bad number '" + w[3 + i] + "'");
      }
    }
    lastFrame = ev.frame;
    sawEvent = true;
    out.events.push_back(std::move(ev));
  }
  if (replay && out.header->version == 0) {
    lineNo = std::max(lineNo, 1);
    return fail("not a replay: it must start with 'dusklope-replay " +
                std::to_string(kReplayFormatVersion) + "'");
  }
  return out;
}

// Writes the numbers in the order the parser reads them, for example "at 5 press 10 20".
std::string formatScriptLine(uint64_t frame, const InputEvent& e) {
  std::string s = "at " + std::to_string(frame) + " ";
  for (const KindName& k : kKinds) {
    if (k.kind != e.kind) continue;
    s += k.name;
    if (k.numbers == 0) {
    } else if (k.numbers == 1) {
      s += " " + std::to_string(e.code);
    } else {
      s += " " + numberText(e.x) + " " + numberText(e.y);
      if (k.numbers == 3) s += " " + numberText(e.z);
    }
  }
  return s;
}

void writeReplayHeader(std::ostream& out, const ReplayHeader& h) {
  // The format line must come first, since the parser refuses other settings before it. It carries
  // the program's own format version, not h.version.
  out << "dusklope-replay " << kReplayFormatVersion << "\n"
      << "variant " << h.variant << "\n"
      << "developer " << (h.developer ? "true" : "false") << "\n"
      << "seed " << h.seed << "\n"
      << "frame-rate " << numberText(h.frameRate) << "\n";
  // The JSON is written as it stands and must fit on one line, because the parser takes the rest
  // of that line as the record.
  if (!h.saveJson.empty()) out << "save " << h.saveJson << "\n";
}

}  // namespace dusk
