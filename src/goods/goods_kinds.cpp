/*
 * Turns the separate store singletons into one table of rows with the same callable shape, so the
 * dispatcher can change any counted kind without knowing its store's type. Each row is stamped out
 * from a template by store type, and lookups hand out pointers and spans into that one table. The
 * callables fetch the store when they run, so building the table creates no store.
 */
#include "goods/goods_kinds.h"

#include <type_traits>
#include <vector>

#include "goods/collection.h"
#include "goods/counted_stores.h"
#include "goods/dungeon_key_info_mgr.h"
#include "goods/reward_box_key_info_mgr.h"
#include "goods/reward_gacha_one_more.h"

namespace ns_goods {
namespace {

using reward = ns_reward::reward_enum;

// A row over a store's single instance; the index is cast to the store's own
// index type (the highest-index check has kept it in range).
template <class Store>
goods_kind kind_of(int32_t in_type, int32_t in_highest, bool in_single, bool in_popup) {
  using index_type = typename std::remove_cvref_t<decltype(*Store::instance().index_list())>::value_type;
  // The captureless converter is copied into the callables below, so they stay valid after this
  // function returns.
  auto at = [](int32_t in_index) { return static_cast<index_type>(in_index); };
  // Filled by position: the two adjacent flags would still compile if swapped, so keep the order
  // of the struct's fields.
  return goods_kind{
      in_type,
      in_highest,
      in_single,
      in_popup,
      [at](int32_t i, int32_t c, bool save, bool send, const std::string& r) {
        return Store::instance().add_item(at(i), c, save, send, r);
      },
      [at](int32_t i, int32_t c, bool save, bool send, const std::string& r) {
        return Store::instance().sub_item(at(i), c, save, send, r);
      },
      [at](int32_t i, int32_t c) { return Store::instance().set_item(at(i), c); },
      [at](int32_t i) { return Store::instance().get_count(at(i)); },
      [] { Store::instance().reset(); },
  };
}

// Built on the first call and const afterwards, so row addresses hold for the rest of the program.
// COLLECTION stops at index 0 without being single-entry: reading its index 1 goes to the store,
// while DUNGEON_KEY 1 answers -1.
const std::vector<goods_kind>& table() {
  static const std::vector<goods_kind> rows = {
      kind_of<ns_boss_ingredient::boss_ingredient_info_mgr>(reward::BOSS_INGREDIENT, 22, false, true),
      kind_of<ns_equipment_ingredient::equipment_ingredient_info_mgr>(reward::EQUIPMENT_INGREDIENT, 3, false, true),
      kind_of<ns_card_ingredient::card_ingredient_info_mgr>(reward::CARD_INGREDIENT, 4, false, true),
      kind_of<ns_unit::hero::hero_free_info_mgr>(reward::HERO_FREE, 2, false, false),
      kind_of<ns_card::card_free_info_mgr>(reward::CARD_FREE, 2, false, false),
      kind_of<ns_equipment::equipment_free_info_mgr>(reward::EQUIPMENT_FREE, 30, false, false),
      kind_of<ns_reward_box_key::reward_box_key_info_mgr>(reward::REWARD_BOX_KEY, 5, false, false),
      kind_of<ns_equipment_analyze::equipment_analyze_info_mgr>(reward::EQUIPMENT_ANALYZE, 1, false, true),
      kind_of<ns_collection::collection_info_mgr>(reward::COLLECTION, 0, false, true),
      kind_of<ns_upgrade_ingredient::upgrade_ingredient_info_mgr>(reward::UPGRADE_INGREDIENT, 2, false, true),
      kind_of<ns_reward_gacha_one_more::reward_gacha_one_more_info_mgr>(reward::REWARD_GACHA_ONE_MORE, 0, true, true),
      kind_of<ns_soul_stone::soul_stone_info_mgr>(reward::SOUL_STONE, 3, false, true),
      kind_of<ns_dungeon::dungeon_key_info_mgr>(reward::DUNGEON_KEY, 0, true, true),
  };
  return rows;
}

}  // namespace

std::span<const goods_kind> goods_kinds() { return table(); }

const goods_kind* find_goods_kind(int32_t in_reward_type) {
  // Iterates by reference because the address of the row itself is returned.
  for (const goods_kind& row : table())
    if (row.reward_type == in_reward_type) return &row;
  return nullptr;
}

}  // namespace ns_goods
