// Any answer text, split as the transport does, handed to every soldier and
// soldier slot answer handler and row reader (there is no transport:
// refetches and the server-error path send nothing). The readers stay inside
// the fields; a soldier or slot refetch that is refused or not whole rows
// closed by "end" leaves its store as it was; the store never holds a kind
// the table lacks, no transcendence level outside 0..2 (nor a cap that
// wrapped), and the inventory size stays within 100..300.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

#include "network/answer_lists.h"
#include "engine/app.h"
#include "engine/diagnostics.h"
#include "engine/game_object.h"
#include "engine/text_resource.h"
#include "frame/scene_enum.h"
#include "frame/scene_mgr.h"
#include "frame/util_mgr.h"
#include "fuzz_support.h"
#include "heroes/soldier_connect_mgr.h"
#include "heroes/soldier_equip_connect_mgr.h"
#include "heroes/soldier_equip_info_mgr.h"
#include "heroes/soldier_info_mgr.h"
#include "heroes/soldier_local_data.h"
#include "network/basic_info_walk.h"
#include "network/http_connect.h"

namespace {

using ns_unit::soldier::soldier_enum;
using ns_unit::soldier::util_packet_retrieve;
using slot_rows = ns_soldier_equip::util_packet_retrieve;

// Bounds both sides of the test: load_table() writes this many rows and soldiers() aborts on a
// kind at or above it, so a change here moves both together.
constexpr int KINDS = 4;

// Kinds 0..3 in the table (3 is SPECIAL); a row naming any other kind is unknown.
void load_table() {
  // Row 1 comes out as {"i":1,"b_h":100,"t":0,"j_p_i":0}. Row 3 alone has "t":1, and every row but
  // 1 has "j_p_i":-1. The comma goes before each row except the first.
  std::string rows;
  for (int i = 0; i < KINDS; ++i)
    rows += (i ? "," : "") + std::string(R"({"i":)") + std::to_string(i) + R"(,"b_h":100,"t":)" +
            (i == 3 ? "1" : "0") + R"(,"j_p_i":)" + std::to_string(i == 1 ? 0 : -1) + "}";
  fuzz_support::write_file(fuzz_support::scratch_dir() / "data" / "soldier.json", R"({"infos":[)" + rows + "]}");
  engine::set_content_dir(fuzz_support::scratch_dir().string());
  // The file is written and the content directory set before this load. A table that fails to load
  // ends the run, since the kind checks mean nothing without it.
  if (ns_unit::soldier::local_data::instance().load_data() != 1) std::abort();
  engine::create_object("scene_mgr")->add_component<ns_scene::scene_mgr>();
  ns_scene::scene_mgr::instance()->reset_scene(ns_scene::scene_enum::GAME);
}

// Snapshot and check in one: it aborts on a broken store rule and returns (key, kind, exp) per
// soldier for before and after comparison. Callers that drop the result want only the checks.
std::vector<std::tuple<int, int, int>> soldiers() {
  const ns_unit::soldier::soldier_info_mgr_my& store = ns_unit::soldier::soldier_info_mgr_my::instance();
  // Both ends are allowed, and the test runs even when the store holds no soldier.
  if (store.inventory_count() < 100 || store.inventory_count() > 300) std::abort();
  std::vector<std::tuple<int, int, int>> out;
  for (int32_t key : store.index_list()) {
    const auto soldier = store.get_item(key);
    if (soldier->soldier_index() < 0 || soldier->soldier_index() >= KINDS) std::abort();
    // Server levels are held in range, so the cap never wraps.
    if (soldier->transcedence() < 0 || soldier->transcedence() > soldier_enum::TRANSCEDENCE_MAX) std::abort();
    // With the top transcendence level at 2 the highest cap allowed is 70 + 10 * 2 = 90.
    if (soldier->lv_max() < 0 || soldier->lv_max() > 70 + 10 * soldier_enum::TRANSCEDENCE_MAX) std::abort();
    out.emplace_back(key, soldier->soldier_index(), soldier->exp());
  }
  return out;
}

// Flattens scene, hero and slot into one list, so two states of the slot store compare with a
// single !=. It checks nothing itself.
std::vector<std::tuple<int, int, int, int, int>> slots() {
  const ns_soldier_equip::soldier_equip_info_mgr& store = ns_soldier_equip::soldier_equip_info_mgr_my::instance();
  std::vector<std::tuple<int, int, int, int, int>> out;
  for (int32_t scene : store.index_list()) {
    const ns_soldier_equip::soldier_equip_dungeon_info* record = store.get_item(scene);
    for (int32_t hero : record->index_list()) {
      const ns_soldier_equip::soldier_equip_info* slots_of = record->get_item(hero);
      for (int32_t slot : slots_of->index_list())
        out.emplace_back(scene, hero, slot, slots_of->get_inventory_index(slot), slots_of->get_pos_type(slot));
    }
  }
  return out;
}

// Tells when a refetch may replace its store. A null answer, fewer than two fields, a result other
// than 1 or a list without a proper end all give false; the size test must come before field 1 is
// read.
bool whole(const lib_network::packet* in_fields, int in_width) {
  return in_fields && in_fields->size() >= 2 && util_mgr::instance().convert_to_int(*in_fields, 1, -1) == 1 &&
         ns_network::answer_lists::list_end(*in_fields, 1, in_width) >= 0;
}

// A reader has to stop on a field, not one past the last: with 5 fields, index 4 passes and 5
// aborts.
void check_index(int in_index, const lib_network::packet& in_fields) {
  if (in_index < 0 || static_cast<size_t>(in_index) >= in_fields.size()) std::abort();
}

// One index runs through all three readers, each starting where the one before stopped. Checking
// it after every step keeps a bad index from reaching the next reader.
void check_readers(const lib_network::packet& in_fields) {
  if (in_fields.size() < 3) return;  // no list to read
  ns_unit::soldier::soldier_connect_mgr& connect = ns_unit::soldier::soldier_connect_mgr::instance();
  int index = 1;
  connect.inventory_retrieve(&in_fields, index);
  check_index(index, in_fields);
  connect.soldier_retrieve(&in_fields, index);
  check_index(index, in_fields);
  ns_soldier_equip::soldier_equip_connect_mgr::instance().equip_retrieve(&in_fields, index);
  check_index(index, in_fields);
  soldiers();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static engine::app app;
  // Runs once per process, after the app exists, because load_table() creates an object. The sink
  // is set first so that messages are dropped from the start.
  static const bool ready = [] {
    engine::set_diagnostic_sink([](std::string_view, std::string_view) {});
    load_table();
    return true;
  }();
  (void)ready;
  const auto fields = lib_network::http_connect::retrieve_packet(fuzz_support::as_text(data, size));
  // Text that does not split into fields becomes a null answer, and the handlers below must take
  // that too.
  const lib_network::packet* answer = fields ? &*fields : nullptr;
  ns_unit::soldier::soldier_info_mgr_my& store = ns_unit::soldier::soldier_info_mgr_my::instance();
  ns_unit::soldier::soldier_connect_mgr& connect = ns_unit::soldier::soldier_connect_mgr::instance();
  ns_soldier_equip::soldier_equip_info_mgr& slot_store = ns_soldier_equip::soldier_equip_info_mgr_my::instance();
  // Each input starts from the same soldier and slot, so a failure depends on that input alone.
  // The stores are filled because wiping an empty one would not show as a change.
  store.reset();
  store.load_from_server(4, soldier_enum::index(1), 500, 100, false, 1, 2, 3, 4, 0, 0, 0, 0, 20, 30, 0);
  slot_store.init();
  slot_store.load_from_server(ns_scene::scene_enum::GAME, 3, 1, 4, 0);

  const auto before = soldiers();
  connect.onGetAns(answer);
  if (!whole(answer, util_packet_retrieve::SOLDIER_ROW_WIDTH) && soldiers() != before) std::abort();
  // Taken after onGetAns, so the comparison below covers onEquipGetAns alone.
  const auto slots_before = slots();
  ns_soldier_equip::soldier_equip_connect_mgr::instance().onEquipGetAns(answer);
  if (!whole(answer, slot_rows::ROW_WIDTH) && slots() != slots_before) std::abort();

  // The handlers share the stores without a reset between them, so each meets what the previous
  // ones left. The list compiles only while all of them have the same signature.
  for (auto handler : {&ns_unit::soldier::soldier_connect_mgr::onAddAns,
                       &ns_unit::soldier::soldier_connect_mgr::onExpAddAns,
                       &ns_unit::soldier::soldier_connect_mgr::onLockSetAns,
                       &ns_unit::soldier::soldier_connect_mgr::onInventoryAddAns,
                       &ns_unit::soldier::soldier_connect_mgr::onSellAns,
                       &ns_unit::soldier::soldier_connect_mgr::onJobChangeAns,
                       &ns_unit::soldier::soldier_connect_mgr::onTranscedenceAddAns})
    (connect.*handler)(answer);
  ns_soldier_equip::soldier_equip_connect_mgr::instance().onRefetchOnFailAns(answer);
  ns_soldier_equip::soldier_equip_connect_mgr::instance().onSetAutoAns(answer);
  soldiers();
  // The readers come last because they fill the stores directly and would disturb the comparisons
  // above.
  if (answer) check_readers(*answer);
  slots();
  return 0;
}
