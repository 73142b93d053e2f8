/*
 * Loads the player's settings from a JSON file, checks the values it knows and writes the file
 * back when the window's place changes. The constructor calls read(), which takes over what
 * parseSettings() made of the text only when the document as a whole was usable. That document is
 * kept beside the typed settings, so saveWindow() can change the window's entries and leave the
 * others as read. When a bad file could be neither read nor moved away, read() sets a flag that
 * makes write() refuse. applySettings() merges the settings into the command line's options.
 */
#include "app/settings.h"

#include "platform/json_scan.h"
#include "platform/portal_popup.h"
#include "platform/services.h"
#include "platform/storage.h"

namespace dusk {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr const char* kFile = "settings.json";
constexpr const char* kTemp = "settings.tmp.json";
constexpr int kMaxAsideNames = 1000;
// Far larger than any window; smaller than this is no window at all.
constexpr int kMinWindow = 200, kMaxWindow = 16384, kMaxPosition = 1 << 20;
// The settings nest three deep; a newer version's entries may nest a little deeper. Far deeper
// is no settings file of ours, and written back it would grow with the square of its depth.
constexpr size_t kMaxDepth = 16;

// The addresses the game's buttons open and the portal's domains; a value that is not one is
// noted and left empty, so that link does nothing.
template <typename Note>
void readServices(const json& v, GameSettings& out, const Note& note) {
  // Takes a string that is empty or passes `valid`; an empty one is accepted without a note.
  // Anything else leaves `to` at its default.
  const auto address = [&](const char* key, const char* kind, bool (*valid)(std::string_view),
                           std::string& to) {
    if (!v.contains(key)) return;
    const json& a = v[key];
    if (a.is_string() && (a.get<std::string>().empty() || valid(a.get<std::string>())))
      to = a.get<std::string>();
    else
      note(std::string("services.") + key, kind);
  };
  constexpr const char* kAddress = "a web address starting with https:// or http://";
  address("iosStorePage", kAddress, isOpenableWebAddress, out.iosStorePage);
  address("androidStorePage", kAddress, isOpenableWebAddress, out.androidStorePage);
  address("makerSite", kAddress, isOpenableWebAddress, out.makerSite);
  address(
      "advertUnitId", "text", [](std::string_view) { return true; }, out.advertUnitId);
  if (v.contains("portalDomains")) {
    const json& d = v["portalDomains"];
    // The list is taken whole or not at all: its size is checked against the array it fills, and
    // every name is checked before the first is copied. A shorter list leaves the remaining slots
    // at their defaults.
    bool ok = d.is_array() && d.size() <= out.portalDomains.size();
    for (size_t i = 0; ok && i < d.size(); ++i)
      ok = d[i].is_string() && isPlainHostName(d[i].get<std::string>());
    if (ok) {
      for (size_t i = 0; i < d.size(); ++i) out.portalDomains[i] = d[i].get<std::string>();
    } else {
      note("services.portalDomains",
           "a list of at most two host names, such as "
           "[\"games.example.com\"]");
    }
  }
}

}  // namespace

// `path_` is built from the member `folder_`, since the parameter has been moved from by then;
// this relies on `folder_` being declared first.
SettingsFile::SettingsFile(fs::path folder, Messages& messages)
    : folder_(std::move(folder)), path_(folder_ / kFile), messages_(messages) {
  read();
}

bool parseSettings(const std::string& text, ReadSettings& out, std::string& reason) {
  if (scanJson(text).depth > kMaxDepth) {
    reason = "it is nested deeper than " + std::to_string(kMaxDepth) + " levels";
    return false;
  }
  // With exceptions turned off, bad text gives a discarded value, which is_object() refuses too;
  // the reason tells it apart from valid JSON such as `[1]`.
  json doc = json::parse(text, nullptr, false);
  if (!doc.is_object()) {
    reason = doc.is_discarded() ? "it is not JSON" : "it is not a group of values";
    return false;
  }
  // Moved before `top` is bound, so the references below point into the document that is handed
  // back.
  out.doc = std::move(doc);
  const json& top = out.doc;
  Settings& s = out.settings;
  std::string& wrong = out.wrong;
  // Gathers the complaints into one text, such as `letterbox (true or false), variant (desktop,
  // android or ios)`. A noted value does not make the parse fail.
  const auto note = [&](const std::string& key, const char* kind) {
    wrong += (wrong.empty() ? "" : ", ") + key + " (" + kind + ")";
  };
  const auto flag = [&](const json& parent, const char* key, const std::string& shown, bool& to) {
    if (!parent.contains(key)) return;
    if (parent[key].is_boolean())
      to = parent[key].get<bool>();
    else
      note(shown, "true or false");
  };
  // Both bounds are allowed. A number written as 1200.0 is refused, because the library holds it
  // as floating point. `to` is generic so that plain and optional integers can both be filled.
  const auto whole = [&](const json& parent, const char* key, const std::string& shown, int lo,
                         int hi, auto& to) {
    if (!parent.contains(key)) return;
    const json& v = parent[key];
    if (v.is_number_integer() && v.get<int64_t>() >= lo && v.get<int64_t>() <= hi)
      to = int(v.get<int64_t>());
    else
      note(shown,
           ("a whole number from " + std::to_string(lo) + " to " + std::to_string(hi)).c_str());
  };
  if (top.contains("window")) {
    const json& w = top["window"];
    if (w.is_object()) {
      whole(w, "width", "window.width", kMinWindow, kMaxWindow, s.window.width);
      whole(w, "height", "window.height", kMinWindow * 3 / 5, kMaxWindow, s.window.height);
      whole(w, "x", "window.x", -kMaxPosition, kMaxPosition, s.window.x);
      whole(w, "y", "window.y", -kMaxPosition, kMaxPosition, s.window.y);
      flag(w, "fullscreen", "window.fullscreen", s.window.fullscreen);
    } else {
      note("window", "a group of values");
    }
  }
  flag(top, "letterbox", "letterbox", s.letterbox);
  flag(top, "smoothMotion", "smoothMotion", s.smoothMotion);
  if (top.contains("variant")) {
    const json& v = top["variant"];
    const std::string t = v.is_string() ? v.get<std::string>() : "";
    if (t == "desktop")
      s.variant = VariantChoice::Desktop;
    else if (t == "android")
      s.variant = VariantChoice::Android;
    else if (t == "ios")
      s.variant = VariantChoice::Ios;
    else
      note("variant", "desktop, android or ios");
  }
  if (top.contains("keys")) {
    const json& k = top["keys"];
    if (!k.is_object()) {
      note("keys", "a group of actions and their keys");
    } else {
      for (const auto& [action, names] : k.items()) {
        if (names.is_string())
          s.keys[action] = names.get<std::string>();
        else
          note("keys." + action, "key names in quotes, such as \"Space, X\"");
      }
    }
  }
  if (top.contains("services")) {
    const json& v = top["services"];
    if (!v.is_object())
      note("services", "a group of values");
    else
      readServices(v, s.services, note);
  }
  return true;
}

