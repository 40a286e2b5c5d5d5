#pragma once
// The guild reward standards popup (GUILD_REWARD_STANDARD): rank by rank,
// what a season pays, either for the player's score rank (rank bands) or
// for the guild team's rank. Shows the standards held, asks for them when
// none are, and rebuilds on every standards answer.
//
// Parameter: true for the score rewards, false for the team rewards.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "goods/reward_pic_host.h"
#include "guild/rules/standard_data.h"
#include "guild/rules/standard_data_mgr.h"
#include "ui/list_view_controller_ui.h"
#include "ui/list_view_item.h"
#include "ui/popup.h"

namespace ns_guild::reward_standard {

class item_data : public ListView::ListViewItemInspectorData {
 public:
  item_data(standard_data_reward_ptr in_entry, standard_data_reward_ptr in_next, bool in_is_reward_score)
      : standard_reward_data_(std::move(in_entry)),
        next_standard_reward_data_(std::move(in_next)),
        is_reward_score_(in_is_reward_score) {}
  int32_t current_rank() const { return standard_reward_data_ ? standard_reward_data_->rank() : -1; }
  int32_t next_rank() const { return next_standard_reward_data_ ? next_standard_reward_data_->rank() : -1; }
  const ns_reward::reward_data* reward_data() const {
    return standard_reward_data_ ? &standard_reward_data_->reward_data() : nullptr;
  }
  bool is_reward_score() const { return is_reward_score_; }

 private:
  standard_data_reward_ptr standard_reward_data_;
  standard_data_reward_ptr next_standard_reward_data_;
  bool is_reward_score_ = false;
};

class item : public ListView::ListViewItem<item_data> {
 public:
  static constexpr std::string_view TAG = "ns_guild.reward_standard.item";
  bool init() override;
  // False without a record, an entry or its reward.
  bool refresh() override;
  bool set_rank();
  bool set_reward_pic(const ns_reward::reward_data& in_reward);
  bool set_reward_value(int64_t in_value);
  // Team rewards: R(rank); score rewards: the band up to the next entry's rank.
  std::string str_rank() const;
  void dispose_pic_reward() { pic_reward_.clear(); }

  engine::text* txt_rank() const { return txt_rank_.get(); }
  engine::text* txt_reward_value() const { return txt_reward_value_.get(); }
  const ns_reward::pic_host& pic_reward() const { return pic_reward_; }

 protected:
  void awake() override { init(); }

 private:
  engine::ref<engine::text> txt_rank_;
  engine::ref<engine::text> txt_reward_value_;
  ns_reward::pic_host pic_reward_;
};

class list : public ListView::ListViewControllerUI_V<item_data, item> {
 public:
  static constexpr std::string_view TAG = "ns_guild.reward_standard.list";
  static constexpr std::string_view ITEM_TEMPLATE = "prefab/ui/guild_reward_standard/standard_item";
  // Rebuilt from the store's score or team reward list; false before the list could start.
  bool make_items(bool in_is_reward_score);
  // The entry at in_index; null for an absent list or an index outside it.
  static standard_data_reward_ptr get_standard_data(const standard_data_mgr::reward_list* in_list, int in_index);
};

class guild_reward_standard : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "ns_guild.reward_standard.guild_reward_standard";

  // Refused without a parameter.
  bool set_info(const obj_list& in_obj_list) override;
  list* view() const { return list_.get(); }
  engine::text* txt_title() const { return txt_title_.get(); }
  bool is_reward_score() const { return is_reward_score_; }

 protected:
  void init() override;
  bool add_event() override;

 private:
  void onRefresh();

  engine::ref<engine::text> txt_title_;
  engine::ref<list> list_;
  bool is_reward_score_ = false;
};

int register_item_template();

}  // namespace ns_guild::reward_standard
