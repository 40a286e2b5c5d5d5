/*
 * Turns an ability entry into queued summons. The unit form and the card form first reduce the
 * maker to a summon_maker_facts, so the path they share needs no living unit. That path reads the
 * summon data by the entry's index, branches on monster or battlefield object and ends in
 * make_summons, which tests the entry and the limit, fixes a place and queues work for each
 * record. Counting, removing and building go through functions held in ability_engine_links;
 * unless all four are set, nothing is summoned.
 */
#include "combat/util_ability_use_make.h"

#include "abilities/ability_container.h"
#include "combat/ability_frame_schedule.h"
#include "combat/skill_obj_mgr.h"
#include "combat/util_ability.h"
#include "combat/util_summon_make.h"
#include "frame/battle_mgr.h"
#include "frame/scene_mgr.h"
#include "frame/team_abstract.h"
#include "units/unit.h"
#include "units/unit_local_data.h"
#include "units/unit_mgr.h"

namespace ns_unit {

namespace {

const ability_engine_links& links() { return ability_engine_links::instance(); }

bool is_cinema_battle() {
  const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
  return scenes != nullptr && scenes->is_current_scene_cinema_battle();
}

// A missing row and a negative stored position both become GROUND, so a negative value never
// reaches the height calculation as the summon's own layer.
unit_enum::pos_type summon_pos_type(unit_enum::unit_type in_type, int32_t in_index) {
  const unit_local_data* row = unit_mgr::instance().get_unit_local_data(in_type, in_index);
  const int32_t pos = row != nullptr ? row->pos_type() : -1;
  return pos >= 0 ? static_cast<unit_enum::pos_type>(pos) : unit_enum::pos_type::GROUND;
}

// data() is read here without a test, so the caller must have checked it, as the unit form of
// use_make does. A null stat is let through and refused later in make_summons.
summon_maker_facts facts_of(unit& in_unit) {
  summon_maker_facts facts;
  facts.stat = in_unit.stat();
  facts.ability_data = util_ability::abilities_of(&in_unit);
  facts.squad_id = in_unit.squad_id();
  facts.maker_id = in_unit.id();
  facts.team = static_cast<ns_team::team_enum::team_type>(in_unit.team_for_find_target());
  facts.pos_type = in_unit.data()->pos_type();
  facts.right = in_unit.right();
  facts.left = in_unit.left();
  facts.y = in_unit.y();
  facts.lv = in_unit.lv();
  facts.awakening = in_unit.data()->awakening_lv();
  facts.transcedence = in_unit.data()->transcedence_lv();
  facts.star = in_unit.data()->star();
  return facts;
}

}  // namespace

bool util_ability_use_make::use_make(unit* in_unit, const ns_ability::ability_stat_data* in_ability_stat_data,
                                     const info_list& in_additional_info_list) const {
  if (in_unit == nullptr || in_unit->data() == nullptr || in_ability_stat_data == nullptr) return false;
  // The facts are a temporary that ends with this call, so the work queued in make_summons must
  // not refer to them.
  return use_make(in_ability_stat_data, facts_of(*in_unit), in_additional_info_list);
}

bool util_ability_use_make::use_make(const ns_ability::ability_stat_data* in_ability_stat_data,
                                     const summon_maker_facts& in_maker,
                                     const info_list& in_additional_info_list) const {
  if (in_ability_stat_data == nullptr) return false;
  const auto summon = util_summon_make().make_summon_data(in_ability_stat_data->index());
  if (!summon) return false;
  if (summon->unit_type() == unit_enum::GAME_OBJ)
    return make_game_obj(in_ability_stat_data, in_maker, summon->unit_index(), summon->count(), summon->max_count(),
                         summon->is_appear_forward());
  if (summon->unit_type() == unit_enum::MONSTER)
    return make_monster(in_ability_stat_data, in_maker, summon->unit_index(), summon->count(), summon->max_count(),
                        summon->is_appear_forward(), in_additional_info_list);
  return false;
}

// Finds where a card's summons appear: at the hero of that index if it stands on the side, else at
// the first unit of the side's list, else at the camera centre. io_maker is written only on
// success, so on false the caller's facts are unchanged.
bool util_ability_use_make::place_of_card(const ability_hero_facts& in_hero, ns_team::team_enum::team_type in_team,
                                          summon_maker_facts& io_maker) {
  const ns_team::util_team_abstract* side = battle_mgr::instance().get_util_team(in_team);
  if (side == nullptr) return false;
  unit* place = side->get_unit_using_type(unit_enum::HERO, in_hero.hero_index, -1);
  if (place == nullptr || place->is_dead()) {
    const std::vector<unit*> alive = side->get_unit_list(nullptr, false, nullptr, 0.0f, false);
    place = alive.empty() ? nullptr : alive.front();
  }
  // A unit without data falls through to the camera, since its position type cannot be read.
  if (place != nullptr && place->data() != nullptr) {
    io_maker.pos_type = place->data()->pos_type();
    io_maker.left = place->left();
    io_maker.right = place->right();
    io_maker.y = place->y();
    return true;
  }
  const auto centre = links().camera_center_x ? links().camera_center_x() : std::nullopt;
  if (!centre) return false;
  // No position type: the summon's own layer decides its height.
  io_maker.pos_type = static_cast<unit_enum::pos_type>(-1);
  // Left and right collapse to one point, as there is no body whose edges could be used.
  io_maker.left = io_maker.right = *centre;
  io_maker.y = CAMERA_POS_Y;
  return true;
}

bool util_ability_use_make::use_make_using_card(const ability_hero_facts* in_hero_info,
                                                const ns_ability::ability_stat_data* in_ability_stat_data,
                                                ns_team::team_enum::team_type in_team) const {
  if (in_hero_info == nullptr || in_ability_stat_data == nullptr) return false;
  summon_maker_facts maker;
  // The place may be lent by another unit, but the stats and levels below are those of the card's
  // hero.
  if (!place_of_card(*in_hero_info, in_team, maker)) return false;
  maker.stat = in_hero_info->stat;
  // Cards share one id, so check_limit counts and removes a side's card summons by type and index,
  // whichever card asked for them.
  maker.squad_id = maker.maker_id = MAKER_ID_CARD;
  maker.team = in_team;
  maker.lv = in_hero_info->lv;
  maker.awakening = in_hero_info->awakening;
  maker.transcedence = in_hero_info->transcedence;
  maker.star = in_hero_info->star;
  return use_make(in_ability_stat_data, maker, {});
}

bool util_ability_use_make::make_monster(const ns_ability::ability_stat_data* in_ability_stat_data,
                                         const summon_maker_facts& in_maker, int32_t in_monster_index,
                                         int32_t in_count, int32_t in_max_count, bool in_is_appear_forward,
                                         const info_list& in_additional_info_list) const {
  // Only monster 66 gets the attack bonus, and only from a maker with abilities; other monsters
  // carry 0.
  const bool is_mini = in_monster_index == MONSTER_MARTIN_MINI && in_maker.ability_data != nullptr;
  const float attack_add =
      is_mini ? in_maker.ability_data->get_ratio(ns_ability::ability_enum::MARTIN_MINI_ATK_ADD, false) : 0.0f;
  return make_summons(in_ability_stat_data, in_maker,
                      {unit_enum::MONSTER, in_monster_index, in_count, in_max_count, in_is_appear_forward, attack_add,
                       true},
                      in_additional_info_list);
}

bool util_ability_use_make::make_game_obj(const ns_ability::ability_stat_data* in_ability_stat_data,
                                          const summon_maker_facts& in_maker, int32_t in_game_obj_index,
                                          int32_t in_count, int32_t in_max_count, bool in_is_appear_forward) const {
  // A ghost carries one ghost record: unit type HERO, unit index 1, attack ratio 0.
  const info_list ghost = {unit_enum::HERO, 1, 0};
  // An index other than GAME_OBJ_GHOST gets an empty list, so the ghost record cannot reach
  // another object.
  return make_summons(in_ability_stat_data, in_maker,
                      {unit_enum::GAME_OBJ, in_game_obj_index, in_count, in_max_count, in_is_appear_forward, 0.0f,
                       false},
                      in_game_obj_index == GAME_OBJ_GHOST ? ghost : info_list{});
}

// Decides whether an order may go ahead. One that fills the limit by itself replaces the old
// summons: with count 3 and limit 3 the present ones are removed first. A smaller one leaves them
// alone and needs a free place: with count 1 and limit 3 it passes at 2 present and is refused at
// 3. The links are called untested, so the caller must check them before.
bool util_ability_use_make::check_limit(const summon_maker_facts& in_maker, const summon_order& in_order) {
  if (in_order.count >= in_order.max_count) {
    links().remove_summons(in_maker.team, in_order.type, in_order.index, in_maker.maker_id);
    return true;
  }
  return links().count_summons(in_maker.team, in_order.type, in_order.index, in_maker.maker_id) < in_order.max_count;
}

bool util_ability_use_make::make_summons(const ns_ability::ability_stat_data* in_entry,
                                         const summon_maker_facts& in_maker, const summon_order& in_order,
                                         const info_list& in_additional_info_list) const {
  // These tests stand before check_limit because that can remove existing summons; an entry that
  // is not ready must not cost the maker the ones it has.
  if (in_order.count <= 0 || in_order.max_count <= 0 || in_order.index == -1 || in_entry == nullptr ||
      in_maker.stat == nullptr || !in_entry->is_enable_use(0.0f, false))
    return false;
  const ability_engine_links& l = links();
  if (!l.count_summons || !l.remove_summons || !l.make_summon_record || !l.make_summon_unit) return false;
  if (!check_limit(in_maker, in_order)) return false;
  float x = in_order.is_appear_forward ? unit_mgr::new_pos_x_from_unit_forward(in_maker.team, in_maker.right, in_maker.left)
                                       : unit_mgr::new_pos_x_from_unit_back(in_maker.team, in_maker.right, in_maker.left);
  float base_y = in_maker.y;
  // Only monsters ask for the cinema place, which replaces both coordinates worked out from the
  // maker.
  if (in_order.use_cinema_place && is_cinema_battle()) {
    x = CINEMA_POS_X;
    base_y = CINEMA_POS_Y;
  }
  const unit_enum::pos_type own_pos = summon_pos_type(in_order.type, in_order.index);
  summon_record_args args{in_order.type, in_order.index, &in_maker, in_order.attack_add_ratio, in_entry->duration(),
                          in_additional_info_list};
  // Counts the records really built, so a null one leaves no gap in the delays: if the second of
  // three fails, the third takes number 1.
  size_t made = 0;
  for (int32_t i = 0; i < in_order.count; ++i) {
    const float y = unit_mgr::new_pos_y_when_summon(base_y, i, in_maker.pos_type, own_pos);
    std::shared_ptr<unit_make_data> record = l.make_summon_record(args);
    if (record == nullptr) continue;
    // The work can run after this call has returned, so it holds copies of the team and place, and
    // the shared pointer keeps the record alive.
    schedule_ability_work(ns_timer::timer_enum::SKILL_MAKE_OBJ, ns_skill_obj::skill_obj_mgr::frame_delay(made++),
                          [team = in_maker.team, record, x, y] {
                            // Tested again because the link may have been cleared between queuing
                            // and running.
                            if (links().make_summon_unit) links().make_summon_unit(team, record, x, y);
                          });
  }
  // True means the order was accepted; the units appear when the work runs.
  return true;
}

}  // namespace ns_unit
