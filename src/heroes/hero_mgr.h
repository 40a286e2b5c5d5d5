/*
 * Gives the game a single object through which to reach heroes. Its constructor builds nine rule
 * objects, and the growth, pick, sort and text calls are then forwarded to them, with a fixed
 * fallback if the object is absent. Lookups, pictures and popups do not use the rules and go
 * straight to the table, the atlas and the popup manager. Changes travel the other way, through
 * the public events, to whoever has subscribed. Callers start from instance().
 */
#pragma once
// The hero facade: table access, pictures and template paths, the hero popups
// by index, and the 21 hero events screens listen to. Each `dispatch_<stem>`
// raises `event_<stem>` and answers true, or false without raising when a
// guard fails or nobody listens. It holds no hero data of its own.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/sprite.h"
#include "frame/battle_enums.h"
#include "frame/multicast_event.h"
#include "frame/shared_enums.h"
#include "heroes/hero_data.h"
#include "heroes/hero_review_data.h"

namespace ns_unit::hero {

class hero_info;
// The rule types are only declared here, so including this header does not pull in their headers.
// Code that calls a method on level_up_rule() or pick_rule() has to include the matching header
// itself.
class util_grow;
class util_level_up;
class util_star_add;
class util_awakening;
class util_gold_awakening;
class util_transcedence;
class util_pick;
class util_sort;
class util_str;

// The state of this class is its rule objects and the listeners held by its events. It has no lock
// of its own.
class hero_mgr {
 public:
  using team_type = ns_team::team_enum::team_type;
  using hero_index = hero_enum::index;
  // get_ui_path replaces {0} with the file name from the hero's row.
  static constexpr const char* UI_PATH = "prefab/unit/hero/ui/{0}";

  using delegate_cooltime_set = void(team_type, hero_index, int32_t);
  using delegate_hp_set = void(team_type, hero_index, int32_t, int32_t, int32_t);
  using delegate_hp_type_set = void(team_type, hero_index, unit_enum::hp_gauge_type);
  using delegate_ingame_refresh = void();
  using delegate_refresh = void(hero_index);
  using delegate_select = void(hero_index);
  using delegate_select_root = void(hero_index);
  using delegate_select_change = void(int32_t);
  using delegate_ability_part_set = void(int32_t);
  using delegate_curse_set = void(team_type, hero_index, int32_t, int32_t);
  using delegate_curse_visible = void(team_type, hero_index, bool);
  using delegate_pick = void(hero_index, hero_enum::pick_type, bool);
  using delegate_refresh_free = void(hero_enum::pick_type);
  using delegate_buff_visible = void(team_type, hero_index, int32_t, bool);
  using delegate_skill_use = void(team_type, hero_index);
  using delegate_injury_cooltime_refresh = void(hero_index);
  using delegate_review_score_refresh = void(hero_index, float);
  using delegate_review_set_complete = void();
  using delegate_review_refresh = void(hero_index, const hero_review_list*);
  using delegate_revival = void(team_type, hero_index);
  using delegate_compose_select = void(hero_index, int32_t);

  // Built on the first call and destroyed at program exit.
  static hero_mgr& instance();
  // A second object would have its own events, and listeners added to one would not hear what is
  // raised on the other.
  hero_mgr(const hero_mgr&) = delete;
  hero_mgr& operator=(const hero_mgr&) = delete;

