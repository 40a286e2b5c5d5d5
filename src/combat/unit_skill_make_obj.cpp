/*
 * Carries a summoning use from the request to the finished units. use_skill clears earlier summons
 * when the flag asks for it, then runs the derived kind's make_obj directly or from a timer.
 * make_obj_internal is the shared loop for those kinds: it asks make_data for each unit, works out
 * its place and leaves the creation to schedule_make. Timer callbacks capture this, so they test
 * the life token before they touch the object.
 */
#include "combat/unit_skill_make_obj.h"

#include <algorithm>

#include "abilities/ability_container.h"
#include "frame/timer.h"
#include "units/unit.h"
#include "units/unit_list_abstract.h"
#include "units/unit_local_data.h"
#include "units/unit_mgr.h"
#include "units/util_unit.h"

namespace ns_unit {

namespace {

// Without a table row the unit counts as GROUND, so a summon of unknown index still gets a y.
unit_enum::pos_type table_pos_type(unit_enum::unit_type in_type, int32_t in_index) {
  const unit_local_data* row = unit_mgr::instance().get_unit_local_data(in_type, in_index);
  return row != nullptr ? static_cast<unit_enum::pos_type>(row->pos_type()) : unit_enum::pos_type::GROUND;
}

}  // namespace

unit_skill_make_obj::unit_skill_make_obj(unit* in_unit, int32_t in_skill_index, bool in_need_delay,
                                         const make_obj_rule& in_rule)
    : unit_skill_plain(in_unit, in_skill_index), rule_(in_rule) {
  // Reset before the counts are set: a kind that is not reset again (one made for
  // an ability use) keeps the flag of the unset counts.
  unit_skill_make_obj::reset();
  max_count_one_time_ = in_rule.max_count_one_time;
  // Both counts start from the rule; an ability's changed maximum comes in with the next
  // refresh_max_count.
  max_count_default_ = max_count_ = in_rule.max_count;
  need_delay_ = in_need_delay;
  unit_index_ = in_rule.unit_index;
}

void unit_skill_make_obj::refresh_max_count() {
  max_count_ = max_count_default_;
  const auto* abilities = owner_abilities();
  if (abilities == nullptr) return;
  // The ability replaces the default maximum instead of adding to it. The cast drops the fraction:
  // 2.9 gives 2, while 0.9 gives 0 and leaves the default.
  const auto change = static_cast<int32_t>(
      abilities->get_ratio(ns_ability::ability_enum::UNIT_SKILL_MAKE_MAX_COUNT_CHANGE, true));
  if (change > 0) max_count_ = change;
}

void unit_skill_make_obj::reset() {
  refresh_max_count();
  // When one use can fill the whole maximum, the old summons must go first. With 2 a use and a
  // maximum of 2 they are replaced; with 1 a use and a maximum of 4 they add up.
  is_remove_exist_units_when_use_ = max_count_one_time_ >= max_count_;
}

void unit_skill_make_obj::dispose() {
  unit_skill_plain::dispose();
  // Dropping the only owner of the old token expires the weak copies in pending timers; the new
  // token lets later uses work.
  life_ = std::make_shared<int>(0);
}

int unit_skill_make_obj::use_skill(const std::vector<unit*>*, bool, std::shared_ptr<ns_skill::skill_effect_data>,
                                   int32_t) {
  if (unit_ == nullptr || max_count_ < 1) return 0;
  // The old summons go now, even if the new ones wait for the timer.
  if (is_remove_exist_units_when_use_ && unit_list() != nullptr)
    unit_list()->remove_item_using_index_and_maker_id(unit_index(), unit_->id());
  if (!need_delay_) return make_obj();
  ns_timer::timer* timer = ns_timer::timer::instance();
  if (timer == nullptr) return 0;
  const std::weak_ptr<int> life = life_;
  // The caller gets the timer's result here, since make_obj has not run yet.
  return timer->start(
      ns_timer::timer_enum::SKILL_MAKE_OBJ, 1,
      [this, life](const ns_timer::timer_obj_list&) {
        if (!life.expired()) make_obj();
      },
      nullptr, false);
}

// Units of make type DROOBY are not counted, so they take no place from the maximum.
int32_t unit_skill_make_obj::current_count() const {
  const unit_list_abstract* list = unit_list();
  if (unit_ == nullptr || list == nullptr) return 0;
  return list->get_unit_count_using_maker_id(unit_->id(), unit_index(), unit_enum::make_type::SUMMON_USING_SKILL);
}

bool unit_skill_make_obj::is_enable_use() const {
  using on = make_obj_rule::enablement;
  if (rule_.enabled == on::ALWAYS) return unit_ != nullptr;
  if (rule_.enabled == on::USE_LEFT) return unit_skill_plain::is_enable_use();
  return unit_ != nullptr && unit_list() != nullptr && current_count() < max_count_;
}

unit_list_abstract* unit_skill_make_obj::unit_list() const {
  const unit_skill_links& links = unit_skill_links::instance();
  return unit_ != nullptr && links.unit_list ? links.unit_list(unit_->team(), rule_.list_type) : nullptr;
}

bool unit_skill_make_obj::is_drooby_user() const {
  return rule_.is_drooby_on_user && unit_ != nullptr && unit_->unit_type() == unit_enum::MONSTER &&
         unit_mgr::instance().is_drooby(unit_);
}

unit_enum::make_type unit_skill_make_obj::make_type() const {
  return is_drooby_user() ? unit_enum::make_type::DROOBY : unit_enum::make_type::SUMMON_USING_SKILL;
}

float unit_skill_make_obj::new_pos_x() const {
  if (is_drooby_user()) return unit_->x();
  return rule_.is_forward ? unit_mgr::new_pos_x_from_unit_forward(unit_) : unit_mgr::new_pos_x_from_unit_back(unit_);
}

int32_t unit_skill_make_obj::missing_count() const {
  // A maximum of 4 with 3 alive and 2 a use gives 1; with 5 alive the -1 becomes 0. The inner max
  // keeps the upper bound from falling below 0, which clamp does not allow.
  return std::clamp(max_count_ - current_count(), 0, std::max(max_count_one_time_, 0));
}

int unit_skill_make_obj::make_obj_internal(int32_t in_count, const logic::enums::obj_list& in_additional_info) {
  if (in_count < 1 || unit_ == nullptr || unit_->data() == nullptr || unit_list() == nullptr) return 0;
  // Position is read once, so later batches appear where the user stood at the use, even if it has
  // moved.
  const float x = new_pos_x();
  const float base_y = unit_->y();
  const unit_enum::pos_type summoner_pos_type = unit_->data()->pos_type();
  int32_t delay = 0;
  for (int32_t c = 0; c < in_count; ++c) {
    std::shared_ptr<unit_make_data> data = make_data(in_additional_info);
    if (data) {
      const unit_enum::pos_type pos_type = table_pos_type(data->unit_type(), data->index());
      const float y = unit_mgr::new_pos_y_when_summon(base_y, c, summoner_pos_type, pos_type);
      schedule_make(delay, std::move(data), x, y);
    }
    // The step after c = 0 leaves the first unit alone at delay 0; c = 1 to 5 get delay 1, c = 6
    // to 10 delay 2. A unit without data still uses up its turn.
    if (c % PER_FRAME == 0) ++delay;
  }
  return 1;
}

void unit_skill_make_obj::schedule_make(int32_t in_delay_frame, std::shared_ptr<unit_make_data> in_data, float in_x,
                                        float in_y) {
  ns_timer::timer* timer = ns_timer::timer::instance();
  if (timer == nullptr) return;
  const std::weak_ptr<int> life = life_;
  timer->start(
      ns_timer::timer_enum::SKILL_MAKE_OBJ, in_delay_frame,
      [this, life, data = std::move(in_data), in_x, in_y](const ns_timer::timer_obj_list&) {
        if (life.expired()) return;
        util_unit::instance().make_unit(unit_list(), data.get(), in_x, in_y, true, true);
      },
      nullptr, false);
}

summon_make_args unit_skill_make_obj::summon_args(int32_t in_index,
                                                  const logic::enums::obj_list& in_additional_info) const {
  summon_make_args args;
  args.index = in_index;
  args.maker = unit_;
  args.list = unit_list();
  // -1 stands in when the user has no data to give a skill duration.
  args.live_duration = unit_ != nullptr && unit_->data() != nullptr ? unit_->data()->skill_data().duration : -1.0f;
  args.additional_info = in_additional_info;
  args.make_type = make_type();
  return args;
}

float unit_skill_make_obj::ability_ratio(int32_t in_ability_index) const {
  const auto* abilities = owner_abilities();
  return abilities != nullptr ? abilities->get_ratio(in_ability_index, true) : 0.0f;
}

}  // namespace ns_unit
