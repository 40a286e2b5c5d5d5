// Any answer text behind a selector byte: the "equipment_equip_get_req"
// answer, or the wear row reader on its own (the login's step). A refetch
// that is refused or whose rows are not whole up to "end" leaves the store as
// it was; the reader never leaves the field array; every worn index is 0 or
// more and sits in one of the four slots of a battle scene's hero record.
#include <cstdint>
#include <cstdlib>
#include <tuple>
#include <vector>

#include "network/answer_lists.h"
#include "engine/app.h"
#include "engine/diagnostics.h"
#include "engine/game_object.h"
#include "frame/scene_mgr.h"
#include "frame/util_mgr.h"
#include "answer_handlers.h"
#include "fuzz_support.h"
#include "items/equipment_equip_connect_mgr.h"
#include "items/equipment_equip_info_mgr.h"
#include "network/basic_info_walk.h"
#include "network/http_connect.h"

namespace {

using ns_equipment_equip::equipment_equip_connect_mgr;
using ns_equipment_equip::equipment_equip_info_mgr_my;
using worn_row = std::tuple<int32_t, int32_t, int32_t, int32_t>;

// Every filled slot as (scene, hero, type, index), checking each on the way.
std::vector<worn_row> worn() {
  const auto& store = equipment_equip_info_mgr_my::instance();
  std::vector<worn_row> out;
  for (int32_t scene : store.index_list())
    for (int32_t hero : store.get_item(scene)->index_list()) {
      const auto* record = store.get_equip_info(scene, hero, false);
      if (!record || hero == -1 || record->index_list().size() != 4) std::abort();
      for (int32_t type : record->index_list()) {
        const int32_t index = record->get_inventory_index(type);
        if (index < -1 || type < 0 || type > 3) std::abort();
        if (index >= 0) out.emplace_back(scene, hero, type, index);
      }
    }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz_support::prepare_answer_handlers();
  const fuzz_support::selected input = fuzz_support::select(fuzz_support::as_text(data, size), 2);
  const auto fields = lib_network::http_connect::retrieve_packet(input.rest);
  if (!fields || fields->empty()) return 0;
  auto& store = equipment_equip_info_mgr_my::instance();
  store.init();
  store.load_from_server(ns_scene::scene_enum::GAME, 3, 2, 9);
  const std::vector<worn_row> before = worn();
  equipment_equip_connect_mgr& connect = equipment_equip_connect_mgr::instance();
  if (input.which == 0) {
    connect.onEquipGetAns(&*fields);
    const bool is_taken = fields->size() >= 2 && util_mgr::instance().convert_to_int(&*fields, 1) == 1 &&
                          ns_network::answer_lists::list_end(*fields, 1, 4) >= 0;
    if (!is_taken && worn() != before) std::abort();
  } else {
    int index = 0;
    connect.equip_retrieve(&*fields, index);
    if (index < 0 || static_cast<size_t>(index) >= fields->size()) std::abort();
  }
  worn();
  return 0;
}
