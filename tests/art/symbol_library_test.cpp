#include "art/symbol_library.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "app/temp_folder.h"
#include "platform/library_pack.h"

namespace dusk::art {
namespace {

// Everything a library holds, compared field by field; symbols that place symbols are compared
// by the placed symbol's name.
void expectSameLibrary(const Library& a, const Library& b) {
  const std::vector<const Symbol*> sa = a.all(), sb = b.all();
  ASSERT_EQ(sa.size(), sb.size());
  for (size_t i = 0; i < sa.size(); ++i) {
    const Symbol& x = *sa[i];
    const Symbol& y = *sb[i];
    SCOPED_TRACE(x.name());
    ASSERT_EQ(x.name(), y.name());
    ASSERT_EQ(x.totalFrames(), y.totalFrames());
    ASSERT_EQ(x.labels(), y.labels());
    for (int f = 1; f <= x.totalFrames(); ++f) {
      ASSERT_EQ(x.stopsAt(f), y.stopsAt(f)) << f;
      ASSERT_EQ(x.frameScript(f) != nullptr, y.frameScript(f) != nullptr) << f;
    }
    ASSERT_EQ(x.placements().size(), y.placements().size());
    for (size_t k = 0; k < x.placements().size(); ++k) {
      const Placement& p = x.placements()[k];
      const Placement& q = y.placements()[k];
      SCOPED_TRACE(p.name);
      ASSERT_EQ(p.kind, q.kind);
      ASSERT_EQ(p.name, q.name);
      ASSERT_EQ(p.text, q.text);
      ASSERT_EQ(p.textStyle.size, q.textStyle.size);
      ASSERT_EQ(p.textStyle.color, q.textStyle.color);
      ASSERT_EQ(p.firstFrame, q.firstFrame);
      ASSERT_EQ(p.lastFrame, q.lastFrame);
      ASSERT_EQ(p.startFrame, q.startFrame);
      ASSERT_EQ(p.visible, q.visible);
      ASSERT_EQ(p.mouseEnabled, q.mouseEnabled);
      ASSERT_EQ(p.buttonMode, q.buttonMode);
      ASSERT_EQ(p.track.size(), q.track.size());
      for (size_t t = 0; t < p.track.size(); ++t) {
        ASSERT_EQ(p.track[t].x, q.track[t].x);
        ASSERT_EQ(p.track[t].rotation, q.track[t].rotation);
        ASSERT_EQ(p.track[t].alpha, q.track[t].alpha);
      }
      ASSERT_EQ(p.symbol == nullptr, q.symbol == nullptr);
      if (p.symbol) {
        ASSERT_EQ(p.symbol->name(), q.symbol->name());
      }
      ASSERT_EQ(p.mesh == nullptr, q.mesh == nullptr);
      if (p.mesh) {
        ASSERT_TRUE(p.mesh->vertices == q.mesh->vertices);
        ASSERT_TRUE(p.mesh->indices == q.mesh->indices);
        ASSERT_EQ(p.mesh->bounds.x, q.mesh->bounds.x);
        ASSERT_EQ(p.mesh->bounds.w, q.mesh->bounds.w);
        ASSERT_EQ(p.mesh->bounds.empty, q.mesh->bounds.empty);
      }
    }
  }
}

// The library made here on threads, and a pack baked from the same code: made once.
class SymbolLibraryPack : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    reference_ = std::make_unique<Library>();
    buildSymbolLibrary(*reference_);
    pack_ = std::make_unique<AssetPackWriter>();
    bakeSymbolLibrary(*pack_);
  }
  static void TearDownTestSuite() {
    reference_.reset();
    pack_.reset();
  }
  // The baked pack, after `change`, written to a file and opened as start-up opens it.
  static std::shared_ptr<const AssetPack> openPack(
      const std::function<void(AssetPackWriter&)>& change = {}) {
    AssetPackWriter w = *pack_;
    if (change) change(w);
    std::string problem;
    EXPECT_TRUE(w.write(dir_.path() / "art.pack", &problem)) << problem;
    return AssetPack::open(dir_.path() / "art.pack");
  }
  static std::unique_ptr<Library> reference_;
  static std::unique_ptr<AssetPackWriter> pack_;
  static TempFolder dir_;
};
std::unique_ptr<Library> SymbolLibraryPack::reference_;
std::unique_ptr<AssetPackWriter> SymbolLibraryPack::pack_;
TempFolder SymbolLibraryPack::dir_("art-pack");

TEST_F(SymbolLibraryPack, WithoutThreadsOrFromAGoodPackTheLibraryIsTheSame) {
  {
    Library lib;
    AssetSource source;
    source.threads = false;
    const AssetUse use = buildSymbolLibrary(lib, source);
    EXPECT_EQ(use.made, familyCount());
    expectSameLibrary(*reference_, lib);
  }
  AssetSource source;
  source.pack = openPack();
  ASSERT_EQ(source.pack->problem(), "");
  Library lib;
  const AssetUse use = buildSymbolLibrary(lib, source);
  EXPECT_EQ(use.fromPack, familyCount());
  EXPECT_EQ(use.made, 0u);
  expectSameLibrary(*reference_, lib);
  // The pack's meshes are viewed where they lie, not copied; the stage layout's own boxes are
  // made here.
  size_t viewed = 0;
  for (const Mesh* m : lib.meshes()) viewed += m->vertices.isView();
  EXPECT_GT(viewed, lib.meshes().size() / 2);
}

TEST_F(SymbolLibraryPack, StaleDamagedOrMissingItemsAreMadeAgain) {
  // Family 0's head is stored under its key but is not a library; family 1's is missing, as if
  // the pack were made by other code; family 2 lost its bulk. The rest come from the pack.
  const auto pack = openPack([](AssetPackWriter& w) {
    w.add(familyKey(0, FamilyPart::Head), std::vector<std::byte>(64, std::byte{7}));
    w.remove(familyKey(1, FamilyPart::Head));
    w.add(familyKey(2, FamilyPart::Bulk), {});
  });
  AssetSource source;
  source.pack = pack;
  for (bool threads : {true, false}) {
    source.threads = threads;
    Library lib;
    const AssetUse use = buildSymbolLibrary(lib, source);
    EXPECT_EQ(use.made, 3u);
    EXPECT_EQ(use.fromPack, familyCount() - 3);
    expectSameLibrary(*reference_, lib);
  }
}

TEST_F(SymbolLibraryPack, ADamagedPackFileMakesEverything) {
  openPack();
  // Cut the file short: the pack no longer opens, and every family is made.
  std::filesystem::resize_file(dir_.path() / "art.pack",
                               std::filesystem::file_size(dir_.path() / "art.pack") - 1);
  AssetSource source;
  source.pack = AssetPack::open(dir_.path() / "art.pack");
  EXPECT_NE(source.pack->problem(), "");
  Library lib;
  EXPECT_EQ(buildSymbolLibrary(lib, source).made, familyCount());
  expectSameLibrary(*reference_, lib);
}

}  // namespace
}  // namespace dusk::art
