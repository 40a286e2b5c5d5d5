/*
 * Gives screens and game code a single shared object that forwards to the card tables and to four
 * utility objects it owns. Plain forwards are written inline, while calls with guards or popups
 * have their bodies in the source file. Listeners subscribe to the public event members directly,
 * and code that raises an event goes through the dispatch methods, some of which filter out bad
 * indices first. State kept by the utilities and events is shared by all callers.
 */
#pragma once
// The one entry point for cards: catalogue lookups, pictures, texts, the
// card events, the card screens' popups, picks, the card part of the
// team-wide buffs, sorted lists, deck warnings and the store checks.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/atlas_mgr.h"
#include "frame/logic_enums.h"
#include "frame/multicast_event.h"
#include "frame/shared_enums.h"
#include "items/card_enum.h"
#include "items/card_info.h"
#include "items/card_util_buff.h"
#include "items/card_util_pick.h"
#include "items/card_util_sort.h"
#include "items/card_util_warning.h"

namespace ns_card {

// A forward declaration is enough to pass data_ptr around. Code that reads a row's members has to
// include card_data.h itself.
class card_data;

// The bool results do not share one meaning. The show and dispatch methods report whether
// something was shown or heard, check_inventory_max returns true when the caller must stop, and
// check_lock_for_action returns true when it may go on.
class card_mgr {
 public:
  using team_type = ns_team::team_enum::team_type;
  using data_ptr = std::shared_ptr<card_data>;
  // The values are cast to int32_t and sent to the manage popups, so the numbers are part of that
  // contract: MANAGE arrives there as 1.
  enum class manage_tab : int32_t { PARTY = 0, MANAGE = 1, PICK = 2 };

  static card_mgr& instance();

  // Carries the inventory index, then the seconds. Both are int32_t, so a listener that swaps them
  // still compiles.
  multicast_event<void(int32_t, int32_t)> event_cooltime_set;
  multicast_event<void()> event_ingame_refresh;
  multicast_event<void(int32_t)> event_select;
  multicast_event<void()> event_refresh;
  // Concerns one card, named by its inventory index, while event_refresh carries no card at all.
  multicast_event<void(int32_t)> event_item_refresh;
  multicast_event<void(card_enum::pick_type)> event_refresh_free;
  // The index here is the catalogue index of a card, not an inventory index as in event_select and
  // event_skill_use. The bool is the free flag of the pick.
  multicast_event<void(card_enum::index, card_enum::pick_type, bool)> event_pick;
  multicast_event<void()> event_inventory_refresh;
  multicast_event<void(int32_t)> event_skill_use;
  multicast_event<void()> event_select_changed;

  // --- lookups, pictures, texts ---
  static data_ptr get_data(int32_t in_index);
  // No value stands for an empty table, so test the optional before reading the vector.
  static std::optional<std::vector<data_ptr>> get_pick_enable_data_list(card_enum::index in_except_index);
  static engine::sprite_ptr get_pic(card_enum::index in_index);
  // For callers that already hold the row, which saves the lookup. A null row gives a null
  // picture.
  static engine::sprite_ptr get_pic(const card_data* in_row);
  static engine::sprite_ptr get_sprite_back(card_enum::type in_type);
  static engine::sprite_ptr get_sprite_front(card_enum::type in_type);
  static engine::sprite_ptr get_type_sprite(card_enum::type in_type);
  // The common atlas's name of that sprite; empty for an unknown type.
  static std::string_view get_type_sprite_name(card_enum::type in_type);
  // Empty for an unknown type, so callers should test it before loading anything from it.
  static std::string get_type_icon_path(card_enum::type in_type);
  static std::string str_name(card_enum::index in_index);
  static std::string str_name_with_lv(const card_info* in_card);
  static std::string str_type(card_enum::type in_type);
  static std::string str_level(int32_t in_lv);
  static std::string str_free(card_enum::pick_type in_type);

