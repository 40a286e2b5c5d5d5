/*
 * Keeps numbered slots of hero rules and copies them in both directions between a slot and a hero.
 * The slot manager owns the slot records and their count, and turns the slots into flat rows and
 * back. The copy manager looks up a slot there and the hero's rules in the player's store, clones
 * one into the other, then asks for a save. After a load it also compares the hero's rules from
 * before and after, and sends the server just the differences.
 */
#include "abilities/tactics_save_info.h"

#include <algorithm>
#include <array>

#include "abilities/tactics_connect_mgr.h"
#include "abilities/tactics_enum.h"
#include "abilities/tactics_info_mgr.h"
#include "frame/save_data_enum.h"
#include "frame/save_data_mgr.h"
#include "ui/popup_mgr.h"

namespace ns_tactics {

namespace {

using saved_data = tactics_info_mgr::saved_data;
// Stands in a row's scene field, where slot rows carry their slot number. Slots count from 0, so
// -1 cannot clash with one.
constexpr int32_t COUNT_ROW = -1;  // the row that carries the slot count

// Every (action, order) type of a hero's rules, action-major.
using rule_table = std::array<std::array<int, tactics_enum::ORDER_COUNT>, tactics_enum::END>;

// Copies the types out by value, so the result stays as it was when the rules are overwritten
// later. An action without an info object reads as NONE in all its orders.
rule_table snapshot(const tactics_all_info& in_rules) {
  rule_table out{};
  for (int action = 0; action < tactics_enum::END; ++action)
    for (int order = 0; order < tactics_enum::ORDER_COUNT; ++order) {
      const tactics_info* info = in_rules.get_item(action);
      out[static_cast<size_t>(action)][static_cast<size_t>(order)] =
          info ? info->get_type(order) : tactics_enum::type::NONE;
    }
  return out;
}

void show_done(const std::string& in_text) {
  ns_popup::popup_mgr::instance().show_common_popup("Tactics", in_text, {}, nullptr, {}, nullptr, true,
                                                    false);
}

}  // namespace

// --- one slot -------------------------------------------------------------------

tactics_save_info::tactics_save_info(int in_index)
    : index_(in_index), item_(std::make_unique<tactics_all_info>()) {}

// Writes into the slot's existing rules object, so a pointer taken from item() still refers to the
// slot's rules afterwards.
int tactics_save_info::clone_info(const tactics_all_info* in_source) {
  if (!in_source) return 0;
  return item_->clone(in_source);
}

// --- the slots ------------------------------------------------------------------

tactics_save_info_mgr::tactics_save_info_mgr() { init(); }

tactics_save_info_mgr& tactics_save_info_mgr::instance() {
  static tactics_save_info_mgr mgr;
  return mgr;
}

// The count has to be set before init_items, which reads it to decide how many slots to make.
void tactics_save_info_mgr::init() {
  slot_count_e_ = std::make_unique<encrypt_obj_int>(tactics_enum::SAVE_SLOT_COUNT_DEFAULT);
  init_items();
}

// Replaces the slot records, so pointers got earlier from get_item must be fetched again. The
// count is left as it is.
int tactics_save_info_mgr::init_items() {
  items_.reset();
  for (int slot = 0; slot < slot_count(); ++slot) items_.add(slot, std::make_shared<tactics_save_info>(slot));
  return 1;
}

int tactics_save_info_mgr::slot_count() const { return slot_count_e_ ? slot_count_e_->get_value() : 0; }

// Changes the number alone. After a raise, the added slot numbers have no record until init_items
// runs; init would put the count back to its default first.
void tactics_save_info_mgr::set_slot_count(int in_count) {
  const int count = std::clamp(in_count, tactics_enum::SAVE_SLOT_COUNT_DEFAULT, tactics_enum::SAVE_SLOT_COUNT_MAX);
  if (!slot_count_e_) slot_count_e_ = std::make_unique<encrypt_obj_int>(count);
  slot_count_e_->set_value(count, false);
}

// Borrowed pointer, owned by the map. Callers test it for null before use.
tactics_save_info* tactics_save_info_mgr::get_item(int in_slot) const { return items_.get_item(in_slot).get(); }

bool tactics_save_info_mgr::reset() {
  init();
  save();
  return true;
}

bool tactics_save_info_mgr::save() {
  return ns_save_data::save_data_mgr::instance().save(ns_save_data::save_data_enum::TACTICS_SAVE);
}

// One count row comes first, then a row for every action and order of each slot, 7 x 5 = 35 per
// slot. Type 8 at action 2, order 3 of slot 1 becomes {1, 0, 2, 3, 8}.
std::vector<uint8_t> tactics_save_info_mgr::save_to_data() {
  saved_data data;
  data.items.push_back({COUNT_ROW, slot_count(), 0, 0, 0});
  for (int slot : items_.index_list()) {
    const rule_table rules = snapshot(*get_item(slot)->item());
    for (int action = 0; action < tactics_enum::END; ++action)
      for (int order = 0; order < tactics_enum::ORDER_COUNT; ++order)
        data.items.push_back({slot, 0, action, order, rules[static_cast<size_t>(action)][static_cast<size_t>(order)]});
  }
  return data.serialize();
}

// Parses before touching anything, so unreadable bytes leave the present slots as they were. The
// slots then restart from defaults at the current count, and rows naming an unknown slot or action
// are skipped.
bool tactics_save_info_mgr::load_from_data(const std::vector<uint8_t>& in_bytes) {
  const std::optional<saved_data> data = saved_data::deserialize(in_bytes);
  if (!data) return false;
  init_items();
  for (const saved_data::row& r : data->items) {
    if (r.scene == COUNT_ROW) continue;
    if (tactics_save_info* slot = get_item(r.scene))
      if (tactics_info* info = slot->item()->get_item(r.action)) info->set_order(r.order, r.type);
  }
  return true;
}

// --- copying --------------------------------------------------------------------

tactics_save_mgr& tactics_save_mgr::instance() {
  static tactics_save_mgr mgr;
  return mgr;
}

// The message appears only after the clone succeeded; each earlier exit returns 0 without saving
// or showing anything.
int tactics_save_mgr::set_info_from_hero(int in_slot, int in_scene, int in_hero) {
  tactics_save_info* slot = tactics_save_info_mgr::instance().get_item(in_slot);
  if (!slot) return 0;
  const tactics_all_info* rules = tactics_info_mgr_my::instance().get_tactics_all_info(in_scene, in_hero);
  if (!rules || slot->clone_info(rules) == 0) return 0;
  tactics_save_info_mgr::instance().save();
  show_done("Tactics Saved");
  return 1;
}

int tactics_save_mgr::set_info_to_hero(int in_slot, int in_scene, int in_hero) {
  const tactics_save_info* slot = tactics_save_info_mgr::instance().get_item(in_slot);
  if (!slot) return 0;
  tactics_info_mgr_my& store = tactics_info_mgr_my::instance();
  tactics_all_info* rules = store.get_tactics_all_info(in_scene, in_hero);
  if (!rules) return 0;
  // Must be taken before the clone, which overwrites these same rules in place; taken later, it
  // would equal the second snapshot and nothing would be sent.
  const rule_table before = snapshot(*rules);
  if (rules->clone(slot->item()) == 0) return 0;
  store.save();
  const rule_table after = snapshot(*rules);
  // Compares what the hero holds now with what it held before. If only action 0, order 1 went from
  // 1 to 8, one request leaves; loading the same slot again sends none, yet still shows the
  // message and returns 1.
  for (int action = 0; action < tactics_enum::END; ++action)
    for (int order = 0; order < tactics_enum::ORDER_COUNT; ++order) {
      const int type = after[static_cast<size_t>(action)][static_cast<size_t>(order)];
      if (type != before[static_cast<size_t>(action)][static_cast<size_t>(order)])
        tactics_connect_mgr::instance().tactics_set(in_scene, in_hero, action, order, type);
    }
  show_done("Tactics Loaded");
  return 1;
}

}  // namespace ns_tactics