// Invalid UTF-8 in a kept string is replaced, where the default handler would make dump() throw.
std::string settingsText(const json& doc) {
  return doc.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

void SettingsFile::read() {
  FolderStorage st(folder_);
  if (!st.exists(kFile)) return;
  std::string text, reason;
  ReadSettings got;
  if (!st.read(kFile, text, reason) || !parseSettings(text, got, reason)) {
    std::string where = "it was left where it is";
    // Only a taken name moves on to the next number; any other result ends the search. If every
    // name is taken, the file stays and `where` keeps its first wording.
    for (int n = 1; n <= kMaxAsideNames; ++n) {
      const std::string aside = "settings.unreadable-" + std::to_string(n) + ".json";
      std::string why;
      const Storage::Rename r = st.renameUnlessTaken(kFile, aside, why);
      if (r == Storage::Rename::NameTaken) continue;
      if (r == Storage::Rename::Done) where = "it was kept as " + st.describe(aside);
      break;
    }
    // A file left in its place was not read: it is never written over.
    unreadInPlace_ = st.exists(kFile);
    messages_.tell("Your settings in " + path_.string() + " could not be read (" + reason + "); " +
                   where + ", and the default settings are used.");
    // `doc_` is still an empty object here, so once the bad file is aside, the next save writes
    // the window's entries alone.
    return;
  }
  doc_ = std::move(got.doc);
  settings_ = std::move(got.settings);
  if (!got.wrong.empty())
    messages_.tell("In your settings " + path_.string() +
                   " these are not as they should be and "
                   "their defaults are used: " +
                   got.wrong + ".");
}

bool SettingsFile::saveWindow(const WindowPlace& place) {
  // operator[] adds a null when there is no such entry; that, or a value of another type, must
  // become an object before fields are set.
  json& w = doc_["window"];
  if (!w.is_object()) w = json::object();
  w["width"] = place.width;
  w["height"] = place.height;
  // The position is stored only as a pair; without both halves, the document's x and y stay as
  // they were.
  if (place.x && place.y) {
    w["x"] = *place.x;
    w["y"] = *place.y;
  }
  w["fullscreen"] = place.fullscreen;
  settings_.window = place;
  return write();
}

bool SettingsFile::write() {
  FolderStorage st(folder_);
  std::string error;
  if (unreadInPlace_) {
    messages_.tell("Your settings were not kept, so as not to write over " + path_.string() +
                   ", which could not be read.");
    return false;
  }
  const std::string text = settingsText(doc_);
  // The text goes under a second name in the same folder and replaces the real file only once
  // fully written, so a failure before the rename leaves the old settings intact.
  if (st.prepare(error) && st.writeDurably(kTemp, text, error)) {
    std::string reason;
    if (st.replace(kTemp, kFile, reason)) {
      st.syncNames();
      return true;
    }
    error = "cannot rename " + st.describe(kTemp) + ": " + reason;
  }
  messages_.tell("Your settings could not be kept in " + path_.string() + ": " + error + ".");
  return false;
}

fs::path defaultConfigFolder() {
  return userFolder("XDG_CONFIG_HOME", ".config");
}

void applySettings(const Settings& s, Options& o) {
  // Size and position go together: a window given on the command line sets aside the saved
  // position as well as the saved size.
  if (!o.windowGiven) {
    o.windowWidth = s.window.width;
    o.windowHeight = s.window.height;
    o.windowX = s.window.x;
    o.windowY = s.window.y;
  }
  // Joined with "or", these two can be turned on by the settings, but a false there does not undo
  // the command line. Smooth motion is the reverse: the settings can only turn it off.
  o.fullscreen = o.fullscreen || s.window.fullscreen;
  o.letterbox = o.letterbox || s.letterbox;
  if (!s.smoothMotion) o.smoothMotion = false;
  if (!o.variantGiven && s.variant) o.variant = *s.variant;
  o.keys = s.keys;
  o.services = s.services;
}

}  // namespace dusk
