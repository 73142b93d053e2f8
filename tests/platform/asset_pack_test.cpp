/*
 * Checks the asset pack from writer to mapped reader, then the key hash, the mesh containers and
 * the library encoding. The pack tests build bytes with AssetPackWriter, put them in a temporary
 * folder, open them and look items up by key. A pack that cannot be opened still comes back as an
 * object, empty and with its reason in problem(). The library tests encode the sample from
 * fillSample() into a head and a bulk part, and decode these into a fresh Library.
 */
#include "platform/asset_pack.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <fstream>
#include <functional>
#include <future>

#include "app/temp_folder.h"
#include "platform/library_pack.h"
#include "platform/mesh.h"
#include "platform/symbol.h"

namespace dusk {
namespace {

// The characters go in without a closing zero, so "seven" gives five bytes and the sizes read back
// can be compared exactly.
std::vector<std::byte> bytesOf(std::string_view s) {
  const auto* p = reinterpret_cast<const std::byte*>(s.data());
  return {p, p + s.size()};
}

std::string textOf(std::span<const std::byte> b) {
  return {reinterpret_cast<const char*>(b.data()), b.size()};
}

// Goes round AssetPackWriter so that damaged bytes reach the disk as they are. The stream is a
// temporary that closes at the end of the statement, so the file is complete when the caller opens
// it.
void writeFile(const std::filesystem::path& f, const std::vector<std::byte>& b) {
  std::ofstream(f, std::ios::binary)
      .write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
}

// Holds three items whose keys are added out of order: 7, 3, 5. Key 5 is stored with no bytes,
// which tests the empty item beside a key that is absent.
AssetPackWriter twoItems() {
  AssetPackWriter w;
  w.add(7, bytesOf("seven"));
  w.add(3, bytesOf(std::string(100000, 'x')));  // spans many read buffers and pages
  w.add(5, {});
  return w;
}

TEST(AssetPack, ReadsBackEveryItemByKeyAlignedAndNothingElse) {
  TempFolder dir("pack");
  const auto file = dir.path() / "p.pack";
  std::string problem;
  ASSERT_TRUE(twoItems().write(file, &problem)) << problem;
  const auto pack = AssetPack::open(file);
  EXPECT_EQ(pack->problem(), "");
  EXPECT_EQ(pack->size(), 3u);
  EXPECT_EQ(textOf(pack->find(7)), "seven");
  EXPECT_EQ(textOf(pack->find(3)), std::string(100000, 'x'));
  EXPECT_EQ(reinterpret_cast<uintptr_t>(pack->find(3).data()) % AssetPack::kAlign, 0u);
  // A stored empty item and an absent key read the same through find(); that key 5 was stored
  // shows in size() being 3.
  EXPECT_TRUE(pack->find(5).empty());
  EXPECT_TRUE(pack->find(4).empty());
  pack->release(pack->find(3));  // its pages go; reading again brings them back from the file
  EXPECT_EQ(textOf(pack->find(3)), std::string(100000, 'x'));
  // Bytes that are not the pack's (a copy on the heap) are never let go.
  const std::vector<std::byte> copy(pack->find(3).begin(), pack->find(3).end());
  pack->release(copy);
  EXPECT_EQ(textOf(copy), std::string(100000, 'x'));
}

TEST(AssetPack, ADamagedPackOpensEmptyAndSaysWhy) {
  const std::vector<std::byte> good = twoItems().bytes();
  struct Case {
    const char* label;
    std::function<void(std::vector<std::byte>&)> damage;
  };
  // The first four cases change the length and the last four keep it, so a check of the size alone
  // would not catch them all. The ^= cases flip bits, which changes the byte whatever it held.
  const Case cases[] = {
      {"empty", [](auto& b) { b.clear(); }},
      {"cut to half a header", [](auto& b) { b.resize(10); }},
      {"last byte cut", [](auto& b) { b.pop_back(); }},
      {"a byte more", [](auto& b) { b.push_back(std::byte{0}); }},
      {"not a pack", [](auto& b) { b[0] = std::byte{'X'}; }},
      {"another format", [](auto& b) { b[8] = std::byte{99}; }},
      {"item table damaged", [](auto& b) { b[40] ^= std::byte{1}; }},
      {"item damaged", [](auto& b) { b[b.size() - 100] ^= std::byte{0x10}; }},
  };
  TempFolder dir("pack");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Each case damages a new copy, so the damages do not add up.
    std::vector<std::byte> bad = good;
    c.damage(bad);
    const auto file = dir.path() / "bad.pack";
    writeFile(file, bad);
    const auto pack = AssetPack::open(file);
    EXPECT_TRUE(pack->empty());
    EXPECT_NE(pack->problem(), "");
    // Looking up a key in a pack that failed to open must stay possible and find nothing.
    EXPECT_TRUE(pack->find(7).empty());
  }
  const auto missing = AssetPack::open(dir.path() / "none.pack");
  EXPECT_TRUE(missing->empty());
  EXPECT_NE(missing->problem().find("there is no"), std::string::npos) << missing->problem();
}

// Anything but a regular file is refused at once with what it is; a pipe that nobody writes to
// is not waited for.
TEST(AssetPack, APipeOrAFolderIsRefusedAtOnceAndSaysWhatItIs) {
  TempFolder dir("pack");
  const auto pipe = dir.path() / "pipe.pack", folder = dir.path() / "folder.pack";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  std::filesystem::create_directory(folder);
  for (const auto& [file, kind] : {std::pair{pipe, "a pipe"}, std::pair{folder, "a folder"}}) {
    // Opening a pipe for reading normally blocks until a writer appears. On its own thread such a
    // wait becomes a reported failure after 20 seconds instead of a test run that hangs.
    auto opened = std::async(std::launch::async, [f = file] { return AssetPack::open(f); });
    if (opened.wait_for(std::chrono::seconds(20)) == std::future_status::timeout) {
      ADD_FAILURE() << "opening " << kind << " waits";
      // Without a writer the wait below, and the future's destructor too, would block for good.
      // O_NONBLOCK keeps this open itself from waiting.
      const int writer = ::open(file.c_str(), O_WRONLY | O_NONBLOCK);  // lets it go
      opened.wait();
      ::close(writer);
    }
    const auto pack = opened.get();
    EXPECT_TRUE(pack->empty());
    EXPECT_NE(pack->problem().find(std::string("it is ") + kind + ", not a file"),
              std::string::npos)
        << pack->problem();
  }
}

// A pack cut short under a running program (copied over in place, not replaced) cannot be read
// where its pages went: the program ends with one line saying so, not with a bare SIGBUS.
TEST(AssetPackDeathTest, APackCutShortWhileMappedEndsTheProgramWithOneLine) {
  // In this style the child starts the test program afresh and runs this test again up to the
  // death check, rather than going on from a fork of a process that may have threads.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  TempFolder dir("pack");
  const auto file = dir.path() / "p.pack";
  ASSERT_TRUE(twoItems().write(file, nullptr));
  // The exit codes tell the outcomes apart: 3 if the pack did not open, 4 if the read went
  // through, 1 for the expected end. The volatile read keeps the compiler from dropping the access
  // that has to fault.
  EXPECT_EXIT(
      {
        const auto pack = AssetPack::open(file);
        if (!pack->problem().empty()) std::_Exit(3);
        std::filesystem::resize_file(file, 0);
        volatile std::byte last = pack->find(3).back();
        (void)last;
        std::_Exit(4);  // read what is no longer there: not reached
      },
      ::testing::ExitedWithCode(1), "asset pack .*p.pack was cut short while the game was running");
}

// The bake writes a new file and renames it over the old: a program that has the old pack
// mapped reads it on, whole.
TEST(AssetPack, WritingAPackOverAnOpenOneLeavesTheOpenOneWhole) {
  TempFolder dir("pack");
  const auto file = dir.path() / "p.pack";
  ASSERT_TRUE(twoItems().write(file, nullptr));
  const auto old = AssetPack::open(file);
  AssetPackWriter smaller;
  smaller.add(1, bytesOf("one"));
  ASSERT_TRUE(smaller.write(file, nullptr));
  // The new file has no key 3, so this text can come only from the old mapping.
  EXPECT_EQ(textOf(old->find(3)), std::string(100000, 'x'));
  EXPECT_EQ(textOf(AssetPack::open(file)->find(1)), "one");
}

TEST(AssetPack, AnItemWithTwoWordsSwappedIsDamaged) {
  // Words 0 and 4 share a lane of the checksum: only where each word lies tells them apart.
  std::string text;
  // Ten words of eight equal letters, 80 bytes in all: word 0 is all A, word 4 all E.
  for (char c : std::string("ABCDEFGHIJ")) text += std::string(8, c);
  AssetPackWriter w;
  w.add(1, bytesOf(text));
  std::vector<std::byte> bytes = w.bytes();
  const std::vector<std::byte> first = bytesOf(text.substr(0, 8));
  // Finds the item by its first word, so the test needs no knowledge of where the pack places its
  // items.
  const auto at = std::search(bytes.begin(), bytes.end(), first.begin(), first.end());
  ASSERT_NE(at, bytes.end());
  // Byte 32 is where word 4 begins (4 * 8). The swap keeps the length and the set of bytes, so a
  // plain sum would not notice it.
  std::swap_ranges(at, at + 8, at + 32);
  TempFolder dir("pack");
  writeFile(dir.path() / "swapped.pack", bytes);
  EXPECT_TRUE(AssetPack::open(dir.path() / "swapped.pack")->empty());
}

TEST(AssetPack, KeysTellTheirPartsApart) {
  // Both sides join to "abc", so the key must also depend on where each part ends.
  EXPECT_NE(KeyHasher().add("ab").add("c").key(), KeyHasher().add("a").add("bc").key());
  // Equal as numbers, but of different types, and the type must count.
  EXPECT_NE(KeyHasher().add(1.0).key(), KeyHasher().add(uint64_t(1)).key());
  EXPECT_EQ(KeyHasher().add("a").add(2.5).key(), KeyHasher().add("a").add(2.5).key());
}

TEST(MeshIndices, AreStoredInSixteenBitsOnlyWhereEveryIndexFits) {
  // 65535 is the largest value sixteen bits hold; 65536 would wrap to 0. The largest index decides
  // the width, not how many there are.
  Mesh small;
  small.indices = {0, 1, 65535};
  small.pack();
  EXPECT_EQ(small.indices.bytesPerIndex(), 2);
  EXPECT_EQ(small.indices[2], 65535);
  Mesh big;
  big.indices = {0, 1, 65536};
  big.pack();
  EXPECT_EQ(big.indices.bytesPerIndex(), 4);
  EXPECT_EQ(big.indices[2], 65536);
  // Editing a packed range widens it again and keeps what it held.
  small.indices.push_back(70000);
  // Kept in sixteen bits, 70000 would have come back as 4464 (70000 - 65536).
  EXPECT_EQ(std::vector<int>(small.indices.begin(), small.indices.end()),
            (std::vector<int>{0, 1, 65535, 70000}));
}

TEST(MeshVertices, EditingAViewCopiesItAndLeavesTheViewedElementsAlone) {
  const MeshVertex kept[] = {{1, 2, {}}, {3, 4, {}}};
  MeshVertices v = MeshVertices::view(kept, 2);
  // Taken before the edit, so it still looks at the same array as v did; the write below must
  // reach neither.
  const MeshVertices copy = v;
  EXPECT_TRUE(copy.isView());
  v[0].x = 9;
  EXPECT_FALSE(v.isView());
  EXPECT_EQ(v[0].x, 9);
  EXPECT_EQ(kept[0].x, 1);
  EXPECT_EQ(copy[0].x, 1);
}

// A small library with every kind of placement, labels, stops and tracks.
void fillSample(Library& lib) {
  Mesh tri;
  tri.vertices = {{0, 0, Color::hex(0x102030)}, {10, 0, {}}, {0, 10, {}}};
  tri.indices = {0, 1, 2};
  // Placements must point at the library's own mesh, which addMesh returns; encodeLibrary throws
  // for a pointer to the local one.
  const Mesh* m = lib.addMesh(tri);
  Symbol& inner = lib.define("inner", 3);
  inner.addLabel("go", 1);
  inner.addLabel("again", 1);  // two on one frame: the later is the frame's label
  inner.addStop(3);
  Placement shape;
  shape.mesh = m;
  shape.lastFrame = 3;
  shape.track = {{1, 2, 30, 1, 1, 0.5f}, {4, 5, 60, 2, 2, 1}};
  inner.place(shape);
  // The reference to inner is used again below, so defining another symbol must not move those
  // already there.
  Symbol& outer = lib.define("outer", 2);
  Placement child;
  child.kind = PlacementKind::Clip;
  child.name = "kid";
  child.symbol = &inner;
  child.startFrame = 2;
  // These two flags are false while mouseEnabled is left alone and expected back as true, so a
  // mix-up among the flags would show.
  child.startPlaying = false;
  child.visible = false;
  child.lastFrame = 2;
  outer.place(child);
  Placement text;
  text.kind = PlacementKind::Text;
  text.name = "caption";
  text.text = "Hello";
  text.textStyle.face = FontFace::Title;
  text.textStyle.align = TextAlign::Right;
  text.textStyle.multiline = true;
  text.textWidth = 321;
  outer.place(text);
}

TEST(LibraryPack, ARoundTripKeepsEveryDetailAndViewsTheMeshes) {
  Library lib;
  fillSample(lib);
  // The decoded meshes are views into these bytes, so item has to outlive the library decoded from
  // it.
  const EncodedLibrary item = encodeLibrary(lib);
  Library back;
  ASSERT_TRUE(decodeLibrary(item.head, item.bulk, back));
  const Symbol* inner = back.find("inner");
  const Symbol* outer = back.find("outer");
  ASSERT_TRUE(inner && outer);
  EXPECT_EQ(inner->labels(), lib.find("inner")->labels());
  // The labels sit on frame 1; frame 2 has none of its own and answers with the last one before
  // it.
  EXPECT_EQ(inner->labelAt(2), "again");
  EXPECT_TRUE(inner->stopsAt(3));
  EXPECT_FALSE(inner->stopsAt(2));
  const Placement& shape = inner->placements().at(0);
  ASSERT_NE(shape.mesh, nullptr);
  EXPECT_TRUE(shape.mesh->vertices.isView());
  EXPECT_TRUE(shape.mesh->vertices == lib.meshes()[0]->vertices);
  EXPECT_TRUE(shape.mesh->indices == lib.meshes()[0]->indices);
  // The triangle's x values run from 0 to 10.
  EXPECT_EQ(shape.mesh->bounds.w, 10);
  EXPECT_EQ(shape.track.size(), 2u);
  EXPECT_EQ(shape.track[1].rotation, 60);
  const Placement& child = outer->placements().at(0);
  // The link must lead to the symbol in the decoded library, not to the one in lib.
  EXPECT_EQ(child.symbol, inner);
  EXPECT_EQ(child.startFrame, 2);
  EXPECT_FALSE(child.startPlaying);
  EXPECT_FALSE(child.visible);
  EXPECT_TRUE(child.mouseEnabled);
  const Placement& text = outer->placements().at(1);
  EXPECT_EQ(text.text, "Hello");
  EXPECT_EQ(text.textStyle.face, FontFace::Title);
  EXPECT_EQ(text.textStyle.align, TextAlign::Right);
  EXPECT_TRUE(text.textStyle.multiline);
  EXPECT_EQ(text.textWidth, 321);
}

TEST(LibraryPack, DamagedItemsAreRefusedAndLeaveTheLibraryAsItWas) {
  Library lib;
  fillSample(lib);
  const EncodedLibrary item = encodeLibrary(lib);
  // Steps of 7 share no factor with field sizes of 2, 4 or 8 bytes, so the cuts also fall inside
  // fields. The loop stops short of the full length, which would decode.
  for (size_t cut = 0; cut < item.head.size(); cut += 7) {
    Library back;
    EXPECT_FALSE(decodeLibrary(std::span(item.head).first(cut), item.bulk, back)) << cut;
    // A refused head must leave nothing half decoded behind, neither symbols nor meshes.
    EXPECT_TRUE(back.all().empty());
    EXPECT_TRUE(back.meshes().empty());
  }
  Library noBulk;
  // The head is whole here, so the refusal has to come from the bulk being one byte short.
  EXPECT_FALSE(decodeLibrary(item.head, std::span(item.bulk).first(item.bulk.size() - 1), noBulk));
}

TEST(LibraryPack, ALibraryThatCannotBeStoredIsAnError) {
  Library scripted;
  // A frame script is a function of the running program and has no form in bytes, so encoding must
  // throw rather than drop it silently.
  scripted.define("s", 2).setFrameScript(1, [](Clip&) {});
  EXPECT_THROW(encodeLibrary(scripted), LibraryEncodeError);
  Library elsewhere;
  Mesh outside;
  Placement p;
  p.mesh = &outside;  // not one of the library's meshes
  elsewhere.define("s").place(p);
  EXPECT_THROW(encodeLibrary(elsewhere), LibraryEncodeError);
}

}  // namespace
}  // namespace dusk
