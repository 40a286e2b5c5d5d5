/*
 * Compares a hero's stats at the present level with those one level higher and offers the button
 * that buys the step. A refresh carries the hero index in its list: the panel keeps it for the
 * button, the stat list computes two stat sets from it and turns them into cells, and the button
 * block works out level text and price. A touch travels back through the block's event to the hero
 * manager. The builders at the end create the children by the names that init looks up.
 */
#include "hero_screens/level_up.h"

#include <memory>

#include "abilities/ability_container.h"
#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/ui_rect_transform.h"
#include "hero_screens/hero_screen_texts.h"
#include "hero_screens/screen_nodes.h"
#include "heroes/hero_info.h"
#include "heroes/hero_links.h"
#include "heroes/hero_mgr.h"
#include "heroes/hero_stat_util.h"
#include "parties/party_info_mgr.h"
#include "ui/popup_widgets.h"
#include "units/unit_stat.h"
#include "ui/popup_templates.h"

namespace ns_hero_ui::manage::hero_ability::level_up {

bool item::refresh() {
  if (!data() || !line()) return false;
  return line()->set_info(data()->stat_index_value(), data()->current_value(), data()->next_value(), true, false);
}

bool list::refresh(const logic::enums::obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->empty()) return false;
  if (!did_init()) Init();
  // Recycling comes before the hero is looked up, so it also happens on the path that answers
  // false for a hero the player does not own.
  RecycleAll();
  const int32_t hero_index = int_at(in_obj_list, 0);
  const ns_unit::hero::hero_info* info = owned_hero(hero_index);
  if (!info) return false;
  const int32_t scene = party_scene();
  ns_unit::hero::hero_stat_request request;
  request.hero_index = hero_index;
  request.star = info->star();
  request.awakening = info->awakening();
  request.transcedence = info->transcedence();
  request.scene = scene;
  request.team = ns_team::team_enum::MY_TEAM;
  request.use_global_buff = ns_party::party_info_mgr_my::instance().is_party(scene, -1, hero_index);
  // One container serves both runs, as each run rebuilds it.
  ns_ability::ability_container abilities;
  request.ability_data = &abilities;
  ns_unit::unit_stat current;
  ns_unit::unit_stat next;
  const ns_unit::hero::util_stat& rules = ns_unit::hero::hero_stat_rules();
  request.stat = &current;
  request.lv = info->lv();
  rules.refresh_stat(request);
  // Only the target and the level change between the two runs. Star, awakening, scene and buffs
  // stay the same, so the difference in a cell comes from the level alone: a hero at level 10 is
  // computed at 10 and at 11.
  request.stat = &next;
  request.lv = info->lv() + 1;
  rules.refresh_stat(request);
  for (stat_index index : PREVIEW_STATS) make_item(index, current, next);
  ViewUpdate(true);
  return true;
}

bool list::make_item(stat_index in_index, const ns_unit::unit_stat& in_current, const ns_unit::unit_stat& in_next) {
  return AddDataItem(std::make_shared<item_data>(in_index, in_current.get_stat_value_for_viewing(in_index),
                                                 in_next.get_stat_value_for_viewing(in_index)));
}

void level_up::init() {
  list_ = ns_popup::find_widget<list>(owner(), "list", TAG);
  action_ = ns_popup::find_widget<action>(owner(), "action", TAG);
  if (action_) {
    // The block's init is guarded against a second run, so calling it here does no harm if its own
    // awake came first.
    action_->init();
    action_->event_touch.subscribe(this, &level_up::onActionTouch);
  }
}

bool level_up::refresh(const logic::enums::obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->empty()) return false;
  const int32_t hero_index = int_at(in_obj_list, 0);
  if (hero_index == -1) return false;
  hero_index_ = hero_index;
  // The stat list's answer is dropped; the result tells only whether the button block could show
  // the hero.
  if (list_) list_->refresh(in_obj_list);
  return action_ && action_->set_info(hero_index_);
}

void level_up::onActionTouch() {
  // The index is read at the touch, so a held button keeps buying for the hero of the latest
  // accepted refresh.
  ns_unit::hero::hero_mgr::instance().level_up_using_gold(static_cast<ns_unit::hero::hero_enum::index>(hero_index_));
}

void build_level_up_part(engine::game_object& io_part) {
  node(io_part, "list", {700.0f, 120.0f})->add_component<list>()->templates = {std::string(list::ITEM_TEMPLATE)};
  build_level_up_action(io_part);
  // Added after the children, which its init finds by the names "list" and "action".
  io_part.add_component<level_up>();
}

void build_level_up_action(engine::game_object& io_part, const char* in_cap_label) {
  engine::game_object* block = node(io_part, "action");
  text_of(*block, in_cap_label);
  text_of(*block, "txt_lv");
  text_of(*block, "txt_help");
  engine::game_object* button = ns_popup::build_picture_button(*block, "btn_action");
  ns_ui::make_goods_button<btn_type1>(*button);
  block->add_component<action>();
}

int register_level_up_item_template() {
  return engine::register_template(list::ITEM_TEMPLATE, [](engine::game_object& in_root) {
    in_root.add_component<engine::rect_transform>()->set_size_delta(list::ITEM_SIZE);
    stat_line_diff(in_root);
    in_root.add_component<item>();
  });
}

}  // namespace ns_hero_ui::manage::hero_ability::level_up
