// The card and deck requests of the player database: cards added, picked,
// repaired, locked, seen, reinforced and taken apart, the card slots, and
// the decks of each battle scene with their current sets.
#include <algorithm>
#include <set>

#include "devserver/player_requests.h"

namespace devserver {
namespace {

constexpr int64_t MAX_INVENTORY = 100'000;
constexpr int64_t MAX_LEVEL = 10;
constexpr int64_t SLOTS_DEFAULT = 100, SLOTS_STEP = 20, SLOTS_MAX = 300;
constexpr int64_t SLOT_PRICE_STEP = 200;  // star stones per 20 slots already bought, and the first 20
constexpr int64_t DECK_SLOTS = 5;

std::string text_of(int64_t in_value) { return std::to_string(in_value); }

struct held_card {
  bool held = false;
  bool locked = false;
  int64_t card = -1;  // the catalogue index
  int64_t level = 0;
};

held_card find_card(player_db& in_db, int64_t in_inventory) {
  sqlite_statement& select = in_db.db().prepare("SELECT locked, idx, level FROM card WHERE inven = ?");
  select.bind(in_inventory);
  if (!select.step()) return {};
  return {true, select.int_at(0) == 1, select.int_at(1), select.int_at(2)};
}

// Refuses a card the player does not hold, or a locked one where it must be free.
held_card require_card(request_context& in_context, int64_t in_inventory, bool in_unlocked) {
  const held_card card = find_card(in_context.db, in_inventory);
  if (!card.held) in_context.form.refuse("card " + text_of(in_inventory) + " not held");
  else if (in_unlocked && card.locked) in_context.form.refuse("card " + text_of(in_inventory) + " locked");
  return card;
}

// A held card's inventory index from `in_field`.
int64_t held_inventory(request_context& in_context, std::string_view in_field) {
  const int64_t inventory = in_context.form.number(in_field, 0, MAX_INVENTORY);
  if (in_context.form.ok()) require_card(in_context, inventory, false);
  return inventory;
}

int64_t card_count(player_db& in_db) { return in_db.row_count("card"); }

// Rows without a count: the store's own default.
int64_t slot_count(player_db& in_db) { return in_db.first_value("card_inventory", "count").value_or(SLOTS_DEFAULT); }

// A card as the add and pick requests send it, "inventory|catalogue".
struct sent_card {
  int64_t inventory, card;
};

// The rolled values of a card: "inventory|catalogue|values...", the values
// kept as sent (the client's own text of its reals).
struct sent_values {
  int64_t inventory, card;
  std::vector<std::string> values;
};

void refuse_malformed(request_context& in_context, std::string_view in_field, const std::string& in_text) {
  in_context.form.refuse("field \"" + std::string(in_field) + "\" malformed: " + in_text);
}

std::vector<sent_card> read_cards(request_context& in_context) {
  const std::string list = in_context.form.text("card_list");
  std::vector<sent_card> out;
  for (const std::string& entry : split_text(list, ',')) {
    const std::optional<std::vector<int64_t>> parts = row_numbers(split_text(entry, '|'), 2);
    if (!parts || (*parts)[0] < 0 || (*parts)[0] > MAX_INVENTORY || (*parts)[1] < 0 || (*parts)[1] > MAX_INDEX) {
      refuse_malformed(in_context, "card_list", list);
      return {};
    }
    out.push_back({(*parts)[0], (*parts)[1]});
  }
  return out;
}

// The ability ("inventory|catalogue|list index|ability|ratio|probability|
// duration|cool-down") or summoner ("inventory|catalogue|five ratios") texts
// of a field that may be left out: `in_whole` numbers after the two indices, then reals.
std::vector<sent_values> read_values(request_context& in_context, std::string_view in_field, size_t in_whole,
                                     size_t in_reals) {
  const std::string list = in_context.form.optional_text(in_field);
  std::vector<sent_values> out;
  for (const std::string& entry : split_text(list, ',')) {
    const std::vector<std::string> parts = split_text(entry, '|');
    bool sound = parts.size() == 2 + in_whole + in_reals;
    for (size_t at = 0; sound && at < parts.size(); ++at) {
      const bool whole = at < 2 + in_whole;
      const std::optional<int64_t> number = whole ? parse_number(parts[at]) : std::nullopt;
      sound = whole ? number && *number >= 0 && *number <= MAX_INDEX : is_decimal(parts[at]);
    }
    if (!sound) {
      refuse_malformed(in_context, in_field, list);
      return {};
    }
    out.push_back({*parse_number(parts[0]), *parse_number(parts[1]), {parts.begin() + 2, parts.end()}});
  }
  return out;
}

std::vector<sent_values> read_abilities(request_context& in_context) {
  return read_values(in_context, "ability_list", 2, 4);
}
std::vector<sent_values> read_summoners(request_context& in_context) {
  return read_values(in_context, "stat_summoner", 0, 5);
}

// Values kept for the card they name: its catalogue index as held (or as added).
void require_owner(request_context& in_context, const sent_values& in_values, int64_t in_card) {
  if (in_context.form.ok() && in_values.card != in_card)
    in_context.form.refuse("card " + text_of(in_values.inventory) + " is of card " + text_of(in_card) + ", not " +
                           text_of(in_values.card));
}

void put_values(player_db& in_db, const owned_list& in_list, const sent_values& in_values) {
  std::vector<std::string> row = {text_of(in_values.inventory)};
  row.insert(row.end(), in_values.values.begin(), in_values.values.end());
  in_db.put(in_list, row);
}

// New cards (level 0, no failures, unlocked, new) with the values they
// rolled; each index free, each value naming one of the new cards.
void add_cards(request_context& in_context, const std::vector<sent_card>& in_cards) {
  const std::vector<sent_values> abilities = read_abilities(in_context);
  const std::vector<sent_values> summoners = read_summoners(in_context);
  std::set<int64_t> taken;
  for (const sent_card& card : in_cards)
    if (in_context.form.ok() && (find_card(in_context.db, card.inventory).held || !taken.insert(card.inventory).second))
      in_context.form.refuse("card " + text_of(card.inventory) + " already held");
  const auto card_of = [&](const sent_values& in_values) {
    for (const sent_card& card : in_cards)
      if (card.inventory == in_values.inventory) return card.card;
    in_context.form.refuse("card " + text_of(in_values.inventory) + " not added");
    return in_values.card;
  };
  for (const auto* list : {&abilities, &summoners})
    for (const sent_values& values : *list) require_owner(in_context, values, card_of(values));
  if (!in_context.form.ok()) return;
  for (const sent_card& card : in_cards)
    in_context.db.put(lists::CARDS, {text_of(card.inventory), text_of(card.card), "0", "0", "0", "1"});
  for (const sent_values& values : abilities) put_values(in_context.db, lists::CARD_ABILITIES, values);
  for (const sent_values& values : summoners) put_values(in_context.db, lists::CARD_SUMMONERS, values);
}

// "0|1|cards|end|abilities|end|summoner ratios|end".
std::string card_get(request_context& in_context) {
  player_db& db = in_context.db;
  return "0|1|" + db.rows(lists::CARDS) + "|" + db.rows(lists::CARD_ABILITIES) + "|" + db.rows(lists::CARD_SUMMONERS);
}

// One card the client made (a reward, a scripted battle's); unless forced,
// a full store refuses it.
std::string card_add(request_context& in_context) {
  form_reader& form = in_context.form;
  const std::vector<sent_card> cards = read_cards(in_context);
  const int64_t forced = form.number("is_force", 0, 1);
  if (form.ok() && !forced && card_count(in_context.db) + static_cast<int64_t>(cards.size()) > slot_count(in_context.db))
    form.refuse("card inventory full");
  if (form.ok()) add_cards(in_context, cards);
  return "0|1";
}

// The cards the client drew, for the pick's price (goods, or a free ticket
// of type 10); the store must have room for all of them.
std::string card_pick(request_context& in_context) {
  form_reader& form = in_context.form;
  const goods_row price = read_price(form);
  const std::vector<sent_card> cards = read_cards(in_context);
  if (form.ok() && card_count(in_context.db) + static_cast<int64_t>(cards.size()) > slot_count(in_context.db))
    form.refuse("card inventory full");
  if (form.ok()) take_goods(in_context, price.type, price.index, price.value);
  if (form.ok()) add_cards(in_context, cards);
  return goods_kind_answer(price);
}

// The repaired values of held cards, after a change of the tables.
std::string card_update(request_context& in_context) {
  form_reader& form = in_context.form;
  const std::vector<sent_values> abilities = read_abilities(in_context);
  const std::vector<sent_values> summoners = read_summoners(in_context);
  if (form.ok() && abilities.empty() && summoners.empty()) form.refuse("missing field \"ability_list\"");
  for (const auto* list : {&abilities, &summoners})
    for (const sent_values& values : *list)
      if (form.ok()) require_owner(in_context, values, require_card(in_context, values.inventory, false).card);
  if (!form.ok()) return {};
  for (const sent_values& values : abilities) put_values(in_context.db, lists::CARD_ABILITIES, values);
  for (const sent_values& values : summoners) put_values(in_context.db, lists::CARD_SUMMONERS, values);
  return "0|1";
}

// A column of a held card set from a 0/1 field.
std::string set_card_flag(request_context& in_context, std::string_view in_inventory_field, std::string_view in_column,
                          std::optional<std::string_view> in_flag_field) {
  const int64_t inventory = held_inventory(in_context, in_inventory_field);
  const int64_t flag = in_flag_field ? in_context.form.number(*in_flag_field, 0, 1) : 0;
  if (!in_context.form.ok()) return {};
  in_context.db.db()
      .prepare("UPDATE card SET " + std::string(in_column) + " = ? WHERE inven = ?")
      .bind(flag, inventory)
      .run();
  return "0|1";
}

std::string card_lock_set(request_context& in_context) { return set_card_flag(in_context, "inven", "locked", "lock"); }
std::string card_new_set(request_context& in_context) { return set_card_flag(in_context, "idx", "is_new", {}); }

// The client's roll of one step, for its cost: a success raises the level
// and clears the failures, a failure counts one more.
std::string card_reinforcement(request_context& in_context) {
  form_reader& form = in_context.form;
  const int64_t inventory = held_inventory(in_context, "inven");
  const int64_t success = form.number("succ", 0, 1);
  const std::string cost = form.text("goods_list");
  if (!form.ok()) return {};
  if (find_card(in_context.db, inventory).level >= MAX_LEVEL)
    form.refuse("card " + text_of(inventory) + " at its highest level");
  if (form.ok()) take_goods_text(in_context, "goods_list", cost);
  if (!form.ok()) return {};
  in_context.db.db()
      .prepare(success ? "UPDATE card SET level = level + 1, fails = 0 WHERE inven = ?"
                       : "UPDATE card SET fails = fails + 1 WHERE inven = ?")
      .bind(inventory)
      .run();
  const auto value = [&](std::string_view in_column) {
    return text_of(in_context.db.value_of("card", in_column, "inven", inventory).value_or(0));
  };
  return "0|1|" + text_of(inventory) + "|" + value("level") + "|" + value("fails");
}

// The listed cards (held, unlocked) go, out of every deck with their
// values, for the ingredients the client counted.
std::string card_disassemble(request_context& in_context) {
  form_reader& form = in_context.form;
  const std::vector<int64_t> cards = form.numbers("inven_list", 0, MAX_INVENTORY);
  for (int64_t inventory : cards)
    if (form.ok()) require_card(in_context, inventory, true);
  const std::string ingredients = form.text("goods_list");
  if (form.ok()) add_reward_text(in_context, "goods_list", ingredients);
  if (!form.ok()) return {};
  for (int64_t inventory : cards)
    in_context.db.db().prepare("DELETE FROM card WHERE inven = ?").bind(inventory).run();
  return "0|1";
}

// Twenty slots more, up to 300, for star stones: 200 for each twenty the
// store has beyond its first hundred, and 200 more.
std::string card_inventory_add(request_context& in_context) {
  const int64_t size = slot_count(in_context.db);
  return grow_slots(in_context, {lists::CARD_INVENTORY, "card inventory", size, SLOTS_STEP, SLOTS_MAX,
                                 SLOT_PRICE_STEP * ((size - SLOTS_DEFAULT) / SLOTS_STEP + 1)});
}

// "0|1|scene|deck rows|end|current sets|end"; scene -1: every scene.
std::string deck_get(request_context& in_context) {
  const int64_t scene = in_context.form.number("scene", -1, MAX_INDEX);
  if (!in_context.form.ok()) return {};
  const char* where = "? < 0 OR scene = ?";
  return "0|1|" + text_of(scene) + "|" + in_context.db.rows(lists::DECKS, where, scene, scene) + "|" +
         in_context.db.rows(lists::DECK_SETS, where, scene, scene);
}

// A deck a request names: "dungeon" and "set", the set one the scene keeps.
struct deck_key {
  int64_t scene, set;
};

deck_key read_deck(form_reader& in_form) {
  deck_key out{};
  out.scene = in_form.number("dungeon", 0, MAX_INDEX);
  const int64_t sets = in_form.ok() ? deck_sets_of(out.scene) : 1;
  if (sets == 0) in_form.refuse("scene " + text_of(out.scene) + " has no decks");
  out.set = in_form.number("set", 0, std::max<int64_t>(sets - 1, 0));
  return out;
}

// The changes of one deck ("card_equip_set2_req" "equip_list", the
// automatic filling's "slot_list").
std::string deck_set(request_context& in_context) {
  form_reader& form = in_context.form;
  const deck_key deck = read_deck(form);
  const bool placement = in_context.name == "card_equip_set2_req";
  if (placement) form.number("is_guild", 0, 1);
  const std::string field = placement ? "equip_list" : "slot_list";
  const std::vector<deck_slot> changes = read_deck_slots(in_context, field, form.text(field));
  if (!form.ok()) return {};
  for (const deck_slot& change : changes) place_in_deck(in_context.db, deck.scene, deck.set, change);
  require_distinct_cards(in_context, deck.scene, deck.set);
  return "0|1";
}

std::string deck_set_set(request_context& in_context) {
  const deck_key deck = read_deck(in_context.form);
  if (!in_context.form.ok()) return {};
  in_context.db.put(lists::DECK_SETS, {text_of(deck.scene), text_of(deck.set)});
  return "0|1";
}

// One card out of every deck of every scene.
std::string deck_unequip_all(request_context& in_context) {
  const int64_t inventory = held_inventory(in_context, "inventory_index");
  if (!in_context.form.ok()) return {};
  in_context.db.db().prepare("DELETE FROM card_deck WHERE inven = ?").bind(inventory).run();
  return "0|1";
}

}  // namespace

int64_t deck_sets_of(int64_t in_scene) {
  switch (in_scene) {
    case 7: return 2;  // the arena
    case 8: return 1;  // the guild battle
    case 2: case 4: case 6: case 16: case 20: case 21: case 22: case 23: case 24: case 25: case 26: return 5;
    default: return 0;
  }
}

std::vector<deck_slot> read_deck_slots(request_context& in_context, std::string_view in_field,
                                       const std::string& in_text) {
  std::vector<deck_slot> out;
  for (const std::string& entry : split_text(in_text, ',')) {
    const std::optional<std::vector<int64_t>> parts = row_numbers(split_text(entry, '|'), 2);
    if (!parts || (*parts)[1] < -1 || (*parts)[1] > MAX_INVENTORY) {
      refuse_malformed(in_context, in_field, in_text);
      return {};
    }
    if ((*parts)[0] < 0 || (*parts)[0] >= DECK_SLOTS) {
      in_context.form.refuse("deck slot " + text_of((*parts)[0]) + " out of range");
      return {};
    }
    if ((*parts)[1] >= 0) require_card(in_context, (*parts)[1], false);
    out.push_back({(*parts)[0], (*parts)[1]});
  }
  return out;
}

void place_in_deck(player_db& in_db, int64_t in_scene, int64_t in_set, const deck_slot& in_slot) {
  in_db.db()
      .prepare("DELETE FROM card_deck WHERE scene = ? AND card_set = ? AND (slot = ? OR inven = ?)")
      .bind(in_scene, in_set, in_slot.slot, in_slot.inventory)
      .run();
  if (in_slot.inventory >= 0)
    in_db.put(lists::DECKS, {text_of(in_scene), text_of(in_set), text_of(in_slot.slot), text_of(in_slot.inventory)});
}

void require_distinct_cards(request_context& in_context, int64_t in_scene, int64_t in_set) {
  sqlite_statement& select = in_context.db.db().prepare(
      "SELECT card.idx FROM card_deck JOIN card ON card.inven = card_deck.inven "
      "WHERE scene = ? AND card_set = ? GROUP BY card.idx HAVING count(*) > 1");
  select.bind(in_scene, in_set);
  if (select.step())
    in_context.form.refuse("deck " + text_of(in_scene) + "/" + text_of(in_set) + " holds card " +
                           text_of(select.int_at(0)) + " twice");
}

const std::vector<db_request>& card_db_requests() {
  static const std::vector<db_request> table = {
      {"card_get4_req", &card_get, false},
      {"card_add2_req", &card_add, true},
      {"card_pick3_req", &card_pick, true},
      {"card_update_req", &card_update, true},
      {"card_lock_set_req", &card_lock_set, true},
      {"card_new_set_req", &card_new_set, true},
      {"card_reinforcement_req", &card_reinforcement, true},
      {"card_disassemble3_req", &card_disassemble, true},
      {"card_inventory_add_req", &card_inventory_add, true},
      {"card_equip_get3_req", &deck_get, false},
      {"card_equip_set2_req", &deck_set, true},
      {"card_equip_set_auto_req", &deck_set, true},
      {"card_equip_set_set_req", &deck_set_set, true},
      {"card_equip_unequip_all_req", &deck_unequip_all, true},
  };
  return table;
}

}  // namespace devserver
