#include "engine/window/scene_painter.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/app.h"
#include "engine/diagnostics.h"
#include "engine/game_object.h"
#include "engine/look_serial.h"
#include "engine/renderer.h"
#include "engine/skeleton_animation.h"
#include "engine/ui_button.h"
#include "engine/ui_camera.h"
#include "engine/ui_canvas.h"
#include "engine/ui_art_frame.h"
#include "engine/ui_input_field.h"
#include "engine/ui_outline.h"
#include "engine/ui_plain_white.h"
#include "engine/ui_rect_mask.h"
#include "engine/ui_rect_transform.h"
#include "engine/ui_screen.h"
#include "engine/window/dirty_tiles.h"
#include "engine/window/figure_textures.h"
#include "engine/window/draw_list.h"
#include "engine/window/rich_text.h"
#include "engine/window/team_recolour.h"
#include "engine/window/turned_blit.h"
#include "engine/world.h"

namespace engine::window {

namespace {

// Art's mean colour as drawn with that alpha.
SDL_Color as_drawn(SDL_Color in_mean, Uint8 in_alpha) {
  return {in_mean.r, in_mean.g, in_mean.b, static_cast<Uint8>(in_mean.a * in_alpha / 255)};
}

// The longest side smooth art is kept at whole; beyond it only the part in view is made.
constexpr int MAX_SMOOTH_SIDE = 3072;

constexpr const char* TAG = "window.painter";
constexpr SDL_Color BACKGROUND{24, 26, 32, 255};
constexpr float BONE_BOX = 6.0f;
// A canvas figure's bones spanning less than this (pixels) are no body to stand in.
constexpr float MIN_FIGURE_BODY = 16.0f;
// The world height a figure's whole frame stands for: a battle figure's
// frame is about a unit's body high at the battle camera's size.
constexpr float FIGURE_FRAME_WORLD_HEIGHT = 1.0f;
// A figure of no side wears the player's colours.
constexpr team_colour DEFAULT_SIDE = PLAYER_SIDE;
constexpr int LABEL_SIZE = 12;
constexpr float BODY_FILL_SHARE = 0.35f;
constexpr int FRAME_WIDTH = 2;
// A text's rectangle lies over a stand-in when they share more than this on both axes.
constexpr float LABEL_MARGIN = 3.0f;
// The smallest font size a person reads in the reference screen, in pixels; a
// smaller window reads it scaled with its shorter side, rounded up (8 px at
// 952 x 538). Best fit never shrinks a text below it.
constexpr float LEGIBLE_FONT_SIZE = 11.0f;
// Ends a line cut short.
constexpr const char* ELLIPSIS = "...";
// Frames at rest between two walks of an unchanged tree.
constexpr int REST_WALK_FRAMES = 120;

Uint8 to_byte(float in_value) {
  const float v = std::isfinite(in_value) ? std::clamp(in_value, 0.0f, 1.0f) : 0.0f;
  return static_cast<Uint8>(std::lround(v * 255.0f));
}

SDL_Color tint_of(const color& in_color, float in_alpha) {
  return {to_byte(in_color.r), to_byte(in_color.g), to_byte(in_color.b), to_byte(in_alpha)};
}

// The smallest rectangle around the points, widened by the margin on every side.
SDL_FRect bounds(std::span<const SDL_FPoint> in_points, float in_margin = 0.0f) {
  float x0 = in_points[0].x, x1 = x0, y0 = in_points[0].y, y1 = y0;
  for (const SDL_FPoint& p : in_points) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return {x0 - in_margin, y0 - in_margin, x1 - x0 + 2.0f * in_margin, y1 - y0 + 2.0f * in_margin};
}

// Whether the text shows an input field's typing (the field's caption).
bool is_typing(const text& in_text) {
  // A field's caption is plain text: the walk up is for those alone.
  if (in_text.rich_text()) return false;
  const input_field* field = in_text.get_component_in_parent<input_field>();
  return field != nullptr && field->caption_text() == &in_text;
}

// What shows of an image in its box: a horizontal fill its left share, a
// vertical one its bottom share (a gauge reads as full as it is drawn).
SDL_FRect shown_share(const image& in_image, SDL_FRect in_box) {
  if (in_image.type() != image_type::filled) return in_box;
  const float fill = in_image.fill_amount();
  if (in_image.get_fill_method() == fill_method::horizontal) in_box.w *= fill;
  if (in_image.get_fill_method() == fill_method::vertical) {
    in_box.y += in_box.h * (1.0f - fill);
    in_box.h *= fill;
  }
  return in_box;
}

// Perceived lightness, 0..1.
float luminance(const color& in_color) { return in_color.r * 0.3f + in_color.g * 0.59f + in_color.b * 0.11f; }

float length(SDL_FPoint a, SDL_FPoint b) { return std::hypot(b.x - a.x, b.y - a.y); }

// How wide a run draws without a font: half its size per byte.
float placeholder_width(const text_run& in_run, int in_pixel_size) {
  return static_cast<float>(in_run.text.size()) * static_cast<float>(in_pixel_size) * 0.5f;
}

float share(float in_part, float in_whole) { return in_whole > 0.0f ? in_part / in_whole : 0.0f; }

// The current animation's name on track 0, empty when none plays.
std::string animation_name(const skeleton_holder& in_holder) {
  const auto& state = in_holder.state();
  const track_entry_ptr entry = state ? state->get_current(0) : nullptr;
  return entry && entry->animation() ? entry->animation()->name : std::string();
}

// The graphic as a T, or null. The owner's kept look-up answers first: a
// failed cast across the graphic kinds compares type names, and was a
// tenth of a frame.
template <class T>
const T* as(const graphic& in_graphic) {
  const T* first = in_graphic.owner()->get_component<T>();
  if (first && static_cast<const graphic*>(first) == &in_graphic) return first;
  return first ? dynamic_cast<const T*>(&in_graphic) : nullptr;
}

// A plain colour of its own: any but a fresh graphic's opaque white, which
// is one only where it is marked white by design.
bool has_own_color(const image& in_image) {
  return in_image.get_color() != color{} || in_image.get_component<plain_white>() != nullptr;
}

// The renderer when it is a sprite renderer, else null.
const sprite_renderer* as_sprite_body(const renderer& in_body) {
  const auto* sprite = in_body.owner()->get_component<sprite_renderer>();
  return sprite != nullptr && static_cast<const renderer*>(sprite) == &in_body ? sprite : nullptr;
}

}  // namespace

scene_painter::scene_painter(SDL_Renderer* in_renderer, std::string in_font_path)
    : renderer_(in_renderer), fonts_(in_renderer, std::move(in_font_path)), textures_(in_renderer, fonts_),
      sized_(in_renderer), figures_(in_renderer) {
  watch_figure_frames(true);
  SDL_RendererInfo info{};
  software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void scene_painter::outline_rect(const SDL_FRect& in_rect, SDL_Color in_color, int in_width) {
  // Four bands, so the direct fill draws them too.
  const float w = std::min({static_cast<float>(in_width), in_rect.w / 2.0f, in_rect.h / 2.0f});
  if (w <= 0.0f) return;
  fill_rect({in_rect.x, in_rect.y, in_rect.w, w}, in_color);
  fill_rect({in_rect.x, in_rect.y + in_rect.h - w, in_rect.w, w}, in_color);
  fill_rect({in_rect.x, in_rect.y + w, w, in_rect.h - 2.0f * w}, in_color);
  fill_rect({in_rect.x + in_rect.w - w, in_rect.y + w, w, in_rect.h - 2.0f * w}, in_color);
}

SDL_Surface* scene_painter::direct_target() const {
  if (!software_ || !target_ || SDL_GetRenderTarget(renderer_) || SDL_RenderIsClipEnabled(renderer_)) return nullptr;
  float sx = 0.0f, sy = 0.0f;
  SDL_RenderGetScale(renderer_, &sx, &sy);
  SDL_Rect view{};
  SDL_RenderGetViewport(renderer_, &view);
  const bool whole = view.x == 0 && view.y == 0 && view.w == target_->w && view.h == target_->h;
  return sx == 1.0f && sy == 1.0f && whole ? target_ : nullptr;
}

void scene_painter::set_draw_color(SDL_Color in_color) {
  SDL_SetRenderDrawBlendMode(renderer_, in_color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, in_color.r, in_color.g, in_color.b, in_color.a);
}

void scene_painter::fill_rect(const SDL_FRect& in_rect, SDL_Color in_color) {
  if (in_color.a == 0 || in_rect.w <= 0.0f || in_rect.h <= 0.0f) return;
  key_.add(frame_key::call::fill, in_rect, in_color);
  if (dry_) return;
  if (direct_) {
    // Queued drawing lands first; the rectangle as the renderer would cut it to pixels.
    SDL_RenderFlush(renderer_);
    const SDL_Rect r{static_cast<int>(in_rect.x), static_cast<int>(in_rect.y), std::max(1, static_cast<int>(in_rect.w)),
                     std::max(1, static_cast<int>(in_rect.h))};
    if (drawn_.fill(r, in_color)) return;
  }
  drawn_.mark(in_rect);
  set_draw_color(in_color);
  SDL_RenderFillRectF(renderer_, &in_rect);
}

SDL_FPoint scene_painter::to_window(float in_x, float in_y) const {
  return {in_x, static_cast<float>(height_) - in_y};
}

void scene_painter::submit(SDL_Texture* in_texture) {
  if (vertices_.empty() || dry_) {
    vertices_.clear();
    return;
  }
  float x0 = vertices_[0].position.x, x1 = x0, y0 = vertices_[0].position.y, y1 = y0;
  for (const SDL_Vertex& v : vertices_) {
    x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
    y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
  }
  drawn_.mark({x0, y0, x1 - x0, y1 - y0});
  SDL_RenderGeometry(renderer_, in_texture, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
  vertices_.clear();
}

scene_painter::rest_mark scene_painter::mark_of(app& in_app) const {
  rest_mark mark{&in_app.world(), in_app.world().shape_serial(), look_serial()};
  SDL_GetRendererOutputSize(renderer_, &mark.width, &mark.height);
  SDL_Rect view{};
  SDL_RenderGetViewport(renderer_, &view);
  mark.view_x = view.x, mark.view_y = view.y, mark.view_w = view.w, mark.view_h = view.h;
  return mark;
}

bool scene_painter::paint(app& in_app) {
  const rest_mark mark = mark_of(in_app);
  // Nothing the frame reads changed: the frame shown stays, unwalked. Once
  // in a while it is walked all the same, so that a change made past the
  // engine's setters still shows.
  if (!stale_ && mark == shown_mark_ && ++rest_frames_ % REST_WALK_FRAMES != 0) return false;
  rest_frames_ = 0;
  const bool drawn = walk_and_draw(in_app);
  shown_mark_ = mark;
  return drawn;
}

bool scene_painter::walk_and_draw(app& in_app) {
  // A frame drawn with its key may be the one that stays: the next is walked
  // without drawing first, and not drawn when it holds just what shows. So
  // a screen that changes once (a countdown's second) is drawn once.
  if (try_dry_ && !stale_) {
    dry_ = true;
    key_.set_on(true);
    walk(in_app);
    dry_ = false;
    if (same_as_shown()) {
      record_still_ = true;
      return false;
    }
  }
  // The key is a few per cent of a battle's frame: made once the record stands still.
  key_.set_on(record_still_);
  walk(in_app);
  try_dry_ = record_still_;
  record_still_ = !stale_ && record_ == shown_;
  stale_ = false;
  std::swap(record_, shown_);
  std::swap(key_, shown_key_);
  return true;
}

void scene_painter::walk(app& in_app) {
  int width = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height_);
  direct_ = direct_target();
  SDL_RenderGetViewport(renderer_, &view_);
  const float window_scale = std::min(static_cast<float>(width) / REFERENCE_SCREEN.x, static_cast<float>(height_) / REFERENCE_SCREEN.y);
  legible_ = std::max(1, static_cast<int>(std::ceil(LEGIBLE_FONT_SIZE * window_scale - 0.001f)));
  record_.items.clear();
  key_.clear();
  const draw_list list = collect_draw_list(in_app, candidates_);
  // Under a UI image that hides the whole view nothing shows: neither the
  // background, the world nor the graphics before it are drawn.
  size_t first = list.ui.size();
  while (first > 0 && !hides_view(*list.ui[first - 1])) --first;
  const bool hidden = first > 0;
  if (!hidden) first = 0;
  key_.add(frame_key::call::begin, width, height_, view_, hidden);
  if (!dry_ && direct_) {
    SDL_RenderFlush(renderer_);
    drawn_.begin(*direct_, BACKGROUND, hidden);
  } else if (!dry_) {
    drawn_.forget();
    set_draw_color(BACKGROUND);
    SDL_RenderClear(renderer_);
  }
  const size_t ui_start = hidden ? first - 1 : 0;
  order_.clear();
  text_boxes_.clear();
  gathered_ = false;
  if (!hidden && camera::main())
    for (const graphic* g : list.world_ui) order_.push_back({g, true});
  for (size_t i = ui_start; i < list.ui.size(); ++i) order_.push_back({list.ui[i], false});
  if (!hidden) paint_world(list);
  for (size_t i = ui_start; i < list.ui.size(); ++i) {
    painting_ = order_.size() - (list.ui.size() - i);
    paint_graphic(*list.ui[i]);
  }
  if (dry_) return;
  drawn_.end();
  fonts_.end_frame();
  sized_.end_frame();
  figures_.end_frame();
}

void scene_painter::paint_world(const draw_list& in_list) {
  const camera* cam = camera::main();
  if (!cam) return;
  for (const draw_list::world_item& item : in_list.world) {
    const vec3 at = item.object->position();
    const vec3 scale = item.object->lossy_scale();
    const float turn = item.object->rotation() * 3.14159265f / 180.0f;
    auto corner = [&](float in_x, float in_y) {
      const float x = in_x * scale.x, y = in_y * scale.y;
      const vec2 w{at.x + x * std::cos(turn) - y * std::sin(turn), at.y + x * std::sin(turn) + y * std::cos(turn)};
      const vec2 s = cam->world_to_screen(w);
      return to_window(s.x, s.y);
    };
    if (item.skeleton) {
      world_object_ = item.object;
      const figure_place place{corner(0.0f, 0.0f), std::fabs(scale.y) / cam->world_per_pixel(), scale.x < 0.0f, std::nullopt};
      const bool pictured = paint_figure(*item.skeleton, place);
      if (!pictured || debug_figures_) {
        std::vector<SDL_FPoint> points;
        if (const auto& sk = item.skeleton->get_skeleton())
          for (const skeleton_bone& b : sk->bones()) points.push_back(corner(b.world_x, b.world_y));
        paint_bones(*item.skeleton, points, corner(0.0f, 0.0f), pictured);
      }
      world_object_ = nullptr;
      continue;
    }
    const screen_quad quad{corner(-0.5f, -0.5f), corner(-0.5f, 0.5f), corner(0.5f, 0.5f), corner(0.5f, -0.5f)};
    color c = item.body->material_color();
    const vec2 offset = item.body->main_texture_offset();
    world_object_ = item.object;
    SDL_Texture* texture = world_texture(*item.body, c, bounds(quad));
    world_object_ = nullptr;
    const bool flat = texture == textures_.white();
    const bool whole_texture = flat || (offset.x == 0.0f && offset.y == 0.0f && scale.x > 0.0f && scale.y > 0.0f);
    if (turn == 0.0f && whole_texture) {
      // Upright: one fill or blit, far cheaper than triangles for the software renderer.
      const SDL_FPoint a = quad[1], b = quad[3];
      const SDL_FRect box{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
      paint_rect(texture, box, {0.0f, 0.0f, 1.0f, 1.0f}, tint_of(c, c.a));
      continue;
    }
    key_.add(frame_key::call::quad, texture, quad, offset.x, offset.y, tint_of(c, c.a));
    if (dry_) continue;
    build_wrapped_quad(quad, {offset.x, offset.y}, tint_of(c, c.a), vertices_);
    submit(texture);
  }
  for (size_t i = 0; i < in_list.world_ui.size(); ++i) {
    painting_ = i;
    paint_graphic_at(*in_list.world_ui[i], [cam](vec2 in_world) { return cam->world_to_screen(in_world); });
  }
}

SDL_Texture* scene_painter::texture_of(const image& in_image) {
  if (in_image.shape() != image_shape::none) return textures_.shape(in_image.shape());
  return in_image.get_sprite() ? textures_.get(*in_image.get_sprite()) : textures_.white();
}

SDL_Texture* scene_painter::world_texture(const renderer& in_body, color& io_tint, const SDL_FRect& in_box) {
  // A sprite renderer shows its sprite in its tint, or without one is a
  // plain patch of its colour (a placeholder background, a spark); any
  // other body, and a sprite renderer given no look, shows its object's stand-in.
  const auto* body = as_sprite_body(in_body);
  const game_object& obj = *in_body.owner();
  SDL_Texture* texture = nullptr;
  if (SDL_Texture* art = body != nullptr && !body->get_sprite() ? frame_art(obj) : nullptr) {
    // The picture in its own colours; the body's colour says only how clear it is.
    io_tint.a *= body->get_color().a;
    note(drawn::kind::picture, obj.get_component<art_frame>()->picture(), in_box,
         as_drawn(textures_.source_of(art)->mean, to_byte(io_tint.a)), nullptr);
    io_tint = {1, 1, 1, io_tint.a};
    return art;
  }
  if (body != nullptr && (body->get_sprite() || body->get_color() != color{})) {
    const color& tint = body->get_color();
    io_tint = {io_tint.r * tint.r, io_tint.g * tint.g, io_tint.b * tint.b, io_tint.a * tint.a};
    texture = body->get_sprite() ? textures_.get(*body->get_sprite()) : textures_.white();
  } else {
    texture = body != nullptr ? without_look(obj) : textures_.placeholder(obj.name());
  }
  texture = textures_.shaped(texture, in_box.w, in_box.h);
  const SDL_Color tint = tint_of(io_tint, io_tint.a);
  const sprite_textures::source* pixels = textures_.source_of(texture);
  if (texture == textures_.white())
    note(drawn::kind::patch, {}, in_box, tint, nullptr);
  else if (pixels != nullptr && pixels->stand_in)
    note(drawn::kind::stand_in, initials(pixels->name), in_box, tint, nullptr);
  else
    note(drawn::kind::picture, body->get_sprite()->name, in_box, tint, nullptr);
  return texture;
}

SDL_Texture* scene_painter::without_look(const game_object& in_obj) {
  // Once per object: a frame is drawn sixty times a second. (An object made
  // later at a freed one's address goes unreported; its stand-in still shows.)
  if (reported_.insert(&in_obj).second)
    report(TAG, in_obj.name() + " has neither a sprite nor a colour: drawn as its name's stand-in");
  return textures_.placeholder(in_obj.name());
}

bool scene_painter::hides_view(const graphic& in_graphic) {
  const auto* img = as<image>(in_graphic);
  const canvas* c = img ? img->get_canvas() : nullptr;
  const auto* rt = img ? img->get_component<rect_transform>() : nullptr;
  if (!c || !rt || img->type() != image_type::simple || img->visible_alpha() < 1.0f) return false;
  if (has_mask(*img)) return false;  // a masked image covers only part of the view
  const sprite_textures::source* pixels = textures_.source_of(texture_of(*img));
  if (!pixels || !pixels->opaque) return false;
  const canvas* root = c->root_canvas();
  const auto corners = rt->world_corners();
  screen_quad quad;
  for (size_t i = 0; i < 4; ++i) {
    const vec2 at = root->world_to_screen({corners[i].x, corners[i].y});
    quad[i] = to_window(at.x, at.y);
  }
  SDL_FRect dst, part;
  return upright_cover(quad, {}, dst, part) && dst.x <= 0.0f && dst.y <= 0.0f &&
         dst.x + dst.w >= static_cast<float>(view_.w) && dst.y + dst.h >= static_cast<float>(view_.h);
}

void scene_painter::paint_graphic(const graphic& in_graphic) {
  const canvas* c = in_graphic.get_canvas();
  if (!c) return;
  const canvas* root = c->root_canvas();
  paint_graphic_at(in_graphic, [root](vec2 in_world) { return root->world_to_screen(in_world); });
}

bool scene_painter::has_mask(const graphic& in_graphic) {
  masks_.clear();
  rect_mask::masks_at(in_graphic.owner(), masks_);
  return !masks_.empty();
}

bool scene_painter::masked_area(const screen_mapping& in_to_screen, SDL_Rect& out_clip) const {
  float x0 = -1e9f, y0 = -1e9f, x1 = 1e9f, y1 = 1e9f;
  for (const rect_transform* mask : masks_) {
    const auto corners = mask->world_corners();
    float mx0 = 1e9f, my0 = 1e9f, mx1 = -1e9f, my1 = -1e9f;
    for (const vec3& corner : corners) {
      const vec2 s = in_to_screen({corner.x, corner.y});
      const SDL_FPoint w = to_window(s.x, s.y);
      mx0 = std::min(mx0, w.x), mx1 = std::max(mx1, w.x), my0 = std::min(my0, w.y), my1 = std::max(my1, w.y);
    }
    x0 = std::max(x0, mx0), y0 = std::max(y0, my0), x1 = std::min(x1, mx1), y1 = std::min(y1, my1);
  }
  out_clip = {static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(y0)), 0, 0};
  out_clip.w = static_cast<int>(std::ceil(x1)) - out_clip.x;
  out_clip.h = static_cast<int>(std::ceil(y1)) - out_clip.y;
  return out_clip.w > 0 && out_clip.h > 0;
}

void scene_painter::paint_graphic_at(const graphic& in_graphic, const screen_mapping& in_to_screen) {
  if (!has_mask(in_graphic)) {
    paint_unmasked(in_graphic, in_to_screen);
    return;
  }
  SDL_Rect clip;
  if (!masked_area(in_to_screen, clip)) return;
  key_.add(frame_key::call::clip, clip);
  // The renderer's own drawing honours the clip; the direct writes do not.
  SDL_Surface* direct = direct_;
  direct_ = nullptr;
  clip_ = clip;
  if (!dry_) SDL_RenderSetClipRect(renderer_, &clip);
  paint_unmasked(in_graphic, in_to_screen);
  if (!dry_) SDL_RenderSetClipRect(renderer_, nullptr);
  clip_.reset();
  direct_ = direct;
  key_.add(frame_key::call::unclip);
}

void scene_painter::paint_unmasked(const graphic& in_graphic, const screen_mapping& in_to_screen) {
  const auto* rt = in_graphic.get_component<rect_transform>();
  if (!rt) return;
  drawing_ = &in_graphic;
  const screen_quad quad = quad_of(*rt, in_to_screen);
  if (const auto* img = as<image>(in_graphic)) {
    paint_image(*img, quad);
    if (img->get_component<button>()) paint_button_frame(*img, quad);
  } else if (const auto* txt = as<text>(in_graphic)) {
    paint_text(*txt, quad);
  } else if (const auto* sk = as<skeleton_graphic>(in_graphic)) {
    std::vector<SDL_FPoint> points;
    if (const auto& pose = sk->get_skeleton())
      for (const skeleton_bone& b : pose->bones()) {
        const vec2 s = in_to_screen(rt->local_to_world({b.world_x, b.world_y}));
        points.push_back(to_window(s.x, s.y));
      }
    // A figure on a canvas stands where its body is (the box around its
    // bones), or in its rectangle where the bones span no body; mirrored
    // with the rectangle.
    SDL_FRect fit = points.empty() ? bounds(quad) : bounds(points, BONE_BOX);
    if (fit.w < MIN_FIGURE_BODY || fit.h < MIN_FIGURE_BODY) fit = bounds(quad);
    const figure_place place{{}, 0.0f, quad[3].x < quad[0].x, fit};
    const bool pictured = in_graphic.visible_alpha() > 0.0f && paint_figure(*sk, place);
    if (!pictured || debug_figures_) {
      const vec2 pivot = in_to_screen(rt->local_to_world({0.0f, 0.0f}));
      paint_bones(*sk, points, to_window(pivot.x, pivot.y), pictured);
    }
  }
  drawing_ = nullptr;
}

screen_quad scene_painter::quad_of(const rect_transform& in_rect, const screen_mapping& in_to_screen) const {
  const auto corners = in_rect.world_corners();
  screen_quad quad;
  for (size_t i = 0; i < 4; ++i) {
    const vec2 s = in_to_screen({corners[i].x, corners[i].y});
    quad[i] = to_window(s.x, s.y);
  }
  return quad;
}

void scene_painter::gather_text_boxes() {
  gathered_ = true;
  const camera* cam = camera::main();
  for (size_t at = 0; at < order_.size(); ++at) {
    const auto* txt = as<text>(*order_[at].what);
    const auto* rt = txt ? txt->get_component<rect_transform>() : nullptr;
    if (!rt || txt->visible_alpha() <= 0.0f || txt->get_text().empty()) continue;
    const canvas* c = txt->get_canvas();
    if (order_[at].world) {
      text_boxes_.emplace_back(at, bounds(quad_of(*rt, [cam](vec2 in_world) { return cam->world_to_screen(in_world); })));
    } else if (c) {
      const canvas* root = c->root_canvas();
      text_boxes_.emplace_back(at, bounds(quad_of(*rt, [root](vec2 in_world) { return root->world_to_screen(in_world); })));
    }
  }
}

bool scene_painter::label_over(const SDL_FRect& in_box) {
  if (!gathered_) gather_text_boxes();
  const auto shared = [](float a0, float a1, float b0, float b1) { return std::min(a1, b1) - std::max(a0, b0); };
  for (const auto& [at, box] : text_boxes_)
    if (at > painting_ && shared(in_box.x, in_box.x + in_box.w, box.x, box.x + box.w) > LABEL_MARGIN &&
        shared(in_box.y, in_box.y + in_box.h, box.y, box.y + box.h) > LABEL_MARGIN)
      return true;
  return false;
}

void scene_painter::note(drawn::kind in_kind, std::string in_content, const SDL_FRect& in_box, SDL_Color in_color,
                         const graphic* in_source, int in_size) {
  // What shows of it: the box cut to the masks it is drawn inside.
  SDL_FRect box = in_box;
  if (clip_) {
    const SDL_Rect& clip = *clip_;
    const float x0 = std::max(box.x, static_cast<float>(clip.x)), y0 = std::max(box.y, static_cast<float>(clip.y));
    const float x1 = std::min(box.x + box.w, static_cast<float>(clip.x + clip.w));
    const float y1 = std::min(box.y + box.h, static_cast<float>(clip.y + clip.h));
    box = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
  }
  const game_object* object = in_source != nullptr ? in_source->owner() : world_object_;
  record_.items.push_back({in_kind, std::move(in_content), box, in_color, in_source, in_size, object});
}

void scene_painter::paint_image(const image& in_image, const screen_quad& in_quad) {
  const float alpha = in_image.visible_alpha();
  if (alpha <= 0.0f) return;
  const SDL_Color tint = tint_of(in_image.get_color(), alpha);
  // A frame without art (a selection, a highlight) is its edge only: filled,
  // it would hide what it frames.
  if (!in_image.get_sprite() && in_image.get_component<outline>()) {
    const SDL_FRect box = bounds(in_quad);
    outline_rect(box, tint, FRAME_WIDTH);
    note(drawn::kind::outline, {}, box, tint, &in_image);
    return;
  }
  if (paint_art_frame(in_image, in_quad, tint)) return;
  const bool looks = in_image.shape() != image_shape::none || in_image.get_sprite() || has_own_color(in_image);
  SDL_Texture* tex = looks ? texture_of(in_image) : without_look(*in_image.owner());
  if (in_image.type() == image_type::simple && in_image.shape() == image_shape::none) {
    const SDL_FRect box = bounds(in_quad);
    tex = textures_.shaped(tex, box.w, box.h);
  }
  color c = in_image.get_color();
  const sprite_textures::source* made = textures_.source_of(tex);
  const bool plain = made && made->stand_in && label_over(bounds(in_quad));
  if (plain) {
    // The stand-in's colour without its initials.
    const SDL_Color own = placeholder_color(made->name);
    c = {c.r * own.r / 255.0f, c.g * own.g / 255.0f, c.b * own.b / 255.0f, c.a};
    tex = textures_.white();
  }
  SDL_Color shade = tint_of(c, alpha);
  if (is_grey_material(in_image.material_name())) {
    tex = textures_.grey(tex);
    const float l = luminance(c);
    shade = tint_of({l, l, l, c.a}, alpha);
  }
  note_picture(in_image, tex, shown_share(in_image, bounds(in_quad)), shade, plain);
  quad_style style;
  style.type = in_image.type();
  style.method = in_image.get_fill_method();
  style.fill = in_image.fill_amount();
  style.tint = shade;
  if (style.type == image_type::sliced) {
    const ui_rect r = in_image.get_component<rect_transform>()->rect();
    const slice_border& b = in_image.border();
    int tw = 0, th = 0;
    if (tex) SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
    const float w = std::fabs(r.width), h = std::fabs(r.height);
    style.rect_border = {share(b.left, w), share(b.bottom, h), share(b.right, w), share(b.top, h)};
    style.texture_border = {share(b.left, static_cast<float>(tw)), share(b.bottom, static_cast<float>(th)),
                            share(b.right, static_cast<float>(tw)), share(b.top, static_cast<float>(th))};
  }
  SDL_FRect dst;
  SDL_FRect share_of;
  if (tex && upright_cover(in_quad, style, dst, share_of)) {
    // One blit or fill: far cheaper than triangles for the software renderer.
    paint_rect(tex, dst, share_of, style.tint);
    return;
  }
  key_.add(frame_key::call::quad, tex, in_quad, style);
  if (dry_) return;
  const sprite_textures::source* pixels = direct_ && style.type == image_type::simple ? textures_.source_of(tex) : nullptr;
  if (pixels) {
    // Queued drawing lands first.
    SDL_RenderFlush(renderer_);
    const auto drawing = [this](const SDL_Rect& in_band) {
      drawn_.mark({static_cast<float>(in_band.x), static_cast<float>(in_band.y), static_cast<float>(in_band.w),
                   static_cast<float>(in_band.h)});
    };
    if (turned_blit(*direct_, in_quad, *pixels->surface, style.tint, view_, drawing)) return;
  }
  build_quad(in_quad, style, vertices_);
  submit(tex);
}

SDL_Texture* scene_painter::frame_art(const game_object& in_obj) {
  const auto* frame = in_obj.get_component<art_frame>();
  return frame && frame->enabled() && !frame->picture().empty() ? textures_.art(frame->picture()) : nullptr;
}

bool scene_painter::paint_art_frame(const image& in_image, const screen_quad& in_quad, SDL_Color in_tint) {
  const auto* frame = in_image.get_sprite() || in_image.shape() != image_shape::none ? nullptr : in_image.get_component<art_frame>();
  if (!frame || !frame->enabled() || frame->picture().empty()) return false;
  const auto* press = in_image.get_component<button>();
  const std::string& name = frame->picture_for(!press || press->is_interactable());
  SDL_Texture* tex = textures_.art(name);
  const sprite_textures::source* pixels = tex ? textures_.source_of(tex) : nullptr;
  if (!pixels) return false;
  // The frame in its own colours; the image's colour says only how clear it
  // is. It is told by its mean colour, what a text over it reads against.
  const SDL_Color shade{255, 255, 255, in_tint.a};
  note(drawn::kind::picture, name, bounds(in_quad), as_drawn(pixels->mean, in_tint.a), &in_image);
  quad_style style;
  style.tint = shade;
  const art_edges& b = pixels->slice;
  if (b.left + b.top + b.right + b.bottom > 0) {
    // The borders at their own size in canvas units, never more than half the box.
    style.type = image_type::sliced;
    const ui_rect r = in_image.get_component<rect_transform>()->rect();
    const float w = std::fabs(r.width), h = std::fabs(r.height);
    const float tw = static_cast<float>(pixels->surface->w), th = static_cast<float>(pixels->surface->h);
    const auto fit = [](int in_border, float in_size) {
      return in_size > 0.0f ? std::min(0.5f, static_cast<float>(in_border) / in_size) : 0.0f;
    };
    style.rect_border = {fit(b.left, w), fit(b.bottom, h), fit(b.right, w), fit(b.top, h)};
    style.texture_border = {fit(b.left, tw), fit(b.bottom, th), fit(b.right, tw), fit(b.top, th)};
  }
  SDL_FRect dst, share_of;
  quad_style whole = style;
  whole.type = image_type::simple;
  if (upright_cover(in_quad, whole, dst, share_of)) {
    paint_nine(tex, dst, style);
    return true;
  }
  key_.add(frame_key::call::quad, tex, in_quad, style);
  if (dry_) return true;
  build_quad(in_quad, style, vertices_);
  submit(tex);
  return true;
}

void scene_painter::paint_nine(SDL_Texture* in_texture, const SDL_FRect& in_box, const quad_style& in_style) {
  if (in_style.type != image_type::sliced) {
    paint_rect(in_texture, in_box, {0.0f, 0.0f, 1.0f, 1.0f}, in_style.tint);
    return;
  }
  // Three columns and three rows, in window pixels and in shares of the texture.
  const slice_border& r = in_style.rect_border;
  const slice_border& t = in_style.texture_border;
  const float xs[4] = {in_box.x, in_box.x + r.left * in_box.w, in_box.x + (1.0f - r.right) * in_box.w, in_box.x + in_box.w};
  const float ys[4] = {in_box.y, in_box.y + r.top * in_box.h, in_box.y + (1.0f - r.bottom) * in_box.h, in_box.y + in_box.h};
  const float us[4] = {0.0f, t.left, 1.0f - t.right, 1.0f};
  const float vs[4] = {0.0f, t.top, 1.0f - t.bottom, 1.0f};
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col)
      paint_rect(in_texture, {xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]},
                 {us[col], vs[row], us[col + 1] - us[col], vs[row + 1] - vs[row]}, in_style.tint);
}

