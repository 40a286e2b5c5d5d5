#pragma once
// An answer text cut into its leading fields and its row lists, each list
// closed by a field "end" on the wire.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace devserver {

struct answer_lists {
  std::vector<std::string> head;                  // the fields before the first list
  std::vector<std::vector<std::string>> lists;    // each list's fields, without its "end"
  std::vector<std::string> tail;                  // fields after the last "end"
};

// Cuts `in_answer` ('|'-separated) after `in_head_fields` leading fields.
answer_lists split_answer(std::string_view in_answer, size_t in_head_fields);

// The fields of `in_list` cut into rows of `in_width`; a short last row is dropped.
std::vector<std::vector<std::string>> rows_of(const std::vector<std::string>& in_list, size_t in_width);

}  // namespace devserver
