/*
 * Keeps one hero's growth numbers consistent: stars and the three growth levels give the level
 * cap, the cap limits experience, and experience gives the level. Loading runs this whole chain,
 * while the setters run the part that depends on the value they change. The stat refresh overloads
 * lead into the full form, which packs the hero's state into a request for the linked stat
 * pipeline. That pipeline writes into objects the hero owns.
 */
#include "heroes/hero_info.h"

#include <algorithm>
#include <climits>
#include <string>
#include <string_view>

#include "engine/diagnostics.h"
#include "frame/scene_mgr.h"
#include "frame/server_range.h"
#include "heroes/hero_links.h"
#include "heroes/hero_local_data.h"
#include "heroes/unit_level_mgr.h"

namespace ns_unit::hero {

namespace {

const unit_level_mgr& levels() { return unit_level_mgr::instance(); }

int32_t held(std::string_view in_what, int32_t in_value, int32_t in_min, int32_t in_max) {
  return server_range::held(hero_info::TAG, in_what, in_value, in_min, in_max);
}

}  // namespace

hero_info::hero_info(hero_enum::index in_index, team_type in_team) : index_e_(in_index), team_(in_team) {
  init_nonserialized_items();
  // Without a table row the hero keeps the initial values: level 1, cap 0 and empty stats.
  set_after_load();
}

bool hero_info::load_from_server(int32_t in_exp, int32_t in_star, int32_t in_awakening, int32_t in_gold_awakening,
                                 int32_t in_transcedence, int32_t in_card, int32_t in_injury, bool in_is_new) {
  // The growth levels drive loops over the growth table and the cap's sum:
  // each is held to its range here. A star outside it is repaired to 1 below.
  const int32_t exp = held("experience", in_exp, 0, INT32_MAX);
  exp_e_.set_value(exp, true);
  // Previous and current experience start equal, so a load does not look like a level gain.
  prev_exp_e_.set_value(exp, true);
  star_e_.set_value(in_star, true);
  awakening_e_.set_value(held("awakening level", in_awakening, 0, hero_enum::AWAKENING_MAX), true);
  gold_awakening_e_.set_value(held("gold awakening level", in_gold_awakening, 0, hero_enum::GOLD_AWAKENING_MAX),
                              true);
  transcedence_e_.set_value(held("transcendence level", in_transcedence, 0, hero_enum::TRANSCEDENCE_MAX), true);
  injury_cooltime_e_.set_value(in_injury, true);
  card_e_.set_value(held("card count", in_card, 0, INT32_MAX), true);
  is_new_ = in_is_new;
  set_after_load();
  return true;
}

bool hero_info::set_after_load() {
  // Checked before anything is reset, so a failure leaves the present stats and level as they
  // were.
  const auto row = local_data::instance().get_data_using_index(index());
  if (!row || row->base_stat() == nullptr) return false;
  // Replaces the stat and ability objects, so pointers taken earlier from the getters are no
  // longer valid after this call.
  init_nonserialized_items();
  stat_->set_using_base_stat(row->base_stat());
  // The order matters: the cap needs a valid star, the experience cut needs the cap, and the level
  // needs the cut experience.
  check_exception_star();
  refresh_lv_max();
  // A row beyond the cap ends at the cap's start, as the setter would cut it.
  check_exception_exp();
  // The reset above set the previous experience to 0, which would read as a gain from level 1.
  reset_prev_exp();
  refresh_lv();
  return true;
}

void hero_info::init_nonserialized_items() {
  prev_exp_e_.set_value(0, true);
  lv_e_.set_value(1, true);
  lv_max_e_.set_value(0, true);
  stat_ = std::make_unique<ns_unit::unit_stat>();
  stat_->set_unit_name(hero_enum::str_index(index()));
  ability_data_ = std::make_unique<ns_ability::ability_container>();
}

int32_t hero_info::prev_lv() const { return levels().get_level(unit_enum::HERO, prev_exp()); }

void hero_info::set_exp(int32_t in_value) {
  if (in_value < 0) return;
  // Saved before the write so that the previous level can still be derived after a gain.
  prev_exp_e_.set_value(exp(), true);
  exp_e_.set_value(in_value, true);
  // Cut first, then derive the level. With a cap of 40, experience beyond the start of level 40
  // falls back to that start and is lost.
  check_exception_exp();
  refresh_lv();
}

void hero_info::set_lv(int32_t in_value) {
  if (in_value < 1) return;
  // Changes the level alone; the next refresh derives it from experience again and overwrites this
  // value.
  lv_e_.set_value(in_value, true);
  check_exception_lv();
}

void hero_info::set_star(int32_t in_value) {
  if (in_value < 1 || in_value > hero_enum::STAR_MAX) return;
  star_e_.set_value(in_value, true);
  // Only the cap follows. Level and experience are not cut here, so a caller that lowers the star
  // has to run the combined check itself.
  refresh_lv_max();
}

void hero_info::set_growth(encrypt_obj_int& io_holder, int32_t in_value, const char* in_what, int32_t in_max) {
  if (in_value < 0) return;
  io_holder.set_value(held(in_what, in_value, 0, in_max), true);
  refresh_lv_max();
}

void hero_info::set_card(int32_t in_value) {
  if (in_value < 0) return;
  card_e_.set_value(in_value, true);
}

void hero_info::refresh_lv_max() {
  // 64 bits: server values are taken as they come, and a wild one must not wrap.
  const int64_t cap = int64_t{star()} * hero_enum::MAX_LV_ADD_USING_STAR +
                      int64_t{awakening()} * hero_enum::MAX_LV_ADD_USING_AWAKENING +
                      int64_t{gold_awakening()} * hero_enum::MAX_LV_ADD_USING_GOLD_AWAKENING +
                      int64_t{transcedence()} * hero_enum::MAX_LV_ADD_USING_TRANSCEDENCE;
  // Five stars, one awakening and ten gold awakenings give 50 + 10 + 30 = 90. The clamp keeps the
  // narrowing to 32 bits from changing the sign.
  lv_max_e_.set_value(static_cast<int32_t>(std::clamp<int64_t>(cap, INT32_MIN, INT32_MAX)), true);
}

void hero_info::refresh_lv() { set_lv(levels().get_level(unit_enum::HERO, exp())); }

// Like the other checks, returns true when it had to repair something. It writes the star
// directly, so the cap has to be refreshed afterwards.
bool hero_info::check_exception_star() {
  if (star() >= 1 && star() <= hero_enum::STAR_MAX) return false;
  engine::report(TAG, "star " + std::to_string(star()) + " is out of 1.." + std::to_string(hero_enum::STAR_MAX) +
                          "; taken as 1");
  star_e_.set_value(1, true);
  return true;
}

bool hero_info::check_exception_exp() {
  const int32_t limit = levels().get_exp(unit_enum::HERO, lv_max());
  // A negative limit means the level table has no experience for this cap; the value is then left
  // alone.
  if (limit < 0 || exp() <= limit) return false;
  exp_e_.set_value(limit, true);
  return true;
}

bool hero_info::check_exception_lv() {
  if (lv() <= lv_max()) return false;
  lv_e_.set_value(lv_max(), true);
  return true;
}

bool hero_info::check_exception() {
  // Both results are taken before they are combined: a direct "or" of the calls would skip the
  // level repair once the experience was repaired.
  const bool exp_repaired = check_exception_exp();
  const bool lv_repaired = check_exception_lv();
  return exp_repaired || lv_repaired;
}

bool hero_info::refresh_stat(bool in_is_force, int32_t in_scene, int32_t in_lv, int32_t in_unit_id,
                             const std::string& in_unit_name, bool in_use_global_buff, ns_unit::unit* in_battle_unit) {
  if (!stat_ || !ability_data_ || in_scene == -1) return false;
  // Stats already computed for this scene are kept unless forced; resetting the stored scene to -1
  // also lets the next call through.
  if (!in_is_force && in_scene == refresh_stat_dungeon_index_) return false;
  refresh_stat_dungeon_index_ = in_scene;
  stat_->set_unit_name(in_unit_name);
  ability_data_->set_unit_name(in_unit_name);
  const hero_links& links = hero_links::instance();
  if (!links.has_wear_store || !links.has_wear_store(team_)) return false;
  if (!links.refresh_stat) return false;
  hero_stat_request request;
  request.hero_index = index();
  // The request borrows both objects, which stay owned by the hero.
  request.stat = stat_.get();
  request.ability_data = ability_data_.get();
  // A level below 1 asks for the hero's own level; the scene overload passes -1 for this.
  request.lv = in_lv < 1 ? lv() : in_lv;
  request.star = star();
  request.awakening = awakening();
  request.transcedence = transcedence();
  request.scene = in_scene;
  request.team = team_;
  request.unit_id = in_unit_id;
  request.use_global_buff = in_use_global_buff;
  request.battle_unit = in_battle_unit;
  return links.refresh_stat(request);
}

bool hero_info::refresh_stat(bool in_is_force, int32_t in_scene) {
  const hero_links& links = hero_links::instance();
  if (in_scene == -1 || !links.has_party_store || !links.has_party_store(team_)) return false;
  // With no party link the hero counts as outside the party and gets no global buffs.
  const bool in_party = links.is_party && links.is_party(team_, in_scene, index());
  return refresh_stat(in_is_force, in_scene, -1, -1, hero_enum::str_index(index()), in_party, nullptr);
}

bool hero_info::refresh_stat(bool in_is_force) {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  const hero_links& links = hero_links::instance();
  // The scene manager may be absent, and the last line reads from it.
  if (scenes == nullptr || !links.has_party_store || !links.has_party_store(team_)) return false;
  return refresh_stat(in_is_force, scenes->current_battle_scene_index_for_party());
}

}  // namespace ns_unit::hero
