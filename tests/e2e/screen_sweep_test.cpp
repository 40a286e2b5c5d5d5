// Every screen a person can reach, looked at as a person would use it: in
// the composed client each scene's HUD, then on the world map each popup the
// client can open, opened and let settle, and again after a tap on each of
// its tabs. On each: every active interactable control is hit at its centre
// by itself and lies on the screen (a ground behind the controls is reached
// beside them, a unit picture of a crowd where it shows); the items
// of one row, grid or list do not share a rectangle; a list lays out from
// its view's top left; texts do not overlap;
// a drop-down a tap reaches opens on a tap, every item of its open list is
// reached by a tap, and the item tapped closes the list and shows as the
// choice; a popup with a close button closes when it is tapped. The faults found are
// compared with the table of those known today (screen_sweep_known.h).
//
// SWEEP_PRINT=1 prints every fault found as a row of that table.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "composed_client_fixture.h"
#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "engine/ui_canvas.h"
#include "engine/ui_dropdown.h"
#include "engine/ui_event_system.h"
#include "engine/ui_graphic.h"
#include "engine/ui_input_field.h"
#include "engine/ui_rect_mask.h"
#include "engine/ui_rect_transform.h"
#include "engine/world.h"
#include "frame/scene_enum.h"
#include "screen_sweep_known.h"
#include "sweep_openers.h"
#include "support/text_place.h"
#include "support/tap.h"
#include "ui/dropdown_list.h"
#include "ui/list_view_controller_base.h"
#include "ui/list_view_item.h"
#include "ui/notice_mgr.h"
#include "ui/popup.h"
#include "ui/popup_click_receiver.h"
#include "ui/popup_mgr.h"
#include "ui/scroll_ui.h"
#include "ui/tab_abstract.h"
#include "ui/touch_layer.h"
#include "ui/tutorial_mask.h"
#include "units/unit_ui.h"

