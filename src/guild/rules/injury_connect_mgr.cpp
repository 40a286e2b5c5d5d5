/*
 * Sends a cure order to the server and handles its answer; local stones and heroes are changed by
 * the caller, not here.
 */
#include "guild/rules/injury_connect_mgr.h"

#include "goods/goods_connect_mgr.h"
#include "guild/rules/injury_data.h"
#include "network/answer_rows.h"
#include "network/game_request.h"
#include "network/packet_enum.h"
#include "network/session.h"

namespace ns_injury {

namespace {

constexpr int32_t REWARD_TYPE_GOODS = 0;

}  // namespace

injury_connect_mgr& injury_connect_mgr::instance() {
  static injury_connect_mgr mgr;
  return mgr;
}

// An order without a price is refused before a request is built. The price and the hero list come
// from the same order, so they always describe the same heroes.
bool injury_connect_mgr::cure(const injury_data* in_data) const {
  if (!in_data || in_data->cost() < 1) return false;
  return ns_network::game_request()
      .add("goods_type", REWARD_TYPE_GOODS)
      .add("goods_index", injury_enum::CURE_GOODS_TYPE)
      .add("goods_value", in_data->cost())
      .add_db_idx()
      .add("hero_list", in_data->str_hero_list())
      .send(ns_network::packet_enum::INJURY_CURE_REQ,
            ns_network::answer_rows::bind_answer(instance(), &injury_connect_mgr::onCureAns), false);
}

// The answer is tested for presence before its result is read. Result 1 requests the star stone
// balance; any other result is reported as a server error.
void injury_connect_mgr::onCureAns(const lib_network::packet* in_fields) const {
  if (!ns_network::game_request::has_answer(in_fields)) return;
  if (ns_network::game_request::result_of(in_fields) == 1) {
    ns_goods::goods_connect_mgr::instance().goods_each_get(REWARD_TYPE_GOODS, injury_enum::CURE_GOODS_TYPE, false);
    return;
  }
  ns_network::session::instance().server_error("injury_cure");
}

}  // namespace ns_injury
