#include "arena/dungeon/dungeon_info_mgr.h"

#include <utility>

#include "arena/dungeon/dungeon_mgr.h"
#include "frame/int32_list_record.h"
#include "frame/save_data_enum.h"
#include "frame/save_data_mgr.h"
#include "frame/scene_info.h"

namespace ns_dungeon {

dungeon_info_mgr& dungeon_info_mgr::instance() {
  static dungeon_info_mgr mgr;
  return mgr;
}

void dungeon_info_mgr::init() {
  items_ = {};
  ns_scene::util_scene_info table;
  table.init();
  for (int index = 0; index < ns_scene::scene_enum::END; ++index) {
    const ns_scene::scene_info* row = table.get_item(index);
    if (row && row->type() == ns_scene::scene_enum::type::DUNGEON)
      items_.add(index, std::make_shared<dungeon_info>(index));
  }
}

bool dungeon_info_mgr::reset() {
  init();
  save();
  return true;
}

int dungeon_info_mgr::saved_data::to_bytes(std::vector<uint8_t>& out_bytes) const {
  std::vector<int32_t> numbers;
  for (int32_t scene : items.index_list()) {
    const auto* found = items.find_item(scene);
    if (!found || !*found) continue;
    const dungeon_info& item = **found;
    numbers.insert(numbers.end(),
                   {scene, item.stored_lv(), item.stored_last_play_lv(), item.clear_count(), item.free_key()});
  }
  return ns_save_data::int32_list_record::to_bytes(CLASS_NAME, numbers, out_bytes);
}

int dungeon_info_mgr::saved_data::from_bytes(const std::vector<uint8_t>& in_bytes, saved_data& out_record,
                                             std::string& out_why) {
  std::vector<int32_t> numbers;
  const auto any = [](int32_t) { return true; };
  if (ns_save_data::int32_list_record::from_bytes(CLASS_NAME, any, in_bytes, numbers, out_why) != 1) return 0;
  if (numbers.size() % FIELDS != 0) {
    out_why = "the items do not split into entries of five numbers";
    return 0;
  }
  saved_data read;
  for (size_t at = 0; at < numbers.size(); at += FIELDS) {
    auto item = std::make_shared<dungeon_info>(numbers[at]);
    item->set_lv(numbers[at + 1]);
    item->set_last_play_lv(numbers[at + 2]);
    item->set_clear_count(numbers[at + 3]);
    item->set_free_key(numbers[at + 4]);
    read.items.add(numbers[at], std::move(item));
  }
  out_record = std::move(read);
  return 1;
}

std::vector<uint8_t> dungeon_info_mgr::save_to_data() {
  saved_data record;
  record.items = items_;
  std::vector<uint8_t> bytes;
  if (record.to_bytes(bytes) != 1) return {};
  return bytes;
}

bool dungeon_info_mgr::load_from_data(const std::vector<uint8_t>& in_bytes) {
  saved_data record;
  std::string why;
  if (in_bytes.empty() || saved_data::from_bytes(in_bytes, record, why) != 1) return false;
  items_ = std::move(record.items);
  return true;
}

bool dungeon_info_mgr::save() {
  return ns_save_data::save_data_mgr::instance().save(ns_save_data::save_data_enum::DUNGEON);
}

dungeon_info* dungeon_info_mgr::get_item(int32_t in_scene_index) const {
  const auto* found = items_.find_item(in_scene_index);
  return found ? found->get() : nullptr;
}

int32_t dungeon_info_mgr::get_lv(int32_t in_scene_index) const {
  const dungeon_info* item = get_item(in_scene_index);
  return item ? item->lv() : -1;
}

int32_t dungeon_info_mgr::get_last_play_lv(int32_t in_scene_index) const {
  const dungeon_info* item = get_item(in_scene_index);
  return item ? item->last_play_lv() : -1;
}

int32_t dungeon_info_mgr::get_clear_count(int32_t in_scene_index) const {
  const dungeon_info* item = get_item(in_scene_index);
  return item ? item->clear_count() : 0;
}

bool dungeon_info_mgr::set_lv(int32_t in_scene_index, int32_t in_lv) {
  dungeon_info* item = get_item(in_scene_index);
  if (in_lv < 0 || !item) return false;
  item->set_lv(in_lv);
  return true;
}

bool dungeon_info_mgr::set_clear(int32_t in_scene_index, int32_t in_lv) {
  dungeon_info* item = get_item(in_scene_index);
  if (in_lv <= 0 || !item || in_lv > item->lv() || in_lv > dungeon_mgr::instance().get_max_lv(in_scene_index))
    return false;
  if (in_lv == item->lv()) {
    item->set_lv(in_lv + 1);
    item->set_last_play_lv(item->lv());
    save();
  }
  return true;
}

bool dungeon_info_mgr::load_from_server(int32_t in_scene_index, int32_t in_lv, int32_t in_last_play_lv,
                                        int32_t in_clear_count) {
  dungeon_info* item = get_item(in_scene_index);
  if (in_lv < 1 || !item) return false;
  item->set_lv(in_lv);
  item->set_last_play_lv(in_last_play_lv);
  item->set_clear_count(in_clear_count);
  return true;
}

bool dungeon_info_mgr::reset_free_key() {
  if (items_.count() == 0) return false;
  for (int32_t scene : items_.index_list()) get_item(scene)->set_free_key(0);
  return true;
}

}  // namespace ns_dungeon
