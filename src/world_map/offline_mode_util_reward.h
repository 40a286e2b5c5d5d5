#pragma once
// The idle stay's claim: the time away turned into clears of the held stage
// at 70 % of their gold and experience. Every missing prerequisite (too
// short an absence, no held stage, no record or clear time, no gold) gives
// no claim and sends nothing.
#include <cstdint>

namespace ns_offline_mode {

class util_reward {
 public:
  // The claim the rule would send; `is_valid` false when it sends none.
  struct claim {
    bool is_valid = false;
    int32_t stage_index = -1;
    int32_t idle_sec = 0;
    int32_t clear_count = 0;
    int32_t stage_lv = 0;
    int32_t gold = 0;
  };

  // Runs the rule: adds the experience and sends the claim. True when sent.
  bool take_reward() const;
  // The claim for the player's current stay, with nothing added or sent.
  claim make_claim() const;
  // The idle gold of `in_clear_count` clears at `in_stage_lv`; -1 when any
  // input is not positive or the stage gives no gold there.
  int32_t take_gold(int32_t in_stage_index, int32_t in_stage_lv, int32_t in_clear_count) const;
  // The 70 % share of `in_clear_count` clears of `in_gold` each with the
  // gold bonus (kept within 0..2), at least 1.
  static int32_t idle_gold(int32_t in_gold, float in_ratio, int32_t in_clear_count);
  // Nearest integer, exact halves to the even neighbour.
  static int32_t round_even(float in_value);
};

}  // namespace ns_offline_mode
