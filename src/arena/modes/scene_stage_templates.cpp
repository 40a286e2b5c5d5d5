/*
 * Builds the middle and the bottom of a stage panel as trees of named child objects, pinned at
 * fixed sizes, and leaves most of their content to the stage select builders. Both public builders
 * make their containers through one helper, which gives each of them a rect transform. The bottom
 * fills its info part first, lets the caller add to it, then makes the two list parts from one
 * template that differs only in component types, name and item template.
 */
#include "arena/modes/scene_stage_templates.h"

#include <string>
#include <string_view>

#include "engine/game_object.h"
#include "engine/ui_graphic.h"
#include "engine/ui_rect_transform.h"
#include "ui/part_looks.h"
#include "ui/popup_templates.h"
#include "ui/tab_abstract.h"
#include "ui/ui_place.h"
#include "world_map/enemy_list_view.h"
#include "world_map/stage_reward_view.h"
#include "world_map/stage_select_templates.h"

namespace ns_modes {
namespace {

using namespace ns_ui::at;
constexpr engine::vec2 TAB_SIZE{170.0f, 36.0f};
constexpr float TAB_STEP = 178.0f;
constexpr engine::vec2 PART_SIZE{720.0f, 180.0f};

// Adds the rect transform at once, since callers place or size the object right away;
// build_list_part dereferences it without a check.
engine::game_object* child(engine::game_object& in_parent, const char* in_name) {
  engine::game_object* obj = engine::create_object(in_name, &in_parent);
  obj->add_component<engine::rect_transform>();
  return obj;
}

template <class Part, class List>
void build_list_part(engine::game_object& in_btm, const char* in_name, std::string_view in_item_template) {
  engine::game_object* part = child(in_btm, in_name);
  ns_ui::pin_in_parent(*part, BOTTOM_LEFT, {0.0f, 0.0f}, PART_SIZE);
  engine::game_object* view = child(*part, "list");
  view->get_component<engine::rect_transform>()->set_size_delta({PART_SIZE.x, 160.0f});
  ns_ui::make_ground(*view->add_component<engine::image>());
  // The list and its item template are in place before Part is added to the parent object.
  view->add_component<List>()->templates = {std::string(in_item_template)};
  part->add_component<Part>();
}

}  // namespace

engine::game_object* build_scene_stage_mid(engine::game_object& in_stage, float in_width) {
  engine::game_object* mid = child(in_stage, "mid");
  // The preview as tall as the stage select's, so its sky, its field and the
  // figures standing on it show; the card row and the reset countdown in the
  // column at its right, clear of the tabs below the middle.
  constexpr engine::vec2 OVERVIEW_SIZE{600.0f, 220.0f};
  constexpr float MID_HEIGHT = 230.0f;
  ns_ui::pin_in_parent(*mid, TOP_LEFT, {0.0f, 0.0f}, {in_width, MID_HEIGHT});
  map::stage_select::build_overview(*mid);
  // build_overview has to leave a direct result for the name "overview" under mid, because the
  // lookup is dereferenced unchecked.
  ns_ui::pin_in_parent(*mid->find_child("overview"), TOP_LEFT, {0.0f, 0.0f}, OVERVIEW_SIZE);
  engine::game_object* card = child(*mid, "card");
  ns_ui::pin_in_parent(*card, TOP_RIGHT, {0.0f, 0.0f}, {CARD_ROW_WIDTH, map::stage_select::CARD_ROW_HEIGHT});
  map::stage_select::build_card_list(*card);
  // The negative y moves the label down from the top edge, to 6 units below the card row.
  ns_ui::pin_in_parent(*ns_popup::build_text(*mid, "txt_reset"), TOP_RIGHT,
                       {0.0f, -(map::stage_select::CARD_ROW_HEIGHT + 6.0f)}, {300.0f, 30.0f});
  return mid;
}

void build_scene_stage_btm(engine::game_object& in_stage,
                           const std::function<void(engine::game_object&)>& in_add_info) {
  engine::game_object* btm = child(in_stage, "btm");
  // The height is 180 + 36 + 10 = 226: parts at the bottom, tabs at the top, 10 units between
  // them.
  ns_ui::pin_in_parent(*btm, BOTTOM_LEFT, {0.0f, 0.0f}, {PART_SIZE.x, PART_SIZE.y + TAB_SIZE.y + 10.0f});
  engine::game_object* tabs = child(*btm, "tab");
  ns_ui::pin_in_parent(*tabs, TOP_LEFT, {0.0f, 0.0f}, {3.0f * TAB_STEP, TAB_SIZE.y});
  float x = 0.0f;
  for (const char* name : {"item_info", "item_reward", "item_enemy"}) {
    engine::game_object* tab = ns_popup::build_button(*tabs, name);
    ns_ui::pin_in_parent(*tab, {0.0f, 0.5f}, {x, 0.0f}, TAB_SIZE);
    tab->add_component<tab_abstract>();
    // The tabs start at x = 0, 178 and 356; each is 170 wide, which leaves gaps of 8.
    x += TAB_STEP;
  }
  engine::game_object* info = child(*btm, "info");
  ns_ui::pin_in_parent(*info, BOTTOM_LEFT, {0.0f, 0.0f}, PART_SIZE);
  map::stage_select::build_stage_info_widgets(*info);
  // An empty function is allowed and skipped; a given one finds the shared info widgets already
  // built.
  if (in_add_info) in_add_info(*info);
  namespace st = map::stage_select::stage;
  build_list_part<st::part_reward::part_reward, st::part_reward::list>(*btm, "reward", st::part_reward::list::ITEM_TEMPLATE);
  build_list_part<st::enemy::enemy, st::enemy::list>(*btm, "enemy", st::enemy::list::ITEM_TEMPLATE);
}

}  // namespace ns_modes
