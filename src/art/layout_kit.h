#pragma once
// The small kit the stage layout builds its placeholder symbols with: children described as
// plain values (clips, texts, frame spans, hidden), and a Kit that defines a symbol only when the
// library lacks it, so real art already in the library always wins.

#include <string>
#include <utility>
#include <vector>

#include "art/palette.h"
#include "platform/symbol.h"

namespace dusk::art::layout {

namespace pal = palette;

// One child of a symbol: a clip of another symbol, a text, or an anonymous picture.
struct Child {
  PlacementKind kind = PlacementKind::Clip;
  std::string name;
  std::string symbol;
  float x = 0, y = 0;
  int first = 1, last = 0;  // 0: to the symbol's last frame
  bool visible = true;
  std::string text;
  float w = 100, h = 20;
  float size = 16;
  bool button = false;
  float alpha = 1;
  int startFrame = 1;  // clips: the frame a fresh instance shows
};

inline Child clip(std::string name, std::string symbol, float x, float y) {
  Child c;
  c.name = std::move(name);
  c.symbol = std::move(symbol);
  c.x = x;
  c.y = y;
  return c;
}
inline Child clip(std::string name, float x, float y) {
  std::string symbol = name;
  return clip(std::move(name), std::move(symbol), x, y);
}
inline Child text(std::string name, std::string content, float x, float y, float w, float h,
                  float size = 16) {
  Child c;
  c.kind = PlacementKind::Text;
  c.name = std::move(name);
  c.text = std::move(content);
  c.x = x;
  c.y = y;
  c.w = w;
  c.h = h;
  c.size = size;
  return c;
}
inline Child frames(Child c, int first, int last) {
  c.first = first;
  c.last = last;
  return c;
}
inline Child hidden(Child c) {
  c.visible = false;
  return c;
}

class Kit {
 public:
  explicit Kit(Library& lib) : lib_(lib) {}

  // A box with a border, its top-left corner at (x, y).
  const Mesh* box(float x, float y, float w, float h, Color fill, Color border = pal::transparent,
                  float line = 2) {
    Mesh m;
    auto quad = [&m](float x0, float y0, float x1, float y1, Color c) {
      const int base = static_cast<int>(m.vertices.size());
      m.vertices.push_back({x0, y0, c});
      m.vertices.push_back({x1, y0, c});
      m.vertices.push_back({x1, y1, c});
      m.vertices.push_back({x0, y1, c});
      for (int i : {0, 1, 2, 0, 2, 3}) m.indices.push_back(base + i);
    };
    if (border.a > 0) {
      quad(x, y, x + w, y + h, border);
      quad(x + line, y + line, x + w - line, y + h - line, fill);
    } else {
      quad(x, y, x + w, y + h, fill);
    }
    m.computeBounds();
    return lib_.addMesh(std::move(m));
  }

  // Defines `name` unless the library already has it; nullptr means "keep the existing one".
  Symbol* define(const std::string& name, int totalFrames) {
    if (lib_.find(name)) return nullptr;
    return &lib_.define(name, totalFrames);
  }

  void picture(Symbol& s, const Mesh* mesh, int first = 1, int last = 0) {
    Placement p;
    p.kind = PlacementKind::Shape;
    p.mesh = mesh;
    p.firstFrame = first;
    p.lastFrame = last ? last : s.totalFrames();
    s.place(std::move(p));
  }

  void place(Symbol& s, const Child& c) {
    Placement p;
    p.kind = c.kind;
    p.name = c.name;
    p.firstFrame = c.first;
    p.lastFrame = c.last ? c.last : s.totalFrames();
    p.visible = c.visible;
    p.track = {PlacementPose{c.x, c.y, 0, 1, 1, c.alpha}};
    if (c.kind == PlacementKind::Text) {
      p.text = c.text;
      p.textStyle.size = c.size;
      p.textStyle.multiline = true;
      p.textWidth = c.w;
      p.textHeight = c.h;
      p.mouseEnabled = false;
    } else {
      p.symbol = lib_.find(c.symbol);
      if (!p.symbol) p.symbol = &lib_.define(c.symbol, 1);  // an empty stand-in, never null
      p.mouseChildren = !c.button;
      p.buttonMode = c.button;
      p.startPlaying = false;
      p.startFrame = c.startFrame;
    }
    s.place(std::move(p));
  }

