/*
 * Compares what the battle shows now with what was last reported and prints the differences. tick
 * counts frames and now and then calls look, which finds the battle scene's root once and hands it
 * to a unit pass and a HUD pass. Each pass builds a fresh map of what is visible, prints entries
 * that vanished, then new or changed ones, and keeps the map for next time. With no battle scene
 * both maps come out empty, so everything reported earlier is printed as gone once.
 */
#include "field_report.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "battle/frame/scene_ingame_abstract.h"
#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/ui_camera.h"
#include "engine/ui_canvas.h"
#include "engine/ui_graphic.h"
#include "engine/ui_rect_transform.h"
#include "engine/ui_screen.h"
#include "engine/world.h"
#include "report_lines.h"
#include "units/unit.h"

namespace client {

namespace {

// The HUD's parts under the battle scene's root; "controls" stands for its
// buttons, each a part of its own.
constexpr const char* HUD_PATH = "obj_canvas_hud/hud";
constexpr const char* HUD_CONTROLS = "controls";

// Takes the first parentless, active object that carries the battle scene component and is not
// being destroyed. Null means no battle is on, and both passes accept that.
const engine::game_object* battle_root(engine::app& in_app) {
  for (const auto& obj : in_app.world().objects())
    if (!obj->parent() && obj->active_in_hierarchy() && !obj->is_destroying() &&
        obj->get_component<ns_scene_ingame::scene_ingame_abstract>() != nullptr)
      return obj.get();
  return nullptr;
}

// The box on the screen, in window pixels from the top left; false when none of it lies on the screen.
bool to_window(const screen_box& in_box, window_rect& out) {
  const engine::vec2 screen = engine::screen_size();
  // Screen y grows upwards here, so a top at or below 0 means the box lies under the screen.
  // Touching an edge counts as outside: on a screen 1280 wide, a left of 1280 fails and 1279
  // passes. A partly visible box passes.
  if (in_box.is_empty() || in_box.right <= 0.0f || in_box.left >= screen.x || in_box.top <= 0.0f ||
      in_box.bottom >= screen.y)
    return false;
  out = window_rect::from_screen(in_box.left, in_box.right, in_box.bottom, in_box.top, screen.y);
  return true;
}

bool moved(const window_rect& a, const window_rect& b) {
  // The comparison is strict and one differing value is enough. With a limit of 2, x going from
  // 100 to 102 is no move, to 103 it is.
  const int limit = field_report::MOVE_PIXELS;
  return std::abs(a.x - b.x) > limit || std::abs(a.y - b.y) > limit || std::abs(a.w - b.w) > limit ||
         std::abs(a.h - b.h) > limit;
}

// Whether the graphic puts anything on the screen: a picture not fully
// transparent, a text with content.
bool shows_something(const engine::graphic& in_graphic) {
  if (!in_graphic.is_active_and_enabled() || in_graphic.visible_alpha() <= 0.0f) return false;
  const auto* label = dynamic_cast<const engine::text*>(&in_graphic);
  return label == nullptr || !label->get_text().empty();
}

// The box around what the object and its shown descendants draw.
void add_drawn(const engine::game_object& in_obj, screen_box& io_box) {
  if (!in_obj.active_in_hierarchy()) return;
  if (in_obj.get_component<engine::graphic>() != nullptr) {
    const auto* rt = in_obj.get_component<engine::rect_transform>();
    for (const engine::graphic* g : in_obj.get_components<engine::graphic>()) {
      // Measured against the root canvas, so graphics on nested canvases of one part add up in the
      // same box.
      const engine::canvas* on = g->get_canvas();
      if (rt != nullptr && on != nullptr && shows_something(*g)) io_box.add(screen_box_of(*rt, *on->root_canvas()));
    }
  }
  // Stands outside the graphic test so that plain containers still contribute their children.
  for (const engine::game_object* child : in_obj.children()) add_drawn(*child, io_box);
}

// The unit's body where the battle camera draws it.
bool unit_box(const ns_unit::unit& in_unit, const engine::camera& in_camera, screen_box& out) {
  const engine::vec2 low = in_camera.world_to_screen({in_unit.left(), in_unit.bottom()});
  const engine::vec2 high = in_camera.world_to_screen({in_unit.right(), in_unit.top()});
  // Cleared first, because add only widens the box and old corners would otherwise stay in it.
  out = {};
  out.add(low.x, low.y);
  out.add(high.x, high.y);
  return !out.is_empty();
}

}  // namespace

void field_report::tick() {
  // The count is tested before it is raised, so calls 1, 11 and 21 look.
  if (frames_++ % LOOK_FRAMES == 0) look();
}

void field_report::look() {
  const engine::game_object* root = battle_root(app_);
  look_units(root);
  look_hud(root);
}

void field_report::look_units(const engine::game_object* in_scene_root) {
  std::map<int32_t, window_rect> now;
  std::map<int32_t, std::string> names;
  const engine::camera* cam = engine::camera::main();
  if (in_scene_root != nullptr && cam != nullptr)
    for (const auto& obj : app_.world().objects()) {
      const auto* body = obj->active_in_hierarchy() && !obj->is_destroying() ? obj->get_component<ns_unit::unit>() : nullptr;
      // A hidden model makes the unit count as gone although its object is still active. A unit
      // without a model child is judged by its body alone.
      const engine::game_object* model = body != nullptr ? obj->find_child("model") : nullptr;
      screen_box box;
      window_rect rect;
      // The order matters: the null test guards the calls on body, and unit_box fills the box that
      // to_window then reads.
      if (body == nullptr || body->is_dead() || body->id() < 0 || (model != nullptr && !model->active_in_hierarchy()) ||
          !unit_box(*body, *cam, box) || !to_window(box, rect))
        continue;
      now[body->id()] = rect;
      names[body->id()] = obj->name();
    }
  for (const auto& [id, rect] : units_)
    if (!now.contains(id)) print_report_line("unit gone: " + std::to_string(id));
  for (const auto& [id, rect] : now) {
    // Small moves are measured from the last printed place, not the last look. A unit printed at x
    // 100 that drifts a pixel per look stays silent at 101 and 102 and is printed at 103. Storing
    // each new place instead would hide a slow drift for good. Writing to now inside the loop is
    // fine because the key already exists.
    const auto it = units_.find(id);
    if (it != units_.end() && !moved(it->second, rect)) {
      now[id] = it->second;  // the printed place stays the reference
      continue;
    }
    print_report_line("unit: " + std::to_string(id) + " " + rect.text() + " " + names[id]);
  }
  units_ = std::move(now);
}

void field_report::look_hud(const engine::game_object* in_scene_root) {
  std::map<std::string, window_rect> now;
  const engine::game_object* hud = in_scene_root != nullptr ? in_scene_root->find_child(HUD_PATH) : nullptr;
  if (hud != nullptr && hud->active_in_hierarchy()) {
    std::vector<const engine::game_object*> parts;
    for (const engine::game_object* part : hud->children()) {
      if (part->name() != HUD_CONTROLS) {
        parts.push_back(part);
        continue;
      }
      for (const engine::game_object* control : part->children()) parts.push_back(control);
    }
    for (const engine::game_object* part : parts) {
      screen_box box;
      add_drawn(*part, box);
      window_rect rect;
      // Parts are keyed by name, so of two visible parts with the same name the later one counts.
      // A part that draws nothing has an empty box, gets no entry and is reported gone if it was
      // there before.
      if (to_window(box, rect)) now[part->name()] = rect;
    }
  }
  for (const auto& [name, rect] : hud_)
    if (!now.contains(name)) print_report_line("hud gone: " + name);
  for (const auto& [name, rect] : now) {
    const auto it = hud_.find(name);
    // Any difference is printed here, without the tolerance that units get.
    if (it == hud_.end() || it->second != rect) print_report_line("hud: " + name + " " + rect.text());
  }
  hud_ = std::move(now);
}

}  // namespace client
