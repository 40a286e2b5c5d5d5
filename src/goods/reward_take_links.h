#pragma once
// What the reward take needs of the stores that later subsystems own. Each
// owner fills its members; an empty link makes that take give none (and a
// capacity check answer "fits", a refetch answer false).
#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace ns_reward {

struct reward_take_links {
  // --- heroes ---
  // A new hero, or one more card of a hero already owned.
  std::function<bool(int32_t in_index, bool in_need_save, bool in_is_send_server)> hero_add;
  std::function<bool()> hero_get;  // the full hero refetch (unique)
  // --- soldiers (new inventory index, -1 on failure; always reported) ---
  std::function<int32_t(int32_t in_index, bool in_need_save, bool in_is_force)> soldier_add;
  std::function<bool(int32_t in_count)> is_soldier_full;
  // --- equipment (new inventory index, -1 on failure) ---
  // Adds a copy when the object is an equipment object (its inventory
  // index, -1 on failure); nothing when it is not one.
  std::function<std::optional<int32_t>(const std::any& in_equipment, bool in_need_save, bool in_is_force, bool in_is_send_server)>
      equipment_add_copy;
  // Makes a new item of the index (its stats rolled by the store) and adds it.
  std::function<int32_t(int32_t in_index, bool in_need_save, bool in_is_force, bool in_is_send_server)>
      equipment_make_add;
  // The hidden add, which always reports.
  std::function<int32_t(int32_t in_hidden_index, bool in_is_force, bool in_need_save)> equipment_hidden_add;
  // Hidden indices of an equipment type (-1: every one whose base row exists).
  std::function<std::vector<int32_t>(int32_t in_equipment_type)> equipment_hidden_list;
  // The hidden row's index for my item at that inventory index; -1 when none.
  std::function<int32_t(int32_t in_inventory_index)> equipment_hidden_index_of_item;
  std::function<bool(int32_t in_count)> is_equipment_full;  // without its popup
  // --- cards (new inventory index, -1 on failure) ---
  std::function<int32_t(int32_t in_index, bool in_need_save, bool in_is_force, bool in_is_send_server)> card_add;
  std::function<bool(int32_t in_count)> is_card_full;
  // --- trophies ---
  // Adds with the team-wide buff refreshed, no goods.
  std::function<bool(int32_t in_index, bool in_need_save, bool in_is_send_server)> trophy_add;
  // Draws one trophy of the list that can still be taken and adds it; -1
  // when none is left.
  std::function<int32_t(int32_t in_list_index)> trophy_take_random;
  std::function<bool(int32_t in_index)> trophy_exists;  // the trophy table has the row
  std::function<bool()> trophy_get;                     // the full trophy refetch
  // --- story notes: false for a note already held ---
  std::function<bool(int32_t in_index, bool in_need_save, bool in_is_send_server)> story_note_push;
  std::function<bool(int32_t in_index)> story_note_has;
  // --- recipes: false for a recipe already held ---
  std::function<bool(int32_t in_index, bool in_is_send_server)> obj_make_add;
  std::function<bool(int32_t in_index)> obj_make_has;

  static reward_take_links& instance();
};

}  // namespace ns_reward
