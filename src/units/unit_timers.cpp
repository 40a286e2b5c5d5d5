// The battle unit's skill readiness and its reactions to its own ended
// timers and one-second ticks.
#include <cmath>

#include "abilities/ability_enum.h"
#include "frame/battle_mgr.h"
#include "frame/game_event_mgr.h"
#include "frame/game_info_mgr.h"
#include "frame/scene_enum.h"
#include "frame/scene_mgr.h"
#include "frame/util_mgr.h"
#include "units/unit.h"
#include "units/unit_links.h"
#include "units/unit_mgr.h"

namespace ns_unit {

namespace {

// A 10 s skill starts the cinema intro with a first wait of 3 s.
constexpr float CINEMA_FIRST_COOLTIME_RATIO = 0.3f;
// Seconds either way, so monsters that share a cooldown do not fire in step.
constexpr float MONSTER_SKILL_JITTER = 0.5f;
constexpr float CHECK_USE_REVIVAL_SKILL_TIME = 10.0f;
constexpr float SKILL_WAITING_COOLTIME = 1.0f;
// Serves twice: as the floor of a reduced first cooldown, and as the limit below which
// add_skill_cooltime takes its argument to mean "use the unit's own cooldown".
constexpr float ACTIVE_COOLTIME_MIN = 1.0f;
constexpr float TWINKLE_TIME = 0.3f;

// Without a scene manager the answer is no, so the first cooldown then follows the ability rules.
bool is_cinema_intro() {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  return scenes != nullptr && scenes->current_battle_scene_index_for_party() == ns_scene::scene_enum::STORY_CINEMA_INTRO;
}

std::optional<unit_skill_facts> facts_of(int32_t in_skill_index) {
  return brain_abstract<unit>::skill_facts(in_skill_index);
}

}  // namespace

// --- skill readiness ------------------------------------------------------------------------

float unit::skill_cooltime() const {
  // -1 means there is no cooldown to start, either for want of a skill or because the data gives
  // none; add_skill_cooltime turns it into a refusal.
  if (skill_index() < 0 || data()->skill_cooltime() <= 0.0f) return -1.0f;
  return unit_mgr::instance().get_skill_cooltime(data()->skill_cooltime(), brain_->ability_data());
}

// Picks the wait before the first use; -1 means no special first wait. The cinema intro is tested
// ahead of the abilities, so they have no effect there.
float unit::get_skill_cooltime_first() const {
  if (skill_index() < 0) return -1.0f;
  const float cooltime = data()->skill_cooltime();
  if (cooltime <= 0.0f) return -1.0f;
  if (is_cinema_intro()) return cooltime * CINEMA_FIRST_COOLTIME_RATIO;
  const ns_ability::ability_container* abilities = brain_->ability_data();
  if (abilities == nullptr) return -1.0f;
  using ns_ability::ability_enum;
  const float change = abilities->get_ratio(ability_enum::SKILL_COOLTIME_CHANGE, false);
  // A change of 1 or more is returned as the wait itself, not as a factor, and skips both
  // reductions below.
  if (change >= 1.0f) return change;
  const float first = abilities->get_ratio(ability_enum::SKILL_FIRST_COOLTIME_RATIO_REDUCE, false);
  // The general reduction counts here only together with a first-use reduction; without one the
  // method gives up with -1.
  if (first <= 0.0f) return -1.0f;
  const float reduce = first + abilities->get_ratio(ability_enum::SKILL_COOLTIME_RATIO_REDUCE, false);
  // The two reductions are added, not multiplied: 10 s with 0.2 and 0.1 gives 7 s. With 0.9 and
  // 0.05 the result of 0.5 s is raised to 1 s.
  return std::max(cooltime * (1.0f - reduce), ACTIVE_COOLTIME_MIN);
}

// Starts the skill timer and returns what add_cooltime gives, or -1 when there is no skill or no
// cooldown of at least 1 s.
int32_t unit::add_skill_cooltime(float in_cooltime) {
  if (skill_index() < 0) return -1;
  // Passing -1, as add_skill_wating_cooltime does, lands here and selects the ability-adjusted
  // cooldown.
  float cooltime = in_cooltime < ACTIVE_COOLTIME_MIN ? skill_cooltime() : in_cooltime;
  if (cooltime < ACTIVE_COOLTIME_MIN) return -1;
  const bool is_pvp = battle_mgr::instance().in_pvp_scene();
  // The jitter comes after the minimum test, so a monster's 1 s cooldown can run for as little as
  // 0.5 s.
  if (unit_type() == unit_enum::MONSTER && !is_pvp)
    cooltime += util_mgr::instance().random_value(-MONSTER_SKILL_JITTER, MONSTER_SKILL_JITTER);
  const bool ticks = unit_type() == unit_enum::HERO && is_ingame_ui_enable();
  return add_cooltime(cooltime_enum::SKILL, cooltime, false, true, ticks, true);
}

// Called after a skill could not start, to decide when it is tried again. Nothing is started when
// the skill count is used up.
bool unit::add_skill_wating_cooltime() {
  if (data() == nullptr || !data()->has_enough_skill_count()) return false;
  const std::optional<unit_skill_facts> facts = facts_of(skill_index());
  const bool is_multi = facts && facts->is_multi;
  // Units outside the enemy team, and both sides in PvP, try again after a second. Enemies
  // elsewhere, and multi skills, wait a whole cooldown.
  const bool retries = team() != ns_team::team_enum::ENEMY_TEAM || battle_mgr::instance().in_pvp_scene();
  // The wait uses the SKILL type, so its end comes back through onCooltimeEnd to
  // check_use_skill(true), and the cycle repeats until the skill starts or a check there stops it.
  if (retries && !is_multi)
    return add_cooltime(cooltime_enum::SKILL, SKILL_WAITING_COOLTIME, false, true, false, true) >= 0;
  add_skill_cooltime(-1.0f);
  return true;
}

// The USE_SKILL test keeps a skill that is already running from being started over.
bool unit::is_skill_use_enable() const {
  return !is_dead() && is_skill_cooltime_ok() && !is_state(st::USE_SKILL) && is_action_enable_state();
}

// Tries to enter the skill state and returns true only if that worked. Timers pass true, which
// also demands that the skill is on auto.
bool unit::check_use_skill(bool in_is_check_auto) {
  if (skill_index() < 0) return false;
  const std::optional<unit_skill_facts> facts = facts_of(skill_index());
  if (!facts || facts->is_active_but_passive || !facts->is_active) return false;
  // Leaving here starts no waiting timer; a retry is set up only when the unit was ready and the
  // state change itself failed.
  if ((in_is_check_auto && !is_skill_auto()) || !is_skill_use_enable()) return false;
  if (set_state_skill()) return true;
  // A one-time skill gets a cooldown of 0 announced in place of a retry timer.
  if (facts->is_use_one_time) dispatch_skill_cooltime_set(0.0f);
  else add_skill_wating_cooltime();
  return false;
}

bool unit::use_skill() {
  if (is_dead() || skill_index() < 0 || !facts_of(skill_index())) return false;
  // This index has no skill hook behind it: using it raises the stage pass event, whose result is
  // returned.
  if (skill_index() == unit_skill_index::STAGE_PASS_INFINITY_TOWER)
    return game_event_mgr::instance().event_stage_pass.dispatch();
  const unit_links& links = unit_links::instance();
  // Hooks in unit_links may be empty, so they are tested before the call; without one the skill
  // counts as not used.
  return links.use_skill && links.use_skill(*this);
}

bool unit::refresh_target_unit_skill() { return unit_skill() != nullptr && unit_skill()->refresh_target(); }

bool unit::reset_unit_skill() {
  if (unit_skill() == nullptr) return false;
  unit_skill()->reset();
  return true;
}

bool unit::reset_unit_attack() {
  if (unit_attack() == nullptr) return false;
  unit_attack()->reset();
  return true;
}

bool unit::check_start_attack_make() {
  const unit_attack_abstract* kind = unit_attack();
  // The order matters: set_state_attack changes the unit, so it must come last and run for MAKE
  // attacks alone.
  return kind != nullptr && kind->attack_kind() == unit_attack_abstract::kind::MAKE && set_state_attack();
}

// Offers the unit's listed abilities to the brain, which decides on their timers. True means the
// list was not empty, not that a timer started.
bool unit::add_ability_cooltime(bool in_is_first) {
  const ns_ability::ability_container* abilities = brain_ ? brain_->ability_data() : nullptr;
  const std::vector<int32_t>* indices = abilities != nullptr ? abilities->index_list() : nullptr;
  if (indices == nullptr || indices->empty()) return false;
  for (const int32_t index : *indices) {
    if (index < 0) continue;
    if (const ns_ability::ability_stat_data* entry = abilities->get_ability_stat_data(index))
      brain_->check_add_ability_cooltime(entry, in_is_first);
  }
  return true;
}

// Limits the unit's life: when this timer ends, onCooltimeEnd calls dead(). A duration of 0 or
// less sets no limit.
bool unit::check_add_live_cooltime() {
  if (data() == nullptr || data()->live_duration_ <= 0.0f) return false;
  return add_cooltime(cooltime_enum::LIVE, data()->live_duration_, false, true, false, true) >= 0;
}

// Starts a ten-second check that onCooltimeEnd renews after each run, so it goes on while the unit
// holds a revival skill and the game is in progress.
bool unit::check_add_revival_skill_cooltime() {
  if (unit_skill() == nullptr || !unit_skill()->is_revival_kind()) return false;
  return add_cooltime(cooltime_enum::CHECK_USE_REVIVAL_SKILL, CHECK_USE_REVIVAL_SKILL_TIME, false, true, false, true) >= 0;
}

bool unit::set_twinkle() {
  // A running twinkle is neither restarted nor lengthened. The timer is added before the view
  // changes, because its end is what calls reset_twinkle.
  if (!view_ || is_exist_cooltime(cooltime_enum::TWINKLE)) return false;
  if (add_cooltime(cooltime_enum::TWINKLE, TWINKLE_TIME, false, true, false, true) < 0) return false;
  return view_->set_twinkle();
}

void unit::show_skill_symbol() {
  const unit_links& links = unit_links::instance();
  if (links.show_skill_symbol) links.show_skill_symbol(*this);
}

void unit::announce_skill_use() {
  show_skill_symbol();
  const unit_links& links = unit_links::instance();
  if (unit_type() == unit_enum::HERO && is_ingame_ui_enable() && links.dispatch_hero_skill_use)
    links.dispatch_hero_skill_use(*this);
}

// --- timer reactions ----------------------------------------------------------------------

void unit::onCooltimeEnd(cooltime_enum::type in_type, int32_t in_cooltime_id, const logic::enums::obj_list&) {
  if (in_type == cooltime_enum::NONE || !game_info_mgr::instance().is_game_ing()) return;
  switch (in_type) {
    case cooltime_enum::ATTACK: check_start_attack_make(); return;
    case cooltime_enum::SKILL: case cooltime_enum::CHECK_USE_SKILL: check_use_skill(true); return;
    case cooltime_enum::HP_GAUGE_HIDE:
      if (view_) view_->hide_hp_gauge();
      return;
    case cooltime_enum::CURSE_GAUGE_HIDE: hide_curse_gauge(true); return;
    case cooltime_enum::TWINKLE: reset_twinkle(); return;
    case cooltime_enum::LIVE: dead(true, false, false); return;
    case cooltime_enum::SKILL_ANI_END_FORCE: onSkillAniEnd(); return;
    case cooltime_enum::STATE_CHANGE_IDLE_COOLTIME_TO_BASIC:
      // The unit may have moved on since the timer began; without this test a late timer would
      // pull it out of its newer state.
      if (is_state(st::IDLE_COOLTIME)) set_basic_state();
      return;
    case cooltime_enum::BOMB_DEAD:
      if (view_) view_->play("boom", false, true);
      return;
    case cooltime_enum::TARGET_RESET: restart_target_reset(); return;
    case cooltime_enum::CHECK_USE_REVIVAL_SKILL:
      if (is_skill_auto() && is_skill_cooltime_ok()) set_state_skill();
      // Renewed whether or not the skill started. The break then lets this type pass through the
      // hook and buff_end as well.
      check_add_revival_skill_cooltime();
      break;
    default: break;
  }
  const unit_links& links = unit_links::instance();
  // A hook that returns true has claimed the timer, and no buff is ended for it.
  if (links.use_ability_when_cooltime_end && links.use_ability_when_cooltime_end(*this, in_type, in_cooltime_id))
    return;
  buff_end(in_type, in_cooltime_id);
}

// Ends the buff tied to a timer type, if there is one. The status is restored for this timer id
// even when the icon stays; true means the type belongs to a buff.
bool unit::buff_end(cooltime_enum::type in_type, int32_t in_cooltime_id) {
  const unit_links& links = unit_links::instance();
  const int32_t buff = links.buff_index_of_cooltime ? links.buff_index_of_cooltime(in_type) : -1;
  if (buff < 0) return false;
  if (links.status_restore) links.status_restore(*this, buff, in_type, in_cooltime_id);
  // Another timer of the type keeps the icon.
  if (!is_exist_cooltime(in_type)) buff_hide(buff);
  return true;
}

// Ends a buff early, without waiting for its timer. If two timers are removed, the status is
// restored twice, once per id, and the icon hidden once. With no timer removed, the icon is left
// alone.
bool unit::recover_status(int32_t in_buff_index) {
  const unit_links& links = unit_links::instance();
  if (in_buff_index < 0 || !links.cooltime_of_buff) return false;
  const cooltime_enum::type type = links.cooltime_of_buff(in_buff_index);
  if (type == cooltime_enum::NONE) return false;
  const std::vector<int32_t> removed = remove_cooltime(type);
  if (removed.empty()) return false;
  for (const int32_t id : removed)
    if (id >= 0 && links.status_restore) links.status_restore(*this, in_buff_index, type, id);
  buff_hide(in_buff_index);
  return true;
}

void unit::onCooltime1SecPassed(cooltime_enum::type in_type, float in_remain_time, int32_t in_cooltime_id) {
  const unit_links& links = unit_links::instance();
  // Damage-over-time types hurt the unit on this tick and go no further.
  if (links.is_dps_cooltime && links.is_dps_cooltime(in_type)) {
    hurt_using_dps(in_cooltime_id);
    return;
  }
  // Rounded up, so 2.3 s left is sent as 3 and the count does not reach 0 while time remains.
  if (in_type == cooltime_enum::BOMB_DEAD)
    game_event_mgr::instance().event_bomb_time_refresh.dispatch(static_cast<int32_t>(std::ceil(in_remain_time)));
}

// Drops the current target and sets the next time to do so; that timer's end calls this method
// again. The random length, 1 to 2 s for a unit holding its place and 1 to 3 s otherwise, spreads
// the resets of many units.
void unit::restart_target_reset() {
  if (!brain_) return;
  const bool holding =
      is_state(st::MOVE_DEFENSE_LINE) || is_state(st::READY) || is_state(st::READY_DEFENSE) || is_state(st::READY_DEFENSE_LINE);
  brain_->add_target_reset_cooltime(util_mgr::instance().random_value(1.0f, holding ? 2.0f : 3.0f));
  brain_->reset_target();
}

}  // namespace ns_unit
