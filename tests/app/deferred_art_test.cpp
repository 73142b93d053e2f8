// Pictures read from their heads at start-up and made afterwards end up as if made at once.

#include "app/deferred_art.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <memory>
#include <span>
#include <vector>

#include "art/symbol_library.h"
#include "platform/library_pack.h"

namespace dusk {
namespace {

bool sameMesh(const Mesh& a, const Mesh& b) {
  return a.vertices == b.vertices && a.indices == b.indices;
}

// Every family made at once, and the heads the page ships: made once for the suite.
class DeferredArtTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    reference_ = std::make_unique<Library>();
    art::buildSymbolLibrary(*reference_);
    writer_ = std::make_unique<AssetPackWriter>();
    DeferredArt::bakeHeads(*writer_);
    headBytes_ = std::make_unique<std::vector<std::byte>>(writer_->bytes());
  }
  static void TearDownTestSuite() {
    reference_.reset();
    headBytes_.reset();
    writer_.reset();
  }
  // The heads as the page reads them, optionally without one family's head.
  static std::shared_ptr<const AssetPack> heads(int without = -1) {
    if (without < 0) return AssetPack::fromMemory(aligned(*headBytes_));
    AssetPackWriter w = *writer_;
    w.remove(art::familyKey(size_t(without), art::FamilyPart::Head));
    static std::vector<std::byte> lacking;
    lacking = w.bytes();
    return AssetPack::fromMemory(aligned(lacking));
  }
  static std::span<const std::byte> aligned(const std::vector<std::byte>& bytes) {
    static std::vector<std::unique_ptr<std::vector<std::max_align_t>>> keep;
    keep.push_back(std::make_unique<std::vector<std::max_align_t>>(
        (bytes.size() + sizeof(std::max_align_t) - 1) / sizeof(std::max_align_t)));
    std::memcpy(keep.back()->data(), bytes.data(), bytes.size());
    return {reinterpret_cast<const std::byte*>(keep.back()->data()), bytes.size()};
  }
  // Meshes of the two libraries, pair by pair, that differ in vertices or indices.
  static size_t differing(const Library& lib) {
    const auto a = reference_->meshes(), b = lib.meshes();
    size_t n = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) n += !sameMesh(*a[i], *b[i]);
    return n + (a.size() > b.size() ? a.size() - b.size() : b.size() - a.size());
  }
  static std::unique_ptr<Library> reference_;
  static std::unique_ptr<std::vector<std::byte>> headBytes_;
  static std::unique_ptr<AssetPackWriter> writer_;
};
std::unique_ptr<AssetPackWriter> DeferredArtTest::writer_;
std::unique_ptr<Library> DeferredArtTest::reference_;
std::unique_ptr<std::vector<std::byte>> DeferredArtTest::headBytes_;

TEST_F(DeferredArtTest, BootsWithEverySymbolAndBoundThenMakesEachFamilyOnceAsked) {
  Library lib;
  DeferredArt art(lib, heads());
  EXPECT_EQ(art.problem(), "");
  ASSERT_EQ(art.pending(), art::familyCount());
  const auto want = reference_->all(), got = lib.all();
  ASSERT_EQ(want.size(), got.size());
  for (size_t i = 0; i < want.size(); ++i) {
    ASSERT_EQ(want[i]->name(), got[i]->name());
    ASSERT_EQ(want[i]->placements().size(), got[i]->placements().size()) << want[i]->name();
  }
  const auto a = reference_->meshes(), b = lib.meshes();
  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); ++i) {
    ASSERT_EQ(a[i]->bounds.x, b[i]->bounds.x);
    ASSERT_EQ(a[i]->bounds.h, b[i]->bounds.h);
    ASSERT_EQ(a[i]->vertices.size(), b[i]->vertices.size());
  }

  // Asking for one mesh of a family makes that family alone; the others follow in turn.
  size_t last = b.size();
  while (last-- > 0 && !(b[last]->vertices.isView() && !b[last]->vertices.empty())) {
  }
  ASSERT_LT(last, b.size());
  art.ensure(*b[last]);
  EXPECT_EQ(art.pending(), art::familyCount() - 1);
  EXPECT_TRUE(sameMesh(*a[last], *b[last]));
  art.ensure(*b[last]);
  EXPECT_EQ(art.pending(), art::familyCount() - 1) << "a made family is not made again";
  while (art.nextPending() >= 0) art.make(size_t(art.nextPending()));
  EXPECT_EQ(differing(lib), 0u);
}

TEST_F(DeferredArtTest, TakesAFamilyMadeElsewhereOnlyAtItsOwnSize) {
  Library lib;
  DeferredArt art(lib, heads());
  const EncodedLibrary made = art::makeFamilyItems(1);
  EXPECT_FALSE(art.fill(1, made.head, std::span(made.bulk).first(made.bulk.size() - 1)));
  EXPECT_FALSE(art.fill(art::familyCount(), made.head, made.bulk));
  EXPECT_TRUE(art.fill(1, made.head, made.bulk));
  EXPECT_FALSE(art.fill(1, made.head, made.bulk)) << "already made";
  EXPECT_EQ(art.pending(), art::familyCount() - 1);
  EXPECT_EQ(art.nextPending(), 0);
}

// Workers side by side each take the next family no worker has, in the order a player meets
// them; the frames' own making still takes the first one still to come, claimed or not.
TEST_F(DeferredArtTest, WorkersTakeTheFamiliesAsMetEachOnce) {
  Library lib;
  DeferredArt art(lib, heads());
  const std::span<const size_t> order = art::familiesAsMet();
  ASSERT_EQ(order.size(), art::familyCount());
  std::vector<int> handed;
  for (int f = art.nextUnclaimed(); f >= 0; f = art.nextUnclaimed()) {
    EXPECT_TRUE(art.claim(size_t(f)));
    EXPECT_FALSE(art.claim(size_t(f))) << "handed out twice";
    handed.push_back(f);
  }
  EXPECT_EQ(handed, std::vector<int>(order.begin(), order.end()));
  EXPECT_EQ(art.nextPending(), int(order[0])) << "claims do not hide it from the frames";
  art.make(order[0]);
  EXPECT_FALSE(art.claim(order[0])) << "made already";
  EXPECT_EQ(art.nextPending(), int(order[1]));
}

TEST_F(DeferredArtTest, AFamilyTheHeadsLackIsMadeAtOnceAndSaidSo) {
  Library lib;
  DeferredArt art(lib, heads(2));
  EXPECT_EQ(art.pending(), art::familyCount() - 1);
  EXPECT_NE(art.problem().find("1 of"), std::string::npos) << art.problem();
  while (art.nextPending() >= 0) art.make(size_t(art.nextPending()));
  EXPECT_EQ(differing(lib), 0u);

  Library none;
  DeferredArt without(none, nullptr);
  EXPECT_EQ(without.pending(), 0u);
  EXPECT_NE(without.problem(), "");
  EXPECT_EQ(differing(none), 0u);
}

}  // namespace
}  // namespace dusk
