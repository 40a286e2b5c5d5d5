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
        out.index = index;
        return out;
      }
      index = end;
    }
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

}  // namespace ns_game
