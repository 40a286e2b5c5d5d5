#pragma once
// The owned trophies: one record per trophy (index, level, the ability at
// that level) and the two stores, the player's and the current arena
// opponent's, each keyed by trophy index in order of adding.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "abilities/util_level_up.h"
#include "frame/data_struct.h"
#include "frame/encrypt_obj.h"
#include "frame/save_data_interface.h"
#include "frame/shared_enums.h"

namespace ns_trophy {

class trophy_info {
 public:
  explicit trophy_info(int32_t in_index, int32_t in_lv = 1);
  int32_t index() const { return index_.get_value(); }
  int32_t lv() const { return lv_.get_value(); }
  // Below 1 is ignored; any other level is stored and the ability recomputed.
  void set_lv(int32_t in_lv);
  // The row's ability grown by lv - 1 steps; null without a row or ability.
  const ns_ability::ability_stat_data* ability() const { return ability_.get(); }
  void refresh_stat();

 private:
  encrypt_obj_int index_{-1};
  encrypt_obj_int lv_{1};
  ns_ability::util_level_up::numbers_ptr ability_;
};

using trophy_info_ptr = std::shared_ptr<trophy_info>;

class trophy_info_mgr : public ns_save_data::save_data_interface {
 public:
  using team_type = ns_team::team_enum::team_type;

  // The form the store serialises itself in: one (index, level) row per owned trophy, in store order.
  struct saved_data {
    struct row {
      int32_t index, lv;
    };
    std::vector<row> items;
    std::vector<uint8_t> to_bytes() const;
    static int from_bytes(const std::vector<uint8_t>& in_bytes, saved_data& out, std::string& out_why);
    // The record in the settings service's byte form; empty when it cannot be made.
    std::vector<uint8_t> serialize() const;
    // A record from that form; nothing for missing or unreadable bytes.
    static std::optional<saved_data> deserialize(const std::vector<uint8_t>& in_bytes);
  };

  // The opponent's store for ENEMY_TEAM, the player's for any other value.
  static trophy_info_mgr& get_info_mgr(int32_t in_team);

  team_type team() const { return team_; }
  trophy_info_ptr get_item(int32_t in_index) const;
  int32_t get_level(int32_t in_index) const;
  bool has_item(int32_t in_index) const { return in_index >= 0 && items_.has_item(in_index); }
  const std::vector<int32_t>& index_list() const { return items_.index_list(); }

  void init() { items_.reset(); }
  bool reset() override;
  std::vector<uint8_t> save_to_data() override;
  // Replaces the store with the record's trophies and recomputes their
  // abilities; false for missing or unreadable bytes (nothing changes then).
  bool load_from_data(const std::vector<uint8_t>& in_bytes) override;
  // Asks the save-data manager to write TROPHY; it writes only GAME, so owned
  // trophies live in memory alone and come back from the server at login.
  bool save() override;

  // Adds at level 1, then saves, reports with "trophy_add_req" and rebuilds
  // the player's trophy buff as asked; false for a negative or owned index.
  bool add_item(int32_t in_index, bool in_need_save, bool in_need_refresh_buff, bool in_is_send_server,
                int32_t in_goods_type, int32_t in_goods_index, int64_t in_goods_value);
  // A server row: false for a level below 1, a negative or an owned index.
  bool load_from_server(int32_t in_index, int32_t in_lv);
  // One level more, saved, reported with "trophy_lv_add_req", buff rebuilt.
  bool reinforcement(int32_t in_index, int32_t in_goods_type, int32_t in_goods_index, int64_t in_goods_value);
  bool remove_item(int32_t in_index, bool in_need_save);
  // Every owned trophy's ability recomputed from the table.
  void set_after_load();

 protected:
  explicit trophy_info_mgr(team_type in_team) : team_(in_team) {}

 private:
  data_struct<int32_t, trophy_info_ptr> items_;
  team_type team_;
};

class trophy_info_mgr_my final : public trophy_info_mgr {
 public:
  static trophy_info_mgr_my& instance();

 private:
  trophy_info_mgr_my() : trophy_info_mgr(ns_team::team_enum::MY_TEAM) {}
};

class trophy_info_mgr_enemy final : public trophy_info_mgr {
 public:
  static trophy_info_mgr_enemy& instance();

 private:
  trophy_info_mgr_enemy() : trophy_info_mgr(ns_team::team_enum::ENEMY_TEAM) {}
};

}  // namespace ns_trophy
