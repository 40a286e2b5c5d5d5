#pragma once
// battle_mgr: the context of the current battle and what outlives one battle
// scene. It holds the two sides (made by `init_team`, released by
// `dispose_team`), finds each side's stores of heroes, soldiers and soldier
// slots, tells whether a side is played by the computer, keeps the
// auto-progress choice, the sleep mode and the side wiped out at once, and
// carries 13 battle events with the hub's semantics: handlers run in
// subscription order, a dispatch answers false and calls nothing when nobody
// listens (or when its condition fails) and true otherwise.
//
// The sides, their utilities, the stores, the scene queries and the unit's
// side belong to higher subsystems; each fills its part of the links below
// once at start-up. A link left unset answers as "absent": no side, no store,
// not a battle scene, not a PvP scene, a unit of no side.
//
// A single instance created on first use, never destroyed. Main thread only.

#include <cstdint>
#include <memory>

#include "frame/battle_enums.h"
#include "frame/frame_types.h"
#include "frame/game_enum.h"
#include "frame/multicast_event.h"
#include "frame/shared_enums.h"
#include "frame/team_abstract.h"
#include "frame/unit_dead_data.h"

namespace ns_unit {
class unit;
}
namespace ns_unit::hero {
class hero_info_mgr;
}
namespace ns_unit::soldier {
class soldier_info_mgr;
}
namespace ns_soldier_equip {
class soldier_equip_info_mgr;
}

class battle_mgr {
public:
    using team_type = ns_team::team_enum::team_type;
    using unit_type = ns_unit::unit_enum::unit_type;
    using hero_index = ns_unit::hero::hero_enum::index;

    // The two sides and their utilities (battle scene framework).
    struct team_links {
        std::unique_ptr<ns_team::team_abstract> (*make_my_team)() = nullptr;
        std::unique_ptr<ns_team::team_abstract> (*make_enemy_team)() = nullptr;
        ns_team::util_team_abstract* (*util_team_my)() = nullptr;
        ns_team::util_team_abstract* (*util_team_enemy)() = nullptr;
    };
    // The per-side stores (heroes and soldiers), single instances.
    struct store_links {
        ns_unit::hero::hero_info_mgr* (*hero_info_mgr_my)() = nullptr;
        ns_unit::hero::hero_info_mgr* (*hero_info_mgr_enemy)() = nullptr;
        ns_unit::soldier::soldier_info_mgr* (*soldier_info_mgr_my)() = nullptr;
        ns_unit::soldier::soldier_info_mgr* (*soldier_info_mgr_enemy)() = nullptr;
        ns_soldier_equip::soldier_equip_info_mgr* (*soldier_equip_info_mgr_my)() = nullptr;
        ns_soldier_equip::soldier_equip_info_mgr* (*soldier_equip_info_mgr_enemy)() = nullptr;
    };
    // The side a battle unit belongs to (battle units).
    struct unit_links {
        team_type (*unit_team)(const ns_unit::unit* in_unit) = nullptr;
    };

    using delegate_unit_add = void(ns_unit::unit*);
    using delegate_unit_dead = bool(const ns_unit::unit_dead_data&);
    using delegate_boss_gauge_init = void(ns_unit::unit*);
    using delegate_boss_gauge_refresh = void(ns_unit::unit*);
    using delegate_reward_make = void(float, float, bool, bool, unit_type, int32_t);
    using delegate_joker_change_select = void(hero_index);
    using delegate_joker_change_cancel = void();
    using delegate_joker_change_succ = void(team_type, hero_index, hero_index);
    using delegate_scroll_manual_start = void();
    using delegate_scroll_manual_end = void();
    using delegate_auto_type_refresh = void(game_enum::auto_type);
    using delegate_auto_select_sub_hide = void();
    using delegate_auto_select_visible = void(bool);

