#include "backends/sdl/sdl_backend.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>

#include "backends/sdl/audio_device.h"
#include "backends/sdl/finger_input.h"
#include "backends/sdl/font_set.h"
#include "backends/sdl/frame_blend.h"
#include "backends/sdl/frame_pacer.h"
#include "backends/sdl/frame_stats.h"
#include "backends/sdl/gamepad.h"
#include "backends/sdl/input_mapping.h"
#include "backends/sdl/pad_focus.h"
#include "backends/sdl/screen_fade.h"
#include "backends/sdl/sdl_handles.h"
#include "backends/sdl/software_render.h"
#include "backends/sdl/stage_renderer.h"
#include "backends/sdl/virtual_pad.h"
#include "platform/stage.h"

namespace dusk {

namespace {

using namespace dusk::sdl;

constexpr int kMinWindowWidth = 400;
constexpr int kMinWindowHeight = 240;

// A file name for the next capture in the current folder that does not overwrite an older one.
std::filesystem::path nextCaptureName() {
  for (int n = 1;; ++n) {
    std::filesystem::path p = "dusklope-" + std::to_string(n) + ".png";
    std::error_code ec;
    if (!std::filesystem::exists(p, ec) && !ec) return p;
    if (n >= 100000) return p;  // a folder this full: overwrite the last rather than spin
  }
}

// The stage rasterized directly at `scale` times its own size, so a larger capture is sharper,
// not magnified.
// `focus`, when given, is drawn around as the window draws a controller's focus.
bool capture(Runtime& runtime, const FontSet& fonts, const std::filesystem::path& out,
             int scale = 1, const DisplayObject* focus = nullptr) {
  const float s = float(scale);
  SurfacePtr picture = renderStageToSurface(runtime, fonts, int(kStageWidth * s),
                                            int(kStageHeight * s), Affine::scale(s, s));
  if (picture && focus) {
    RendererPtr r(SDL_CreateSoftwareRenderer(picture.get()));
    if (r) {
      drawPadFocus(r.get(), Affine::scale(s, s).apply(focus->boundsIn(nullptr)), s);
      SDL_RenderFlush(r.get());
    }
  }
  return picture && savePng(*picture, out, runtime.messages());
}

// Presses `buttons` in turn on a virtual controller and hands the game what they give, then
// steps once, so the focused button shows its hover picture. The pads stay for the capture.
bool pressVirtualPad(Runtime& runtime, const std::vector<std::string>& buttons, VirtualPad& pad,
                     Gamepads& pads) {
  if (!pad.ok()) {
    runtime.messages().tell("--screenshot-pad: " + pad.error());
    return false;
  }
  const auto deliver = [&] {
    for (const InputEvent& e : pumpPads(pads, runtime.stage())) runtime.deliver(e);
  };
  deliver();
  for (const std::string& name : buttons) {
    const SDL_GameControllerButton b = SDL_GameControllerGetButtonFromString(name.c_str());
    if (b == SDL_CONTROLLER_BUTTON_INVALID) {
      runtime.messages().tell("--screenshot-pad: no controller button is called '" + name +
                              "' (a, b, x, y, start, leftshoulder, rightshoulder, dpup, dpdown, "
                              "dpleft, dpright)");
      return false;
    }
    pad.button(b, true);
    deliver();
    pad.button(b, false);
    deliver();
  }
  runtime.step();
  return true;
}

// Runs `frames` steps as fast as they go, then writes the stage to a PNG.
int runCapture(Runtime& runtime, const SdlOptions& options,
               const std::function<void()>& beforeStep) {
  const FontSet fonts(options.fontDir, runtime.messages());
  for (int i = 0; i < options.screenshotAfterFrames; ++i) {
    if (beforeStep) beforeStep();
    runtime.step();
  }
  const DisplayObject* focus = nullptr;
  std::optional<Subsystem> controllers;  // made before the pad and the pads, gone after them
  std::optional<VirtualPad> pad;
  std::optional<Gamepads> pads;
  if (!options.screenshotPad.empty()) {
    controllers.emplace(SDL_INIT_GAMECONTROLLER);
    pad.emplace();
    pads.emplace(options.lanceSight);
    if (!pressVirtualPad(runtime, options.screenshotPad, *pad, *pads)) return 1;
    focus = pads->focus();
  }
  if (!capture(runtime, fonts, options.screenshotPath, options.screenshotScale, focus)) return 1;
  runtime.messages().tell("Saved " + options.screenshotPath.string());
  return 0;
}

// The window and its renderer.
class WindowView {
 public:
  WindowView(Runtime& runtime, const SdlOptions& options)
      : runtime_(runtime), letterbox_(options.letterbox) {
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    // The 2D renderer needs no depth or stencil buffer: without them an OpenGL driver that
    // draws on the CPU keeps one window-sized buffer fewer.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    const int width = std::max(options.windowWidth, 1), height = std::max(options.windowHeight, 1);
    int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
    if (options.windowX && options.windowY && onSomeDisplay(*options.windowX, *options.windowY,
                                                            width, height)) {
      x = *options.windowX;
      y = *options.windowY;
    }
    // Made for OpenGL from the start where there is one: the OpenGL renderer would otherwise
    // make the window again, which costs time at start-up and shows it twice.
    const auto open = [&](Uint32 with) {
      return SDL_CreateWindow(options.title.c_str(), x, y, width, height, with);
    };
    window_.reset(open(flags | SDL_WINDOW_OPENGL));
    if (!window_) window_.reset(open(flags));
    if (!window_) {
      error_ = std::string("Cannot open a window: ") + SDL_GetError();
      return;
    }
    SDL_SetWindowMinimumSize(window_.get(), kMinWindowWidth, kMinWindowHeight);
    // Vsync off: the loop paces itself at the game's rate.
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1,
                                       SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE));
    if (!renderer_) {
      renderer_.reset(SDL_CreateRenderer(window_.get(), -1,
                                         SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE));
    }
    if (!renderer_) {
      error_ = std::string("Cannot draw into the window: ") + SDL_GetError();
      return;
    }
    SDL_RenderSetVSync(renderer_.get(), 0);
    SDL_GetRendererInfo(renderer_.get(), &info_);
    windowed_ = WindowGeometry{width, height, 0, 0, false};
    noteGeometry();
  }

