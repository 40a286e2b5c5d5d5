#pragma once
// The sweep's checks on what a frame drew (the painter's record), for the
// objects of one screen: every picture has a look (a sprite, its stand-in or
// a colour of its own) and no opaque white area stands but the flashes that
// are white by design; its texts stand whole in their rectangles, apart from
// each other and uncovered, and none shows markup, a button's object name or
// a language key; a reachable button's face shows a caption or a picture
// (an empty cell, a face in the cell look or one holding a portrait in
// that look, shows what fills it); a
// popup's texts and controls lie on its panel (its `img_panel`), and a
// figure stands in the box it is placed in; a list's items stay in their
// entries and start at the list's start; and the rules on what a person
// reads (text_check.h): every text legible and whole, no stand-in's initials under one.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "engine/ui_screen.h"
#include "engine/window/frame_record.h"
#include "battle/frame/blink.h"
#include "frame/lang_mgr.h"
#include "ui/canvas_bright.h"
#include "ui/part_looks.h"
#include "ui/popup_place.h"
#include "units/unit_ui.h"
#include "screen_check.h"
#include "text_check.h"
#include "support/tap.h"
#include "ui/list_view_controller_base.h"
#include "ui/list_view_item.h"
#include "ui/scroll_ui.h"

namespace e2e_support::sweep {

using engine::game_object;
using engine::window::drawn;
using engine::window::frame_record;

// Pixels a drawn box may pass its rectangle by before it counts as outside.
constexpr float DRAWN_SLACK = 2.0f;
// Texts overlap when their runs share more than this on both axes.
constexpr float RUN_OVERLAP = 3.0f;
// A cover this opaque hides what lies under it.
constexpr Uint8 OPAQUE = 200;
// A ground over this share of the screen is a dim or a backdrop.
constexpr float SCREEN_SHARE = 0.9f;
// A colour this light on every channel reads as white.
constexpr Uint8 WHITE = 245;
// A figure's bones may pass its box by this much (the box around the bones is widened by their marks).
constexpr float FIGURE_SLACK = 10.0f;
// A rectangle smaller than this on either axis is a point (a figure's feet), no box.
constexpr float SMALLEST_BOX = 4.0f;

inline SDL_FRect window_box(const test_support::screen_box& in_box, float in_height) {
  return {in_box.left, in_height - in_box.top, in_box.right - in_box.left, in_box.top - in_box.bottom};
}
inline std::string frect_text(const SDL_FRect& in_box) {
  const auto i = [](float v) { return std::to_string(static_cast<int>(std::lround(v))); };
  return "(" + i(in_box.x) + "," + i(in_box.y) + " " + i(in_box.w) + "x" + i(in_box.h) + ")";
}
inline float shared(float a0, float a1, float b0, float b1) { return std::min(a1, b1) - std::max(a0, b0); }
inline float shared_x(const SDL_FRect& a, const SDL_FRect& b) { return shared(a.x, a.x + a.w, b.x, b.x + b.w); }
inline float shared_y(const SDL_FRect& a, const SDL_FRect& b) { return shared(a.y, a.y + a.h, b.y, b.y + b.h); }
// How far the box passes the frame on its worst side (0 or less: inside).
inline float overrun(const SDL_FRect& in_box, const SDL_FRect& in_frame) {
  return std::max({in_frame.x - in_box.x, (in_box.x + in_box.w) - (in_frame.x + in_frame.w), in_frame.y - in_box.y,
                   (in_box.y + in_box.h) - (in_frame.y + in_frame.h)});
}
inline bool is_ground(const drawn& in_item) {
  return in_item.what == drawn::kind::picture || in_item.what == drawn::kind::stand_in ||
         in_item.what == drawn::kind::patch;
}

class drawn_check {
 public:
  // The screen's objects: those under the roots, less those under the excluded ones.
  drawn_check(const frame_record& in_record, std::vector<const game_object*> in_roots,
              std::vector<const game_object*> in_excluded, float in_height, bool in_is_popup)
      : record_(in_record),
        roots_(std::move(in_roots)),
        excluded_(std::move(in_excluded)),
        height_(in_height),
        width_(engine::screen_size().x),
        popup_(in_is_popup) {}

