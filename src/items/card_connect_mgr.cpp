/*
 * Sends the card requests and applies their answers to the player's card store. A request is first
 * checked locally and returns false if it can't be built or sent; its bound handler later reads
 * field 0 as the result, where 1 means success. Answers that change the set of cards lead to a
 * full reload through card_get, while a reinforcement answer updates the single card. Pick and
 * reinforcement leave a few values in members between sending and answer, and their handlers
 * depend on these.
 */
#include "items/card_connect_mgr.h"

#include <cmath>

#include "frame/lang_mgr.h"
#include "frame/round_half_even.h"
#include "frame/sound_enum.h"
#include "frame/sound_mgr.h"
#include "frame/util_mgr.h"
#include "goods/goods_connect_mgr.h"
#include "goods/text_fill.h"
#include "items/card_equip_connect_mgr.h"
#include "items/card_info_mgr.h"
#include "items/card_links.h"
#include "items/card_mgr.h"
#include "engine/diagnostics.h"
#include "network/answer_lists.h"
#include "network/answer_rows.h"
#include "network/game_request.h"
#include "network/packet_enum.h"
#include "network/session.h"
#include "network/util_network.h"
#include "ui/notice_mgr.h"

namespace ns_card {

namespace {

using ns_network::packet_enum;
using ns_network::answer_rows::bind_answer;

// Skipping empty parts keeps stray commas out: "a", then "", then "b" gives "a,b".
void join(std::string& io_text, const std::string& in_part) {
  if (in_part.empty()) return;
  if (!io_text.empty()) io_text += ",";
  io_text += in_part;
}

ns_network::session& session() { return ns_network::session::instance(); }

// Field 0 is the result, so an answer needs at least one field beyond it to be used.
bool too_short(const lib_network::packet* in_fields) { return !in_fields || in_fields->size() < 2; }

void mission(int32_t in_mission, int32_t in_value) {
  // The mission link may be unset, and then the report is dropped.
  if (const auto& set_value = card_links::instance().mission_set_value) set_value(in_mission, in_value);
}

}  // namespace

card_connect_mgr& card_connect_mgr::instance() {
  static card_connect_mgr mgr;
  return mgr;
}

// Builds the three row texts a request needs from the stored cards, not from objects the caller
// holds. Indices without a card are left out, so a list of unknown indices gives three empty
// texts, which callers have to check for.
card_connect_mgr::card_texts card_connect_mgr::make_texts(const std::vector<int32_t>& in_list) const {
  card_texts out;
  for (int32_t index : in_list) {
    auto card = card_info_mgr_my::instance().get_item(index);
    if (!card) continue;
    join(out.basic, util_str_.make_str_basic(card.get()));
    join(out.ability, util_str_.make_str_ability(card.get()));
    join(out.summoner, util_str_.make_str_stat_summoner(card.get()));
  }
  return out;
}

bool card_connect_mgr::card_get() {
  return ns_network::game_request().add_db_idx().send_counted(
      packet_enum::CARD_GET_REQ, bind_answer(*this, &card_connect_mgr::onCardGetAns), true);
}

bool card_connect_mgr::card_add(const card_info* in_card, bool in_is_force) {
  // The card must already be in the player's store, because make_texts looks it up again by its
  // inventory index.
  if (!in_card || in_card->inventory_index() < 0 || in_card->card_index() == card_enum::NONE) return false;
  const card_texts texts = make_texts({in_card->inventory_index()});
  const bool is_monster = in_card->type() == card_enum::type::MONSTER;
  // A monster card must have summoner stats and any other card abilities; the text that doesn't
  // apply may be empty and is still sent.
  if (texts.basic.empty() || (is_monster ? texts.summoner : texts.ability).empty()) return false;
  return ns_network::game_request()
      .add("card_list", texts.basic)
      .add_flag("is_force", in_is_force)
      .add_db_idx()
      .add("ability_list", texts.ability)
      .add("stat_summoner", texts.summoner)
      .send(packet_enum::CARD_ADD_REQ, bind_answer(*this, &card_connect_mgr::onCardAddAns), false);
}

bool card_connect_mgr::lock_set(int32_t in_inventory_index, bool in_is_lock) {
  if (in_inventory_index < 0) return false;
  return ns_network::game_request()
      .add("inven", in_inventory_index)
      .add_flag("lock", in_is_lock)
      .add_db_idx()
      .send(packet_enum::CARD_LOCK_SET_REQ, bind_answer(*this, &card_connect_mgr::onLockSetAns), false);
}

bool card_connect_mgr::pick(int32_t in_goods_type, int32_t in_goods_index, int32_t in_goods_value,
                            const std::vector<int32_t>* in_list, bool in_is_show_result, bool in_is_free) {
  // Zero is allowed for the goods type and index but not for the amount.
  if (in_goods_type < 0 || in_goods_index < 0 || in_goods_value <= 0 || !in_list || in_list->empty()) return false;
  const card_texts texts = make_texts(*in_list);
  if (texts.basic.empty()) return false;
  // Set before sending, so that the handler finds them whenever the answer comes. There is room
  // for one pick: a later call overwrites the values.
  pick_inven_list_ = *in_list;
  pick_is_show_result_ = in_is_show_result;
  pick_is_free_ = in_is_free;
  const bool sent = ns_network::game_request()
      .add("goods_type", in_goods_type)
      .add("goods_index", in_goods_index)
      .add("goods_value", in_goods_value)
      .add("card_list", texts.basic)
      .add_db_idx()
      .add("ability_list", texts.ability)
      .add("stat_summoner", texts.summoner)
      .send(packet_enum::CARD_PICK_REQ, bind_answer(*this, &card_connect_mgr::onPickAns), true, true);
  // No answer will come for a request that wasn't sent, so the list must not wait for one.
  if (!sent) pick_inven_list_.reset();
  return sent;
}

bool card_connect_mgr::card_update(const std::vector<int32_t>& in_list) {
  if (in_list.empty()) return false;
  const card_texts texts = make_texts(in_list);
  // Only abilities and summoner stats are sent; the basic rows are left out.
  return ns_network::game_request()
      .add_db_idx()
      .add("ability_list", texts.ability)
      .add("stat_summoner", texts.summoner)
      .send(packet_enum::CARD_UPDATE_REQ, bind_answer(*this, &card_connect_mgr::onCardUpdateAns), false);
}

bool card_connect_mgr::reinforcement(int32_t in_inventory_index, bool in_is_succ, const std::string& in_goods_list) {
  if (in_inventory_index < 0 || in_goods_list.empty()) return false;
  // Kept for the answer, because reinforcement_after_step chooses its notice by this flag and not
  // by an answer field.
  reinforcement_is_succ_ = in_is_succ;
  return ns_network::game_request()
      .add("inven", in_inventory_index)
      .add_flag("succ", in_is_succ)
      .add("goods_list", in_goods_list)
      .add_db_idx()
      .send(packet_enum::CARD_REINFORCEMENT_REQ, bind_answer(*this, &card_connect_mgr::onReinforcementAns), true, true);
}

bool card_connect_mgr::disassemble(const std::vector<int32_t>* in_list, const std::string& in_goods_list) {
  if (!in_list || in_list->empty()) return false;
  const std::string indices = util_network::instance().convert_list_to_str(*in_list, ",");
  // Both texts must be filled: which cards go, and what they gave.
  if (indices.empty() || in_goods_list.empty()) return false;
  return ns_network::game_request()
      .add("inven_list", indices)
      .add("goods_list", in_goods_list)
      .add_db_idx()
      .send(packet_enum::CARD_DISASSEMBLE_REQ, bind_answer(*this, &card_connect_mgr::onDisassembleAns), true, true);
}

bool card_connect_mgr::inventory_add() {
  return ns_network::game_request().add_db_idx().send(
      packet_enum::CARD_INVENTORY_ADD_REQ, bind_answer(*this, &card_connect_mgr::onInventoryAddAns), true, true);
}

bool card_connect_mgr::new_set(int32_t in_inventory_index) {
  if (in_inventory_index < 0) return false;
  // Sent without a handler, so nothing here reacts to the answer.
  return ns_network::game_request().add("idx", in_inventory_index).add_db_idx().send(packet_enum::CARD_NEW_SET_REQ, nullptr, false);
}

void card_connect_mgr::onCardGetAns(const lib_network::packet* in_fields) {
  if (too_short(in_fields)) return;
  // Checked together with the row widths before init_items empties the store, so a failed answer
  // also leaves the cards as they are.
  const bool is_ok = ns_network::game_request::result_of(in_fields) == 1;
  // A cut list would leave the store with only the cards before the cut.
  const bool is_whole = ns_network::answer_lists::are_whole(
      in_fields, 1,
      {util_packet_retrieve::CARD_WIDTH, util_packet_retrieve::ABILITY_WIDTH, util_packet_retrieve::SUMMONER_WIDTH});
  if (is_ok && !is_whole) engine::report(TAG, "card_get4_req: rows not whole, cards kept");
  if (is_ok && is_whole) {
    card_info_mgr_my& store = card_info_mgr_my::instance();
    store.init_items();
    // The lists start after the result field, and the same index runs on through all three, so
    // they must be read in this order, which is also the order of the widths above.
    int index = 1;
    card_retrieve(in_fields, index);
    card_ability_retrieve(in_fields, index);
    card_stat_summoner_retrieve(in_fields, index);
    // Runs once the abilities and stats are in place as well, not after the card rows alone.
    store.set_after_load();
  }
  // Called after a refused or cut list too; only an answer that is too short skips it.
  session().receive_basic_info();
}

void card_connect_mgr::onCardAddAns(const lib_network::packet* in_fields) {
  if (too_short(in_fields)) return;
  if (ns_network::game_request::result_of(in_fields) == 1)
    card_get();
  else
    session().server_error("card_add_ans");
}

void card_connect_mgr::onLockSetAns(const lib_network::packet* in_fields) {
  // Success needs no action. On a refusal the whole list is fetched again, so the cards show the
  // server's lock state.
  if (!too_short(in_fields) && ns_network::game_request::result_of(in_fields) != 1) card_get();
}

void card_connect_mgr::onCardUpdateAns(const lib_network::packet* in_fields) {
  if (!too_short(in_fields) && ns_network::game_request::result_of(in_fields) != 1) session().server_error("onCardUpdateAns");
}

// Finishes a pick from the remembered list and returns false when none is waiting, which the
// caller treats as a failed answer.
bool card_connect_mgr::pick_after_step() {
  std::optional<std::vector<int32_t>> list = std::move(pick_inven_list_);
  // Moving from an optional leaves it holding an emptied vector, so it is reset explicitly to mean
  // that no pick is waiting.
  pick_inven_list_.reset();
  if (!list || list->empty()) return false;
  mission(MISSION_CARD_PICK, static_cast<int32_t>(list->size()));
  // The mission has been counted by now; a pick made without a result display still counts as
  // done.
  if (!pick_is_show_result_) return true;
  card_mgr& cards = card_mgr::instance();
  // A single card opens its own overview, several open the list of results.
  if (list->size() == 1)
    cards.show_overview_have(list->front(), true, pick_is_free_, true);
  else
    cards.show_pick_multi_result(&*list);
  return true;
}

void card_connect_mgr::onPickAns(const lib_network::packet* in_fields) {
  session().hide_loading();
  const int32_t result = ns_network::game_request::result_of(in_fields);
  // The order matters: pick_after_step consumes the list, so it may run only for a successful
  // result.
  if (result == 1 && pick_after_step()) {
    // Only the goods named by answer fields 2 and 3 are fetched again, not the whole stock.
    ns_goods::goods_connect_mgr::instance().goods_each_get(ns_network::game_request::int_at(in_fields, 2),
                                                           ns_network::game_request::int_at(in_fields, 3), true);
    return;
  }
  // Needed when the result is not 1, as pick_after_step has not run then and the list is still
  // waiting.
  pick_inven_list_.reset();
  session().server_error("card_pick_ans. " + std::to_string(result));
}

// Reports missions, shows the notice and refreshes the item after the card has its new values. The
// missions count attempts, so a failed one adds to them too.
void card_connect_mgr::reinforcement_after_step(int32_t in_inventory_index) {
  auto card = card_info_mgr_my::instance().get_item(in_inventory_index);
  mission(MISSION_CARD_REINFORCEMENT, 1);
  if (card && card->type() == card_enum::type::MONSTER) mission(MISSION_MONSTER_CARD_REINFORCEMENT, 1);
  const lang_mgr& lang = lang_mgr::instance();
  ns_notice::notice_mgr& notices = ns_notice::notice_mgr::instance();
  if (reinforcement_is_succ_) {
    std::string text = lang.get_text("REINFORCEMENT_SUCC");
    ns_goods::fill_text(text, "{0}", card ? card->name() : std::string());
    ns_goods::fill_text(text, "{1}", std::to_string(card ? card->level() : 0));
    notices.show_notice(text);
    if (ns_sound::sound_mgr* sounds = ns_sound::sound_mgr::instance()) sounds->play_effect(ns_sound::sound_enum::effect_type::LEVEL_UP, 1.0f, false);
    // Only a success changes the level, so the global buff is left alone after a failure.
    card_mgr::instance().refresh_global_buff(true);
  } else {
    const auto& prob = card_links::instance().reinforcement_prob;
    // Turns a fraction into a percentage with one decimal: 0.583 becomes 583, then 58.3. The
    // failure count from the answer is already stored, so this is the chance after the failure,
    // and without the link it shows 0.
    const double chance = number_round::round_half_even((prob ? prob(in_inventory_index) : 0.0f) * 1000.0) / 10.0;
    const std::string red = util_mgr::instance().str_color(util_mgr::instance().str_num(chance), "#FF0000");
    notices.show_notice(ns_goods::filled_text(lang.get_text("EQUIPMENT_REINFORCEMENT_FAIL_PROB"), red));
  }
  card_mgr::instance().dispatch_item_refresh(in_inventory_index);
}

void card_connect_mgr::onReinforcementAns(const lib_network::packet* in_fields) {
  session().hide_loading();
  if (ns_network::game_request::result_of(in_fields) != 1) {
    session().server_error("card_reinforcement_ans 1");
    return;
  }
  // Asked for before the card is looked up, so the goods are refreshed even if the card is no
  // longer held.
  ns_goods::goods_connect_mgr::instance().goods_get();
  const int32_t index = ns_network::game_request::int_at(in_fields, 2);
  auto card = card_info_mgr_my::instance().get_item(index);
  if (!card) {
    session().server_error("card_reinforcement_ans 2");
    return;
  }
  // A field a short answer lacks keeps the local value.
  const int32_t level = ns_network::game_request::parsed_int_at(in_fields, 3).value_or(card->level());
  const int32_t fails =
      ns_network::game_request::parsed_int_at(in_fields, 4).value_or(card->reinforcement_fail_count());
  if (card->level() != level) card->set_level(level);
  if (card->reinforcement_fail_count() != fails) card->set_reinforcement_fail_count(fails);
  reinforcement_after_step(index);
}

void card_connect_mgr::onDisassembleAns(const lib_network::packet* in_fields) {
  session().hide_loading();
  if (ns_network::game_request::result_of(in_fields) != 1) {
    session().server_error("card_disassemble_ans");
    return;
  }
  // Cards, their places in the decks and the goods may all have changed, so all three are fetched
  // again instead of being patched locally.
  card_get();
  ns_card_equip::card_equip_connect_mgr::instance().equip_get(-1);
  ns_goods::goods_connect_mgr::instance().goods_get();
}

void card_connect_mgr::onInventoryAddAns(const lib_network::packet* in_fields) {
  session().hide_loading();
  if (ns_network::game_request::result_of(in_fields) != 1) {
    session().server_error("card_inventory_add_ans");
    return;
  }
  // The answer brings the new count itself in field 2, so nothing is added up locally.
  card_info_mgr_my::instance().inventory_count_set(ns_network::game_request::int_at(in_fields, 2), true);
  // Adding slots costs a single currency, so only that one is fetched again.
  ns_goods::goods_connect_mgr::instance().goods_each_get(0, card_enum::COST_TYPE_INVENTORY_ADD, true);
  ns_notice::notice_mgr::instance().show_notice(lang_mgr::instance().get_text("SLOT_ADD_NOTICE"));
}

}  // namespace ns_card
