/*
 * Lets the goods and reward code reach the item managers through function slots held by two shared
 * link objects, goods_store_links and reward_name_links. connect_material_links assigns the slots
 * and registers the material popup templates. A later name or picture request carries a reward
 * type and an index: the type selects a row of a fixed table, and that row's function asks the
 * owning manager. Types without a row get a general name and sprite instead.
 */
#include "material_links.h"

#include <string>

#include "frame/util_mgr.h"
#include "goods/goods_store_links.h"
#include "goods/reward_name_links.h"
#include "goods/reward_util_pic.h"
#include "goods/reward_util_str.h"
#include "goods/text_fill.h"
#include "goods/upgrade_ingredient_mgr.h"
#include "items/boss_ingredient_mgr.h"
#include "items/card_ingredient_mgr.h"
#include "items/equipment_analyze_mgr.h"
#include "items/equipment_ingredient_mgr.h"
#include "items/material_popup_templates.h"
#include "items/soul_stone_mgr.h"
#include "ui/pic_enums.h"
#include "ui/picture_links.h"

namespace client {

namespace {

using r = ns_reward::reward_enum;
using ns_boss_ingredient::boss_ingredient_mgr;
using ns_card_ingredient::card_ingredient_mgr;
using ns_equipment_ingredient::equipment_ingredient_mgr;
using ns_upgrade_ingredient::upgrade_ingredient_mgr;
using ns_equipment_analyze::equipment_analyze_mgr;
using ns_soul_stone::soul_stone_mgr;

// Each lambda looks its manager up when the slot is called, so filling the slots touches no
// manager.
void fill_refresh_links() {
  auto& stores = ns_goods::goods_store_links::instance();
  stores.equipment_analyze_refresh = [](int32_t in_key) { equipment_analyze_mgr::instance().dispatch_refresh(in_key); };
  stores.card_ingredient_refresh = [](int32_t in_key) { card_ingredient_mgr::instance().dispatch_refresh(in_key); };
  stores.soul_stone_refresh = [](int32_t in_key) { soul_stone_mgr::instance().dispatch_refresh(in_key); };
}

// Each material kind's owner, the one place its names and pictures come from.
struct material_owner {
  int32_t type;
  std::string (*name)(int32_t in_index);
  engine::sprite_ptr (*pic)(int32_t in_index);
};

// The lambdas capture nothing, so they convert to plain function pointers and the table can be
// constexpr. A new kind needs one row here to get both its name and its picture.
constexpr material_owner MATERIAL_OWNERS[] = {
    {r::BOSS_INGREDIENT, [](int32_t i) { return boss_ingredient_mgr::str_name(i); },
     [](int32_t i) { return boss_ingredient_mgr::get_pic(i); }},
    {r::EQUIPMENT_INGREDIENT, [](int32_t i) { return equipment_ingredient_mgr::str_name(i); },
     [](int32_t i) { return equipment_ingredient_mgr::get_pic(i); }},
    {r::CARD_INGREDIENT, [](int32_t i) { return card_ingredient_mgr::instance().str_name(i); },
     [](int32_t i) { return card_ingredient_mgr::instance().get_pic(i); }},
    {r::UPGRADE_INGREDIENT, [](int32_t i) { return upgrade_ingredient_mgr::instance().str_name(i); },
     [](int32_t i) { return upgrade_ingredient_mgr::instance().get_pic(i); }},
    {r::SOUL_STONE, [](int32_t i) { return soul_stone_mgr::instance().str_name(i); },
     [](int32_t i) { return soul_stone_mgr::instance().get_pic(i); }},
};

// Null means the type has no row; callers must test for it before using the pointer.
const material_owner* owner_of(int32_t in_type) {
  for (const material_owner& owner : MATERIAL_OWNERS)
    if (owner.type == in_type) return &owner;
  return nullptr;
}

// A kind without an owner keeps its type's name and the common reward sprite.
std::string ingredient_name(int32_t in_type, int32_t in_index) {
  const material_owner* owner = owner_of(in_type);
  // With CARD_INGREDIENT and index 3 this asks card_ingredient_mgr for str_name(3). Without an
  // owner the index is ignored, so every index of that type reads the same.
  return owner ? owner->name(in_index) : ns_reward::util_str().str_reward(in_type);
}

engine::sprite_ptr ingredient_pic(int32_t in_type, int32_t in_index) {
  const material_owner* owner = owner_of(in_type);
  return owner ? owner->pic(in_index) : ns_ui::common_sprite(ns_reward::util_pic::COMMON_SPRITE);
}

std::string ingredient_name_value(int32_t in_type, int32_t in_index, int64_t in_value) {
  // Soul stones word the amount themselves, so they leave before the common format is used.
  if (in_type == r::SOUL_STONE) return soul_stone_mgr::instance().str_name(in_index, in_value);
  std::string text = ns_reward::util_str::FORMAT_VALUE;
  // The amount goes in before the name, so a "{1}" inside a name is not taken for the amount's
  // place.
  ns_goods::fill_text(text, "{1}", util_mgr::instance().str_num(in_value));
  ns_goods::fill_text(text, "{0}", ingredient_name(in_type, in_index));
  return text;
}

void fill_reward_names() {
  auto& names = ns_reward::reward_name_links::instance();
  names.equipment_analyze_name = [](int32_t in_key) { return equipment_analyze_mgr::instance().str_name(in_key); };
  names.equipment_analyze_pic = [](int32_t in_key) { return equipment_analyze_mgr::instance().get_pic(in_key); };
  // These three take the type as well as the index, so one function serves every kind in the
  // table.
  names.ingredient_name = ingredient_name;
  names.ingredient_pic = ingredient_pic;
  names.ingredient_name_value = ingredient_name_value;
}

}  // namespace

void connect_material_links() {
  fill_refresh_links();
  fill_reward_names();
  ns_items::register_material_popup_templates();
}

}  // namespace client
