#pragma once
// The defence results popup (GUILD_BATTLE_RESULT_RESERVED): the battles
// other players fought against the player's regions while the player was
// away, one row each, read-only. Once the list was shown, hiding the popup
// (confirm, back key, however often) tells the server once to forget it.
//
// Parameter: a shared list of guild_battle_result_reserved_data, in the
// server's order; an absent or empty list is refused.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "guild/core/guild_battle_result_reserved_data.h"
#include "ui/list_view_controller_ui.h"
#include "ui/list_view_item.h"
#include "ui/popup.h"

namespace ns_guild::battle_result_reserved {

using record_list = std::vector<guild_battle_result_reserved_data>;

class item_data : public ListView::ListViewItemInspectorData {
 public:
  explicit item_data(guild_battle_result_reserved_data in_data) : guild_battle_result_reserved_data_(std::move(in_data)) {}
  const guild_battle_result_reserved_data& record() const { return guild_battle_result_reserved_data_; }

 private:
  guild_battle_result_reserved_data guild_battle_result_reserved_data_;
};

class item : public ListView::ListViewItem<item_data> {
 public:
  static constexpr std::string_view TAG = "ns_guild.battle_result_reserved.item";
  bool init() override;
  bool refresh() override;
  // "W" in "#00CCCC" for a gain, else "L" in "#FF0000".
  static std::string str_result(int32_t in_score_prev, int32_t in_score);
  // "SCORE" with the score, then the change in brackets ("+n" in "#00CCCC", else the number in "#FF0000").
  static std::string str_score(int32_t in_score_prev, int32_t in_score);

  engine::text* txt_result() const { return txt_result_.get(); }
  engine::text* txt_score() const { return txt_score_.get(); }
  engine::text* txt_stage() const { return txt_stage_.get(); }
  engine::text* txt_enemy_name() const { return txt_enemy_name_.get(); }
  engine::text* txt_time() const { return txt_time_.get(); }

 protected:
  void awake() override { init(); }

 private:
  engine::ref<engine::text> txt_result_;
  engine::ref<engine::text> txt_score_;
  engine::ref<engine::text> txt_stage_;
  engine::ref<engine::text> txt_enemy_name_;
  engine::ref<engine::text> txt_time_;
};

class list : public ListView::ListViewControllerUI_V<item_data, item> {
 public:
  static constexpr std::string_view TAG = "ns_guild.battle_result_reserved.list";
  static constexpr std::string_view ITEM_TEMPLATE = "prefab/ui/guild_battle_result_reserved/result_item";
  // One row per record; false (nothing built) for an absent or empty list.
  bool make_items(const record_list* in_records);
};

class guild_battle_result_reserved : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "ns_guild.battle_result_reserved.guild_battle_result_reserved";

  bool set_info(const obj_list& in_obj_list) override;
  void onConfirmClick();
  // The base's hide, then the clean request once when the list was shown.
  bool hide(bool in_use_tween) override;
  list* view() const { return list_.get(); }
  bool need_send_clean() const { return need_send_clean_; }

 protected:
  void init() override;

 private:
  engine::ref<list> list_;
  bool need_send_clean_ = false;
};

int register_item_template();

}  // namespace ns_guild::battle_result_reserved
