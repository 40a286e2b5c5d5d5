/*
 * Defines the single instances of nine counted stores and ties each to its reward type and save
 * type. The counting itself lives in the shared base, so the constructors differ just in the name
 * and the two types they pass. Eight stores announce a change through a link, and the boss
 * material store announces nothing.
 */
#include "goods/counted_stores.h"

namespace {
using reward = ns_reward::reward_enum;
using save = ns_save_data::save_data_enum;
}  // namespace

namespace ns_unit::hero {
// Built on the first call and shared by later callers; C++ runs this initialization once even when
// several threads arrive together. The constructor is private, so callers reach the store through
// here. The other instance methods in this group work alike.
hero_free_info_mgr& hero_free_info_mgr::instance() {
  static hero_free_info_mgr store;
  return store;
}
// The reward type and the save type name the same kind in each of these constructors; keep them
// paired when adding a store.
hero_free_info_mgr::hero_free_info_mgr() : linked_goods_info_mgr("hero_free_info_mgr", reward::HERO_FREE, save::HERO_FREE) {}
}  // namespace ns_unit::hero

namespace ns_equipment {
equipment_free_info_mgr& equipment_free_info_mgr::instance() {
  static equipment_free_info_mgr store;
  return store;
}
// The link is not passed here: it is the template argument of the base in the class declaration,
// so a new announcing store needs a goods_store_links entry as well.
equipment_free_info_mgr::equipment_free_info_mgr() : linked_goods_info_mgr("equipment_free_info_mgr", reward::EQUIPMENT_FREE, save::EQUIPMENT_FREE) {}
}  // namespace ns_equipment

namespace ns_equipment_analyze {
equipment_analyze_info_mgr& equipment_analyze_info_mgr::instance() {
  static equipment_analyze_info_mgr store;
  return store;
}
equipment_analyze_info_mgr::equipment_analyze_info_mgr() : linked_goods_info_mgr("equipment_analyze_info_mgr", reward::EQUIPMENT_ANALYZE, save::EQUIPMENT_ANALYZE) {}
}  // namespace ns_equipment_analyze

namespace ns_card {
card_free_info_mgr& card_free_info_mgr::instance() {
  static card_free_info_mgr store;
  return store;
}
card_free_info_mgr::card_free_info_mgr() : linked_goods_info_mgr("card_free_info_mgr", reward::CARD_FREE, save::CARD_FREE) {}
}  // namespace ns_card

namespace ns_boss_ingredient {
boss_ingredient_info_mgr& boss_ingredient_info_mgr::instance() {
  static boss_ingredient_info_mgr store;
  return store;
}
// The quiet base has no link: its change hook reads the index from the list and stops there.
boss_ingredient_info_mgr::boss_ingredient_info_mgr() : quiet_goods_info_mgr("boss_ingredient_info_mgr", reward::BOSS_INGREDIENT, save::BOSS_INGREDIENT) {}
}  // namespace ns_boss_ingredient

namespace ns_equipment_ingredient {
equipment_ingredient_info_mgr& equipment_ingredient_info_mgr::instance() {
  static equipment_ingredient_info_mgr store;
  return store;
}
equipment_ingredient_info_mgr::equipment_ingredient_info_mgr() : linked_goods_info_mgr("equipment_ingredient_info_mgr", reward::EQUIPMENT_INGREDIENT, save::EQUIPMENT_INGREDIENT) {}
}  // namespace ns_equipment_ingredient

namespace ns_card_ingredient {
card_ingredient_info_mgr& card_ingredient_info_mgr::instance() {
  static card_ingredient_info_mgr store;
  return store;
}
card_ingredient_info_mgr::card_ingredient_info_mgr() : linked_goods_info_mgr("card_ingredient_info_mgr", reward::CARD_INGREDIENT, save::CARD_INGREDIENT) {}
}  // namespace ns_card_ingredient

namespace ns_upgrade_ingredient {
upgrade_ingredient_info_mgr& upgrade_ingredient_info_mgr::instance() {
  static upgrade_ingredient_info_mgr store;
  return store;
}
upgrade_ingredient_info_mgr::upgrade_ingredient_info_mgr() : linked_goods_info_mgr("upgrade_ingredient_info_mgr", reward::UPGRADE_INGREDIENT, save::UPGRADE_INGREDIENT) {}
}  // namespace ns_upgrade_ingredient

namespace ns_soul_stone {
soul_stone_info_mgr& soul_stone_info_mgr::instance() {
  static soul_stone_info_mgr store;
  return store;
}
// A change reaches soul_stone_refresh just when the list yields an index and the link is set.
soul_stone_info_mgr::soul_stone_info_mgr() : linked_goods_info_mgr("soul_stone_info_mgr", reward::SOUL_STONE, save::SOUL_STONE) {}
}  // namespace ns_soul_stone
