// The tactics requests of the player database: each hero's five ordered
// types per action in each battle scene, one rule set at a time, and the
// whole of them fetched again.
#include "devserver/player_requests.h"

namespace devserver {
namespace {

constexpr int64_t LAST_ACTION = 6;  // attack, skill attack, heal, buff, debuff, move, move in defence
constexpr int64_t LAST_ORDER = 4;
constexpr int64_t LAST_TYPE = 51;

std::string text_of(int64_t in_value) { return std::to_string(in_value); }

// The battle scenes are the scenes that keep decks.
void require_battle_scene(request_context& in_context, int64_t in_scene) {
  if (in_context.form.ok() && deck_sets_of(in_scene) == 0)
    in_context.form.refuse("scene " + text_of(in_scene) + " is not a battle scene");
}

void require_hero(request_context& in_context, int64_t in_hero) {
  if (in_context.form.ok() && !in_context.db.value_of("hero", "idx", "idx", in_hero))
    in_context.form.refuse("hero " + text_of(in_hero) + " not owned");
}

// One rule: the type at one order of a hero's action in a scene.
std::string tactics_set(request_context& in_context) {
  form_reader& form = in_context.form;
  const int64_t scene = form.number("dungeon", 0, MAX_INDEX);
  const int64_t hero = form.number("hero", 0, MAX_INDEX);
  const int64_t action = form.number("action", 0, LAST_ACTION);
  const int64_t order = form.number("order", 0, LAST_ORDER);
  const int64_t type = form.number("type", 0, LAST_TYPE);
  require_battle_scene(in_context, scene);
  require_hero(in_context, hero);
  if (!form.ok()) return {};
  in_context.db.put(lists::TACTICS, {text_of(scene), text_of(hero), text_of(action), text_of(order), text_of(type)});
  return "0|1";
}

// "0|1|rows|end": every rule the player changed from its default.
std::string tactics_get(request_context& in_context) { return "0|1|" + in_context.db.rows(lists::TACTICS); }

}  // namespace

void copy_tactics(player_db& in_db, int64_t in_scene_from, int64_t in_scene, const std::vector<int64_t>& in_heroes) {
  if (in_scene_from == in_scene) return;
  for (int64_t hero : in_heroes) {
    in_db.db().prepare("DELETE FROM tactics WHERE scene = ? AND hero = ?").bind(in_scene, hero).run();
    in_db.db()
        .prepare(
            "INSERT INTO tactics(scene, hero, action, ord, type) "
            "SELECT ?, hero, action, ord, type FROM tactics WHERE scene = ? AND hero = ?")
        .bind(in_scene, in_scene_from, hero)
        .run();
  }
}

const std::vector<db_request>& tactics_db_requests() {
  static const std::vector<db_request> table = {
      {"tactics_set_req", &tactics_set, true},
      {"tactics_get_req", &tactics_get, false},
  };
  return table;
}

}  // namespace devserver