void scene_painter::note_picture(const image& in_image, SDL_Texture* in_texture, const SDL_FRect& in_box, SDL_Color in_tint,
                                 bool in_plain) {
  if (in_image.shape() != image_shape::none) {
    note(drawn::kind::shape, std::string(shape_name(in_image.shape())), in_box, in_tint, &in_image);
    return;
  }
  const sprite_textures::source* pixels = textures_.source_of(in_texture);
  if (in_plain)
    note(drawn::kind::stand_in, {}, in_box, in_tint, &in_image);
  else if (pixels && pixels->stand_in)
    note(drawn::kind::stand_in, initials(pixels->name), in_box, in_tint, &in_image);
  else if (const sprite_ptr& pic = in_image.get_sprite())
    note(drawn::kind::picture, pic->name, in_box, in_tint, &in_image);
  else
    note(drawn::kind::patch, {}, in_box, in_tint, &in_image);
}

void scene_painter::paint_rect(SDL_Texture* in_texture, const SDL_FRect& in_destination, const SDL_FRect& in_source,
                               SDL_Color in_tint) {
  if (in_destination.w <= 0.0f || in_destination.h <= 0.0f) return;
  if (in_texture == textures_.white()) {
    fill_rect(in_destination, in_tint);
    return;
  }
  key_.add(frame_key::call::copy, in_texture, in_destination, in_source, in_tint);
  if (dry_) return;
  if (software_ && paint_sized(in_texture, in_destination, in_source, in_tint)) return;
  int tw = 0, th = 0;
  SDL_QueryTexture(in_texture, nullptr, nullptr, &tw, &th);
  const SDL_Rect src{static_cast<int>(in_source.x * static_cast<float>(tw)), static_cast<int>(in_source.y * static_cast<float>(th)),
                     std::max(1, static_cast<int>(std::lround(in_source.w * static_cast<float>(tw)))),
                     std::max(1, static_cast<int>(std::lround(in_source.h * static_cast<float>(th))))};
  SDL_SetTextureColorMod(in_texture, in_tint.r, in_tint.g, in_tint.b);
  SDL_SetTextureAlphaMod(in_texture, in_tint.a);
  drawn_.mark(in_destination);
  SDL_RenderCopyF(renderer_, in_texture, &src, &in_destination);
}

