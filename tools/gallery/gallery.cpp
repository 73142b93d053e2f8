// Contact sheets of the symbol library: every frame of one symbol, the first frame of every
// symbol, the foes (one row a kind, its picture's labels across, in the enemy clip as the game
// shows them), or the dragon (one row for each change of form, the flight and each death in the
// air, every other frame of it), each scaled into a cell over a grey checker with its name,
// frame and label below.
//
//   gallery [--symbol NAME] [--frames A-B] [--foes | --dragon] [--scale S] [--boxes]
//           [--cell WxH] [--columns N] [--fonts DIR] --out FILE.png
//
// --scale draws every cell at one scale (1 is the stage's own size) instead of fitting each;
// --boxes shows the hidden hit areas.

#include <SDL2/SDL.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "art/foes/foe_kinds.h"
#include "art/symbol_library.h"
#include "art/test_card.h"
#include "backends/sdl/font_set.h"
#include "backends/sdl/sdl_handles.h"
#include "backends/sdl/software_render.h"
#include "platform/display.h"
#include "platform/runtime.h"

namespace dusk::gallery {
namespace {

constexpr const char* kUsage =
    "usage: gallery [--symbol NAME] [--frames A-B] [--foes | --dragon] [--scale S] [--boxes] [--cell WxH] "
    "[--columns N] [--fonts DIR] --out FILE.png";
constexpr int kLabelHeight = 34;
constexpr int kMargin = 8;
constexpr int kChecker = 12;
constexpr int kMaxSheetSide = 16384;

struct Options {
  std::string symbol;
  int firstFrame = 1;
  int lastFrame = 0;  // 0: the symbol's last
  int cellWidth = 200;
  int cellHeight = 180;
  int columns = 0;  // 0: up to six
  bool foes = false;
  bool dragon = false;
  float scale = 0;  // 0: fit each cell
  bool boxes = false;
  std::filesystem::path fonts;
  std::filesystem::path out;
};

// A bad command line: the message names the option.
struct UsageError {
  std::string message;
};

std::optional<int> parseInt(std::string_view s) {
  int v = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc{} || end != s.data() + s.size()) return std::nullopt;
  return v;
}

// "A<sep>B" as two positive integers.
std::optional<std::pair<int, int>> parsePair(std::string_view s, char sep) {
  const size_t at = s.find(sep);
  if (at == std::string_view::npos) return std::nullopt;
  const auto a = parseInt(s.substr(0, at)), b = parseInt(s.substr(at + 1));
  if (!a || !b || *a < 1 || *b < 1) return std::nullopt;
  return std::pair{*a, *b};
}

std::filesystem::path defaultFontDir() {
  // The build copies the fonts into fonts/ beside the programs.
  std::unique_ptr<char, decltype(&SDL_free)> base(SDL_GetBasePath(), &SDL_free);
  return base ? std::filesystem::path(base.get()) / "fonts" : std::filesystem::path("fonts");
}

Options parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const auto value = [&]() -> std::string_view {
      if (i + 1 >= argc) throw UsageError{std::string(arg) + " needs a value"};
      return argv[++i];
    };
    if (arg == "--symbol") {
      o.symbol = value();
      if (o.symbol.empty()) throw UsageError{"--symbol needs a name"};
    } else if (arg == "--frames") {
      const std::string_view v = value();
      auto range = parsePair(v, '-');
      if (!range) {
        if (auto single = parseInt(v); single && *single >= 1) range = std::pair{*single, *single};
      }
      if (!range || range->first > range->second)
        throw UsageError{"--frames wants A-B with 1 <= A <= B, not '" + std::string(v) + "'"};
      o.firstFrame = range->first;
      o.lastFrame = range->second;
    } else if (arg == "--cell") {
      const std::string_view v = value();
      const auto size = parsePair(v, 'x');
      if (!size || size->first < 32 || size->second < kLabelHeight + 16 || size->first > 4096 ||
          size->second > 4096)
        throw UsageError{"--cell wants WxH, at least 32x" + std::to_string(kLabelHeight + 16) +
                         ", not '" + std::string(v) + "'"};
      o.cellWidth = size->first;
      o.cellHeight = size->second;
    } else if (arg == "--columns") {
      const std::string_view v = value();
      const auto n = parseInt(v);
      if (!n || *n < 1 || *n > 1000)
        throw UsageError{"--columns wants a number from 1 to 1000, not '" + std::string(v) + "'"};
      o.columns = *n;
    } else if (arg == "--foes") {
      o.foes = true;
    } else if (arg == "--dragon") {
      o.dragon = true;
    } else if (arg == "--boxes") {
      o.boxes = true;
    } else if (arg == "--scale") {
      const std::string_view v = value();
      float f = 0;
      const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), f);
      if (ec != std::errc{} || end != v.data() + v.size() || !(f > 0.05f && f <= 8))
        throw UsageError{"--scale wants a number above 0.05 and at most 8, not '" + std::string(v) + "'"};
      o.scale = f;
    } else if (arg == "--fonts") {
      o.fonts = std::string(value());
    } else if (arg == "--out") {
      o.out = std::string(value());
    } else {
      throw UsageError{"unknown option '" + std::string(arg) + "'"};
    }
  }
  if (o.out.empty()) throw UsageError{"--out FILE.png is required"};
  if (o.lastFrame != 0 && o.symbol.empty()) throw UsageError{"--frames needs --symbol"};
  if (o.foes && !o.symbol.empty()) throw UsageError{"--foes and --symbol go apart"};
  if (o.dragon && (o.foes || !o.symbol.empty()))
    throw UsageError{"--dragon goes apart from --foes and --symbol"};
  if (o.fonts.empty()) o.fonts = defaultFontDir();
  return o;
}

