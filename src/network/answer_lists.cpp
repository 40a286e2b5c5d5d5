/*
 * Measures lists by position alone, keeping no field. The "end" found for one list serves as the
 * last consumed field for the next, which is how several lists chain.
 */
#include "network/answer_lists.h"

#include <cstddef>
#include <string_view>

namespace ns_network::answer_lists {

namespace {

constexpr std::string_view STR_END = "end";

}  // namespace

int list_end(const lib_network::packet& in_fields, int in_index, int in_width) {
  if (in_index < 0 || in_width < 1) return -1;
  const std::size_t first = static_cast<std::size_t>(in_index) + 1;
  std::size_t stop = first;
  while (stop < in_fields.size() && in_fields[stop] != STR_END) ++stop;
  if (stop >= in_fields.size()) return -1;  // cut before its "end"
  // With in_index 1, width 2 and "end" at 6, four fields precede it, so 4 % 2 passes. An empty
  // list gives 0 and passes too.
  if ((stop - first) % static_cast<std::size_t>(in_width) != 0) return -1;
  return static_cast<int>(stop);
}

int lists_end(const lib_network::packet* in_fields, int in_index, std::initializer_list<int> in_widths) {
  if (!in_fields) return -1;
  int at = in_index;
  for (int width : in_widths) {
    at = list_end(*in_fields, at, width);
    if (at < 0) return -1;
  }
  return at;
}

}  // namespace ns_network::answer_lists
