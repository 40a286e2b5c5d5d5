// Any answer text, split as the transport does, handed to the goods add,
// sub and get handlers (there is no transport: the refetch and the
// server-error path send nothing). No amount may ever read negative, and an
// answer the get handler refuses (anything but result 1 with whole rows
// closed by "end") must leave every amount as it was.
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "goods/goods_answer.h"
#include "goods/goods_connect_mgr.h"
#include "goods/goods_kinds.h"
#include "goods/goods_mgr.h"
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
  return 0;
}
