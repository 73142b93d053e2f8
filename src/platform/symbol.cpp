/*
 * Answers what a timeline shows and does on a given frame, and keeps symbols and meshes at fixed
 * addresses. Placements are the source data: changing them marks the frame index stale and raises
 * the revision, and the next placementsOn rebuilds the index. Labels sit in a list sorted by
 * frame, stops and scripts in arrays indexed by frame. Library owns the symbols and finds them by
 * name; redefining or merging keeps pointers to them valid.
 */
#include "platform/symbol.h"

#include <algorithm>

namespace dusk {

// The frame is turned into a track index and clamped at both ends. With firstFrame 5 and three
// entries, frame 4 gives entry 0, frame 6 entry 1 and frame 9 entry 2; a single entry serves every
// frame.
const PlacementPose& Placement::poseAt(int frame) const {
  static const PlacementPose identity;
  if (track.empty()) return identity;
  const int last = int(track.size()) - 1;
  return track[size_t(std::clamp(frame - firstFrame, 0, last))];
}

void Symbol::setTotalFrames(int n) {
  totalFrames_ = n < 1 ? 1 : n;
  placementsChanged();
  // Shrinking cuts off entries past the end, keeping N + 1 slots since slot 0 is unused: going
  // from 10 to 4 leaves slots 0 to 4. Growth is left to addStop and setFrameScript.
  if (stops_.size() > size_t(totalFrames_) + 1) stops_.resize(size_t(totalFrames_) + 1);
  if (scripts_.size() > size_t(totalFrames_) + 1) scripts_.resize(size_t(totalFrames_) + 1);
}

void Symbol::addLabel(std::string label, int frame) {
  std::erase_if(labels_, [&](const auto& l) { return l.second == label; });
  // After any label already on that frame, so the later definition is the frame's label.
  auto at = std::upper_bound(labels_.begin(), labels_.end(), frame,
                             [](int f, const auto& l) { return f < l.first; });
  labels_.insert(at, {frame, std::move(label)});
}

int Symbol::frameOfLabel(std::string_view label) const {
  for (const auto& [frame, name] : labels_) {
    if (name == label) return frame;
  }
  return 0;
}

// The entry just before the first label past `frame` is the answer: with labels on 1 and 5, frame
// 3 gives the one on 1 and frame 0 gives none.
const std::string& Symbol::labelAt(int frame) const {
  static const std::string none;
  auto after = std::upper_bound(labels_.begin(), labels_.end(), frame,
                                [](int f, const auto& l) { return f < l.first; });
  return after == labels_.begin() ? none : std::prev(after)->second;
}

const std::string* Symbol::exactLabelAt(int frame) const {
  auto after = std::upper_bound(labels_.begin(), labels_.end(), frame,
                                [](int f, const auto& l) { return f < l.first; });
  if (after == labels_.begin() || std::prev(after)->first != frame) return nullptr;
  return &std::prev(after)->second;
}

Placement& Symbol::place(Placement p) {
  placementsChanged();
  placements_.push_back(std::move(p));
  return placements_.back();
}

// A counting sort: count holds the placements per frame, frameStart_ their running sum, onFrame_
// the indices. For 3 frames with placement 0 on 1-2 and placement 1 on 2-3, the counts are 1, 2,
// 1, frameStart_ is 0, 0, 1, 3, 4 and onFrame_ is 0, 0, 1, 1.
void Symbol::buildFrameIndex() const {
  const size_t frames = size_t(totalFrames_);
  // Counted first, then filled, so each frame's run is in placement order.
  std::vector<uint32_t> count(frames + 2, 0);
  for (const Placement& p : placements_) {
    const int first = std::max(p.firstFrame, 1), last = std::min(p.lastFrame, totalFrames_);
    for (int f = first; f <= last; ++f) ++count[size_t(f)];
  }
  frameStart_.assign(frames + 2, 0);
  for (size_t f = 1; f <= frames; ++f) frameStart_[f + 1] = frameStart_[f] + count[f];
  onFrame_.assign(frameStart_[frames + 1], 0);
  // A copy used as write cursors, so frameStart_ itself keeps the starts.
  std::vector<uint32_t> at(frameStart_.begin(), frameStart_.end());
  for (size_t i = 0; i < placements_.size(); ++i) {
    const Placement& p = placements_[i];
    const int first = std::max(p.firstFrame, 1), last = std::min(p.lastFrame, totalFrames_);
    for (int f = first; f <= last; ++f) onFrame_[at[size_t(f)]++] = uint32_t(i);
  }
  frameIndexStale_ = false;
}

// The span points into onFrame_, so it holds until the next rebuild. frameStart_ has an entry past
// the last frame, which gives the end of that frame's run too.
std::span<const uint32_t> Symbol::placementsOn(int frame) const {
  if (frameIndexStale_) buildFrameIndex();
  if (frame < 1 || frame > totalFrames_) return {};
  const uint32_t* base = onFrame_.data();
  return {base + frameStart_[size_t(frame)], base + frameStart_[size_t(frame) + 1]};
}

void Symbol::addStop(int frame) {
  if (frame < 1 || frame > totalFrames_) return;
  if (stops_.size() <= size_t(frame)) stops_.resize(size_t(totalFrames_) + 1, 0);
  stops_[size_t(frame)] = 1;
}

bool Symbol::stopsAt(int frame) const {
  return frame >= 0 && size_t(frame) < stops_.size() && stops_[size_t(frame)] != 0;
}

void Symbol::setFrameScript(int frame, FrameScript script) const {
  if (frame < 1 || frame > totalFrames_) return;
  if (scripts_.size() <= size_t(frame)) scripts_.resize(size_t(totalFrames_) + 1);
  // A new object rather than an assignment: a clip running the old script keeps it alive.
  scripts_[size_t(frame)] =
      script ? std::make_shared<const FrameScript>(std::move(script)) : nullptr;
}

// The plain pointer is good until the frame's script is replaced; frameScriptRef is the one to
// hold while running it.
const FrameScript* Symbol::frameScript(int frame) const {
  if (frame < 0 || size_t(frame) >= scripts_.size()) return nullptr;
  return scripts_[size_t(frame)].get();
}

std::shared_ptr<const FrameScript> Symbol::frameScriptRef(int frame) const {
  if (frame < 0 || size_t(frame) >= scripts_.size()) return nullptr;
  return scripts_[size_t(frame)];
}

Symbol& Library::define(std::string name, int totalFrames) {
  if (auto it = byName_.find(name); it != byName_.end()) {
    // The fresh Symbol assigned below starts at revision 0, so the old count is saved and raised:
    // 7 becomes 8.
    const uint32_t revision = it->second->revision_;
    *it->second = Symbol(std::move(name), totalFrames);
    it->second->revision_ = revision + 1;  // clips of the old content must not trust it
    return *it->second;
  }
  symbols_.push_back(std::make_unique<Symbol>(name, totalFrames));
  Symbol* s = symbols_.back().get();
  byName_.emplace(std::move(name), s);
  return *s;
}

const Symbol* Library::find(std::string_view name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second;
}

Symbol* Library::findMutable(std::string_view name) {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second;
}

const Mesh* Library::addMesh(Mesh mesh) {
  if (mesh.bounds.empty) mesh.computeBounds();
  mesh.pack();
  meshes_.push_back(std::make_unique<Mesh>(std::move(mesh)));
  return meshes_.back().get();
}

void Library::releaseMesh(const Mesh& mesh) const {
  if (!releasePages_) return;
  if (mesh.vertices.isView())
    releasePages_(std::as_bytes(std::span(mesh.vertices.data(), mesh.vertices.size())));
  if (mesh.indices.isView())
    releasePages_({static_cast<const std::byte*>(mesh.indices.data()),
                   mesh.indices.size() * size_t(mesh.indices.bytesPerIndex())});
}

void Library::adopt(Library&& other) {
  for (auto& m : other.meshes_) meshes_.push_back(std::move(m));
  for (auto& sym : other.symbols_) {
    // A duplicate name goes to shadowed_, out of reach of find and all, because placements taken
    // over from `other` may still point to that symbol.
    if (byName_.count(sym->name())) {
      shadowed_.push_back(std::move(sym));
      continue;
    }
    byName_.emplace(sym->name(), sym.get());
    symbols_.push_back(std::move(sym));
  }
  for (auto& sym : other.shadowed_) shadowed_.push_back(std::move(sym));
  for (auto& o : other.owners_) owners_.push_back(std::move(o));
  // The moved-from lists hold null pointers by now and byName_ points to symbols owned here, so
  // `other` is emptied.
  other.owners_.clear();
  other.meshes_.clear();
  other.symbols_.clear();
  other.shadowed_.clear();
  other.byName_.clear();
}

std::vector<const Symbol*> Library::all() const {
  std::vector<const Symbol*> out;
  out.reserve(symbols_.size());
  for (const auto& s : symbols_) out.push_back(s.get());
  return out;
}

std::vector<const Mesh*> Library::meshes() const {
  std::vector<const Mesh*> out;
  out.reserve(meshes_.size());
  for (const auto& m : meshes_) out.push_back(m.get());
  return out;
}

}  // namespace dusk