  // A plain picture symbol of one or more frames, each frame its own colour.
  void plain(const std::string& name, float w, float h, std::vector<Color> looks,
             Color border = pal::transparent, std::vector<Child> children = {}) {
    Symbol* s = define(name, static_cast<int>(looks.size()));
    if (!s) return;
    for (size_t i = 0; i < looks.size(); ++i)
      picture(*s, box(0, 0, w, h, looks[i], border), int(i) + 1, int(i) + 1);
    for (const Child& c : children) place(*s, c);
    for (int f = 1; f <= s->totalFrames(); ++f) s->addStop(f);
  }

  // A push button: frame 1 normal, 2 pressed, 3 pointer over; its caption on every frame.
  void button(const std::string& name, float w, float h, const std::string& caption,
              std::vector<Child> children = {}) {
    Symbol* s = define(name, 3);
    if (!s) return;
    picture(*s, box(0, 0, w, h, pal::bone, pal::playPlane), 1, 1);
    picture(*s, box(0, 0, w, h, shade(pal::bone, 0.75f), pal::playPlane), 2, 2);
    picture(*s, box(0, 0, w, h, shade(pal::bone, 1.08f), pal::crimson), 3, 3);
    if (!caption.empty()) place(*s, text("", caption, 6, h / 2 - 10, w - 12, 20, 15));
    for (const Child& c : children) place(*s, c);
    for (int f = 1; f <= 3; ++f) s->addStop(f);
  }

  // A toggle: frame 1 on, 2 off, 3 pointer over.
  void toggle(const std::string& name, const std::string& caption) {
    Symbol* s = define(name, 3);
    if (!s) return;
    picture(*s, box(0, 0, 44, 44, pal::amber, pal::playPlane), 1, 1);
    picture(*s, box(0, 0, 44, 44, pal::midHills, pal::playPlane), 2, 2);
    picture(*s, box(0, 0, 44, 44, shade(pal::amber, 1.15f), pal::crimson), 3, 3);
    place(*s, text("", caption, 2, 12, 40, 20, 12));
    for (int f = 1; f <= 3; ++f) s->addStop(f);
  }

  // A panel holding children on every frame.
  void panel(const std::string& name, float w, float h, int totalFrames,
             std::vector<Child> children, Color fill = pal::bone) {
    Symbol* s = define(name, totalFrames);
    if (!s) return;
    picture(*s, box(0, 0, w, h, fill, pal::playPlane, 3));
    for (const Child& c : children) place(*s, c);
    for (int f = 1; f <= totalFrames; ++f) s->addStop(f);
  }

  // A group without a picture of its own.
  void group(const std::string& name, int totalFrames, std::vector<Child> children) {
    Symbol* s = define(name, totalFrames);
    if (!s) return;
    for (const Child& c : children) place(*s, c);
    for (int f = 1; f <= totalFrames; ++f) s->addStop(f);
  }

  // A symbol with labelled frames, each label one frame long unless spans say otherwise.
  Symbol* labelled(const std::string& name, const std::vector<std::pair<std::string, int>>& labels,
                   int totalFrames, float w, float h, Color look) {
    Symbol* s = define(name, totalFrames);
    if (!s) return nullptr;
    picture(*s, box(0, -h, w, h, look));
    for (const auto& [label, frame] : labels) s->addLabel(label, frame);
    return s;
  }

  Library& lib() { return lib_; }

 private:
  Library& lib_;
};

}  // namespace dusk::art::layout
