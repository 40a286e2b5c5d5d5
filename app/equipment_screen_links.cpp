/*
 * Fills function slots on shared link objects through which the soldier sale, the card
 * disassembly, the world map, the object-making detail and the hero screens reach the equipment
 * panels. The slots hold callables that run later, on the game object passed in at that time. The
 * template registration is the exception and runs at once. Callables that work on a component look
 * it up again on every call, so no component pointer is kept between calls.
 */
#include "equipment_screen_links.h"

#include <any>
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "frame/util_mgr.h"
#include "item_screens/equipment/equipment_manage.h"
#include "item_screens/equipment/equipment_manage_templates.h"
#include "item_screens/equipment/equipment_select_popups.h"
#include "item_screens/equipment/select_disassemble_panel.h"
#include "item_screens/equipment/select_sell_result.h"
#include "hero_screens/hero_screen_links.h"
#include "hero_screens/soldier/soldier_sell_links.h"
#include "item_screens/equipment/btn_analyze_count.h"
#include "item_screens/equipment/equipment_select_group.h"
#include "item_screens/equipment/equipment_stat_list.h"
#include "item_screens/equipment/reinforcement_lv_text.h"
#include "item_screens/equipment/sort_equipment.h"
#include "items/equipment_info.h"
#include "items/equipment_mgr.h"
#include "parties/obj_make_equipment_select_detail.h"
#include "world_map/scene_map_links.h"

namespace client {
namespace {

// The equipment filter group and the gold panel the soldier sale popups carry.
void connect_soldier_sell_links() {
  using ns_equipment::select::equipment_select_group;
  using ns_equipment::select_sell::result;
  ns_soldier_ui::soldier_sell_links& sell = ns_soldier_ui::soldier_sell_links::instance();
  sell.build_equipment_select = [](engine::game_object& io_obj) { ns_equipment::select_popup::fill_filters(io_obj, true); };
  // The returned bool says whether the object carries the filter group, not whether anything ended
  // up selected. Without the group nothing happens and the caller gets false.
  sell.equipment_select_all = [](engine::game_object& io_obj) {
    auto* group = io_obj.get_component<equipment_select_group>();
    if (group) group->select_all();
    return group != nullptr;
  };
  sell.build_gold_result = ns_equipment::select_sell::fill_sell_result;
  sell.gold_result_possible = [](engine::game_object& io_obj, int64_t in_gold) {
    auto* panel = io_obj.get_component<result>();
    if (panel) panel->set_info_possible(in_gold);
    return panel != nullptr;
  };
  // Needs both the panel and a result. A null in_result leaves the panel as it was and gives
  // false, even when the panel exists.
  sell.gold_result_received = [](engine::game_object& io_obj, const ns_blacksmith::sell_result_data* in_result) {
    auto* panel = io_obj.get_component<result>();
    if (panel && in_result) panel->set_info(in_result);
    return panel != nullptr && in_result != nullptr;
  };
}

}  // namespace

void connect_equipment_screen_links() {
  connect_soldier_sell_links();
  // The yield panel the card multi-disassembly carries.
  ns_equipment::select_disassemble::select_disassemble_links::instance().build_result = [](engine::game_object& io_obj) {
    // static_cast checks nothing at run time, so fill_disassemble_result has to hand back a
    // pointer to this very result type. A null pointer passes through as null.
    return static_cast<ns_equipment::select_disassemble::result*>(ns_equipment::select_disassemble::fill_disassemble_result(io_obj));
  };
  ns_equipment::manage::register_equipment_manage_templates();
  ns_scene_map::scene_map_links::instance().equipment_show_manage = [] {
    ns_equipment::equipment_mgr::instance().show_manage(ns_equipment::manage::equipment_manage::MANAGE);
  };
  ns_obj_make::equipment_select::obj_make_select_links::instance().stat_refresh =
      [](engine::game_object* in_obj, const ns_equipment::equipment_info* in_item, int32_t in_hero) {
        if (!in_obj) return;
        using stat_list = ns_equipment::manage::manage::detail::stat::list;
        // The list is created on the first refresh and found again on later ones, so its row
        // template is set just once per object.
        auto* list = in_obj->get_component<stat_list>();
        if (!list) {
          list = in_obj->add_component<stat_list>();
          list->templates = {std::string(stat_list::ITEM_TEMPLATE)};
        }
        // The order is item, then hero. std::any keeps the exact type, so a reader must cast to
        // const equipment_info* and int32_t. A null in_item is passed on as a null pointer inside
        // its std::any.
        list->refresh(util_mgr::instance().make_obj_list(std::vector<std::any>{in_item, in_hero}));
      };
  ns_obj_make::equipment_select::obj_make_select_links::instance().reinforcement_lv_refresh =
      [](engine::game_object* in_obj, const ns_equipment::equipment_info* in_item, int32_t) {
        // Unlike the stat rows, this needs an item too, because its level is read below. The hero
        // argument is ignored.
        if (!in_obj || !in_item) return;
        auto* lv = in_obj->get_component<ns_equipment::reinforcement_lv>();
        if (!lv) {
          ns_equipment::build_reinforcement_lv(*in_obj);
          lv = in_obj->get_component<ns_equipment::reinforcement_lv>();
        }
        lv->set_lv(in_item->reinforcement_lv());
      };
  ns_hero_ui::hero_screen_links& hero = ns_hero_ui::hero_screen_links::instance();
  hero.build_sort_equipment = [](engine::game_object& io_obj) { ns_equipment::build_sort_equipment(io_obj); };
  hero.build_reinforcement_lv = ns_equipment::build_reinforcement_lv;
  hero.build_btn_analyze = ns_equipment::build_btn_analyze;
}

}  // namespace client
