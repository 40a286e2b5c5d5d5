// Any answer text, split as the transport does, handed to the equipment
// refetch handler ("equipment_get4_req") and to the slot and reinforcement
// handlers, over the packaged catalogue (there is no transport: refetches
// and the server-error path send nothing). An answer that is refused or
// whose lists are not whole must leave the store as it was; every item held
// afterwards sits at its own non-negative index, in the group of its type,
// with stats of known kinds only; the slot count stays within 100..300.
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "equipment_catalogue.h"
#include "frame/util_mgr.h"
#include "items/equipment_connect_mgr.h"
#include "items/equipment_info_mgr.h"
#include "items/equipment_tables.h"
#include "network/http_connect.h"

namespace {

using namespace ns_equipment;

std::vector<int32_t> held(const equipment_info_mgr& in_store) { return in_store.get_inventory_idx_vec(); }

void check_store(const equipment_info_mgr& in_store) {
  for (const equipment_info_struct& group : in_store.get_all_item())
    for (int32_t index : group.index_list()) {
      const auto item = group.get_info_using_inventory_index(index);
      if (index < 0 || !item || item->inventory_index() != index || item->type() != group.type()) std::abort();
      for (int k = 0; k < item->stat_count(); ++k) {
        const int stat = item->get_stat(k)->index_;
        if (stat < 0 || stat >= ns_unit::stat_enum::END) std::abort();
      }
    }
  if (in_store.inventory_count() < 100 || in_store.inventory_count() > 300) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz_support::load_equipment_catalogue_once();
  const auto fields =
      lib_network::http_connect::retrieve_packet(std::string_view(reinterpret_cast<const char*>(data), size));
  const lib_network::packet* answer = fields ? &*fields : nullptr;
  equipment_info_mgr& store = equipment_info_mgr_my::instance();
  equipment_connect_mgr& connect = equipment_connect_mgr::instance();
  store.init();
  store.load_from_server(0, 0, 1, 0, false, -1, false);

  const std::vector<int32_t> before = held(store);
  connect.onEquipmentGetAns(answer);
  check_store(store);
  const bool is_taken = answer && answer->size() >= 2 && util_mgr::instance().convert_to_int(answer, 1) == 1;
  if (!is_taken && held(store) != before) std::abort();

  connect.onInventoryAddAns(answer);
  connect.onReinforcementAns(answer);
  check_store(store);
  return 0;
}
