/*
 * Walks an answer in two passes over the step table. The first records where each step must leave
 * the position and calls nothing; the second starts only if the first succeeded, runs the plugged
 * calls and holds each reader to its recorded position. A failed result carries the step and
 * position from which the failure text is built.
 */
#include "network/basic_info_walk.h"

#include <cstddef>

#include "network/answer_lists.h"

namespace ns_game {

basic_info_walk_result basic_info_walk::measure(const lib_network::packet& in_fields, int in_index,
                                                positions& out_ends) {
  basic_info_walk_result out;
  if (in_index < 0) {
    out.result = -1;
    return out;
  }
  int index = in_index;
  for (const basic_info_step& row : BASIC_INFO_STEPS) {
    if (row.kind != basic_info_kind::action) {
      const int end = ns_network::answer_lists::list_end(in_fields, index, row.width);
      if (end < 0) {
        out.failed_step = row.step;
        // Still the position before the damaged list, since index moves only on success;
        // describe_failure scans again from here.
        out.index = index;
        return out;
      }
      index = end;
    }
    // Two rows of width 3 read from position 1 put step 3's "end" at 8; action step 4 records 8
    // again, and step 5 starts there.
    out_ends[static_cast<std::size_t>(row.step - 1)] = index;
  }
  out.result = 1;
  out.index = index;
  return out;
}

basic_info_walk_result basic_info_walk::run(const lib_network::packet* in_fields, int in_index,
                                            const basic_info_registry& in_registry) {
  basic_info_walk_result out;
  if (!in_fields || in_index < 0) {
    out.result = -1;
    return out;
  }
  positions ends{};
  out = measure(*in_fields, in_index, ends);
  if (out.result != 1) return out;

  int index = in_index;
  for (const basic_info_step& row : BASIC_INFO_STEPS) {
    const int end = ends[static_cast<std::size_t>(row.step - 1)];
    if (row.kind == basic_info_kind::action) {
      if (const basic_info_action& call = in_registry.action(row.step)) call();
      continue;
    }
    const basic_info_reader& reader = in_registry.reader(row.step);
    if (reader) {
      reader(in_fields, index);
      // The reader's return value is ignored and only its position counts. Going on from a wrong
      // position would shift every later list. Calls already made are not undone.
      if (index != end) {
        out = {0, row.step, index};
        return out;
      }
    }
    index = end;  // unplugged: walked past by its width, nothing kept
  }
  out.index = index;
  return out;
}

std::string basic_info_walk::describe_failure(const lib_network::packet& in_fields,
                                              const basic_info_walk_result& in_walk) {
  if (in_walk.failed_step < 1 || in_walk.failed_step > static_cast<int>(BASIC_INFO_STEP_COUNT) || in_walk.index < 0)
    return {};
  const basic_info_step& row = BASIC_INFO_STEPS[static_cast<std::size_t>(in_walk.failed_step - 1)];
  const std::string head = "step " + std::to_string(row.step) + " (" + std::string(row.owner) + ", rows of " +
                           std::to_string(row.width) + "): ";
  // Repeats list_end's scan because its -1 does not tell a missing "end" from a wrong field count.
  const std::size_t first = static_cast<std::size_t>(in_walk.index) + 1;
  std::size_t stop = first;
  while (stop < in_fields.size() && in_fields[stop] != "end") ++stop;
  if (stop >= in_fields.size()) return head + "the answer ends before the list's \"end\"";
  return head + "its " + std::to_string(stop - first) + " fields are not whole rows of " + std::to_string(row.width);
}

}  // namespace ns_game
