/*
 * Builds the three-tab hero popup and switches between its parts. One table of rows drives both
 * the building of the tab buttons and their wiring in init, where part_base_ gets each tab with
 * its part. A tab click and the opening of the popup both go through set_part, which selects the
 * part and then refreshes it. Along the way the popup reports steps to the tutorial manager and
 * answers its requests to point at the close button or the PICK tab.
 */
#include "hero_screens/hero_all.h"

#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/ui_button.h"
#include "frame/lang_mgr.h"
#include "frame/sound_helper.h"
#include "hero_screens/hero_all_compose.h"
#include "hero_screens/hero_all_manage.h"
#include "hero_screens/hero_pick_links.h"
#include "hero_screens/hero_screen_links.h"
#include "hero_screens/screen_nodes.h"
#include "hero_screens/screen_place.h"
#include "ui/popup_place.h"
#include "ui/popup_templates.h"
#include "ui/tab_abstract.h"
#include "ui/tutorial_mgr.h"
#include "ui/ui_place.h"

namespace ns_hero_ui::all {

namespace {

using ns_tutorial::tutorial_enum;
using namespace ns_ui::at;

// Ties a tab value to the names of its button and its part object and to the key of its label.
struct tab_row {
  hero_all::type tab_type;
  const char* tab;
  const char* label;
  const char* part;
};

// The order here is the order on screen, left to right. The part names must match those
// build_hero_all passes to part_node, because init finds the parts by them.
constexpr tab_row TAB_ROWS[] = {
    {hero_all::MANAGE, "item_manage", "HERO_MANAGE", "manage"},
    {hero_all::PICK, "item_pick", "HERO_PICK", "pick"},
    {hero_all::COMPOSE, "item_compose", "HERO_COMPOSE", "compose"},
};

constexpr engine::vec2 CONTENTS_SIZE{1000.0f, 600.0f};
constexpr engine::vec2 TAB_SIZE{160.0f, 44.0f};
constexpr engine::vec2 CLOSE_SIZE{90.0f, 44.0f};
constexpr float TAB_ROW_HEIGHT = 52.0f;
constexpr float PANEL_MARGIN = 20.0f;

void tell_tutorial(tutorial_enum::index in_index) {
  ns_tutorial::tutorial_mgr::instance().next_step_if_playing({in_index});
}

// The pick part without the pick shop: shown and hidden like the others, empty.
class pick_part_bare : public part_abstract {
 public:
  void init() override {}
  bool refresh(const logic::enums::obj_list&) override { return true; }
};

// A part object is filled while inactive, so its components wake with their
// children in place.
engine::game_object* part_node(engine::game_object& in_contents, const char* in_name,
                               void (*in_fill)(engine::game_object&)) {
  engine::game_object* part = node(in_contents, in_name);
  // Pinned to the bottom with a height of 600 - 52 = 548, so the part ends where the tab row
  // begins.
  ns_ui::pin_in_parent(*part, BOTTOM, {0.0f, 0.0f}, {CONTENTS_SIZE.x, CONTENTS_SIZE.y - TAB_ROW_HEIGHT});
  part->set_active(false);
  in_fill(*part);
  part->set_active(true);
  return part;
}

void fill_pick(engine::game_object& io_part) {
  // When build_with returns false the bare part takes its place, so the PICK tab still has a part
  // to switch to.
  if (!build_with(hero_pick_links::instance().build_pick_part, io_part)) io_part.add_component<pick_part_bare>();
}

// The panel behind the contents; the tab row along their top, the close
// button at its right end, clear of the tabs and of the parts below.
void build_hero_all(engine::game_object& in_root) {
  ns_popup::build_popup_root(in_root);
  // The panel is looked up and used without a null check, so build_popup_root has to run first.
  // With the margin on both sides it measures 1040 by 640.
  ns_ui::pin_in_parent(*in_root.find_child(ns_popup::PANEL_NAME), MIDDLE, {0.0f, 0.0f},
                       {CONTENTS_SIZE.x + 2.0f * PANEL_MARGIN, CONTENTS_SIZE.y + 2.0f * PANEL_MARGIN});
  engine::game_object* contents = node(in_root, "contents");
  ns_ui::pin_in_parent(*contents, MIDDLE, {0.0f, 0.0f}, CONTENTS_SIZE);
  engine::game_object* tabs = node(*contents, "tab");
  ns_ui::pin_in_parent(*tabs, TOP, {0.0f, 0.0f}, {CONTENTS_SIZE.x, TAB_ROW_HEIGHT});
  // Left edge of the next tab: 0, 168 and 336. The last tab ends at 496, well short of the close
  // button, which starts at 1000 - 90 = 910.
  float x = 0.0f;
  for (const tab_row& row : TAB_ROWS) {
    engine::game_object* tab = button_of(*tabs, row.tab);
    ns_ui::pin_in_parent(*tab, {0.0f, 0.5f}, {x, 0.0f}, TAB_SIZE);
    tab->add_component<tab_abstract>();
    x += TAB_SIZE.x + 8.0f;
  }
  part_node(*contents, "manage", manage::build_manage_part);
  part_node(*contents, "pick", fill_pick);
  part_node(*contents, "compose", compose::build_compose_part);
  // Last, so it stays in front of the parts it lies over and takes its clicks.
  engine::game_object* close = ns_popup::build_button(in_root, "btn_close");
  // The offset is (52 - 44) / 2 = 4 down, which centres the button in the height of the tab row.
  pin_in_box(*close, CONTENTS_SIZE, TOP_RIGHT, {0.0f, -(TAB_ROW_HEIGHT - CLOSE_SIZE.y) / 2.0f}, CLOSE_SIZE);
  in_root.add_component<hero_all>();
}

}  // namespace

void hero_all::init() {
  if (engine::game_object* close = owner()->find_child("btn_close")) {
    btn_close_ = close->get_component<engine::button>();
    if (btn_close_) btn_close_->add_on_click([this] { onCloseClick(); });
  }
  engine::game_object* contents = owner()->find_child("contents");
  engine::game_object* tabs = contents ? contents->find_child("tab") : nullptr;
  // The close button is already wired at this point, so a popup without its tab row can still be
  // closed.
  if (!tabs) return;
  for (const tab_row& row : TAB_ROWS) {
    const type t = row.tab_type;
    part_base_.add_tab(
        t, tabs, row.tab, [this, t] { onClickTab(t); }, lang_mgr::instance().get_text(row.label));
    part_base_.add_part(t, contents, row.part);
  }
}

bool hero_all::add_event() {
  if (!popup::add_event()) return false;
  listen(ns_tutorial::tutorial_mgr::instance().event_state_change, this, &hero_all::onTutoStateChange);
  return true;
}

void hero_all::dispose() {
  // Listeners go first, so no tutorial event reaches the parts while they are being disposed.
  remove_event();
  part_base_.dispose();
  popup::dispose();
}

bool hero_all::set_info(const obj_list&) {
  // The part is selected and refreshed before the tutorial moves on, so the next step meets a
  // popup that already shows its content.
  set_part(MANAGE);
  ns_tutorial::tutorial_mgr::instance().next_step_if_playing({tutorial_enum::HERO_PICK, tutorial_enum::EQUIPMENT_FREE});
  return true;
}

void hero_all::onClickTab(type in_type) {
  ns_sound::sound_helper::instance().play_effect_btn_click();
  if (in_type == PICK) tell_tutorial(tutorial_enum::HERO_PICK);
  set_part(in_type);
}

// Selecting and refreshing are separate steps: when set_type returns false nothing is refreshed.
// The part receives a null list, so a part used here must manage without parameters.
bool hero_all::set_part(type in_type) {
  if (!part_base_.set_type(in_type, false)) return false;
  return part_base_.refresh_current_part(nullptr);
}

void hero_all::onCloseClick() {
  // A click that did_click reports as already handled stops here, before it can move the tutorial
  // or close the popup again.
  if (did_click()) return;
  tell_tutorial(tutorial_enum::HERO_PICK);
  popup::onCloseClick();
}

void hero_all::onTutoStateChange(ns_tutorial::tutorial_enum::state::value in_state, const std::any&) {
  // The event also arrives while the popup is not showing; its buttons must not become tutorial
  // targets then.
  if (!is_active_and_enabled()) return;
  auto& tutorial = ns_tutorial::tutorial_mgr::instance();
  if (in_state == tutorial_enum::state::FIND_MENU_CLOSE_BTN) {
    // If the button is missing or the step does not accept it, the tutorial is ended rather than
    // left waiting for a target.
    if (!btn_close_ || !tutorial.next_step_using_obj(btn_close_.get(), 10.0f)) tutorial.end(false);
  } else if (in_state == tutorial_enum::state::FIND_HERO_PICK_TAB) {
    tuto_find_tab(PICK);
  }
}

bool hero_all::tuto_find_tab(type in_type) {
  auto& tutorial = ns_tutorial::tutorial_mgr::instance();
  tab_abstract* tab = part_base_.get_tab(in_type);
  if (!tab || !tutorial.next_step_using_obj(tab, 10.0f)) {
    tutorial.end(false);
    return false;
  }
  return true;
}

int register_hero_all_templates() {
  static constexpr ns_popup::popup_builder_row BUILDERS[] = {{ns_popup::popup_enum::index::HERO_ALL, build_hero_all}};
  return manage::register_manage_item_template() + compose::register_compose_templates() +
         ns_popup::register_popup_builders(BUILDERS);
}

}  // namespace ns_hero_ui::all
