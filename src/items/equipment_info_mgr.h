#pragma once
// The equipment stores: one side's items, grouped by equipment type (always
// WEAPON, SHIELD, RING, NECKLACE) and keyed by inventory index in insertion
// order, with that side's slot count (100..300). The player's store is
// filled by the server at login and after every refetch; the opponent's by
// the arena before a battle. Nothing is kept on the device.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "frame/data_struct.h"
#include "items/equipment_enum.h"
#include "items/equipment_info.h"
#include "frame/shared_enums.h"

namespace ns_equipment {

class equipment_data;
class equipment_base_data;

// The items of one equipment type.
class equipment_info_struct {
 public:
  using info_ptr = std::shared_ptr<equipment_info>;

  equipment_info_struct() = default;
  explicit equipment_info_struct(equipment_enum::type in_type) : type_(in_type) {}

  void init() { items_.reset(); }
  void reset() { init(); }
  // By the item's inventory index; an existing key is replaced.
  int push_item(info_ptr in_item);
  int remove_item(int32_t in_inventory_index) { return items_.remove(in_inventory_index); }
  info_ptr get_info_using_inventory_index(int32_t in_inventory_index) const;
  info_ptr get_info_using_equipment_index(int32_t in_equipment_index) const;
  info_ptr get_info_using_equipment_base_index(int32_t in_base_index) const;
  bool is_exist_item(const equipment_info* in_item) const;
  void push_inventory_idx(std::vector<int32_t>& io_list) const;
  void set_after_load();
  bool check_exception() const;

  equipment_enum::type type() const { return type_; }
  int count() const { return items_.count(); }
  const std::vector<int32_t>& index_list() const { return items_.index_list(); }

 private:
  template <class Match>
  info_ptr find(Match&& in_match) const;

  equipment_enum::type type_ = equipment_enum::type::NONE;
  data_struct<int32_t, info_ptr> items_;
};

class equipment_info_mgr {
 public:
  using info_ptr = std::shared_ptr<equipment_info>;
  static constexpr int TYPE_COUNT = static_cast<int>(equipment_enum::type::END);

  virtual ~equipment_info_mgr() = default;

  // The opponent's store for ENEMY_TEAM, the player's for any other value.
  static equipment_info_mgr& get_info_mgr(int32_t in_team);

  void init_items();
  int reset_items() {
    init_items();
    return 1;
  }
  void init();
  virtual int reset();
  // Hands the save type to the save service (which writes nothing for it).
  virtual int save();
  int set_after_load();

  // --- loading from the server ---
  int load_from_server(int32_t in_inventory_index, int32_t in_equipment_index, int32_t in_lv, int32_t in_fail_count,
                       bool in_is_lock, int32_t in_hidden_base_index, bool in_is_new);
  int load_stat_from_server(int32_t in_inventory_index, const ns_unit::stat_data* in_stat);
  int load_ability_from_server(int32_t in_inventory_index, int32_t in_ability_index, float in_ratio,
                               float in_probability, float in_duration, float in_cooltime);

  // --- adding and removing (-1 on refusal) ---
  info_ptr make_info(int32_t in_equipment_index) const;
  int32_t add_item(int32_t in_equipment_index, bool in_need_save, bool in_is_force);
  int32_t add_item(const equipment_data* in_row, bool in_need_save, bool in_is_force, bool in_is_send_server);
  int32_t add_item(const equipment_info* in_item, bool in_need_save, bool in_is_force, bool in_is_send_server);
  int32_t add_item_hidden(int32_t in_hidden_index, bool in_need_save, bool in_is_force);
  int push_item(info_ptr in_item);
  bool is_push_enable(const equipment_info& in_item) const;
  int remove_item(int32_t in_inventory_index, bool in_need_save);

  // --- queries ---
  const equipment_info_struct* get_item(equipment_enum::type in_type) const;
  const std::array<equipment_info_struct, TYPE_COUNT>& get_all_item() const { return items_; }
  info_ptr get_info_using_inventory_index(int32_t in_inventory_index) const;
  info_ptr get_info_using_equipment_index(int32_t in_equipment_index) const;
  info_ptr get_info_using_equipment_base_index(equipment_enum::type in_type, int32_t in_base_index) const;
  info_ptr get_info_using_equipment_base_index(int32_t in_base_index) const;
  bool is_exist_equipment(int32_t in_equipment_index) const;
  bool is_exist_equipment_using_data(const equipment_data* in_row) const;
  bool is_exist_equipment_using_base_data(const equipment_base_data* in_base) const;
  bool is_exist_equipment_using_info(const equipment_info* in_item) const;
  std::vector<int32_t> get_inventory_idx_vec() const;
  bool is_inventory_max(int32_t in_add_count) const;
  int total_size() const;
  int32_t inventory_count() const { return inventory_count_; }
  int32_t last_item_inventory_index() const { return last_push_inventory_index_; }
  // The lowest inventory index not held.
  int32_t new_inventory_index() const;
  bool check_exception() const;

  // Clamped to 100..300; raises the manager's inventory event unless told
  // not to (the login raises nothing). 1.
  int inventory_count_set(int32_t in_count, bool in_need_save, bool in_raise_event = true);

 protected:
  equipment_info_mgr() { init(); }

 private:
  equipment_info_struct* group_of(equipment_enum::type in_type);
  // The item in its group, the last-added index, the item event; 1 when stored.
  int32_t store_new(info_ptr in_item, bool in_need_save, bool in_raise_event);

  std::array<equipment_info_struct, TYPE_COUNT> items_{};
  int32_t inventory_count_ = equipment_enum::DEFAULT_INVENTORY_COUNT;
  int32_t last_push_inventory_index_ = -1;
};

class equipment_info_mgr_my final : public equipment_info_mgr {
 public:
  static equipment_info_mgr_my& instance();
 private:
  equipment_info_mgr_my() = default;
};

class equipment_info_mgr_enemy final : public equipment_info_mgr {
 public:
  static equipment_info_mgr_enemy& instance();
 private:
  equipment_info_mgr_enemy() = default;
};

}  // namespace ns_equipment
