#pragma once
// The counted stores of kinds whose owners live in later subsystems (heroes,
// equipment, cards, materials, soul stones). Their index types are those
// owners' enumerations, held here as their 32-bit numbers. Each is a single
// instance made on first use and announces through its goods_store_links
// entry; boss materials announce nothing.
#include "goods/announcing_stores.h"

namespace ns_unit::hero {
class hero_free_info_mgr final
    : public ns_goods::linked_goods_info_mgr<&ns_goods::goods_store_links::hero_free_refresh> {
 public:
  static hero_free_info_mgr& instance();

 private:
  hero_free_info_mgr();
};
}  // namespace ns_unit::hero

namespace ns_equipment {
class equipment_free_info_mgr final
    : public ns_goods::linked_goods_info_mgr<&ns_goods::goods_store_links::equipment_free_refresh> {
 public:
  static equipment_free_info_mgr& instance();

 private:
  equipment_free_info_mgr();
};
}  // namespace ns_equipment

namespace ns_equipment_analyze {
class equipment_analyze_info_mgr final
    : public ns_goods::linked_goods_info_mgr<&ns_goods::goods_store_links::equipment_analyze_refresh> {
 public:
  static equipment_analyze_info_mgr& instance();

 private:
  equipment_analyze_info_mgr();
};
}  // namespace ns_equipment_analyze

namespace ns_card {
class card_free_info_mgr final
    : public ns_goods::linked_goods_info_mgr<&ns_goods::goods_store_links::card_free_refresh> {
 public:
  static card_free_info_mgr& instance();

 private:
  card_free_info_mgr();
};
}  // namespace ns_card

namespace ns_boss_ingredient {
class boss_ingredient_info_mgr final : public ns_goods::quiet_goods_info_mgr<int32_t> {
 public:
  static boss_ingredient_info_mgr& instance();

 private:
  boss_ingredient_info_mgr();
};
}  // namespace ns_boss_ingredient

namespace ns_equipment_ingredient {
class equipment_ingredient_info_mgr final
    : public ns_goods::linked_goods_info_mgr<&ns_goods::goods_store_links::equipment_ingredient_refresh> {
 public:
  static equipment_ingredient_info_mgr& instance();

 private:
  equipment_ingredient_info_mgr();
};
}  // namespace ns_equipment_ingredient

namespace ns_card_ingredient {
class card_ingredient_info_mgr final
    : public ns_goods::linked_goods_info_mgr<&ns_goods::goods_store_links::card_ingredient_refresh> {
 public:
  static card_ingredient_info_mgr& instance();

 private:
  card_ingredient_info_mgr();
};
}  // namespace ns_card_ingredient

namespace ns_upgrade_ingredient {
class upgrade_ingredient_info_mgr final
    : public ns_goods::linked_goods_info_mgr<&ns_goods::goods_store_links::upgrade_ingredient_refresh> {
 public:
  static upgrade_ingredient_info_mgr& instance();

 private:
  upgrade_ingredient_info_mgr();
};
}  // namespace ns_upgrade_ingredient

namespace ns_soul_stone {
class soul_stone_info_mgr final
    : public ns_goods::linked_goods_info_mgr<&ns_goods::goods_store_links::soul_stone_refresh> {
 public:
  static soul_stone_info_mgr& instance();

 private:
  soul_stone_info_mgr();
};
}  // namespace ns_soul_stone
