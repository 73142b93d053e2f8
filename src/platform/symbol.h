#pragma once
// Symbols: authored timelines. A symbol is immutable once the library is built, except for the
// frame scripts the game attaches at start-up.

#include <functional>
#include <map>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"
#include "platform/mesh.h"
#include "platform/text_style.h"

namespace dusk {

class Clip;
class Symbol;

// One key of a placement's transform track.
struct PlacementPose {
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, alpha = 1;
};

enum class PlacementKind { Shape, Clip, Text };

// Something put on a symbol's timeline for a span of frames. Placements are listed bottom first:
// their order is the depth order of what they create.
struct Placement {
  PlacementKind kind = PlacementKind::Shape;
  std::string name;                 // instance name; "" for anonymous pictures
  const Mesh* mesh = nullptr;       // Shape
  const Symbol* symbol = nullptr;   // Clip
  std::string text;                 // Text: initial text
  TextStyle textStyle;              // Text
  float textWidth = 100, textHeight = 20;  // Text: the box, which is also its bounds
  int firstFrame = 1;               // span, inclusive, 1-based
  int lastFrame = 1;
  // Transform per frame of the span: empty = identity, one entry = constant, otherwise one entry
  // per frame from firstFrame (the last entry holds for the rest of the span).
  std::vector<PlacementPose> track;
  bool visible = true;
  bool mouseEnabled = true;
  bool mouseChildren = true;
  bool buttonMode = false;          // hand cursor over it
  int startFrame = 1;               // Clip: first frame shown
  bool startPlaying = true;         // Clip: its own timeline plays unless authored otherwise

  const PlacementPose& poseAt(int frame) const;
};

using FrameScript = std::function<void(Clip&)>;

class Symbol {
 public:
  explicit Symbol(std::string name, int totalFrames = 1)
      : name_(std::move(name)), totalFrames_(totalFrames < 1 ? 1 : totalFrames) {}

  const std::string& name() const { return name_; }
  int totalFrames() const { return totalFrames_; }
  void setTotalFrames(int n);

  // Labels: a name for a frame. Later definitions of the same name replace earlier ones; of two
  // names on one frame the later defined is the frame's label.
  void addLabel(std::string label, int frame);
  int frameOfLabel(std::string_view label) const;  // 0 when unknown
  // The label of `frame`, or of the nearest labelled frame before it; "" if none.
  const std::string& labelAt(int frame) const;
  const std::string* exactLabelAt(int frame) const;  // nullptr when the frame has no label
  const std::vector<std::pair<int, std::string>>& labels() const { return labels_; }

  // Appended on top. The reference holds until the next place(); build a symbol's timeline
  // before making clips of it.
  Placement& place(Placement p);
  const std::vector<Placement>& placements() const { return placements_; }
  std::vector<Placement>& placements() {
    placementsChanged();
    return placements_;
  }
  // The placements whose span holds `frame` (1..totalFrames), bottom first: what a clip's frame
  // change looks at instead of every placement. Worked out when first asked after a change.
  std::span<const uint32_t> placementsOn(int frame) const;
  // Counts changes to the placements and the frame count, so a clip can tell that what it
  // worked out from them is out of date.
  uint32_t revision() const { return revision_; }

  // Authored stop: a clip entering this frame stops there (runs before the frame script).
  void addStop(int frame);
  bool stopsAt(int frame) const;

  // Frame scripts, attached by the game; they run for every instance entering the frame. An
  // empty script clears the frame's script; frames outside 1..totalFrames are ignored.
  void setFrameScript(int frame, FrameScript script) const;
  const FrameScript* frameScript(int frame) const;  // nullptr when the frame has none
  // The same, shared: what a clip holds while the script runs, so a script may replace itself.
  std::shared_ptr<const FrameScript> frameScriptRef(int frame) const;

 private:
  friend class Library;
  void placementsChanged() {
    ++revision_;
    frameIndexStale_ = true;
  }
  void buildFrameIndex() const;

  std::string name_;
  int totalFrames_;
  uint32_t revision_ = 0;
  mutable bool frameIndexStale_ = true;
  mutable std::vector<uint32_t> frameStart_;   // per frame 1..N+1, where its run of onFrame_ starts
  mutable std::vector<uint32_t> onFrame_;      // placement indices, frame by frame
  std::vector<std::pair<int, std::string>> labels_;  // sorted by frame
  std::vector<Placement> placements_;
  std::vector<char> stops_;                         // per frame, index 0 unused
  mutable std::vector<std::shared_ptr<const FrameScript>> scripts_;  // per frame, may be null
};

// All symbols by name, with stable addresses; also owns the meshes they show.
class Library {
 public:
  // Replaces a previous definition's content (same address). Redefine only before clips of it
  // exist: a clip is built from its symbol's placements.
  Symbol& define(std::string name, int totalFrames = 1);
  const Symbol* find(std::string_view name) const;
  Symbol* findMutable(std::string_view name);
  const Mesh* addMesh(Mesh mesh);  // computes the bounds when they are empty
  std::vector<const Symbol*> all() const;  // in definition order
  std::vector<const Mesh*> meshes() const;  // in the order they were added
  bool hasShadowed() const { return !shadowed_.empty(); }
  // Keeps `owner` alive as long as the library: what its meshes view (the asset pack).
  void keepAlive(std::shared_ptr<const void> owner) { owners_.push_back(std::move(owner)); }
  // How the bytes a mesh views are let go (the asset pack's pages); unset, nothing is done.
  void setPageReleaser(std::function<void(std::span<const std::byte>)> release) {
    releasePages_ = std::move(release);
  }
  // Says that `mesh` will not be read again soon (it has been rasterized): the pages of the
  // file it views leave memory, and come back from the file if it is read after all.
  void releaseMesh(const Mesh& mesh) const;

  // Takes over every symbol and mesh of `other` (built apart, e.g. on another thread), after
  // this library's own. A name this library already has keeps its first definition; the other's
  // symbol of that name stays alive for whatever in `other` refers to it. Addresses are kept.
  void adopt(Library&& other);

 private:
  std::vector<std::shared_ptr<const void>> owners_;  // first, so it goes last
  std::vector<std::unique_ptr<Symbol>> symbols_;
  std::vector<std::unique_ptr<Symbol>> shadowed_;  // adopted under a name already taken
  std::map<std::string, Symbol*, std::less<>> byName_;
  std::vector<std::unique_ptr<Mesh>> meshes_;
  std::function<void(std::span<const std::byte>)> releasePages_;
};

}  // namespace dusk