  std::vector<fault> run() {
    for (size_t i = 0; i < record_.items.size(); ++i) {
      const drawn& item = record_.items[i];
      const game_object* root = root_of(item);
      if (root == nullptr) continue;
      if (item.what == drawn::kind::text) check_text(i, *root);
      if (item.what == drawn::kind::text) text_rules::check_size(item, path(item, *root), height_, faults_);
      if (item.what == drawn::kind::text) text_rules::check_whole(item, path(item, *root), faults_);
      if (item.what == drawn::kind::stand_in) text_rules::check_initials_under_text(record_, i, path(item, *root), faults_);
      if (item.what == drawn::kind::patch) check_look(item, *root);
      if (item.what == drawn::kind::figure) check_figure(item, *root);
      if (popup_ && item.what != drawn::kind::text && item.what != drawn::kind::outline) check_control_on_panel(item, *root);
      check_blank_button(i, *root);
    }
    check_runs_apart();
    for (const game_object* root : roots_)
      for (const auto* list : root->get_components_in_children<ListView::ListViewControllerBase>())
        if (list->is_active_and_enabled()) check_list(*list, *root);
    return std::move(faults_);
  }

 private:
  // The screen root the item's graphic stands under, null for none or when
  // it lies off the window (a map's far nodes).
  const game_object* root_of(const drawn& in_item) const {
    if (in_item.source == nullptr || in_item.box.w <= 0.0f || in_item.box.h <= 0.0f) return nullptr;
    const float cx = in_item.box.x + in_item.box.w / 2.0f, cy = in_item.box.y + in_item.box.h / 2.0f;
    if (cx < 0.0f || cy < 0.0f || cx > width_ || cy > height_) return nullptr;
    for (const game_object* o = in_item.source->owner(); o != nullptr; o = o->parent()) {
      if (std::find(excluded_.begin(), excluded_.end(), o) != excluded_.end()) return nullptr;
      if (std::find(roots_.begin(), roots_.end(), o) != roots_.end()) return o;
    }
    return nullptr;
  }
  std::string path(const drawn& in_item, const game_object& in_root) const {
    return path_under(*in_item.source->owner(), &in_root);
  }

