/*
 * Runs the app's frames: window events become input, the scene advances, and its picture is drawn
 * and shown. Creation opens a display, in memory or in a window, and wraps its SDL renderer in the
 * device that drawing and capturing share. The scene keeps its size in design pixels, and a
 * viewport of that shape is centred in the output; the same mapping, inverted, turns window points
 * into design pixels for the input. A global pointer makes the one live director reachable, so it
 * must be created before anything asks for it.
 */
#include "engine/director.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>
#include <utility>

#include "base/log.h"
#include "engine/audio_engine.h"
#include "engine/frame_stats.h"
#include "engine/game_scene.h"
#include "engine/input.h"
#include "engine/render_device.h"
#include "engine/texture_cache.h"
#include "engine/window_input.h"

namespace tavo {
namespace {

using SteadyClock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

Director* instance = nullptr;

// The window, or the memory that stands in for it.
struct Display {
  ~Display() {
    if (!window) return;
    window.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  // The software renderer draws into the surface but does not own it, so the surface is kept as a
  // member. Without a surface the answer is null, which create() reports.
  SdlPtr<SDL_Renderer> openInMemory(int width, int height) {
    surface.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888));
    return SdlPtr<SDL_Renderer>(surface ? SDL_CreateSoftwareRenderer(surface.get()) : nullptr);
  }

  SdlPtr<SDL_Renderer> openWindow(const std::string& title, int width, int height) {
    // Without this SDL would report each touch a second time as a mouse event.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return nullptr;
    const Size fitted = FitWithin(Size(static_cast<float>(width), static_cast<float>(height)), roomOf(0));
    if (static_cast<int>(fitted.width) != width || static_cast<int>(fitted.height) != height) {
      Log("the screen is smaller than the window: it opens at {}x{}", fitted.width, fitted.height);
      width = static_cast<int>(fitted.width);
      height = static_cast<int>(fitted.height);
    }
    window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window) return nullptr;
    SDL_SetWindowMinimumSize(window.get(), 320, 180);
    fitToFrame();
    // SDL tries the GPU renderers first and falls back on its software one.
    SdlPtr<SDL_Renderer> renderer(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_TARGETTEXTURE));
    SDL_RendererInfo info{};
    if (renderer && SDL_GetRendererInfo(renderer.get(), &info) == 0) {
      if (info.flags & SDL_RENDERER_ACCELERATED) SDL_RenderSetVSync(renderer.get(), 1);
      Log("drawing with the {} renderer", info.name);
    }
    return renderer;
  }

  // A window larger than the screen's usable room is made smaller: first to the room of the screen that it opens on,
  // then, once its frame is known, to the room less the frame.
  static Size roomOf(int display, int top = 0, int left = 0, int bottom = 0, int right = 0) {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(std::max(display, 0), &usable) != 0) return {};
    return {static_cast<float>(usable.w - left - right), static_cast<float>(usable.h - top - bottom)};
  }

  void fitToFrame() {
    int top = 0, left = 0, bottom = 0, right = 0;
    // SDL's window size leaves the frame out, so the frame comes off the room instead. With no
    // frame, or an unknown one, the first fit stands.
    if (SDL_GetWindowBordersSize(window.get(), &top, &left, &bottom, &right) != 0 || top + bottom + left + right == 0)
      return;
    int width = 0, height = 0;
    SDL_GetWindowSize(window.get(), &width, &height);
    const Size fitted = FitWithin(Size(static_cast<float>(width), static_cast<float>(height)),
                                  roomOf(SDL_GetWindowDisplayIndex(window.get()), top, left, bottom, right));
    if (static_cast<int>(fitted.width) == width && static_cast<int>(fitted.height) == height) return;
    SDL_SetWindowSize(window.get(), static_cast<int>(fitted.width), static_cast<int>(fitted.height));
    SDL_SetWindowPosition(window.get(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  }

  SdlPtr<SDL_Window> window;
  SdlPtr<SDL_Surface> surface;
};

}  // namespace

Size FitWithin(Size wanted, Size room) {
  // A side of zero or less is no usable measure and would spoil the divisions below, so the wanted
  // size stands.
  if (wanted.width <= 0 || wanted.height <= 0 || room.width <= 0 || room.height <= 0) return wanted;
  const float scale = std::min({1.f, room.width / wanted.width, room.height / wanted.height});
  if (scale >= 1) return wanted;
  // The shorter side follows from the longer one, so that the shape stays as near to the wanted one as whole pixels
  // allow.
  if (room.width / wanted.width <= room.height / wanted.height) {
    // A wanted 1380x768 in a room of 1035x700 has the ratios 0.75 and about 0.91, so the width
    // rules: it becomes 1035, and the height 1035 * 768 / 1380 = 576.
    const float width = std::floor(wanted.width * scale);
    return {width, std::floor(width * wanted.height / wanted.width)};
  }
  const float height = std::floor(wanted.height * scale);
  return {std::floor(height * wanted.width / wanted.height), height};
}

