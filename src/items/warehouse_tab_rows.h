#pragma once
// The warehouse's tabs: the tab object, its label key and the part object,
// shared by the popup and its template.
#include "items/warehouse_manage.h"

namespace ns_warehouse::manage {

struct tab_row {
  warehouse_manage::type tab_type;
  const char* tab;
  const char* label;
  const char* part;
};

inline constexpr tab_row TAB_ROWS[] = {
    {warehouse_manage::REWARD_BOX, "item_reward_box", "REWARD_BOX", "reward_box"},
    {warehouse_manage::OBJ_MAKE, "item_obj_make", "OBJ_MAKE", "obj_make"},
    {warehouse_manage::EQUIPMENT_INGREDIENT, "item_equipment_ingredient", "INGREDIENT", "equipment_ingredient"},
    {warehouse_manage::CARD_INGREDIENT, "item_card_ingredient", "CARD_INGREDIENT", "card_ingredient"},
    {warehouse_manage::BOSS_INGREDIENT, "item_boss_ingredient", "BOSS_INGREDIENT", "boss_ingredient"},
    {warehouse_manage::SOUL_STONE, "item_soul_stone", "SOUL_STONE", "soul_stone"},
    {warehouse_manage::ETC, "item_etc", "ETC", "etc"},
};

}  // namespace ns_warehouse::manage
