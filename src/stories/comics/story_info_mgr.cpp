#include "stories/comics/story_info_mgr.h"

#include "frame/save_data_mgr.h"
#include "stories/comics/story_connect_mgr.h"
#include "stories/owned_record.h"

namespace ns_story {

story_info_mgr& story_info_mgr::instance() {
  static story_info_mgr one;
  return one;
}

bool story_info_mgr::push_data(index in_index, bool in_need_save, bool in_is_send_server) {
  if (!items_.add(in_index)) return false;
  if (in_need_save) save();
  if (in_is_send_server) story_connect_mgr::instance().story_add(in_index);
  return true;
}

bool story_info_mgr::reset() {
  items_.clear();
  save();
  return true;
}

std::vector<uint8_t> story_info_mgr::save_to_data() {
  std::vector<uint8_t> bytes;
  if (owned_record::to_bytes(saved_data::CLASS_NAME, items_.numbers(), bytes) != 1) return {};
  return bytes;
}

bool story_info_mgr::load_from_data(const std::vector<uint8_t>& in_bytes) {
  saved_data record;
  std::string why;
  if (owned_record::from_bytes(saved_data::CLASS_NAME, in_bytes, record.items, why) != 1) return false;
  items_.assign(record.items);
  return true;
}

bool story_info_mgr::save() {
  return ns_save_data::save_data_mgr::instance().save(ns_save_data::save_data_enum::STORY);
}

}  // namespace ns_story
