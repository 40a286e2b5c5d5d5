#pragma once
// The INFO and MINING sub-tabs of the guild region panel. INFO shows the
// region's name and battle type, what it gives (region reward, stat buff,
// defender, connected-region buffs) and, on the player's own region, a
// mining line; MINING explains the current mining step. Both carry the four
// mining buttons (scan, start, cancel, take) and are fed by the mining answer
// of the region.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "guild/core/guild_enum.h"
#include "ui/btn_goods.h"
#include "ui/part_abstract.h"
#include "world_map/stage_panel_info.h"

namespace map {
class stage_data;
}

namespace ns_guild::select::stage {

// One region's mining answer as the panels keep it.
struct mining_answer {
  int32_t stage_index = -1;
  guild_enum::mining_state state = guild_enum::mining_state::IDLE;
  int64_t already_value = 0;
  int32_t passed_sec = 0;
  bool is_mining_already = false;
  bool did_scan = false;

  // The state from the answer; a region that is not the player's own reads IDLE with nothing kept.
  static mining_answer read(int32_t in_stage, int64_t in_value, bool in_did_scan, int32_t in_passed_sec,
                            bool in_is_mining_already);
  // What is left of the region's mining reward; -1 without one.
  int64_t remain_value() const;
};

// The four mining buttons of a panel and their actions.
class mining_buttons {
 public:
  void find(const engine::game_object* in_root, std::string_view in_tag);
  void bind(std::function<void()> in_scan, std::function<void()> in_start, std::function<void()> in_cancel,
            std::function<void()> in_take);
  void hide_all();
  // The buttons for the answer's state; in MINING the take button shows what can be taken.
  void show_for(const mining_answer& in_answer);
  void set_cost_scan();
  void set_scan_alpha(float in_alpha);

  static void onScan(const mining_answer& in_answer);
  static void onStart(const mining_answer& in_answer);
  static void onCancel(const mining_answer& in_answer);
  static void onTake(const mining_answer& in_answer);

  engine::button* mining() const { return btn_mining_.get(); }
  engine::button* cancel() const { return btn_mining_cancel_.get(); }
  btn_type2* take() const { return btn_reward_take_.get(); }
  btn_type2* scan() const { return btn_scan_.get(); }

 private:
  engine::ref<engine::button> btn_mining_;
  engine::ref<engine::button> btn_mining_cancel_;
  engine::ref<btn_type2> btn_reward_take_;
  engine::ref<btn_type2> btn_scan_;
};

// The information text by the region's ownership, with the mining line.
class stage_info_ui : public engine::component {
 public:
  static constexpr std::string_view TAG = "ns_guild.select.stage.stage_info_ui";

  bool refresh(const map::stage_data* in_stage);
  bool set_info_mining(int32_t in_stage, guild_enum::mining_state in_state, int64_t in_value);
  void set_text(const std::string& in_text);
  void set_text_normal(const std::string& in_text);
  void set_text_mining(const std::string& in_text);
  std::string get_text() const;
  void reset_mining() { str_mining_.clear(); }

  static std::string str_reward(const map::stage_data& in_stage);
  static std::string str_defense_user(int32_t in_stage);
  static std::string str_attack_buff(int32_t in_stage);
  static std::string str_defense_buff(int32_t in_stage);
  static std::string str_connect_buff(std::string_view in_key, int32_t in_team, int32_t in_stage);

 protected:
  void awake() override;

 private:
  engine::ref<engine::text> txt_;
  std::string str_normal_;
  std::string str_mining_;
};

class part_info : public part_abstract {
 public:
  static constexpr std::string_view TAG = "ns_guild.select.stage.part_info";
  void init() override;
  bool refresh(const logic::enums::obj_list& in_obj_list) override;
  bool set_info_mining(int32_t in_stage, int64_t in_value, bool in_did_scan, int32_t in_passed_sec,
                       bool in_is_mining_already);
  const mining_answer& answer() const { return answer_; }
  const mining_buttons& buttons() const { return buttons_; }
  stage_info_ui* info() const { return stage_info_.get(); }

  void onMiningClick() { mining_buttons::onStart(answer_); }
  void onMiningCancelClick() { mining_buttons::onCancel(answer_); }
  void onMiningRewardTakeClick() { mining_buttons::onTake(answer_); }
  void onMiningScanClick() { mining_buttons::onScan(answer_); }

 private:
  engine::ref<map::stage_select::stage::stage_lv> stage_lv_;
  engine::ref<stage_info_ui> stage_info_;
  mining_buttons buttons_;
  mining_answer answer_;
  int32_t stage_index_ = -1;
  bool did_mining_refresh_ = false;
  bool did_init_ = false;
};

class part_mining : public part_abstract {
 public:
  static constexpr std::string_view TAG = "ns_guild.select.stage.part_mining";
  void init() override;
  bool refresh(const logic::enums::obj_list& in_obj_list) override;
  bool set_info(int32_t in_stage, int64_t in_value, bool in_did_scan, int32_t in_passed_sec,
                bool in_is_mining_already);
  const mining_answer& answer() const { return answer_; }
  const mining_buttons& buttons() const { return buttons_; }
  engine::text* txt_title() const { return txt_title_.get(); }
  engine::text* txt_desc() const { return txt_desc_.get(); }

  void onMiningClick() { mining_buttons::onStart(answer_); }
  void onMiningCancelClick() { mining_buttons::onCancel(answer_); }
  void onRewardTakeClick() { mining_buttons::onTake(answer_); }
  void onScanClick() { mining_buttons::onScan(answer_); }

 private:
  void show_step();
  void set_idle();
  void set_mining_ready();
  void set_mining();

  engine::ref<engine::text> txt_title_;
  engine::ref<engine::text> txt_desc_;
  mining_buttons buttons_;
  mining_answer answer_;
  bool did_init_ = false;
};

}  // namespace ns_guild::select::stage