    // Inline: battle code asks for the context millions of times a fight.
    static battle_mgr& instance() {
        static battle_mgr mgr;
        return mgr;
    }
    battle_mgr(const battle_mgr&) = delete;
    battle_mgr& operator=(const battle_mgr&) = delete;

    void set_team_links(const team_links& in_links) { team_links_ = in_links; }
    void set_store_links(const store_links& in_links) { store_links_ = in_links; }
    void set_unit_links(const unit_links& in_links) { unit_links_ = in_links; }
    const team_links& current_team_links() const { return team_links_; }
    const store_links& current_store_links() const { return store_links_; }
    const unit_links& current_unit_links() const { return unit_links_; }
    // What the scene manager says of the current scene; false without one.
    bool in_battle_scene() const;
    bool in_pvp_scene() const;

    // Does nothing.
    void init() {}
    // Makes my team and the enemy team. False, changing nothing, while either
    // side exists, and false (no side kept) when a side cannot be made.
    bool init_team();
    // Disposes both sides (a missing one is skipped) and forgets them; true.
    bool dispose_team();
    // dead_all_team := NONE, auto_type := NEXT_NONE, raising nothing; true.
    bool reset();
    // Puts every unit of both sides into its idle state; true.
    bool reset_units_state();

    // The sides; null outside battle scenes. Inline, like the side
    // utilities below: the target look-ups ask for them every unit-frame.
    ns_team::team_abstract* my_team() const { return in_battle_scene() ? my_team_.get() : nullptr; }
    ns_team::team_abstract* enemy_team() const { return in_battle_scene() ? enemy_team_.get() : nullptr; }
    // MY_TEAM: my team; any other value: the enemy team. Null outside battle scenes.
    ns_team::team_abstract* get_team(team_type in_team) const {
        return in_battle_scene() ? side(in_team == ns_team::team_enum::MY_TEAM) : nullptr;
    }
    // MY_TEAM: the enemy team; any other value: my team. Null outside battle scenes.
    ns_team::team_abstract* get_opponent_team(team_type in_team) const {
        return in_battle_scene() ? side(in_team != ns_team::team_enum::MY_TEAM) : nullptr;
    }
    // A unit's side and its opponents as get_team and get_opponent_team give
    // them, with one look at the scene: a target look-up asks for both every unit-frame.
    struct side_pair {
        ns_team::team_abstract* own = nullptr;
        ns_team::team_abstract* opponents = nullptr;
    };
    side_pair get_sides(team_type in_team) const {
        if (!in_battle_scene()) return {};
        const bool is_my = in_team == ns_team::team_enum::MY_TEAM;
        return {side(is_my), side(!is_my)};
    }
    // ENEMY_TEAM for MY_TEAM, MY_TEAM for any other value.
    static team_type get_opponent_team_type(team_type in_team) {
        return in_team == ns_team::team_enum::MY_TEAM ? ns_team::team_enum::ENEMY_TEAM : ns_team::team_enum::MY_TEAM;
    }
    // MY_TEAM: my side's utility; any other value: the enemy's. Null outside battle scenes.
    ns_team::util_team_abstract* get_util_team(team_type in_team) const {
        return in_battle_scene() ? util_team(in_team == ns_team::team_enum::MY_TEAM) : nullptr;
    }
    ns_team::util_team_abstract* get_opponent_util_team(team_type in_team) const {
        return in_battle_scene() ? util_team(in_team != ns_team::team_enum::MY_TEAM) : nullptr;
    }

    // The side's store; null for NONE, END or any other value. No scene check.
    ns_unit::hero::hero_info_mgr* get_hero_info_mgr(team_type in_team) const;
    ns_unit::soldier::soldier_info_mgr* get_soldier_info_mgr(team_type in_team) const;
    ns_soldier_equip::soldier_equip_info_mgr* get_soldier_equip_info_mgr(team_type in_team) const;

    // True only for ENEMY_TEAM outside PvP scenes (there both sides are players).
    bool is_cpu(team_type in_team) const;

