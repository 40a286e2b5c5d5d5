/*
 * Registers the templates of the hero screens in one call and returns the sum of what the single
 * registrations report. Screens and list cells with a register function of their own are simply
 * called, while the tab and part templates are put together here from a build function wrapped in
 * part_builder. Where such a template needs a second step, its lambda builds the children first
 * and then places them or adds the component.
 */
#include "hero_screens/hero_screen_templates.h"

#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/ui_rect_transform.h"
#include "hero_screens/ability_unlock_list.h"
#include "hero_screens/equipment_detail.h"
#include "hero_screens/equipment_inventory_list.h"
#include "hero_screens/equipment_tab.h"
#include "hero_screens/hero_ability.h"
#include "hero_screens/hero_manage/hero_manage.h"
#include "hero_screens/review/hero_review.h"
#include "hero_screens/soldier/soldier_pos.h"
#include "hero_screens/soldier/soldier_replace.h"
#include "hero_screens/soldier/soldier_screen_templates.h"
#include "hero_screens/hero_all.h"
#include "hero_screens/hero_detail.h"
#include "hero_screens/hero_pick_free.h"
#include "hero_screens/hero_pick_multi_result.h"
#include "hero_screens/hero_select_popups.h"
#include "hero_screens/level_up.h"
#include "hero_screens/overview_ability.h"
#include "hero_screens/overview/hero_overview.h"
#include "hero_screens/overview/unit_overview.h"
#include "hero_screens/overview/soldier_overview.h"
#include "hero_screens/overview_stat.h"
#include "hero_screens/overview/overview_nodes.h"
#include "hero_screens/screen_place.h"

namespace ns_hero_ui {

using overview::part_builder;

int register_hero_screen_templates() {
  int count = 0;
  count += detail::register_hero_detail_template();
  count += all::register_hero_all_templates();
  count += register_hero_select_templates();
  count += register_hero_pick_multi_result_templates();
  count += register_hero_pick_free_templates();
  // List cells are templates of their own beside the screens that show them: a list names its cell
  // template, as the multiple pick's list does with ITEM_TEMPLATE, so the cell has to be
  // registered under that name.
  count += overview::stat::register_stat_item_template();
  count += manage::hero_ability::level_up::register_level_up_item_template();
  count += manage::hero_ability::skill::register_ability_unlock_item_template();
  count += manage::equipment_ui::inventory::register_equipment_item_template();
  count += manage::equipment_ui::detail::register_equipment_stat_item_template();
  // Building comes before placing, so that place_equipment_tab finds the children it lays out.
  count += engine::register_template(EQUIPMENT_TAB_TEMPLATE, part_builder([](engine::game_object& io_part) {
                                       manage::equipment_ui::build_equipment_tab(io_part);
                                       place_equipment_tab(io_part);
                                     }));
  // The growth tab is the hero_ability part under another name, so changes to its children belong
  // in build_hero_ability and changes to their layout in place_growth_tab.
  count += engine::register_template(GROWTH_TAB_TEMPLATE, part_builder([](engine::game_object& io_part) {
                                       manage::hero_ability::build_hero_ability(io_part);
                                       place_growth_tab(io_part);
                                     }));
  count += manage::register_hero_manage_templates();
  count += review::register_hero_review_template();
  count += overview::register_hero_overview_templates();
  count += overview::register_unit_overview_templates();
  count += overview::register_soldier_overview_templates();
  count += ns_soldier_ui::pos::register_soldier_pos_templates();
  count += ns_soldier_ui::soldier_replace::register_soldier_replace_templates();
  count += ns_soldier_ui::register_soldier_screen_templates();
  // The build function is passed directly, since no placing or extra component is added here.
  count += engine::register_template(ABILITY_UNLOCK_TEMPLATE,
                                     part_builder(manage::hero_ability::skill::build_ability_unlock_list));
  // The stat component goes on after build_stat_part has made the children.
  count += engine::register_template(HERO_STAT_PART_TEMPLATE, part_builder([](engine::game_object& io_part) {
                                       overview::stat::build_stat_part(io_part);
                                       io_part.add_component<overview::stat::stat>();
                                     }));
  count += engine::register_template(HERO_ABILITY_PART_TEMPLATE, part_builder([](engine::game_object& io_part) {
                                       overview::ui_ability::build_ability_part(io_part);
                                       io_part.add_component<overview::ui_ability::ability>();
                                     }));
  // Uses the same build_stat_part as the hero stat part but adds the stat class of ns_game_obj_ui.
  // The two classes share the name stat, so the full namespace matters here, and a change to
  // build_stat_part reaches both templates.
  count += engine::register_template(GAME_OBJ_STAT_PART_TEMPLATE, part_builder([](engine::game_object& io_part) {
                                       overview::stat::build_stat_part(io_part);
                                       io_part.add_component<ns_game_obj_ui::overview::stat::stat>();
                                     }));
  return count;
}

}  // namespace ns_hero_ui
