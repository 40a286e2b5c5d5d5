/*
 * Cuts a flat answer text into lists in one forward pass, and such a list into fixed-width rows,
 * copying the fields.
 */
#include "devserver/answer_lists.h"

#include "devserver/form_reader.h"

namespace devserver {

answer_lists split_answer(std::string_view in_answer, size_t in_head_fields) {
  answer_lists out;
  std::vector<std::string> fields = split_text(in_answer, '|');
  size_t at = 0;
  for (; at < fields.size() && at < in_head_fields; ++at) out.head.push_back(fields[at]);
  std::vector<std::string> list;
  for (; at < fields.size(); ++at) {
    // An "end" among the head fields closes nothing. With two head fields, "0|1|a|b|end|end" gives
    // the lists {a, b} and {}, and an empty tail.
    if (fields[at] != "end") {
      list.push_back(fields[at]);
      continue;
    }
    out.lists.push_back(std::move(list));
    list.clear();
  }
  out.tail = std::move(list);
  return out;
}

std::vector<std::vector<std::string>> rows_of(const std::vector<std::string>& in_list, size_t in_width) {
  std::vector<std::vector<std::string>> out;
  // A width of zero gives no rows; without that test `at` would never advance.
  for (size_t at = 0; in_width > 0 && at + in_width <= in_list.size(); at += in_width)
    out.emplace_back(in_list.begin() + static_cast<std::ptrdiff_t>(at),
                     in_list.begin() + static_cast<std::ptrdiff_t>(at + in_width));
  return out;
}

}  // namespace devserver
