#include <algorithm>
#include <cstring>

#include "platform/display.h"

namespace dusk {

namespace {

// Deeper than any authored art; stops a symbol that contains itself from recursing forever.
constexpr int kMaxNesting = 64;

bool inSpan(const Placement& p, int frame) {
  return frame >= p.firstFrame && frame <= p.lastFrame;
}

}  // namespace

Clip::Clip(const Symbol& symbol) : Clip(symbol, 0) {}

Clip::Clip(const Symbol& symbol, int depth) : Container(DisplayKind::Clip), symbol_(&symbol) {
  const auto& placements = symbol.placements();
  instances_.reserve(placements.size());
  for (size_t i = 0; i < placements.size(); ++i) {
    instances_.push_back(instantiate(placements[i], int(i), depth));
  }
  present_.assign(instances_.size(), 0);
  children_.reserve(instances_.size());
  enterFrame(1, false);
}

Clip::~Clip() {
  // Children first lose their parent, so the instances destroyed below need not leave it.
  releaseChildren();
  instances_.clear();
}

std::unique_ptr<DisplayObject> Clip::instantiate(const Placement& p, int index, int depth) {
  std::unique_ptr<DisplayObject> o;
  switch (p.kind) {
    case PlacementKind::Shape:
      o = std::make_unique<Shape>(p.mesh);
      break;
    case PlacementKind::Text:
      o = std::make_unique<TextField>(p.text, p.textStyle, p.textWidth, p.textHeight);
      break;
    case PlacementKind::Clip:
      if (p.symbol && depth < kMaxNesting) {
        o = std::unique_ptr<Clip>(new Clip(*p.symbol, depth + 1));
      } else {
        o = std::make_unique<Container>();
      }
      break;
  }
  o->name = p.name;
  o->owner_ = this;
  o->placementIndex_ = index;
  return o;
}

int Clip::clampFrame(int frame) const {
  return std::clamp(frame, 1, totalFrames());
}

void Clip::takeOff(size_t index) {
  present_[index] = 0;
  // Code may have moved it elsewhere; then it stays there.
  if (instances_[index]->parent_ == this) removeChild(*instances_[index]);
}

namespace {

// The authored display state of a placement's object at `frame` of its parent.
void resetDisplayState(DisplayObject& o, const Placement& p, int frame) {
  o.name = p.name;
  o.applyPose(p.poseAt(frame));
  o.setVisible(p.visible);
  o.mouseEnabled = p.mouseEnabled;
  o.buttonMode = p.buttonMode;
  if (Container* c = o.asContainer()) c->mouseChildren = p.mouseChildren;
  if (Shape* s = o.asShape()) s->setMesh(p.mesh);
  if (TextField* t = o.asText()) {
    t->text = p.text;
    t->style = p.textStyle;
    t->boxWidth = p.textWidth;
    t->boxHeight = p.textHeight;
  }
}

}  // namespace

bool Clip::knowsWhatIsShown() const {
  return syncedFrame_ > 0 && syncedFrame_ <= totalFrames() &&
         syncedRevision_ == symbol_->revision() &&
         instances_.size() == symbol_->placements().size();
}

void Clip::resetTimeline(int startFrame, bool playing) {
  if (knowsWhatIsShown()) {
    for (const uint32_t i : symbol_->placementsOn(syncedFrame_)) {
      if (present_[i]) takeOff(i);
    }
  } else if (syncedFrame_ != kNothingShown) {
    for (size_t i = 0; i < instances_.size(); ++i) {
      if (present_[i]) takeOff(i);
    }
  }
  syncedFrame_ = kNothingShown;
  codeOwnsTransform_ = false;
  currentFrame_ = clampFrame(startFrame);
  playing_ = playing;
}

void Clip::resetToAuthored(int startFrame, bool playing) {
  if (owner_ && placementIndex_ >= 0 &&
      size_t(placementIndex_) < owner_->symbol_->placements().size()) {
    resetDisplayState(*this, owner_->symbol_->placements()[size_t(placementIndex_)],
                      owner_->currentFrame_);
  }
  resetTimeline(startFrame, playing);
  enterFrame(currentFrame_, false);
}

bool Clip::enterFrame(int frame, bool runScripts) {
  const uint32_t serial = ++enterSerial_;
  currentFrame_ = frame;
  ObjectRef self(this);
  if (!syncPlacements(frame, runScripts, serial, self)) return false;
  if (symbol_->stopsAt(frame)) playing_ = false;
  if (!runScripts) return true;
  if (auto script = symbol_->frameScriptRef(frame)) {
    (*script)(*this);
    if (!self || enterSerial_ != serial) return false;
  }
  return true;
}

namespace {

bool samePose(const PlacementPose& a, const PlacementPose& b) {
  return std::memcmp(&a, &b, sizeof(PlacementPose)) == 0;
}

}  // namespace

bool Clip::appear(size_t i, int frame, bool runScripts, uint32_t serial, const ObjectRef& self) {
  const Placement& p = symbol_->placements()[i];
  DisplayObject& o = *instances_[i];
  present_[i] = 1;
  resetDisplayState(o, p, frame);
  o.codeOwnsTransform_ = false;
  Clip* clip = o.asClip();
  if (clip) clip->resetTimeline(p.startFrame, p.startPlaying);
  // Just above the nearest lower placement that is shown here, else at the bottom.
  int index = 0;
  for (size_t j = i; j-- > 0;) {
    if (present_[j] && instances_[j]->parent_ == this) {
      index = getChildIndex(*instances_[j]) + 1;
      break;
    }
  }
  addChildAt(o, index);
  if (clip) {
    clip->enterFrame(clip->currentFrame_, runScripts);
    // A script may have sent this clip elsewhere (that entry did the work) or destroyed it.
    if (!self || enterSerial_ != serial) return false;
  }
  return true;
}

bool Clip::syncPlacements(int frame, bool runScripts, uint32_t serial, const ObjectRef& self) {
  const std::vector<Placement>& placements = symbol_->placements();
  const bool fresh = syncedFrame_ == kNothingShown && instances_.size() == placements.size();
  const int from = knowsWhatIsShown() ? syncedFrame_ : 0;
  // Until this entry is complete (a script may interrupt it), nothing is known.
  syncedFrame_ = 0;
  if (from > 0 || fresh) {
    // Only the placements shown before or after can change. What was shown is exactly the
    // span of `from`, each object of it still in the pose of `from` unless code took it over.
    if (from > 0) {
      for (const uint32_t i : symbol_->placementsOn(from)) {
        if (present_[i] && !inSpan(placements[i], frame)) takeOff(i);
      }
    }
    for (const uint32_t i : symbol_->placementsOn(frame)) {
      const Placement& p = placements[i];
      if (present_[i]) {
        DisplayObject& o = *instances_[i];
        if (o.codeOwnsTransform_ || p.track.size() < 2) continue;
        const PlacementPose& pose = p.poseAt(frame);
        if (!samePose(pose, p.poseAt(from))) o.applyPose(pose);
        continue;
      }
      if (!appear(i, frame, runScripts, serial, self)) return false;
    }
  } else {
    // Leaving first: no script runs here.
    for (size_t i = 0; i < instances_.size() && i < placements.size(); ++i) {
      if (present_[i] && !inSpan(placements[i], frame)) takeOff(i);
    }
    // Then, bottom first, the ones that stay take their pose and the ones that begin appear.
    for (size_t i = 0; i < instances_.size() && i < placements.size(); ++i) {
      const Placement& p = placements[i];
      if (!inSpan(p, frame)) continue;
      if (present_[i]) {
        DisplayObject& o = *instances_[i];
        if (!o.codeOwnsTransform_) o.applyPose(p.poseAt(frame));
        continue;
      }
      if (!appear(i, frame, runScripts, serial, self)) return false;
    }
  }
  syncedFrame_ = frame;
  syncedRevision_ = symbol_->revision();
  return true;
}

void Clip::runCurrentFrameScripts() {
  ObjectRef self(this);
  const uint32_t serial = enterSerial_;
  for (size_t i = 0; i < instances_.size(); ++i) {
    if (!present_[i] || instances_[i]->parent_ != this) continue;
    if (Clip* c = instances_[i]->asClip()) {
      c->runCurrentFrameScripts();
      if (!self || enterSerial_ != serial) return;
    }
  }
  if (auto script = symbol_->frameScriptRef(currentFrame_)) (*script)(*this);
}

void Clip::gotoAndPlay(int frame) {
  playing_ = true;
  frame = clampFrame(frame);
  if (frame != currentFrame_) enterFrame(frame, true);
}

void Clip::gotoAndStop(int frame) {
  playing_ = false;
  frame = clampFrame(frame);
  if (frame != currentFrame_) enterFrame(frame, true);
}

void Clip::gotoAndPlay(std::string_view label) {
  if (const int frame = symbol_->frameOfLabel(label)) gotoAndPlay(frame);
}

void Clip::gotoAndStop(std::string_view label) {
  if (const int frame = symbol_->frameOfLabel(label)) gotoAndStop(frame);
}

void Clip::nextFrame() {
  playing_ = false;
  if (currentFrame_ < totalFrames()) enterFrame(currentFrame_ + 1, true);
}

void Clip::prevFrame() {
  playing_ = false;
  if (currentFrame_ > 1) enterFrame(currentFrame_ - 1, true);
}

void Clip::advance() {
  // A one-frame timeline has nowhere to go: its frame is not entered again.
  if (!playing_ || totalFrames() <= 1) return;
  enterFrame(currentFrame_ >= totalFrames() ? 1 : currentFrame_ + 1, true);
}

DisplayObject* Clip::placementInstance(std::string_view instanceName) const {
  const auto& placements = symbol_->placements();
  for (size_t i = 0; i < instances_.size() && i < placements.size(); ++i) {
    if (placements[i].name == instanceName) return instances_[i].get();
  }
  return nullptr;
}

}  // namespace dusk
