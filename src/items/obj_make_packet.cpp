/*
 * Reads the job and slot rows of a server answer into the job store, and writes a recipe's goods
 * conditions as the text a take request carries. Both readers hand a row width and a small
 * function to one shared row loop, and share the position `io_index` in the answer, so jobs are
 * read before the slots that belong to them.
 */
#include "items/obj_make_packet.h"

#include "frame/util_mgr.h"
#include "items/obj_make_connect_mgr.h"
#include "items/obj_make_data.h"
#include "items/obj_make_info_mgr.h"
#include "items/obj_make_tables.h"
#include "network/util_network.h"
#include "ui/pic_enums.h"

namespace ns_obj_make {

namespace {

constexpr int32_t EQUIPMENT = ns_reward::reward_enum::EQUIPMENT;

// Every row of the list after `io_index` that has the width, or nothing.
template <class Apply>
int each_row(const lib_network::packet* in_fields, int in_width, int& io_index, Apply&& in_apply) {
  const auto rows = util_network::instance().retrive_packet(in_fields, in_width, io_index);
  if (!rows || rows->empty()) return 0;
  for (const lib_network::packet_row& row : *rows)
    if (static_cast<int>(row.size()) == in_width) in_apply(row);
  // Says that rows were present, not that one was applied: a list whose rows all have another
  // width still gives 1.
  return 1;
}

}  // namespace

int util_packet_retrieve::obj_make_retrieve(const lib_network::packet* in_fields, int& io_index) const {
  const util_mgr& u = util_mgr::instance();
  return each_row(in_fields, JOB_ROW_WIDTH, io_index, [&u](const lib_network::packet_row& in_row) {
    // Row order is recipe, makes done, maximum, seconds left, new flag; a field that cannot be
    // read becomes -1.
    const int32_t index = u.convert_to_int(in_row, 0, -1);
    const auto recipe = local_data::instance().get_data_using_index(index);
    if (!recipe) return;
    const int32_t count_max = u.convert_to_int(in_row, 2, -1);
    // The request carries the table's maximum, while the store below still receives the row's own
    // value.
    if (count_max != recipe->count_max()) obj_make_connect_mgr::instance().count_max_set(index, recipe->count_max());
    obj_make_info_mgr::instance().load_from_server(index, u.convert_to_int(in_row, 1, -1), count_max,
                                                   u.convert_to_int(in_row, 3, -1), u.convert_to_int(in_row, 4, -1) == 1);
  });
}

int util_packet_retrieve::obj_make_equipment_retrieve(const lib_network::packet* in_fields, int& io_index) const {
  const util_mgr& u = util_mgr::instance();
  return each_row(in_fields, SLOT_ROW_WIDTH, io_index, [&u](const lib_network::packet_row& in_row) {
    obj_make_info_mgr::instance().add_ingredient_item(u.convert_to_int(in_row, 0, -1), u.convert_to_int(in_row, 1, -1),
                                                      EQUIPMENT, u.convert_to_int(in_row, 2, -1), false, false);
  });
}

std::string util_packet_str::str_goods(const obj_make_data* in_recipe) const {
  if (!in_recipe) return {};
  std::string out;
  for (const auto& condition : in_recipe->condition_items()) {
    if (!condition || condition->type() != obj_make_enum::GOODS) continue;
    // A negative number drops the whole condition, so no "-1" gets into the list.
    if (condition->sub_type1() < 0 || condition->sub_type2() < 0 || condition->value_max() < 0) continue;
    // The comma goes in front of later entries only: (0, 3, 100) and (14, 2, 5) give
    // "0|3|100,14|2|5".
    if (!out.empty()) out += ",";
    out += std::to_string(condition->sub_type1()) + "|" + std::to_string(condition->sub_type2()) + "|" +
           std::to_string(condition->value_max());
  }
  return out;
}

}  // namespace ns_obj_make