  // The size and place outside full screen, noted whenever the window is not full screen.
  void noteGeometry() {
    const bool full = (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    windowed_.fullscreen = full;
    if (full) return;
    SDL_GetWindowSize(window_.get(), &windowed_.width, &windowed_.height);
    SDL_GetWindowPosition(window_.get(), &windowed_.x, &windowed_.y);
  }
  const WindowGeometry& geometry() const { return windowed_; }

  const std::string& error() const { return error_; }
  SDL_Renderer* renderer() const { return renderer_.get(); }
  void drawableSize(int& w, int& h) const { SDL_GetRendererOutputSize(renderer_.get(), &w, &h); }
  // SDL's name for its renderer, with OpenGL's own name for what draws ("llvmpipe ...").
  std::string rendererName() const {
    std::string name = info_.name ? info_.name : "unknown";
    if (name.rfind("opengl", 0) == 0) {
      using GetString = const unsigned char* (*)(unsigned);
      constexpr unsigned kGlRenderer = 0x1F01;
      if (auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"))) {
        if (const unsigned char* gl = get(kGlRenderer))
          name += std::string(" (") + reinterpret_cast<const char*>(gl) + ")";
      }
    }
    return name;
  }

  void toggleFullscreen() {
    const bool full = (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (!full) noteGeometry();
    SDL_SetWindowFullscreen(window_.get(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  }

  StageScaleMode scaleMode() const {
    return letterbox_ ? StageScaleMode::ShowAll : runtime_.services().scaleMode;
  }

  void windowSize(int& w, int& h) const { SDL_GetWindowSize(window_.get(), &w, &h); }

  // The stage in window coordinates, those of mouse events.
  StageView pointerView() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_.get(), &w, &h);
    return computeStageView(scaleMode(), w, h);
  }

  // The display's own rate, 60 where it does not say.
  double refreshRate() const {
    SDL_DisplayMode mode;
    if (SDL_GetWindowDisplayMode(window_.get(), &mode) == 0 && mode.refresh_rate > 0)
      return mode.refresh_rate;
    return 60;
  }

  void render(StageRenderer& stage, const DrawList& list, const DisplayObject* focus = nullptr,
              ScreenFade* fade = nullptr, double nowMs = 0) {
    SDL_Renderer* r = renderer_.get();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(r, &w, &h);
    if (w <= 0 || h <= 0) return;  // minimised
    const StageView view = computeStageView(scaleMode(), w, h);
    clear();
    // Bars around the stage stay dark: what lies past the stage's edges is not shown.
    const bool bars = view.offsetX > 0 || view.offsetY > 0;
    if (bars) {
      const SDL_Rect stageRect{int(std::lround(view.offsetX)), int(std::lround(view.offsetY)),
                               int(std::lround(kStageWidth * view.scaleX)),
                               int(std::lround(kStageHeight * view.scaleY))};
      SDL_RenderSetClipRect(r, &stageRect);
    }
    stage.draw(list, view.matrix(), w, h);
    if (fade) fade->drawOver(r, nowMs);
    if (focus)
      drawPadFocus(r, view.matrix().apply(focus->boundsIn(nullptr)),
                   std::min(view.scaleX, view.scaleY));
    if (bars) SDL_RenderSetClipRect(r, nullptr);
    SDL_RenderPresent(r);
  }

  // The screen `list` shows, drawn into the fade's canvas, which then starts fading out.
  void keepForFade(StageRenderer& stage, const DrawList& list, ScreenFade& fade, double nowMs) {
    SDL_Renderer* r = renderer_.get();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(r, &w, &h);
    SDL_Texture* canvas = fade.canvas(r, w, h);
    if (!canvas || SDL_SetRenderTarget(r, canvas) != 0) return;
    const StageView view = computeStageView(scaleMode(), w, h);
    clear();
    stage.draw(list, view.matrix(), w, h);
    SDL_SetRenderTarget(r, nullptr);
    fade.begin(nowMs);
  }

 private:
  void clear() {
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer_.get());
  }

  // Whether a window of this size at (x, y) would show enough of itself on some display to be
  // grabbed (a display unplugged since the place was kept would hide it).
  static bool onSomeDisplay(int x, int y, int w, int h) {
    constexpr int kVisible = 64;
    for (int i = 0, n = SDL_GetNumVideoDisplays(); i < n; ++i) {
      SDL_Rect d;
      if (SDL_GetDisplayBounds(i, &d) != 0) continue;
      const int left = std::max(x, d.x), right = std::min(x + w, d.x + d.w);
      const int top = std::max(y, d.y), bottom = std::min(y + h, d.y + d.h);
      if (right - left >= kVisible && bottom - top >= kVisible && y >= d.y) return true;
    }
    return false;
  }

  Runtime& runtime_;
  bool letterbox_ = false;
  WindowGeometry windowed_;
  WindowPtr window_;
  RendererPtr renderer_;  // declared after the window: destroyed before it
  SDL_RendererInfo info_{};
  std::string error_;
};

}  // namespace

