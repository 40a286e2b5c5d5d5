/*
 * Keeps the held letters by number beside a mail count, and announces changes through
 * message_box_mgr. Adding or removing a letter raises the count event alone, while reset also
 * raises the list event, so whoever fills the store dispatches the list refresh after the last
 * letter.
 */
#include "services/message_box_info_mgr.h"

#include "services/message_box_mgr.h"

namespace ns_message_box {

message_box_info_mgr& message_box_info_mgr::instance() {
  static message_box_info_mgr mgr;
  return mgr;
}

message_box_info_ptr message_box_info_mgr::get_item(int32_t in_no) const {
  return in_no < 0 ? nullptr : items_.get_item(in_no);
}

int message_box_info_mgr::add_item(int32_t in_no, int32_t in_type, int32_t in_reward_type, int32_t in_reward_index,
                                   int64_t in_reward_value) {
  if (in_no < 0 || in_type < 0 || in_reward_type == -1 || in_reward_index < 0 || in_reward_value < 1) return 0;
  if (items_.get_item(in_no)) return 0;
  items_.add(in_no, std::make_shared<message_box_info>(
                        in_no, in_type,
                        std::make_shared<ns_reward::reward_data>(in_reward_type, in_reward_index, in_reward_value)));
  // Overwrites a count set from outside: with 9 set earlier, the first stored letter makes it 1,
  // the second 2.
  set_alarm_count(items_.count());
  return 1;
}

int message_box_info_mgr::remove_item(int32_t in_no) {
  // An unknown number leaves the count alone and raises no event.
  if (!items_.get_item(in_no) || !items_.remove(in_no)) return 0;
  set_alarm_count(alarm_count_ - 1);
  return 1;
}

void message_box_info_mgr::reset() {
  items_.reset();
  set_alarm_count(0);
  message_box_mgr::instance().dispatch_refresh();
}

void message_box_info_mgr::set_alarm_count(int32_t in_count) {
  alarm_count_ = in_count;
  message_box_mgr::instance().dispatch_count_refresh();
}

message_box_text_info_mgr& message_box_text_info_mgr::instance() {
  static message_box_text_info_mgr mgr;
  return mgr;
}

int message_box_text_info_mgr::add_item(int32_t in_type, std::string in_text) {
  // Refusing an empty text keeps the type open, so a later real text can still be stored.
  if (in_type < 0 || in_text.empty() || has_text(in_type)) return 0;
  return items_.add(in_type, std::move(in_text));
}

}  // namespace ns_message_box