  void check_text(size_t in_at, const game_object& in_root) {
    const drawn& run = record_.items[in_at];
    const std::string where = path(run, in_root);
    const std::string shown = "\"" + run.content + "\" " + frect_text(run.box);
    if (run.content.find("<color") != std::string::npos || run.content.find("</") != std::string::npos)
      add("text shows markup: " + where, shown);
    if (const game_object* button = button_of(*run.source->owner());
        button != nullptr && (run.content == button->name() || run.content == run.source->owner()->name()))
      add("caption is the object's name: " + where, shown);
    if (is_language_key(run.content)) add("text is a language key: " + where, shown);
    test_support::screen_box own;
    if (test_support::screen_box_of(*run.source->owner(), own)) {
      const SDL_FRect rect = window_box(own, height_);
      // A line may stand taller than a short rectangle; its width may not pass it.
      const float wide = std::max(rect.x - run.box.x, (run.box.x + run.box.w) - (rect.x + rect.w));
      if (wide > DRAWN_SLACK) add("text runs out of its rectangle: " + where, shown + " in " + frect_text(rect));
      text_rules::check_line_in_box(run, rect, where, faults_);
      if (const auto lines = record_.of(run.source); lines.front() == &run)
        text_rules::check_block_in_box(lines, rect, where, faults_);
    }
    if (popup_ && overrun(run.box, panel_of(in_root)) > DRAWN_SLACK)
      add("text off its panel: " + where, shown + " passes the panel " + frect_text(panel_of(in_root)));
    // A dragged content (the world map) slides under the parts fixed over it.
    if (run.source->get_component_in_parent<ns_scroll::scroll_ui>() != nullptr) return;
    for (const drawn* over : record_.drawn_over(in_at, run.box, RUN_OVERLAP))
      if (is_ground(*over) && over->color.a >= OPAQUE && covers_most(*over, run)) {
        add("text covered: " + where,
            shown + " under " + (over->source ? path_of_any(*over) : std::string("a frame")) + " " + over->content + " " +
                frect_text(over->box));
        break;
      }
  }
  // The cover hides at least half the run's height across a part of it.
  static bool covers_most(const drawn& in_cover, const drawn& in_run) {
    return shared_y(in_cover.box, in_run.box) > in_run.box.h / 2.0f && shared_x(in_cover.box, in_run.box) > RUN_OVERLAP;
  }
  std::string path_of_any(const drawn& in_item) const {
    if (const game_object* root = root_of(in_item)) return path(in_item, *root);
    return test_support::path_of(in_item.source->owner());
  }
  static const game_object* button_of(const game_object& in_obj) {
    for (const game_object* o = &in_obj; o != nullptr; o = o->parent())
      if (o->get_component<engine::button>() != nullptr) return o;
    return nullptr;
  }
  // A key of the language table shown as it stands, where its text belongs
  // (a key whose text reads the same is no fault).
  static bool is_language_key(const std::string& in_run) {
    const std::string& text = lang_mgr::instance().get_text(in_run);
    return !text.empty() && text != in_run;
  }
  // The window rectangle of the popup's panel (the root's `img_panel` as
  // drawn); the whole window for a popup that draws none.
  SDL_FRect panel_of(const game_object& in_root) {
    for (const auto& [root, box] : panels_)
      if (root == &in_root) return box;
    SDL_FRect box{0.0f, 0.0f, width_, height_};
    const game_object* panel = in_root.find_child(ns_popup::PANEL_NAME);
    const auto* ground = panel != nullptr && panel->active_in_hierarchy() ? panel->get_component<engine::image>() : nullptr;
    if (ground != nullptr)
      for (const drawn* d : record_.of(ground)) box = d->box;
    panels_.emplace_back(&in_root, box);
    return box;
  }
  // A popup's control (a button, a click handler) draws on its panel; a
  // catcher over the whole screen (a background tap) is no part of the panel.
  void check_control_on_panel(const drawn& in_item, const game_object& in_root) {
    const game_object& obj = *in_item.source->owner();
    if (&obj == &in_root || !is_control(obj) || in_item.box.w * in_item.box.h >= SCREEN_SHARE * width_ * height_) return;
    const SDL_FRect panel = panel_of(in_root);
    if (overrun(in_item.box, panel) > DRAWN_SLACK)
      add("control off its panel: " + path(in_item, in_root),
          frect_text(in_item.box) + " passes the panel " + frect_text(panel));
  }
  // A figure on a canvas stands in the box it is placed in: the nearest
  // rectangle above its unit that is more than a point (the feet it stands on).
  void check_figure(const drawn& in_figure, const game_object& in_root) {
    const game_object& obj = *in_figure.source->owner();
    const auto* unit = obj.get_component_in_parent<ns_unit::unit_ui>();
    const game_object* box_obj = unit != nullptr ? unit->owner()->parent() : obj.parent();
    test_support::screen_box box;
    for (; box_obj != nullptr; box_obj = box_obj->parent())
      if (test_support::screen_box_of(*box_obj, box) && box.right - box.left >= SMALLEST_BOX &&
          box.top - box.bottom >= SMALLEST_BOX)
        break;
    if (box_obj == nullptr || box_obj == &in_root) return;
    const SDL_FRect frame = window_box(box, height_);
    if (overrun(in_figure.box, frame) > FIGURE_SLACK)
      add("figure outside its box: " + path(in_figure, in_root),
          frect_text(in_figure.box) + " passes " + path_under(*box_obj, &in_root) + " " + frect_text(frame));
  }
  // Runs of different texts of the screen do not overlap.
  void check_runs_apart() {
    std::vector<std::pair<const drawn*, const game_object*>> runs;
    for (const drawn& item : record_.items)
      if (item.what == drawn::kind::text)
        if (const game_object* root = root_of(item)) runs.emplace_back(&item, root);
    for (size_t i = 0; i < runs.size(); ++i)
      for (size_t j = i + 1; j < runs.size(); ++j) {
        const drawn& a = *runs[i].first;
        const drawn& b = *runs[j].first;
        if (a.source == b.source || shared_x(a.box, b.box) <= RUN_OVERLAP ||
            shared_y(a.box, b.box) <= std::min(a.box.h, b.box.h) / 3.0f)
          continue;
        add("drawn texts overlap: " + path(a, *runs[i].second) + " / " + path(b, *runs[j].second),
            "\"" + a.content + "\" " + frect_text(a.box) + " and \"" + b.content + "\" " + frect_text(b.box));
      }
  }
  // A reachable button's face shows its caption or a picture: a face with
  // nothing on it tells a person nothing.
  void check_blank_button(size_t in_at, const game_object& in_root) {
    const drawn& face = record_.items[in_at];
    const game_object& obj = *face.source->owner();
    const auto* btn = obj.get_component<engine::button>();
    if (btn == nullptr || !btn->is_interactable() || face.what == drawn::kind::outline ||
        static_cast<const engine::graphic*>(obj.get_component<engine::image>()) != face.source)
      return;
    // What is drawn on the face after it: what lay under it before is hidden by it.
    for (const drawn* on : record_.inside(face.box))
      if (record_.index_of(on) > in_at && (on->what == drawn::kind::text || on->what == drawn::kind::picture ||
                                           on->what == drawn::kind::stand_in || on->what == drawn::kind::figure ||
                                           on->what == drawn::kind::shape || is_empty_cell(*on)))
        return;
    if (face.what != drawn::kind::patch) return;  // the face is a picture itself
    // A face in the cell look is an empty cell of a grid or an inventory: it
    // shows what fills it, and nothing while nothing does.
    if (is_empty_cell(face)) return;
    engine::vec2 centre;
    std::string why;
    if (test_support::check_reach(obj, centre, why) != test_support::reach::ok) return;
    add("button shows nothing: " + path(face, in_root), frect_text(face.box) + " draws no caption or picture");
  }
  // A patch in the empty cell's look: a grid's or an inventory's cell, or a
  // portrait with nothing in it (ns_ui::make_cell).
  static bool is_empty_cell(const drawn& in_item) {
    return in_item.what == drawn::kind::patch && in_item.source != nullptr &&
           in_item.source->get_color() == ns_ui::CELL_COLOR;
  }
  // A picture has a look: an image without a sprite draws in a colour of
  // its own (a fresh image's white is none), and no opaque white area
  // stands but a flash that is white by design.
  void check_look(const drawn& in_item, const game_object& in_root) {
    const game_object& obj = *in_item.source->owner();
    if (obj.get_component<canvas_bright>() != nullptr || obj.get_component<ns_scene_ingame::blink>() != nullptr) return;
    const SDL_Color c = in_item.color;
    if (in_item.source->get_color() == engine::color{}) {
      add("picture without a look: " + path(in_item, in_root), frect_text(in_item.box) + " has no sprite and no colour");
      return;
    }
    if (c.r >= WHITE && c.g >= WHITE && c.b >= WHITE && c.a >= OPAQUE)
      add("white block: " + path(in_item, in_root), frect_text(in_item.box) + " is an opaque white area");
  }

