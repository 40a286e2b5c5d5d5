#pragma once
// The stage editor's four summaries of the whole stage table, for review
// while editing (a developer build's control panel buttons open them):
// - stage_reward_debug: the stage rewards of the NORMAL stages at one stage
//   level ("전체" for all), merged by kind and index;
// - guild_stage_reward_debug: the region rewards summed, with the amount of
//   one 30-minute period;
// - guild_buff_debug: the region buffs summed per stat, of every stage;
// - mining_reward_debug: the mining rewards of one mining type, one row per
//   exact reward with its hourly amount (the mining rule's) and how many
//   stages pay it.
// They read the table and change nothing. The first and the last build
// their text when their choice changes; the other two each time they are
// shown.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "goods/reward_data_list.h"
#include "guild/rules/guild_buffs.h"
#include "tools/map_tool/reward_data_count.h"
#include "ui/popup.h"

namespace engine {
class dropdown;
class text;
}  // namespace engine

namespace map {

class stage_data;

// The summary text and what the four share.
class reward_debug_popup : public ns_popup::popup {
 public:
  // Takes no parameters; true, so the popup shows.
  bool set_info(const obj_list& in_obj_list) override;
  // Empties the text.
  bool reset() override;
  std::string info_text() const;
  // The kinds the stage and region summaries print.
  static bool is_show_enable_reward(int32_t in_type);
  // Type ascending, then index ascending; missing rewards last.
  static std::vector<ns_reward::reward_data_ptr> sort_reward(const ns_reward::reward_data_list& in_list);

 protected:
  void init() override;
  // What showing it again does.
  virtual void on_show() {}
  bool set_text(const std::string& in_text);
  engine::text* txt_info_ = nullptr;
};

class stage_reward_debug : public reward_debug_popup {
 public:
  static constexpr std::string_view TAG = "map.stage_reward_debug";
  static constexpr int32_t STAGE_LV_MAX = 15;

  // The stage lv at the dropdown's position; -1 out of range.
  int32_t select_index() const;
  void set_select_index(int32_t in_stage_lv);
  void onSelect(int) { refresh(); }
  void refresh();
  // Null without stages.
  static std::unique_ptr<ns_reward::reward_data_list> make_reward_list(int32_t in_stage_lv);
  static std::string str_reward(const ns_reward::reward_data_list& in_list);
  static std::string str_lv(int32_t in_stage_lv);
  int32_t get_stage_lv(int in_position) const;
  int get_list_index(int32_t in_stage_lv) const;

 protected:
  void init() override;

 private:
  engine::dropdown* list_ = nullptr;
  std::vector<int32_t> stage_lv_list_;
};

class guild_stage_reward_debug : public reward_debug_popup {
 public:
  static constexpr std::string_view TAG = "map.guild_stage_reward_debug";
  void refresh();
  static std::unique_ptr<ns_reward::reward_data_list> make_reward_list();
  static std::string str_reward(const ns_reward::reward_data_list& in_list);

 protected:
  void on_show() override { refresh(); }
};

class guild_buff_debug : public reward_debug_popup {
 public:
  static constexpr std::string_view TAG = "map.guild_buff_debug";
  // Null without stages.
  static std::unique_ptr<ns_guild::stage_buff_items> make_buff_items();
  // False for missing sums, no text or no stats.
  bool print_info(const ns_guild::stage_buff_items* in_items);

 protected:
  void on_show() override { print_info(make_buff_items().get()); }
};

class mining_reward_debug : public reward_debug_popup {
 public:
  static constexpr std::string_view TAG = "map.mining_reward_debug";
  int32_t dropdown_select_type() const;
  void set_dropdown_select_type(int32_t in_type);
  void onDropdownSelect(int) { refresh(); }
  void refresh();
  static std::unique_ptr<reward_data_count_list> make_reward_list(int32_t in_mining_type);
  // Type, then index ascending, then count descending; missing rows last.
  static void sort_reward(reward_data_count_list& io_list);
  static std::string str_reward(const reward_data_count_list& in_list);
  static std::string str_type(int32_t in_mining_type);
  int32_t get_mining_type(int in_position) const;
  int get_dropdown_index(int32_t in_mining_type) const;

 protected:
  void init() override;

 private:
  engine::dropdown* dropdown_ = nullptr;
  std::vector<int32_t> type_list_;
};

// Registers the four popups' templates; the number registered now.
int register_reward_debug_templates();

}  // namespace map
