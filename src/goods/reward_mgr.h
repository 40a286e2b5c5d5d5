#pragma once
// ns_reward::reward_mgr: the facade of the reward side; here its take side.
// Every reward the client grants by itself goes through `take`; rewards the
// server grants are fetched again by their take type.
#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "goods/reward_data.h"
#include "goods/reward_data_list.h"
#include "goods/util_take.h"

namespace ns_reward {

class reward_mgr {
 public:
  static reward_mgr& instance();

  std::shared_ptr<reward_full_data> take(int32_t in_type, int32_t in_index, int64_t in_value,
                                         const std::any& in_additional_data, bool in_is_force, bool in_need_save,
                                         bool in_is_send_server) const {
    return util_take_->take(in_type, in_index, in_value, in_additional_data, in_is_force, in_need_save,
                            in_is_send_server);
  }
  // Null for a missing or invalid triple.
  std::shared_ptr<reward_full_data> take_using_data(const reward_data* in_data, bool in_is_force, bool in_need_save,
                                                    bool in_is_send_server) const;
  bool is_enable_take(int32_t in_type, int32_t in_count) const { return util_take_->is_enable_take(in_type, in_count); }
  bool has_owner(int32_t in_type) const { return util_take_->has_owner(in_type); }
  static bool is_reward_kind(int32_t in_type) { return util_take::is_reward_kind(in_type); }
  bool can_give(int32_t in_type, int32_t in_index) const { return util_take_->can_give(in_type, in_index); }

  // NONE for types outside 0..24 (and for 8 and DUNGEON_KEY).
  static reward_enum::take_type get_take_type(int32_t in_type);
  // The refetch of the type's take type; false for NONE.
  bool reward_get_after_take(int32_t in_type) const;
  // Each element in order; false for a missing or empty list.
  bool reward_get_after_take(const std::vector<int32_t>* in_types) const;

  // The taken item as shown: a hidden item's hidden row, a drawn trophy.
  std::shared_ptr<reward_full_data> make_reward_result_data(const std::shared_ptr<reward_full_data>& in_full) const;
  static bool is_collection_flag(const reward_data* in_data);
  static bool is_enable_show_overview(const reward_data* in_data);
  static bool is_map_appear_reward_without_flag(int32_t in_type);
  // The stage-clear card flip with the stage index; false below 0.
  bool show_gacha(int32_t in_stage_index) const;
  // One row: the single form; any other list: the list popup (an empty one
  // only by mail, where it says so). False for none.
  bool show_take_result_popup(const std::shared_ptr<reward_data_list>& in_list, bool in_is_mail) const;
  bool show_take_result_popup(const reward_data_ptr& in_data, bool in_is_mail) const;

 private:
  reward_mgr();
  std::unique_ptr<util_take> util_take_;
};

}  // namespace ns_reward
