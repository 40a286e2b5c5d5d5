#pragma once
// ns_reward::util_take: hands a reward triple to the store that owns its
// type (one row per reward type) and says what was taken. Items the client
// decides itself (random trophies, random hidden equipment, new items) are
// reported to the server by the owning stores.
#include <any>
#include <cstdint>
#include <memory>

#include "goods/reward_data.h"

namespace ns_reward {

class util_take {
 public:
  // The reason the stores are given.
  static constexpr const char* REASON = "reward";

  // Null when nothing was taken: a value below 1, a type without a row
  // (8, -1, 26 and beyond), an owner that refused or is not there yet.
  std::shared_ptr<reward_full_data> take(int32_t in_type, int32_t in_index, int64_t in_value,
                                         const std::any& in_additional_data, bool in_is_force, bool in_need_save,
                                         bool in_is_send_server) const;
  // Whether `in_count` more items of the type fit their inventory (n = 0: is
  // there room at all); false for a count below 0 and for an item kind whose
  // owner is not there yet (its take would give none).
  bool is_enable_take(int32_t in_type, int32_t in_count) const;
  // Whether the type is a reward kind at all (0..25 without 8): a take of
  // any other gives nothing in every build.
  static bool is_reward_kind(int32_t in_type);
  // Whether the type has a row and its owner is there in this build: a
  // take of a type without one would give nothing, so a path that must not
  // lose what it takes (reserved rewards, box prizes) asks first.
  bool has_owner(int32_t in_type) const;
  // Whether a take of this prize would give something: its owner is there
  // and, for a story note or a recipe, the player does not hold it yet (an
  // owner that cannot say counts as holding it).
  bool can_give(int32_t in_type, int32_t in_index) const;
};

}  // namespace ns_reward
