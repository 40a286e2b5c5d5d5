#pragma once
// The STAGE tab of the guild region popup: the middle (preview, card row,
// start, give-up and reward buttons) and eight sub-tabs below it. ENEMY
// shows for a region nobody holds, DEFENSE for any held one. It follows the
// region's defence party, the owner's defence answer, the region reward
// tick, the standards and the mining answer.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/ref.h"
#include "guild/screens/region_mid.h"
#include "parties/party_data.h"
#include "ui/part_abstract.h"
#include "ui/part_base.h"

namespace ns_guild::select::stage {

class stage : public part_abstract {
 public:
  static constexpr std::string_view TAG = "ns_guild.select.stage.stage";
  enum type : int32_t { INFO = 0, MINING = 1, ENEMY = 2, DEFENSE = 3, RULE = 4, SCORE = 5, REWARD_SCORE = 6, REWARD_TEAM = 7 };

  void init() override;
  bool add_event() override;
  bool remove_event() override;
  // (scene, region); false for fewer than two, a negative region or scene -1.
  bool refresh(const logic::enums::obj_list& in_obj_list) override;
  void dispose() override;
  bool set_part(type in_type);
  bool refresh_current_part();
  type current_type() const { return part_base_ ? part_base_->current_type() : INFO; }
  part_interface* get_part(type in_type) const { return part_base_ ? part_base_->get_part(in_type) : nullptr; }
  stage_mid* mid() const { return stage_mid_.get(); }
  engine::game_object* tab_obj(type in_type) const;

  void onRefresh(int32_t in_stage);
  void onDefenseRefresh(int32_t in_grade, int32_t in_stage, const std::string& in_uid,
                        const ns_party::party_list* in_list);
  void onStageRewardRefresh(int32_t in_stage);
  void onStandardRefresh() { refresh_current_part(); }
  void onMiningRefresh(int32_t in_stage, int64_t in_value, bool in_did_scan, int32_t in_passed_sec,
                       bool in_is_mining_already);

 private:
  void refresh_tab();
  bool refresh_defense_info(const ns_party::party_list* in_list);

  engine::ref<stage_mid> stage_mid_;
  engine::ref<engine::game_object> tab_enemy_, img_tab_line_enemy_, tab_defense_, img_tab_line_defense_;
  std::unique_ptr<part_base<type>> part_base_;
  int32_t scene_index_ = -1;
  int32_t stage_index_ = -1;
};

}  // namespace ns_guild::select::stage