struct Cell {
  const Symbol* symbol = nullptr;  // nullptr: an empty cell
  int frame = 1;
  // Foes: the enemy clip stands on `kind`, its picture on `frame`, captioned `title`.
  std::string kind;
  std::string title;
  const Symbol* host = nullptr;  // the enemy clip
};

void addRect(Mesh& m, float x, float y, float w, float h, Color c) {
  const int base = int(m.vertices.size());
  m.vertices.push_back({x, y, c});
  m.vertices.push_back({x + w, y, c});
  m.vertices.push_back({x + w, y + h, c});
  m.vertices.push_back({x, y + h, c});
  for (int i : {0, 1, 2, 0, 2, 3}) m.indices.push_back(base + i);
}

// What the sheet puts on the stage; it owns every object it adds.
class Sheet {
 public:
  Sheet(Runtime& runtime, const Options& o, const std::vector<Cell>& cells, int columns)
      : runtime_(runtime) {
    const int rows = (int(cells.size()) + columns - 1) / columns;
    width_ = columns * o.cellWidth;
    height_ = rows * o.cellHeight;

    // Mid-grey checks, so near-black silhouettes and pale ones both show; the label strips are
    // dark with bone lettering.
    Mesh ground;
    addRect(ground, 0, 0, float(width_), float(height_), Color::hex(0x777777));
    for (int y = 0; y < height_; y += kChecker)
      for (int x = (y / kChecker) % 2 * kChecker; x < width_; x += 2 * kChecker)
        addRect(ground, float(x), float(y), kChecker, kChecker, Color::hex(0x8c8c8c));
    for (size_t i = 0; i < cells.size(); ++i) {
      const float cx = float(int(i) % columns * o.cellWidth);
      const float cy = float(int(i) / columns * o.cellHeight);
      if (!cells[i].symbol) continue;
      addRect(ground, cx, cy + float(o.cellHeight - kLabelHeight), float(o.cellWidth), kLabelHeight,
              Color::hex(0x1e1622));
      addRect(ground, cx + float(o.cellWidth) - 1, cy, 1, float(o.cellHeight),
              Color::hex(0x444444));
      addRect(ground, cx, cy + float(o.cellHeight) - 1, float(o.cellWidth), 1,
              Color::hex(0x444444));
    }
    ground.computeBounds();
    meshes_.push_back(std::make_unique<Mesh>(std::move(ground)));
    shapes_.push_back(std::make_unique<Shape>(meshes_.back().get()));
    runtime.stage().addChild(*shapes_.back());

    for (size_t i = 0; i < cells.size(); ++i) {
      const float cx = float(int(i) % columns * o.cellWidth);
      const float cy = float(int(i) / columns * o.cellHeight);
      if (!cells[i].symbol) continue;
      placeClip(cells[i], cx, cy, o);
      placeLabels(cells[i], cx, cy, o);
    }
  }
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  void placeClip(const Cell& cell, float cx, float cy, const Options& o) {
    clips_.push_back(std::make_unique<Clip>(cell.host ? *cell.host : *cell.symbol));
    Clip& clip = *clips_.back();
    runtime_.stage().addChild(clip);
    if (cell.kind.empty()) {
      clip.gotoAndStop(cell.frame);
    } else {
      clip.gotoAndStop(cell.kind);
      if (DisplayObject* g = clip.childByName("mortalityGraphic"); g && g->asClip())
        g->asClip()->gotoAndStop(cell.frame);
      if (o.boxes) showHidden(clip);
    }
    // Fit the picture's bounds into the cell, centred, never enlarged past four times; at a
    // fixed scale, only what would not fit is made smaller.
    const Rect b = clip.boundsIn(&clip);
    const float areaW = float(o.cellWidth - 2 * kMargin);
    const float areaH = float(o.cellHeight - kLabelHeight - 2 * kMargin);
    float s = 1;
    if (!b.empty && b.w > 0 && b.h > 0)
      s = std::min({areaW / b.w, areaH / b.h, o.scale > 0 ? o.scale : 4.0f});
    const float midX = b.empty ? 0 : b.x + b.w / 2, midY = b.empty ? 0 : b.y + b.h / 2;
    clip.setScaleX(s);
    clip.setScaleY(s);
    clip.setX(cx + kMargin + areaW / 2 - midX * s);
    clip.setY(cy + kMargin + areaH / 2 - midY * s);
  }

