#pragma once
// The sweep's checks on one screen's objects: every active interactable
// control is hit at its centre by itself and lies on the screen (a ground
// behind the controls is reached beside them, a unit picture of a crowd where
// it shows); the items of one row, grid or list do not share a rectangle;
// texts of one part do not overlap. Each fault is a row keyed by what fails
// and the control's path under the screen's root.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "engine/ui_canvas.h"
#include "engine/ui_event_system.h"
#include "engine/ui_graphic.h"
#include "engine/ui_input_field.h"
#include "engine/ui_dropdown.h"
#include "engine/ui_rect_mask.h"
#include "engine/ui_rect_transform.h"
#include "support/tap.h"
#include "support/text_place.h"
#include "ui/popup_click_receiver.h"
#include "ui/scroll_ui.h"
#include "ui/touch_layer.h"
#include "ui/tutorial_mask.h"
#include "units/unit_ui.h"

namespace e2e_support::sweep {

using engine::game_object;

// Rectangles this close count as one.
constexpr float SAME_BOX = 1.0f;
// Texts overlap when their lines share more than this on both axes.
constexpr float TEXT_OVERLAP = 2.0f;

struct fault {
  std::string key;     // stable: what fails and where
  std::string detail;  // the measured particulars
};

inline void add_once(std::vector<fault>& io_faults, const std::string& in_key, const std::string& in_detail) {
  if (std::none_of(io_faults.begin(), io_faults.end(), [&](const fault& f) { return f.key == in_key; }))
    io_faults.push_back({in_key, in_detail});
}


// The object's path below the screen's root.
inline std::string path_under(const game_object& in_obj, const game_object* in_root) {
  std::string path = in_obj.name();
  for (const game_object* o = in_obj.parent(); o != nullptr && o != in_root; o = o->parent()) path = o->name() + "/" + path;
  return path;
}

inline bool is_control(const game_object& in_obj) {
  if (const auto* btn = in_obj.get_component<engine::button>()) return btn->is_interactable();
  for (const auto* handler : in_obj.get_components<engine::pointer_click_handler>())
    if (dynamic_cast<const ns_popup::popup_click_receiver*>(handler) == nullptr &&
        dynamic_cast<const ns_tutorial::tutorial_mask_click*>(handler) == nullptr && handler->is_active_and_enabled())
      return true;
  return in_obj.get_component<engine::input_field>() != nullptr || in_obj.get_component<engine::dropdown>() != nullptr;
}

// A person sees it: not faded out, and (in a scrolled list) inside the view.
inline bool is_seen(const game_object& in_obj, const test_support::screen_box& in_box) {
  if (engine::canvas_group::alpha_at(&in_obj) <= 0.0f) return false;
  const engine::canvas* on = in_obj.get_component_in_parent<engine::canvas>();
  const engine::vec2 centre{(in_box.left + in_box.right) / 2.0f, (in_box.bottom + in_box.top) / 2.0f};
  return on == nullptr || engine::rect_mask::contains_at(&in_obj, on->root_canvas()->screen_to_world(centre));
}

inline bool same_box(const test_support::screen_box& in_a, const test_support::screen_box& in_b) {
  return std::abs(in_a.left - in_b.left) < SAME_BOX && std::abs(in_a.right - in_b.right) < SAME_BOX &&
         std::abs(in_a.bottom - in_b.bottom) < SAME_BOX && std::abs(in_a.top - in_b.top) < SAME_BOX;
}

inline bool holds_control(const game_object& in_obj) {
  if (is_control(in_obj)) return true;
  for (const game_object* each : in_obj.children())
    if (each->active_in_hierarchy() && holds_control(*each)) return true;
  return false;
}

// The lines a text draws within its rectangle (a longer line is the
// rectangle's own fault, not the overlap checked here).
inline test_support::screen_box text_lines(const engine::text& in_text, const test_support::screen_box& in_box) {
  test_support::screen_box out = test_support::drawn_lines(in_text, in_box);
  out.left = std::max(out.left, in_box.left);
  out.right = std::min(out.right, in_box.right);
  out.bottom = std::max(out.bottom, in_box.bottom);
  out.top = std::min(out.top, in_box.top);
  return out;
}

// Drags a dragged content (the world map) until a tap reaches the control on it; true when one does.
using drag_into_reach = std::function<bool(const game_object&)>;

// The checks on one screen: the objects under its roots, less those under the excluded ones.
class screen_check {
 public:
  screen_check(std::vector<const game_object*> in_roots, std::vector<const game_object*> in_excluded,
               drag_into_reach in_drag = nullptr)
      : roots_(std::move(in_roots)), excluded_(std::move(in_excluded)), drag_(std::move(in_drag)) {}