bool scene_painter::paint_sized(SDL_Texture* in_texture, const SDL_FRect& in_destination, const SDL_FRect& in_source,
                                SDL_Color in_tint) {
  const sprite_textures::source* pixels = textures_.source_of(in_texture);
  if (!pixels) return false;
  if (in_tint.a == 0) return true;
  // The destination in whole pixels, then only its part inside the view.
  const int x0 = static_cast<int>(std::lround(in_destination.x)), y0 = static_cast<int>(std::lround(in_destination.y));
  const int x1 = static_cast<int>(std::lround(in_destination.x + in_destination.w));
  const int y1 = static_cast<int>(std::lround(in_destination.y + in_destination.h));
  const SDL_Rect at{std::max(x0, 0), std::max(y0, 0), std::min(x1, view_.w) - std::max(x0, 0),
                    std::min(y1, view_.h) - std::max(y0, 0)};
  if (x1 <= x0 || y1 <= y0 || at.w <= 0 || at.h <= 0) return true;
  const SDL_Surface& s = *pixels->surface;
  const float kx = in_source.w * static_cast<float>(s.w) / static_cast<float>(x1 - x0);
  const float ky = in_source.h * static_cast<float>(s.h) / static_cast<float>(y1 - y0);
  const SDL_FRect part{in_source.x * static_cast<float>(s.w) + static_cast<float>(at.x - x0) * kx,
                       in_source.y * static_cast<float>(s.h) + static_cast<float>(at.y - y0) * ky,
                       static_cast<float>(at.w) * kx, static_cast<float>(at.h) * ky};
  // Smooth art is sampled once at its whole drawn size (a mean over many
  // source pixels is dear) and its visible part copied from that, so a
  // picture that scrolls is not sampled again each frame.
  const bool whole = pixels->smooth && x1 - x0 <= MAX_SMOOTH_SIDE && y1 - y0 <= MAX_SMOOTH_SIDE;
  const SDL_FRect whole_part{in_source.x * static_cast<float>(s.w), in_source.y * static_cast<float>(s.h),
                             in_source.w * static_cast<float>(s.w), in_source.h * static_cast<float>(s.h)};
  SDL_Texture* sized = whole ? sized_.get(s, pixels->opaque, whole_part, x1 - x0, y1 - y0, in_tint, true)
                             : sized_.get(s, pixels->opaque, part, at.w, at.h, in_tint, pixels->smooth);
  if (!sized) return false;
  SDL_SetTextureBlendMode(sized, pixels->opaque && in_tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetTextureAlphaMod(sized, in_tint.a);
  drawn_.mark({static_cast<float>(at.x), static_cast<float>(at.y), static_cast<float>(at.w), static_cast<float>(at.h)});
  const SDL_Rect from{at.x - x0, at.y - y0, at.w, at.h};
  SDL_RenderCopy(renderer_, sized, whole ? &from : nullptr, &at);
  return true;
}

void scene_painter::paint_text(const text& in_text, const screen_quad& in_quad) {
  const float alpha = in_text.visible_alpha();
  if (alpha <= 0.0f || in_text.get_text().empty()) return;
  const ui_rect r = in_text.get_component<rect_transform>()->rect();
  // Pixels per canvas unit along the rectangle's height.
  const float scale = r.height != 0.0f ? length(in_quad[0], in_quad[1]) / std::fabs(r.height) : 1.0f;
  int size = std::max(1, static_cast<int>(std::lround(static_cast<float>(in_text.font_size()) * scale)));
  const SDL_FRect box = bounds(in_quad);
  color tint = in_text.get_color();
  tint.a = alpha;
  const std::vector<text_line> laid = layout_runs(in_text.get_text(), tint, in_text.rich_text());
  // A label breaks its lines between words at its rectangle's width (a
  // coloured word keeps its colour on the next line); a best-fit one also
  // shrinks, down to its smallest size, until it fits.
  std::vector<text_line> lines = laid;
  if (in_text.best_fit()) {
    const int smallest =
        std::max(legible_, static_cast<int>(std::lround(static_cast<float>(in_text.best_fit_min_size()) * scale)));
    for (;; --size) {
      lines = wrapped(laid, size, box.w);
      if (size <= smallest || block_fits(lines, size, box)) break;
    }
    // At its smallest a text too long for its box keeps to it: what does not fit is left out.
    if (!block_fits(lines, size, box)) lines = cut_to_box(std::move(lines), size, box);
  } else if (is_typing(in_text) && box.w > 0.0f) {
    // A field's typing stays on one line and scrolls: its end and the caret in view.
    lines = {end_in_view(laid.empty() ? text_line{} : laid.back(), size, box.w)};
  } else if (box.w > 0.0f) {
    lines = wrapped(laid, size, box.w);
  }
  paint_text_block(lines, tint, size, static_cast<int>(in_text.alignment()), box);
}

namespace {

// Appends the run, joined to the line's last run when they share a colour.
void append_run(text_line& io_line, const text_run& in_run) {
  if (in_run.text.empty()) return;
  if (!io_line.empty() && io_line.back().tint == in_run.tint)
    io_line.back().text += in_run.text;
  else
    io_line.push_back(in_run);
}

// The line's words (split at each space), each as its runs.
std::vector<text_line> words_of(const text_line& in_line) {
  std::vector<text_line> words(1);
  for (const text_run& run : in_line)
    for (size_t at = 0;;) {
      const size_t space = run.text.find(' ', at);
      append_run(words.back(), {run.text.substr(at, space - at), run.tint});
      if (space == std::string::npos) break;
      words.emplace_back();
      at = space + 1;
    }
  return words;
}

std::string plain_text(const text_line& in_line) {
  std::string out;
  for (const text_run& run : in_line) out += run.text;
  return out;
}

}  // namespace

std::vector<text_line> scene_painter::wrapped(const std::vector<text_line>& in_lines, int in_pixel_size, float in_width) {
  const auto width_of = [&](const std::string& in_run) {
    const run_texture tex = fonts_.run(in_run, in_pixel_size, SDL_Color{255, 255, 255, 255});
    return tex.texture ? static_cast<float>(tex.width) : static_cast<float>(in_run.size()) * static_cast<float>(in_pixel_size) * 0.5f;
  };
  std::vector<text_line> out;
  for (const text_line& line : in_lines) {
    text_line filling;
    std::string read;  // the filling line's text, to measure
    for (const text_line& word : words_of(line)) {
      const std::string spelt = plain_text(word);
      if (!read.empty() && width_of(read + " " + spelt) > in_width + 1.0f) {
        out.push_back(std::move(filling));
        filling.clear();
        read.clear();
      } else if (!read.empty()) {
        // The space between the words, in the colour of the word before it.
        append_run(filling, {" ", filling.back().tint});
        read += " ";
      }
      for (const text_run& run : word) append_run(filling, run);
      read += spelt;
    }
    out.push_back(std::move(filling));
  }
  return out;
}

text_line scene_painter::end_in_view(const text_line& in_line, int in_pixel_size, float in_width) {
  if (line_width(in_line, in_pixel_size) <= in_width + 1.0f) return in_line;
  // The line's character starts (UTF-8 lead bytes), then the first start
  // from which the rest fits: fewer characters never make a line wider.
  std::vector<std::pair<size_t, size_t>> starts;  // run, byte
  for (size_t r = 0; r < in_line.size(); ++r)
    for (size_t b = 0; b < in_line[r].text.size(); ++b)
      if ((static_cast<unsigned char>(in_line[r].text[b]) & 0xC0) != 0x80) starts.emplace_back(r, b);
  const auto from = [&](size_t in_start) {
    const auto [run, byte] = starts[in_start];
    text_line out(in_line.begin() + static_cast<std::ptrdiff_t>(run), in_line.end());
    out.front().text.erase(0, byte);
    return out;
  };
  size_t low = 1, high = starts.size();  // the answer lies in [low, high]; high: nothing left
  while (low < high) {
    const size_t mid = (low + high) / 2;
    if (line_width(from(mid), in_pixel_size) <= in_width + 1.0f)
      high = mid;
    else
      low = mid + 1;
  }
  return high < starts.size() ? from(high) : text_line{};
}

float scene_painter::line_width(const text_line& in_line, int in_pixel_size) {
  float width = 0.0f;
  for (const text_run& run : in_line) {
    const run_texture tex = fonts_.run(run.text, in_pixel_size, SDL_Color{255, 255, 255, 255});
    width += tex.texture ? static_cast<float>(tex.width) : placeholder_width(run, in_pixel_size);
  }
  return width;
}

std::vector<text_line> scene_painter::cut_to_box(std::vector<text_line> in_lines, int in_pixel_size, const SDL_FRect& in_box) {
  TTF_Font* font = fonts_.font(in_pixel_size);
  const float line_height = font ? static_cast<float>(TTF_FontLineSkip(font)) : static_cast<float>(in_pixel_size);
  const auto room = static_cast<size_t>(std::max(1.0f, std::floor((in_box.h + 1.0f) / line_height)));
  const bool cut = in_lines.size() > room;
  if (cut) in_lines.resize(room);
  // A cut ends on the last line that says something: an ellipsis alone on a blank line reads as nothing.
  while (cut && in_lines.size() > 1 && in_lines.back().empty()) in_lines.pop_back();
  for (text_line& line : in_lines) {
    const bool last = &line == &in_lines.back();
    if (!(last && cut) && line_width(line, in_pixel_size) <= in_box.w + 1.0f) continue;
    // Letters off the line's end (whole characters) until it fits with its ellipsis.
    const color tint = line.empty() ? color{1.0f, 1.0f, 1.0f, 1.0f} : line.back().tint;
    for (;;) {
      text_line ended = line;
      append_run(ended, {ELLIPSIS, tint});
      if (line.empty() || line_width(ended, in_pixel_size) <= in_box.w + 1.0f) {
        line = std::move(ended);
        break;
      }
      std::string& letters = line.back().text;
      do letters.pop_back();
      while (!letters.empty() && (static_cast<unsigned char>(letters.back()) & 0xC0) == 0x80);
      if (!letters.empty() && (static_cast<unsigned char>(letters.back()) & 0x80) != 0) letters.pop_back();
      if (letters.empty()) line.pop_back();
    }
  }
  return in_lines;
}

bool scene_painter::block_fits(const std::vector<text_line>& in_lines, int in_pixel_size, const SDL_FRect& in_box) {
  TTF_Font* font = fonts_.font(in_pixel_size);
  const float line_height = font ? static_cast<float>(TTF_FontLineSkip(font)) : static_cast<float>(in_pixel_size);
  if (line_height * static_cast<float>(in_lines.size()) > in_box.h + 1.0f) return false;
  for (const text_line& line : in_lines)
    if (line_width(line, in_pixel_size) > in_box.w + 1.0f) return false;
  return true;
}

void scene_painter::paint_text_block(const std::vector<text_line>& in_lines, const color& in_tint, int in_pixel_size,
                                     int in_anchor, const SDL_FRect& in_box) {
  TTF_Font* font = fonts_.font(in_pixel_size);
  const float line_height = font ? static_cast<float>(TTF_FontLineSkip(font)) : static_cast<float>(in_pixel_size);
  const float block = line_height * static_cast<float>(in_lines.size());
  const int column = in_anchor % 3, row = in_anchor / 3;
  float y = in_box.y + (in_box.h - block) * static_cast<float>(row) / 2.0f;
  for (const text_line& line : in_lines) {
    // The run textures first: their widths place the line without measuring again.
    std::vector<run_texture> textures;
    std::vector<SDL_Color> inks;
    float width = 0.0f;
    for (const text_run& run : line) {
      inks.push_back(tint_of(run.tint, run.tint.a * in_tint.a));
      textures.push_back(fonts_.run(run.text, in_pixel_size, inks.back()));
      width += textures.back().texture ? static_cast<float>(textures.back().width) : placeholder_width(run, in_pixel_size);
    }
    float x = in_box.x + (in_box.w - width) * static_cast<float>(column) / 2.0f;
    for (size_t i = 0; i < line.size(); ++i) {
      const SDL_Color c = inks[i];
      const run_texture& tex = textures[i];
      if (tex.texture) {
        // Whole pixels, so the software renderer copies the run unscaled.
        const SDL_Rect at{static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)), tex.width + SHADOW_OFFSET,
                          tex.height + SHADOW_OFFSET};
        // The run's texture is told by its text (in the record), its size and its ink.
        key_.add(frame_key::call::text, at, c, in_pixel_size);
        if (!dry_) {
          SDL_SetTextureAlphaMod(tex.texture, c.a);
          drawn_.mark({static_cast<float>(at.x), static_cast<float>(at.y), static_cast<float>(at.w), static_cast<float>(at.h)});
          SDL_RenderCopy(renderer_, tex.texture, nullptr, &at);
        }
        note(drawn::kind::text, line[i].text, {x, y, static_cast<float>(tex.width), line_height}, c, drawing_,
             in_pixel_size);
        x += static_cast<float>(tex.width);
      } else {
        // No font: a bar where the run would be, so the text's place still shows.
        const float w = placeholder_width(line[i], in_pixel_size);
        fill_rect({x, y + line_height * 0.4f, w, std::max(1.0f, line_height * 0.2f)}, c);
        note(drawn::kind::text, line[i].text, {x, y, w, line_height}, c, drawing_, in_pixel_size);
        x += w;
      }
    }
    y += line_height;
  }
}