  // Every hidden child of the clip shown, at any depth: the hit areas.
  static void showHidden(Container& c) {
    for (DisplayObject* child : c.children()) {
      child->setVisible(true);
      if (Container* inner = child->asContainer()) showHidden(*inner);
    }
  }

  void placeLabels(const Cell& cell, float cx, float cy, const Options& o) {
    TextStyle name;
    name.size = 14;
    name.align = TextAlign::Center;
    name.color = Color::hex(0xf2e6c9);
    TextStyle detail = name;
    detail.size = 11;
    detail.color = Color::hex(0xb8ab92);
    std::string info =
        "frame " + std::to_string(cell.frame) + " of " + std::to_string(cell.symbol->totalFrames());
    if (const std::string* label = cell.symbol->exactLabelAt(cell.frame)) {
      info += "  \xe2\x80\x94  " + *label;
    } else if (const std::string& inherited = cell.symbol->labelAt(cell.frame);
               !inherited.empty()) {
      info += "  (" + inherited + ")";
    }
    const float top = cy + float(o.cellHeight - kLabelHeight);
    addText(cell.title.empty() ? cell.symbol->name() : cell.title, name, cx, top, float(o.cellWidth), 18);
    addText(info, detail, cx, top + 16, float(o.cellWidth), 16);
  }

  void addText(std::string text, TextStyle style, float x, float y, float w, float h) {
    texts_.push_back(std::make_unique<TextField>(std::move(text), style, w, h));
    texts_.back()->setX(x);
    texts_.back()->setY(y);
    runtime_.stage().addChild(*texts_.back());
  }

  Runtime& runtime_;
  int width_ = 0, height_ = 0;
  std::vector<std::unique_ptr<Mesh>> meshes_;
  std::vector<std::unique_ptr<Shape>> shapes_;
  std::vector<std::unique_ptr<Clip>> clips_;
  std::vector<std::unique_ptr<TextField>> texts_;
};

// Rows of cells into the sheet, each padded to the widest; answers the number of columns.
int appendRows(std::vector<std::vector<Cell>>& rows, std::vector<Cell>& cells) {
  size_t widest = 0;
  for (const auto& line : rows) widest = std::max(widest, line.size());
  for (auto& line : rows) {
    line.resize(widest);
    cells.insert(cells.end(), line.begin(), line.end());
  }
  return int(widest);
}

