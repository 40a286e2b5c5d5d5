/*
 * Couples the party screens through one shared object, so that they need not know each other.
 * Listeners connect to the public events directly, while senders go through the dispatch methods,
 * which filter out invalid scenes, sets and slots first. The object holds no party data itself:
 * scene and set indices are passed with every call, and the pick-up state lives in the back-key
 * checker. Calls for experience, warnings and loads are forwarded to the utility members.
 */
#pragma once
// The party facade: the thirteen party events, the pick-up state on the
// back-key stack, the placement result tests and fail notices, set names,
// the party popups' openers, and the experience share, warnings and loads
// of the party utilities.
#include <cstdint>
#include <optional>
#include <string>

#include "frame/multicast_event.h"
#include "parties/party_enum.h"
#include "parties/util_exp.h"
#include "parties/util_load.h"
#include "parties/util_warning.h"

namespace ns_party {

// The constructor is private, so instance() is the way to reach the object.
class party_mgr {
 public:
  using party_set_result = party_enum::party_set_result;
  using joker_set_result = party_enum::joker_set_result;
  using warning_type = party_enum::warning_type;

  static party_mgr& instance();

  // Arguments are scene, set and the force flag. All the events carry plain integers of the same
  // type, so a swapped order compiles without complaint; keep to the order of the matching
  // dispatch method.
  multicast_event<void(int32_t, int32_t, bool)> event_party_refresh;
  multicast_event<void(int32_t, int32_t)> event_inventory_refresh;
  multicast_event<void(int32_t, int32_t, bool)> event_party_item_refresh;
  // Arguments are slot and hero index, without a scene or set: the listener has to know which
  // formation it is editing.
  multicast_event<void(int32_t, int32_t)> event_party_set;
  multicast_event<void(int32_t, int32_t)> event_joker_set;
  multicast_event<void(int32_t, party_enum::equip_type)> event_party_equip_select;
  multicast_event<void()> event_party_equip_cancel;
  multicast_event<void(int32_t)> event_tab_team_refresh;
  multicast_event<void(int32_t)> event_current_set_index_set;
  // The manage popup raises it on closing, with the scene it was opened for and not the one edited
  // last.
  multicast_event<void(int32_t)> event_my_team_remake;
  multicast_event<void(int32_t)> event_party_select;
  multicast_event<void(int32_t, int32_t, int32_t)> event_party_item_select;
  // Shows or hides the dark overlay of the manage popup.
  multicast_event<void(bool)> event_dark_visible;

  bool dispatch_party_refresh(int32_t in_scene, int32_t in_set, bool in_is_force) const;
  bool dispatch_inventory_refresh(int32_t in_scene, int32_t in_set) const;
  bool dispatch_party_item_refresh(int32_t in_scene, int32_t in_set, bool in_is_force) const;
  bool dispatch_party_set(int32_t in_slot, int32_t in_hero_index);
  bool dispatch_joker_set(int32_t in_slot, int32_t in_hero_index);
  bool dispatch_party_equip_select(int32_t in_hero_index, party_enum::equip_type in_type);
  bool dispatch_party_equip_cancel();
  bool dispatch_tab_team_refresh(int32_t in_set) const;
  bool dispatch_current_set_index_set(int32_t in_set) const;
  bool dispatch_my_team_remake(int32_t in_scene) const;
  bool dispatch_party_select(int32_t in_scene) const;
  bool dispatch_party_item_select(int32_t in_scene, int32_t in_set, int32_t in_slot) const;
  // Needs no check, since both values are valid.
  bool dispatch_dark_visible(bool in_is_visible) const { return event_dark_visible.dispatch(in_is_visible); }

  // The pick-up entry PARTY_SELECT on the back-key stack.
  void set_is_party_select_ing(bool in_value) const;

  bool show_manage(int32_t in_scene, int32_t in_stage) const;
  bool show_manage_dungeon(int32_t in_scene) const;
  bool show_manage_dark_eye(int32_t in_scene) const;
  bool show_load(int32_t in_scene, int32_t in_set) const;
  bool show_replace(int32_t in_scene, int32_t in_stage, int32_t in_set, int32_t in_slot) const;
  bool show_warning(int32_t in_scene, int32_t in_stage) const;
  bool show_party_unequip(int32_t in_scene, int32_t in_set) const;

  // Depends on the order of the enum: every failure must be declared no later than FAIL_FULL, and
  // every success after it. A failure added behind it would count as a success.
  static bool is_party_set_succ(party_set_result in_result) { return in_result > party_set_result::FAIL_FULL; }
  // Uses the same ordering rule, with FAIL_MIN as the last failure.
  static bool is_joker_set_succ(joker_set_result in_result) { return in_result > joker_set_result::FAIL_MIN; }
  static bool is_reset_succ(party_enum::reset_result in_result) {
    return in_result != party_enum::reset_result::FAIL;
  }
  static void show_party_set_fail_notice(party_set_result in_result, int32_t in_max_party_count);
  static void set_fail_full_notice(int32_t in_max_party_count);
  static void show_joker_set_fail_notice(joker_set_result in_result);

  std::optional<exp_gains> add_exp(int32_t in_scene, int32_t in_exp) const;
  warning_type check_warning(int32_t in_scene, int32_t in_stage) const;
  // Opens the warning popup when the party, equipment, soldier or card
  // warning (in that order) is not OK; false when all are.
  bool check_show_party_warning(int32_t in_scene, int32_t in_stage) const;
  bool party_load(int32_t in_from_scene, int32_t in_from_set, int32_t in_to_scene, int32_t in_to_set,
                  bool in_is_tactics_load, party_enum::load_type in_equipment_load_type,
                  party_enum::load_type in_soldier_load_type, int32_t in_card_set_index);
  bool party_load_pvp_basic_default();
  // Empty for scene -1 or a negative set.
  static std::string str_party(int32_t in_scene, int32_t in_set);
  // Gives NONE for a set that has no chooser entry, so callers must expect it.
  static int32_t convert_sort_type_from_set(int32_t in_scene, int32_t in_set);

  // Hands out the member itself and not a copy, so changes made through the reference affect later
  // party_load calls.
  util_load& load() { return util_load_; }

 private:
  party_mgr() = default;

  util_exp util_exp_;
  util_warning util_warning_;
  util_load util_load_;
};

}  // namespace ns_party