void scene_painter::paint_bones(const skeleton_holder& in_holder, const std::vector<SDL_FPoint>& in_points,
                                SDL_FPoint in_label, bool in_over_figure) {
  color tint = in_holder.get_skeleton() ? in_holder.get_skeleton()->get_color() : color{};
  const SDL_Color c{to_byte(tint.r), to_byte(tint.g), to_byte(tint.b), to_byte(tint.a)};
  // The bones and the animation's name are for developers (the debug switch).
  if (debug_figures_)
    for (const SDL_FPoint& p : in_points) outline_rect({p.x - BONE_BOX / 2.0f, p.y - BONE_BOX / 2.0f, BONE_BOX, BONE_BOX}, c, 1);
  if (!in_points.empty() && !in_over_figure) {
    // The body: one box around every bone, lightly filled so the figure reads as one thing.
    const SDL_FRect body = bounds(in_points, BONE_BOX);
    fill_rect(body, {c.r, c.g, c.b, static_cast<Uint8>(c.a * BODY_FILL_SHARE)});
    outline_rect(body, c, 1);
    // A figure on a canvas is told by its graphic; one in the world by its object alone.
    const game_object* figure = drawing_ != nullptr ? drawing_->owner() : world_object_;
    note(drawn::kind::figure, figure != nullptr ? figure->name() : std::string(), body, c, drawing_);
  }
  const std::string name = debug_figures_ ? animation_name(in_holder) : std::string();
  if (name.empty()) return;
  const SDL_FRect box{in_label.x - 100.0f, in_label.y, 200.0f, static_cast<float>(LABEL_SIZE) * 2.0f};
  paint_text_block(layout_runs(name, tint, false), tint, LABEL_SIZE, static_cast<int>(text_anchor::upper_center), box);
}

