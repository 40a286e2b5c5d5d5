#pragma once
// The two popups that end a dungeon battle, DUNGEON_RESULT_CLEAR (scene,
// level, rewards) and DUNGEON_RESULT_FAIL (scene, rewards): the dungeon's
// name with the level, the party with its experience and grow buttons, the
// rewards taken, the joker note, and the buttons to play again (the select
// popup), to the world map and to the battle statistics. A restart of the
// battle in the same scene (the hub's game reset) closes them; while one is
// open the battle's menu bar shows.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "arena/dungeon/screens/dungeon_select_list.h"
#include "battle/frame/result_reward_list.h"
#include "battle/frame/result_unit_list.h"
#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "goods/reward_data.h"
#include "ui/popup.h"

namespace ns_scene_dungeon {

class dungeon_result_base : public ns_popup::popup {
 public:
  using reward_list = std::vector<std::shared_ptr<ns_reward::reward_full_data>>;

  bool add_event() override;
  bool remove_event() override;
  // Also takes the menu bar down again.
  bool hide(bool in_use_tween) override;

  void onGameReset() { hide(false); }
  // The select popup of this dungeon over this one.
  void onStartClick();
  void onWorldMapClick();
  void onBattleStatClick();

  bool is_joker_used() const;
  int32_t scene_index() const { return scene_index_; }
  const engine::text* txt_title() const { return txt_title_.get(); }
  const engine::text* txt_help() const { return txt_help_.get(); }

 protected:
  // The start button's object: "btn_start" (clear) or "btn_retry" (fail).
  dungeon_result_base(std::string_view in_tag, std::string_view in_start_name)
      : tag_(in_tag), start_name_(in_start_name) {}

  void init() override;
  // The scene (entry 0); false when it has no progress record or definition.
  bool read_scene(const obj_list& in_obj_list);
  // "{key}" with the dungeon's name and that level.
  void set_title(std::string_view in_key, int32_t in_lv);
  void set_reward(const reward_list& in_rewards);
  void set_unit();
  void set_help();
  // The start button's face: picture, name with level, free keys.
  void refresh_start();
  // Layouts rebuilt, menu bar shown.
  void show_done();

 private:
  bool begin_click() const;
  bool bind(std::string_view in_path, std::function<void()> in_handler);

  std::string_view tag_;
  std::string_view start_name_;
  engine::ref<engine::text> txt_title_;
  engine::ref<engine::text> txt_help_;
  engine::ref<ns_dungeon::dungeon_start> start_;
  engine::ref<ns_scene_ingame::result::unit::list> unit_;
  engine::ref<ns_scene_ingame::result::reward::list> reward_;
  int32_t scene_index_ = -1;
};

class dungeon_result_clear : public dungeon_result_base {
 public:
  static constexpr std::string_view TAG = "ns_scene_dungeon.dungeon_result_clear";
  static constexpr int PARAM_COUNT = 3;

  dungeon_result_clear() : dungeon_result_base(TAG, "btn_start") {}
  bool set_info(const obj_list& in_obj_list) override;
  // The overview of the first story note among the rewards; later ones wait.
  bool check_show_story_note(const reward_list& in_rewards) const;
};

class dungeon_result_fail : public dungeon_result_base {
 public:
  static constexpr std::string_view TAG = "ns_scene_dungeon.dungeon_result_fail";
  static constexpr int PARAM_COUNT = 2;

  dungeon_result_fail() : dungeon_result_base(TAG, "btn_retry") {}
  bool set_info(const obj_list& in_obj_list) override;
};

}  // namespace ns_scene_dungeon