  std::vector<fault> run() {
    for (const game_object* root : roots_) walk(*root, root);
    check_texts();
    return std::move(faults_);
  }

 private:
  void walk(const game_object& in_obj, const game_object* in_root) {
    if (!in_obj.active_in_hierarchy() || std::find(excluded_.begin(), excluded_.end(), &in_obj) != excluded_.end())
      return;
    test_support::screen_box box;
    const bool placed = test_support::screen_box_of(in_obj, box);
    if (is_control(in_obj) && (!placed || is_seen(in_obj, box))) check_control(in_obj, in_root);
    if (placed && is_seen(in_obj, box))
      for (const auto* txt : in_obj.get_components<engine::text>())
        if (txt->is_active_and_enabled() && txt->get_text().find_first_not_of(" \n") != std::string::npos)
          texts_.push_back({&in_obj, in_root, text_lines(*txt, box)});
    check_items(in_obj, in_root);
    for (const game_object* each : in_obj.children()) walk(*each, in_root);
  }

  void check_control(const game_object& in_obj, const game_object* in_root) {
    engine::vec2 centre;
    std::string why;
    // A ground behind a panel's controls is tapped beside them, wherever its centre lies.
    if (in_obj.get_component<ns_ui::touch_layer>() != nullptr) {
      if (!test_support::free_point_on(in_obj, centre))
        add("ground out of reach: " + path_under(in_obj, in_root), "no tap reaches it anywhere");
      return;
    }
    test_support::reach reached = test_support::check_reach(in_obj, centre, why);
    // A scrolled view's rows off the screen are reached by scrolling.
    if (reached == test_support::reach::off_screen && in_obj.parent() != nullptr &&
        in_obj.parent()->get_component_in_parent<engine::drag_handler>() != nullptr)
      return;
    // A map's nodes off the screen or under its HUD are dragged into a free spot, as a person would.
    const bool movable = reached == test_support::reach::off_screen || reached == test_support::reach::covered;
    if (movable && drag_ && in_obj.get_component_in_parent<ns_scroll::scroll_ui>() != nullptr) {
      if (drag_(in_obj)) return;
      reached = test_support::check_reach(in_obj, centre, why);
    }
    if (reached == test_support::reach::covered && is_figure_in_a_crowd(in_obj) && shows_somewhere(in_obj)) return;
    // A guide's mask holds the screen but for the control it points at.
    if (reached == test_support::reach::covered && is_under_guide_mask(in_obj)) return;
    if (reached != test_support::reach::ok)
      add(std::string(test_support::reach_name(reached)) + ": " + path_under(in_obj, in_root), why);
  }

