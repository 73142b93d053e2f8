#pragma once
// Name-keyed handler lists, as the runtime's frame handlers and listeners are: adding a key that is
// already registered (for the same tag) does nothing, and the list may be changed, or its owner
// destroyed, by a handler while it runs.
//
// While a run is under way, removals only mark the entry (it does not run afterwards) and
// additions wait in a side list until the outermost run ends (they run from the next run on), so
// the function being called never moves. Running allocates nothing.
//
// A removed entry is kept aside with its key, and adding that key again takes it back: screens
// that register and unregister the same handlers each time they show allocate nothing once
// every key has been seen.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace dusk {

template <class Tag, class Fn>
class HandlerList {
 public:
  HandlerList() = default;
  HandlerList(const HandlerList&) = delete;
  HandlerList& operator=(const HandlerList&) = delete;
  ~HandlerList() {
    if (dead_) *dead_ = true;  // tells a run under way that its list is gone
  }

  // False (and nothing added) when the key is already there for the tag, or fn is empty.
  bool add(Tag tag, std::string_view key, Fn fn) {
    if (!fn || has(tag, key)) return false;
    std::vector<Entry>& into = running_ ? pending_ : entries_;
    for (auto it = parked_.begin(); it != parked_.end(); ++it) {
      if (it->tag == tag && it->key == key) {
        it->fn = std::move(fn);
        it->removed = false;
        into.push_back(std::move(*it));
        parked_.erase(it);
        return true;
      }
    }
    into.push_back(Entry{tag, std::string(key), std::move(fn)});
    return true;
  }

  void remove(Tag tag, std::string_view key) {
    for (auto it = pending_.begin(); it != pending_.end(); ++it) {
      if (it->tag == tag && it->key == key) {
        park(std::move(*it));
        pending_.erase(it);
        return;
      }
    }
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      if (it->removed || !(it->tag == tag) || it->key != key) continue;
      if (running_) {
        it->removed = true;
      } else {
        park(std::move(*it));
        entries_.erase(it);
      }
      return;
    }
  }

  bool has(Tag tag, std::string_view key) const {
    for (const Entry& e : entries_) {
      if (!e.removed && e.tag == tag && e.key == key) return true;
    }
    for (const Entry& e : pending_) {
      if (e.tag == tag && e.key == key) return true;
    }
    return false;
  }

  bool empty() const { return entries_.empty() && pending_.empty(); }

  // Calls, in registration order, every handler of `tag` registered before the run began and
  // not removed since. Returns false when the list was destroyed by a handler (the caller must
  // not touch its owner then).
  template <class... Args>
  bool run(Tag tag, Args&... args) {
    bool dead = false;
    bool* const outer = dead_;
    dead_ = &dead;
    ++running_;
    const size_t n = entries_.size();  // entries_ neither grows nor shrinks while running
    for (size_t i = 0; i < n; ++i) {
      Entry& e = entries_[i];
      if (e.removed || !(e.tag == tag)) continue;
      e.fn(args...);
      if (dead) {
        if (outer) *outer = true;
        return false;
      }
    }
    dead_ = outer;
    if (--running_ == 0) settle();
    return true;
  }

 private:
  struct Entry {
    Tag tag;
    std::string key;
    Fn fn;
    bool removed = false;
  };

  // Keeps the key (and its storage) for the next add of it; the handler itself goes now.
  void park(Entry&& e) {
    e.fn = Fn();
    parked_.push_back(std::move(e));
  }

  void settle() {
    for (Entry& e : entries_)
      if (e.removed) park(std::move(e));
    std::erase_if(entries_, [](const Entry& e) { return e.removed; });
    for (Entry& e : pending_) entries_.push_back(std::move(e));
    pending_.clear();
  }

  std::vector<Entry> entries_;
  std::vector<Entry> pending_;  // added during a run
  std::vector<Entry> parked_;   // removed, kept for their keys
  int running_ = 0;
  bool* dead_ = nullptr;  // the innermost run's "list destroyed" flag
};

}  // namespace dusk
