#pragma once
// A sub-weapon a unit carries: the component on its template, idling with
// "normal"; when its ability fires it finds targets, plays "skill" and acts
// on the skeleton's "skill" event (at once without a "skill" animation).
// The attack kind shoots one projectile from every bullet bone at every
// living target, staggered a frame apart over the whole volley.
#include <cstdint>
#include <memory>
#include <vector>

#include "combat/equipment_sub_data.h"
#include "combat/equipment_sub_model.h"
#include "engine/ref.h"
#include "frame/component_custom_callback.h"
#include "frame/pool_abstract.h"
#include "units/unit.h"

namespace ns_equipment_sub {

// What a sub-weapon is set up with: its ability's values and the target type.
struct equipment_sub_setting {
  float ratio = 0.0f;
  float range = -1.0f;
  float range_circle = -1.0f;
  int32_t target_type = -1;
  float damage_add_ratio = 0.0f;
};

class equipment_sub_item : public ns_custom::callback::ComponentCustomCallback, public ns_pool::pool_item {
 public:
  static constexpr const char* TAG = "ns_equipment_sub.equipment_sub_item";

  // Refused without unit, record or target type; builds the model once.
  virtual bool init(ns_unit::unit* in_unit, const equipment_sub_setting& in_setting,
                    std::shared_ptr<equipment_sub_data> in_data);
  void show();
  void hide();
  // Resumes the model on "normal", looping (named apart from the engine's own start).
  void start_model();
  void stop() const { model_.stop(); }
  // The shot is under way (or done): true; no target: false, nothing plays.
  bool ready_skill();

  bool is_same_index(int in_index) const override { return in_index != -1 && in_index == equipment_sub_index(); }
  engine::game_object* get_game_obj() const override { return owner(); }
  virtual bool reset() { return true; }
  virtual bool find_target() { return true; }
  virtual bool use_skill() { return false; }

  int32_t equipment_sub_index() const { return data_ ? data_->index() : -1; }
  std::vector<engine::vec2> bullet_pos_list() const { return model_.get_bullet_pos_list(); }
  ns_unit::unit* unit() const { return unit_.get(); }
  float ratio() const { return setting_.ratio; }

 protected:
  engine::ref<ns_unit::unit> unit_;
  equipment_sub_setting setting_;
  std::shared_ptr<equipment_sub_data> data_;
  equipment_sub_model model_;

 private:
  void onSkill(int32_t) { use_skill(); }
  void onSkillAniEnd() { model_.ani_normal(); }
};

class equipment_sub_attack : public equipment_sub_item {
 public:
  // The attack kind keeps the ability's ratio less 1 as its extra damage.
  bool init(ns_unit::unit* in_unit, const equipment_sub_setting& in_setting,
            std::shared_ptr<equipment_sub_data> in_data) override;
  // Enemies in reach of the owner by the target type; true when any.
  bool find_target() override;
  bool use_skill() override;
  const std::vector<engine::ref<ns_unit::unit>>& target_list() const { return target_list_; }

 private:
  std::vector<engine::ref<ns_unit::unit>> target_list_;
};

}  // namespace ns_equipment_sub
