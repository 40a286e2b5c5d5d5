// Any answer behind a selector byte, handed to one of the answers that make,
// add, analyse or take apart the player's things: equipment making, add,
// analysis and disassembly; card add, update and disassembly; and the five
// wear answers (equipment set and unequip-all, card set, set of sets and
// unequip-all). The stores start from the packaged catalogue, a few held
// items and cards, for every input (there is no transport: refetches and
// the server-error path send nothing). No handler may read outside the
// fields or crash; every held item and card keeps a non-negative index; and
// an answer with a result other than 1 leaves the held items and cards as
// they were.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "answer_handlers.h"
#include "equipment_catalogue.h"
#include "frame/scene_enum.h"
#include "network/game_request.h"
#include "items/card_connect_mgr.h"
#include "items/card_equip_connect_mgr.h"
#include "items/card_equip_info_mgr.h"
#include "items/card_info_mgr.h"
#include "items/equipment_connect_mgr.h"
#include "items/equipment_equip_connect_mgr.h"
#include "items/equipment_equip_info_mgr.h"
#include "items/equipment_info_mgr.h"
#include "items/equipment_make_connect_mgr.h"

namespace {

const std::vector<fuzz_support::answer_handler>& handlers() {
  using ns_card::card_connect_mgr;
  using ns_card_equip::card_equip_connect_mgr;
  using ns_equipment::equipment_connect_mgr;
  using ns_equipment_equip::equipment_equip_connect_mgr;
  using ns_equipment_make::equipment_make_connect_mgr;
  static const std::vector<fuzz_support::answer_handler> list = {
      [](const lib_network::packet* f) { equipment_make_connect_mgr::instance().onEquipmentMakeAns(f); },
      [](const lib_network::packet* f) { equipment_connect_mgr::instance().onEquipmentAddAns(f); },
      [](const lib_network::packet* f) { equipment_connect_mgr::instance().onAnalyzeAns(f); },
      [](const lib_network::packet* f) { equipment_connect_mgr::instance().onDisassembleAns(f); },
      [](const lib_network::packet* f) { card_connect_mgr::instance().onCardAddAns(f); },
      [](const lib_network::packet* f) { card_connect_mgr::instance().onCardUpdateAns(f); },
      [](const lib_network::packet* f) { card_connect_mgr::instance().onDisassembleAns(f); },
      [](const lib_network::packet* f) { equipment_equip_connect_mgr::instance().onEquipSetAns(f); },
      [](const lib_network::packet* f) { equipment_equip_connect_mgr::instance().onUnequipAllAns(f); },
      [](const lib_network::packet* f) { card_equip_connect_mgr::instance().onEquipSetAns(f); },
      [](const lib_network::packet* f) { card_equip_connect_mgr::instance().onEquipSetSetAns(f); },
      [](const lib_network::packet* f) { card_equip_connect_mgr::instance().onUnequipAllAns(f); },
  };
  return list;
}

void check_indexes() {
  for (int32_t index : ns_equipment::equipment_info_mgr_my::instance().get_inventory_idx_vec())
    if (index < 0) std::abort();
  for (int32_t index : ns_card::card_info_mgr_my::instance().index_list())
    if (index < 0) std::abort();
}

// Every held item's and card's inventory index, kind, level, failures, lock
// and where it is worn.
std::vector<int32_t> snapshot() {
  std::vector<int32_t> out;
  const ns_equipment::equipment_info_mgr_my& equipment = ns_equipment::equipment_info_mgr_my::instance();
  for (int32_t index : equipment.get_inventory_idx_vec()) {
    const auto item = equipment.get_info_using_inventory_index(index);
    if (!item) std::abort();
    const auto& wear = ns_equipment_equip::equipment_equip_info_mgr_my::instance();
    out.insert(out.end(), {index, item->obj_index(), item->reinforcement_lv(), item->reinforcement_fail_count(),
                           item->is_lock() ? 1 : 0, wear.get_equipped_scene_index(index), wear.get_hero_index(index)});
  }
  out.push_back(-1);
  const ns_card::card_info_mgr_my& cards = ns_card::card_info_mgr_my::instance();
  for (int32_t index : cards.index_list()) {
    const auto card = cards.get_item(index);
    if (!card) std::abort();
    out.insert(out.end(), {index, static_cast<int32_t>(card->card_index()), card->level(),
                           card->reinforcement_fail_count(), card->is_lock() ? 1 : 0,
                           ns_card_equip::card_equip_info_mgr_my::instance().get_equipped_scene_index(index)});
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz_support::prepare_answer_handlers();
  fuzz_support::load_equipment_catalogue_once();
  ns_equipment::equipment_info_mgr_my& equipment = ns_equipment::equipment_info_mgr_my::instance();
  equipment.init();
  equipment.load_from_server(0, 0, 1, 0, false, -1, false);
  equipment.load_from_server(1, 1, 2, 0, false, -1, false);
  ns_card::card_info_mgr_my& cards = ns_card::card_info_mgr_my::instance();
  cards.init();
  for (int32_t i = 0; i < 3; ++i)
    cards.load_from_server(i, static_cast<ns_card::card_enum::index>(i), 0, 0, false, false);
  // Item 0 and card 0 worn in the stage battle's sets, so that a wipe shows.
  constexpr int32_t SCENE = ns_scene::scene_enum::GAME;
  auto& wear = ns_equipment_equip::equipment_equip_info_mgr_my::instance();
  wear.init();
  const auto worn = equipment.get_info_using_inventory_index(0);
  if (!worn || !wear.load_from_server(SCENE, 11, static_cast<int32_t>(worn->type()), 0)) std::abort();
  auto& decks = ns_card_equip::card_equip_info_mgr_my::instance();
  decks.init();
  if (!decks.equip_set(SCENE, 0, 0, 0, false, false)) std::abort();
  const std::vector<int32_t> before = snapshot();
  const fuzz_support::selected_answer input = fuzz_support::split_answer(data, size, handlers().size());
  handlers()[input.which](input.answer());
  check_indexes();
  if (ns_network::game_request::result_of(input.answer()) != 1 && snapshot() != before) std::abort();
  return 0;
}