    team_type dead_all_team() const { return dead_all_team_; }
    void set_dead_all_team(team_type in_team) { dead_all_team_ = in_team; }
    game_enum::auto_type auto_type() const { return auto_type_; }
    // Stores a new value and raises event_auto_type_refresh with it; nothing
    // when the value is unchanged.
    void set_auto_type(game_enum::auto_type in_type);
    // One of the five active choices (1 to 5).
    bool is_auto_enabled() const;
    bool is_sleep_mode() const { return is_sleep_mode_; }
    // Stores a new value and raises the hub's event_sleep_mode_visible with
    // it; nothing when the value is unchanged.
    void set_is_sleep_mode(bool in_is_sleep_mode);

    bool dispatch_unit_add(ns_unit::unit* in_unit);
    // Builds the record only when somebody listens.
    bool dispatch_unit_dead(unit_type in_unit_type, int32_t in_unit_index, team_type in_team,
                            ns_frame::vec2 in_unit_pos, ns_frame::vec2 in_unit_center_pos,
                            int32_t in_unit_id, int32_t in_squad_id);
    // Only for a present unit of ENEMY_TEAM.
    bool dispatch_boss_gauge_init(ns_unit::unit* in_unit);
    // Only for a present unit.
    bool dispatch_boss_gauge_refresh(ns_unit::unit* in_unit);
    bool dispatch_reward_make(float in_x, float in_y, bool in_is_boss, bool in_is_last_monster,
                              unit_type in_unit_type, int32_t in_unit_index);
    // Not for the index -1.
    bool dispatch_joker_change_select(hero_index in_hero_index);
    bool dispatch_joker_change_cancel();
    // Not when any of the three is -1.
    bool dispatch_joker_change_succ(team_type in_team, hero_index in_src_index,
                                    hero_index in_joker_index);
    bool dispatch_scroll_manual_start();
    bool dispatch_scroll_manual_end();
    bool dispatch_auto_type_refresh(game_enum::auto_type in_type);
    bool dispatch_auto_select_sub_hide();
    bool dispatch_auto_select_visible(bool in_is_visible);

    multicast_event<delegate_unit_add> event_unit_add;
    multicast_event<delegate_unit_dead> event_unit_dead;
    multicast_event<delegate_boss_gauge_init> event_boss_gauge_init;
    multicast_event<delegate_boss_gauge_refresh> event_boss_gauge_refresh;
    multicast_event<delegate_reward_make> event_reward_make;
    multicast_event<delegate_joker_change_select> event_joker_change_select;
    multicast_event<delegate_joker_change_cancel> event_joker_change_cancel;
    multicast_event<delegate_joker_change_succ> event_joker_change_succ;
    multicast_event<delegate_scroll_manual_start> event_scroll_manual_start;
    multicast_event<delegate_scroll_manual_end> event_scroll_manual_end;
    multicast_event<delegate_auto_type_refresh> event_auto_type_refresh;
    multicast_event<delegate_auto_select_sub_hide> event_auto_select_sub_hide;
    multicast_event<delegate_auto_select_visible> event_auto_select_visible;

private:
    battle_mgr() = default;

    ns_team::team_abstract* side(bool in_is_my) const { return in_is_my ? my_team_.get() : enemy_team_.get(); }
    ns_team::util_team_abstract* util_team(bool in_is_my) const {
        ns_team::util_team_abstract* (*link)() = in_is_my ? team_links_.util_team_my : team_links_.util_team_enemy;
        return link != nullptr ? link() : nullptr;
    }

    std::unique_ptr<ns_team::team_abstract> my_team_;
    std::unique_ptr<ns_team::team_abstract> enemy_team_;
    team_type dead_all_team_ = ns_team::team_enum::NONE;
    game_enum::auto_type auto_type_ = game_enum::NEXT_NONE;
    bool is_sleep_mode_ = false;

    team_links team_links_;
    store_links store_links_;
    unit_links unit_links_;
};
