/*
 * Answers questions about a key grade by passing them to the key table and the picture links; it
 * holds no state of its own.
 */
#include "goods/reward_box_key_mgr.h"

#include "ui/picture_links.h"

namespace ns_reward_box_key {

reward_box_key_mgr& reward_box_key_mgr::instance() {
  static reward_box_key_mgr mgr;
  return mgr;
}

std::shared_ptr<reward_box_key_data> reward_box_key_mgr::get_data(int32_t in_index) const {
  return local_data::instance().get_data_using_index(in_index);
}

std::string reward_box_key_mgr::str_name(int32_t in_index) const {
  const auto row = get_data(in_index);
  // Callers can show the name without checking the grade first.
  return row ? row->name() : std::string();
}

engine::sprite_ptr reward_box_key_mgr::get_pic(int32_t in_index) const {
  return ns_ui::reward_box_key_sprite(in_index);
}

}  // namespace ns_reward_box_key
