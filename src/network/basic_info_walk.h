#pragma once
// The walk of a basic-info answer: one shared read position handed through
// the 71 steps of BASIC_INFO_STEPS in order.
//
// Damage is found before anything is applied. A first pass measures every
// list: from the position, the next "end" must follow a whole multiple of
// the list's width of fields. A list without its "end" (cut answer), or one
// whose field count is not a multiple of the width (a row with too few or
// too many fields puts the "end" inside a row), fails the walk at that step.
// Only when all 71 steps measure well does the second pass call the plugged
// readers and actions, so a damaged answer leaves every store as it was and
// the steps after the damage read nothing. Fields after step 71 are left
// alone (a newer server may append lists).
//
// A plugged reader must leave the position on its list's "end"; one that
// stops elsewhere fails the walk at its step (the stores before it are
// already filled: this is a reader's bug, not bad input).
//
// No pass reads outside the field array, whatever it holds.
#include <array>
#include <string>
#include <vector>

#include "network/basic_info_steps.h"
#include "network/packet_types.h"

namespace ns_game {

struct basic_info_walk_result {
  int result = 0;        // 1 every step walked, 0 damaged, -1 bad arguments
  int failed_step = -1;  // the first damaged step, -1 when none
  int index = -1;        // the read position after the last step walked
};

class basic_info_walk {
 public:
  // The position each step leaves behind (the "end" of its list, or the
  // position unchanged for an action), filled by `measure`.
  using positions = std::array<int, BASIC_INFO_STEP_COUNT>;

  // First pass only: measures the lists from `in_index` (the last field
  // already consumed). No reader runs.
  static basic_info_walk_result measure(const lib_network::packet& in_fields, int in_index, positions& out_ends);

  // Both passes: measures, then runs every plugged call in step order. -1
  // for absent fields or a negative index.
  static basic_info_walk_result run(const lib_network::packet* in_fields, int in_index,
                                    const basic_info_registry& in_registry);

  // What is wrong with the list of a walk's failed step, for the failure's
  // reason: "step 17 (ns_party::party_connect_mgr::party_retrieve, rows of
  // 4): the answer ends before the list's \"end\"", or "... its 5 fields are
  // not whole rows of 4". Empty for a walk that did not fail at a step.
  static std::string describe_failure(const lib_network::packet& in_fields, const basic_info_walk_result& in_walk);
};

}  // namespace ns_game
