/*
 * Gives out a reward by indexing a table of functions with its type. The take checks value and
 * type, packs the arguments into one struct and calls the row, which asks a store directly or
 * through a link. The row answers with no value, which becomes null, or with a box that goes into
 * the returned data. The other methods ask beforehand without taking anything, and their switches
 * must be kept in step with the table when a type gets another store.
 */
#include "goods/util_take.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>

#include "engine/random.h"
#include "goods/goods_mgr.h"
#include "goods/reward_box_info_mgr.h"
#include "goods/reward_box_mgr.h"
#include "goods/reward_take_links.h"

namespace ns_reward {
namespace {

// Bundles the arguments so that the table's functions share one signature. It is filled by
// position, so the field order matters, and additional_data is a reference, so the struct must not
// outlive the take that built it.
struct take_args {
  int32_t type;
  int32_t index;
  int64_t value;
  const std::any& additional_data;
  bool is_force;
  bool need_save;
  bool is_send_server;
};

// What a take made: nothing (refused), or success with the data to report
// (empty, or the boxed 32-bit result).
using outcome = std::optional<std::any>;
using take_fn = outcome (*)(const take_args&);

const reward_take_links& links() { return reward_take_links::instance(); }

// Success has to wrap an empty std::any: an outcome built from nothing would hold no value and
// read as a refusal.
outcome from_bool(bool in_ok) { return in_ok ? outcome(std::any()) : std::nullopt; }
// An inventory index or drawn index: below 0 is a refusal.
outcome from_index(int32_t in_index) { return in_index >= 0 ? outcome(std::any(in_index)) : std::nullopt; }

// The wallet and the counted kinds, by the goods dispatcher; a value past
// the 32-bit count is refused there.
outcome take_counted_at(const take_args& in, int32_t in_index) {
  return from_bool(ns_goods::goods_mgr::instance().add_goods(in.type, in_index, in.value, util_take::REASON,
                                                            in.need_save, in.is_send_server));
}
outcome take_counted(const take_args& in) { return take_counted_at(in, in.index); }
// The single-entry kinds ignore the given index.
outcome take_single(const take_args& in) { return take_counted_at(in, 0); }

outcome take_hero(const take_args& in) {
  return from_bool(links().hero_add && links().hero_add(in.index, in.need_save, in.is_send_server));
}

// Index 0 is a valid answer from the store, so it goes through from_index and not through a plain
// truth test.
outcome take_soldier(const take_args& in) {
  return links().soldier_add ? from_index(links().soldier_add(in.index, in.need_save, in.is_force)) : std::nullopt;
}

outcome take_card(const take_args& in) {
  return links().card_add ? from_index(links().card_add(in.index, in.need_save, in.is_force, in.is_send_server))
                          : std::nullopt;
}

// An equipment object in the additional data is added as a copy; otherwise
// the store makes a new item of the index.
outcome take_equipment(const take_args& in) {
  if (in.index < 0) return std::nullopt;
  // The copy link answers with an optional. No value leads on to making a new item, while a value
  // below 0 is final and refuses the take without that second try.
  if (in.additional_data.has_value() && links().equipment_add_copy) {
    const auto copied = links().equipment_add_copy(in.additional_data, in.need_save, in.is_force, in.is_send_server);
    if (copied) return from_index(*copied);
  }
  if (!links().equipment_make_add) return std::nullopt;
  return from_index(links().equipment_make_add(in.index, in.need_save, in.is_force, in.is_send_server));
}

// Shared by the fixed and the random hidden kinds. This link takes is_force before need_save, the
// reverse of the other equipment links; both are bool here, so a swap would compile unnoticed.
outcome take_hidden_at(int32_t in_hidden_index, const take_args& in) {
  if (in_hidden_index < 0 || !links().equipment_hidden_add) return std::nullopt;
  return from_index(links().equipment_hidden_add(in_hidden_index, in.is_force, in.need_save));
}
outcome take_equipment_hidden(const take_args& in) { return take_hidden_at(in.index, in); }

// The given index selects the list to draw from, not an item; the entries are the hidden indices.
// An empty list is refused before the draw, as there would be nothing to pick. The drawn hidden
// index goes only to the store: the returned data carries the index that was asked for and the
// boxed inventory index.
outcome take_equipment_hidden_random(const take_args& in) {
  if (!links().equipment_hidden_list) return std::nullopt;
  const std::vector<int32_t> hidden = links().equipment_hidden_list(in.index);
  if (hidden.empty()) return std::nullopt;
  const int32_t drawn = engine::logic_random().range(0, static_cast<int32_t>(hidden.size()));
  return take_hidden_at(hidden[static_cast<size_t>(drawn)], in);
}

// `in.value` boxes, each in its own slot and reported; the slot of the last.
outcome take_reward_box(const take_args& in) {
  auto& boxes = ns_reward_box::reward_box_info_mgr::instance();
  // The count is 32 bits wide, so the value is capped before the cast: 5,000,000,000 becomes
  // 2,147,483,647 and does not wrap. Values below 1 were already refused by take.
  const auto count = static_cast<int32_t>(std::min<int64_t>(in.value, std::numeric_limits<int32_t>::max()));
  if (!boxes.add_item(in.index, count, in.need_save, false, in.is_force)) return std::nullopt;
  // Read only after add_item succeeded; after a refusal it would not belong to this take.
  return from_index(boxes.last_add_inventory_index());
}

outcome take_trophy(const take_args& in) {
  return from_bool(links().trophy_add && links().trophy_add(in.index, in.need_save, in.is_send_server));
}

// The link gets only the index, so the force, save and send flags have no effect on this kind.
outcome take_trophy_random(const take_args& in) {
  return links().trophy_take_random ? from_index(links().trophy_take_random(in.index)) : std::nullopt;
}

outcome take_story_note(const take_args& in) {
  return from_bool(links().story_note_push && links().story_note_push(in.index, in.need_save, in.is_send_server));
}

outcome take_obj_make(const take_args& in) {
  return from_bool(links().obj_make_add && links().obj_make_add(in.index, in.is_send_server));
}

// One row per reward type 0..25; 8 has none.
constexpr std::array<take_fn, reward_enum::END> TAKES = {
    take_counted,                  // GOODS
    take_hero,                     // HERO
    take_counted,                  // HERO_FREE
    take_equipment,                // EQUIPMENT
    take_counted,                  // EQUIPMENT_FREE
    take_equipment_hidden,         // EQUIPMENT_HIDDEN
    take_counted,                  // EQUIPMENT_ANALYZE
    take_soldier,                  // SOLDIER
    nullptr,                       // 8
    take_card,                     // CARD
    take_counted,                  // CARD_FREE
    take_reward_box,               // REWARD_BOX
    take_counted,                  // REWARD_BOX_KEY
    take_counted,                  // BOSS_INGREDIENT
    take_counted,                  // EQUIPMENT_INGREDIENT
    take_counted,                  // CARD_INGREDIENT
    take_counted,                  // UPGRADE_INGREDIENT
    take_trophy,                   // TROPHY
    take_counted,                  // COLLECTION
    take_story_note,               // STORY_NOTE
    take_trophy_random,            // TROPHY_RANDOM
    take_single,                   // REWARD_GACHA_ONE_MORE
    take_equipment_hidden_random,  // EQUIPMENT_HIDDEN_RANDOM
    take_obj_make,                 // OBJ_MAKE
    take_counted,                  // SOUL_STONE
    take_single,                   // DUNGEON_KEY
};

// Full when the owner says so; an absent owner takes nothing, so counts as full.
bool is_full(const std::function<bool(int32_t)>& in_check, int32_t in_count) {
  return !in_check || in_check(in_count);
}

}  // namespace

std::shared_ptr<reward_full_data> util_take::take(int32_t in_type, int32_t in_index, int64_t in_value,
                                                  const std::any& in_additional_data, bool in_is_force,
                                                  bool in_need_save, bool in_is_send_server) const {
  // is_reward_kind proves that the type lies within the table and that its row is not null, and
  // the next two lines rely on both. Type 8 is in range but stops here.
  if (in_value <= 0 || !is_reward_kind(in_type)) return nullptr;
  const take_fn fn = TAKES[static_cast<size_t>(in_type)];
  outcome made = fn(take_args{in_type, in_index, in_value, in_additional_data, in_is_force, in_need_save,
                              in_is_send_server});
  if (!made) return nullptr;
  // Type, index and value go back as they were asked, and the box holds the store's answer: card
  // 12 placed at inventory index 3 gives index 12 with a boxed 3.
  return std::make_shared<reward_full_data>(in_type, in_index, in_value, std::move(*made));
}

bool util_take::is_reward_kind(int32_t in_type) {
  // The range test comes first, so -1 or 26 never reaches the table.
  return in_type >= 0 && in_type < reward_enum::END && TAKES[static_cast<size_t>(in_type)];
}

bool util_take::has_owner(int32_t in_type) const {
  if (!is_reward_kind(in_type)) return false;
  const reward_take_links& l = links();
  switch (in_type) {
    case reward_enum::HERO: return static_cast<bool>(l.hero_add);
    // The copy link is not asked for, because take_equipment can do without it and make a new
    // item.
    case reward_enum::EQUIPMENT: return static_cast<bool>(l.equipment_make_add);
    case reward_enum::EQUIPMENT_HIDDEN: return static_cast<bool>(l.equipment_hidden_add);
    // The take draws from the list and then adds, so it needs both links.
    case reward_enum::EQUIPMENT_HIDDEN_RANDOM: return l.equipment_hidden_list && l.equipment_hidden_add;
    case reward_enum::SOLDIER: return static_cast<bool>(l.soldier_add);
    case reward_enum::CARD: return static_cast<bool>(l.card_add);
    case reward_enum::TROPHY: return static_cast<bool>(l.trophy_add);
    case reward_enum::STORY_NOTE: return static_cast<bool>(l.story_note_push);
    case reward_enum::TROPHY_RANDOM: return static_cast<bool>(l.trophy_take_random);
    case reward_enum::OBJ_MAKE: return static_cast<bool>(l.obj_make_add);
    default: return true;  // the counted kinds and boxes live in this subsystem
  }
}

bool util_take::can_give(int32_t in_type, int32_t in_index) const {
  if (!has_owner(in_type)) return false;
  const reward_take_links& l = links();
  if (in_type == reward_enum::STORY_NOTE) return l.story_note_has && !l.story_note_has(in_index);
  if (in_type == reward_enum::OBJ_MAKE) return l.obj_make_has && !l.obj_make_has(in_index);
  return true;
}

bool util_take::is_enable_take(int32_t in_type, int32_t in_count) const {
  if (in_count < 0) return false;
  switch (in_type) {
    case reward_enum::EQUIPMENT:
    case reward_enum::EQUIPMENT_HIDDEN:
    case reward_enum::EQUIPMENT_HIDDEN_RANDOM:
      return !is_full(links().is_equipment_full, in_count);
    case reward_enum::SOLDIER:
      return !is_full(links().is_soldier_full, in_count);
    case reward_enum::CARD:
      return !is_full(links().is_card_full, in_count);
    case reward_enum::REWARD_BOX:
      return !ns_reward_box::reward_box_mgr::instance().check_inventory_max(in_count, false);
    // Kinds without an inventory limit here answer true, a type without a row included; whether a
    // take can give anything at all is for has_owner to say.
    default:
      return true;
  }
}

}  // namespace ns_reward
