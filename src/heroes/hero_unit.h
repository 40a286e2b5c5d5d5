#pragma once
// The battle unit of a hero: its stats come from the owned record or the
// table by side and scene, its brain is the hero brain, and what the
// in-battle hero bar shows (hp, curse, buff icons, skill cooldown, revival)
// is raised on the hero facade while the bar shows the unit.
#include <memory>

#include "heroes/hero_make_data.h"
#include "units/brain_abstract.h"
#include "units/unit.h"
#include "units/unit_factory.h"

namespace ns_unit::hero {

class brain : public ns_unit::brain_abstract<ns_unit::unit> {
 public:
  explicit brain(ns_unit::unit* in_owner) : brain_abstract(in_owner) {}
};

class hero : public ns_unit::unit {
 public:
  static constexpr const char* TAG = "ns_unit.hero.hero";

  void dispose() override;
  // False for make data of another kind (and nothing kept).
  bool init(const unit_make_data* in_make_data, bool in_is_reuse) override;
  bool revival(const unit_revival_data& in_revival_data, bool in_is_dispatch) override;
  bool init_brain() override;
  bool buff_show(int32_t in_buff_index, float in_ratio) override;
  bool buff_hide(int32_t in_buff_index) override;
  bool reset(bool in_need_reset_detail) override;
  bool reset_stat() override;
  bool refresh_hp_gauge() override;
  bool refresh_curse_gauge() override;
  bool show_curse_gauge() override;
  bool hide_curse_gauge(bool in_is_hide_cooltime) override;
  void onCooltimeEnd(cooltime_enum::type in_type, int32_t in_cooltime_id,
                     const logic::enums::obj_list& in_additional_info_list) override;
  void onCooltime1SecPassed(cooltime_enum::type in_type, float in_remain_time, int32_t in_cooltime_id) override;
  bool set_state_skill() override;
  int32_t add_skill_cooltime(float in_cooltime) override;
  bool dispatch_skill_cooltime_set(float in_remain_time) override;
  bool set_hp_gauge_normal() override;
  bool set_hp_gauge_poison() override;
  bool is_skill_auto() const override;
  unit_enum::unit_type unit_type() const override { return unit_enum::HERO; }
  std::string file_name() const override;

  hero_enum::index hero_index() const { return static_cast<hero_enum::index>(index()); }
  // My side always; the enemy only in a player-against-player scene.
  bool is_ingame_ui_enable() const override;
  const hero_make_data* make_data() const { return make_data_.get(); }

 private:
  bool init_internal();
  // Owned record for my side outside the intro cinema and for a PvP opponent; the table otherwise.
  bool uses_owned_record() const;
  bool reset_stat_using_record();
  bool reset_stat_using_table();

  std::unique_ptr<hero_make_data> make_data_;
};

class hero_factory : public ns_unit::unit_factory {
 public:
  static constexpr const char* TAG = "ns_unit.hero.hero_factory";
  hero_factory() : unit_factory(TAG) {}
  ns_unit::unit* make(const unit_make_data& in_make_data) override;
};

}  // namespace ns_unit::hero
