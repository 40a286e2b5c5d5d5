/*
 * Sends the request to open a gacha box and shows the prize once the server agrees. The prize is
 * chosen before the request and held in the reserved fields, because the answer is read only for
 * its result code. There is one set of these fields in a single shared instance, so a later open
 * overwrites the prize held before it.
 */
#include "shop/gacha_box/gacha_box_connect_mgr.h"

#include <string>

#include "network/answer_rows.h"
#include "network/game_request.h"
#include "network/packet_enum.h"
#include "network/session.h"
#include "shop/gacha_box/gacha_box_data.h"
#include "shop/gacha_box/gacha_box_mgr.h"
#include "shop/shop_links.h"
#include "shop/shop_mgr.h"
#include "ui/pic_enums.h"

namespace ns_gacha_box {

using ns_network::game_request;

gacha_box_connect_mgr& gacha_box_connect_mgr::instance() {
  static gacha_box_connect_mgr mgr;
  return mgr;
}

int gacha_box_connect_mgr::open(int32_t in_box_index, const ns_reward::reward_data_ptr& in_reward) {
  const auto box = gacha_box_data_mgr::instance().get_item(in_box_index);
  // The three checks come before any field is written, so a refusal here leaves an already held
  // prize untouched.
  if (!box) return -11;
  if (!in_reward) return -12;
  const auto row = ns_shop::shop_mgr::instance().get_data(box->shop_index_);
  if (!row) return -13;
  // Stored before sending, so the answer handler finds the prize however soon it runs.
  gacha_box_index_reserved_ = in_box_index;
  reward_type_reserved_ = in_reward->type();
  reward_index_reserved_ = in_reward->index();
  reward_value_reserved_ = in_reward->value();
  // The price comes from the box's shop row: its goods_type goes out as goods_index and its cost
  // as goods_value.
  const bool sent =
      game_request()
          .add("idx", static_cast<int64_t>(in_box_index))
          .add("goods_type", static_cast<int64_t>(ns_reward::reward_enum::GOODS))
          .add("goods_index", static_cast<int64_t>(row->goods_type()))
          .add("goods_value", static_cast<int64_t>(row->cost()))
          .add("reward_type", static_cast<int64_t>(in_reward->type()))
          .add("reward_index", static_cast<int64_t>(in_reward->index()))
          .add("reward_value", in_reward->value())
          .add_db_idx()
          .send(ns_network::packet_enum::GACHA_BOX_OPEN_REQ,
                ns_network::answer_rows::bind_answer(instance(), &gacha_box_connect_mgr::onOpenAns), true, true);
  return sent ? 1 : -14;
}

void gacha_box_connect_mgr::onOpenAns(const lib_network::packet* in_fields) {
  ns_network::session& session = ns_network::session::instance();
  // Runs before the result is looked at, so a failed answer does not leave the loading display up.
  session.hide_loading();
  const int32_t result = game_request::result_of(in_fields);
  if (result != 1) {
    session.server_error("gacha_box_open_ans " + std::to_string(result));
    return;
  }
  // Rebuilt from the held fields, not from the packet.
  const auto reward =
      std::make_shared<ns_reward::reward_data>(reward_type_reserved_, reward_index_reserved_, reward_value_reserved_);
  if (!reward->is_valid()) {
    session.server_error("gacha_box_open_ans reward");
    return;
  }
  // Reads the held box index, so it has to come before reset_reserved. The mail count is requested
  // next because the prize is delivered by mail.
  gacha_box_mgr::instance().show_pick_result(gacha_box_index_reserved_, reward);
  ns_shop::call_shop_link(ns_shop::shop_links::instance().mail_count_get, "mail_count_get");
  reset_reserved();
}

// -1 marks each field as holding nothing, the same as in a new instance.
void gacha_box_connect_mgr::reset_reserved() {
  gacha_box_index_reserved_ = -1;
  reward_type_reserved_ = -1;
  reward_index_reserved_ = -1;
  reward_value_reserved_ = -1;
}

}  // namespace ns_gacha_box
