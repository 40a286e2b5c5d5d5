/*
 * Answers hero lookups, opens the hero popups and raises the guarded hero events. Lookups go
 * through get_data, which asks the hero table on every call, so nothing is cached here; an unknown
 * hero comes back as a null row, which the readers turn into their own fallback. Popup calls check
 * their arguments and then go through open, which packs them for the popup manager. The
 * dispatchers test their arguments in an && chain that ends in the event, so a refused call never
 * touches it.
 */
#include "heroes/hero_mgr.h"

#include <any>
#include <array>

#include "frame/atlas_mgr.h"
#include "frame/lang_mgr.h"
#include "heroes/hero_connect_mgr.h"
#include "heroes/hero_info.h"
#include "heroes/hero_info_mgr.h"
#include "heroes/hero_links.h"
#include "heroes/hero_local_data.h"
#include "ui/popup_mgr.h"
#include "units/util_str.h"

namespace ns_unit::hero {

namespace {

using popup = ns_popup::popup_enum::index;

// One missing value is enough to refuse: a team without a hero names no unit, and neither does a
// hero without a team.
constexpr bool no_unit(ns_team::team_enum::team_type in_team, hero_enum::index in_hero) {
  return in_team == ns_team::team_enum::NONE || in_hero == hero_enum::NONE;
}

template <class... Params>
bool open(popup in_popup, Params&&... in_params) {
  // Each argument is stored under its decayed type, so a reader has to any_cast to exactly that
  // type at that position. show_select_list, for example, stores a pick_type at 0 and a bool at 1.
  // Changing a parameter's type or place in a show_ method therefore needs the same change where
  // the popup reads it.
  const std::array<std::any, sizeof...(Params)> params{std::any(std::forward<Params>(in_params))...};
  return ns_popup::popup_mgr::instance().show_using_params(in_popup, params);
}

engine::sprite_ptr pic_of(ns_atlas::atlas_enum::type in_atlas, int32_t in_index) {
  // Sprites are looked up by the decimal index, so hero 12 asks for "12"; NONE returns before the
  // atlas is asked.
  if (in_index == hero_enum::NONE) return nullptr;
  return ns_atlas::atlas_mgr::instance().get_sprite(in_atlas, std::to_string(in_index));
}

}  // namespace

hero_mgr& hero_mgr::instance() {
  static hero_mgr mgr;
  return mgr;
}

std::shared_ptr<hero_data> hero_mgr::get_data(int32_t in_index) const {
  return local_data::instance().get_data_using_index(in_index);
}

engine::sprite_ptr hero_mgr::get_pic(int32_t in_index) const { return pic_of(ns_atlas::atlas_enum::HERO_PIC, in_index); }

engine::sprite_ptr hero_mgr::get_pic_big(int32_t in_index) const {
  return pic_of(ns_atlas::atlas_enum::HERO_BIG_PIC, in_index);
}

std::string hero_mgr::get_ui_path(int32_t in_index) const {
  const auto row = get_data(in_index);
  // An empty file name counts as no path, since the template would otherwise yield only the
  // folder. With the file name "abc" the result is "prefab/unit/hero/ui/abc".
  if (!row || row->filename().empty()) return {};
  return ns_unit::util_str::replace(UI_PATH, "{0}", row->filename());
}

bool hero_mgr::is_tanker(int32_t in_index) const {
  const auto row = get_data(in_index);
  return row && row->type() == hero_enum::type::DEFENSE;
}

float hero_mgr::get_score(int32_t in_index) const {
  const auto row = get_data(in_index);
  // -1 marks a missing row. dispatch_review_score_refresh refuses negative scores, so this
  // fallback is not announced as a real one.
  return row ? row->score() : -1.0f;
}

bool hero_mgr::set_score(int32_t in_index, float in_score) const {
  const auto row = get_data(in_index);
  if (!row) return false;
  // The method can be const because the score goes into the row, not into this object. No event is
  // raised here; telling the screens is a separate call to dispatch_review_score_refresh.
  row->set_score(in_score);
  return true;
}

bool hero_mgr::set_new_false(hero_info* in_info) {
  if (in_info == nullptr || !in_info->is_new()) return false;
  // Cleared before the report and the refresh, so listeners already see the hero as not new, and a
  // repeated call from one of them ends at the check above. The result of dispatch_refresh is
  // ignored: true means the flag changed, even if nobody listens.
  in_info->set_is_new(false);
  hero_connect_mgr::instance().new_set(in_info->index());
  dispatch_refresh(in_info->index());
  return true;
}

bool hero_mgr::has_pick_enable_hero() const {
  const auto* keys = local_data::instance().index_list();
  if (keys == nullptr) return false;
  const hero_info_mgr& owned = hero_info_mgr_my::instance();
  for (int32_t key : *keys) {
    const auto row = get_data(key);
    // The first match settles the answer. Keys without a row are skipped, and owned heroes do not
    // count even if pick-enabled.
    if (row && row->pick_enable() && !owned.get_item(static_cast<hero_enum::index>(key))) return true;
  }
  return false;
}

// The temporary shared_ptr lives until the whole expression ends, which keeps the raw pointer
// valid during the call. Without a row the overload receives null.
std::string hero_mgr::str_name_with_job(int32_t in_index) const { return str_name_with_job(get_data(in_index).get()); }

bool hero_mgr::refresh_global_buff(bool in_is_force, bool in_need_dispatch) const {
  const auto& rebuild = hero_links::instance().refresh_global_buff;
  // The function is supplied through hero_links, and an unset one answers false instead of being
  // called empty. True says the rebuild was called, not that any buff changed.
  if (!rebuild) return false;
  rebuild(in_is_force, in_need_dispatch);
  return true;
}

// ---- popups ----------------------------------------------------------------

bool hero_mgr::show_manage(int32_t in_scene, hero_info* in_info) const {
  if (in_scene == -1 || in_info == nullptr) return false;
  return open(popup::HERO_MANAGE, in_scene, in_info);
}

bool hero_mgr::show_overview(hero_info* in_info, int32_t in_lv, team_type in_team, bool in_is_show_pick_again_btn,
                             bool in_is_free, bool in_is_deploy_enable) const {
  if (in_info == nullptr) return false;
  return open(popup::HERO_OVERVIEW, in_info, in_lv, in_team, in_is_show_pick_again_btn, in_is_free,
              in_is_deploy_enable);
}

bool hero_mgr::show_select_list(hero_enum::pick_type in_pick_type, bool in_is_free) const {
  if (in_pick_type == hero_enum::pick_type::NONE) return false;
  return open(popup::HERO_SELECT_LIST, in_pick_type, in_is_free);
}

bool hero_mgr::show_select_overview(hero_info* in_info, hero_enum::pick_type in_pick_type, bool in_is_free) const {
  if (in_info == nullptr || in_pick_type == hero_enum::pick_type::NONE) return false;
  return open(popup::HERO_SELECT_OVERVIEW, in_info, in_pick_type, in_is_free);
}

bool hero_mgr::show_pick_multi_result(const std::vector<hero_index>& in_list) const {
  if (in_list.empty()) return false;
  return open(popup::HERO_PICK_MULTI_RESULT, in_list);
}

bool hero_mgr::show_overview_list(const std::vector<std::shared_ptr<hero_data>>* in_list, int32_t in_index) const {
  if (in_list == nullptr || in_list->empty()) return false;
  // Dereferenced so that the any holds a copy of the vector and not the caller's pointer; the rows
  // inside are still shared.
  return open(popup::HERO_OVERVIEW_LIST, *in_list, in_index);
}

bool hero_mgr::show_detail(hero_info* in_info) const {
  if (in_info == nullptr) return false;
  return open(popup::HERO_DETAIL, in_info);
}

bool hero_mgr::show_pick_free(hero_enum::pick_type in_pick_type) const {
  if (in_pick_type == hero_enum::pick_type::NONE) return false;
  return open(popup::HERO_PICK_FREE, in_pick_type);
}

bool hero_mgr::show_review(hero_info* in_info) const {
  if (in_info == nullptr) return false;
  return open(popup::HERO_REVIEW, in_info);
}

// ---- events with guards ------------------------------------------------------

bool hero_mgr::dispatch_cooltime_set(team_type in_team, hero_index in_hero, int32_t in_sec) {
  return !no_unit(in_team, in_hero) && event_cooltime_set.dispatch(in_team, in_hero, in_sec);
}

bool hero_mgr::dispatch_hp_set(team_type in_team, hero_index in_hero, int32_t in_hp, int32_t in_hp_max,
                               int32_t in_hp_prev) {
  // Only team and hero are checked; the three hp values go out as given, zero included.
  return !no_unit(in_team, in_hero) && event_hp_set.dispatch(in_team, in_hero, in_hp, in_hp_max, in_hp_prev);
}

bool hero_mgr::dispatch_hp_type_set(team_type in_team, hero_index in_hero, unit_enum::hp_gauge_type in_type) {
  return !no_unit(in_team, in_hero) && event_hp_type_set.dispatch(in_team, in_hero, in_type);
}

bool hero_mgr::dispatch_select_root(hero_index in_hero) {
  return in_hero != hero_enum::NONE && event_select_root.dispatch(in_hero);
}

bool hero_mgr::dispatch_select_change(int32_t in_offset) {
  return in_offset != 0 && event_select_change.dispatch(in_offset);
}

bool hero_mgr::dispatch_curse_set(team_type in_team, hero_index in_hero, int32_t in_value, int32_t in_max) {
  return !no_unit(in_team, in_hero) && event_curse_set.dispatch(in_team, in_hero, in_value, in_max);
}

bool hero_mgr::dispatch_curse_visible(team_type in_team, hero_index in_hero, bool in_visible) {
  return !no_unit(in_team, in_hero) && event_curse_visible.dispatch(in_team, in_hero, in_visible);
}

bool hero_mgr::dispatch_pick(hero_index in_hero, hero_enum::pick_type in_pick_type, bool in_is_free) {
  return in_hero != hero_enum::NONE && event_pick.dispatch(in_hero, in_pick_type, in_is_free);
}

bool hero_mgr::dispatch_buff_visible(team_type in_team, hero_index in_hero, int32_t in_buff, bool in_visible) {
  return in_buff != -1 && !no_unit(in_team, in_hero) && event_buff_visible.dispatch(in_team, in_hero, in_buff, in_visible);
}

bool hero_mgr::dispatch_skill_use(team_type in_team, hero_index in_hero) {
  return !no_unit(in_team, in_hero) && event_skill_use.dispatch(in_team, in_hero);
}

bool hero_mgr::dispatch_review_score_refresh(hero_index in_hero, float in_score) {
  // A score of 0 passes. NaN is refused together with the negative values, because the comparison
  // is false for it.
  return in_hero != hero_enum::NONE && in_score >= 0.0f && event_review_score_refresh.dispatch(in_hero, in_score);
}

bool hero_mgr::dispatch_review_refresh(hero_index in_hero, const hero_review_list* in_list) {
  return in_hero != hero_enum::NONE && in_list != nullptr && event_review_refresh.dispatch(in_hero, in_list);
}

bool hero_mgr::dispatch_revival(team_type in_team, hero_index in_hero) {
  return !no_unit(in_team, in_hero) && event_revival.dispatch(in_team, in_hero);
}

bool hero_mgr::dispatch_compose_select(hero_index in_hero, int32_t in_count) {
  // A count of 0 is still announced; only negative counts are refused.
  return in_hero != hero_enum::NONE && in_count >= 0 && event_compose_select.dispatch(in_hero, in_count);
}

}  // namespace ns_unit::hero