  // What each item of the list draws stays inside the item's rectangle; at
  // offset 0 the first item stands at the view's top left (one laid out from
  // the view's centre puts the items past the half outside its mask).
  void check_list(const ListView::ListViewControllerBase& in_list, const game_object& in_root) {
    const std::string where = path_under(*in_list.owner(), &in_root);
    for (const game_object* item : in_list.owner()->children())
      if (item->active_in_hierarchy() && item->get_component<ListView::ListViewItemBase>() != nullptr)
        check_entry(*item, in_root);
    test_support::screen_box view;
    if (in_list.scrollOffset != 0.0f || !test_support::screen_box_of(*in_list.owner(), view)) return;
    const game_object* first = first_item_of(in_list);
    test_support::screen_box box;
    if (first == nullptr || !test_support::screen_box_of(*first, box)) return;
    const SDL_FRect v = window_box(view, height_), b = window_box(box, height_);
    const bool wider = b.w < v.w - DRAWN_SLACK, taller = b.h < v.h - DRAWN_SLACK;
    if ((wider && b.x - v.x > DRAWN_SLACK) || (taller && b.y - v.y > DRAWN_SLACK) || v.x - b.x > DRAWN_SLACK ||
        v.y - b.y > DRAWN_SLACK)
      add("list does not start at its top left: " + where,
          path_under(*first, &in_root) + " at " + frect_text(b) + ", the view " + frect_text(v));
  }
  void check_entry(const game_object& in_item, const game_object& in_root) {
    test_support::screen_box own;
    if (!test_support::screen_box_of(in_item, own)) return;
    const SDL_FRect entry = window_box(own, height_);
    for (const drawn& d : record_.items) {
      if (d.source == nullptr || d.what == drawn::kind::outline || d.box.w <= 0.0f) continue;
      bool under = false;
      for (const game_object* o = d.source->owner(); o != nullptr && !under; o = o->parent()) under = o == &in_item;
      if (!under || overrun(d.box, entry) <= DRAWN_SLACK) continue;
      add("list item draws out of its entry: " + path_under(in_item, &in_root),
          path(d, in_root) + " " + frect_text(d.box) + " passes the entry " + frect_text(entry));
      return;
    }
  }
  static const game_object* first_item_of(const ListView::ListViewControllerBase& in_list) {
    const engine::vec2 start{in_list.start_pos.x, in_list.start_pos.y};
    for (const game_object* each : in_list.owner()->children()) {
      const auto* rect = each->get_component<engine::rect_transform>();
      if (!each->active_in_hierarchy() || rect == nullptr || each->get_component<ListView::ListViewItemBase>() == nullptr)
        continue;
      const engine::vec2 at = rect->anchored_position();
      if (std::abs(at.x - start.x) < SAME_BOX && std::abs(at.y - start.y) < SAME_BOX) return each;
    }
    return nullptr;
  }

  void add(const std::string& in_key, const std::string& in_detail) { add_once(faults_, in_key, in_detail); }

  const frame_record& record_;
  std::vector<const game_object*> roots_;
  std::vector<const game_object*> excluded_;
  float height_;
  float width_;
  bool popup_;
  std::vector<std::pair<const game_object*, SDL_FRect>> panels_;
  std::vector<fault> faults_;
};

}  // namespace e2e_support::sweep