  // --- popups of the card screens ---
  bool show_album(int32_t in_scene, int32_t in_tab) const;
  bool show_manage(int32_t in_scene, manage_tab in_tab, int32_t in_inventory_index) const;
  bool show_manage_guild(int32_t in_stage_index, manage_tab in_tab, int32_t in_inventory_index) const;
  bool show_overview(card_enum::index in_index) const;
  bool show_overview_list(const std::vector<data_ptr>* in_list, int32_t in_show_index) const;
  bool show_overview_have(int32_t in_inventory_index, bool in_is_show_pick_btn, bool in_is_free,
                          bool in_is_show_deploy_btn) const;
  bool show_pick_multi_result(const std::vector<int32_t>* in_list) const;
  bool show_reinforcement(int32_t in_inventory_index) const;
  bool show_select_disassemble() const;
  bool show_select_overview(card_enum::index in_index, card_enum::pick_type in_type, bool in_is_free) const;
  bool show_select_list(card_enum::pick_type in_type, bool in_is_free) const;
  bool show_pick_free(card_enum::pick_type in_type) const;
  bool show_equip_state(int32_t in_inventory_index) const;

  // --- picks, buffs, lists, warnings (the utility objects) ---
  bool pick_normal() { return util_pick_.pick_normal(); }
  bool pick_normal_free() { return util_pick_.pick_normal_free(); }
  bool pick_normal_10() { return util_pick_.pick_normal_10(); }
  bool pick_select_free(card_enum::index in_index) { return util_pick_.pick_select_free(in_index); }
  bool pick_select_not_have_free(card_enum::index in_index) { return util_pick_.pick_select_not_have_free(in_index); }
  bool refresh_global_buff(bool in_need_force);
  bool refresh_global_buff(int32_t in_scene, team_type in_team, bool in_need_force) {
    return util_buff_.refresh_global_buff(in_scene, in_team, in_need_force);
  }
  std::optional<std::vector<std::shared_ptr<card_info>>> make_list_using_info(int32_t in_sort_type,
                                                                              team_type in_team) const {
    return util_sort_.make_list_using_info(in_sort_type, in_team);
  }
  warning_type check_warning(int32_t in_scene, int32_t in_stage_index) const {
    return util_warning_.check_warning(in_scene, in_stage_index);
  }
  // Hands out the member itself, not a copy, so a change made through the reference is seen by
  // every other user of the manager.
  util_pick& pick() { return util_pick_; }
  util_buff& buff() { return util_buff_; }

  // --- store checks ---
  bool check_inventory_max(int32_t in_add_count, bool in_is_show_popup);
  bool show_inventory_max_popup();
  void onGoInventory(const logic::enums::obj_list& in_list);
  bool check_lock_for_action(int32_t in_inventory_index) const;
  bool check_lock_for_action(const card_info* in_card) const;
  bool check_unique_for_remove(int32_t in_inventory_index) const;
  bool check_unique_for_remove(const card_info* in_card) const { return in_card != nullptr; }
  bool is_enable_deploy(int32_t in_inventory_index) const;
  bool set_new_false(int32_t in_inventory_index);
  bool set_new_false(card_info* in_card);

  // --- dispatchers: false when nobody listens or the index is negative ---
  bool dispatch_cooltime_set(int32_t in_inventory_index, int32_t in_seconds) const;
  bool dispatch_ingame_refresh() const { return event_ingame_refresh.dispatch(); }
  bool dispatch_select(int32_t in_inventory_index) const;
  bool dispatch_refresh() const { return event_refresh.dispatch(); }
  bool dispatch_item_refresh(int32_t in_inventory_index) const;
  // Passes the type on untested, so even NONE reaches the listeners.
  bool dispatch_refresh_free(card_enum::pick_type in_type) const { return event_refresh_free.dispatch(in_type); }
  bool dispatch_pick(card_enum::index in_index, card_enum::pick_type in_type, bool in_is_free) const;
  bool dispatch_inventory_refresh() const { return event_inventory_refresh.dispatch(); }
  bool dispatch_skill_use(int32_t in_inventory_index) const;
  bool dispatch_select_changed() const { return event_select_changed.dispatch(); }

 private:
  // Private, so that instance() is what creates the manager.
  card_mgr() = default;

  // The four utilities are held by value: they are built with the manager on the first instance()
  // call and live as long as it does.
  util_pick util_pick_;
  util_buff util_buff_;
  util_sort util_sort_;
  util_warning util_warning_;
};

}  // namespace ns_card
