/*
 * Sends two event requests that share one answer handler, then turns a granted reward into a text,
 * a refetch of the goods concerned and a popup. Nothing is kept between request and answer: the
 * handler works from the answer's fields alone and treats both events alike.
 */
#include "services/event_connect_mgr.h"

#include <any>
#include <string>
#include <vector>

#include "goods/goods_connect_mgr.h"
#include "goods/reward_util_str.h"
#include "network/answer_rows.h"
#include "network/game_request.h"
#include "network/packet_enum.h"
#include "services/answer_rows.h"
#include "ui/popup_mgr.h"

namespace ns_event {
namespace {

using ns_network::game_request;

// Type, index and value are read at positions 2, 3 and 4, so field 4 has to exist.
constexpr size_t MIN_FIELDS = 5;

bool send_event(std::string_view in_name) {
  return game_request().add_db_idx().send(
      in_name, ns_network::answer_rows::bind_answer(event_connect_mgr::instance(), &event_connect_mgr::onEventAns),
      false);
}

}  // namespace

event_connect_mgr& event_connect_mgr::instance() {
  static event_connect_mgr mgr;
  return mgr;
}

bool event_connect_mgr::event_191024() { return send_event(ns_network::packet_enum::EVENT_191024_REQ); }
bool event_connect_mgr::event_200317() { return send_event(ns_network::packet_enum::EVENT_200317_REQ); }

void event_connect_mgr::onEventAns(const lib_network::packet* in_fields) {
  if (!in_fields || in_fields->size() < MIN_FIELDS || game_request::result_of(in_fields) <= 0) return;
  const int32_t type = game_request::int_at(in_fields, 2);
  const int32_t index = game_request::int_at(in_fields, 3);
  const int32_t value = game_request::int_at(in_fields, 4);
  const std::string text = ns_reward::util_str().str_reward(type, index, value, false, true);
  // A reward without a text ends here, which skips the refetch as well as the popup.
  if (text.empty()) return;
  ns_goods::goods_connect_mgr::instance().goods_each_get(type, index, false);
  // event_take_popup::set_info reads entry 0 as std::string, so the any must hold exactly that
  // type of text.
  ns_popup::popup_mgr::instance().show(ns_popup::popup_enum::index::EVENT_TAKE,
                                       std::make_shared<std::vector<std::any>>(std::vector<std::any>{std::any(text)}));
}

}  // namespace ns_event
