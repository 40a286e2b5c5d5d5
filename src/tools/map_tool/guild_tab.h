#pragma once
// The control panel's guild tab: the selected stage's guild war region
// record. Six reward groups (the region reward, then mining types 1 to 5),
// each a reward type, a reward index, the stored value and the amount per
// period the designer types: per 30 minutes for the region (stored 24
// times), per hour for mining (stored 50 times). Then the region's stat buff
// and its ratio (0 to 0.1).
//
// Every group shows what the record holds, and each edit writes only its
// own group (its type and index, its value, the buff stat or the ratio), so
// showing or editing one group never rewrites another. A period whose
// stored value would pass 2^31 - 1 is refused. F copies the region reward,
// G pastes it.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "frame/multicast_event.h"
#include "tools/map_tool/reward_selectors.h"
#include "tools/map_tool/tab_widgets.h"
#include "ui/part_abstract.h"
#include "world_map/stage_data.h"

namespace engine {
class input_field;
class text;
}  // namespace engine

namespace ns_map_tool::control::guild {

// The stat dropdown: "없음" (-1), then every named stat from ATTACK 0 to
// RESISTANCE_SLOW 19.
class guild_buff : public choice_list<int32_t> {
 public:
  int32_t select_stat_index() const { return selected(-1); }
  void set_select_stat_index(int32_t in_stat) { select(in_stat); }
  void reset() { select(-1); }

 protected:
  bool can_fill() const override;
  std::vector<std::pair<int32_t, std::string>> fill() const override;
  int32_t out_of_range() const override { return -1; }
};

class guild : public part_abstract {
 public:
  static constexpr std::string_view TAG = "ns_map_tool.control.guild";
  static constexpr int GROUP_COUNT = 1 + map::stage_guild_data::MINING_COUNT;
  static constexpr int REGION = 0;
  // The child name prefixes of the six groups.
  static const std::array<std::string, GROUP_COUNT>& group_names();

  void init() override;
  bool refresh(const logic::enums::obj_list& in_obj_list) override;
  bool reset() override;

  // Group 0 is the region, 1 to 5 the mining types 0 to 4.
  void onRewardTypeSelect(int in_group, int32_t in_type);
  void onRewardIndexSelect(int in_group, int32_t in_index);
  void onValueInputPeriod(int in_group, const std::string& in_text);
  void onGuildBuffSelect(int32_t in_stat);
  void onValueInputBuff(const std::string& in_text);
  void onCopyClick();
  void onPasteClick();
  void dispatch_refresh() const;

  // What the widgets show; -1 for a missing one.
  int32_t select_reward_type(int in_group) const;
  int32_t select_reward_index(int in_group) const;
  int32_t reward_value(int in_group) const;
  int32_t select_buff_index() const { return guild_buff_ ? guild_buff_->select_stat_index() : -1; }
  // The ratio typed, clamped to 0..0.1 (0 when not a number or without the input).
  float buff_value() const;
  // How many stored units one period is: 24 for the region, 50 for mining.
  static int32_t period_unit(int in_group);

 protected:
  void update() override;

 private:
  struct group {
    reward::type::reward_type* type = nullptr;
    reward::type::reward_index* index = nullptr;
    engine::text* txt_value = nullptr;
    engine::input_field* input_period = nullptr;
  };
  // The record's slot of a group's type (its index and value follow).
  static map::stage_guild_data::slot type_slot(int in_group);
  map::stage_guild_data* selected_guild_data() const;
  void show_group(int in_group, int32_t in_type, int32_t in_index, int32_t in_value);
  void clear_group(int in_group);
  // Writes the group's type and index; 0 when refused.
  int write_reward(int in_group) const;
  void set_value_text(int in_group, const std::string& in_text);

  std::array<group, GROUP_COUNT> groups_{};
  guild_buff* guild_buff_ = nullptr;
  engine::input_field* input_buff_value_ = nullptr;
  std::vector<subscription> subscriptions_;
  bool is_setting_using_data_ = false;
};

}  // namespace ns_map_tool::control::guild
