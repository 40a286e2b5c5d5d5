#pragma once
// ns_user::user_info_mgr: the player's wallet (gold, star stones, rubies, key
// stones). It lives in memory only: `save` writes nothing (save type USER),
// and the server refills it at every login. A change raises
// `event_goods_refresh` with its goods type (-1: all) when the caller asks
// for the after-process; `is_send_server` reports it with the goods
// requests. Main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "frame/multicast_event.h"
#include "goods/goods_list.h"

namespace ns_user {

class user_info_mgr {
 public:
  static user_info_mgr& instance();

  // See goods_list::add for the refusals; true when added.
  bool add_goods(int32_t in_type, int64_t in_value, const std::string& in_reason, bool in_need_after_process,
                 bool in_is_send_server);
  // A short amount changes nothing and, with `in_use_shortage_popup`, opens
  // the goods shortage popup for the needed value.
  bool sub_goods(int32_t in_type, int64_t in_value, const std::string& in_reason, bool in_need_after_process,
                 bool in_is_send_server, bool in_use_shortage_popup);
  // A server value (clamped to 0): raises the refresh when it changed; not
  // saved, not sent.
  bool set_goods(int32_t in_type, int64_t in_value);
  bool has_goods(int32_t in_type, int64_t in_value) const;
  int64_t get_goods(int32_t in_type) const { return goods_->get_value(in_type); }

  bool gold_add(int64_t in_value, const std::string& in_reason, bool in_need_after_process, bool in_is_send_server);
  bool star_stone_add(int64_t in_value, const std::string& in_reason, bool in_need_after_process,
                      bool in_is_send_server);
  bool ruby_add(int64_t in_value, const std::string& in_reason, bool in_need_after_process, bool in_is_send_server);
  // The subtractions with the shortage popup on.
  bool gold_sub(int64_t in_value, const std::string& in_reason, bool in_need_after_process, bool in_is_send_server);
  bool star_stone_sub(int64_t in_value, const std::string& in_reason, bool in_need_after_process,
                      bool in_is_send_server);
  bool ruby_sub(int64_t in_value, const std::string& in_reason, bool in_need_after_process, bool in_is_send_server);
  float gold() const { return static_cast<float>(get_goods(ns_goods::goods_enum::GOLD)); }
  float starstone() const { return static_cast<float>(get_goods(ns_goods::goods_enum::STAR_STONE)); }
  float ruby() const { return static_cast<float>(get_goods(ns_goods::goods_enum::RUBY)); }

  multicast_event<void(int32_t)> event_goods_refresh;
  // False when nobody listens.
  bool dispatch_goods_refresh(int32_t in_type) { return event_goods_refresh.dispatch(in_type); }

  // A fresh wallet (every amount 0), then `save`.
  void reset();
  void save();

 private:
  user_info_mgr() : goods_(std::make_unique<goods_list>()) {}
  // Announce always; save and report when asked.
  void after_change(int32_t in_type, int64_t in_value, const std::string& in_reason, bool in_need_after_process,
                    bool in_is_send_server, bool in_is_add);

  std::unique_ptr<goods_list> goods_;
};

}  // namespace ns_user