  // The table row; null for an unknown hero.
  std::shared_ptr<hero_data> get_data(int32_t in_index) const;
  // Null for NONE; any other index is passed to the atlas, without checking that the table has
  // such a hero.
  engine::sprite_ptr get_pic(int32_t in_index) const;
  engine::sprite_ptr get_pic_big(int32_t in_index) const;
  // Empty without a row or a file name.
  std::string get_ui_path(int32_t in_index) const;
  // False for an unknown hero as well, so it does not prove that the hero exists with another
  // type.
  bool is_tanker(int32_t in_index) const;
  // Compares with GOLDY and nothing else. The row's pick_enable flag and ownership are not looked
  // at, so a true answer alone does not make a hero pickable.
  bool is_pick_enable_when_tuto(int32_t in_index) const { return in_index != hero_enum::GOLDY; }
  // -1 for an unknown hero; test for it before showing or averaging scores.
  float get_score(int32_t in_index) const;
  // False when the hero has no row, and then nothing is stored.
  bool set_score(int32_t in_index, float in_score) const;
  // Clears the new flag, reports it and raises the refresh; false when not new.
  bool set_new_false(hero_info* in_info);
  // Some pick-enabled hero the player does not own yet.
  bool has_pick_enable_hero() const;
  // "NAME_WITH_JOB" with the job and the name; empty without a row.
  std::string str_name_with_job(int32_t in_index) const;
  // The hero part of the team-wide buffs; false while the stat rules are not linked.
  bool refresh_global_buff(bool in_is_force, bool in_need_dispatch) const;

  // ---- growth rules (hero_mgr_rules.cpp); 0, -1 or none without the rule --
  const std::vector<hero_grow_data>* get_grow_items() const;
  // The enum type of the first argument selects the overload, and with it the meaning of the
  // number: a level here, a sub-index in the next one.
  const hero_grow_data* get_grow_data(hero_enum::grow_type in_type, int32_t in_lv) const;
  const hero_grow_data* get_grow_data(hero_enum::grow_result in_result, int32_t in_sub_index) const;
  // Falls back to grow_result::NONE, not to -1 or null.
  hero_enum::grow_result get_grow_result(hero_enum::grow_type in_type, int32_t in_lv) const;
  bool is_soldier_slot_unlock(const hero_info* in_info, int32_t in_slot) const;

  // The growth steps return the rule's own answer. False is also the fallback without the rule
  // object, so the result alone does not tell the two apart.
  bool level_up_using_gold(hero_index in_index);
  // -1 means that no rule object could answer. Test the sign before calculating with the value:
  // added unchecked to a cost of 500 it would give 499.
  int32_t get_star_add_cost(int32_t in_star) const;
  int32_t get_star_add_need_item(int32_t in_star) const;
  bool star_add(hero_index in_index);
  bool awakening(hero_index in_index);
  bool gold_awakening(hero_index in_index);
  bool transcedence(hero_index in_index);
  int32_t get_awakening_need_lv(int32_t in_n) const;
  int32_t get_awakening_cost(int32_t in_n) const;
  int32_t get_awakening_need_item(int32_t in_n) const;
  int32_t get_awakening_need_card(int32_t in_n) const;
  // Takes no step argument, unlike the awakening and transcedence versions, so the answer cannot
  // differ from step to step.
  int32_t get_gold_awakening_need_lv() const;
  int32_t get_gold_awakening_cost(int32_t in_n) const;
  int32_t get_gold_awakening_need_item(int32_t in_n) const;
  int32_t get_transcedence_need_lv(int32_t in_n) const;
  int32_t get_transcedence_cost(int32_t in_n) const;
  int32_t get_transcedence_need_item(int32_t in_n) const;
  int32_t get_transcedence_need_card(int32_t in_n) const;

  bool pick_normal();
  bool pick_normal_free();
  bool pick_normal_10();
  // The pick calls return what the pick rule answers, and false without it.
  bool pick_select_free(hero_index in_index);
  bool pick_select_not_have(hero_index in_index, bool in_is_show_notice);
  bool pick_select_not_have_free(hero_index in_index, bool in_is_show_notice);
  // The callback is taken by value and moved on to the pick rule. Without that rule it is
  // destroyed uncalled.
  bool pick_select_not_have_confirm(hero_index in_index, std::function<void()> in_callback);
  bool show_pick_prob() const;

