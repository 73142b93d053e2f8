#pragma once
// The player's settings, kept apart from the save record in the user's config folder
// ($XDG_CONFIG_HOME/dusklope/settings.json, or ~/.config/dusklope): the window's size and
// place, full screen, the letterbox, smooth motion, the variant, the keys and the addresses of
// the outside services the game links to.
//
// The file is written the way the save is: a new file, synced, renamed over the old one. A file
// that cannot be read or parsed, or nests deeper than any settings do, is set aside as
// "settings.unreadable-<n>.json" with one line and the defaults are used. A value of the wrong kind
// is told in one line and its default used; whatever else the file holds (entries a newer version
// wrote, keys with a typo) is written back as it was.

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "app/options.h"
#include "platform/messages.h"

namespace dusk {

struct WindowPlace {
  int width = 1200;
  int height = 720;
  std::optional<int> x, y;  // absent: centred
  bool fullscreen = false;
  bool operator==(const WindowPlace&) const = default;
};

struct Settings {
  WindowPlace window;
  bool letterbox = false;
  bool smoothMotion = true;
  std::optional<VariantChoice> variant;
  std::map<std::string, std::string> keys;  // action -> key names, as written
  GameSettings services;  // the store pages, the maker's site, the portal's domains
};

// What the text of a settings file holds. False with `reason` when it is no settings at all;
// else `doc` is the whole of it (kept to be written back) and `wrong` lists the values of the
// wrong kind, whose defaults are used.
struct ReadSettings {
  nlohmann::json doc = nlohmann::json::object();
  Settings settings;
  std::string wrong;
};
bool parseSettings(const std::string& text, ReadSettings& out, std::string& reason);
// The text `doc` is written back as.
std::string settingsText(const nlohmann::json& doc);

class SettingsFile {
 public:
  SettingsFile(std::filesystem::path folder, Messages& messages);

  // Reads the file (once); problems are told and give defaults.
  const Settings& settings() const { return settings_; }
  // Keeps the window's place (the rest as read); false with a line when it cannot be written.
  bool saveWindow(const WindowPlace& place);
  const std::filesystem::path& path() const { return path_; }

 private:
  void read();
  bool write();

  std::filesystem::path folder_, path_;
  Messages& messages_;
  nlohmann::json doc_ = nlohmann::json::object();
  Settings settings_;
  bool unreadInPlace_ = false;  // the file could not be read, nor set aside
};

// $XDG_CONFIG_HOME/dusklope, or ~/.config/dusklope (empty when there is no home).
std::filesystem::path defaultConfigFolder();

// The command line over the settings: what the command line says wins; what it leaves out
// comes from the settings.
void applySettings(const Settings& settings, Options& options);

}  // namespace dusk
