#pragma once
// A picture: layers of (path, paint), bottom first, tessellated once into one mesh with
// per-vertex colour, so one symbol frame costs one draw item.
//
// The renderer draws plain triangles, so edges are antialiased here: every filled region gets
// a fringe, `feather` pixels wide, fading from its colour to transparent outside its edge.
// The mesh's bounds are those of the shapes themselves, without the fringe.

#include <vector>

#include "art/paint.h"
#include "art/path.h"
#include "art/stroke.h"
#include "art/tessellate.h"
#include "platform/mesh.h"
#include "platform/symbol.h"

namespace dusk::art {

struct PictureOptions {
  float tolerance = 0.2f;  // largest distance of a flattened curve from the true one, drawn px
  float scaleHint = 1;     // how many times enlarged the picture will be drawn
  float feather = 1;       // antialiasing fringe, drawn px; 0 turns it off (hit areas)
};

class Picture {
 public:
  explicit Picture(PictureOptions options = {});

  Picture& fill(const Path& path, const Paint& paint, FillRule rule = FillRule::NonZero);
  Picture& fill(const Path& path, Color color, FillRule rule = FillRule::NonZero) {
    return fill(path, Paint::solid(color), rule);
  }
  // Strokes narrower than the fringe are drawn at about its width with less opacity, so thin
  // lines keep their weight instead of breaking up.
  Picture& stroke(const Path& path, const StrokeStyle& style, const Paint& paint);
  Picture& stroke(const Path& path, const StrokeStyle& style, Color color) {
    return stroke(path, style, Paint::solid(color));
  }
  // A mesh built elsewhere, as a layer.
  Picture& mesh(const Mesh& mesh);

  // Applies to the layers added after it (paths and their paints alike).
  Picture& setTransform(const Affine& m);
  const Affine& transform() const { return transform_; }

  size_t layerCount() const { return layers_.size(); }
  const PictureOptions& options() const { return options_; }

  Mesh build() const;
  // Builds and hands the mesh to the library, which keeps it for the symbols that show it.
  const Mesh* addTo(Library& library) const { return library.addMesh(build()); }

 private:
  enum class LayerKind { Fill, Stroke, Mesh };
  struct Layer {
    LayerKind kind = LayerKind::Fill;
    Path path;
    Paint paint;
    Affine toPaint;  // drawn space to the paint's space
    FillRule rule = FillRule::NonZero;
    StrokeStyle style;
    Mesh mesh;
  };

  PictureOptions options_;
  Affine transform_;
  std::vector<Layer> layers_;
};

}  // namespace dusk::art
