// Any answer text: split as the transport does and walked through the 71
// basic-info steps with every list step plugged with the shared row reader,
// except the tactics section (step 54), which gets the store's own reader.
// The walk never reads outside the fields, a walk that succeeds leaves every
// step on an "end", and a failed walk runs no plugged call.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "abilities/tactics_connect_mgr.h"
#include "network/basic_info_walk.h"
#include "tests/fuzz/fuzz_split.h"
#include "network/util_network.h"

namespace {

constexpr int TACTICS_STEP = 54;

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
      registry.set_reader(row.step, [this, width, row](const lib_network::packet* in_fields, int& in_index) {
        ++calls;
        if (row.step == TACTICS_STEP)
          ns_tactics::tactics_connect_mgr::instance().tactics_retrieve(in_fields, in_index);
        else
          util_network::instance().retrive_packet(in_fields, width, in_index);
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
  const auto fields = fuzz::split(text);
  if (!fields) return 0;
  plugged p;
  const auto result = ns_game::basic_info_walk::run(&*fields, 1, p.registry);
  if (result.result == 1 && (p.calls != 71 || p.off_end)) std::abort();
  if (result.result != 1 && p.calls != 0) std::abort();
  return 0;
}
