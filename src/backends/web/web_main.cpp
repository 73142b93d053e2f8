// Dusklope in a browser page: the page passes its query options as the command line (the same
// options as the desktop's), and the browser's frame callback drives the window. The saves
// live in the browser's local storage.
//
// `--frames N` stops after N steps and prints the summary line with the state hash, as the
// headless mode does, so a scripted run in the page can be checked against the desktop's.

#include <emscripten.h>

#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/deferred_art.h"
#include "app/deferred_sounds.h"
#include "app/options.h"
#include "app/session.h"
#include "art/symbol_library.h"
#include "backends/sdl/sdl_backend.h"
#include "backends/web/local_storage.h"
#include "platform/display.h"
#include "platform/file_read.h"
#include "platform/messages.h"
#include "sound/sound_bank.h"

namespace {

// Opens the address in a new tab, never with a handle back to this page.
EM_JS(int, openInNewTab, (const char* url), {
  const w = window.open(UTF8ToString(url), "_blank", "noopener,noreferrer");
  return 1;
});

// Tells the page the run has ended (for the page's own scripts and tests).
EM_JS(void, announceEnd, (int status), {
  if (Module.onGameEnd) Module.onGameEnd(status);
});

// Tells the page its first frame is on the screen (the page notes when, from its load).
EM_JS(void, announceFirstFrame, (), {
  if (Module.onFirstFrame) Module.onFirstFrame();
});

// Tells the page the game is past its loading card (the desktop release's first screen, which
// moves on to the logo after a moment; a page that stays on it has stopped).
EM_JS(void, announcePastLoadingCard, (), {
  if (Module.onPastLoadingCard) Module.onPastLoadingCard();
});

// Whether an object called `name` is on the screen: it and everything holding it shown.
bool shows(const dusk::DisplayObject& o, std::string_view name) {
  if (!o.visible()) return false;
  if (o.name == name) return true;
  if (const dusk::Container* box = o.asContainer())
    for (const dusk::DisplayObject* child : box->children())
      if (shows(*child, name)) return true;
  return false;
}

// Whether a worker makes the pictures and sounds still to come (see art_worker.js); else the
// frames do.
bool artWorker = false;

// Everything the frame callback needs, on the heap: the browser's loop never returns to main.
struct WebGame {
  dusk::Options options;
  std::unique_ptr<dusk::DeferredArt> art;  // before the session: its library views art's bytes
  std::unique_ptr<dusk::DeferredSounds> sounds;  // and its sounds these sounds' room
  std::unique_ptr<dusk::Session> session;
  std::unique_ptr<dusk::SdlFrontEnd> front;
  bool over = false;
  bool pastLoadingCard = false;

  void end(int status) {
    over = true;
    emscripten_cancel_main_loop();
    status = session->finish(status, options.framesGiven);
    std::cout.flush();
    announceEnd(status);
  }

  void tick() {
    if (over) return;
    dusk::Runtime& rt = session->runtime();
    if (options.framesGiven && rt.stepCount() >= options.frames) return end(0);
    session->measureWhenDue(*front);
    const uint64_t before = rt.stepCount();
    const bool going = front->frame();
    if (rt.stepCount() != before) {
      if (before == 0) announceFirstFrame();
      if (!pastLoadingCard && !shows(rt.stage(), "loadingCard")) {
        pastLoadingCard = true;
        announcePastLoadingCard();
      }
      session->afterStep();
      if (auto line = session->watchLine()) std::cout << *line << std::endl;
    }
    if (!going) return end(0);
    if (rt.stepCount() != before) makeMoreArt();
  }

  // What to make next after start-up: the intro's pictures, then the sounds, then the other
  // families as a player meets them. For a worker, among those no worker has yet, and claimed.
  struct Next {
    int family = -1, sound = -1;
  };
  Next next(bool forWorker) {
    const int family = !art ? -1 : forWorker ? art->nextUnclaimed() : art->nextPending();
    const int sound = !sounds ? -1 : forWorker ? sounds->nextUnclaimed() : sounds->nextPending();
    Next n;
    if (family >= 0 && (size_t(family) == dusk::art::familiesAsMet().front() || sound < 0))
      n.family = family;
    else
      n.sound = sound;
    if (forWorker && n.family >= 0) art->claim(size_t(n.family));
    if (forWorker && n.sound >= 0) sounds->claim(size_t(n.sound));
    return n;
  }

  // After a frame, one more family of pictures or one more sound, so the rest are made before
  // they are wanted; a mesh wanted sooner is made when it is drawn or picked (the stage's
  // gate). Not while workers make them.
  void makeMoreArt() {
    if (artWorker) return;
    const Next n = next(false);
    if (n.family >= 0) art->make(size_t(n.family));
    if (n.sound >= 0) sounds->make(size_t(n.sound));
  }
};

// The pictures' heads the build packed into the page's files; null when they cannot be read.
std::shared_ptr<const dusk::AssetPack> readHeads() {
  struct alignas(dusk::AssetPack::kAlign) Block {
    std::byte bytes[dusk::AssetPack::kAlign];
  };
  static std::vector<Block> blocks;  // the pack views them for as long as the page lives
  std::string text, reason;
  if (!dusk::readWholeFile("/art-heads.pack", dusk::FileKinds::Regular, 16 << 20, text, reason)) {
    std::cerr << "dusklope: cannot read the pictures' heads: " << reason << "\n";
    return nullptr;
  }
  blocks.resize((text.size() + sizeof(Block) - 1) / sizeof(Block));
  std::memcpy(blocks.data(), text.data(), text.size());
  return dusk::AssetPack::fromMemory({blocks.data()->bytes, text.size()});
}

void tickGame(void* game) {
  static_cast<WebGame*>(game)->tick();
}

WebGame* theGame = nullptr;        // for the functions below, which the page's scripts call
std::vector<std::byte> madeBytes;  // what the art worker made last (a family, or a sound)

}  // namespace