struct Director::Impl {
  explicit Impl(bool headless) : audio(!headless) {}

  // The largest part of the frame that has the screen's shape.
  PixelRect viewport() const {
    // A design of 1380x768 in a frame of 1380x900 has the scale min(1, 1.17) = 1 and gives {0, 66,
    // 1380, 768}: bars of 66 pixels above and below.
    const PixelRect frame = device->getOutputRect();
    const float scale = std::min(frame.width / win_size.width, frame.height / win_size.height);
    const int width = static_cast<int>(std::lround(win_size.width * scale));
    const int height = static_cast<int>(std::lround(win_size.height * scale));
    return {(frame.width - width) / 2, (frame.height - height) / 2, width, height};
  }

  // Screen y grows upward and device y downward, hence the negative scale and the offset to the
  // viewport's lower edge. With a viewport of {0, 66, 1380, 768}, screen (0, 0) lands on device
  // (0, 834) and (1380, 768) on (1380, 66).
  Transform screenToDevice() const {
    const PixelRect view = viewport();
    return {view.width / win_size.width,
            0,
            0,
            -view.height / win_size.height,
            static_cast<float>(view.x),
            static_cast<float>(view.y + view.height)};
  }

  void render() {
    device->beginFrame();
    if (viewport().empty()) return;
    Renderer renderer(*device);
    renderer.render(*scene, screenToDevice(), viewport());
    if (!stats) return;
    // Counted before the read-out is drawn, so the number leaves out its own quads. A capture()
    // comes through here too and counts as a frame.
    stats->countFrame(device->getQuadCount());
    renderer.render(*stats, screenToDevice(), viewport());
  }

  void updateMapping() {
    int width = 0, height = 0;
    SDL_GetWindowSize(display.window.get(), &width, &height);
    const float density = static_cast<float>(device->getOutputRect().width) / static_cast<float>(std::max(width, 1));
    // A window point is first scaled to device pixels, then taken back through the inverse of the
    // drawing transform. If there is no inverse, a default transform stands in.
    window_input.setMapping({static_cast<float>(width), static_cast<float>(height)},
                            screenToDevice().inverse().value_or(Transform{}) * Transform{density, 0, 0, density, 0, 0});
  }

  // Members are destroyed in reverse order, so the textures and the device go before the window or
  // surface drawn on. The input refers to the scene, and the window input to the input, so those
  // must keep this order too.
  Display display;
  std::unique_ptr<RenderDevice> device;
  AssetSource* source = nullptr;
  AudioEngine audio;
  TextureCache textures;
  std::shared_ptr<GameScene> scene = GameScene::create();
  Input input{*scene};
  WindowInput window_input{input};
  std::shared_ptr<FrameStats> stats;
  std::function<void(WindowEvent)> on_window_event;

  Size win_size = {1, 1};
  bool stopped = false;
  Seconds interval{1.0 / 60};
  SteadyClock::time_point frame_start = SteadyClock::now();
  SteadyClock::time_point frame_due = frame_start;
};

std::unique_ptr<Director> Director::create(const DirectorOptions& options) {
  if (instance) {
    ErrorLog("a director exists already");
    return nullptr;
  }
  auto impl = std::make_unique<Impl>(options.headless);
  const int width = static_cast<int>(options.frame_size.width), height = static_cast<int>(options.frame_size.height);
  auto renderer = options.headless ? impl->display.openInMemory(width, height)
                                   : impl->display.openWindow(options.title, width, height);
  if (!renderer) {
    ErrorLog("cannot open the display: {}", SDL_GetError());
    return nullptr;
  }
  impl->device = std::make_unique<RenderDevice>(std::move(renderer));
  // The constructor registers the instance, so it runs only once the display is open: the early
  // returns above leave no director registered.
  std::unique_ptr<Director> director(new Director(std::move(impl)));
  director->setDesignResolution(options.frame_size, ResolutionPolicy::ShowAll);
  return director;
}

Director::Director(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) { instance = this; }

Director::~Director() {
  // Nodes may still ask for the director as they go.
  reset();
  // impl_ is destroyed after this, when getInstance() would already abort, so nodes that need the
  // director have to leave in reset().
  instance = nullptr;
}

Director& Director::getInstance() {
  if (!instance) {
    ErrorLog("the engine is used without a director");
    std::abort();
  }
  return *instance;
}

bool Director::exists() { return instance != nullptr; }

void Director::setAssetSource(AssetSource* source) {
  impl_->source = source;
  impl_->textures.setSource(source);
  impl_->audio.setSource(source);
}

