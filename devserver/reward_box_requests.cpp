// The reward box requests of the player database: a box the client got
// put in its slot with its wait, a box opened when its wait ran out or at
// once for its keys (the client picks and takes the prize), the opened
// boxes cleaned away, and the slots bought with star stones.
#include <algorithm>

#include "devserver/player_requests.h"

namespace devserver {
namespace {

constexpr int64_t MAX_SLOT = 1'000;
constexpr int64_t SLOTS_DEFAULT = 12, SLOTS_STEP = 6, SLOTS_MAX = 120;
constexpr int64_t NO_WAIT = 999999;  // a box that opens with keys only
constexpr int64_t KEY_TYPE = 12;     // the reward type of box keys

std::string text_of(int64_t in_value) { return std::to_string(in_value); }

// Rows without a count: the store's own default.
int64_t slot_count(player_db& in_db) {
  return in_db.first_value("reward_box_inventory", "count").value_or(SLOTS_DEFAULT);
}

struct held_box {
  bool held = false;  // there and not opened yet
  int64_t remaining = 0;
};

held_box find_box(player_db& in_db, int64_t in_slot) {
  sqlite_statement& select = in_db.db().prepare("SELECT " + std::string(lists::REWARD_BOXES.selected) +
                                                " FROM reward_box WHERE inven = ?");
  select.bind(in_slot);
  if (!select.step() || select.int_at(3) != 0) return {};
  return {true, select.int_at(2)};
}

std::string reward_box_get(request_context& in_context) { return "0|1|" + in_context.db.rows(lists::REWARD_BOXES); }

// The box in its slot with the wait of its grade ("min" minutes; below 1:
// none); unless forced, a full inventory refuses it. Answers "0|1|slot|seconds".
std::string reward_box_add(request_context& in_context) {
  form_reader& form = in_context.form;
  const int64_t slot = form.number("inven", 0, MAX_SLOT);
  const int64_t grade = form.number("idx", 0, MAX_INDEX);
  const int64_t minutes = form.number("min", -1, MAX_INDEX);
  const int64_t forced = form.number("is_force", 0, 1);
  if (!form.ok()) return {};
  sqlite_statement& held = in_context.db.db().prepare("SELECT count(*) FROM reward_box WHERE received = 0");
  held.step();
  if (find_box(in_context.db, slot).held) form.refuse("reward box slot " + text_of(slot) + " held");
  else if (!forced && held.int_at(0) >= slot_count(in_context.db)) form.refuse("reward box inventory full");
  if (!form.ok()) return {};
  const int64_t wait = minutes >= 1 ? minutes * 60 : NO_WAIT;
  in_context.db.db().prepare("DELETE FROM reward_box WHERE inven = ?").bind(slot).run();
  in_context.db.put(lists::REWARD_BOXES, {text_of(slot), text_of(grade), text_of(wait), "0"});
  return "0|1|" + text_of(slot) + "|" + text_of(wait);
}

// Opened for free once its wait ran out, or at once ("is_direct") for the
// keys named. Answers "0|1|slot|direct".
std::string reward_box_receive(request_context& in_context) {
  form_reader& form = in_context.form;
  const int64_t slot = form.number("inven", 0, MAX_SLOT);
  const int64_t direct = form.number("is_direct", 0, 1);
  const goods_row keys = read_price(form);
  if (!form.ok()) return {};
  const held_box box = find_box(in_context.db, slot);
  if (!box.held) form.refuse("reward box " + text_of(slot) + " not held");
  else if (!direct && box.remaining > 0)
    form.refuse("reward box " + text_of(slot) + " waits " + (box.remaining == NO_WAIT ? "for keys" : text_of(box.remaining) + " s"));
  else if (direct && keys.type != KEY_TYPE) form.refuse("reward box " + text_of(slot) + " opened with goods " + text_of(keys.type));
  if (form.ok() && direct) take_goods(in_context, keys.type, keys.index, keys.value);
  if (!form.ok()) return {};
  in_context.db.db().prepare("UPDATE reward_box SET received = 1 WHERE inven = ?").bind(slot).run();
  return "0|1|" + text_of(slot) + "|" + text_of(direct);
}

std::string reward_box_clean(request_context& in_context) {
  in_context.db.db().exec("DELETE FROM reward_box WHERE received = 1");
  return "0|1";
}

// Six slots more, up to 120, for star stones: 100, and 200 more for each six
// beyond the first twelve. Answers "0|1|slots".
std::string reward_box_inventory_add(request_context& in_context) {
  const int64_t size = slot_count(in_context.db);
  return grow_slots(in_context, {lists::REWARD_BOX_INVENTORY, "reward box inventory", size, SLOTS_STEP, SLOTS_MAX,
                                 (size - SLOTS_DEFAULT) / SLOTS_STEP * 200 + 100});
}

}  // namespace

const std::vector<db_request>& reward_box_db_requests() {
  static const std::vector<db_request> table = {
      {"reward_box_get_req", &reward_box_get, false},
      {"reward_box_add2_req", &reward_box_add, true},
      {"reward_box_receive3_req", &reward_box_receive, true},
      {"reward_box_clean_req", &reward_box_clean, true},
      {"reward_box_inventory_add_req", &reward_box_inventory_add, true},
  };
  return table;
}

}  // namespace devserver
