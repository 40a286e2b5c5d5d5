/*
 * Owns the two sides of a battle as a pair that is made and released together, and passes battle
 * events on to their listeners. Sides, stores and the side of a unit are reached through function
 * pointers installed beforehand, so init_team fails until its two factories are set. Scene
 * questions go to the scene manager on each call and are not cached here. The setters for the auto
 * choice and the sleep mode compare, store, then notify, while reset changes fields silently. The
 * dispatch methods return whether an event went out, not what its handlers answered.
 */
#include "frame/battle_mgr.h"

#include "frame/scene_mgr.h"

#include "frame/game_event_mgr.h"

namespace {

using ns_team::team_enum;

// Calls a store link for the side: the enemy's for ENEMY_TEAM, mine for
// MY_TEAM, nothing for any other value or an unset link.
template <class Store>
Store* side_store(battle_mgr::team_type in_team, Store* (*in_my)(), Store* (*in_enemy)()) {
    Store* (*link)() = nullptr;
    // Two separate tests leave link null for NONE and END, so those get no store. This differs
    // from util_team, where whatever is not MY_TEAM means the enemy.
    if (in_team == team_enum::MY_TEAM) link = in_my;
    if (in_team == team_enum::ENEMY_TEAM) link = in_enemy;
    return link != nullptr ? link() : nullptr;
}

}  // namespace

bool battle_mgr::init_team() {
    // One existing side is enough to refuse. Assigning over a held unique_ptr would destroy the
    // old side without the dispose call that dispose_team makes.
    if (my_team_ || enemy_team_) return false;
    // Both factories are checked before either runs, so an unset link cannot leave one side made
    // alone.
    if (team_links_.make_my_team == nullptr || team_links_.make_enemy_team == nullptr) return false;
    auto my = team_links_.make_my_team();
    auto enemy = team_links_.make_enemy_team();
    if (!my || !enemy) {
        // Never report sides that were not both made.
        if (my) my->dispose();
        if (enemy) enemy->dispose();
        return false;
    }
    // The fields are filled only once both sides exist, so a factory that asks for my_team() while
    // running gets null.
    my_team_ = std::move(my);
    enemy_team_ = std::move(enemy);
    return true;
}

bool battle_mgr::dispose_team() {
    // Taken out of the fields first, so a side's dispose sees no sides.
    auto my = std::move(my_team_);
    auto enemy = std::move(enemy_team_);
    // Both dispose calls finish before either object is deleted; the local pointers delete them on
    // return, enemy first.
    if (my) my->dispose();
    if (enemy) enemy->dispose();
    return true;
}

bool battle_mgr::reset() {
    dead_all_team_ = team_enum::NONE;
    // Written straight to the field because set_auto_type would raise the refresh event. The
    // sides, the links and the sleep mode are left as they are.
    auto_type_ = game_enum::NEXT_NONE;
    return true;
}

bool battle_mgr::reset_units_state() {
    // Uses util_team, not get_util_team, so the units are idled in whatever scene is current.
    for (bool is_my : {true, false})
        if (ns_team::util_team_abstract* util = util_team(is_my)) util->set_state_idle();
    return true;
}

ns_unit::hero::hero_info_mgr* battle_mgr::get_hero_info_mgr(team_type in_team) const {
    return side_store(in_team, store_links_.hero_info_mgr_my, store_links_.hero_info_mgr_enemy);
}

ns_unit::soldier::soldier_info_mgr* battle_mgr::get_soldier_info_mgr(team_type in_team) const {
    return side_store(in_team, store_links_.soldier_info_mgr_my, store_links_.soldier_info_mgr_enemy);
}

ns_soldier_equip::soldier_equip_info_mgr* battle_mgr::get_soldier_equip_info_mgr(team_type in_team) const {
    return side_store(in_team, store_links_.soldier_equip_info_mgr_my,
                      store_links_.soldier_equip_info_mgr_enemy);
}

bool battle_mgr::is_cpu(team_type in_team) const {
    // With no scene manager in_pvp_scene() is false, so ENEMY_TEAM then counts as the computer.
    return in_team == team_enum::ENEMY_TEAM && !in_pvp_scene();
}

void battle_mgr::set_auto_type(game_enum::auto_type in_type) {
    if (in_type == auto_type_) return;
    // Stored before the dispatch, so a handler that reads auto_type() sees the new value and one
    // that sets the same value again stops at the check above.
    auto_type_ = in_type;
    event_auto_type_refresh.dispatch(in_type);
}