std::string formatFrameReport(const FrameReport& r) {
  std::ostringstream s;
  s << std::fixed << std::setprecision(2);
  std::string name;
  for (char c : r.renderer) {
    if (c == '"' || c == '\\') name += '\\';
    if (c >= ' ') name += c;
  }
  s << "{\"frameStats\":true,\"renderer\":\"" << name << "\",\"drawable\":[" << r.drawableWidth
    << "," << r.drawableHeight << "],\"frames\":" << r.frames << ",\"frameMs\":{\"mean\":"
    << r.meanFrameMs << ",\"p95\":" << r.p95FrameMs << "},\"intervalMs\":{\"mean\":"
    << r.meanIntervalMs << ",\"p95\":" << r.p95IntervalMs << "},\"cpuMsPerFrame\":"
    << r.cpuMsPerFrame << ",\"peakRssMb\":" << std::setprecision(1) << r.peakRssMb << "}";
  return s.str();
}

struct SdlFrontEnd::Impl {
  Impl(Runtime& rt, const SdlOptions& o, std::function<void()> before)
      : runtime(rt), options(o), beforeStep(std::move(before)) {}

  // Declared in the order they are made; destroyed in reverse, the window's textures before the
  // window, the window before the video subsystem.
  Runtime& runtime;
  SdlOptions options;
  std::function<void()> beforeStep;
  std::optional<Subsystem> video;
  std::optional<Subsystem> controllers;
  std::optional<Gamepads> pads;  // closed before their subsystem
  std::optional<FontSet> fonts;
  std::optional<WindowView> window;
  std::optional<StageRenderer> stage;
  std::optional<AudioDevice> audio;
  CursorPtr arrow, hand;
  bool handShown = false;
  std::optional<FramePacer> pacer;
  double msPerTick = 0;
  bool ok = false, closed = false;
  bool shown = false;        // a frame has been presented
  bool devicesOpen = false;  // the controllers and the sound device, after the first frame
  void openDevices();
  FrameStats stats;
  std::function<void(const FrameReport&)> reportDone;
  KeyMap keys;
  FingerTouches fingers;  // the phone variants' touches
  // Frames drawn between steps, at the display's rate, when it is well above the game's.
  std::optional<FrameBlend> blend;
  ScreenFade fade;
  double drawPeriodMs = 0, stepPeriodMs = 0, lastStepMs = 0, lastDrawMs = 0;
  bool smooth() const { return blend && stepPeriodMs > 0 && drawPeriodMs < stepPeriodMs * 0.8; }
  void draw(const DrawList& list, double began);

