// Any answer text behind a selector byte: the "card_get4_req" answer, the
// "card_equip_get3_req" answer, or one of the two deck readers on their own.
// No reader goes past the field array, a reader leaves its index inside the
// fields, every held card has an inventory and a catalogue index, and no
// deck breaks the placement rule (a monster card only in slot 4, one copy of
// a catalogue card per deck).
#include <cstdint>
#include <cstdlib>
#include <set>

#include "engine/app.h"
#include "engine/diagnostics.h"
#include "engine/game_object.h"
#include "frame/scene_mgr.h"
#include "answer_handlers.h"
#include "fuzz_support.h"
#include "items/card_connect_mgr.h"
#include "items/card_equip_connect_mgr.h"
#include "items/card_equip_info_mgr.h"
#include "items/card_info_mgr.h"
#include "network/http_connect.h"

namespace {

void check_stores() {
  const ns_card::card_info_mgr& cards = ns_card::card_info_mgr_my::instance();
  for (int32_t key : cards.index_list()) {
    const auto card = cards.get_item(key);
    if (!card || card->inventory_index() != key || card->card_index() == ns_card::card_enum::NONE) std::abort();
  }
  const auto& decks = ns_card_equip::card_equip_info_mgr_my::instance();
  for (int32_t scene : decks.index_list())
    for (int32_t set : decks.get_item(scene)->index_list()) {
      const auto* deck = decks.get_equip_info(scene, set);
      std::set<int32_t> kinds;
      for (int32_t slot : deck->index_list()) {
        const auto card = cards.get_item(deck->get_inventory_index(slot));
        if (!card) continue;
        if (deck->is_improper_slot(slot, card->inventory_index())) std::abort();
        if (!kinds.insert(card->card_index()).second) std::abort();
      }
    }
}

void check_reader(int (ns_card_equip::card_equip_connect_mgr::*in_reader)(const lib_network::packet*, int&) const,
                  const lib_network::packet& in_fields) {
  int index = 0;
  (ns_card_equip::card_equip_connect_mgr::instance().*in_reader)(&in_fields, index);
  if (index < 0 || static_cast<size_t>(index) >= in_fields.size()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz_support::prepare_answer_handlers();
  const fuzz_support::selected input = fuzz_support::select(fuzz_support::as_text(data, size), 4);
  const auto fields = lib_network::http_connect::retrieve_packet(input.rest);
  if (!fields || fields->empty()) return 0;
  ns_card::card_info_mgr_my::instance().init();
  ns_card_equip::card_equip_info_mgr_my::instance().init();
  // Two cards of one catalogue card and a third, so the deck rows can break the rule.
  for (int32_t i = 0; i < 3; ++i)
    ns_card::card_info_mgr_my::instance().load_from_server(i, static_cast<ns_card::card_enum::index>(i / 2), 0, 0,
                                                           false, false);
  switch (input.which) {
    case 0: ns_card::card_connect_mgr::instance().onCardGetAns(&*fields); break;
    case 1: ns_card_equip::card_equip_connect_mgr::instance().onEquipGetAns(&*fields); break;
    case 2: check_reader(&ns_card_equip::card_equip_connect_mgr::equip_retrieve, *fields); break;
    default: check_reader(&ns_card_equip::card_equip_connect_mgr::set_retrieve, *fields); break;
  }
  check_stores();
  return 0;
}