  // ---- sorted lists and texts; none or empty without the rule ----
  using row_list = std::vector<std::shared_ptr<hero_data>>;
  // Every table row, sorted; none for an empty table.
  std::optional<row_list> make_hero_data_list(int32_t in_sort_type) const;
  // The rows of the team's heroes in store order, sorted; none without heroes.
  std::optional<row_list> make_hero_data_list_using_info(int32_t in_sort_type, team_type in_team) const;
  std::string str_name(int32_t in_index) const;
  std::string str_name_with_job(const hero_data* in_row) const;
  std::string str_type(int32_t in_type) const;
  std::string str_type_detail(const hero_data* in_row) const;
  std::string str_soldier_slot_unlock_condition(int32_t in_slot) const;
  // Three ways in for the same text: this one finds the row by index and calls the next; the last
  // takes a growth entry in place of the type and level.
  std::string str_ability_unlock(int32_t in_index, hero_enum::grow_type in_type, int32_t in_lv, int32_t in_skill_attack,
                                 bool in_use_brief) const;
  std::string str_ability_unlock(const hero_data* in_row, hero_enum::grow_type in_type, int32_t in_lv,
                                 int32_t in_skill_attack, bool in_use_brief) const;
  std::string str_ability_unlock(const hero_data* in_row, const hero_grow_data* in_grow, int32_t in_skill_attack,
                                 bool in_use_brief) const;
  std::string str_free(int32_t in_pick_type) const;
  std::string str_lv_info(int32_t in_lv, int32_t in_star, int32_t in_awakening, int32_t in_gold_awakening,
                          int32_t in_transcedence) const;
  std::string str_lv_info(const hero_info* in_info) const;
  std::string str_info(const hero_data* in_row, const hero_info* in_info) const;

  // A borrowed pointer, to be neither deleted nor kept beyond this object. Although the method is
  // const, the rule can be changed through it.
  util_level_up* level_up_rule() const { return util_level_up_.get(); }
  util_pick* pick_rule() const { return util_pick_.get(); }

  // The popups; false for a -1 index or a missing or empty list.
  bool show_manage(int32_t in_scene, hero_info* in_info) const;
  // in_info is handed to the popup as a raw pointer, so the hero has to outlive the popup's use of
  // it.
  bool show_overview(hero_info* in_info, int32_t in_lv, team_type in_team, bool in_is_show_pick_again_btn,
                     bool in_is_free, bool in_is_deploy_enable) const;
  bool show_select_list(hero_enum::pick_type in_pick_type, bool in_is_free) const;
  bool show_select_overview(hero_info* in_info, hero_enum::pick_type in_pick_type, bool in_is_free) const;
  bool show_pick_multi_result(const std::vector<hero_index>& in_list) const;
  bool show_overview_list(const std::vector<std::shared_ptr<hero_data>>* in_list, int32_t in_index) const;
  bool show_detail(hero_info* in_info) const;
  bool show_pick_free(hero_enum::pick_type in_pick_type) const;
  bool show_review(hero_info* in_info) const;

  bool dispatch_cooltime_set(team_type in_team, hero_index in_hero, int32_t in_sec);
  bool dispatch_hp_set(team_type in_team, hero_index in_hero, int32_t in_hp, int32_t in_hp_max, int32_t in_hp_prev);
  bool dispatch_hp_type_set(team_type in_team, hero_index in_hero, unit_enum::hp_gauge_type in_type);
  bool dispatch_ingame_refresh() { return event_ingame_refresh.dispatch(); }
  // Raised without a guard, unlike dispatch_select_root: NONE reaches the listeners of this event
  // and of event_select, so they have to expect it.
  bool dispatch_refresh(hero_index in_hero) { return event_refresh.dispatch(in_hero); }
  bool dispatch_select(hero_index in_hero) { return event_select.dispatch(in_hero); }
  bool dispatch_select_root(hero_index in_hero);
  bool dispatch_select_change(int32_t in_offset);
  // The value is passed on unchecked, negative ones included.
  bool dispatch_ability_part_set(int32_t in_type) { return event_ability_part_set.dispatch(in_type); }
  bool dispatch_curse_set(team_type in_team, hero_index in_hero, int32_t in_value, int32_t in_max);
  bool dispatch_curse_visible(team_type in_team, hero_index in_hero, bool in_visible);
  bool dispatch_pick(hero_index in_hero, hero_enum::pick_type in_pick_type, bool in_is_free);
  bool dispatch_refresh_free(hero_enum::pick_type in_type) { return event_refresh_free.dispatch(in_type); }
  bool dispatch_buff_visible(team_type in_team, hero_index in_hero, int32_t in_buff, bool in_visible);
  bool dispatch_skill_use(team_type in_team, hero_index in_hero);
  bool dispatch_injury_cooltime_refresh(hero_index in_hero) { return event_injury_cooltime_refresh.dispatch(in_hero); }
  bool dispatch_review_score_refresh(hero_index in_hero, float in_score);
  bool dispatch_review_set_complete() { return event_review_set_complete.dispatch(); }
  bool dispatch_review_refresh(hero_index in_hero, const hero_review_list* in_list);
  bool dispatch_revival(team_type in_team, hero_index in_hero);
  bool dispatch_compose_select(hero_index in_hero, int32_t in_count);

