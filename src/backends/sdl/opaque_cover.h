#pragma once
// Finds what a frame need not draw: everything under the last picture that covers the whole
// target opaquely (a loading card over the world laid out behind it, a full-screen panel), and
// the boxes that broad opaque pictures fill (the ground over the hills' feet). Each mesh that
// could be such a cover is rasterized once, coarsely, to find the largest box it fills opaquely;
// a frame then only compares boxes.

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/asset_pack.h"
#include "platform/draw_list.h"
#include "platform/geometry.h"
#include "platform/mesh.h"

namespace dusk::sdl {

class OpaqueCovers {
 public:
  // The index of the first item of `list` that shows on a target of `width` x `height` under
  // `view`: the last one that covers it all opaquely, or 0. `gate` sees a mesh before its
  // vertices are read.
  size_t firstShown(const DrawList& list, const Affine& view, int width, int height,
                    const MeshGate& gate = {});

  // opaqueBox(mesh), found once for each mesh (or taken from `baked`, see baked_tiles.h); `gate`
  // sees the mesh before its vertices are read.
  const Rect& boxOf(const Mesh& mesh, const MeshGate& gate = {});
  void setBaked(std::shared_ptr<const AssetPack> baked) { baked_ = std::move(baked); }

  // The largest axis-aligned box, in the mesh's units, that the mesh fills opaquely (sampled a
  // few hundred times each way over its bounds, less a sample wherever a neighbour within them
  // is not opaque); empty if there is none.
  static Rect opaqueBox(const Mesh& mesh);

 private:
  struct Known {
    size_t vertexCount = 0;
    Rect box;
  };
  std::unordered_map<const Mesh*, Known> known_;
  std::shared_ptr<const AssetPack> baked_;
};

}  // namespace dusk::sdl
