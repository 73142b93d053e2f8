#pragma once
// A store's files kept in the browser's local storage, one item a file, named
// "dusklope/<file>" and holding the same text the desktop writes to the file. Each write
// reaches the browser's storage before it returns; renames are a copy then a removal. One tab
// of the game at a time has the origin's storage to itself: lock() says whether this is it,
// as the page found out before the game started (page.js), so that a second tab plays without
// saving, as a second copy of the desktop game does.

#include <string>

#include "platform/storage.h"

namespace dusk::web {

class LocalStorage : public Storage {
 public:
  std::string describe(std::string_view name) const override;
  bool exists(std::string_view name) override;
  bool read(std::string_view name, std::string& text, std::string& reason) override;
  bool prepare(std::string& error) override;
  bool writeDurably(std::string_view name, std::string_view text, std::string& error) override;
  bool remove(std::string_view name, std::string& error) override;
  bool replace(std::string_view from, std::string_view to, std::string& reason) override;
  Rename renameUnlessTaken(std::string_view from, std::string_view to,
                           std::string& reason) override;
  bool alias(std::string_view, std::string_view) override { return false; }
  void syncNames() override {}
  Lock lock(std::string_view name) override;

 private:
  const std::string& key(std::string_view name);
  std::string key_;
};

}  // namespace dusk::web
