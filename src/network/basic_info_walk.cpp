#include "network/basic_info_walk.h"

#include <cstddef>
#include <string_view>

namespace ns_game {

namespace {

constexpr std::string_view STR_END = "end";

bool is_end(const std::string& in_field) { return in_field.size() == STR_END.size() && in_field == STR_END; }

}  // namespace

int basic_info_walk::list_end(const lib_network::packet& in_fields, int in_index, int in_width) {
  if (in_index < 0 || in_width < 1) return -1;
  const std::size_t first = static_cast<std::size_t>(in_index) + 1;
  std::size_t stop = first;
  while (stop < in_fields.size() && !is_end(in_fields[stop])) ++stop;
  if (stop >= in_fields.size()) return -1;  // cut before its "end"
  if ((stop - first) % static_cast<std::size_t>(in_width) != 0) return -1;
  return static_cast<int>(stop);
}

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
      const int end = list_end(in_fields, index, row.width);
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
