#include "engine/window/sdl_window.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/diagnostics.h"
#include "engine/ui_screen.h"
#include "engine/window/event_input.h"
#include "engine/window/scene_painter.h"
#include "engine/window/system_window_size.h"

namespace engine::window {

namespace {

constexpr const char* TAG = "window";

std::unique_ptr<sdl_window> refuse(const std::string& in_what) {
  report(TAG, in_what + "; running headless");
  return nullptr;
}

std::unique_ptr<sdl_window> refuse_sdl(const std::string& in_what) {
  return refuse(in_what + " (" + SDL_GetError() + ")");
}

bool env_set(const char* in_name) {
  const char* value = std::getenv(in_name);
  return value && *value;
}

// SDL falls back to drivers that show nothing; only a driver asked for by
// name (SDL_VIDEODRIVER, as tests and screenshots do) may be one of those.
bool has_display() {
  if (env_set("SDL_VIDEODRIVER")) return true;
  return env_set("DISPLAY") || env_set("WAYLAND_DISPLAY");
}

// The size, or the largest of its proportions that the display's usable
// area holds, so that no part of the window lies off the display.
SDL_Point fit_on_display(int in_display, int in_width, int in_height) {
  SDL_Rect area{};
  if (SDL_GetDisplayUsableBounds(in_display, &area) != 0 || area.w < 1 || area.h < 1) return {in_width, in_height};
  const double scale = std::min({1.0, static_cast<double>(area.w) / in_width, static_cast<double>(area.h) / in_height});
  return {std::max(1, static_cast<int>(in_width * scale)), std::max(1, static_cast<int>(in_height * scale))};
}

// The largest size of the same proportions that the display's usable area holds.
SDL_Point largest_on_display(int in_display, int in_width, int in_height) {
  SDL_Rect area{};
  if (SDL_GetDisplayUsableBounds(in_display, &area) != 0 || area.w < 1 || area.h < 1) return {in_width, in_height};
  const double scale = std::min(static_cast<double>(area.w) / in_width, static_cast<double>(area.h) / in_height);
  return {std::max(1, static_cast<int>(in_width * scale)), std::max(1, static_cast<int>(in_height * scale))};
}

bool shows_nothing(const char* in_driver) {
  const std::string name = in_driver ? in_driver : "";
  return name == "offscreen" || name == "dummy";
}

// Whether the renderer draws through OpenGL that the processor rasterises
// (Mesa's llvmpipe under Xvfb, a machine without a graphics driver): each
// frame presented is then a whole GL frame drawn on the processor, where
// SDL's software renderer, which the painter draws for (scene_painter.h),
// copies one surface.
bool gl_on_the_processor(SDL_Renderer* in_renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(in_renderer, &info) != 0 || !info.name) return false;
  if (std::string_view(info.name).substr(0, 6) != "opengl" || !SDL_GL_GetCurrentContext()) return false;
  constexpr unsigned GL_RENDERER_NAME = 0x1F01;
  using get_string = const unsigned char* (*)(unsigned);
  auto* gl_get_string = reinterpret_cast<get_string>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = gl_get_string ? gl_get_string(GL_RENDERER_NAME) : nullptr;
  const std::string_view rasteriser = name ? reinterpret_cast<const char*>(name) : "";
  for (const std::string_view soft : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"})
    if (rasteriser.find(soft) != std::string_view::npos) return true;
  return false;
}

}  // namespace

// What the window really has. SDL keeps the size it asked for (the full
// screen mode's, say) even when the system gave another; under X the
// server's own answer counts.
SDL_Point sdl_window::drawn_size() const {
  SDL_Point size{};
  if (!system_window_size(window_, size.x, size.y)) SDL_GetWindowSize(window_, &size.x, &size.y);
  return size;
}

std::unique_ptr<sdl_window> sdl_window::open(const window_options& in_options) {
  const vec2 screen = screen_size();
  const int w = in_options.width > 0 ? in_options.width : static_cast<int>(screen.x);
  const int h = in_options.height > 0 ? in_options.height : static_cast<int>(screen.y);
  if (!has_display()) return refuse("no display for a window");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return refuse_sdl("no video driver for a window");
  std::unique_ptr<sdl_window> out(new sdl_window());
  if (!env_set("SDL_VIDEODRIVER") && shows_nothing(SDL_GetCurrentVideoDriver()))
    return refuse("no display for a window");
  if (!TTF_WasInit() && TTF_Init() != 0) return refuse_sdl("the font library did not start");
  IMG_Init(IMG_INIT_PNG);
  const Uint32 flags = in_options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
  out->window_ = SDL_CreateWindow(in_options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
  if (!out->window_) return refuse_sdl("the window could not be opened");
  Uint32 renderer_flags = in_options.software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED;
  if (in_options.vsync) renderer_flags |= SDL_RENDERER_PRESENTVSYNC;
  out->renderer_ = SDL_CreateRenderer(out->window_, -1, renderer_flags);
  if (out->renderer_ && !in_options.software && gl_on_the_processor(out->renderer_)) {
    SDL_DestroyRenderer(out->renderer_);
    out->renderer_ = nullptr;
    // Or SDL would back the window's surface with that same GL, a texture
    // uploaded and drawn for every frame shown.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  if (!out->renderer_ && !in_options.software) out->renderer_ = SDL_CreateRenderer(out->window_, -1, SDL_RENDERER_SOFTWARE);
  if (!out->renderer_) return refuse_sdl("no renderer for the window");
  SDL_RendererInfo info{};
  out->software_ = SDL_GetRendererInfo(out->renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  out->painter_ = std::make_unique<scene_painter>(out->renderer_, in_options.font_path);
  out->painter_->set_debug_figures(in_options.debug_figures);
  out->width_ = w;
  out->height_ = h;
  set_screen_size({static_cast<float>(w), static_cast<float>(h)});
  SDL_StartTextInput();
  return out;
}

// SDL's video, font and image libraries stay started until the process
// ends: quitting them unloads the display drivers, whose memory would then
// be lost instead of kept, and a later window would load them all again.
sdl_window::~sdl_window() {
  painter_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
}

int sdl_window::pump_events() {
  int count = 0;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    // Shown, uncovered, resized or restored: what the window showed may be
    // lost, and its surface made anew (SDL may give it the same address).
    if (e.type == SDL_WINDOWEVENT) painter_->surface_lost();
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
      take_window_size();
      continue;
    }
    count += feed_event(e, height_, on_close_);
  }
  return count;
}

const frame_record& sdl_window::record() const { return painter_->record(); }

bool sdl_window::paint(app& in_app) {
  // A software renderer draws into the window's surface (a new one after a resize).
  painter_->set_target_surface(software_ ? SDL_GetWindowSurface(window_) : nullptr);
  const bool drawn = painter_->paint(in_app);
  fresh_ = fresh_ || drawn;
  return drawn;
}

void sdl_window::present() {
  if (!fresh_) return;
  SDL_RenderPresent(renderer_);
  fresh_ = false;
}

void sdl_window::invalidate() { painter_->invalidate(); }

int sdl_window::resize(int in_width, int in_height, bool in_full_screen) {
  if (in_width < 1 || in_height < 1) return 0;
  if (!in_full_screen) {
    show_windowed(fit_on_display(display(), in_width, in_height));
  } else if (!enter_full_screen(in_width, in_height)) {
    show_windowed(largest_on_display(display(), in_width, in_height));
    report(TAG, "the display did not grant full screen at " + std::to_string(in_width) + " x " +
                    std::to_string(in_height) + "; windowed at " + std::to_string(drawn_size().x) + " x " +
                    std::to_string(drawn_size().y) + ", the largest that fits");
  }
  take_window_size();
  return 1;
}

int sdl_window::display() const { return std::max(SDL_GetWindowDisplayIndex(window_), 0); }

void sdl_window::show_windowed(SDL_Point in_size) {
  SDL_SetWindowFullscreen(window_, 0);
  const int on = display();
  SDL_SetWindowSize(window_, in_size.x, in_size.y);
  SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED_DISPLAY(on), SDL_WINDOWPOS_CENTERED_DISPLAY(on));
  settle_size({in_size.x, in_size.y});
}

// Exclusive full screen in the display's mode nearest the size. Granted
// when the window really covers that mode; an X server without a window
// manager, for one, never resizes a window for full screen.
bool sdl_window::enter_full_screen(int in_width, int in_height) {
  const SDL_DisplayMode wanted{SDL_PIXELFORMAT_UNKNOWN, in_width, in_height, 0, nullptr};
  SDL_DisplayMode mode{};
  if (!SDL_GetClosestDisplayMode(display(), &wanted, &mode)) return false;
  if (SDL_SetWindowDisplayMode(window_, &mode) != 0 || SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN) != 0)
    return false;
  const SDL_Point got = settle_size({mode.w, mode.h});
  return got.x == mode.w && got.y == mode.h;
}

// Waits a moment for the system to give the window the size (a window
// manager answers in its own time); the size it has then.
SDL_Point sdl_window::settle_size(SDL_Point in_size) const {
  constexpr Uint32 SETTLE_MS = 500;
  const Uint32 start = SDL_GetTicks();
  SDL_Point got = drawn_size();
  while ((got.x != in_size.x || got.y != in_size.y) && SDL_GetTicks() - start < SETTLE_MS) {
    SDL_Delay(10);
    SDL_PumpEvents();
    got = drawn_size();
  }
  return got;
}

void sdl_window::take_window_size() {
  const SDL_Point size = drawn_size();
  const int w = size.x, h = size.y;
  if (w < 1 || h < 1) return;
  width_ = w;
  height_ = h;
  set_screen_size({static_cast<float>(w), static_cast<float>(h)});
  painter_->surface_lost();
}

int sdl_window::save_png(const std::string& in_path) const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  const bool ok = s && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) == 0 &&
                  IMG_SavePNG(s, in_path.c_str()) == 0;
  if (!ok) report(TAG, "the screenshot " + in_path + " could not be written (" + SDL_GetError() + ")");
  SDL_FreeSurface(s);
  return ok ? 1 : 0;
}

}  // namespace engine::window