  // The events are public so that screens can subscribe directly. Raise them through the dispatch_
  // methods, because calling dispatch on an event itself skips the guards.
  multicast_event<delegate_cooltime_set> event_cooltime_set;
  // After team and hero come the hp, its maximum and the previous hp. All three are int32_t, so a
  // wrong order compiles unnoticed. A fall from 80 to 50 out of 100 is sent as 50, 100, 80.
  multicast_event<delegate_hp_set> event_hp_set;
  multicast_event<delegate_hp_type_set> event_hp_type_set;
  multicast_event<delegate_ingame_refresh> event_ingame_refresh;
  multicast_event<delegate_refresh> event_refresh;
  multicast_event<delegate_select> event_select;
  multicast_event<delegate_select_root> event_select_root;
  // Carries an offset, not a hero index; dispatch_select_change holds back 0.
  multicast_event<delegate_select_change> event_select_change;
  multicast_event<delegate_ability_part_set> event_ability_part_set;
  // The value comes before its maximum, and both have the same type.
  multicast_event<delegate_curse_set> event_curse_set;
  multicast_event<delegate_curse_visible> event_curse_visible;
  multicast_event<delegate_pick> event_pick;
  multicast_event<delegate_refresh_free> event_refresh_free;
  multicast_event<delegate_buff_visible> event_buff_visible;
  multicast_event<delegate_skill_use> event_skill_use;
  multicast_event<delegate_injury_cooltime_refresh> event_injury_cooltime_refresh;
  multicast_event<delegate_review_score_refresh> event_review_score_refresh;
  multicast_event<delegate_review_set_complete> event_review_set_complete;
  // The list travels as a pointer, not as a copy. Through dispatch_review_refresh it is never
  // null.
  multicast_event<delegate_review_refresh> event_review_refresh;
  multicast_event<delegate_revival> event_revival;
  multicast_event<delegate_compose_select> event_compose_select;

 private:
  // Private, so that instance() remains the way to get the object.
  hero_mgr();
  ~hero_mgr();
  // Builds the rule objects (the growth table filled, no level-up batch, no previous pick).
  void init();

  // init() fills all of these pointers; the forwards still test the one they use and answer their
  // fallback if it is null.
  std::unique_ptr<util_level_up> util_level_up_;
  std::unique_ptr<util_star_add> util_star_add_;
  std::unique_ptr<util_awakening> util_awakening_;
  std::unique_ptr<util_gold_awakening> util_gold_awakening_;
  std::unique_ptr<util_transcedence> util_transcedence_;
  // Must stay declared before util_str_, which is built on a reference to this table. Members are
  // destroyed in reverse order, so the texts go first and the table outlives them.
  std::unique_ptr<util_grow> util_grow_;
  std::unique_ptr<util_pick> util_pick_;
  std::unique_ptr<util_sort> util_sort_;
  std::unique_ptr<util_str> util_str_;
};

}  // namespace ns_unit::hero
