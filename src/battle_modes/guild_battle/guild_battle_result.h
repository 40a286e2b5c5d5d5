#pragma once
// The two popups that end a guild battle, GUILD_BATTLE_RESULT_CLEAR and
// GUILD_BATTLE_RESULT_FAIL ([stage index]): the region's stage name in the
// title, the party with its grow buttons, the joker note, and the buttons to
// the world map and to the battle statistics. A restart of the battle in
// the same scene (the hub's game reset) closes them; the guild war's own
// result popup opens above them when the report is answered.
#include <cstdint>
#include <functional>
#include <string_view>

#include "battle/frame/result_unit_list.h"
#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "ui/popup.h"

namespace ns_scene_guild_battle {

class guild_battle_result : public ns_popup::popup {
 public:
  bool add_event() override;
  bool remove_event() override;
  // False without a stage index or its stage record.
  bool set_info(const obj_list& in_obj_list) override;

  void onGameReset() { hide(false); }
  void onWorldMapClick();
  void onBattleStatClick();

  bool set_title(int32_t in_stage_index);
  bool set_unit();
  bool set_help();
  bool is_joker_used() const;
  const engine::text* txt_title() const { return txt_title_.get(); }
  const engine::text* txt_help() const { return txt_help_.get(); }

 protected:
  guild_battle_result(std::string_view in_tag, std::string_view in_title_key)
      : tag_(in_tag), title_key_(in_title_key) {}
  void init() override;

 private:
  bool bind(std::string_view in_path, std::function<void()> in_handler);

  std::string_view tag_;
  std::string_view title_key_;
  engine::ref<engine::text> txt_title_;
  engine::ref<engine::text> txt_help_;
  engine::ref<ns_scene_ingame::result::unit::list> unit_;
};

class guild_battle_result_clear : public guild_battle_result {
 public:
  static constexpr std::string_view TAG = "ns_scene_guild_battle.guild_battle_result_clear";
  guild_battle_result_clear() : guild_battle_result(TAG, "GUILD_BATTLE_RESULT_CLEAR_TITLE") {}
};

class guild_battle_result_fail : public guild_battle_result {
 public:
  static constexpr std::string_view TAG = "ns_scene_guild_battle.guild_battle_result_fail";
  guild_battle_result_fail() : guild_battle_result(TAG, "GUILD_BATTLE_RESULT_FAIL_TITLE") {}
};

}  // namespace ns_scene_guild_battle
