/*
 * Creates a soldier unit from its template and fills it from its table row and make data. The
 * factory's make() resolves the path, instantiates the object and calls init(), which keeps the
 * make data and sets names, base stats, level values and gauges. reset_stat() supplies the battle
 * numbers by one of two routes: cloned from an owned record, or computed from the table row. Both
 * routes fill the stat set and the brain's ability container before max HP is taken from the
 * result.
 */
#include "heroes/soldier_unit.h"

#include "abilities/ability_container.h"
#include "combat/util_ability_refresh.h"
#include "engine/game_object.h"
#include "engine/templates.h"
#include "frame/scene_mgr.h"
#include "frame/template_loader.h"
#include "heroes/soldier_data.h"
#include "heroes/soldier_info.h"
#include "heroes/soldier_info_mgr.h"
#include "heroes/soldier_local_data.h"
#include "units/stat_mgr.h"
#include "units/unit_data.h"
#include "units/unit_mgr.h"
#include "units/unit_stat.h"

namespace ns_unit::soldier {

namespace {

using team = ns_team::team_enum;

std::shared_ptr<soldier_data> row_of(int32_t in_index) { return local_data::instance().get_data_using_index(in_index); }

// Without a scene manager the battle counts as not player-against-player, and party_scene_now()
// gives -1.
bool is_pvp_now() {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  return scenes != nullptr && scenes->is_current_scene_pvp();
}

int32_t party_scene_now() {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  return scenes != nullptr ? scenes->current_battle_scene_index_for_party() : -1;
}

}  // namespace

void soldier::dispose() {
  make_data_.reset();
  unit::dispose();
}

bool soldier::init(const unit_make_data* in_make_data, bool in_is_reuse) {
  if (!unit::init(in_make_data, in_is_reuse)) return false;
  // The base init has already run here; make data of another kind also drops a copy left from an
  // earlier use, so pos_type_along_hero() falls back to -1.
  const auto* made = dynamic_cast<const soldier_make_data*>(in_make_data);
  if (made == nullptr) {
    make_data_.reset();
    return false;
  }
  // An own copy, so the unit does not depend on how long the caller keeps its make data.
  make_data_ = std::make_unique<soldier_make_data>(*made);
  // A reused unit skips the one-time part, so its events are not added twice; the level values,
  // inventory index and gauges below are set again on reuse.
  if (!in_is_reuse && !init_internal()) return false;
  if (data() == nullptr) return false;
  data()->set_lv_info(made->lv(), made->awakening_lv(), made->transcedence_lv(), made->star());
  data()->inventory_index_ = made->inventory_index();
  init_hp_gauge();
  reset_gauge_pos();
  return true;
}

bool soldier::init_internal() {
  const auto row = row_of(index());
  // Checked before add_event(), so a missing row or stat leaves no events added by this call.
  if (row == nullptr || row->base_stat() == nullptr || data() == nullptr) return false;
  add_event();
  data()->set_name_info(row->name(), row->name_sub_type());
  data()->set_base_stat_info(row->base_stat(), -1);
  set_rect();
  return init_after();
}

std::string soldier::file_name() const {
  const auto row = row_of(index());
  return row != nullptr ? row->filename() : std::string{};
}

int32_t soldier::pos_type_along_hero() const { return make_data_ ? make_data_->pos_type_along_hero() : -1; }

bool soldier::reset_stat() {
  if (make_data_ == nullptr || row_of(index()) == nullptr || stat() == nullptr || data() == nullptr) return false;
  const bool uses_record = team() != team::ENEMY_TEAM || is_pvp_now();
  if (!(uses_record ? reset_stat_pvp() : reset_stat_default())) return false;
  // Max HP is read once the chosen route has finished, and set before reset_hp() so that the reset
  // does not run against the old maximum.
  data()->set_max_hp(stat()->hp());
  data()->reset_hp(-1);
  refresh_equipment_sub();
  print_stat();
  return true;
}

bool soldier::reset_stat_pvp() {
  const auto record = soldier_info_mgr::get_info_mgr(team()).get_item(inventory_index());
  if (record == nullptr || stat() == nullptr || data() == nullptr) return false;
  // The record recomputes its stats for this scene, level and unit before they are cloned; cloning
  // first would take the figures of an earlier refresh.
  if (!record->refresh_stat(true, party_scene_now(), lv(), id(), true, this) || record->stat() == nullptr) return false;
  stat()->clone(record->stat());
  return refresh_ability_using_info(record->ability_data());
}

bool soldier::refresh_ability_using_info(const ns_ability::ability_container* in_abilities) {
  ns_ability::ability_container* mine = brain_ ? brain_->ability_data() : nullptr;
  if (mine == nullptr || in_abilities == nullptr) return false;
  mine->reset();
  mine->clone(in_abilities);
  return true;
}

bool soldier::reset_stat_default() {
  const auto row = row_of(index());
  if (row == nullptr || row->base_stat() == nullptr || stat() == nullptr || data() == nullptr) return false;
  unit_stat& stats = *stat();
  // The stat set is rebuilt from empty in a fixed order: base stats, then level, star, awakening
  // and transcendence, then buffs. Starting from the previous result would stack growth on growth.
  // At level 0 or below the growth part is skipped and the base stats stand.
  stats.reset();
  stats.set_using_base_stat(row->base_stat());
  // Table soldiers have no random additions.
  if (lv() > 0)
    stat_mgr::instance().refresh_stat(unit_enum::SOLDIER, &stats, row->base_stat(), lv(), data()->star(),
                                      data()->awakening_lv(), data()->transcedence_lv());
  // Abilities must be ready before the buff pass, which is handed them; success here also proves
  // that brain_ is not null for the dereference below.
  if (!refresh_ability_default()) return false;
  unit_mgr::instance().refresh_buff_stat(team(), party_scene_now(), unit_enum::SOLDIER, index(), &stats,
                                         brain_->ability_data(), true);
  return true;
}

bool soldier::refresh_ability_default() {
  const auto row = row_of(index());
  ns_ability::ability_container* abilities = brain_ ? brain_->ability_data() : nullptr;
  if (row == nullptr || abilities == nullptr) return false;
  // Cleared once and then filled from two sources, the row's skills and the global buffs; a reset
  // between them would drop the skills.
  abilities->reset();
  util_ability_refresh::instance().refresh_ability_using_skill(row->base_stat(), abilities, team(), -1);
  unit_mgr::instance().refresh_global_buff_ability(abilities, team(), unit_enum::SOLDIER, index(), party_scene_now(),
                                                   nullptr, inventory_index(), this);
  return true;
}

ns_unit::unit* soldier_factory::make(const unit_make_data& in_make_data) {
  const auto row = row_of(in_make_data.index());
  if (row == nullptr) return set_fail_log("unit_data null"), nullptr;
  const std::string path = unit_mgr::get_file_path(unit_enum::SOLDIER, row->filename());
  if (path.empty()) return set_fail_log("file path null"), nullptr;
  ns_factory::template_loader* loader = ns_factory::template_loader::current();
  // Two results are kept so that a template that did not load can be told from an object that
  // could not be created. The callback writes to these locals by reference and they are read right
  // after load_direct(), so it has to run before that call returns.
  bool loaded = false;
  engine::game_object* object = nullptr;
  if (loader != nullptr)
    loader->load_direct(
        path,
        [&](const std::string&, const ns_factory::object_template& in_template, const logic::enums::obj_list&) {
          loaded = true;
          object = engine::instantiate(in_template.path, unit_mgr::instance().parent_transform());
        },
        nullptr);
  if (!loaded) return set_fail_log("prefab null"), nullptr;
  if (object == nullptr) return set_fail_log("instantiate null"), nullptr;
  auto* made = object->get_component<soldier>();
  if (made == nullptr) return set_fail_log("script null"), nullptr;
  made->init(&in_make_data, false);
  return made;
}

}  // namespace ns_unit::soldier
