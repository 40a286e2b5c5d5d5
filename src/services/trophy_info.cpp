/*
 * Keeps the owned trophies of two teams in memory and converts them to and from bytes. A record
 * stores only index and level as its state; its ability is derived from the trophy table whenever
 * the level is set. Rows enter through add_item(), load_from_server() or load_from_data(), which
 * empties the store and passes its rows to load_from_server(). A level-up or an added trophy
 * changes the store first and only then saves, reports to the server and rebuilds the buff, so
 * those later steps see the new state.
 */
#include "services/trophy_info.h"

#include "abilities/ability_mgr.h"
#include "frame/le_int32.h"
#include "frame/save_data_enum.h"
#include "frame/save_data_mgr.h"
#include "frame/serializer.h"
#include "services/trophy_connect_mgr.h"
#include "services/trophy_data.h"
#include "services/trophy_mgr.h"

namespace ns_trophy {

trophy_info::trophy_info(int32_t in_index, int32_t in_lv) {
  index_.set_value(in_index, false);
  // Too low a level is raised to 1 here, while set_lv() ignores it. Either way lv() stays at 1 or
  // more, so the lv() - 1 in refresh_stat() is never negative.
  lv_.set_value(in_lv < 1 ? 1 : in_lv, false);
  refresh_stat();
}

void trophy_info::set_lv(int32_t in_lv) {
  if (in_lv < 1) return;
  lv_.set_value(in_lv, false);
  refresh_stat();
}

void trophy_info::refresh_stat() {
  const auto row = local_data::instance().get_data_using_index(index());
  // Level 1 means 0 growth steps and level 5 means 4. A missing row clears the old ability instead
  // of leaving a stale one.
  ability_ = row ? ns_ability::ability_mgr::instance().calc_ability_stat(row->ability_data(), lv() - 1) : nullptr;
}

trophy_info_mgr& trophy_info_mgr::get_info_mgr(int32_t in_team) {
  if (in_team == ns_team::team_enum::ENEMY_TEAM) return trophy_info_mgr_enemy::instance();
  return trophy_info_mgr_my::instance();
}

trophy_info_ptr trophy_info_mgr::get_item(int32_t in_index) const {
  return in_index < 0 ? nullptr : items_.get_item(in_index);
}

int32_t trophy_info_mgr::get_level(int32_t in_index) const {
  const trophy_info_ptr item = get_item(in_index);
  // Stored levels start at 1, so -1 cannot be mistaken for one and lv >= 1 works as an ownership
  // test.
  return item ? item->lv() : -1;
}

bool trophy_info_mgr::reset() {
  // The store is emptied before the save is requested, and the result of save() does not affect
  // the return value.
  init();
  save();
  return true;
}

// --- the serialised form ---------------------------------------------------------

namespace {
// Two 4-byte integers: the index at offset 0 and the level at offset 4.
constexpr size_t ROW_BYTES = 8;
}  // namespace

std::vector<uint8_t> trophy_info_mgr::saved_data::to_bytes() const {
  std::vector<uint8_t> out;
  out.reserve(items.size() * ROW_BYTES);
  // No count or header is written: three trophies give 24 bytes, and from_bytes() finds the number
  // of rows from the length.
  for (const row& r : items)
    for (int32_t v : {r.index, r.lv}) le_int32::put(out, v);
  return out;
}

int trophy_info_mgr::saved_data::from_bytes(const std::vector<uint8_t>& in_bytes, saved_data& out,
                                            std::string& out_why) {
  // A length of 20 leaves a remainder of 4 and is refused before out is touched. Zero bytes pass
  // and give a record with no rows.
  if (in_bytes.size() % ROW_BYTES != 0) {
    out_why = "trophy record of " + std::to_string(in_bytes.size()) + " bytes";
    return 0;
  }
  out.items.clear();
  for (size_t at = 0; at < in_bytes.size(); at += ROW_BYTES)
    out.items.push_back({le_int32::get(in_bytes, at), le_int32::get(in_bytes, at + 4)});
  return 1;
}

std::vector<uint8_t> trophy_info_mgr::saved_data::serialize() const {
  // The rows are wrapped once more as a byte array, and deserialize() undoes the two layers in
  // reverse. A failed wrap gives an empty vector, which deserialize() reads as no record.
  return serializer::ObjectToByteArraySerialize(to_bytes()).value_or(std::vector<uint8_t>{});
}

std::optional<trophy_info_mgr::saved_data> trophy_info_mgr::saved_data::deserialize(
    const std::vector<uint8_t>& in_bytes) {
  if (in_bytes.empty()) return std::nullopt;
  const std::optional<std::vector<uint8_t>> inner = serializer::DeserializeByteArray(in_bytes);
  if (!inner) return std::nullopt;
  return serializer::Deserialize<saved_data>(*inner);
}

std::vector<uint8_t> trophy_info_mgr::save_to_data() {
  saved_data data;
  for (int32_t index : items_.index_list())
    if (const trophy_info_ptr item = items_.get_item(index)) data.items.push_back({item->index(), item->lv()});
  return data.serialize();
}

bool trophy_info_mgr::load_from_data(const std::vector<uint8_t>& in_bytes) {
  const std::optional<saved_data> data = saved_data::deserialize(in_bytes);
  if (!data) return false;
  // Cleared only after the bytes have been parsed, because a failed parse must leave the current
  // trophies in place.
  init();
  // The rows a server would refuse (negative index, level below 1, a repeat) are skipped as it would.
  for (const saved_data::row& r : data->items) load_from_server(r.index, r.lv);
  set_after_load();
  return true;
}

bool trophy_info_mgr::save() { return ns_save_data::save_data_mgr::instance().save(ns_save_data::save_data_enum::TROPHY); }

bool trophy_info_mgr::add_item(int32_t in_index, bool in_need_save, bool in_need_refresh_buff, bool in_is_send_server,
                               int32_t in_goods_type, int32_t in_goods_index, int64_t in_goods_value) {
  // Refusing an owned index keeps an existing trophy from being replaced by a new one at level 1.
  if (in_index < 0 || items_.has_item(in_index)) return false;
  items_.add(in_index, std::make_shared<trophy_info>(in_index));
  // The goods arguments only go into the server report; the price has to be taken by the caller,
  // as trophy_mgr::buy() does.
  if (in_need_save) save();
  if (in_is_send_server)
    trophy_connect_mgr::instance().trophy_add(in_index, in_goods_type, in_goods_index, in_goods_value);
  if (in_need_refresh_buff) trophy_mgr::instance().refresh_global_buff(true);
  return true;
}

bool trophy_info_mgr::load_from_server(int32_t in_index, int32_t in_lv) {
  // The first row for an index wins: levels 3 and then 5 for the same trophy leave it at 3.
  if (in_lv < 1 || in_index < 0 || items_.has_item(in_index)) return false;
  items_.add(in_index, std::make_shared<trophy_info>(in_index, in_lv));
  return true;
}

bool trophy_info_mgr::reinforcement(int32_t in_index, int32_t in_goods_type, int32_t in_goods_index,
                                    int64_t in_goods_value) {
  const trophy_info_ptr item = get_item(in_index);
  if (!item) return false;
  item->set_lv(item->lv() + 1);
  save();
  // The level is read back after set_lv(), so going from 4 to 5 reports 5.
  trophy_connect_mgr::instance().lv_add(in_index, item->lv(), in_goods_type, in_goods_index, in_goods_value);
  trophy_mgr::instance().refresh_global_buff(true);
  return true;
}

bool trophy_info_mgr::remove_item(int32_t in_index, bool in_need_save) {
  if (in_index < 0) return false;
  // Read before the removal, so that a save is requested only if something was really removed. The
  // method returns true for an index that was not owned, too.
  const bool had = items_.has_item(in_index);
  items_.remove(in_index);
  if (had && in_need_save) save();
  return true;
}

// A record made while its table row was unavailable has a null ability; this looks the row up
// again for each record.
void trophy_info_mgr::set_after_load() {
  for (int32_t index : items_.index_list())
    if (const trophy_info_ptr item = items_.get_item(index)) item->refresh_stat();
}

trophy_info_mgr_my& trophy_info_mgr_my::instance() {
  static trophy_info_mgr_my store;
  return store;
}

trophy_info_mgr_enemy& trophy_info_mgr_enemy::instance() {
  static trophy_info_mgr_enemy store;
  return store;
}

}  // namespace ns_trophy
