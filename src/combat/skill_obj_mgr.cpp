/*
 * Raises the event that gets skill objects made, and applies a use's effect when asked to.
 * do_effect looks up the skill's row and the use's record, then sends attacks to util_hurt and all
 * other actions to util_buff. It spreads the targets over frames with the frame timer, while
 * do_effect_each handles a single target at once. Waiting items carry unit references and a record
 * of their own, so they do not depend on the caller's data staying alive.
 */
#include "combat/skill_obj_mgr.h"

#include <functional>

#include "abilities/ability_enum.h"
#include "combat/hurt_args.h"
#include "combat/skill_mgr.h"
#include "combat/skill_obj_links.h"
#include "combat/util_buff.h"
#include "combat/util_hurt.h"
#include "frame/timer.h"

namespace ns_skill_obj {

namespace {

using ns_unit::unit;
using ns_unit::unit_enum;
using ns_skill::skill_effect_data;

// Items handled in each later frame.
constexpr size_t PER_FRAME = 5;

const skill_obj_links& links() { return skill_obj_links::instance(); }

// Runs at once for delay 0, else on the frame timer; without a timer the later items are dropped.
void schedule(ns_timer::timer_enum::type in_type, int32_t in_delay, std::function<void()> in_fn) {
  if (in_delay < 1) {
    in_fn();
    return;
  }
  if (ns_timer::timer* timer = ns_timer::timer::instance())
    timer->start(in_type, in_delay, [fn = std::move(in_fn)](const ns_timer::timer_obj_list&) { fn(); }, {}, false);
}

// Centre and size, not corners, in the order x, y, width, height.
ns_rect::rect_center hit_rect_of(const unit& in_unit) {
  return {in_unit.center_x(), in_unit.center_y(), in_unit.width(), in_unit.height()};
}

}  // namespace

skill_obj_mgr& skill_obj_mgr::instance() {
  // Made on the first call and kept until the program ends. Waiting timer items may therefore hold
  // a plain this, and listeners stay connected until they are let go.
  static skill_obj_mgr mgr;
  return mgr;
}

int32_t skill_obj_mgr::frame_delay(size_t in_position) {
  // Position 0 gives 0, positions 1 to 5 give 1, 6 to 10 give 2, and 11 gives (11 - 1) / 5 + 1 =
  // 3. Testing for 0 first also keeps the unsigned subtraction from wrapping round.
  return in_position == 0 ? 0 : static_cast<int32_t>((in_position - 1) / PER_FRAME) + 1;
}

bool skill_obj_mgr::make_skill(unit* in_from, const std::vector<unit*>* in_target_list, bool,
                               std::shared_ptr<skill_effect_data> in_skill_effect_data, int32_t in_target_type) {
  if (in_target_list == nullptr || !in_skill_effect_data || in_target_list->empty() ||
      in_skill_effect_data->skill_index() == -1)
    return false;
  auto data = std::make_shared<skill_obj_data>();
  data->from = in_from;
  // Null entries are kept, so positions in the use's list match those in the caller's.
  for (unit* target : *in_target_list) data->target_list.emplace_back(target);
  data->skill_effect_data = std::move(in_skill_effect_data);
  data->target_type = in_target_type;
  dispatch_make(data);
  return true;
}

bool skill_obj_mgr::dispatch_make(const std::shared_ptr<skill_obj_data>& in_data) const {
  if (!in_data) return false;
  // True means that the event was raised, even if no one listens; the completion event below
  // reports false in that case.
  event_make.dispatch(in_data);
  return true;
}

bool skill_obj_mgr::dispatch_skill_obj_complete(skill_obj_base* in_item) const {
  if (in_item == nullptr || event_skill_obj_complete.empty()) return false;
  event_skill_obj_complete.dispatch(in_item);
  return true;
}

bool skill_obj_mgr::do_effect(const skill_obj_data* in_data, bool in_is_enable_reflect) const {
  if (in_data == nullptr) return false;
  const auto row = ns_skill::skill_mgr::get_data(in_data->skill_index());
  if (!row) return false;
  auto record = make_skill_effect_data(*in_data);
  if (!record) return false;
  // The result tells that the work was started, not that a target was hurt or changed: later
  // targets are still waiting when this returns.
  if (row->action_type() == ns_skill::skill_enum::ATTACK)
    return do_effect_attack(*in_data, std::move(record), in_is_enable_reflect);
  return do_effect_sub(*in_data, *record);
}

bool skill_obj_mgr::do_effect_each(const skill_obj_data* in_data, unit* in_target, bool in_is_enable_reflect) const {
  if (in_data == nullptr) return false;
  const auto row = ns_skill::skill_mgr::get_data(in_data->skill_index());
  // The record is built only if the row exists, so the one test below covers both and the row can
  // be read after it.
  const auto record = row ? make_skill_effect_data(*in_data) : nullptr;
  if (!record) return false;
  if (row->action_type() == ns_skill::skill_enum::ATTACK)
    return do_effect_attack_internal(in_data->from.get(), in_target, *record, in_is_enable_reflect);
  return do_effect_sub_internal(in_target, in_data->from.get(), *record);
}

bool skill_obj_mgr::do_effect_attack(const skill_obj_data& in_data, std::shared_ptr<skill_effect_data> in_record,
                                     bool in_is_enable_reflect) const {
  if (in_data.target_list.empty()) return false;
  const engine::ref<unit> from = in_data.from;
  for (size_t i = 0; i < in_data.target_list.size(); ++i) {
    const engine::ref<unit> target = in_data.target_list[i];
    // A skipped null still takes up its position: with a null at 0, the target at 1 keeps its
    // delay of one frame.
    if (target.get() == nullptr) continue;
    // All the items share one record, kept alive by the last of them. The unit references are
    // turned into pointers only when an item runs, and do_effect_attack_internal then checks the
    // target again.
    schedule(ns_timer::timer_enum::SKILL_ATTACK, frame_delay(i), [this, from, target, in_record, in_is_enable_reflect] {
      do_effect_attack_internal(from.get(), target.get(), *in_record, in_is_enable_reflect);
    });
  }
  return true;
}

bool skill_obj_mgr::do_effect_sub(const skill_obj_data& in_data, const skill_effect_data& in_record) const {
  if (in_data.target_list.empty()) return false;
  const engine::ref<unit> from = in_data.from;
  for (size_t i = 0; i < in_data.target_list.size(); ++i) {
    const engine::ref<unit> target = in_data.target_list[i];
    if (target.get() == nullptr) continue;
    // Each target its own copy: the self bonus changes the chance for the user alone.
    auto copy = std::make_shared<skill_effect_data>();
    copy->clone(&in_record);
    // The chance is settled now, while the application itself may run some frames later.
    copy->set_probability(get_prob_add_myself(from.get(), target.get(), in_record.probability()));
    schedule(ns_timer::timer_enum::SKILL_SUB, frame_delay(i),
             [this, from, target, copy] { do_effect_sub_internal(target.get(), from.get(), *copy); });
  }
  return true;
}

float skill_obj_mgr::get_prob_add_myself(unit* in_from, unit* in_target, float in_prob) const {
  // Testing the user for null first keeps a null user and a null target from passing as the same
  // unit. For a chance of 0.5 and a ratio of 0.2, the user gets 0.7 and any other target 0.5. The
  // sum is not limited here.
  if (in_from == nullptr || in_from != in_target || in_from->brain() == nullptr ||
      in_from->brain()->ability_data() == nullptr)
    return in_prob;
  return in_prob + in_from->brain()->ability_data()->get_ratio(ns_ability::ability_enum::SKILL_PROB_ADD_MYSELF, true);
}

bool skill_obj_mgr::do_effect_attack_internal(unit* in_from, unit* in_target, const skill_effect_data& in_record,
                                              bool in_is_enable_reflect) const {
  // A user among its own targets is left out of an attack. A missing user is accepted and passed
  // on as null.
  if (in_target == nullptr || in_target == in_from) return false;
  const auto row = ns_skill::skill_mgr::get_data(in_record.skill_index());
  if (!row) return false;
  ns_unit::hurt_args args;
  args.target = in_target;
  args.from = in_from;
  // Fixed damage of 1 or more takes precedence: it replaces the skill attack, and the dodge flag
  // is not looked at.
  if (in_record.damage() >= 1) {
    args.attack = in_record.damage();
    args.attack_type = unit_enum::SKILL;
    args.damage_type = unit_enum::damage_type::SKILL_DIRECT;
  } else {
    args.attack = in_record.skill_attack();
    const bool dodge = in_record.is_enable_dodge();
    args.attack_type = dodge ? unit_enum::SKILL : unit_enum::SKILL_UNABLE_DODGE;
    args.damage_type = dodge ? unit_enum::damage_type::SKILL : unit_enum::damage_type::SKILL_UNABLE_DODGE;
  }
  // A row distance of 0 or less stands for the default distance. Without the flag, the field keeps
  // the value hurt_args gives it.
  if (in_record.is_enable_knock_back())
    args.knock_back_distance = row->knock_back_distance() > 0.0f ? row->knock_back_distance()
                                                                  : unit_enum::DEFAULT_KNOCK_BACK_DISTANCE_USING_SKILL;
  args.damage_add_ratio = get_damage_add_ratio(in_from, in_target, in_record.skill_index(), in_record.ratio());
  // Measured when the hit runs, so a target that moved while waiting is hit where it now stands.
  args.hit_rect = hit_rect_of(*in_target);
  args.skill_index = in_record.skill_index();
  args.is_enable_reflect = in_is_enable_reflect;
  args.use_hurt_ani = true;
  args.is_main_target = true;
  ns_unit::util_hurt::instance().hurt(args);
  return true;
}

// The target comes before the user here, the reverse of do_effect_attack_internal. Both are unit
// pointers, so the compiler would not notice a swap.
bool skill_obj_mgr::do_effect_sub_internal(unit* in_target, unit* in_from, const skill_effect_data& in_record) const {
  if (!ns_unit::util_buff::instance().do_buff(in_target, in_from, &in_record)) return false;
  // Called only after a buff was applied. The hook is optional and takes the target by reference,
  // hence both tests.
  if (links().after_skill_sub && in_target != nullptr) links().after_skill_sub(in_from, *in_target);
  return true;
}

}  // namespace ns_skill_obj