  double nowMs() const { return double(SDL_GetPerformanceCounter()) * msPerTick; }
  void report();
};

SdlFrontEnd::SdlFrontEnd(Runtime& runtime, const SdlOptions& options,
                         std::function<void()> beforeStep)
    : impl_(std::make_unique<Impl>(runtime, options, std::move(beforeStep))) {
  Impl& s = *impl_;
  s.video.emplace(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  if (!s.video->ok()) {
    runtime.messages().tell(std::string("Cannot open a window: ") + SDL_GetError());
    return;
  }
  for (const auto& [action, names] : options.keys) {
    std::string problem;
    if (!s.keys.bind(action, names, problem)) runtime.messages().tell(problem);
  }
  s.fonts.emplace(options.fontDir, runtime.messages());
  s.window.emplace(runtime, options);
  if (!s.window->error().empty()) {
    runtime.messages().tell(s.window->error());
    return;
  }
  s.stage.emplace(s.window->renderer(), *s.fonts, PictureMode::CachedTextures);
  s.stage->setMeshGate(options.meshGate);
  if (options.pack) s.stage->setBaked(options.pack);
  // A mesh's pages of the asset pack go once its tiles are made: they come back from the file
  // when more of its tiles come into view.
  s.stage->pictures()->setMeshDone(
      [&library = runtime.library()](const Mesh& mesh) { library.releaseMesh(mesh); });
  runtime.services().setUrlOpener(
      [](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; });
  s.arrow.reset(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW));
  s.hand.reset(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND));
  if (options.smoothMotion) {
    s.blend.emplace();
    s.drawPeriodMs = 1000.0 / s.window->refreshRate();
  }
  s.pacer.emplace(SDL_GetPerformanceFrequency());
  s.msPerTick = 1000.0 / double(SDL_GetPerformanceFrequency());
  s.pacer->start(SDL_GetPerformanceCounter());
  s.ok = true;
}

// What the first frame does not need waits until it is shown: the controllers (found by
// scanning the system's devices) and the sound device (whose driver may try several servers).
// A sound begun before the device opens plays from then on.
void SdlFrontEnd::Impl::openDevices() {
  devicesOpen = true;
  // Controllers are optional: without the subsystem the keyboard and mouse still play.
  controllers.emplace(SDL_INIT_GAMECONTROLLER);
  if (controllers->ok()) {
    pads.emplace(options.lanceSight);
    runtime.services().setRumbler([&pads = *pads](Rumble what) {
      if (what == Rumble::Kill) pads.rumble(0.35f, 120);
      else pads.rumble(0.9f, 450);
    });
  }
  if (options.audio) audio.emplace(runtime.mixer(), runtime.messages(), options.audioDriver);
}

SdlFrontEnd::~SdlFrontEnd() {
  impl_->runtime.services().setRumbler({});  // the pads go with the window
}

bool SdlFrontEnd::ok() const { return impl_->ok; }

void SdlFrontEnd::waitUntilDue() {
  if (!impl_->ok) return;
  // Waking up to a millisecond early costs nothing: each deadline is one period after the last
  // one, not after the wake-up.
  Impl& s = *impl_;
  for (;;) {
    double ms = double(s.pacer->ticksUntilDue(SDL_GetPerformanceCounter())) * s.msPerTick;
    if (s.smooth()) ms = std::min(ms, s.lastDrawMs + s.drawPeriodMs - s.nowMs());
    if (ms < 1) break;
    SDL_Delay(Uint32(ms));
  }
}

void SdlFrontEnd::measureFrames(int frames, std::function<void(const FrameReport&)> done) {
  impl_->stats.start(frames);
  impl_->reportDone = std::move(done);
}

