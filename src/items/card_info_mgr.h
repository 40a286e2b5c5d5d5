#pragma once
// A team's owned cards by inventory index (insertion order) and its slot
// count. The player's store is filled from the server at login and after a
// refetch; the opponent's by the arena's opponent loader.
#include <cstdint>
#include <memory>
#include <vector>

#include "frame/data_struct.h"
#include "frame/shared_enums.h"
#include "items/card_info.h"

namespace ns_card {

class card_data;

class card_info_mgr {
 public:
  using team_type = ns_team::team_enum::team_type;
  using card_ptr = std::shared_ptr<card_info>;

  virtual ~card_info_mgr() = default;

  static card_info_mgr& get_info_mgr(team_type in_team);

  void init();
  bool init_items();
  bool reset_items() { return init_items(); }
  virtual bool reset();
  virtual bool save();
  // Relinks every card's row and repairs values outside the table ranges;
  // the player's store reports the repaired cards in one update request.
  bool set_after_load();

  bool load_from_server(int32_t in_inventory_index, card_enum::index in_card_index, int32_t in_lv,
                        int32_t in_fail_count, bool in_is_lock, bool in_is_new);
  bool load_ability_from_server(int32_t in_inventory_index, int32_t in_ability_index, int32_t in_ability_list_index,
                                float in_ratio, float in_prob, float in_duration, float in_cooltime);
  bool load_stat_summoner_from_server(int32_t in_inventory_index, float in_attack, float in_defense,
                                      float in_skill_attack, float in_skill_defense, float in_hp);

  card_ptr get_item(int32_t in_inventory_index) const;
  // Whether this very card is held at its inventory index (not a copy, not another player's).
  bool holds(const card_info* in_card) const;
  card_ptr get_item_using_card_index(card_enum::index in_card_index) const;
  card_ptr get_item_using_index(int32_t in_list_index) const;
  // A new unplaced card with its values rolled; null for NONE.
  static card_ptr make_info(card_enum::index in_card_index);
  int32_t add_item(card_enum::index in_card_index, bool in_is_save, bool in_is_force, bool in_is_send_server);
  int32_t add_item(const card_data* in_row, bool in_is_save, bool in_is_force, bool in_is_send_server);
  int32_t add_item(const card_info* in_info, bool in_is_save, bool in_is_force, bool in_is_send_server);
  bool push_item(card_ptr in_info);
  int32_t get_level(int32_t in_inventory_index) const;
  bool remove_item(int32_t in_inventory_index, bool in_is_save);
  bool inventory_count_set(int32_t in_count, bool in_need_save);
  bool is_inventory_max(int32_t in_add_count) const;
  // The lowest index no held card uses.
  int32_t lowest_free_index() const;

  const std::vector<int32_t>& index_list() const { return items_.index_list(); }
  int32_t count() const { return items_.count(); }
  int32_t inventory_count() const { return inventory_count_; }
  int32_t total_new_count() const;
  team_type team() const { return team_; }

 protected:
  explicit card_info_mgr(team_type in_team) : team_(in_team) {}

 private:
  data_struct<int32_t, card_ptr> items_;
  int32_t inventory_count_ = card_enum::DEFAULT_INVENTORY_COUNT;
  team_type team_ = ns_team::team_enum::NONE;
};

class card_info_mgr_my final : public card_info_mgr {
 public:
  static card_info_mgr_my& instance();

 private:
  card_info_mgr_my() : card_info_mgr(ns_team::team_enum::MY_TEAM) {}
};

class card_info_mgr_enemy final : public card_info_mgr {
 public:
  static card_info_mgr_enemy& instance();

 private:
  card_info_mgr_enemy() : card_info_mgr(ns_team::team_enum::ENEMY_TEAM) {}
};

}  // namespace ns_card