namespace {

using index = ns_popup::popup_enum::index;
using engine::game_object;

// Frames a popup is given to appear and finish its fade-in, and to go.
constexpr int OPEN_FRAMES = 60;
constexpr int CLOSE_FRAMES = 30;
// Rectangles this close count as one.
constexpr float SAME_BOX = 1.0f;
// Texts overlap when their lines share more than this on both axes.
constexpr float TEXT_OVERLAP = 2.0f;

struct fault {
  std::string key;     // stable: what fails and where
  std::string detail;  // the measured particulars
};

// The object's path below the screen's root.
std::string path_under(const game_object& in_obj, const game_object* in_root) {
  std::string path = in_obj.name();
  for (const game_object* o = in_obj.parent(); o != nullptr && o != in_root; o = o->parent()) path = o->name() + "/" + path;
  return path;
}

bool is_control(const game_object& in_obj) {
  if (const auto* btn = in_obj.get_component<engine::button>()) return btn->is_interactable();
  for (const auto* handler : in_obj.get_components<engine::pointer_click_handler>())
    if (dynamic_cast<const ns_popup::popup_click_receiver*>(handler) == nullptr &&
        dynamic_cast<const ns_tutorial::tutorial_mask_click*>(handler) == nullptr && handler->is_active_and_enabled())
      return true;
  return in_obj.get_component<engine::input_field>() != nullptr || in_obj.get_component<engine::dropdown>() != nullptr;
}

// A person sees it: not faded out, and (in a scrolled list) inside the view.
bool is_seen(const game_object& in_obj, const test_support::screen_box& in_box) {
  if (engine::canvas_group::alpha_at(&in_obj) <= 0.0f) return false;
  const engine::canvas* on = in_obj.get_component_in_parent<engine::canvas>();
  const engine::vec2 centre{(in_box.left + in_box.right) / 2.0f, (in_box.bottom + in_box.top) / 2.0f};
  return on == nullptr || engine::rect_mask::contains_at(&in_obj, on->root_canvas()->screen_to_world(centre));
}

bool same_box(const test_support::screen_box& in_a, const test_support::screen_box& in_b) {
  return std::abs(in_a.left - in_b.left) < SAME_BOX && std::abs(in_a.right - in_b.right) < SAME_BOX &&
         std::abs(in_a.bottom - in_b.bottom) < SAME_BOX && std::abs(in_a.top - in_b.top) < SAME_BOX;
}

bool holds_control(const game_object& in_obj) {
  if (is_control(in_obj)) return true;
  for (const game_object* each : in_obj.children())
    if (each->active_in_hierarchy() && holds_control(*each)) return true;
  return false;
}

// The lines a text draws within its rectangle (a longer line is the
// rectangle's own fault, not the overlap checked here).
test_support::screen_box text_lines(const engine::text& in_text, const test_support::screen_box& in_box) {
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

  void add(const std::string& in_key, const std::string& in_detail) {
    if (std::none_of(faults_.begin(), faults_.end(), [&](const fault& f) { return f.key == in_key; }))
      faults_.push_back({in_key, in_detail});
  }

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

class screen_sweep_test : public e2e_support::composed_client_test {
 protected:
  // The popup layers: a scene's HUD is the scene less these.
  static std::vector<const game_object*> popup_layers() {
    std::vector<const game_object*> layers;
    for (int l = 0; l < static_cast<int>(ns_popup::popup_enum::layer::END); ++l)
      if (const game_object* layer = ns_popup::popup_mgr::instance().get_layer(static_cast<ns_popup::popup_enum::layer>(l)))
        layers.push_back(layer);
    return layers;
  }
  // The scene's root objects that hold a canvas.
  std::vector<const game_object*> scene_roots() {
    std::vector<const game_object*> roots;
    for (const auto& obj : app_.world().objects())
      if (obj->parent() == nullptr && obj->active_in_hierarchy() && obj->get_component<engine::canvas>() != nullptr)
        roots.push_back(obj.get());
    return roots;
  }
  void look_at_hud(const std::string& in_scene) {
    settle(30);
    const drag_into_reach drag = [this](const game_object& in_obj) {
      engine::vec2 centre;
      return static_cast<bool>(drag_map_into_reach(in_obj, centre));
    };
    record("hud " + in_scene, screen_check(scene_roots(), popup_layers(), drag).run());
  }

  static std::string popup_name(index in_index) {
    return ns_popup::popup_mgr::instance().popup_info_table().get_filename(in_index);
  }
  static bool settled(index in_index) {
    ns_popup::popup* p = ns_popup::popup_mgr::instance().get_item(in_index);
    return p != nullptr && !p->did_click();
  }
  // A popup shown since the list was taken, NONE when none.
  static index newly_shown(const std::vector<index>& in_before) {
    for (const index each : ns_popup::popup_mgr::instance().index_list())
      if (ns_popup::popup_mgr::instance().is_show(each) &&
          std::find(in_before.begin(), in_before.end(), each) == in_before.end())
        return each;
    return index::NONE;
  }
  static std::vector<index> shown_now() {
    std::vector<index> shown;
    for (const index each : ns_popup::popup_mgr::instance().index_list())
      if (ns_popup::popup_mgr::instance().is_show(each)) shown.push_back(each);
    return shown;
  }

  // The map's controls that open popups, tapped as a person taps them (the
  // bottom menu, the HUD's buttons, the nodes in reach, then stage 0's node,
  // dragged into reach); each popup that opens is looked at. Their popups are
  // thereby opened by their real openers.
  void open_by_map_taps() {
    std::vector<engine::ref<game_object>> controls;
    for (const auto& obj : app_.world().objects())
      if (obj->active_in_hierarchy() && obj->get_component<engine::button>() != nullptr && obj->name() != "btn_lobby" &&
          !is_under_popup_layer(*obj))
        controls.emplace_back(obj.get());
    for (const engine::ref<game_object>& each : controls) {
      game_object* control = each.get();
      engine::vec2 centre;
      if (control == nullptr || !test_support::reachable(*control, centre)) continue;
      const std::vector<index> before = shown_now();
      test_support::press_at(centre, tap_step());
      if (!look_at_opened(before, test_support::path_of(control))) return;
    }
    const std::vector<index> before = shown_now();
    ASSERT_TRUE(tap_node(0));
    look_at_opened(before, "stage 0's node");
  }
  // The popup a tap opened, looked at unless it was; then everything closed.
  // False when the tap left the map.
  bool look_at_opened(const std::vector<index>& in_before, const std::string& in_tapped) {
    index opened = index::NONE;
    run_until([&] { return (opened = newly_shown(in_before)) != index::NONE && settled(opened); }, OPEN_FRAMES * 3, 1);
    if (opened != index::NONE && settled(opened) && !looked_.contains(opened)) {
      settle(2);
      look_at_shown(opened);
    }
    close_everything();
    if (app_.scene_name() == "map") return true;
    ADD_FAILURE() << in_tapped << " left the map for " << app_.scene_name();
    return false;
  }
  static bool is_under_popup_layer(const game_object& in_obj) {
    const std::vector<const game_object*> layers = popup_layers();
    for (const game_object* o = &in_obj; o != nullptr; o = o->parent())
      if (std::find(layers.begin(), layers.end(), o) != layers.end()) return true;
    return false;
  }

  // Opens the popup through its entry point, else as the manager is asked to
  // by an opener with no parameters of its own; the reason when it does not appear.
  std::string open_by_show(index in_index) {
    bool shown = false;
    if (!e2e_support::sweep::open_as_in_play(in_index, shown))
      shown = ns_popup::popup_mgr::instance().show(in_index, std::make_shared<std::vector<std::any>>());
    if (!shown) return "the manager refuses to show it";
    if (!run_until([in_index] { return settled(in_index); }, OPEN_FRAMES, 0))
      return "it refuses an empty parameter list";
    settle(2);
    return "";
  }
  void look_at_popup(index in_index) {
    if (looked_.contains(in_index)) return;
    const std::string screen = "popup " + std::to_string(static_cast<int>(in_index));
    const std::string why = open_by_show(in_index);
    const char* listed = e2e_support::sweep::not_opened_reason(in_index);
    if (!why.empty()) {
      if (listed == nullptr) ADD_FAILURE() << screen << " (" << popup_name(in_index) << ") could not be opened: " << why;
      if (listed == nullptr && std::getenv("SWEEP_PRINT") != nullptr)
        std::cout << "    {" << static_cast<int>(in_index) << ", \"" << why << "\"},  // " << popup_name(in_index) << "\n";
      unopened_.push_back(screen + " " + popup_name(in_index) + ": " + (listed ? listed : why));
      close_everything();
      return;
    }
    if (listed != nullptr) ADD_FAILURE() << screen << " (" << popup_name(in_index) << ") opens now: delete its row in NOT_OPENED";
    look_at_shown(in_index);
    close_everything();
  }
  void look_at_shown(index in_index) {
    looked_.insert(in_index);
    const std::string screen = "popup " + std::to_string(static_cast<int>(in_index));
    game_object* root = ns_popup::popup_mgr::instance().get_item(in_index)->owner();
    std::vector<fault> faults = screen_check({root}, {}).run();
    check_dropdowns(screen + " " + popup_name(in_index), *root, faults);
    check_lists(*root, faults);
    look_at_tabs(in_index, *root, faults);
    check_close(in_index, *root, faults);
    record(screen + " " + popup_name(in_index), std::move(faults));
  }
  // Each tab a tap reaches shows its part, which is looked at in turn (a
  // part shown only after a tap, such as the stage select's formation
  // editor, is otherwise never seen); a popup a tab opens is closed again.
  void look_at_tabs(index in_index, game_object& in_root, std::vector<fault>& io_faults) {
    std::vector<engine::ref<game_object>> tabs;
    for (const tab_abstract* tab : in_root.get_components_in_children<tab_abstract>(true)) tabs.emplace_back(tab->owner());
    for (const engine::ref<game_object>& each : tabs) {
      engine::vec2 centre;
      std::string why;
      if (!each || !ns_popup::popup_mgr::instance().is_show(in_index) ||
          test_support::check_reach(*each, centre, why) != test_support::reach::ok)
        continue;
      const std::vector<index> before = shown_now();
      test_support::press_at(centre, tap_step());
      settle(5);
      if (close_opened_since(before)) settle(CLOSE_FRAMES);
      for (fault& f : screen_check({&in_root}, {}).run()) add_once(io_faults, f.key, f.detail);
    }
  }
  static bool close_opened_since(const std::vector<index>& in_before) {
    std::vector<index> opened;
    for (const index each : shown_now())
      if (std::find(in_before.begin(), in_before.end(), each) == in_before.end()) opened.push_back(each);
    return !opened.empty() && ns_popup::popup_mgr::instance().remove_item(opened);
  }
  static void collect_dropdowns(game_object& in_obj, std::vector<engine::ref<game_object>>& out_faces) {
    if (!in_obj.active_in_hierarchy()) return;
    const auto* list = in_obj.get_component<engine::dropdown>();
    if (list != nullptr && list->option_count() > 0 && in_obj.get_component<ns_ui::dropdown_list>() != nullptr)
      out_faces.emplace_back(&in_obj);
    for (game_object* each : in_obj.children()) collect_dropdowns(*each, out_faces);
  }
  static void add_once(std::vector<fault>& io_faults, const std::string& in_key, const std::string& in_detail) {
    if (std::none_of(io_faults.begin(), io_faults.end(), [&](const fault& f) { return f.key == in_key; }))
      io_faults.push_back({in_key, in_detail});
  }
  // Each drop-down a tap reaches (the control check reports one it does not), opened by a tap on its face.
  void check_dropdowns(const std::string& in_screen, game_object& in_root, std::vector<fault>& io_faults) {
    std::vector<engine::ref<game_object>> faces;
    collect_dropdowns(in_root, faces);
    for (const engine::ref<game_object>& face : faces) {
      engine::vec2 centre;
      std::string why;
      if (!face || test_support::check_reach(*face, centre, why) != test_support::reach::ok) continue;
      ++dropdowns_tapped_[in_screen];
      check_open_list(*face, path_under(*face, &in_root), centre, io_faults);
    }
  }
  // Every item of the open list is reached by a tap; the last one (the first
  // when the last is the choice already) is tapped: the list closes and the face shows it.
  void check_open_list(game_object& io_face, const std::string& in_path, engine::vec2 in_face,
                       std::vector<fault>& io_faults) {
    const engine::ref<engine::dropdown> list(io_face.get_component<engine::dropdown>());
    const engine::ref<ns_ui::dropdown_list> shown(io_face.get_component<ns_ui::dropdown_list>());
    test_support::press_at(in_face, tap_step());
    if (!run_until([&] { return shown && !shown->rows().empty(); }, CLOSE_FRAMES, 0)) {
      add_once(io_faults, "drop-down does not open: " + in_path, "tapped, no list shows");
      return;
    }
    const std::vector<engine::ref<game_object>> rows = shown->rows();
    std::vector<engine::vec2> centres(rows.size());
    std::string unreached;
    for (size_t i = 0; i < rows.size(); ++i) {
      std::string why;
      if (test_support::check_reach(*rows[i], centres[i], why) != test_support::reach::ok)
        unreached += "\n  item " + std::to_string(i) + ": " + why;
    }
    if (!unreached.empty()) {
      add_once(io_faults, "drop-down items out of reach: " + in_path, unreached);
      test_support::press_at(in_face, tap_step());  // the face again closes the list
      return;
    }
    const int last = static_cast<int>(rows.size()) - 1;
    const int pick = list->value() == last ? 0 : last;
    const std::string choice = list->options()[static_cast<size_t>(pick)];
    test_support::press_at(centres[static_cast<size_t>(pick)], tap_step());
    if (!run_until([&] { return !shown || shown->rows().empty(); }, CLOSE_FRAMES, 0))
      add_once(io_faults, "drop-down stays open after a pick: " + in_path, "item " + std::to_string(pick) + " tapped");
    const std::string caption = list && list->caption_text() ? list->caption_text()->get_text() : "";
    if (list && (list->value() != pick || caption != choice))
      add_once(io_faults, "drop-down does not show the pick: " + in_path,
               "picked \"" + choice + "\", shows \"" + caption + "\" (value " + std::to_string(list->value()) + ")");
  }
  // A list at offset 0 lays out from its top left: a first item smaller
  // than the view that stands at the view's centre puts the items past the
  // half outside the list's mask, where no tap reaches them.
  static void check_lists(const game_object& in_root, std::vector<fault>& io_faults) {
    for (const auto* list : in_root.get_components_in_children<ListView::ListViewControllerBase>()) {
      test_support::screen_box view;
      if (!list->is_active_and_enabled() || list->scrollOffset != 0.0f ||
          !test_support::screen_box_of(*list->owner(), view))
        continue;
      const game_object* first = first_item_of(*list);
      test_support::screen_box box;
      if (first == nullptr || !test_support::screen_box_of(*first, box)) continue;
      const bool centred = std::abs((box.left + box.right) - (view.left + view.right)) < SAME_BOX &&
                           std::abs((box.top + box.bottom) - (view.top + view.bottom)) < SAME_BOX;
      const bool smaller = box.right - box.left < view.right - view.left - SAME_BOX ||
                           std::abs(box.top - box.bottom) < std::abs(view.top - view.bottom) - SAME_BOX;
      if (centred && smaller)
        add_once(io_faults, "list lays out from its centre: " + path_under(*list->owner(), &in_root),
                 path_under(*first, &in_root) + " at " + test_support::box_text(box) + ", the view " +
                     test_support::box_text(view));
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
  // The popup's own close button, when it has one a tap reaches, closes it;
  // the terms' close is the back key, which asks whether to quit.
  void check_close(index in_index, const game_object& in_root, std::vector<fault>& io_faults) {
    game_object* button = nullptr;
    engine::vec2 centre;
    if (!test_support::find_reachable("btn_close", &in_root, button, centre)) return;
    test_support::press_at(centre, tap_step());
    const bool closed = run_until(
        [in_index] {
          const ns_popup::popup_mgr& popups = ns_popup::popup_mgr::instance();
          return in_index == index::SERVICE_TERMS ? popups.is_show(index::EXIT_CONFIRM) : !popups.is_show(in_index);
        },
        CLOSE_FRAMES, 0);
    if (!closed) io_faults.push_back({"close does not close: " + path_under(*button, &in_root), "tapped, the popup stays"});
  }
  void close_everything() {
    ns_popup::popup_mgr& popups = ns_popup::popup_mgr::instance();
    const std::vector<index> shown = popups.index_list();
    popups.remove_item(shown);
    settle(2);
  }

  void record(const std::string& in_screen, std::vector<fault> in_faults) {
    // The screen's key is its first word pair ("popup 114", "hud map").
    const std::string key = in_screen.substr(0, in_screen.find(' ', in_screen.find(' ') + 1));
    for (fault& f : in_faults) found_[key].push_back({std::move(f), in_screen});
  }
  // Faults found against the table: a new one fails, a listed one that did not happen fails.
  void compare_with_known() {
    std::map<std::string, std::set<std::string>> listed;
    for (const e2e_support::sweep::known_fault& row : e2e_support::sweep::KNOWN_FAULTS)
      if (*row.screen != '\0') listed[row.screen].insert(row.fault);
    const bool print = std::getenv("SWEEP_PRINT") != nullptr;
    for (const auto& [screen, faults] : found_)
      for (const auto& [f, name] : faults) {
        if (print) std::cout << "    {\"" << screen << "\", \"" << f.key << "\"},  // " << f.detail << "\n";
        if (listed[screen].erase(f.key) == 0) ADD_FAILURE() << name << ": " << f.key << "\n  " << f.detail;
      }
    for (const auto& [screen, keys] : listed)
      for (const std::string& key : keys)
        ADD_FAILURE() << screen << ": the listed fault \"" << key << "\" no longer happens: delete its row";
  }

  struct found_fault {
    fault what;
    std::string screen_name;
  };
  std::map<std::string, std::vector<found_fault>> found_;
  std::vector<std::string> unopened_;
  std::set<index> looked_;
  std::map<std::string, int> dropdowns_tapped_;
};

TEST_F(screen_sweep_test, every_control_of_every_screen_is_reachable) {
  // Stage 4 cleared: the arena's and the tower's places are open.
  ASSERT_TRUE(script_basic_info("|0|3|2|-1|1|1|1|-1|end|", "|0|3|2|-1|1|1|1|-1|4|3|2|-1|end|"));
  ASSERT_TRUE(reached_scene("lobby"));
  look_at_hud("lobby");
  ASSERT_TRUE(to_the_map());
  close_everything();
  look_at_hud("map");
  open_by_map_taps();
  for (int i = 0; i < ns_popup::popup_enum::to_int(index::END); ++i) {
    look_at_popup(static_cast<index>(i));
    if (app_.scene_name() != "map") {
      ADD_FAILURE() << "popup " << i << " (" << popup_name(static_cast<index>(i)) << ") left the map for "
                    << app_.scene_name();
      break;
    }
  }
  compare_with_known();
  std::string unopened;
  for (const std::string& line : unopened_) unopened += "\n  " + line;
  std::cout << "popups not opened:" << unopened << "\n";
  std::cout << "drop-downs opened and picked from:";
  for (const auto& [screen, count] : dropdowns_tapped_) std::cout << "\n  " << screen << ": " << count;
  std::cout << "\n";
}

}  // namespace
