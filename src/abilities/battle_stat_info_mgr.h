#pragma once
// One side's statistics: a table for each kind KILL to HEAL. My store and
// the enemy store are single instances that live to the end of the program
// and are emptied at every battle start.
#include <array>
#include <cstdint>
#include <vector>

#include "abilities/battle_stat_enum.h"
#include "abilities/battle_stat_info.h"

namespace ns_battle_stat {

class battle_stat_info_mgr {
 public:
  virtual ~battle_stat_info_mgr() = default;

  // The enemy store for ENEMY_TEAM, my store for every other team.
  static battle_stat_info_mgr& get_info_mgr(int32_t in_team);

  // Ten new empty tables.
  void init();
  void init_items() { init(); }
  // Empties every table; false when every table was empty already.
  bool reset();
  // The table of a kind; null for NONE, END or any other value.
  battle_stat_info* get_item(int32_t in_type);
  const battle_stat_info* get_item(int32_t in_type) const;
  // As battle_stat_mgr::add_value on this store.
  int32_t add_value(int32_t in_type, const unit_view& in_unit, int32_t in_value);
  // The kinds in order.
  const std::vector<int32_t>& index_list() const;

 protected:
  battle_stat_info_mgr() { init(); }

 private:
  std::array<battle_stat_info, battle_stat_enum::END> items_;
};

class battle_stat_info_mgr_my : public battle_stat_info_mgr {
 public:
  static battle_stat_info_mgr_my& instance();
};

class battle_stat_info_mgr_enemy : public battle_stat_info_mgr {
 public:
  static battle_stat_info_mgr_enemy& instance();
};

}  // namespace ns_battle_stat
