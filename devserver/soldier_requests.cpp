// The soldier and soldier slot requests of the player database: purchases
// and rewards, experience, locks, the inventory, sales, job changes,
// transcendence and the heroes' soldier slots.
#include <algorithm>
#include <array>

#include "devserver/player_requests.h"

namespace devserver {
namespace {

// Answers the soldier requests from the soldier, soldier_inventory and soldier_slot tables. The
// table at the end pairs each request name with a handler; one that changes something reads its
// form fields, checks them against the stored rows, takes any goods and only then writes. Refusals
// gather in the form reader: a helper that refuses still returns a value, so a handler must look
// at form.ok() before relying on it, and answers with an empty string once the form is refused.
// The inven number keys a soldier and is repeated in soldier_slot to tell which soldier stands
// there.
constexpr int64_t MAX_INVENTORY = 100'000;
constexpr int64_t MAX_SLOT = 100;
constexpr int64_t MAX_CELL = 100;
constexpr int64_t SOLDIER_TYPE_MAX = 1;  // normal, special
constexpr int64_t TRANSCENDENCE_MAX = 2;
constexpr int64_t INVENTORY_STEP = 20, INVENTORY_MAX = 300;

// The ten random additions, in the order the requests and the rows hold them.
constexpr std::array<std::string_view, 10> ADDITIONS = {"atk",   "atk_inc",   "def", "def_inc", "s_atk",
                                                        "s_atk_inc", "s_def", "s_def_inc", "hp", "hp_inc"};

std::string text_of(int64_t in_value) { return std::to_string(in_value); }

// The additions as sent, each a decimal number.
std::vector<std::string> read_additions(form_reader& in_form) {
  std::vector<std::string> out;
  for (std::string_view name : ADDITIONS) {
    std::string value = in_form.text(name);
    // Skipped once the form is refused, so a field that could not be read is not also judged as a
    // number.
    if (in_form.ok() && !is_decimal(value))
      in_form.refuse("field \"" + std::string(name) + "\" out of range: " + value);
    // Pushed even after a refusal: the result has one entry for each name in ADDITIONS, in that
    // order, which the placeholder numbers in soldier_job_change rely on.
    out.push_back(std::move(value));
  }
  return out;
}

// Looks the soldier up by its inven number without refusing anything. With no such row the default
// held_soldier comes back, which require_soldier and soldier_add read as not held.
held_soldier find_soldier(player_db& in_db, int64_t in_inventory) {
  sqlite_statement& select = in_db.db().prepare("SELECT locked, kind FROM soldier WHERE inven = ?");
  select.bind(in_inventory);
  if (!select.step()) return {};
  return {true, select.int_at(0) == 1, select.int_at(1)};
}


// The "inven" field, refused when the player does not hold that soldier.
int64_t held_inventory(request_context& in_context) {
  const int64_t inventory = in_context.form.number("inven", 0, MAX_INVENTORY);
  // Looked up only when the form is still good, so a bad number is not followed by a second
  // refusal about a soldier. The number is returned either way; callers test form.ok() before
  // using it.
  if (in_context.form.ok()) require_soldier(in_context, inventory, false);
  return inventory;
}

// A column of a held soldier.
int64_t soldier_value(player_db& in_db, int64_t in_inventory, std::string_view in_column) {
  return in_db.value_of("soldier", in_column, "inven", in_inventory).value_or(0);
}

int64_t soldier_count(player_db& in_db) { return in_db.row_count("soldier"); }

// Rows without a size: the store's own default.
int64_t inventory_size(player_db& in_db) { return in_db.first_value("soldier_inventory", "count").value_or(100); }

std::string soldier_get(request_context& in_context) { return "0|1|" + in_context.db.rows(lists::SOLDIERS); }

// A purchase pays its goods (a reward names goods index -1 and pays
// nothing); the new soldier is of experience 0, unlocked, with the
// additions it rolled. Unless forced, a full inventory refuses it.
std::string soldier_add(request_context& in_context) {
  form_reader& form = in_context.form;
  // Read only to have its range checked; the value is not stored.
  form.number("type", 0, SOLDIER_TYPE_MAX);
  const int64_t inventory = form.number("inven", 0, MAX_INVENTORY);
  const int64_t kind = form.number("idx", 0, MAX_INDEX);
  const int64_t cost = form.number("cost", 0, MAX_AMOUNT);
  const std::vector<std::string> additions = read_additions(form);
  goods_row price{};
  price.type = form.number("goods_type", 0, REWARD_TYPE_MAX);
  price.index = form.number("goods_index", -1, MAX_INDEX);
  price.value = form.number("goods_value", 0, MAX_AMOUNT);
  const int64_t forced = form.number("is_force", 0, 1);
  if (!form.ok()) return {};
  // An inven number already in use is refused even when forced; is_force lifts only the size
  // limit. With 100 places, the soldier that would be the 101st is refused, since 100 >= 100.
  if (find_soldier(in_context.db, inventory).held) form.refuse("soldier " + text_of(inventory) + " already held");
  else if (!forced && soldier_count(in_context.db) >= inventory_size(in_context.db))
    form.refuse("soldier inventory full");
  // take_goods may itself refuse, hence the second form.ok() test before the row is written.
  if (form.ok() && price.index >= 0 && price.value > 0) take_goods(in_context, price.type, price.index, price.value);
  if (!form.ok()) return {};
  // Values go in the column order of lists::SOLDIERS: five here, the ten additions, then a last 0,
  // sixteen in all. A column added to that list needs its value at the same place here.
  std::vector<std::string> row = {text_of(inventory), text_of(kind), "0", text_of(cost), "0"};
  row.insert(row.end(), additions.begin(), additions.end());
  row.push_back("0");
  in_context.db.put(lists::SOLDIERS, row);
  return goods_kind_answer(price);
}

// Adds to the stored experience and answers with the new total, not the amount sent: 50 added to
// 200 answers 250. A cost of 0 takes no goods, but its type and index are still echoed.
std::string soldier_exp_add(request_context& in_context) {
  form_reader& form = in_context.form;
  const int64_t inventory = held_inventory(in_context);
  const int64_t exp = form.number("exp", 1, MAX_AMOUNT);
  const goods_row cost = read_goods(form, "goods_type", "goods_index", "cost", 0);
  if (form.ok() && cost.value > 0) take_goods(in_context, cost.type, cost.index, cost.value);
  if (!form.ok()) return {};
  // Added within the statement, then read back below for the answer, so the read has to come after
  // this update.
  in_context.db.db().prepare("UPDATE soldier SET exp = exp + ? WHERE inven = ?").bind(exp, inventory).run();
  return "0|1|" + text_of(inventory) + "|" +
         text_of(soldier_value(in_context.db, inventory, "exp")) + "|" +
         text_of(cost.type) + "|" + text_of(cost.index);
}

// Sets the lock that soldier_sell respects. The other requests here ask require_soldier for a held
// soldier only, so a locked one can still gain experience, change job or be placed.
std::string soldier_lock_set(request_context& in_context) {
  const int64_t inventory = held_inventory(in_context);
  const int64_t lock = in_context.form.number("lock", 0, 1);
  if (!in_context.form.ok()) return {};
  in_context.db.db().prepare("UPDATE soldier SET locked = ? WHERE inven = ?").bind(lock, inventory).run();
  return "0|1";
}

// Twenty places more, up to 300.
std::string soldier_inventory_add(request_context& in_context) {
  // The last value is the price, 0 here, so growing costs nothing. From the default of 100, ten
  // steps of 20 reach 300.
  return grow_slots(in_context, {lists::SOLDIER_INVENTORY, "soldier inventory", inventory_size(in_context.db),
                                 INVENTORY_STEP, INVENTORY_MAX, 0});
}

// Soldiers leaving the player leave their slots empty, the cells kept.
void empty_slots_of(player_db& in_db, int64_t in_inventory) {
  in_db.db().prepare("UPDATE soldier_slot SET inven = -1 WHERE inven = ?").bind(in_inventory).run();
}

// The listed soldiers (held, unlocked) go for the sale's gold.
std::string soldier_sell(request_context& in_context) {
  form_reader& form = in_context.form;
  const std::vector<int64_t> soldiers = form.numbers("inven_list", 0, MAX_INVENTORY);
  // The whole list is checked before the first delete, so one missing or locked soldier refuses
  // the sale with no soldier removed. A number listed twice passes both checks, and its second
  // delete finds no row.
  for (int64_t inventory : soldiers) require_soldier(in_context, inventory, true);
  const goods_row gold = read_price(form);
  if (!form.ok()) return {};
  for (int64_t inventory : soldiers) {
    in_context.db.db().prepare("DELETE FROM soldier WHERE inven = ?").bind(inventory).run();
    empty_slots_of(in_context.db, inventory);
  }
  add_goods(in_context, gold.type, gold.index, gold.value);
  return goods_kind_answer(gold);
}

// The soldier of kind "idx_from" becomes "idx_to" with new additions, for
// the two goods of its job depth (an index of -1: none).
std::string soldier_job_change(request_context& in_context) {
  form_reader& form = in_context.form;
  const int64_t inventory = form.number("inven", 0, MAX_INVENTORY);
  const int64_t from = form.number("idx_from", 0, MAX_INDEX);
  const int64_t to = form.number("idx_to", 0, MAX_INDEX);
  const std::vector<std::string> additions = read_additions(form);
  std::array<goods_row, 2> costs{};
  for (size_t at = 0; at < costs.size(); ++at) {
    // Counts from 1 in the field names: at = 0 reads goods1_type, goods1_index and goods1_value.
    const std::string goods = "goods" + std::to_string(at + 1);
    costs[at].type = form.number(goods + "_type", 0, REWARD_TYPE_MAX);
    costs[at].index = form.number(goods + "_index", -1, MAX_INDEX);
    // The value may be -1 as well as the index; the payment loop below skips a cost unless its
    // index is at least 0 and its value above 0.
    costs[at].value = form.number(goods + "_value", -1, MAX_AMOUNT);
  }
  if (!form.ok()) return {};
  // The kind is compared only if the soldier was found; otherwise the refusal for a missing
  // soldier stands alone. Checking idx_from stops a repeated or outdated request from changing a
  // soldier that has already moved on to another kind.
  if (const held_soldier soldier = require_soldier(in_context, inventory, false); form.ok() && soldier.kind != from)
    form.refuse("soldier " + text_of(inventory) + " is of kind " + text_of(soldier.kind) + ", not " + text_of(from));
  for (const goods_row& cost : costs)
    if (form.ok() && cost.index >= 0 && cost.value > 0) take_goods(in_context, cost.type, cost.index, cost.value);
  if (!form.ok()) return {};
  // Updated in place, so experience, lock, transcendence and the slots that name this soldier stay
  // as they are.
  std::string set = "kind = ?";
  for (std::string_view name : ADDITIONS) set += ", " + std::string(name) + " = ?";
  sqlite_statement& update = in_context.db.db().prepare("UPDATE soldier SET " + set + " WHERE inven = ?");
  update.bind_at(1, to);
  // Placeholders count from 1: the kind is 1, the ten additions are 2 to 11, and the inven number
  // is 12. The additions must be bound in the order the loop above wrote their columns.
  for (size_t at = 0; at < additions.size(); ++at) update.bind_at(static_cast<int>(at) + 2, additions[at]);
  update.bind_at(static_cast<int>(additions.size()) + 2, inventory);
  update.run();
  return "0|1|" + text_of(to);
}

// Raises the level by one for the goods in goods_list: 0 to 1, 1 to 2, and at 2 it refuses. The
// cap is tested before payment, so a soldier at its cap costs nothing.
std::string soldier_transcendence_add(request_context& in_context) {
  form_reader& form = in_context.form;
  const int64_t inventory = held_inventory(in_context);
  const std::string cost = form.text("goods_list");
  if (!form.ok()) return {};
  const int64_t level = soldier_value(in_context.db, inventory, "transcendence");
  if (level >= TRANSCENDENCE_MAX) form.refuse("soldier " + text_of(inventory) + " transcendence at its cap");
  if (form.ok()) take_goods_text(in_context, "goods_list", cost);
  if (!form.ok()) return {};
  in_context.db.db()
      .prepare("UPDATE soldier SET transcendence = ? WHERE inven = ?")
      .bind(level + 1, inventory)
      .run();
  return "0|1|" + text_of(inventory) + "|" + text_of(level + 1);
}

std::string slots_get(request_context& in_context) { return "0|1|" + in_context.db.rows(lists::SOLDIER_SLOTS); }

// A slot's scene, hero, slot and cell as the slot requests send them.
struct slot_fields {
  int64_t scene, hero, slot, cell;
};

// The slot is keyed by scene, hero and slot; the cell is only a value it carries. Callers test
// form.ok() before using the result.
slot_fields read_slot(form_reader& in_form) {
  slot_fields out{};
  out.scene = in_form.number("dungeon", 0, MAX_INDEX);
  out.hero = in_form.number("hero", 0, MAX_INDEX);
  out.slot = in_form.number("slot", 0, MAX_SLOT);
  out.cell = in_form.number("pos", 0, MAX_CELL);
  return out;
}

// -1 empties the slot; its cell stays.
std::string slot_set(request_context& in_context) {
  form_reader& form = in_context.form;
  const slot_fields slot = read_slot(form);
  const int64_t inventory = form.number("inven", -1, MAX_INVENTORY);
  // Only a real soldier has to be held; -1 names none and skips the check.
  if (form.ok() && inventory >= 0) require_soldier(in_context, inventory, false);
  if (!form.ok()) return {};
  place_soldier(in_context.db, slot.scene, slot.hero, slot.slot, inventory, slot.cell);
  return "0|1";
}

// A slot moved to another cell, its soldier with it.
std::string slot_move(request_context& in_context) {
  form_reader& form = in_context.form;
  const slot_fields slot = read_slot(form);
  if (!form.ok()) return {};
  // On a slot that exists only pos changes, so its inven is kept. A slot without a row yet is
  // created empty, with inven -1.
  in_context.db.db()
      .prepare(
          "INSERT INTO soldier_slot(scene, hero, slot, inven, pos) VALUES(?, ?, ?, -1, ?) "
          "ON CONFLICT(scene, hero, slot) DO UPDATE SET pos = excluded.pos")
      .bind(slot.scene, slot.hero, slot.slot, slot.cell)
      .run();
  return "0|1";
}

// Empties the soldier's slots in every scene. It does not ask whether the soldier is held: a
// number found in no slot changes nothing and still answers "0|1".
std::string slots_empty_of(request_context& in_context) {
  const int64_t inventory = in_context.form.number("inven", 0, MAX_INVENTORY);
  if (!in_context.form.ok()) return {};
  empty_slots_of(in_context.db, inventory);
  return "0|1";
}

// The automatic placement of a scene: "hero|slot|inventory|cell,...".
std::string slots_set_auto(request_context& in_context) {
  form_reader& form = in_context.form;
  const int64_t scene = form.number("dungeon", 0, MAX_INDEX);
  const std::vector<std::vector<int64_t>> placements =
      read_number_rows(in_context, "slot_list", form.text("slot_list"), 4);
  // All placements are checked before any is written. Unlike slot_set there is no exception for
  // -1, so this request cannot empty a slot by naming it.
  for (const std::vector<int64_t>& at : placements) require_soldier(in_context, at[2], false);
  if (!form.ok()) return {};
  // Written in list order, so a soldier listed twice ends in the later slot: "3|0|7|2,3|1|7|4"
  // leaves soldier 7 in slot 1 of hero 3 and slot 0 empty.
  for (const std::vector<int64_t>& at : placements) place_soldier(in_context.db, scene, at[0], at[1], at[2], at[3]);
  return "0|1";
}

}  // namespace

// Refuses through the form and returns what it found in either case, so the kind can be compared
// without a second lookup.
held_soldier require_soldier(request_context& in_context, int64_t in_inventory, bool in_unlocked) {
  const held_soldier soldier = find_soldier(in_context.db, in_inventory);
  if (!soldier.held) in_context.form.refuse("soldier " + text_of(in_inventory) + " not held");
  else if (in_unlocked && soldier.locked) in_context.form.refuse("soldier " + text_of(in_inventory) + " locked");
  return soldier;
}

// Keeps a soldier in at most one slot of a scene by emptying its former slot there first; its
// slots in other scenes stay. The order matters: emptying after the put would clear the new slot
// too.
void place_soldier(player_db& in_db, int64_t in_scene, int64_t in_hero, int64_t in_slot, int64_t in_inventory,
                   int64_t in_cell) {
  if (in_inventory >= 0)
    in_db.db()
        .prepare("UPDATE soldier_slot SET inven = -1 WHERE scene = ? AND inven = ?")
        .bind(in_scene, in_inventory)
        .run();
  in_db.put(lists::SOLDIER_SLOTS,
            {text_of(in_scene), text_of(in_hero), text_of(in_slot), text_of(in_inventory), text_of(in_cell)});
}

const std::vector<db_request>& soldier_db_requests() {
  // Built on the first call and shared by later ones. The flag is false for the two handlers that
  // only read and true for those that write.
  static const std::vector<db_request> table = {
      {"soldier_get2_req", &soldier_get, false},
      {"soldier_add2_req", &soldier_add, true},
      {"soldier_exp_add_req", &soldier_exp_add, true},
      {"soldier_lock_set_req", &soldier_lock_set, true},
      {"soldier_inventory_add_req", &soldier_inventory_add, true},
      {"soldier_sell_req", &soldier_sell, true},
      {"soldier_job_change_req", &soldier_job_change, true},
      {"soldier_transcedence_add_req", &soldier_transcendence_add, true},
      {"soldier_equip_get_req", &slots_get, false},
      {"soldier_equip_set_req", &slot_set, true},
      {"soldier_pos_set_req", &slot_move, true},
      {"soldier_unequip_all_req", &slots_empty_of, true},
      {"soldier_equip_set_auto_req", &slots_set_auto, true},
  };
  return table;
}

}  // namespace devserver