bool battle_mgr::is_auto_enabled() const {
    // A range test, so the five active enumerators must stay contiguous: 1 and 5 pass, 0 and 6 do
    // not.
    return auto_type_ >= game_enum::NEXT_LV_LAST_LV_REPEAT && auto_type_ <= game_enum::NEXT_STAGE_BRANCH_MOVE;
}

void battle_mgr::set_is_sleep_mode(bool in_is_sleep_mode) {
    if (in_is_sleep_mode == is_sleep_mode_) return;
    is_sleep_mode_ = in_is_sleep_mode;
    game_event_mgr::instance().dispatch_sleep_mode_visible(in_is_sleep_mode);
}

bool battle_mgr::dispatch_unit_add(ns_unit::unit* in_unit) { return event_unit_add.dispatch(in_unit); }

bool battle_mgr::dispatch_unit_dead(unit_type in_unit_type, int32_t in_unit_index, team_type in_team,
                                    ns_frame::vec2 in_unit_pos, ns_frame::vec2 in_unit_center_pos,
                                    int32_t in_unit_id, int32_t in_squad_id) {
    if (event_unit_dead.empty()) return false;
    const ns_unit::unit_dead_data data(in_unit_type, in_unit_index, in_team, in_unit_pos, in_unit_center_pos,
                                       in_unit_id, in_squad_id);
    // Handlers receive a reference to this local record and must copy it to keep it. Their bool
    // results do not affect the answer.
    return event_unit_dead.dispatch(data);
}

bool battle_mgr::dispatch_boss_gauge_init(ns_unit::unit* in_unit) {
    if (in_unit == nullptr || unit_links_.unit_team == nullptr) return false;
    if (unit_links_.unit_team(in_unit) != team_enum::ENEMY_TEAM) return false;
    return event_boss_gauge_init.dispatch(in_unit);
}

bool battle_mgr::dispatch_boss_gauge_refresh(ns_unit::unit* in_unit) {
    // Unlike the init event, a refresh has no side test, so a unit of MY_TEAM is passed on too.
    if (in_unit == nullptr) return false;
    return event_boss_gauge_refresh.dispatch(in_unit);
}

bool battle_mgr::dispatch_reward_make(float in_x, float in_y, bool in_is_boss, bool in_is_last_monster,
                                      unit_type in_unit_type, int32_t in_unit_index) {
    return event_reward_make.dispatch(in_x, in_y, in_is_boss, in_is_last_monster, in_unit_type, in_unit_index);
}

bool battle_mgr::dispatch_joker_change_select(hero_index in_hero_index) {
    if (in_hero_index == -1) return false;
    return event_joker_change_select.dispatch(in_hero_index);
}

bool battle_mgr::dispatch_joker_change_cancel() { return event_joker_change_cancel.dispatch(); }

bool battle_mgr::dispatch_joker_change_succ(team_type in_team, hero_index in_src_index,
                                            hero_index in_joker_index) {
    // Only -1 is refused; equal source and joker indexes go through.
    if (in_team == -1 || in_src_index == -1 || in_joker_index == -1) return false;
    return event_joker_change_succ.dispatch(in_team, in_src_index, in_joker_index);
}

bool battle_mgr::dispatch_scroll_manual_start() { return event_scroll_manual_start.dispatch(); }

bool battle_mgr::dispatch_scroll_manual_end() { return event_scroll_manual_end.dispatch(); }

bool battle_mgr::dispatch_auto_type_refresh(game_enum::auto_type in_type) {
    // Raises the event without storing or comparing the value, so auto_type() may differ from what
    // listeners hear.
    return event_auto_type_refresh.dispatch(in_type);
}

bool battle_mgr::dispatch_auto_select_sub_hide() { return event_auto_select_sub_hide.dispatch(); }

bool battle_mgr::dispatch_auto_select_visible(bool in_is_visible) {
    return event_auto_select_visible.dispatch(in_is_visible);
}

bool battle_mgr::in_battle_scene() const {
    const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
    return scenes != nullptr && scenes->is_current_scene_battle();
}

bool battle_mgr::in_pvp_scene() const {
    const ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance();
    return scenes != nullptr && scenes->is_current_scene_pvp();
}