bool SdlFrontEnd::frame() {
  Impl& s = *impl_;
  if (!s.ok || s.closed) return false;
  Runtime& runtime = s.runtime;
  if (s.pacer->ticksUntilDue(SDL_GetPerformanceCounter()) * s.msPerTick >= 1) {
    // Between steps: a frame part of the way from the step before the last to the last.
    const double now = s.nowMs();
    if (s.smooth() && now - s.lastDrawMs >= s.drawPeriodMs - 0.5)
      s.draw(s.blend->at(float((now - s.lastStepMs) / s.stepPeriodMs)), now);
    return true;
  }
  const double began = s.nowMs();

  // The input gathered since the last step arrives just before this one.
  const StageView pointer = s.window->pointerView();
  int windowWidth = 0, windowHeight = 0;
  s.window->windowSize(windowWidth, windowHeight);
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_QUIT ||
        (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE)) {
      s.closed = true;
    }
    if (e.type == SDL_KEYDOWN && !e.key.repeat && e.key.keysym.sym == SDLK_F11) {
      s.window->toggleFullscreen();
    }
    if (e.type == SDL_KEYDOWN && !e.key.repeat && e.key.keysym.sym == SDLK_F12) {
      const std::filesystem::path name = nextCaptureName();
      if (capture(runtime, *s.fonts, name)) runtime.messages().tell("Saved " + name.string());
    }
    if (e.type == SDL_WINDOWEVENT && (e.window.event == SDL_WINDOWEVENT_MOVED ||
                                      e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)) {
      s.window->noteGeometry();
    }
    PadInput pad;
    if (s.pads && s.pads->handle(e, runtime.stage(), pad)) {
      for (int i = 0; i < pad.count; ++i) runtime.deliver(pad.events[i]);
      continue;
    }
    const TranslatedInput in =
        s.options.mouseAsTouch && FingerTouches::handles(e)
            ? s.fingers.translate(e, pointer, windowWidth, windowHeight)
            : translateInput(e, pointer, s.options.mouseAsTouch, &s.keys);
    for (int i = 0; i < in.count; ++i) runtime.deliver(in.events[i]);
  }
  if (s.closed || runtime.services().quitRequested()) return false;
  if (s.shown && !s.devicesOpen) s.openDevices();

  if (s.beforeStep) s.beforeStep();
  const double fps = runtime.frameRate();
  runtime.step();
  s.pacer->stepped(fps, SDL_GetPerformanceCounter());
  if (runtime.services().quitRequested()) return false;

  if (runtime.stage().handCursor() != s.handShown) {
    s.handShown = !s.handShown;
    SDL_Cursor* c = s.handShown ? s.hand.get() : s.arrow.get();
    if (c) SDL_SetCursor(c);
  }
  s.stepPeriodMs = fps > 0 ? 1000.0 / fps : 0;
  s.lastStepMs = began;
  const DrawList& list = runtime.buildDrawList();
  if (s.fade.stepped(list, s.stage->stageCover(list)))
    s.window->keepForFade(*s.stage, s.fade.previous(), s.fade, began);
  if (s.blend) {
    s.blend->stepped(list);
    s.draw(s.blend->at(s.smooth() ? 0.0f : 1.0f), began);
  } else {
    s.draw(list, began);
  }
  return true;
}

void SdlFrontEnd::Impl::draw(const DrawList& list, double began) {
  window->render(*stage, list, pads ? pads->focus() : nullptr, &fade, nowMs());
  lastDrawMs = began;
  shown = true;
  if (stats.active() && !stats.complete()) {
    stats.frame(began, nowMs());
    if (stats.complete()) report();
  }
}

WindowGeometry SdlFrontEnd::geometry() const {
  if (!impl_->ok) return {};
  impl_->window->noteGeometry();
  return impl_->window->geometry();
}

void SdlFrontEnd::Impl::report() {
  FrameReport r;
  r.renderer = window->rendererName();
  window->drawableSize(r.drawableWidth, r.drawableHeight);
  r.frames = stats.frames();
  const Percentiles work = stats.workMs(), interval = stats.intervalMs();
  r.meanFrameMs = work.mean;
  r.p95FrameMs = work.p95;
  r.meanIntervalMs = interval.mean;
  r.p95IntervalMs = interval.p95;
  r.cpuMsPerFrame = stats.cpuMsPerFrame();
  r.peakRssMb = peakRssMb();
  if (reportDone) reportDone(r);
}

int runSdl(Runtime& runtime, const SdlOptions& options, const std::function<void()>& beforeStep) {
  if (!options.screenshotPath.empty()) return runCapture(runtime, options, beforeStep);
  SdlFrontEnd front(runtime, options, beforeStep);
  if (!front.ok()) return 1;
  do {
    front.waitUntilDue();
  } while (front.frame());
  return 0;
}

}  // namespace dusk
