#pragma once
// Summoning skill kinds: a use makes units of one kind on the user's side,
// the first at once and then five a frame. The units are counted from the
// side's list by maker, make type and index, so a summon that dies frees its
// place. Each pending make is held by this kind's life token: disposing the
// kind drops its own pending makes and nobody else's.
#include <cstdint>
#include <memory>

#include "combat/unit_skill_links.h"
#include "combat/unit_skill_plain.h"
#include "frame/logic_enums.h"

namespace ns_unit {

class unit_list_abstract;

// What a summoning kind makes and where, and when it may be used: always, while the
// user's record has a use left, or while fewer of its summons live than the maximum.
struct make_obj_rule {
  enum class enablement { ALWAYS, USE_LEFT, FEWER_ALIVE };
  unit_enum::unit_type list_type = unit_enum::MONSTER;
  int32_t unit_index = -1;
  int32_t max_count = 0;
  int32_t max_count_one_time = 0;
  bool is_forward = true;
  enablement enabled = enablement::FEWER_ALIVE;
  // A drooby user makes its unit on itself with make type DROOBY.
  bool is_drooby_on_user = false;
};

class unit_skill_make_obj : public unit_skill_plain {
 public:
  using make_data_ptr = std::unique_ptr<unit_make_data>;
  static constexpr int32_t PER_FRAME = 5;

  unit_skill_make_obj(unit* in_unit, int32_t in_skill_index, bool in_need_delay, const make_obj_rule& in_rule);

  // Refused without user or with a maximum below 1; with delay the making comes one frame later.
  int use_skill(const std::vector<unit*>* in_targets, bool in_need_notice,
                std::shared_ptr<ns_skill::skill_effect_data> in_skill_effect_data, int32_t in_target_type) override;
  void reset() override;
  void dispose() override;
  // By the rule; fewer alive: the user and its list exist and fewer of its summons live than the maximum.
  bool is_enable_use() const override;

  virtual make_data_ptr make_data(const logic::enums::obj_list& in_additional_info) = 0;
  virtual int make_obj() = 0;
  virtual int32_t unit_index() const { return unit_index_; }
  virtual unit_list_abstract* unit_list() const;
  // In front of or behind the user, by the rule; a drooby's own x.
  virtual float new_pos_x() const;
  // DROOBY for a drooby user when the rule says so, else SUMMON_USING_SKILL.
  virtual unit_enum::make_type make_type() const;
  bool is_drooby_user() const;

  // The user's living summons of this kind's index (any for -1) made by skill.
  int32_t current_count() const;
  int32_t max_count() const { return max_count_; }
  int32_t max_count_one_time() const { return max_count_one_time_; }
  bool is_remove_exist_units_when_use() const { return is_remove_exist_units_when_use_; }

 protected:
  void refresh_max_count();
  void reset_max_count() { max_count_ = max_count_default_; }
  // Makes n units from `make_data`, skipping those without data; 0 for n below 1, without user or list.
  int make_obj_internal(int32_t in_count, const logic::enums::obj_list& in_additional_info);
  // The maximum less the living summons, within 0..count per use.
  int32_t missing_count() const;
  // Make data from the monster or object maker with the user's stats and skill duration.
  summon_make_args summon_args(int32_t in_index, const logic::enums::obj_list& in_additional_info) const;
  float ability_ratio(int32_t in_ability_index) const;

  int32_t max_count_ = 0;
  int32_t max_count_one_time_ = 0;
  int32_t max_count_default_ = 0;
  bool is_remove_exist_units_when_use_ = false;
  bool need_delay_ = true;
  int32_t unit_index_ = -1;

 private:
  void schedule_make(int32_t in_delay_frame, std::shared_ptr<unit_make_data> in_data, float in_x, float in_y);

  make_obj_rule rule_;
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace ns_unit
