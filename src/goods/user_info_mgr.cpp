/*
 * Changes the wallet's amounts and tells the rest of the game about it. add_goods and sub_goods
 * change goods_list first and, only if it accepts, go on to after_change, which may save, raises
 * the refresh and may report to the server. The methods named after gold, star stones and rubies
 * just fix the goods type. set_goods takes a shorter path with the refresh alone.
 */
#include "goods/user_info_mgr.h"

#include "frame/save_data_mgr.h"
#include "goods/goods_connect_mgr.h"
#include "goods/goods_mgr.h"

namespace ns_user {

using ns_goods::goods_enum;
using ns_reward::reward_enum;

user_info_mgr& user_info_mgr::instance() {
  static user_info_mgr mgr;
  return mgr;
}

bool user_info_mgr::add_goods(int32_t in_type, int64_t in_value, const std::string& in_reason,
                              bool in_need_after_process, bool in_is_send_server) {
  if (!goods_->add(in_type, in_value)) return false;
  after_change(in_type, in_value, in_reason, in_need_after_process, in_is_send_server, true);
  return true;
}

bool user_info_mgr::sub_goods(int32_t in_type, int64_t in_value, const std::string& in_reason,
                              bool in_need_after_process, bool in_is_send_server, bool in_use_shortage_popup) {
  // An amount of 0 or less, or a type the wallet does not have, is refused without the popup,
  // which is kept for a real shortage.
  if (in_value <= 0 || !goods_->get_item(in_type)) return false;
  if (!goods_->sub(in_type, in_value)) {
    // The popup gets the whole amount needed, not the gap: with 30 held and 50 asked, it receives
    // 50.
    if (in_use_shortage_popup) ns_goods::goods_mgr::instance().show_shortage_popup(reward_enum::GOODS, in_type, in_value);
    return false;
  }
  after_change(in_type, in_value, in_reason, in_need_after_process, in_is_send_server, false);
  return true;
}

void user_info_mgr::after_change(int32_t in_type, int64_t in_value, const std::string& in_reason,
                                 bool in_need_after_process, bool in_is_send_server, bool in_is_add) {
  // Every change is announced, so no shown amount (the goods bar) falls behind
  // the wallet; the flag chooses only whether the settings file is written.
  if (in_need_after_process) save();
  // Listeners run after the wallet has changed, so get_goods gives them the new amount, and before
  // the server request goes out.
  dispatch_goods_refresh(in_type);
  if (!in_is_send_server) return;
  ns_goods::goods_connect_mgr& connect = ns_goods::goods_connect_mgr::instance();
  // The request carries the size of the change, not the new total; the direction lies in the
  // choice between goods_add and goods_sub.
  if (in_is_add)
    connect.goods_add(reward_enum::GOODS, in_type, in_value, in_reason);
  else
    connect.goods_sub(reward_enum::GOODS, in_type, in_value, in_reason);
}

bool user_info_mgr::set_goods(int32_t in_type, int64_t in_value) {
  if (!goods_->set(in_type, in_value)) return false;
  dispatch_goods_refresh(in_type);
  return true;
}

// Asking for 0 or less is false even with a full wallet; an equal amount passes, so 50 held covers
// 50.
bool user_info_mgr::has_goods(int32_t in_type, int64_t in_value) const {
  return in_type != goods_enum::NONE && in_value > 0 && goods_->get_item(in_type) && get_goods(in_type) >= in_value;
}

bool user_info_mgr::gold_add(int64_t in_value, const std::string& in_reason, bool in_need_after_process,
                             bool in_is_send_server) {
  return add_goods(goods_enum::GOLD, in_value, in_reason, in_need_after_process, in_is_send_server);
}

bool user_info_mgr::star_stone_add(int64_t in_value, const std::string& in_reason, bool in_need_after_process,
                                   bool in_is_send_server) {
  return add_goods(goods_enum::STAR_STONE, in_value, in_reason, in_need_after_process, in_is_send_server);
}

bool user_info_mgr::ruby_add(int64_t in_value, const std::string& in_reason, bool in_need_after_process,
                             bool in_is_send_server) {
  return add_goods(goods_enum::RUBY, in_value, in_reason, in_need_after_process, in_is_send_server);
}

bool user_info_mgr::gold_sub(int64_t in_value, const std::string& in_reason, bool in_need_after_process,
                             bool in_is_send_server) {
  return sub_goods(goods_enum::GOLD, in_value, in_reason, in_need_after_process, in_is_send_server, true);
}

bool user_info_mgr::star_stone_sub(int64_t in_value, const std::string& in_reason, bool in_need_after_process,
                                   bool in_is_send_server) {
  return sub_goods(goods_enum::STAR_STONE, in_value, in_reason, in_need_after_process, in_is_send_server, true);
}

bool user_info_mgr::ruby_sub(int64_t in_value, const std::string& in_reason, bool in_need_after_process,
                             bool in_is_send_server) {
  return sub_goods(goods_enum::RUBY, in_value, in_reason, in_need_after_process, in_is_send_server, true);
}

// The old list is destroyed here, so pointers into it must not be kept across a reset. No refresh
// is raised.
void user_info_mgr::reset() {
  goods_ = std::make_unique<goods_list>();
  save();
}

void user_info_mgr::save() { ns_save_data::save_data_mgr::instance().save(ns_save_data::save_data_enum::USER); }

}  // namespace ns_user