// The art worker (the same module, never started): makes one family's items, head then bulk,
// and gives their sizes; null for no such family. They stay until duskForgetMade.
extern "C" EMSCRIPTEN_KEEPALIVE const std::byte* duskMakeFamily(int family, uint32_t* headSize,
                                                                uint32_t* bulkSize) {
  if (family < 0 || size_t(family) >= dusk::art::familyCount()) return nullptr;
  const dusk::EncodedLibrary items = dusk::art::makeFamilyItems(size_t(family));
  madeBytes.assign(items.head.begin(), items.head.end());
  madeBytes.insert(madeBytes.end(), items.bulk.begin(), items.bulk.end());
  *headSize = uint32_t(items.head.size());
  *bulkSize = uint32_t(items.bulk.size());
  return madeBytes.data();
}

extern "C" EMSCRIPTEN_KEEPALIVE void duskForgetMade() {
  std::vector<std::byte>().swap(madeBytes);
}

// The page: what a worker makes next, now handed to it: a family (0 or more), a sound (-2
// for sound 0, -3 for sound 1, ...), or -1 when nothing is left to hand out.
extern "C" EMSCRIPTEN_KEEPALIVE int duskClaimNext() {
  if (!theGame) return -1;
  const WebGame::Next n = theGame->next(true);
  return n.family >= 0 ? n.family : n.sound >= 0 ? -2 - n.sound : -1;
}

// The art worker: makes one sound's samples and gives their count; null for no such sound.
// They stay until duskForgetMade.
extern "C" EMSCRIPTEN_KEEPALIVE const int16_t* duskMakeSound(int sound, uint32_t* count) {
  const std::vector<std::string_view> names = dusk::sound::SoundBank::assetNames();
  if (sound < 0 || size_t(sound) >= names.size()) return nullptr;
  const dusk::Samples made = dusk::sound::SoundBank::make(names[size_t(sound)]);
  const auto* bytes = reinterpret_cast<const std::byte*>(made.data());
  madeBytes.assign(bytes, bytes + made.size() * sizeof(int16_t));
  *count = uint32_t(made.size());
  return reinterpret_cast<const int16_t*>(madeBytes.data());
}

// The page: a sound the worker made; 0 when it was not wanted or is not its length.
extern "C" EMSCRIPTEN_KEEPALIVE int duskTakeSound(int sound, const int16_t* samples,
                                                  uint32_t count) {
  if (!theGame || !theGame->sounds || sound < 0) return 0;
  return theGame->sounds->fill(size_t(sound), {samples, count}) ? 1 : 0;
}

// The page: whether a worker makes the families still to come (else the frames make them).
extern "C" EMSCRIPTEN_KEEPALIVE void duskArtWorker(int on) {
  artWorker = on != 0;
}

// The page: a family the worker made; 0 when it was not wanted (made meanwhile) or does not fit.
extern "C" EMSCRIPTEN_KEEPALIVE int duskTakeFamily(int family, const std::byte* head,
                                                   uint32_t headSize, const std::byte* bulk,
                                                   uint32_t bulkSize) {
  if (!theGame || !theGame->art || family < 0) return 0;
  return theGame->art->fill(size_t(family), {head, headSize}, {bulk, bulkSize}) ? 1 : 0;
}

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  dusk::ParseResult parsed = dusk::parseOptions(args);
  if (!parsed.error.empty()) {
    std::cerr << "dusklope: " << dusk::printable(parsed.error) << "\n";
    announceEnd(2);
    return 2;
  }
  auto* game = new WebGame();  // lives as long as the page
  theGame = game;
  game->options = parsed.options;
  game->options.headless = false;
  int status = 0;
  // The pictures start from their heads and the sounds from their lengths, packed into the
  // page; their bytes are made after the first frame.
  const auto assets = [game](dusk::Library& library) {
    const std::shared_ptr<const dusk::AssetPack> heads = readHeads();
    game->art = std::make_unique<dusk::DeferredArt>(library, heads);
    if (!game->art->problem().empty())
      std::cerr << "dusklope: " << game->art->problem() << "; making those pictures now\n";
    game->sounds = std::make_unique<dusk::DeferredSounds>(heads);
    return game->sounds->makeBank();
  };
  game->session = dusk::Session::make(
      game->options, argv[0], status, [] { return std::make_unique<dusk::web::LocalStorage>(); },
      assets);
  if (!game->session) {
    announceEnd(status);
    return status;
  }
  dusk::Runtime& rt = game->session->runtime();
  dusk::Session& session = *game->session;
  // Pictures still to come are made when a frame is about to draw them or a press to pick them.
  dusk::SdlOptions window = session.windowOptions();
  if (game->art->pending() > 0) {
    const dusk::MeshGate gate = [art = game->art.get()](const dusk::Mesh& mesh) {
      if (art->pending() > 0) art->ensure(mesh);
    };
    rt.stage().setMeshGate(gate);
    window.meshGate = gate;
  }
  game->front =
      std::make_unique<dusk::SdlFrontEnd>(rt, window, [&session] { session.beforeStep(); });
  if (!game->front->ok()) {
    announceEnd(1);
    return 1;
  }
  rt.services().setUrlOpener([](const std::string& url) { return openInNewTab(url.c_str()); });
  // Called at the display's rate; a step is taken only when one is due, so the game keeps its
  // own rate whatever the display's.
  emscripten_set_main_loop_arg(tickGame, game, 0, 1);
  return 0;
}
