/*
 * Turns answer fields into goods rows and flags. Numbers are read through field_as, so a missing
 * or malformed one becomes a default and not an error, while a broken list shows as null or as an
 * answer that is not whole.
 */
#include "goods/goods_answer.h"

#include "goods/answer_fields.h"
#include "network/answer_lists.h"
#include "network/util_network.h"

namespace ns_goods::goods_answer {
namespace {

using answer_fields::field_as;

constexpr int ROW_WIDTH = 3;
// The get answer's rows start after its field 2.
constexpr int GET_ROWS_AFTER = 2;

}  // namespace

int32_t result_code(const lib_network::packet& in_fields) { return field_as<int32_t>(in_fields, 1, -1); }

// The answer puts the amount first and the row puts it last: fields 2 to 4 of 500, 1, 0 become
// type 1, index 0, value 500.
goods_row read_change(const lib_network::packet& in_fields) {
  return goods_row{field_as<int32_t>(in_fields, 3, -1), field_as<int32_t>(in_fields, 4, -1),
                   field_as<int64_t>(in_fields, 2, -1)};
}

std::optional<std::vector<goods_row>> read_rows(const lib_network::packet* in_fields, int& io_index) {
  const auto rows = util_network::instance().retrive_packet(in_fields, ROW_WIDTH, io_index);
  if (!rows) return std::nullopt;
  std::vector<goods_row> out;
  out.reserve(rows->size());
  for (lib_network::packet_row row : *rows) {
    if (row.size() != ROW_WIDTH) continue;
    out.push_back(goods_row{field_as<int32_t>(row, 0, -1), field_as<int32_t>(row, 1, -1), field_as<int64_t>(row, 2, -1)});
  }
  return out;
}

get_answer read_get(const lib_network::packet& in_fields) {
  get_answer answer;
  // Checked before a row is read, so an unclosed list gives is_whole false and no rows.
  if (ns_network::answer_lists::list_end(in_fields, GET_ROWS_AFTER, ROW_WIDTH) < 0) return answer;
  int index = GET_ROWS_AFTER;
  const auto rows = read_rows(&in_fields, index);
  if (!rows) return answer;
  answer.is_whole = true;
  // The default is 0 and not -1, because -1 would count as a reset.
  answer.reset = field_as<int32_t>(in_fields, 2, 0) < 0;
  answer.rows = *rows;
  return answer;
}

}  // namespace ns_goods::goods_answer
