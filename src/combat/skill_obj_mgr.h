#pragma once
// The door of a skill use to the skill objects: raises the make event the
// scene's skill object list answers, and applies a use's effect to its
// targets, the first at once and the rest five a frame (attacks through the
// hit path, everything else through buff application).
#include <cstdint>
#include <memory>
#include <vector>

#include "combat/skill_obj_data.h"
#include "combat/util_make_skill_effect_data.h"
#include "frame/multicast_event.h"

namespace ns_skill_obj {

class skill_obj_base;

class skill_obj_mgr {
 public:
  static constexpr const char* TAG = "ns_skill_obj.skill_obj_mgr";
  using delegate_make = void(const std::shared_ptr<skill_obj_data>&);
  using delegate_complete = void(skill_obj_base*);
  static skill_obj_mgr& instance();

  // False without list or record, for an empty list or skill index -1; else the make event: true.
  bool make_skill(ns_unit::unit* in_from, const std::vector<ns_unit::unit*>* in_target_list, bool in_need_notice,
                  std::shared_ptr<ns_skill::skill_effect_data> in_skill_effect_data, int32_t in_target_type);
  bool dispatch_make(const std::shared_ptr<skill_obj_data>& in_data) const;
  // False without item or listeners; else the completion event: true.
  bool dispatch_skill_obj_complete(skill_obj_base* in_item) const;

  bool do_effect(const skill_obj_data* in_data, bool in_is_enable_reflect) const;
  bool do_effect_each(const skill_obj_data* in_data, ns_unit::unit* in_target, bool in_is_enable_reflect) const;
  bool show_skill_use_notice(ns_unit::unit*, int32_t) const { return true; }
  float get_prob_add_myself(ns_unit::unit* in_from, ns_unit::unit* in_target, float in_prob) const;
  // The use's own record when it carries one, else one built from its source.
  std::shared_ptr<ns_skill::skill_effect_data> make_skill_effect_data(const skill_obj_data& in_data) const {
    return builder_.make_skill_effect_data(in_data);
  }
  float get_damage_add_ratio(ns_unit::unit* in_from, ns_unit::unit* in_target, int32_t in_skill_index,
                             float in_ratio) const {
    return builder_.get_damage_add_ratio(in_from, in_target, in_skill_index, in_ratio);
  }
  float get_prob(const ns_ability::ability_container* in_abilities, float in_default_value) const {
    return builder_.get_prob(in_abilities, in_default_value);
  }
  // The record builder with its other forms (a unit's own use, explicit values, abilities).
  const ns_skill_obj::util_make_skill_effect_data& record_builder() const { return builder_; }

  // The frame delay of the item at a list position: 0 for the first, then one more after every five.
  static int32_t frame_delay(size_t in_position);

  multicast_event<delegate_make> event_make;
  multicast_event<delegate_complete> event_skill_obj_complete;

 private:
  skill_obj_mgr() = default;
  ns_skill_obj::util_make_skill_effect_data builder_;
  bool do_effect_attack(const skill_obj_data& in_data, std::shared_ptr<ns_skill::skill_effect_data> in_record,
                        bool in_is_enable_reflect) const;
  bool do_effect_sub(const skill_obj_data& in_data, const ns_skill::skill_effect_data& in_record) const;
  bool do_effect_attack_internal(ns_unit::unit* in_from, ns_unit::unit* in_target,
                                 const ns_skill::skill_effect_data& in_record, bool in_is_enable_reflect) const;
  bool do_effect_sub_internal(ns_unit::unit* in_target, ns_unit::unit* in_from,
                              const ns_skill::skill_effect_data& in_record) const;
};

}  // namespace ns_skill_obj
