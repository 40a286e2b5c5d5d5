/*
 * Wraps a summoning kind so that a successful summon costs the user its life. The outer kind owns
 * the inner one, passes each use through to it, and starts a delayed death only when the inner use
 * did not answer 0. The hero and boss constructors differ just in skill index and inner kind.
 */
#include "combat/unit_skill_transform.h"

#include "combat/unit_skill_make_kinds.h"
#include "engine/ref.h"
#include "frame/timer.h"
#include "units/unit.h"

namespace ns_unit {

namespace {

using idx = ns_skill::skill_enum::index;

}  // namespace

unit_skill_transform::unit_skill_transform(unit* in_unit, int32_t in_skill_index,
                                           std::unique_ptr<unit_skill_make_obj> in_inner)
    : unit_skill_plain(in_unit, in_skill_index), unit_skill_make_obj_(std::move(in_inner)) {}

int unit_skill_transform::use_skill(const std::vector<unit*>* in_targets, bool in_need_notice,
                                    std::shared_ptr<ns_skill::skill_effect_data> in_skill_effect_data,
                                    int32_t in_target_type) {
  if (unit_ == nullptr || !unit_skill_make_obj_) return 0;
  if (unit_skill_make_obj_->use_skill(in_targets, in_need_notice, std::move(in_skill_effect_data), in_target_type) ==
      0)
    return 0;
  schedule_dead();
  return 1;
}

void unit_skill_transform::schedule_dead() const {
  ns_timer::timer* timer = ns_timer::timer::instance();
  if (timer == nullptr) return;
  // The callback runs later, so it captures id and life count by value and compares them then.
  // Scheduled at life count 2 and fired at 3, it does nothing, even though the object and its id
  // may be the same.
  const engine::ref<unit> user(unit_);
  const int32_t id = unit_->id();
  const uint32_t life = unit_->life_count();
  timer->start(
      ns_timer::timer_enum::DEAD_DELAY, DEAD_DELAY_FRAMES,
      [user, id, life](const ns_timer::timer_obj_list&) {
        unit* same = user.get();
        if (same != nullptr && same->id() == id && same->life_count() == life) same->dead(true, false, false);
      },
      nullptr, false);
}

// The inner kind is disposed but not freed; it lives as long as this object. A use after this
// stops at the null unit_ and never reaches it.
void unit_skill_transform::dispose() {
  if (unit_skill_make_obj_) unit_skill_make_obj_->dispose();
  unit_skill_plain::dispose();
}

unit_skill_transform_hero::unit_skill_transform_hero(unit* in_unit, bool in_need_delay)
    : unit_skill_transform(in_unit, static_cast<int32_t>(idx::TRANSFORM_HERO),
                           std::make_unique<unit_skill_make_hero_random>(in_unit, in_need_delay)) {}

unit_skill_transform_boss::unit_skill_transform_boss(unit* in_unit, bool in_need_delay)
    : unit_skill_transform(in_unit, static_cast<int32_t>(idx::TRANSFORM_BOSS),
                           std::make_unique<unit_skill_make_boss_random>(in_unit, in_need_delay)) {}

}  // namespace ns_unit
