// The equipment and wear requests of the player database.
#include "devserver/player_requests.h"

namespace devserver {
namespace {

// Highest inventory index a request may name, itself included. The field readers and the check in
// add_equipment_items use the same limit.
constexpr int64_t MAX_INVENTORY = 100'000;

// What find_item learned about an inventory index. The defaults describe an item that is not
// there; locked has a meaning only when held is true.
struct held_item {
  bool held = false;
  bool locked = false;
};

// An index without a row gives the default, not held. Callers may pass -1 for a number they could
// not parse and get the same result.
held_item find_item(player_db& in_db, int64_t in_inventory) {
  sqlite_statement& select = in_db.db().prepare("SELECT locked FROM equipment WHERE inven = ?");
  select.bind(in_inventory);
  if (!select.step()) return {};
  return {true, select.int_at(0) == 1};
}

// The client tells the three lists apart by position alone: items, then stats, then abilities.
std::string equipment_get(request_context& in_context) {
  player_db& db = in_context.db;
  return "0|1|" + db.rows(lists::EQUIPMENT) + "|" + db.rows(lists::EQUIPMENT_STATS) + "|" +
         db.rows(lists::EQUIPMENT_ABILITIES);
}

// is_force must be 0 or 1 and has no further effect here. A refusal is kept in the form and not in
// the returned text, which is "0|1" either way.
std::string equipment_add(request_context& in_context) {
  in_context.form.number("is_force", 0, 1);
  const std::string items = in_context.form.text("equipment_list");
  if (in_context.form.ok()) add_equipment_items(in_context, items);
  return "0|1";
}

// The pick's price comes off the goods the player holds.
std::string equipment_pick(request_context& in_context) {
  // All fields are read before any goods are touched, so a malformed one costs nothing. The form
  // is asked again after the payment, so that a refused price also keeps the items out.
  form_reader& form = in_context.form;
  const goods_row price = read_price(form);
  const std::string items = form.text("equipment_list");
  if (form.ok()) take_goods(in_context, price.type, price.index, price.value);
  if (form.ok()) add_equipment_items(in_context, items);
  return goods_kind_answer(price);
}

std::string equipment_lock(request_context& in_context) {
  const int64_t inventory = in_context.form.number("inven", 0, MAX_INVENTORY);
  const int64_t lock = in_context.form.number("lock", 0, 1);
  // The item may be locked already: asking for an unlocked one here would make it impossible to
  // unlock anything.
  if (in_context.form.ok()) require_item(in_context, inventory, false);
  if (!in_context.form.ok()) return {};
  in_context.db.db().prepare("UPDATE equipment SET locked = ? WHERE inven = ?").bind(lock, inventory).run();
  return "0|1";
}

std::string equipment_new_set(request_context& in_context) {
  // The field is called "idx" but carries the inventory index, as the check and the update show.
  const int64_t inventory = in_context.form.number("idx", 0, MAX_INVENTORY);
  if (in_context.form.ok()) require_item(in_context, inventory, false);
  if (!in_context.form.ok()) return {};
  in_context.db.db().prepare("UPDATE equipment SET is_new = 0 WHERE inven = ?").bind(inventory).run();
  return "0|1";
}

// Removes the listed items (held and unlocked); their stats, abilities and
// wear rows go with them.
void remove_items(request_context& in_context) {
  // Every item is checked before the first one is deleted, so a single unheld or locked item
  // leaves all of them in place. An index listed twice passes both checks, and its second DELETE
  // matches no row.
  const std::vector<int64_t> items = in_context.form.numbers("inven_list", 0, MAX_INVENTORY);
  for (int64_t inventory : items) require_item(in_context, inventory, true);
  if (!in_context.form.ok()) return;
  for (int64_t inventory : items)
    in_context.db.db().prepare("DELETE FROM equipment WHERE inven = ?").bind(inventory).run();
}

// A sale pays gold, whatever other goods the request names.
std::string equipment_sell(request_context& in_context) {
  remove_items(in_context);
  const goods_row gold = read_price(in_context.form);
  // Gold is the goods row of type 0 and index 0.
  if (in_context.form.ok() && (gold.type != 0 || gold.index != 0))
    in_context.form.refuse("a sale pays gold, not goods " + std::to_string(gold.type) + "/" + std::to_string(gold.index));
  if (in_context.form.ok()) add_goods(in_context, gold.type, gold.index, gold.value);
  return goods_kind_answer(gold);
}

std::string equipment_disassemble(request_context& in_context) {
  remove_items(in_context);
  const std::string ingredients = in_context.form.text("ingredient_list");
  // The ingredients are credited only if the form is still fine, so a refused item in remove_items
  // also stops the gain.
  if (in_context.form.ok()) add_reward_text(in_context, "ingredient_list", ingredients);
  return "0|1";
}

// The cost "type|index|amount,...", the currency last, comes off the goods.
std::string equipment_reinforcement(request_context& in_context) {
  form_reader& form = in_context.form;
  const int64_t inventory = form.number("inven", 0, MAX_INVENTORY);
  const int64_t success = form.number("succ", 0, 1);
  const std::string cost = form.text("goods_list");
  // The item is checked before the cost is taken, so an index that is not held costs nothing.
  if (form.ok()) require_item(in_context, inventory, false);
  if (form.ok()) take_goods_text(in_context, "goods_list", cost);
  if (!form.ok()) return {};
  // Exactly one of the two counters moves. From level 3 with 2 fails, a success gives 4 and 2, a
  // failure 3 and 3; the cost is taken in both cases.
  in_context.db.db()
      .prepare("UPDATE equipment SET level = level + ?, fails = fails + ? WHERE inven = ?")
      .bind(success, 1 - success, inventory)
      .run();
  // Read back after the update, so the answer has the new values. The row exists, since
  // require_item has passed.
  sqlite_statement& item = in_context.db.db().prepare("SELECT level, fails FROM equipment WHERE inven = ?");
  item.bind(inventory);
  item.step();
  return "0|1|" + std::to_string(inventory) + "|" + item.text_at(0) + "|" + item.text_at(1);
}

std::string wear_get(request_context& in_context) { return "0|1|" + in_context.db.rows(lists::WEAR); }

// One slot of one hero in one scene; -1 takes the slot's item off.
std::string wear_set(request_context& in_context) {
  form_reader& form = in_context.form;
  const int64_t scene = form.number("dungeon", 0, MAX_INDEX);
  const int64_t hero = form.number("hero", 0, MAX_INDEX);
  const int64_t type = form.number("type", 0, LAST_EQUIPMENT_TYPE);
  const int64_t inventory = form.number("inven", -1, MAX_INVENTORY);
  // -1 names no item, so there is nothing to look up. A locked item may be worn.
  if (form.ok() && inventory >= 0) require_item(in_context, inventory, false);
  if (!form.ok()) return {};
  wear_item(in_context.db, scene, hero, type, inventory);
  return "0|1";
}

// Takes the item off in all scenes and from all heroes. The index is not checked against the held
// items: one that is worn nowhere deletes no row and still gets "0|1".
std::string wear_take_off_everywhere(request_context& in_context) {
  const int64_t inventory = in_context.form.number("inventory_index", 0, MAX_INVENTORY);
  if (!in_context.form.ok()) return {};
  in_context.db.db().prepare("DELETE FROM equipment_wear WHERE inven = ?").bind(inventory).run();
  return "0|1";
}

}  // namespace

// Items as the add, pick and making requests report them: "inventory|equipment|hidden
// base" joined by ","; each item's stat rows "inventory|equipment|stat|value"
// and ability rows "inventory|equipment|ability|ratio|probability|duration|
// cooltime" joined by "/", the items' texts by ",". New items are of level 0,
// unlocked and marked new; an inventory index already held is refused.
void add_equipment_items(request_context& in_context, const std::string& in_items) {
  // The items are stored first because the stat and ability rows are accepted only for held items.
  // A refusal among the items returns at once, before either of those lists is read.
  form_reader& form = in_context.form;
  std::vector<int64_t> added;
  for (const std::string& item : split_text(in_items, ',')) {
    const std::optional<std::vector<int64_t>> parts = row_numbers(split_text(item, '|'), 3);
    // An unanalysed item has no equipment index yet, only its hidden base.
    if (!parts || (*parts)[0] < 0 || (*parts)[0] > MAX_INVENTORY || (*parts)[1] < -1 || (*parts)[2] < -1)
      return form.refuse("field \"equipment_list\" malformed: " + in_items);
    // Each item is stored before the next is looked at, so an index that appears twice in one
    // request is refused here as well.
    if (find_item(in_context.db, (*parts)[0]).held)
      return form.refuse("equipment " + std::to_string((*parts)[0]) + " already held");
    in_context.db.put(lists::EQUIPMENT, {std::to_string((*parts)[0]), std::to_string((*parts)[1]), "0", "0", "0",
                                         std::to_string((*parts)[2]), "1"});
  }
  // Stores the rows of one optional field. A return in here leaves only this lambda, not the whole
  // function.
  const auto rows = [&](std::string_view in_field, const owned_list& in_list) {
    const std::string text = form.optional_text(in_field);
    for (const std::string& item : split_text(text, ','))
      for (const std::string& row : split_text(item, '/')) {
        std::vector<std::string> parts = split_text(row, '|');
        // A sent row has one part more than a stored one, the equipment index: "9|4|0|12.5" has
        // four parts for a list three wide. The count is tested first so that parts[0] exists, and
        // a number that does not parse becomes -1, which is never held.
        const bool known = parts.size() == static_cast<size_t>(in_list.width) + 1 &&
                           find_item(in_context.db, parse_number(parts[0]).value_or(-1)).held;
        if (!known)
          return form.refuse("field \"" + std::string(in_field) + "\" malformed: " + text);
        parts.erase(parts.begin() + 1);  // the equipment index is the item's own
        in_context.db.put(in_list, parts);
      }
  };
  rows("stat_list", lists::EQUIPMENT_STATS);
  rows("ability_list", lists::EQUIPMENT_ABILITIES);
}


// The outcome goes into the form alone, so callers must ask form.ok() before they change anything.
void require_item(request_context& in_context, int64_t in_inventory, bool in_unlocked) {
  const held_item item = find_item(in_context.db, in_inventory);
  if (!item.held) in_context.form.refuse("equipment " + std::to_string(in_inventory) + " not held");
  else if (in_unlocked && item.locked) in_context.form.refuse("equipment " + std::to_string(in_inventory) + " locked");
}

// The DELETE clears the slot and also the item's former place in the same scene, so an item sits
// in one slot per scene at most. Moving item 9 from hero 1 to hero 2 removes hero 1's row and
// whatever hero 2 had in that slot, then inserts one row. With -1 the slot is just emptied. Other
// scenes stay untouched.
void wear_item(player_db& in_db, int64_t in_scene, int64_t in_hero, int64_t in_type, int64_t in_inventory) {
  sqlite_db& db = in_db.db();
  db.prepare("DELETE FROM equipment_wear WHERE scene = ? AND (hero = ? AND type = ? OR inven = ?)")
      .bind(in_scene, in_hero, in_type, in_inventory)
      .run();
  if (in_inventory >= 0)
    db.prepare("INSERT INTO equipment_wear(scene, hero, type, inven) VALUES(?, ?, ?, ?)")
        .bind(in_scene, in_hero, in_type, in_inventory)
        .run();
}

// Built on the first call and shared afterwards. The flag is false for the two requests that only
// read lists and true for those that change rows, so a new entry has to set it to fit its handler.
const std::vector<db_request>& equipment_db_requests() {
  static const std::vector<db_request> table = {
      {"equipment_get4_req", &equipment_get, false},
      {"equipment_add2_req", &equipment_add, true},
      {"equipment_pick3_req", &equipment_pick, true},
      {"equipment_lock_set_req", &equipment_lock, true},
      {"equipment_new_set_req", &equipment_new_set, true},
      {"equipment_sell_req", &equipment_sell, true},
      {"equipment_disassemble2_req", &equipment_disassemble, true},
      {"equipment_reinforcement_req", &equipment_reinforcement, true},
      {"equipment_equip_get_req", &wear_get, false},
      {"equipment_equip_set_req", &wear_set, true},
      {"equipment_equip_unequip_all_req", &wear_take_off_everywhere, true},
  };
  return table;
}

}  // namespace devserver
