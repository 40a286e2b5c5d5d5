#pragma once
// ns_goods::goods_info_mgr<T>: the generic counted store, one per counted
// reward type, keyed by the kind's index type T. Entries stay in insertion
// order and are only removed by `reset`; counts never go below 0.
//
// Every change is announced one frame later: `dispatch_refresh` starts its
// own one-frame `ITEM_REFRESH` timer, so two changes in one frame give two
// announcements in the next. A change can be reported to the server (the
// store's reward type, `get_index_int`, the amount and the reason as the
// request's detail). `save` hands the save type to the settings-file
// service, which writes nothing for these types: the counts come back from
// the server at every login. Main thread only.
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "frame/data_struct.h"
#include "frame/logic_enums.h"
#include "frame/save_data_enum.h"
#include "frame/util_mgr.h"
#include "goods/goods_info.h"
#include "ui/pic_enums.h"

namespace ns_goods {

// The parts of a store that do not depend on its index type.
namespace goods_store_detail {
using obj_list = logic::enums::obj_list;
// A one-frame ITEM_REFRESH timer calling `in_callback` with a list holding
// `in_index`; false without a timer service.
bool schedule_refresh(std::function<void(const obj_list&)> in_callback, std::any in_index);
// "goods_add2_req" / "goods_sub_req" through the goods requests.
void report_add(int32_t in_type, int32_t in_index, int64_t in_value, const std::string& in_reason);
void report_sub(int32_t in_type, int32_t in_index, int64_t in_value, const std::string& in_reason);
void save(ns_save_data::save_data_enum::type in_type);
}  // namespace goods_store_detail

template <class T>
class goods_info_mgr {
 public:
  using info_ptr = std::shared_ptr<goods_info<T>>;
  using map_type = data_struct<T, info_ptr>;
  using obj_list = logic::enums::obj_list;

  goods_info_mgr(std::string in_tag, ns_reward::reward_enum::type in_type,
                 ns_save_data::save_data_enum::type in_save_type)
      : tag_(std::move(in_tag)), type_(in_type), save_type_(in_save_type) {
    init_items();
  }
  virtual ~goods_info_mgr() = default;
  goods_info_mgr(const goods_info_mgr&) = delete;
  goods_info_mgr& operator=(const goods_info_mgr&) = delete;

  // Empties the map (making it when absent), then `save`.
  virtual void reset() {
    if (items_)
      items_->reset();
    else
      init_items();
    save();
  }
  // Writes nothing on disk (see the file comment).
  virtual void save() { goods_store_detail::save(save_type_); }
  virtual void init_items() { items_ = std::make_unique<map_type>(); }

  // Adds `in_count` (at least 1), creating the entry; refused (false, nothing
  // sent) without a map or when the sum would pass 2^31-1. Announces, and
  // reports to the server when asked.
  virtual bool add_item(T in_index, int32_t in_count, bool in_need_save, bool in_is_send_server,
                        const std::string& in_reason) {
    if (in_count < 1 || !items_) return false;
    if (static_cast<int64_t>(get_count(in_index)) + in_count > std::numeric_limits<int32_t>::max()) return false;
    ensure_item(in_index);
    if (!set_count(in_index, get_count(in_index) + in_count, in_need_save, true)) return false;
    if (in_is_send_server) goods_store_detail::report_add(type_, get_index_int(in_index), in_count, in_reason);
    return true;
  }

  // Takes `in_count` (at least 1); refused while short. Announces, and
  // reports to the server when asked.
  bool sub_item(T in_index, int32_t in_count, bool in_need_save, bool in_is_send_server,
                const std::string& in_reason) {
    if (in_count <= 0 || !items_) return false;
    const int32_t held = get_count(in_index);
    if (held <= 0 || held < in_count) return false;
    if (!set_count(in_index, held - in_count, in_need_save, true)) return false;
    if (in_is_send_server) goods_store_detail::report_sub(type_, get_index_int(in_index), in_count, in_reason);
    return true;
  }

  // A server value: refused below 0 or without a map; creates the entry;
  // saves and announces. True when the count changed.
  bool set_item(T in_index, int32_t in_count) {
    if (in_count < 0 || !items_) return false;
    ensure_item(in_index);
    return set_count(in_index, in_count, true, true);
  }

  // False without an entry or when the count is the held one (compared
  // before the clamp to 0, so -1 on a held 0 still counts as a change).
  bool set_count(T in_index, int32_t in_count, bool in_need_save, bool in_need_dispatch) {
    const info_ptr item = get_item(in_index);
    if (!item || item->count() == in_count) return false;
    item->set_count(in_count < 0 ? 0 : in_count);
    if (in_need_save) save();
    if (in_need_dispatch) dispatch_refresh(in_index);
    return true;
  }

  info_ptr get_item(T in_index) const { return items_ ? items_->get_item(in_index) : nullptr; }
  int32_t get_count(T in_index) const {
    const info_ptr item = get_item(in_index);
    return item ? item->count() : 0;
  }
  bool has_item(T in_index, int32_t in_count) const {
    const int32_t held = get_count(in_index);
    return in_count > 0 && held > 0 && held >= in_count;
  }

  // Schedules the announcement of one index for the next frame.
  bool dispatch_refresh(T in_index) {
    return goods_store_detail::schedule_refresh([this](const obj_list& in_list) { onDispatchRefresh(in_list); },
                                                std::any(in_index));
  }

  int64_t total_count() const {
    if (!items_) return 0;
    int64_t sum = 0;
    for (const T& key : items_->index_list()) sum += get_count(key);
    return sum;
  }
  // The keys in insertion order; null without a map.
  const std::vector<T>* index_list() const { return items_ ? &items_->index_list() : nullptr; }

  const std::string& tag() const { return tag_; }
  ns_reward::reward_enum::type reward_type() const { return type_; }
  ns_save_data::save_data_enum::type save_type() const { return save_type_; }

  // The index as the server's 32-bit number.
  virtual int32_t get_index_int(T in_index) const { return static_cast<int32_t>(in_index); }

 protected:
  // Announces a change of the index the list holds to the kind's owner.
  virtual void onDispatchRefresh(const obj_list& in_list) = 0;
  // The index a refresh list holds: its first element, T's first value when
  // that is not a T; false for an empty list.
  static bool index_of(const obj_list& in_list, T& out_index) {
    if (!in_list || in_list->empty()) return false;
    out_index = util_mgr::instance().convert_to_type<T>(in_list, 0, T{});
    return true;
  }

  // Creates the entry of the index, at 0, when absent; the map must exist.
  void ensure_item(T in_index) {
    if (!items_->has_item(in_index)) items_->add(in_index, std::make_shared<goods_info<T>>(in_index));
  }

  std::string tag_;
  std::unique_ptr<map_type> items_;
  ns_reward::reward_enum::type type_;
  ns_save_data::save_data_enum::type save_type_;
};

}  // namespace ns_goods
