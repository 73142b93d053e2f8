/*
 * Converts a library to two byte blocks and back. Pointers between placements, meshes and symbols
 * become indices into the lists the encoder walks, and the decoder turns them back into pointers
 * once all the objects exist. The fields carry no tags, so encodeLibrary and decodeLibrary, like
 * putMesh and getMesh, must name them in the same order and widths; a change to one side needs the
 * same change on the other and a new kLibraryEncoding.
 */
#include "platform/library_pack.h"

#include <cstring>
#include <map>

#include "platform/asset_pack.h"

namespace dusk {

namespace {

// Vertices are written raw and later viewed in place, so their size and alignment are part of the
// stored format. Poses are stored as raw bytes too.
static_assert(sizeof(MeshVertex) == 12 && alignof(MeshVertex) == 4);
static_assert(sizeof(PlacementPose) == 24);

// Written in place of an index when a placement has no mesh or no symbol.
constexpr uint32_t kNone = 0xffffffffu;

// One bit per flag, in the order setFlags reads them: a placement that is only visible and in
// button mode gives 1 + 8 = 9.
uint8_t flagsOf(const Placement& p) {
  return uint8_t(p.visible | p.mouseEnabled << 1 | p.mouseChildren << 2 | p.buttonMode << 3 |
                 p.startPlaying << 4);
}

void setFlags(Placement& p, uint8_t f) {
  p.visible = f & 1;
  p.mouseEnabled = f & 2;
  p.mouseChildren = f & 4;
  p.buttonMode = f & 8;
  p.startPlaying = f & 16;
}

// A mesh's header goes with the timelines; its vertices and indices go to the bulk, which
// follows all the headers, so reading the library touches only the headers' pages and a
// mesh's own pages are read when it is first drawn or picked.
void putMesh(ByteWriter& head, ByteWriter& bulk, const Mesh& m) {
  putRect(head, m.bounds);
  head.put(uint32_t(m.vertices.size()));
  head.put(uint32_t(m.indices.size()));
  head.put(uint8_t(m.indices.bytesPerIndex()));
  // getMesh refuses a vertex offset that is not a multiple of 4. As a vertex takes 12 bytes, the
  // indices that follow start on a multiple of 4 as well: three vertices at 24 put them at 60.
  bulk.align(4);
  head.put(uint64_t(bulk.size()));
  bulk.raw(m.vertices.data(), m.vertices.size() * sizeof(MeshVertex));
  head.put(uint64_t(bulk.size()));
  bulk.raw(m.indices.data(), m.indices.size() * size_t(m.indices.bytesPerIndex()));
}

// Fills m with views into bulk, not copies. The offsets count from the start of bulk, so bulk
// itself must begin on a 4-byte boundary for the views to be aligned.
bool getMesh(ByteReader& head, std::span<const std::byte> bulk, Mesh& m) {
  m.bounds = getRect(head);
  const uint32_t nv = head.get<uint32_t>(), ni = head.get<uint32_t>();
  const uint8_t width = head.get<uint8_t>();
  const uint64_t vertexAt = head.get<uint64_t>(), indexAt = head.get<uint64_t>();
  if (head.failed() || (width != 2 && width != 4)) return false;
  // Divides instead of multiplying, so a huge count cannot overflow, and tests the offset first,
  // so the subtraction cannot wrap. With 100 bytes and offset 40, at most 60 / 12 = 5 vertices
  // fit.
  const auto fits = [&](uint64_t at, uint64_t count, uint64_t size) {
    return at <= bulk.size() && count <= (bulk.size() - at) / size;
  };
  if (vertexAt % 4 != 0 || indexAt % width != 0 || !fits(vertexAt, nv, sizeof(MeshVertex)) ||
      !fits(indexAt, ni, width))
    return false;
  m.vertices =
      MeshVertices::view(reinterpret_cast<const MeshVertex*>(bulk.data() + vertexAt), nv);
  m.indices = MeshIndices::view(bulk.data() + indexAt, ni, width);
  return true;
}

}  // namespace

EncodedLibrary encodeLibrary(const Library& library) {
  if (library.hasShadowed())
    throw LibraryEncodeError("a library holding shadowed symbols cannot be stored");
  const std::vector<const Mesh*> meshes = library.meshes();
  const std::vector<const Symbol*> symbols = library.all();
  // From address to position in the written lists; a pointer not found here belongs to another
  // library and has no index to store.
  std::map<const Mesh*, uint32_t> meshIndex;
  std::map<const Symbol*, uint32_t> symbolIndex;
  for (size_t i = 0; i < meshes.size(); ++i) meshIndex.emplace(meshes[i], uint32_t(i));
  for (size_t i = 0; i < symbols.size(); ++i) symbolIndex.emplace(symbols[i], uint32_t(i));

  ByteWriter w, bulk;
  w.put(kLibraryEncoding);
  w.put(uint32_t(meshes.size()));
  w.put(uint32_t(symbols.size()));
  for (const Mesh* m : meshes) putMesh(w, bulk, *m);
  for (const Symbol* s : symbols) {
    w.text(s->name());
    w.put(int32_t(s->totalFrames()));
    w.put(uint32_t(s->labels().size()));
    for (const auto& [frame, label] : s->labels()) {
      w.put(int32_t(frame));
      w.text(label);
    }
    std::vector<int32_t> stops;
    // Frames count from 1, and the last one is included.
    for (int f = 1; f <= s->totalFrames(); ++f) {
      if (s->stopsAt(f)) stops.push_back(f);
      if (s->frameScript(f))
        throw LibraryEncodeError("symbol '" + s->name() + "' carries a frame script");
    }
    w.put(uint32_t(stops.size()));
    for (int32_t f : stops) w.put(f);
    w.put(uint32_t(s->placements().size()));
    for (const Placement& p : s->placements()) {
      uint32_t mesh = kNone, symbol = kNone;
      if (p.mesh) {
        const auto it = meshIndex.find(p.mesh);
        if (it == meshIndex.end())
          throw LibraryEncodeError("symbol '" + s->name() + "' shows a mesh it does not own");
        mesh = it->second;
      }
      if (p.symbol) {
        const auto it = symbolIndex.find(p.symbol);
        if (it == symbolIndex.end())
          throw LibraryEncodeError("symbol '" + s->name() + "' places a symbol from elsewhere");
        symbol = it->second;
      }
      w.put(uint8_t(p.kind));
      w.text(p.name);
      w.put(mesh);
      w.put(symbol);
      w.text(p.text);
      w.put(uint8_t(p.textStyle.face));
      w.put(p.textStyle.size);
      w.put(p.textStyle.color);
      w.put(uint8_t(p.textStyle.align));
      w.put(uint8_t(p.textStyle.multiline));
      w.put(p.textWidth);
      w.put(p.textHeight);
      w.put(int32_t(p.firstFrame));
      w.put(int32_t(p.lastFrame));
      w.put(int32_t(p.startFrame));
      w.put(flagsOf(p));
      w.put(uint32_t(p.track.size()));
      w.raw(p.track.data(), p.track.size() * sizeof(PlacementPose));
    }
  }
  return EncodedLibrary{w.take(), bulk.take()};
}

bool decodeLibrary(std::span<const std::byte> bytes, std::span<const std::byte> bulk,
                   Library& into) {
  ByteReader r(bytes);
  // Checked before anything else is read, as the layout of the rest depends on it.
  if (r.get<uint32_t>() != kLibraryEncoding) return false;
  const uint32_t meshCount = r.get<uint32_t>(), symbolCount = r.get<uint32_t>();
  // Every mesh and symbol takes a dozen bytes at least: a count beyond that is damage.
  if (meshCount > bytes.size() / 12 || symbolCount > bytes.size() / 12) return false;

  std::vector<Mesh> meshes(meshCount);
  for (Mesh& m : meshes)
    if (!getMesh(r, bulk, m)) return false;

  // Read everything first, so a fault leaves `into` untouched.
  struct Read {
    std::string name;
    int totalFrames = 1;
    std::vector<std::pair<int, std::string>> labels;
    std::vector<int> stops;
    std::vector<Placement> placements;
    std::vector<std::pair<uint32_t, uint32_t>> refs;  // mesh, symbol per placement
  };
  std::vector<Read> read(symbolCount);
  for (Read& s : read) {
    s.name = r.text();
    s.totalFrames = r.get<int32_t>();
    const uint32_t labels = r.get<uint32_t>();
    // The count comes from the bytes and may be far too large; testing failed() ends the loop soon
    // after the data runs out. The stop and placement loops do the same.
    for (uint32_t i = 0; i < labels && !r.failed(); ++i) {
      const int frame = r.get<int32_t>();
      s.labels.emplace_back(frame, r.text());
    }
    const uint32_t stops = r.get<uint32_t>();
    for (uint32_t i = 0; i < stops && !r.failed(); ++i) s.stops.push_back(r.get<int32_t>());
    const uint32_t placements = r.get<uint32_t>();
    for (uint32_t i = 0; i < placements && !r.failed(); ++i) {
      Placement p;
      const uint8_t kind = r.get<uint8_t>();
      // Range checks like this one and those for face and align name the last enumerator, so a
      // value added after it would be refused until the check is changed.
      if (kind > uint8_t(PlacementKind::Text)) return false;
      p.kind = PlacementKind(kind);
      p.name = r.text();
      const uint32_t mesh = r.get<uint32_t>(), symbol = r.get<uint32_t>();
      // Compared with the full symbol count, not with the symbols read so far, because a placement
      // may refer to a symbol that comes later.
      if ((mesh != kNone && mesh >= meshCount) || (symbol != kNone && symbol >= symbolCount))
        return false;
      p.text = r.text();
      const uint8_t face = r.get<uint8_t>();
      p.textStyle.size = r.get<float>();
      p.textStyle.color = r.get<Color>();
      const uint8_t align = r.get<uint8_t>();
      if (face > uint8_t(FontFace::Body) || align > uint8_t(TextAlign::Right)) return false;
      p.textStyle.face = FontFace(face);
      p.textStyle.align = TextAlign(align);
      p.textStyle.multiline = r.get<uint8_t>() != 0;
      p.textWidth = r.get<float>();
      p.textHeight = r.get<float>();
      p.firstFrame = r.get<int32_t>();
      p.lastFrame = r.get<int32_t>();
      p.startFrame = r.get<int32_t>();
      setFlags(p, r.get<uint8_t>());
      const uint32_t poses = r.get<uint32_t>();
      // Asked for before the resize, so a pose count that span refuses allocates nothing.
      const std::byte* track = r.span(poses, sizeof(PlacementPose));
      if (!track) return false;
      p.track.resize(poses);
      // An empty vector may have a null data(), which memcpy must not be given even for zero
      // bytes.
      if (poses > 0) std::memcpy(p.track.data(), track, poses * sizeof(PlacementPose));
      s.placements.push_back(std::move(p));
      s.refs.emplace_back(mesh, symbol);
    }
    if (r.failed()) return false;
  }
  // Bytes left over after the last symbol also mean the block is malformed.
  if (r.failed() || !r.atEnd()) return false;

  std::vector<const Mesh*> kept;
  kept.reserve(meshes.size());
  // The meshes move into the library here, so placements must point to the addresses addMesh
  // returns and not into the local vector.
  for (Mesh& m : meshes) kept.push_back(into.addMesh(std::move(m)));
  std::vector<Symbol*> defined;
  defined.reserve(read.size());
  // All symbols are defined before any is filled in, so that symbol 0 can place symbol 3.
  for (Read& s : read) defined.push_back(&into.define(s.name, s.totalFrames));
  for (size_t i = 0; i < read.size(); ++i) {
    Symbol& sym = *defined[i];
    for (auto& [frame, label] : read[i].labels) sym.addLabel(std::move(label), frame);
    for (int f : read[i].stops) sym.addStop(f);
    for (size_t k = 0; k < read[i].placements.size(); ++k) {
      Placement& p = read[i].placements[k];
      const auto [mesh, symbol] = read[i].refs[k];
      p.mesh = mesh == kNone ? nullptr : kept[mesh];
      p.symbol = symbol == kNone ? nullptr : defined[symbol];
      sym.place(std::move(p));
    }
  }
  return true;
}

}  // namespace dusk