AssetSource* Director::getAssetSource() const { return impl_->source; }
GameScene& Director::getScene() { return *impl_->scene; }
Input& Director::getInput() { return impl_->input; }
TextureCache& Director::getTextureCache() { return impl_->textures; }
AudioEngine& Director::getAudio() { return impl_->audio; }

void Director::setDesignResolution(Size design, ResolutionPolicy policy) {
  const Size frame = getFrameSize();
  if (policy == ResolutionPolicy::FixedHeight && frame.height > 0) {
    // For a design height of 768 in a frame of 1920x1080 the width is 1920 * 768 / 1080 = 1365.3,
    // rounded to 1365.
    design.width = std::round(frame.width * design.height / frame.height);
  }
  impl_->win_size = {std::max(design.width, 1.f), std::max(design.height, 1.f)};
  impl_->scene->SetViewRect({0, 0, design.width, design.height});
}

Size Director::getWinSize() const { return impl_->win_size; }

Size Director::getFrameSize() const {
  const PixelRect frame = impl_->device->getOutputRect();
  return {static_cast<float>(frame.width), static_cast<float>(frame.height)};
}

void Director::pollEvents() {
  if (!impl_->display.window) return;
  // Measured once for the batch, so the events polled below share one mapping, and a resize among
  // them counts from the next call on.
  impl_->updateMapping();
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_RENDER_DEVICE_RESET) impl_->device->releaseTextures();
    const auto window_event = impl_->window_input.handle(event);
    if (window_event && impl_->on_window_event) impl_->on_window_event(*window_event);
  }
  impl_->window_input.updateInputMethod();
}

void Director::setWindowEventHandler(std::function<void(WindowEvent)> handler) {
  impl_->on_window_event = std::move(handler);
}

void Director::step(float dt) {
  if (impl_->stopped) return;
  impl_->scene->step(dt);
  // This follows the scene's step because that may have hidden or removed a node that holds a
  // touch or the keyboard.
  impl_->input.dropLostTargets();
}

void Director::draw() {
  if (impl_->stopped) return;
  impl_->render();
  impl_->device->present();
}

float Director::waitForNextFrame() {
  // Aiming at due times, not at a pause after each frame, keeps oversleeping from adding up.
  const auto interval = std::chrono::duration_cast<SteadyClock::duration>(impl_->interval);
  // With an interval of 20 ms and the last due time at 100, a call at 112 waits until 120, and
  // waking at 121 still leaves 140 as the next. A call at 190 gets the due time 185, returns at
  // once and leaves 205 as the next, so a stall is not followed by a burst of catching up.
  impl_->frame_due = std::max(impl_->frame_due + interval, SteadyClock::now() - interval / 4);
  std::this_thread::sleep_until(impl_->frame_due);
  const auto now = SteadyClock::now();
  // Counted from wake to wake and not capped: after a stall the caller gets all of it.
  return static_cast<float>(Seconds(now - std::exchange(impl_->frame_start, now)).count());
}

void Director::setAnimationInterval(double seconds) { impl_->interval = Seconds(seconds); }
void Director::stopAnimation() { impl_->stopped = true; }
void Director::startAnimation() { impl_->stopped = false; }
bool Director::isAnimationStopped() const { return impl_->stopped; }

Bitmap Director::capture() {
  impl_->render();
  Bitmap picture = impl_->device->readPixels(impl_->device->getOutputRect());
  if (impl_->display.window) {
    // The alpha in a window's back buffer is no part of the picture, but in a saved PNG it could
    // make pixels see-through.
    for (Color4B& pixel : picture.pixels()) pixel.a = 255;
  }
  return picture;
}

bool Director::saveScreenshot(const std::string& path) {
  if (capture().savePng(path)) return true;
  ErrorLog("cannot save the screenshot {}: {}", path, SDL_GetError());
  return false;
}

void Director::setDisplayStats(bool shown) { impl_->stats = shown ? std::make_shared<FrameStats>() : nullptr; }
bool Director::isDisplayingStats() const { return impl_->stats != nullptr; }

int Director::getDrawnQuadCount() const { return impl_->device->getQuadCount(); }

void Director::setColorFilter(float red, float green, float blue, float alpha) {
  impl_->device->setColorFilter({red, green, blue, alpha});
}

void Director::reset() {
  // Touches and typing end while their nodes are still in the scene, so the handlers find it
  // whole. The asset source, the design size and the window handler are left alone.
  impl_->input.cancelAllTouches();
  impl_->input.endTextInput();
  impl_->scene->clear();
  impl_->audio.stopMusic();
  impl_->audio.stopAllEffects();
  setColorFilter(1, 1, 1, 1);
  startAnimation();
}

}  // namespace tavo
