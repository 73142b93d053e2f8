#pragma once
// What the backend draws for one frame: meshes and text fields, in paint order, with their
// stage transforms. Built into reused storage, so building it allocates nothing once warm.

#include <functional>
#include <vector>

#include "platform/geometry.h"

namespace dusk {

struct Mesh;
class TextField;
class DisplayObject;

// Called with a mesh before its vertices are read: a library that makes its meshes' vertices
// after start-up makes this one's now if they are still to come. Empty: every mesh is made.
using MeshGate = std::function<void(const Mesh&)>;

struct DrawItem {
  const Mesh* mesh = nullptr;        // either a mesh ...
  const TextField* text = nullptr;   // ... or a text field
  Affine matrix;                     // local to stage
  float alpha = 1;                   // product of the alphas above it
  // The object that draws it, to know it again in the next frame (compared, never followed).
  const DisplayObject* source = nullptr;
};

struct DrawList {
  std::vector<DrawItem> items;
  void clear() { items.clear(); }
};

}  // namespace dusk