void scene_painter::paint_button_frame(const image& in_image, const screen_quad& in_quad) {
  if (in_image.visible_alpha() <= 0.0f) return;
  const SDL_FRect box = bounds(in_quad);
  if (box.w < 2.0f || box.h < 2.0f) return;
  // A catcher over the whole view (a cover that takes every tap) has no face to frame.
  const float slack = static_cast<float>(FRAME_WIDTH);
  if (box.x <= slack && box.y <= slack && box.x + box.w >= static_cast<float>(view_.w) - slack &&
      box.y + box.h >= static_cast<float>(view_.h) - slack)
    return;
  // A frame that stands out from the button's own colour, so its edge shows on any ground.
  const color& fill = in_image.get_color();
  const bool light = luminance(fill) > 0.55f;
  const Uint8 edge = light ? 30 : 235;
  outline_rect(box, {edge, edge, edge, 255}, FRAME_WIDTH);
  note(drawn::kind::outline, {}, box, {edge, edge, edge, 255}, nullptr);
}

bool scene_painter::paint_figure(const skeleton_holder& in_holder, const figure_place& in_place) {
  const auto& pose = in_holder.get_skeleton();
  const auto& state = in_holder.state();
  if (!pose || !state || !pose->figure()) return false;
  const figure_row_ptr& figure = pose->figure();
  const figure_pose at = current_figure_pose(*pose, *state);
  const figure_textures::figure_box* box = at.series ? figures_.box_of(figure) : nullptr;
  if (!box) return false;
  const SDL_Rect& b = box->box;
  // Whole steps keep pixel art sharp; a box too small for one step shrinks it.
  float shown = 1.0f;
  int step = 1;
  if (in_place.fit) {
    const float fit = std::min(in_place.fit->w / static_cast<float>(b.w), in_place.fit->h / static_cast<float>(b.h));
    step = std::max(1, static_cast<int>(std::floor(fit)));
    shown = fit < 1.0f ? fit : static_cast<float>(step);
  } else {
    const float wanted = in_place.pixels_per_world * FIGURE_FRAME_WORLD_HEIGHT / static_cast<float>(box->frame_h);
    step = std::max(1, static_cast<int>(std::lround(wanted))) * figure->scale;
    shown = static_cast<float>(step);
  }
  // The skeleton looks its rest way unless one of its scales mirrors it.
  const bool looks_right = pose->rests_facing_right() != ((pose->scale_x() < 0.0f) != in_place.mirrored);
  const bool mirrored = looks_right != figure->faces_right;
  const team_colour side =
      !figure->team_recolour ? team_colour::none : (pose->side() == team_colour::none ? DEFAULT_SIDE : pose->side());
  SDL_Texture* texture = figures_.frame(figure, at.series->frames[at.frame], side, mirrored, step);
  if (!texture) return false;
  const float w = static_cast<float>(b.w) * shown, h = static_cast<float>(b.h) * shown;
  SDL_FRect dest{};
  if (in_place.fit) {
    // Centred in its rectangle, standing on its foot.
    dest = {in_place.fit->x + (in_place.fit->w - w) / 2.0f, in_place.fit->y + in_place.fit->h - h, w, h};
  } else {
    // The frame's middle over the unit's place, its feet on the ground there.
    const float left = static_cast<float>(mirrored ? box->frame_w - (b.x + b.w) : b.x) - static_cast<float>(box->frame_w) / 2.0f;
    dest = {in_place.feet.x + left * shown, in_place.feet.y - h, w, h};
  }
  dest.x = std::round(dest.x), dest.y = std::round(dest.y);
  const color& c = pose->get_color();
  const float alpha = drawing_ != nullptr ? drawing_->visible_alpha() : 1.0f;
  const SDL_Color tint = tint_of(c, c.a * alpha);
  paint_rect(texture, dest, {0.0f, 0.0f, 1.0f, 1.0f}, tint);
  const game_object* object = drawing_ != nullptr ? drawing_->owner() : world_object_;
  note(drawn::kind::figure, object != nullptr ? object->name() : std::string(), dest, tint, drawing_);
  return true;
}

}  // namespace engine::window
