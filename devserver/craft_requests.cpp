// The object-making requests of the player database: a recipe got becomes a
// job with its make maximum and period, equipment is placed in its
// ingredient slots, and a take consumes the goods and the placed items for
// the recipe's reward.
#include "devserver/answer_lists.h"
#include "devserver/player_requests.h"

namespace devserver {
namespace {

constexpr int64_t MAX_INVENTORY = 100'000;
constexpr int64_t MAX_SLOT = 100;
constexpr int64_t NO_TIME_LIMIT = -999'999'999;
constexpr int64_t SECONDS_PER_HOUR = 3600;
constexpr int64_t EQUIPMENT_REWARD = 3;  // the reward type of equipment items

std::string text_of(int64_t in_value) { return std::to_string(in_value); }

struct job {
  bool held = false;
  int64_t count = 0, count_max = -1, remain_sec = 0;
};

job find_job(player_db& in_db, int64_t in_index) {
  sqlite_statement& select = in_db.db().prepare("SELECT " + std::string(lists::OBJ_MAKE.selected) +
                                                " FROM obj_make WHERE idx = ?");
  select.bind(in_index);
  if (!select.step()) return {};
  return {true, select.int_at(1), select.int_at(2), select.int_at(3)};
}

// The job of the recipe in "idx", refused when the player has none.
job held_job(request_context& in_context) {
  const int64_t index = in_context.form.number("idx", 0, MAX_INDEX);
  if (!in_context.form.ok()) return {};
  const job out = find_job(in_context.db, index);
  if (!out.held) in_context.form.refuse("recipe " + text_of(index) + " not held");
  return out;
}

// A recipe got: its job starts with no makes, new, its period from now
// ("hour" 0 or less: no time limit). Answers the seconds and the recipe.
std::string obj_make_add(request_context& in_context) {
  form_reader& form = in_context.form;
  const int64_t index = form.number("idx", 0, MAX_INDEX);
  const int64_t count_max = form.number("count_max", -1, MAX_INDEX);
  const int64_t hours = form.number("hour", -1, MAX_INDEX);
  if (form.ok() && find_job(in_context.db, index).held) form.refuse("recipe " + text_of(index) + " already held");
  if (!form.ok()) return {};
  const int64_t remain = hours > 0 ? hours * SECONDS_PER_HOUR : NO_TIME_LIMIT;
  in_context.db.put(lists::OBJ_MAKE, {text_of(index), "0", text_of(count_max), text_of(remain), "1"});
  return "0|1|" + text_of(remain) + "|" + text_of(index);
}

std::string obj_make_get(request_context& in_context) {
  return "0|1|" + in_context.db.rows(lists::OBJ_MAKE) + "|" + in_context.db.rows(lists::OBJ_MAKE_SLOTS);
}

// An item into one slot of the job (-1 empties it); an item stands in one
// slot of a job. Answers the slot's item.
std::string obj_make_equipment_set(request_context& in_context) {
  form_reader& form = in_context.form;
  held_job(in_context);
  const int64_t index = form.number("idx", 0, MAX_INDEX);
  const int64_t slot = form.number("slot", 0, MAX_SLOT);
  const int64_t item = form.number("equipment_inven", -1, MAX_INVENTORY);
  if (form.ok() && item >= 0) require_item(in_context, item, false);
  if (!form.ok()) return {};
  sqlite_db& db = in_context.db.db();
  db.prepare("DELETE FROM obj_make_slot WHERE idx = ? AND (slot = ? OR inven = ?)").bind(index, slot, item).run();
  if (item >= 0) in_context.db.put(lists::OBJ_MAKE_SLOTS, {text_of(index), text_of(slot), text_of(item)});
  return "0|1|" + text_of(item);
}

// Equipment items of one catalogue index at the next free inventory indices:
// level 0, unlocked, identified, new (the server rolls no stats).
void add_made_items(player_db& in_db, int64_t in_equipment, int64_t in_count) {
  for (int64_t made = 0; made < in_count; ++made) {
    sqlite_statement& next = in_db.db().prepare("SELECT coalesce(max(inven) + 1, 0) FROM equipment");
    next.step();
    const int64_t inventory = next.int_at(0);
    next.reset();
    in_db.put(lists::EQUIPMENT, {text_of(inventory), text_of(in_equipment), "0", "0", "0", "-1", "1"});
  }
}

// "make_count" makes of a running job within its maximum: the goods of
// "goods_list" (one make's amounts) taken that many times, the placed items
// consumed (equipment makes once), the makes counted and the reward given
// (counted goods, or equipment items). Answers the recipe and the makes.
std::string obj_make_reward_take(request_context& in_context) {
  form_reader& form = in_context.form;
  const job held = held_job(in_context);
  const int64_t index = form.number("idx", 0, MAX_INDEX);
  const goods_row reward = read_goods(form, "reward_type", "reward_idx", "reward_value", 1);
  const int64_t makes = form.number("make_count", 1, MAX_INDEX);
  const std::string goods_text = form.optional_text("goods_list");
  const std::vector<goods_row> costs = read_goods_rows(in_context, "goods_list", goods_text, 1);
  const std::string recipe = "recipe " + text_of(index);
  if (form.ok() && held.remain_sec != NO_TIME_LIMIT && held.remain_sec < 1) form.refuse(recipe + ": its period ended");
  if (form.ok() && held.count_max >= 0 && held.count + makes > held.count_max)
    form.refuse(recipe + ": made " + text_of(held.count) + " of " + text_of(held.count_max) + ", " +
                text_of(makes) + " more asked");
  if (form.ok() && reward.value > MAX_AMOUNT / makes) form.refuse(recipe + ": reward too large");
  for (const goods_row& cost : costs) {
    if (form.ok() && cost.value > MAX_AMOUNT / makes) form.refuse("field \"goods_list\" malformed: " + goods_text);
    if (form.ok()) take_goods(in_context, cost.type, cost.index, cost.value * makes);
  }
  sqlite_db& db = in_context.db.db();
  sqlite_statement& placed = db.prepare("SELECT count(*) FROM obj_make_slot WHERE idx = ?");
  placed.bind(index);
  placed.step();
  const int64_t items = placed.int_at(0);
  placed.reset();
  if (form.ok() && items > 0 && makes > 1) form.refuse(recipe + ": equipment makes once");
  if (!form.ok()) return {};
  db.prepare("DELETE FROM equipment WHERE inven IN (SELECT inven FROM obj_make_slot WHERE idx = ?)").bind(index).run();
  db.prepare("DELETE FROM obj_make_slot WHERE idx = ?").bind(index).run();
  db.prepare("UPDATE obj_make SET count = count + ? WHERE idx = ?").bind(makes, index).run();
  if (is_counted_reward(reward.type)) add_goods(in_context, reward.type, reward.index, reward.value * makes);
  else if (reward.type == EQUIPMENT_REWARD) add_made_items(in_context.db, reward.index, reward.value * makes);
  return "0|1|" + text_of(index) + "|" + text_of(makes);
}

std::string obj_make_count_max_set(request_context& in_context) {
  held_job(in_context);
  const int64_t index = in_context.form.number("idx", 0, MAX_INDEX);
  const int64_t count_max = in_context.form.number("count_max", -1, MAX_INDEX);
  if (!in_context.form.ok()) return {};
  in_context.db.db().prepare("UPDATE obj_make SET count_max = ? WHERE idx = ?").bind(count_max, index).run();
  return "0|1";
}

std::string obj_make_new_set(request_context& in_context) {
  held_job(in_context);
  const int64_t index = in_context.form.number("idx", 0, MAX_INDEX);
  if (!in_context.form.ok()) return {};
  in_context.db.db().prepare("UPDATE obj_make SET is_new = 0 WHERE idx = ?").bind(index).run();
  return "0|1";
}

// The equipment making experience kept (0 for a player who never made one).
int64_t making_experience(request_context& in_context) {
  const std::string kept = in_context.db.meta("equipment_make_exp");
  return parse_number(kept).value_or(0);
}

// A made item: its ingredients and cost taken ("goods_list"), the item
// added as the client rolled it, the making experience raised. Answers the
// item's inventory index.
std::string equipment_make(request_context& in_context) {
  form_reader& form = in_context.form;
  const int64_t item = form.number("inven", 0, MAX_INVENTORY);
  const int64_t experience = form.number("exp", 1, MAX_INDEX);
  const std::string costs = form.text("goods_list");
  const std::string items = form.text("equipment_list");
  if (form.ok() && split_text(items, '|').front() != text_of(item))
    form.refuse("field \"equipment_list\" is not item " + text_of(item) + ": " + items);
  if (form.ok()) take_goods_text(in_context, "goods_list", costs);
  if (form.ok()) add_equipment_items(in_context, items);
  if (!form.ok()) return {};
  in_context.db.set_meta("equipment_make_exp", text_of(making_experience(in_context) + experience));
  return "0|1|" + text_of(item);
}

std::string equipment_make_exp_get(request_context& in_context) {
  return "0|1|" + text_of(making_experience(in_context));
}

}  // namespace

void seed_obj_make(player_db& io_db) {
  // "0|1|jobs...|end|slots...|end"; a slot is seeded only with an item the player holds.
  const answer_lists answer = split_answer(io_db.seed_fixture("obj_make_get2_req"), 2);
  if (answer.lists.size() != 2) return;
  for (const std::vector<std::string>& job : rows_of(answer.lists[0], static_cast<size_t>(lists::OBJ_MAKE.width)))
    io_db.put(lists::OBJ_MAKE, job);
  for (const std::vector<std::string>& slot :
       rows_of(answer.lists[1], static_cast<size_t>(lists::OBJ_MAKE_SLOTS.width))) {
    const std::optional<int64_t> item = parse_number(slot[2]);
    if (item && io_db.value_of("equipment", "inven", "inven", *item)) io_db.put(lists::OBJ_MAKE_SLOTS, slot);
  }
}

const std::vector<db_request>& craft_db_requests() {
  static const std::vector<db_request> table = {
      {"obj_make_add_req", &obj_make_add, true},
      {"obj_make_get2_req", &obj_make_get, false},
      {"obj_make_equipment_set_req", &obj_make_equipment_set, true},
      {"obj_make_reward_take2_req", &obj_make_reward_take, true},
      {"obj_make_count_max_set_req", &obj_make_count_max_set, true},
      {"obj_make_new_set_req", &obj_make_new_set, true},
      {"equipment_make2_req", &equipment_make, true},
      {"equipment_make_exp_get_req", &equipment_make_exp_get, false},
  };
  return table;
}

}  // namespace devserver
