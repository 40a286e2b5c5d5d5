// The party requests of the player database: the heroes placed in the
// party and joker slots of each scene's sets, the current set of a scene,
// the removal of heroes with what they wear, and one set loaded into another.
#include <algorithm>
#include <set>

#include "devserver/player_requests.h"

namespace devserver {
namespace {

constexpr int64_t MAX_SET = 100;
constexpr int64_t MAX_SLOT = 100;

std::string text_of(int64_t in_value) { return std::to_string(in_value); }

// One slot change of a "slot|hero,..." list; hero -1 clears the slot.
struct slot_change {
  int64_t slot, hero;
};

// The list's changes, each hero one the player owns; a malformed list or a
// hero not owned is refused (through the form) and gives none.
std::vector<slot_change> read_changes(request_context& in_context, std::string_view in_field) {
  const std::string list = in_context.form.optional_text(in_field);
  std::vector<slot_change> out;
  for (const std::string& entry : split_text(list, ',')) {
    const std::optional<std::vector<int64_t>> parts = row_numbers(split_text(entry, '|'), 2);
    if (!parts || (*parts)[0] < 0 || (*parts)[0] > MAX_SLOT || (*parts)[1] < -1) {
      in_context.form.refuse("field \"" + std::string(in_field) + "\" malformed: " + list);
      return {};
    }
    if ((*parts)[1] >= 0 && !in_context.db.value_of("hero", "idx", "idx", (*parts)[1])) {
      in_context.form.refuse("hero " + text_of((*parts)[1]) + " not owned");
      return {};
    }
    out.push_back({(*parts)[0], (*parts)[1]});
  }
  return out;
}

void apply_changes(player_db& in_db, const owned_list& in_list, int64_t in_scene, int64_t in_set,
                   const std::vector<slot_change>& in_changes) {
  const std::string table(in_list.table);
  for (const slot_change& change : in_changes) {
    if (change.hero < 0)
      in_db.db()
          .prepare("DELETE FROM " + table + " WHERE scene = ? AND party_set = ? AND slot = ?")
          .bind(in_scene, in_set, change.slot)
          .run();
    else
      in_db.put(in_list, {text_of(in_scene), text_of(in_set), text_of(change.slot), text_of(change.hero)});
  }
}

// The placements of a set ("party_set3_req", "party_set_auto_req"): the
// party and joker lists, at least one of them.
std::string party_set(request_context& in_context) {
  form_reader& form = in_context.form;
  const int64_t scene = form.number("dungeon", 0, MAX_INDEX);
  const int64_t set = form.number("set", 0, MAX_SET);
  if (in_context.name == "party_set3_req") form.number("is_guild", 0, 1);
  if (form.ok() && form.optional_text("party_list").empty() && form.optional_text("joker_list").empty())
    form.refuse("missing field \"party_list\"");
  const std::vector<slot_change> party = read_changes(in_context, "party_list");
  const std::vector<slot_change> jokers = read_changes(in_context, "joker_list");
  if (!form.ok()) return {};
  apply_changes(in_context.db, lists::PARTY, scene, set, party);
  apply_changes(in_context.db, lists::JOKERS, scene, set, jokers);
  return "0|1";
}

// "0|1|scene|party rows|end|joker rows|end|set rows|end"; scene -1: every scene.
std::string party_get(request_context& in_context) {
  const int64_t scene = in_context.form.number("scene", -1, MAX_INDEX);
  if (!in_context.form.ok()) return {};
  player_db& db = in_context.db;
  const char* where = "? < 0 OR scene = ?";
  return "0|1|" + text_of(scene) + "|" + db.rows(lists::PARTY, where, scene, scene) + "|" +
         db.rows(lists::JOKERS, where, scene, scene) + "|" + db.rows(lists::PARTY_SETS, where, scene, scene);
}

std::string party_set_set(request_context& in_context) {
  const int64_t scene = in_context.form.number("dungeon", 0, MAX_INDEX);
  const int64_t set = in_context.form.number("set", 0, MAX_SET);
  if (!in_context.form.ok()) return {};
  in_context.db.put(lists::PARTY_SETS, {text_of(scene), text_of(set)});
  return "0|1";
}

// The listed heroes leave the set's slots, and take off in the scene what
// they wear and the soldiers they lead, as asked.
std::string party_unequip(request_context& in_context) {
  form_reader& form = in_context.form;
  const std::vector<int64_t> heroes = form.numbers("hero_list", 0, MAX_INDEX);
  const int64_t scene = form.number("dungeon", 0, MAX_INDEX);
  const int64_t set = form.number("set", 0, MAX_SET);
  const int64_t party = form.number("unequip_party", 0, 1);
  const int64_t equipment = form.number("unequip_equipment", 0, 1);
  const int64_t soldiers = form.number("unequip_soldier", 0, 1);
  if (!form.ok()) return {};
  sqlite_db& db = in_context.db.db();
  for (int64_t hero : heroes) {
    if (party)
      for (const char* table : {"party", "joker"})
        db.prepare("DELETE FROM " + std::string(table) + " WHERE scene = ? AND party_set = ? AND hero = ?")
            .bind(scene, set, hero)
            .run();
    if (equipment) db.prepare("DELETE FROM equipment_wear WHERE scene = ? AND hero = ?").bind(scene, hero).run();
    if (soldiers)
      db.prepare("UPDATE soldier_slot SET inven = -1 WHERE scene = ? AND hero = ?").bind(scene, hero).run();
  }
  return "0|1";
}

// Refuses a row the player does not hold (`in_what` names it), or one listed twice.
void require_held_once(request_context& in_context, std::string_view in_table, std::string_view in_what,
                       int64_t in_inventory, std::set<int64_t>& io_seen) {
  if (!in_context.form.ok()) return;
  if (!in_context.db.value_of(in_table, "inven", "inven", in_inventory))
    in_context.form.refuse(std::string(in_what) + " " + text_of(in_inventory) + " not held");
  else if (!io_seen.insert(in_inventory).second)
    in_context.form.refuse(std::string(in_what) + " " + text_of(in_inventory) + " listed twice");
}

// Another set copied into the scene's set: its party and jokers alone, what
// they wear and the soldiers they lead (an item or a soldier sent moves from
// the scene's hero who had it; the scene's other heroes keep theirs), and,
// when a deck was read, the deck. Answers the set's party and joker rows,
// the scene's wear and soldier slot rows, the set's deck rows and the
// scene's tactics rows (the listed heroes' taken from the source scene).
std::string party_load(request_context& in_context) {
  form_reader& form = in_context.form;
  const int64_t scene = form.number("scene", 0, MAX_INDEX);
  const int64_t set = form.number("set", 0, MAX_SET);
  const int64_t scene_from = form.number("scene_from", 0, MAX_INDEX);
  const int64_t card_load = form.number("is_card_load", 0, 1);
  if (form.ok() && form.optional_text("party_list").empty() && form.optional_text("joker_list").empty())
    form.refuse("missing field \"party_list\"");
  if (form.ok() && card_load && deck_sets_of(scene) <= set)
    form.refuse("scene " + text_of(scene) + " has no deck set " + text_of(set));
  const std::vector<slot_change> party = read_changes(in_context, "party_list");
  const std::vector<slot_change> jokers = read_changes(in_context, "joker_list");
  const std::vector<std::vector<int64_t>> wear = read_number_rows(in_context, "equipment_list", form.optional_text("equipment_list"), 3);
  const std::vector<std::vector<int64_t>> soldiers = read_number_rows(in_context, "soldier_list", form.optional_text("soldier_list"), 4);
  const std::vector<deck_slot> deck = read_deck_slots(in_context, "card_list", form.optional_text("card_list"));
  const std::vector<int64_t> tactics_heroes =
      form.optional_text("hero_list").empty() ? std::vector<int64_t>{} : form.numbers("hero_list", 0, MAX_INDEX);
  std::set<int64_t> items, held_soldiers;
  for (const std::vector<int64_t>& row : wear) {
    if (form.ok() && (row[1] < 0 || row[1] > LAST_EQUIPMENT_TYPE))
      form.refuse("field \"equipment_list\" malformed: " + form.optional_text("equipment_list"));
    require_held_once(in_context, "equipment", "equipment", row[2], items);
  }
  for (const std::vector<int64_t>& row : soldiers) require_held_once(in_context, "soldier", "soldier", row[2], held_soldiers);
  if (!form.ok()) return {};
  player_db& db = in_context.db;
  for (const char* table : {"party", "joker"})
    db.db().prepare("DELETE FROM " + std::string(table) + " WHERE scene = ? AND party_set = ?").bind(scene, set).run();
  apply_changes(db, lists::PARTY, scene, set, party);
  apply_changes(db, lists::JOKERS, scene, set, jokers);
  for (const std::vector<int64_t>& row : wear) wear_item(db, scene, row[0], row[1], row[2]);
  for (const std::vector<int64_t>& row : soldiers) place_soldier(db, scene, row[0], row[1], row[2], row[3]);
  if (card_load) {
    db.db().prepare("DELETE FROM card_deck WHERE scene = ? AND card_set = ?").bind(scene, set).run();
    for (const deck_slot& slot : deck) place_in_deck(db, scene, set, slot);
    require_distinct_cards(in_context, scene, set);
  }
  copy_tactics(db, scene_from, scene, tactics_heroes);
  const char* of_set = "scene = ? AND party_set = ?";
  return "0|1|" + text_of(scene) + "|" + text_of(set) + "|" + db.rows(lists::PARTY, of_set, scene, set) + "|" +
         db.rows(lists::JOKERS, of_set, scene, set) + "|" + db.rows(lists::WEAR, "scene = ?", scene) + "|" +
         db.rows(lists::SOLDIER_SLOTS, "scene = ?", scene) + "|" +
         db.rows(lists::DECKS, "scene = ? AND card_set = ?", scene, set) + "|" + db.rows(lists::TACTICS, "scene = ?", scene);
}

}  // namespace

const std::vector<db_request>& party_db_requests() {
  static const std::vector<db_request> table = {
      {"party_set3_req", &party_set, true},
      {"party_set_auto_req", &party_set, true},
      {"party_get3_req", &party_get, false},
      {"party_set_set_req", &party_set_set, true},
      {"party_unequip_req", &party_unequip, true},
      {"party_load3_req", &party_load, true},
  };
  return table;
}

}  // namespace devserver