  // The first object a tap at the screen point hits, null for none.
  static const game_object* first_hit_at(engine::vec2 in_point) {
    const engine::event_system* events = engine::event_system::current();
    if (events == nullptr) return nullptr;
    engine::pointer_event_data probe;
    probe.position = in_point;
    std::vector<engine::raycast_result> hits;
    events->raycast_all(probe, hits);
    for (const engine::raycast_result& each : hits)
      if (const game_object* hit = each.object.get()) return hit;
    return nullptr;
  }
  static engine::vec2 centre_of(const test_support::screen_box& in_box) {
    return {(in_box.left + in_box.right) / 2.0f, (in_box.bottom + in_box.top) / 2.0f};
  }
  // Unit pictures of a battlefield picture stand at random heights, over
  // one another: one covered at its centre by another's is tapped where it shows.
  static bool is_figure_in_a_crowd(const game_object& in_control) {
    test_support::screen_box box;
    if (in_control.get_component_in_parent<ns_unit::unit_ui>() == nullptr || !test_support::screen_box_of(in_control, box))
      return false;
    const game_object* hit = first_hit_at(centre_of(box));
    return hit != nullptr && hit->get_component_in_parent<ns_unit::unit_ui>() != nullptr;
  }
  static bool is_under_guide_mask(const game_object& in_control) {
    test_support::screen_box box;
    if (!test_support::screen_box_of(in_control, box)) return false;
    const game_object* hit = first_hit_at(centre_of(box));
    return hit != nullptr && hit->get_component<ns_tutorial::tutorial_mask_click>() != nullptr;
  }
  // A tap somewhere on the control (a grid of points over its rectangle) reaches it.
  static bool shows_somewhere(const game_object& in_control) {
    constexpr int CELLS = 8;
    test_support::screen_box box;
    if (!test_support::screen_box_of(in_control, box)) return false;
    for (int row = 0; row < CELLS; ++row)
      for (int col = 0; col < CELLS; ++col) {
        const engine::vec2 at{box.left + (box.right - box.left) * (static_cast<float>(col) + 0.5f) / CELLS,
                              box.bottom + (box.top - box.bottom) * (static_cast<float>(row) + 0.5f) / CELLS};
        for (const game_object* o = first_hit_at(at); o != nullptr; o = o->parent())
          if (o == &in_control) return true;
      }
    return false;
  }

  // Siblings that are items (the same name, or each holding a control) in one box.
  // Layers stretched over their parent are no items.
  void check_items(const game_object& in_parent, const game_object* in_root) {
    std::vector<std::pair<const game_object*, test_support::screen_box>> items;
    test_support::screen_box parent_box;
    const bool parent_placed = test_support::screen_box_of(in_parent, parent_box);
    for (const game_object* each : in_parent.children()) {
      test_support::screen_box box;
      if (!each->active_in_hierarchy() || !test_support::screen_box_of(*each, box) || box.right - box.left < 1.0f ||
          (parent_placed && same_box(box, parent_box)))
        continue;
      for (const auto& [other, other_box] : items) {
        if (!same_box(box, other_box) || !(other->name() == each->name() || (holds_control(*other) && holds_control(*each))))
          continue;
        add("stacked: " + path_under(*each, in_root),
            path_under(*each, in_root) + " shares its rectangle " + test_support::box_text(box) + " with " +
                path_under(*other, in_root));
        break;
      }
      items.emplace_back(each, box);
    }
  }

  void check_texts() {
    for (size_t i = 0; i < texts_.size(); ++i)
      for (size_t j = i + 1; j < texts_.size(); ++j) {
        const seen_text& a = texts_[i];
        const seen_text& b = texts_[j];
        // Texts of one part: the children of one object.
        if (a.obj->parent() != b.obj->parent()) continue;
        if (!test_support::boxes_overlap(a.lines, b.lines, TEXT_OVERLAP)) continue;
        add("texts overlap: " + path_under(*a.obj, a.root) + " / " + path_under(*b.obj, b.root),
            "their lines " + test_support::box_text(a.lines) + " and " + test_support::box_text(b.lines) + " overlap");
      }
  }

  void add(const std::string& in_key, const std::string& in_detail) { add_once(faults_, in_key, in_detail); }

  struct seen_text {
    const game_object* obj;
    const game_object* root;
    test_support::screen_box lines;
  };
  std::vector<const game_object*> roots_;
  std::vector<const game_object*> excluded_;
  drag_into_reach drag_;
  std::vector<seen_text> texts_;
  std::vector<fault> faults_;
};

}  // namespace e2e_support::sweep
