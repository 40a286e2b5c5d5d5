// Any answer text: split as the transport does and walked through the 71
// basic-info steps with every list step plugged with the shared row reader,
// the goods list (step 3) and the box blocks (steps 51 and 52) with their
// own readers into the stores.
// The walk never reads outside the fields, a walk that succeeds leaves every
// step on an "end", and a failed walk runs no plugged call.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "goods/goods_connect_mgr.h"
#include "goods/reward_box_connect_mgr.h"
#include "goods/reward_box_info_mgr.h"
#include "network/basic_info_walk.h"
#include "network/http_connect.h"
#include "network/util_network.h"

namespace {

constexpr int GOODS_STEP = 3;
constexpr int BOX_INVENTORY_STEP = 51;
constexpr int BOXES_STEP = 52;

// The real reader of a list step, or the shared row reader.
void read_step(int in_step, int in_width, const lib_network::packet* in_fields, int& io_index) {
  ns_reward_box::reward_box_connect_mgr& boxes = ns_reward_box::reward_box_connect_mgr::instance();
  if (in_step == GOODS_STEP)
    ns_goods::goods_connect_mgr::instance().goods_retrieve(in_fields, io_index);
  else if (in_step == BOX_INVENTORY_STEP)
    boxes.inventory_retrieve(in_fields, io_index);
  else if (in_step == BOXES_STEP)
    boxes.reward_box_retrieve(in_fields, io_index);
  else
    util_network::instance().retrive_packet(in_fields, in_width, io_index);
}

struct plugged {
  ns_game::basic_info_registry registry;
  int calls = 0;
  bool off_end = false;

  plugged() {
    for (const auto& row : ns_game::BASIC_INFO_STEPS) {
      if (row.kind == ns_game::basic_info_kind::action) {
        registry.set_action(row.step, [this] { ++calls; });
        continue;
      }
      const int width = row.width;
      registry.set_reader(row.step, [this, width, step = row.step](const lib_network::packet* in_fields, int& in_index) {
        ++calls;
        read_step(step, width, in_fields, in_index);
        if (in_index < 0 || static_cast<size_t>(in_index) >= in_fields->size() || (*in_fields)[in_index] != "end")
          off_end = true;
        return 1;
      });
    }
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto fields = lib_network::http_connect::retrieve_packet(text);
  if (!fields) return 0;
  plugged p;
  const auto result = ns_game::basic_info_walk::run(&*fields, 1, p.registry);
  if (result.result == 1 && (p.calls != 71 || p.off_end)) std::abort();
  if (result.result != 1 && p.calls != 0) std::abort();
  const int32_t box_size = ns_reward_box::reward_box_info_mgr::instance().inventory_count();
  if (box_size < 12 || box_size > 120) std::abort();
  ns_reward_box::reward_box_info_mgr::instance().init();
  return 0;
}
