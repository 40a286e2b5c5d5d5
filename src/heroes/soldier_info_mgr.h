#pragma once
// The soldiers one team owns, by inventory index in insertion order, and the
// soldier inventory's size: the player's store (filled at login, changed by
// buying, rewards, levels, job changes and sales) and the arena opponent's.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "frame/data_struct.h"
#include "frame/shared_enums.h"
#include "heroes/soldier_info.h"

namespace ns_unit::soldier {

// What the store reaches beside it: the "soldier_add2_req" and
// "soldier_exp_add_req" sends and the inventory-refresh event. Empty: nothing
// sent, no event.
struct soldier_store_links {
  std::function<bool(const soldier_info&, int32_t in_goods_type, int32_t in_goods_index, int64_t in_goods_value,
                     bool in_is_buy, bool in_is_force)>
      send_add;
  std::function<bool(int32_t in_inventory_index, int32_t in_exp, int64_t in_cost, int32_t in_goods_type,
                     int32_t in_goods_index)>
      send_exp_add;
  std::function<void()> event_inventory_refresh;

  static soldier_store_links& instance();
};

class soldier_info_mgr {
 public:
  static constexpr const char* TAG = "ns_unit.soldier.soldier_info_mgr";
  using team_type = ns_team::team_enum::team_type;
  using map_type = data_struct<int32_t, std::shared_ptr<soldier_info>>;

  virtual ~soldier_info_mgr() = default;
  soldier_info_mgr(const soldier_info_mgr&) = delete;
  soldier_info_mgr& operator=(const soldier_info_mgr&) = delete;

  // The opponent's store for ENEMY_TEAM, the player's for any other value.
  static soldier_info_mgr& get_info_mgr(team_type in_team);

  virtual void reset();
  // Forgets every soldier; the inventory size stays (a refetch).
  void clear_items() { items_ = map_type(); }
  // Asks for the SOLDIER save (only settings reach the device, so soldiers
  // come back from the server at each login).
  virtual void save() const;

  bool load_from_server(int32_t in_inventory_index, soldier_enum::index in_soldier_index, int32_t in_exp,
                        int64_t in_cost, bool in_is_lock, int32_t in_atk, int32_t in_atk_inc, int32_t in_def,
                        int32_t in_def_inc, int32_t in_skill_atk, int32_t in_skill_atk_inc, int32_t in_skill_def,
                        int32_t in_skill_def_inc, int32_t in_hp, int32_t in_hp_inc, int32_t in_transcedence_lv);
  bool push_item(const std::shared_ptr<soldier_info>& in_soldier_info);
  // Whether add_item would take that kind: a row, room (unless forced), and
  // no second soldier of a SPECIAL kind.
  bool can_add_item(soldier_enum::index in_soldier_index, bool in_is_force) const;
  // The new inventory index, or -1.
  int32_t add_item(soldier_enum::index in_soldier_index, int32_t in_goods_index, int64_t in_cost, bool in_is_save,
                   bool in_is_force, bool in_is_buy);
  bool remove_item(int32_t in_inventory_index, bool in_is_save);
  // The experience gained, or -1.
  int32_t add_exp(int32_t in_inventory_index, int32_t in_exp, int64_t in_cost, bool in_is_save, int32_t in_goods_type,
                  int32_t in_goods_index, bool in_is_send_server);
  bool inventory_count_set(int32_t in_count, bool in_need_save);
  bool is_inventory_max(int32_t in_add_count) const;

  std::shared_ptr<soldier_info> get_item(int32_t in_inventory_index) const;
  std::shared_ptr<soldier_info> get_item_using_soldier_index(soldier_enum::index in_soldier_index) const;
  std::shared_ptr<soldier_info> get_item_using_index(int32_t in_index) const;
  const std::vector<int32_t>& index_list() const { return items_.index_list(); }
  int32_t count() const { return items_.count(); }
  int32_t last_add_inventory_index() const { return last_add_inventory_index_; }
  int32_t inventory_count() const { return inventory_count_; }
  team_type team() const { return team_; }

  bool reset_prev_exp();
  bool reset_did_refresh_stat();
  void set_after_load();
  bool check_exception();

 protected:
  explicit soldier_info_mgr(team_type in_team) : team_(in_team) {}

 private:
  map_type items_;
  int32_t inventory_count_ = soldier_enum::DEFAULT_INVENTORY_COUNT;
  team_type team_;
  int32_t last_add_inventory_index_ = -1;
};

class soldier_info_mgr_my final : public soldier_info_mgr {
 public:
  static soldier_info_mgr_my& instance();

 private:
  soldier_info_mgr_my() : soldier_info_mgr(ns_team::team_enum::MY_TEAM) {}
};

class soldier_info_mgr_enemy final : public soldier_info_mgr {
 public:
  static soldier_info_mgr_enemy& instance();

 private:
  soldier_info_mgr_enemy() : soldier_info_mgr(ns_team::team_enum::ENEMY_TEAM) {}
};

}  // namespace ns_unit::soldier
