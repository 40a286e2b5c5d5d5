/*
 * Prints text lines telling an outside driver what a click can reach: window size, popups,
 * clickable buttons and a free spot of map ground. A hook in the input phase runs every look, and
 * each look compares what it finds with what was last printed, so a resting screen stays quiet.
 * Size and popups are checked each tick, while the raycasting looks run after a change and then
 * only now and then. Button lines wait until a place has held for two looks.
 */
#include "ui_report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/look_serial.h"
#include "engine/ui_button.h"
#include "engine/ui_canvas.h"
#include "engine/ui_event_system.h"
#include "engine/ui_rect_transform.h"
#include "engine/ui_screen.h"
#include "engine/ui_screen_bounds.h"
#include "engine/world.h"
#include "frame/game_event_mgr.h"
#include "hero_screens/ingame/ingame_item.h"
#include "ui/popup.h"
#include "ui/popup_mgr.h"
#include "report_lines.h"
#include "world_map/map_node.h"

namespace client {

namespace {

std::string popup_name(ns_popup::popup_enum::index in_index) {
  return ns_popup::popup_mgr::instance().popup_info_table().get_filename(in_index);
}

// The nearest click handler at or above the object, the one a click there reaches.
const engine::pointer_click_handler* handler_of(const engine::game_object* in_hit) {
  // Searching upwards lets a hit on a button's label or icon count as a hit on the button.
  return in_hit != nullptr ? in_hit->get_component_in_parent<engine::pointer_click_handler>() : nullptr;
}

}  // namespace

ui_report::ui_report(engine::app& io_app) : app_(io_app), field_(io_app) {
  hook_ = app_.add_tick_hook(engine::tick_phase::input, [this] { look(); });
  on_pan_done_ = game_event_mgr::instance().event_camera_move_complete.connect([] { print_report_line("camera pan done"); });
}

// The hook's lambda holds this, so it must be removed before the object goes away.
ui_report::~ui_report() { app_.remove_tick_hook(hook_); }

// Writes out only when it returns true; on false the caller's rect is unchanged.
bool ui_report::clickable_rect(engine::button& in_button, window_rect& out) {
  engine::game_object* obj = in_button.owner();
  if (obj == nullptr || obj->is_destroying() || !in_button.is_interactable()) return false;
  const auto* rt = obj->get_component<engine::rect_transform>();
  const engine::canvas* on = obj->get_component_in_parent<engine::canvas>();
  const engine::event_system* events = engine::event_system::current();
  if (rt == nullptr || on == nullptr || events == nullptr) return false;
  const engine::screen_rect box = engine::screen_bounds(*rt, *on->root_canvas());
  const engine::vec2 screen = engine::screen_size();
  const engine::vec2 centre = box.centre();
  // The negated size test also rejects a NaN size, since every comparison with NaN is false. The
  // right and top edges are outside: in a 1280 wide window a centre at x 0 passes and one at 1280
  // does not.
  if (!(box.width() >= 1.0f && box.height() >= 1.0f) || centre.x < 0.0f || centre.y < 0.0f ||
      centre.x >= screen.x || centre.y >= screen.y)
    return false;
  engine::pointer_event_data probe;
  probe.position = centre;
  std::vector<engine::raycast_result> hits;
  events->raycast_all(probe, hits);
  // Only the first hit counts. A button whose centre lies under another object, such as a popup's
  // cover, is not reported even if its edges are free.
  if (hits.empty() || handler_of(hits.front().object.get()) != &in_button) return false;
  out = window_rect::from_screen(box.left, box.right, box.bottom, box.top, screen.y);
  return true;
}

// The owner is used without a null check, so call this only for buttons that passed
// clickable_rect. Names need not be unique: two buttons named alike print the same name.
std::string ui_report::report_name(const engine::button& in_button) {
  const engine::game_object* obj = in_button.owner();
  if (const auto* node = obj->get_component<ns_scene_map::stage::item_abstract>())
    return "stage_node_" + std::to_string(node->stage_index());
  // A menu entry's button "btn", after its entry ("btn_hero").
  const engine::game_object* contents = obj->parent();
  if (obj->name() == "btn" && contents != nullptr && contents->name().starts_with("btn_")) return contents->name();
  // A hero bar item's button, under the item's contents, after its hero.
  const engine::game_object* item_root = contents != nullptr ? contents->parent() : nullptr;
  if (const auto* item = item_root != nullptr ? item_root->get_component<ns_hero_ui::ingame::ingame_item>() : nullptr)
    return "hero_item_" + std::to_string(item->hero_index());
  return obj->name();
}

void ui_report::look() {
  look_screen();
  look_popups();
  if (looks_at_places()) {
    ++place_looks_;
    look_buttons();
    // Runs only inside a place look, so a resting frame must be a multiple of both intervals. With
    // intervals of 10 and 25, for example, the ground would be looked at on frame 50, not 25.
    if (rest_frames_ <= 1 || rest_frames_ % REST_GROUND_LOOK_FRAMES == 0) look_map_ground();
  }
  field_.tick();
}

bool ui_report::looks_at_places() {
  // Both serials together stand for the state of the screen; a change in either restarts the rest
  // count.
  const place_mark now{engine::place_serial(), app_.world().shape_serial()};
  if (now != looked_) {
    looked_ = now;
    rest_frames_ = 0;
    return true;
  }
  ++rest_frames_;
  // The frame after a change is looked at too: a button is told once its place held for a look.
  return rest_frames_ == 1 || rest_frames_ % REST_LOOK_FRAMES == 0;
}

void ui_report::look_map_ground() {
  constexpr int CELLS = 16;
  engine::game_object* root = engine::find("scene_map");
  const engine::game_object* ground = root != nullptr ? root->find_child("map/scroll/contents/touch") : nullptr;
  const engine::event_system* events = engine::event_system::current();
  if (ground == nullptr || !ground->active_in_hierarchy() || events == nullptr) return;
  const engine::vec2 screen = engine::screen_size();
  // The points of a grid over the window, nearest its middle first.
  std::vector<engine::vec2> points;
  // Starting at 1 leaves out the window's edges: 15 by 15 points. In a 1280 by 720 window, row 8
  // and column 8 give the middle, 640 and 360.
  for (int row = 1; row < CELLS; ++row)
    for (int col = 1; col < CELLS; ++col)
      points.push_back({screen.x * static_cast<float>(col) / CELLS, screen.y * static_cast<float>(row) / CELLS});
  const auto away = [&screen](engine::vec2 in_point) {
    return std::hypot(in_point.x - screen.x / 2.0f, in_point.y - screen.y / 2.0f);
  };
  // The stable sort keeps grid order among points equally far from the middle, so the same screen
  // gives the same point each time.
  std::stable_sort(points.begin(), points.end(), [&away](engine::vec2 in_a, engine::vec2 in_b) { return away(in_a) < away(in_b); });
  std::vector<engine::raycast_result> hits;
  const auto grabs = [&](engine::vec2 in_point) {
    engine::pointer_event_data probe;
    probe.position = in_point;
    hits.clear();
    events->raycast_all(probe, hits);
    // The ground itself must be the first hit; a map node or popup above it rules the point out.
    return !hits.empty() && hits.front().object.get() == ground;
  };
  const auto found = std::find_if(points.begin(), points.end(), grabs);
  // The last line is kept, so if the ground is covered and the same point comes free again,
  // nothing is printed.
  if (found == points.end()) return;
  const engine::vec2 grab = *found;
  // World y counts up from the bottom and the printed y down from the top: at height 720, a y of
  // 540 prints as 180.
  const std::string text = "map ground: " + std::to_string(std::lround(grab.x)) + " " +
                           std::to_string(std::lround(screen.y - grab.y));
  if (text == ground_line_) return;
  ground_line_ = text;
  print_report_line(text);
}

void ui_report::look_screen() {
  const engine::vec2 screen = engine::screen_size();
  const std::string text =
      "screen: " + std::to_string(std::lround(screen.x)) + " " + std::to_string(std::lround(screen.y));
  if (text == screen_line_) return;
  screen_line_ = text;
  print_report_line(text);
}

void ui_report::look_popups() {
  const ns_popup::popup_mgr& popups = ns_popup::popup_mgr::instance();
  std::vector<ns_popup::popup_enum::index> now;
  // Shown once it has faded in and takes taps; hidden from its fade-out on.
  for (const ns_popup::popup_enum::index each : popups.index_list())
    if (const ns_popup::popup* p = popups.is_show(each) ? popups.get_item(each) : nullptr; p != nullptr && !p->did_click())
      now.push_back(each);
  // Hidden lines come before shown ones, so when one popup replaces another the old one is closed
  // first in the output.
  for (const ns_popup::popup_enum::index each : shown_)
    if (std::find(now.begin(), now.end(), each) == now.end()) print_report_line("popup hidden: " + popup_name(each));
  for (const ns_popup::popup_enum::index each : now)
    if (std::find(shown_.begin(), shown_.end(), each) == shown_.end()) print_report_line("popup shown: " + popup_name(each));
  // Replaced last, because both loops above compare against the previous look's list.
  shown_ = std::move(now);
}

void ui_report::look_buttons() {
  std::vector<std::pair<engine::button*, window_rect>> reached;
  for (const auto& obj : app_.world().objects()) {
    auto* btn = obj->active_in_hierarchy() ? obj->get_component<engine::button>() : nullptr;
    window_rect rect;
    if (btn != nullptr && clickable_rect(*btn, rect)) reached.emplace_back(btn, rect);
  }
  // Marks every known button as missing, then restores those reached in this look; what stays
  // unmarked is erased below.
  for (auto& [ptr, entry] : buttons_) entry.in_look = false;
  // The stored handle must still give this very pointer. If a new button took a destroyed one's
  // address, the old entry stays unmarked and gets its gone line.
  for (const auto& [btn, rect] : reached)
    if (auto it = buttons_.find(btn); it != buttons_.end() && it->second.button.get() == btn) it->second.in_look = true;
  // The gone lines first, and then every button that shares a gone one's name
  // again: a name's last line tells whether a click reaches a button of that name.
  std::unordered_set<std::string> gone;
  std::erase_if(buttons_, [&gone](const auto& in_pair) {
    if (in_pair.second.in_look) return false;
    // A button that vanished before its first line was printed is dropped silently. The stored
    // name is used because the button may no longer exist.
    if (!in_pair.second.printed_name.empty()) {
      print_report_line("button gone: " + in_pair.second.printed_name);
      gone.insert(in_pair.second.printed_name);
    }
    return true;
  });
  for (const auto& [btn, rect] : reached) {
    seen& entry = buttons_[btn];
    // Also a new button at the address of one destroyed since.
    const bool fresh = entry.button.get() != btn;
    if (fresh) entry = seen{btn, rect, {}, {}, false};
    // Printed once the place held for one look, so a sliding popup's button is not clicked mid-way.
    const bool moved = entry.printed_name.empty() || rect != entry.printed || gone.contains(entry.printed_name);
    // A button first seen at A prints nothing, and prints A on the next look if still there. Moved
    // to B, it stays quiet for one look and prints B when the following look finds it at B again.
    if (!fresh && rect == entry.last && moved) {
      entry.printed_name = report_name(*btn);
      print_report_line("button: " + entry.printed_name + " " + rect.text());
      entry.printed = rect;
    }
    // Updated even when nothing was printed, since the next look needs this rect to tell whether
    // the button has stopped.
    entry.last = rect;
  }
}

}  // namespace client
