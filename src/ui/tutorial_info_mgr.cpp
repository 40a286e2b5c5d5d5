/*
 * Keeps the finished tutorials as an ordered set in memory and converts it to and from a byte
 * record. push_data is the way in for single entries and can trigger a save and a server report,
 * while load_from_data swaps the whole set. The server's answers come back through push_data with
 * both of those switched off.
 */
#include "ui/tutorial_info_mgr.h"

#include <utility>

#include "frame/int32_list_record.h"
#include "frame/save_data_mgr.h"
#include "ui/tutorial_connect_mgr.h"

namespace ns_tutorial {
namespace {

namespace record = ns_save_data::int32_list_record;

bool is_tutorial(int32_t in_index) { return in_index >= 0 && in_index < tutorial_enum::END; }

}  // namespace

int tutorial_info_mgr::saved_data::to_bytes(std::vector<uint8_t>& out_bytes) const {
  std::vector<int32_t> numbers;
  // Only keys whose value is true are written, so the record needs just the numbers and from_bytes
  // can restore each as true.
  for (tutorial_enum::index key : items.index_list())
    if (items.get_item(key)) numbers.push_back(key);
  return record::to_bytes(CLASS_NAME, numbers, out_bytes);
}

int tutorial_info_mgr::saved_data::from_bytes(const std::vector<uint8_t>& in_bytes, saved_data& out_record,
                                              std::string& out_why) {
  std::vector<int32_t> numbers;
  // is_tutorial is passed as the check on the numbers read, so a record holding 55, for example,
  // is refused whole.
  if (record::from_bytes(CLASS_NAME, is_tutorial, in_bytes, numbers, out_why) != 1) return 0;
  // Filled separately and moved out at the end, which leaves out_record untouched on failure.
  saved_data read;
  for (int32_t number : numbers) read.items.add(static_cast<tutorial_enum::index>(number), true);
  out_record = std::move(read);
  return 1;
}

tutorial_info_mgr& tutorial_info_mgr::instance() {
  static tutorial_info_mgr one;
  return one;
}

bool tutorial_info_mgr::push_data(index in_index, bool in_need_save, bool in_is_send_server) {
  // The duplicate check also limits reporting: finishing STAGE_FIRST twice sends one request, and
  // the second call returns false.
  if (!is_tutorial(in_index) || items_.has_item(in_index)) return false;
  // Added before the save and the report, so both already see the new entry.
  items_.add(in_index, true);
  if (in_need_save) save();
  if (in_is_send_server) tutorial_connect_mgr::instance().tuto_add(in_index);
  return true;
}

bool tutorial_info_mgr::is_exist(index in_index) const {
  if (in_index == tutorial_enum::NONE || items_.count() == 0) return false;
  return items_.get_item(in_index);
}

bool tutorial_info_mgr::reset() {
  items_.reset();
  // Asks for one save of the emptied set; the refill in tuto_retrieve asks for none.
  save();
  return true;
}

std::vector<uint8_t> tutorial_info_mgr::save_to_data() {
  saved_data record;
  for (index key : items_.index_list()) record.items.add(key, items_.get_item(key));
  std::vector<uint8_t> bytes;
  // A failed write gives an empty vector, which load_from_data refuses in turn.
  if (record.to_bytes(bytes) != 1) return {};
  return bytes;
}

bool tutorial_info_mgr::load_from_data(const std::vector<uint8_t>& in_bytes) {
  saved_data record;
  std::string why;
  if (in_bytes.empty() || saved_data::from_bytes(in_bytes, record, why) != 1) return false;
  // Reached only after a complete read, so a bad record keeps the current set; a good one replaces
  // it rather than merging.
  items_ = std::move(record.items);
  return true;
}

bool tutorial_info_mgr::save() {
  return ns_save_data::save_data_mgr::instance().save(ns_save_data::save_data_enum::TUTORIAL);
}

}  // namespace ns_tutorial
