#include "backends/web/local_storage.h"

#include <emscripten.h>

#include <cstdlib>

namespace dusk::web {

namespace {

// The item's text (malloc'd, for the caller to free), or null when there is none or the
// storage cannot be reached (a private window may refuse it).
EM_JS(char*, itemGet, (const char* key), {
  try {
    const v = window.localStorage.getItem(UTF8ToString(key));
    if (v === null) return 0;
    // One byte more for the terminator, as lengthBytesUTF8 leaves it out: "é" is 2 bytes, so n is
    // 3.
    const n = lengthBytesUTF8(v) + 1;
    const p = _malloc(n);
    stringToUTF8(v, p, n);
    return p;
  } catch (e) {
    return 0;
  }
});

// 1 when written; 0 when the browser refused it (its quota is full, or storage is off).
EM_JS(int, itemSet, (const char* key, const char* text, int bytes), {
  try {
    window.localStorage.setItem(UTF8ToString(key), UTF8ToString(text, bytes));
    return 1;
  } catch (e) {
    return 0;
  }
});

EM_JS(int, itemRemove, (const char* key), {
  try {
    // Removing a key that is not there does not throw, so that counts as success too.
    window.localStorage.removeItem(UTF8ToString(key));
    return 1;
  } catch (e) {
    return 0;
  }
});

EM_JS(int, storageReachable, (), {
  try {
    // Merely reading the property can throw where storage is denied, hence the try.
    return window.localStorage ? 1 : 0;
  } catch (e) {
    return 0;
  }
});

// Which tab of the game keeps the saved progress, as the page found before the game started
// (page.js, claimSaves): 1 this one, 2 another, 0 none can be asked.
EM_JS(int, savesKeeper, (), {
  const s = Module.duskSaves;
  return s === "owner" ? 1 : s === "elsewhere" ? 2 : 0;
});

// 0 once another tab has taken the saved progress over (possible only where the tabs settle
// it among themselves, without the browser's locks), else 1.
EM_JS(int, savesStillOurs, (), {
  return !Module.duskSavesStillOurs || Module.duskSavesStillOurs() ? 1 : 0;
});

constexpr const char* kRefused = "the browser refused to keep it (is its storage full or off?)";
constexpr const char* kTakenOver =
    "the game in another tab keeps the saved progress now, so this tab no longer writes it";

}  // namespace

// Builds into the shared key_, so the returned reference holds only until the next call.
const std::string& LocalStorage::key(std::string_view name) {
  key_.assign("dusklope/");
  key_.append(name);
  return key_;
}

std::string LocalStorage::describe(std::string_view name) const {
  return "the browser's local storage (dusklope/" + std::string(name) + ")";
}

bool LocalStorage::exists(std::string_view name) {
  char* v = itemGet(key(name).c_str());
  std::free(v);
  // An empty stored text still exists: itemGet gives it a one-byte buffer, not null.
  return v != nullptr;
}

bool LocalStorage::read(std::string_view name, std::string& text, std::string& reason) {
  char* v = itemGet(key(name).c_str());
  if (!v) {
    reason = "it is not there";
    return false;
  }
  text.assign(v);
  std::free(v);
  return true;
}

bool LocalStorage::prepare(std::string& error) {
  if (storageReachable()) return true;
  error = "the browser offers no local storage";
  return false;
}

Storage::Lock LocalStorage::lock(std::string_view) {
  const int keeper = savesKeeper();
  return keeper == 1 ? Lock::Taken : keeper == 2 ? Lock::HeldElsewhere : Lock::NotYet;
}

bool LocalStorage::writeDurably(std::string_view name, std::string_view text,
                                std::string& error) {
  if (!savesStillOurs()) {
    error = kTakenOver;
    return false;
  }
  std::string value(text);
  if (itemSet(key(name).c_str(), value.c_str(), int(value.size()))) return true;
  error = kRefused;
  return false;
}

bool LocalStorage::remove(std::string_view name, std::string& error) {
  if (!savesStillOurs()) {
    error = kTakenOver;
    return false;
  }
  if (itemRemove(key(name).c_str())) return true;
  error = kRefused;
  return false;
}

bool LocalStorage::replace(std::string_view from, std::string_view to, std::string& reason) {
  std::string text;
  if (!read(from, text, reason)) {
    reason = "nothing to move";
    return false;
  }
  // Written before the old item is removed: if the write fails, `from` is still intact, and if the
  // removal fails, both names hold the text.
  if (!writeDurably(to, text, reason)) return false;
  return remove(from, reason);
}

Storage::Rename LocalStorage::renameUnlessTaken(std::string_view from, std::string_view to,
                                                std::string& reason) {
  // A taken name returns before anything is written, and `reason` is left as it was.
  if (exists(to)) return Rename::NameTaken;
  return replace(from, to, reason) ? Rename::Done : Rename::Failed;
}

}  // namespace dusk::web
