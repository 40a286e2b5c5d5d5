// Any answer text, split as the transport does, handed to the goods add,
// sub and get handlers and to the box and reserved-reward handlers (there
// is no transport: the refetch and the server-error path send nothing). No
// amount may ever read negative, and an answer the get handler refuses
// (anything but result 1 with whole rows closed by "end") must leave every
// amount as it was. The box size stays within 12..120, a box list or
// reserved answer that is refused or not whole leaves the held boxes as they
// were, and no take holds more boxes than the inventory maximum.
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "goods/goods_answer.h"
#include "goods/goods_connect_mgr.h"
#include "goods/goods_kinds.h"
#include "goods/goods_mgr.h"
#include "goods/reward_box_answer.h"
#include "goods/reward_box_connect_mgr.h"
#include "goods/reward_box_info_mgr.h"
#include "goods/reward_connect_mgr.h"
#include "network/basic_info_walk.h"
#include "network/http_connect.h"

namespace {

using ns_reward::reward_enum;

// Every amount the dispatcher can address, in a fixed order.
std::vector<int64_t> snapshot() {
  const ns_goods::goods_mgr& goods = ns_goods::goods_mgr::instance();
  std::vector<int64_t> out;
  for (int32_t i = 0; i <= ns_goods::goods_enum::KEY_STONE; ++i) out.push_back(goods.get_value(reward_enum::GOODS, i));
  for (const ns_goods::goods_kind& kind : ns_goods::goods_kinds())
    for (int32_t i = 0; i <= kind.highest_index; ++i) out.push_back(goods.get_value(kind.reward_type, i));
  return out;
}

void check_not_negative(const std::vector<int64_t>& in_values) {
  for (int64_t v : in_values)
    if (v < 0) std::abort();
}

bool get_is_refused(const lib_network::packet& in_fields) {
  if (in_fields.size() < 2) return false;  // ignored: nothing changes either
  return ns_goods::goods_answer::result_code(in_fields) != 1 || !ns_goods::goods_answer::read_get(in_fields).is_whole;
}

// Result 1 and whole rows from field 2 on.
bool is_whole_list(const lib_network::packet* in_fields) {
  if (!in_fields || ns_reward_box::reward_box_answer::int_field(*in_fields, 1, -1) != 1) return false;
  return ns_reward_box::reward_box_answer::read_reserve_rows(*in_fields).has_value();
}

bool box_list_is_whole(const lib_network::packet* in_fields) {
  if (!in_fields || in_fields->size() < 2 || ns_reward_box::reward_box_answer::int_field(*in_fields, 1, -1) != 1)
    return false;
  int index = 1;
  return ns_reward_box::reward_box_answer::read_box_rows(in_fields, index).has_value();
}

void check_boxes(const lib_network::packet* in_answer) {
  ns_reward_box::reward_box_info_mgr& boxes = ns_reward_box::reward_box_info_mgr::instance();
  ns_reward_box::reward_box_connect_mgr& connect = ns_reward_box::reward_box_connect_mgr::instance();
  connect.onRewardBoxAddAns(in_answer);
  connect.onInventoryAddAns(in_answer);
  connect.onReceiveAns(in_answer);
  if (boxes.inventory_count() < 12 || boxes.inventory_count() > 120) std::abort();

  const std::vector<int32_t> held = boxes.index_list();
  connect.onRewardboxGetAns(in_answer);
  if (!box_list_is_whole(in_answer) && boxes.index_list() != held) std::abort();

  const std::vector<int32_t> listed = boxes.index_list();
  ns_reward::reward_connect_mgr::instance().onReserveGetAns(in_answer);
  if (!is_whole_list(in_answer) && boxes.index_list() != listed) std::abort();
  const size_t bound = listed.size() + 120u * (in_answer ? in_answer->size() : 0u);
  if (boxes.count() < 0 || static_cast<size_t>(boxes.count()) > bound) std::abort();
  boxes.init();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto fields =
      lib_network::http_connect::retrieve_packet(std::string_view(reinterpret_cast<const char*>(data), size));
  ns_goods::goods_connect_mgr& connect = ns_goods::goods_connect_mgr::instance();
  const lib_network::packet* answer = fields ? &*fields : nullptr;
  connect.onGoodsAddAns(answer);
  connect.onGoodsSubAns(answer);
  check_not_negative(snapshot());

  const std::vector<int64_t> before = snapshot();
  connect.onGoodsGetAns(answer);
  const std::vector<int64_t> after = snapshot();
  check_not_negative(after);
  if ((!answer || answer->size() < 2 || get_is_refused(*answer)) && after != before) std::abort();
  check_boxes(answer);
  return 0;
}
