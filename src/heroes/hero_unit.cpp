/*
 * Runs a hero in battle on top of the common unit: it picks the source of its stats, fills them
 * with its abilities, and reports changes to the hero bar. Most overrides let the base class act
 * first and raise a facade event only if that succeeded and the bar shows this unit. Skill
 * cooldowns take one path, dispatch_skill_cooltime_set, whether they tick, end, grow or are reset.
 * The factory builds the object from a template and then initializes it with the make data.
 */
#include "heroes/hero_unit.h"

#include <cmath>

#include "abilities/ability_container.h"
#include "engine/game_object.h"
#include "engine/templates.h"
#include "frame/game_info_mgr.h"
#include "frame/scene_enum.h"
#include "frame/scene_mgr.h"
#include "frame/template_loader.h"
#include "heroes/hero_data.h"
#include "heroes/hero_info.h"
#include "heroes/hero_info_mgr.h"
#include "heroes/hero_mgr.h"
#include "heroes/hero_stat_util.h"
#include "units/stat_mgr.h"
#include "units/unit_data.h"
#include "units/unit_mgr.h"
#include "units/unit_stat.h"

namespace ns_unit::hero {

namespace {

using team = ns_team::team_enum;

bool is_pvp_now() {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  return scenes != nullptr && scenes->is_current_scene_pvp();
}

bool is_cinema_now() {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  return scenes != nullptr && scenes->is_current_scene_cinema_battle();
}

// Without a scene manager the party scene is -1, and the stat and buff calls below receive that
// number.
int32_t party_scene_now() {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  return scenes != nullptr ? scenes->current_battle_scene_index_for_party() : -1;
}

int32_t whole_seconds_up(float in_seconds) { return static_cast<int32_t>(std::ceil(in_seconds)); }

hero_mgr& facade() { return hero_mgr::instance(); }

}  // namespace

void hero::dispose() {
  make_data_.reset();
  unit::dispose();
}

bool hero::init(const unit_make_data* in_make_data, bool in_is_reuse) {
  if (!unit::init(in_make_data, in_is_reuse)) return false;
  // The base has already accepted the data at this point; only hero make data carries the star,
  // awakening and transcendence levels read below. On any other kind the copy from an earlier init
  // is dropped as well.
  const auto* made = dynamic_cast<const hero_make_data*>(in_make_data);
  if (made == nullptr) {
    make_data_.reset();
    return false;
  }
  // A copy is kept because reset_stat_using_record reads the level from it later, when the
  // caller's make data may be gone.
  make_data_ = std::make_unique<hero_make_data>(*made);
  // A reused unit skips the table part, so its events are not added a second time and its name and
  // base stat stay as first set.
  if (!in_is_reuse && !init_internal()) return false;
  if (data() == nullptr) return false;
  // Set on each init, reused or not, because the levels belong to this spawn rather than to the
  // table row. The table path of reset_stat reads star, awakening and transcendence back from
  // here.
  data()->set_lv_info(made->lv(), made->awakening_lv(), made->transcedence_lv(), made->star());
  reset_gauge_pos();
  return true;
}

bool hero::init_internal() {
  const auto row = facade().get_data(index());
  // All checks come before add_event, so a hero without a row or base stat registers nothing.
  if (row == nullptr || row->base_stat() == nullptr || data() == nullptr) return false;
  add_event();
  data()->set_name_info(row->name(), row->name_sub_type());
  data()->set_base_stat_info(row->base_stat(), static_cast<int32_t>(row->type()));
  set_rect();
  return init_after();
}

bool hero::init_brain() {
  // Made once and kept, so a repeated call leaves the existing brain and its abilities in place.
  if (!brain_) brain_ = std::make_unique<ns_unit::hero::brain>(this);
  return true;
}

std::string hero::file_name() const {
  const auto row = facade().get_data(index());
  return row != nullptr ? row->filename() : std::string{};
}

bool hero::is_ingame_ui_enable() const {
  // The name before "::" is looked up among types and namespaces only, so it finds the alias
  // although team() is also a method here.
  return team() == team::MY_TEAM || (team() == team::ENEMY_TEAM && is_pvp_now());
}

bool hero::is_skill_auto() const {
  // The enemy side casts by itself in any scene; the player's setting decides for the other side
  // only.
  return team() == team::ENEMY_TEAM || game_info_mgr::instance().is_skill_control_auto();
}

// Differs from is_ingame_ui_enable in one case: in a cinema battle my hero still feeds the bar but
// takes its stats from the table.
bool hero::uses_owned_record() const {
  if (team() == team::MY_TEAM) return !is_cinema_now();
  return team() == team::ENEMY_TEAM && is_pvp_now();
}

bool hero::reset_stat() {
  if (data() == nullptr || stat() == nullptr) return false;
  if (!(uses_owned_record() ? reset_stat_using_record() : reset_stat_using_table())) return false;
  // The maximum goes first, since the current hp is then filled from it; a stat reset therefore
  // also heals the hero fully.
  data()->set_max_hp(stat()->hp());
  data()->set_hp(data()->max_hp());
  refresh_equipment_sub();
  return true;
}

bool hero::reset_stat_using_record() {
  const auto record = hero_info_mgr::get_info_mgr(team()).get_item(hero_index());
  if (record == nullptr || brain_->ability_data() == nullptr) return false;
  // The level of this spawn is passed along with the record; -1 goes in when no make data is held.
  const int32_t lv = make_data_ != nullptr ? make_data_->lv() : -1;
  const std::string name = owner() != nullptr ? owner()->name() : std::string{};
  // The record has to be refreshed before anything is copied from it. If that fails, the unit's
  // own stats and abilities are left as they were.
  if (!record->refresh_stat(true, party_scene_now(), lv, id(), name, true, this)) return false;
  stat()->clone(record->stat());
  // Emptied first, so that abilities from an earlier reset do not remain beside the copied ones.
  brain_->ability_data()->reset();
  brain_->ability_data()->clone(record->ability_data());
  return true;
}

// Builds the stats in layers: base stat, then levels, then the abilities from growth and team-wide
// buffs, and last the effect of those abilities on the stats.
bool hero::reset_stat_using_table() {
  const auto row = facade().get_data(index());
  ns_ability::ability_container* abilities = brain_->ability_data();
  if (row == nullptr || row->base_stat() == nullptr || abilities == nullptr) return false;
  unit_stat& stats = *stat();
  stats.reset();
  stats.set_using_base_stat(row->base_stat());
  stat_mgr::instance().refresh_stat(unit_enum::HERO, &stats, row->base_stat(), lv(), data()->star(),
                                    data()->awakening_lv(), data()->transcedence_lv());
  abilities->reset();
  hero_stat_rules().refresh_ability_using_grow(abilities, row.get(), data()->star(), -1, -1, team(), id());
  // The team-wide buffs that reach this hero, as an owned record's pipeline adds them.
  unit_mgr::instance().refresh_global_buff_ability(this, party_scene_now());
  // Has to come last: it reads the ability container, which the two steps before it fill.
  util_stat::refresh_buff_stat(stats, *abilities, party_scene_now(), team(), index());
  return true;
}

bool hero::refresh_hp_gauge() {
  if (!unit::refresh_hp_gauge()) return false;
  if (data() == nullptr) return false;
  // The previous hp goes along with the current one, so a listener can tell the size and direction
  // of the change.
  if (is_ingame_ui_enable())
    facade().event_hp_set.dispatch(team(), hero_index(), hp(), max_hp(), data()->prev_hp());
  return true;
}

bool hero::set_hp_gauge_normal() {
  if (!unit::set_hp_gauge_normal()) return false;
  if (is_ingame_ui_enable()) facade().event_hp_type_set.dispatch(team(), hero_index(), unit_enum::hp_gauge_type::MY_TEAM);
  return true;
}

bool hero::set_hp_gauge_poison() {
  if (!unit::set_hp_gauge_poison()) return false;
  if (is_ingame_ui_enable()) facade().event_hp_type_set.dispatch(team(), hero_index(), unit_enum::hp_gauge_type::POISON);
  return true;
}

bool hero::refresh_curse_gauge() {
  if (!unit::refresh_curse_gauge()) return false;
  if (data() == nullptr) return false;
  if (is_ingame_ui_enable()) facade().event_curse_set.dispatch(team(), hero_index(), curse(), unit_enum::MAX_CURSE);
  return true;
}

bool hero::show_curse_gauge() {
  if (!unit::show_curse_gauge()) return false;
  if (is_ingame_ui_enable()) {
    facade().event_curse_visible.dispatch(team(), hero_index(), true);
    facade().event_buff_visible.dispatch(team(), hero_index(), ns_buff::buff_enum::CURSE, true);
  }
  return true;
}

bool hero::hide_curse_gauge(bool in_is_hide_cooltime) {
  if (!unit::hide_curse_gauge(in_is_hide_cooltime)) return false;
  // With in_is_hide_cooltime set, the base gauge call still runs but the bar is not told, so its
  // curse display stays.
  if (!in_is_hide_cooltime && is_ingame_ui_enable()) {
    facade().event_curse_visible.dispatch(team(), hero_index(), false);
    facade().event_buff_visible.dispatch(team(), hero_index(), ns_buff::buff_enum::CURSE, false);
  }
  return true;
}

bool hero::buff_show(int32_t in_buff_index, float in_ratio) {
  if (!unit::buff_show(in_buff_index, in_ratio)) return false;
  if (is_ingame_ui_enable()) facade().event_buff_visible.dispatch(team(), hero_index(), in_buff_index, true);
  return true;
}

bool hero::buff_hide(int32_t in_buff_index) {
  if (!unit::buff_hide(in_buff_index)) return false;
  if (is_ingame_ui_enable()) facade().event_buff_visible.dispatch(team(), hero_index(), in_buff_index, false);
  return true;
}

bool hero::revival(const unit_revival_data& in_revival_data, bool in_is_dispatch) {
  if (!unit::revival(in_revival_data, in_is_dispatch) || data() == nullptr) return false;
  if (in_is_dispatch && is_ingame_ui_enable()) facade().event_revival.dispatch(team(), hero_index());
  return true;
}

// Returns false when the bar does not show this unit, which means nothing was sent, not that the
// cooldown failed.
bool hero::dispatch_skill_cooltime_set(float in_remain_time) {
  if (!is_ingame_ui_enable()) return false;
  facade().event_cooltime_set.dispatch(team(), hero_index(), whole_seconds_up(in_remain_time));
  return true;
}

// Skill ticks go to the bar and stop here; the other cooldown types are left to the base class.
void hero::onCooltime1SecPassed(cooltime_enum::type in_type, float in_remain_time, int32_t in_cooltime_id) {
  if (in_type == cooltime_enum::SKILL) {
    dispatch_skill_cooltime_set(in_remain_time);
    return;
  }
  unit::onCooltime1SecPassed(in_type, in_remain_time, in_cooltime_id);
}

void hero::onCooltimeEnd(cooltime_enum::type in_type, int32_t in_cooltime_id,
                         const logic::enums::obj_list& in_additional_info_list) {
  // Guards every type, so a cooldown that ends after the battle neither casts a skill nor reaches
  // the base class.
  if (!game_info_mgr::instance().is_game_ing()) return;
  if (in_type == cooltime_enum::SKILL) {
    // The bar is set to 0 before the skill is tried, because using it can start a new cooldown
    // whose number must not be overwritten.
    dispatch_skill_cooltime_set(0.0f);
    check_use_skill(true);
    return;
  }
  unit::onCooltimeEnd(in_type, in_cooltime_id, in_additional_info_list);
}

bool hero::reset(bool in_need_reset_detail) {
  if (!unit::reset(in_need_reset_detail)) return false;
  // Only a detailed reset sends the cooldown again, with the time remaining after the base class
  // has done its reset.
  if (in_need_reset_detail) dispatch_skill_cooltime_set(get_remain_cooltime(cooltime_enum::SKILL));
  return true;
}

bool hero::set_state_skill() {
  if (!unit::set_state_skill()) return false;
  dispatch_skill_cooltime_set(0.0f);
  return true;
}

int32_t hero::add_skill_cooltime(float in_cooltime) {
  const int32_t answer = unit::add_skill_cooltime(in_cooltime);
  // Any negative answer of the base is passed on as -1, and the bar is left alone.
  if (answer < 0) return -1;
  // Sends the whole remaining time, not the amount just added.
  dispatch_skill_cooltime_set(get_remain_cooltime(cooltime_enum::SKILL));
  return answer;
}

ns_unit::unit* hero_factory::make(const unit_make_data& in_make_data) {
  const auto row = hero_mgr::instance().get_data(in_make_data.index());
  // The comma expression records the reason first and then yields the null that is returned.
  if (row == nullptr) return set_fail_log("no hero row"), nullptr;
  const std::string path = unit_mgr::get_file_path_internal(unit_enum::HERO, "normal", row->filename());
  ns_factory::template_loader* loader = ns_factory::template_loader::current();
  if (path.empty() || loader == nullptr) return set_fail_log("no template path"), nullptr;
  hero* made = nullptr;
  bool loaded = false;
  // The callback writes to locals captured by reference, so it has to run before load_direct
  // returns. loaded and made are kept apart to tell a template that never arrived from an object
  // without a hero component.
  loader->load_direct(
      path,
      [&](const std::string&, const ns_factory::object_template& in_template, const logic::enums::obj_list&) {
        loaded = true;
        engine::game_object* object = engine::instantiate(in_template.path, unit_mgr::instance().parent_transform());
        made = object != nullptr ? object->get_component<hero>() : nullptr;
      },
      nullptr);
  if (!loaded) return set_fail_log("template not loaded"), nullptr;
  if (made == nullptr) return set_fail_log("no hero component"), nullptr;
  made->init(&in_make_data, false);
  return made;
}

}  // namespace ns_unit::hero
