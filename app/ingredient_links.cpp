#include "ingredient_links.h"

#include "frame/table_load_order.h"
#include "frame/text_refresh_order.h"
#include "goods/goods_store_links.h"
#include "goods/reward_name_links.h"
#include "goods/reward_util_pic.h"
#include "goods/reward_util_str.h"
#include "items/boss_ingredient_mgr.h"
#include "items/boss_ingredient_overview.h"
#include "items/equipment_ingredient_mgr.h"
#include "items/equipment_ingredient_overview.h"
#include "ui/picture_links.h"
#include "ui/popup_templates.h"

namespace client {
namespace {

using index = ns_popup::popup_enum::index;
using reward = ns_reward::reward_enum;
using ns_boss_ingredient::boss_ingredient_mgr;
using ns_equipment_ingredient::equipment_ingredient_mgr;

constexpr ns_popup::popup_builder_row BUILDERS[] = {
    {index::EQUIPMENT_INGREDIENT_OVERVIEW, ns_equipment_ingredient::build_equipment_ingredient_overview},
    {index::BOSS_INGREDIENT_OVERVIEW, ns_boss_ingredient::build_boss_ingredient_overview},
};

// The materials' names and pictures answer the two kinds held here and hand
// every other material kind to whoever filled the entry before (or to the
// reward's own fallback: the type's name, the common reward sprite).
void connect_reward_names() {
  ns_reward::reward_name_links& names = ns_reward::reward_name_links::instance();
  names.ingredient_name = [before = names.ingredient_name](int32_t in_type, int32_t in_index) {
    if (in_type == reward::BOSS_INGREDIENT) return boss_ingredient_mgr::str_name(in_index);
    if (in_type == reward::EQUIPMENT_INGREDIENT) return equipment_ingredient_mgr::str_name(in_index);
    return before ? before(in_type, in_index) : ns_reward::util_str().str_reward(in_type);
  };
  names.ingredient_pic = [before = names.ingredient_pic](int32_t in_type, int32_t in_index) {
    if (in_type == reward::BOSS_INGREDIENT) return boss_ingredient_mgr::get_pic(in_index);
    if (in_type == reward::EQUIPMENT_INGREDIENT) return equipment_ingredient_mgr::get_pic(in_index);
    return before ? before(in_type, in_index) : ns_ui::common_sprite(ns_reward::util_pic::COMMON_SPRITE);
  };
}

}  // namespace

void connect_ingredient_links() {
  table_load_order::instance().join(ns_boss_ingredient::local_data::instance());
  text_refresh_order::instance().join(text_refresh_order::BOSS_INGREDIENT,
                                      [] { return ns_boss_ingredient::local_data::instance().reset_str(); });
  ns_goods::goods_store_links::instance().equipment_ingredient_refresh = [](int32_t in_grade) {
    equipment_ingredient_mgr::instance().dispatch_refresh(in_grade);
  };
  ns_popup::register_popup_builders(BUILDERS);
  connect_reward_names();
}

}  // namespace client
