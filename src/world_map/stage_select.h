#pragma once
// The stage select popup (STAGE_SELECT): one stage in two tabs, the stage
// panel and the formation editor of the stage battle's party. Its start
// runs the checks of `start_rule` and then restarts the running battle or
// changes to the stage battle; opened by auto repeat it starts on its own.
//
// Parameters: stage index, tab (`type`), hero to equip (PARTY), auto play.
#include <any>
#include <cstdint>
#include <memory>
#include <string_view>

#include "ui/part_base.h"
#include "ui/popup.h"
#include "world_map/stage_select_start_rule.h"
#include "world_map/stage_select_util_tuto.h"

namespace map::stage_select {

class stage_select : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "map.stage_select.stage_select";
  static constexpr float AUTO_START_DELAY_SEC = 0.1f;
  static constexpr float PARTY_TAB_HIGHLIGHT_OFFSET = 10.0f;
  enum type : int32_t { STAGE = 0, PARTY = 1 };

  // Refused in guild mode, with fewer than four parameters or a negative stage.
  bool set_info(const obj_list& in_obj_list) override;
  bool reset() override { return true; }
  void show_complete() override;
  void dispose() override;

  void onStartClick();
  // True when the battle was started or restarted.
  bool start_game(bool in_is_force);
  void onClickTab(type in_type);
  bool set_part(type in_type);
  type current_type() const;
  int32_t stage_index() const { return stage_index_; }
  bool is_auto_play() const { return is_auto_play_; }
  bool did_start() const { return did_start_; }

  // Tests replace the client's checks.
  void set_start_env(start_env in_env);

 protected:
  void init() override;
  bool add_event() override;
  bool remove_event() override;
  void update() override;

 private:
  bool is_busy() const { return did_click() || did_start_; }
  void show_party_empty_popup();
  void onPartyEmptyOk(const obj_list& in_list);
  void onGameEnter(bool in_is_force);
  void onTabSelect(int32_t in_type);
  void onTutoStateChange(ns_tutorial::tutorial_enum::state::value in_state, const std::any& in_extra);
  void onAutoCheck();

  std::unique_ptr<part_base<type>> part_base_;
  std::unique_ptr<start_rule> start_rule_;
  int32_t stage_index_ = -1;
  bool is_auto_play_ = false;
  // Set once a start changed the scene: nothing starts twice.
  bool did_start_ = false;
  util_tuto util_tuto_;
};

}  // namespace map::stage_select
