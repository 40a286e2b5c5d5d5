#pragma once
// The arena stage panel's four sub-panels: my standing, the rules, how the
// score changes (with its detail popup) and what a battle pays. Each draws
// once per opening from the arena stores; the reward panel waits for the
// standards.
#include <cstdint>
#include <string>
#include <string_view>

#include "arena/pvp/pvp_basic_user_info.h"
#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "goods/reward_pic_host.h"
#include "ui/part_abstract.h"
#include "world_map/stage_panel_info.h"

namespace ns_pvp_basic::pvp_basic_select_stage {

// The standing text: score, rank, wins and losses, attacks made.
std::string str_standing(const pvp_basic_user_info& in_info);
// One score detail line: the key's text with the win and lose score
// standards of (attack type, sub type); empty when either is missing.
std::string str_score_line(std::string_view in_key, int32_t in_attack_type, int32_t in_sub_type);
// A score standard as shown: "+n" in "#00CCCC" from 0 on, the bare number in "#FF0000" below.
std::string str_score_standard(int32_t in_score);

class part_info : public part_abstract {
 public:
  static constexpr std::string_view TAG = "ns_pvp_basic.pvp_basic_select_stage.part_info";
  void init() override;
  bool add_event() override;
  bool remove_event() override;
  // [scene]: once; false when already drawn or without a scene.
  bool refresh(const logic::enums::obj_list& in_obj_list) override;
  const map::stage_select::stage::stage_info_ui* stage_info() const { return stage_info_.get(); }

 private:
  bool set_standing();
  void onMyInfoRefresh(int32_t in_scene);

  engine::ref<map::stage_select::stage::stage_lv> stage_lv_;
  engine::ref<map::stage_select::stage::stage_info_ui> stage_info_;
};

// The rule and score panels: one description drawn once.
class part_text : public part_abstract {
 public:
  void init() override;
  bool refresh(const logic::enums::obj_list& in_obj_list) override;
  engine::text* txt_desc() const { return txt_desc_.get(); }

 protected:
  virtual std::string str_desc() const = 0;

 private:
  engine::ref<engine::text> txt_desc_;
};

class part_rule : public part_text {
 public:
  static constexpr std::string_view TAG = "ns_pvp_basic.pvp_basic_select_stage.part_rule";

 protected:
  std::string str_desc() const override;
};

class part_score : public part_text {
 public:
  static constexpr std::string_view TAG = "ns_pvp_basic.pvp_basic_select_stage.part_score";
  void init() override;
  void onHelpClick();
  bool show_detail_popup();
  static std::string str_detail();

 protected:
  std::string str_desc() const override;
};

class part_reward : public part_abstract {
 public:
  static constexpr std::string_view TAG = "ns_pvp_basic.pvp_basic_select_stage.part_reward";
  void init() override;
  // Waits (false, not drawn) until the score standards and both battle rewards are there.
  bool refresh(const logic::enums::obj_list& in_obj_list) override;
  void onHelpClick();
  engine::text* txt_desc() const { return txt_desc_.get(); }
  const ns_reward::pic_host& pic_reward() const { return pic_reward_; }

 private:
  engine::ref<engine::text> txt_desc_;
  ns_reward::pic_host pic_reward_;
};

}  // namespace ns_pvp_basic::pvp_basic_select_stage
