#pragma once
// The guild region popup (GUILD_SELECT): one region of the world map in
// guild mode, in two tabs: STAGE (the region panel) and PARTY (the party set
// screen). It asks for the region's owner and mining state at each opening,
// runs the start checks in their fixed order and sends the guild battle
// start; it also gives up an own region, takes its reward and opens the help.
//
// Parameters: region (stage index), tab (`type`); a hero index may follow,
// which this popup does not read.
#include <cstdint>
#include <memory>
#include <string_view>

#include "frame/scene_enum.h"
#include "ui/part_base.h"
#include "ui/popup.h"
#include "frame/shared_enums.h"

namespace ns_guild::select {

class guild_select : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "ns_guild.select.guild_select";
  static constexpr int32_t SCENE_INDEX = ns_scene::scene_enum::GUILD_BATTLE;
  // The waiting display stays up at least this long after the queries.
  static constexpr float WAIT_MIN_SEC = 0.5f;
  enum type : int32_t { STAGE = 0, PARTY = 1 };

  bool set_info(const obj_list& in_obj_list) override;
  bool hide(bool in_use_tween) override;
  void dispose() override;

  bool set_part(type in_type);
  bool refresh_current_part();
  type current_type() const { return part_base_ ? part_base_->current_type() : STAGE; }
  int32_t stage_index() const { return stage_index_; }
  bool is_stage_each_packet_receive() const { return is_stage_each_packet_receive_; }
  bool did_click_guard() const { return did_click_; }

  // The start checks, then the start request; true when it went out.
  bool start_game(bool in_is_check_injury, bool in_is_force);
  // start_game; on success the popup hides with its tween.
  bool check_start_game(bool in_is_check_injury, bool in_is_force);
  // The first failing check of steps 1 to 6, OK when all pass.
  map::map_enum::start_result check_region() const;
  static bool show_fail_notice(map::map_enum::start_result in_result);

  void onStartClick();
  void onGiveupClick();
  void onRewardTakeClick();
  void onHelpClick();

 protected:
  void init() override;
  bool add_event() override;
  bool remove_event() override;
  void update() override;

 private:
  void send_stage_each_packet();
  void onStageEachPacketReceive();
  void onStageEachPacketReceiveComplete();
  void onMapRefresh(int32_t in_stage_index);
  void onClickReset() { did_click_ = false; }
  void onTabSelect(int32_t in_type) { set_part(static_cast<type>(in_type)); }
  void onGameEnter(bool in_is_force) { check_start_game(true, in_is_force); }

  bool has_my_region_near(int32_t in_stage_index) const;
  // True when injured heroes stopped the start (a popup may be shown).
  bool check_injury();
  bool show_injury_all_popup();
  bool show_injury_part_popup();
  void show_party_empty_popup();
  void onEnterAfterCure();
  void onEnter() { check_start_game(false, true); }
  void onEnterAfterCureObj(const obj_list&) { onEnterAfterCure(); }
  void onPartyPopupShow(const obj_list&) { set_part(PARTY); }

  std::unique_ptr<part_base<type>> part_base_;
  int32_t stage_index_ = -1;
  bool is_stage_each_packet_receive_ = false;
  double stage_each_packet_send_time_ = 0.0;
  // The popup's click guard beside the base's fade guard: set by a shown
  // give-up confirm, a sent reward take and the hide after a start; the
  // program-wide click reset clears it.
  bool did_click_ = false;
};

}  // namespace ns_guild::select