int run(const Options& o) {
  Runtime runtime;
  art::buildTestCard(runtime.library());  // not the game's, but a sampler of the toolkit
  art::buildSymbolLibrary(runtime.library());

  std::vector<Cell> cells;
  int columns = o.columns;
  if (o.foes) {
    const Symbol* enemy = runtime.library().find("mortalityLIB");
    if (!enemy) {
      std::fprintf(stderr, "gallery: --foes: the library has no enemy clip\n");
      return 1;
    }
    std::vector<std::vector<Cell>> rows;
    for (const art::FoeKindRow& row : art::kFoeKinds) {
      const Symbol* pic = runtime.library().find(row.picture);
      if (!pic) continue;
      // Frame 1 and every label, with a frame from the middle of each label's span.
      std::vector<int> frames{1};
      for (const auto& [frame, label] : pic->labels())
        if (frame != 1) frames.push_back(frame);
      std::vector<int> shown;
      for (size_t i = 0; i < frames.size(); ++i) {
        shown.push_back(frames[i]);
        const int end = i + 1 < frames.size() ? frames[i + 1] - 1 : pic->totalFrames();
        if (end - frames[i] >= 3) shown.push_back((frames[i] + end + 1) / 2);
      }
      std::vector<Cell> line;
      for (int f : shown) line.push_back(Cell{pic, f, std::string(row.label), std::string(row.label), enemy});
      rows.push_back(std::move(line));
    }
    columns = appendRows(rows, cells);
  } else if (o.dragon) {
    const Symbol* horse = runtime.library().find("deathHorse");
    if (!horse) {
      std::fprintf(stderr, "gallery: --dragon: the library has no horse clip\n");
      return 1;
    }
    // Each span runs from its label to the frame before the next label.
    std::vector<std::vector<Cell>> rows;
    for (const char* label : {"_morphin", "_flight", "_morphout", "_morphout_ground",
                              "_ban_flight_default", "_ban_flight_fall"}) {
      const int from = horse->frameOfLabel(label);
      if (from == 0) continue;
      int to = horse->totalFrames();
      for (const auto& [frame, other] : horse->labels())
        if (frame > from && frame - 1 < to) to = frame - 1;
      std::vector<Cell> line;
      for (int f = from; f <= to && line.size() < 16; f += 2) line.push_back(Cell{horse, f, {}, {}, nullptr});
      rows.push_back(std::move(line));
    }
    columns = appendRows(rows, cells);
  } else if (!o.symbol.empty()) {
    const Symbol* s = runtime.library().find(o.symbol);
    if (!s) {
      std::fprintf(stderr, "gallery: --symbol: no symbol named '%s' (%s)\n", o.symbol.c_str(),
                   kUsage);
      return 2;
    }
    const int last = std::min(o.lastFrame == 0 ? s->totalFrames() : o.lastFrame, s->totalFrames());
    if (o.firstFrame > last) {
      std::fprintf(stderr, "gallery: --frames: '%s' has %d frames (%s)\n", o.symbol.c_str(),
                   s->totalFrames(), kUsage);
      return 2;
    }
    for (int f = o.firstFrame; f <= last; ++f) cells.push_back(Cell{s, f, {}, {}, nullptr});
  } else {
    for (const Symbol* s : runtime.library().all()) cells.push_back(Cell{s, 1, {}, {}, nullptr});
  }
  if (cells.empty()) {
    std::fprintf(stderr, "gallery: the symbol library is empty\n");
    return 1;
  }
  if (columns <= 0) columns = std::min(int(cells.size()), 6);
  const int rows = (int(cells.size()) + columns - 1) / columns;
  if (1LL * columns * o.cellWidth > kMaxSheetSide || 1LL * rows * o.cellHeight > kMaxSheetSide) {
    std::fprintf(stderr, "gallery: --cell: a sheet of %d x %d cells of %d x %d is too large (%s)\n",
                 columns, rows, o.cellWidth, o.cellHeight, kUsage);
    return 2;
  }

  const Sheet sheet(runtime, o, cells, columns);
  const sdl::FontSet fonts(o.fonts, runtime.messages());
  sdl::SurfacePtr picture =
      sdl::renderStageToSurface(runtime, fonts, sheet.width(), sheet.height(), Affine{});
  if (!picture || !sdl::savePng(*picture, o.out, runtime.messages())) return 1;
  std::printf("gallery: %zu cells, %d x %d, written to %s\n", cells.size(), sheet.width(),
              sheet.height(), o.out.c_str());
  return 0;
}

}  // namespace
}  // namespace dusk::gallery

int main(int argc, char** argv) {
  using namespace dusk::gallery;
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]) == "--help" || std::string_view(argv[i]) == "-h") {
      std::printf("%s\n", kUsage);
      return 0;
    }
  }
  try {
    return run(parse(argc, argv));
  } catch (const UsageError& e) {
    std::fprintf(stderr, "gallery: %s (%s)\n", e.message.c_str(), kUsage);
    return 2;
  } catch (const std::exception& e) {
    // A fault in the art itself (say a malformed track) is reported, not a crash.
    std::fprintf(stderr, "gallery: %s\n", e.what());
    return 1;
  }
}
