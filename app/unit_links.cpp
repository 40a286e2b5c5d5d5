#include "unit_links.h"

#include "abilities/ability_links.h"
#include "combat/bullet_local_data.h"
#include "combat/bullet_mgr.h"
#include "combat/buff_local_data.h"
#include "combat/converter_tables.h"
#include "frame/table_load_order.h"
#include "ui/picture_links.h"
#include "ui/widget_links.h"
#include "units/stat_mgr.h"
#include "units/unit_links.h"

namespace client {

namespace {

void join_combat_tables() {
  table_load_order& order = table_load_order::instance();
  order.join(ns_buff::local_data::instance());
  order.join(ns_bullet::local_data::instance());
  order.join(ns_bullet::local_bullet_unit_data::instance());
}

std::vector<int32_t> bullet_indices_of(int32_t in_bullet_unit_type) {
  std::vector<int32_t> indices;
  if (const auto row = ns_bullet::bullet_mgr::instance().get_bullet_unit_data(in_bullet_unit_type)) {
    for (const ns_unit::unit_bullet_info& info : row->bullet_info_list()) indices.push_back(info.bullet_index());
  }
  return indices;
}

}  // namespace

void connect_unit_links() {
  join_combat_tables();
  ns_unit::unit_links::instance().bullet_indices_of = bullet_indices_of;
  ns_ability::ability_links& abilities = ns_ability::ability_links::instance();
  abilities.skill_index_of = [](int32_t in_index) { return converter_ability_skill_mgr::instance().get_skill_index(in_index); };
  abilities.buff_index_of = [](int32_t in_index) { return converter_ability_buff_mgr::instance().get_buff_index(in_index); };
  abilities.equipment_sub_index_of = [](int32_t in_index) {
    return converter_ability_equipment_sub_mgr::instance().get_equipment_sub_index(in_index);
  };
  abilities.stat_name = [](int32_t in_stat) { return ns_unit::stat_mgr::instance().str_name(in_stat); };

  ns_ui::widget_links::instance().stat_name = [](int in_stat) { return ns_unit::stat_mgr::instance().str_name(in_stat); };
  ns_ui::picture_links& pictures = ns_ui::picture_links::instance();
  pictures.stat_type = [](int32_t in_index) { return converter_ability_stat_mgr::instance().get_stat_type(in_index); };
  pictures.stat_icon = [](int32_t in_stat) { return ns_unit::stat_mgr::instance().get_stat_icon(in_stat); };
}

}  // namespace client
