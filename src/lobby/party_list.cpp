/*
 * Puts the player's stage party on show in the lobby and turns a click on one of its units into
 * the hero's management view. refresh clears the old units, then make_party makes each hero,
 * places it and sets its soldiers around it. The units are collected in items_ in that order, and
 * the click lookup walks the same list. items_ holds references that can go null when a unit's
 * object is destroyed, so each use checks them. A soldier carries its hero's id as maker id, which
 * leads a click on it back to the hero.
 */
#include "lobby/party_list.h"

#include <array>

#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/ui_camera.h"
#include "frame/scene_enum.h"
#include "frame/shared_enums.h"
#include "frame/util_collision.h"
#include "heroes/hero_info_mgr.h"
#include "heroes/hero_make_data.h"
#include "heroes/hero_mgr.h"
#include "heroes/hero_unit.h"
#include "heroes/soldier_equip_enum.h"
#include "heroes/soldier_equip_info.h"
#include "heroes/soldier_equip_info_mgr.h"
#include "heroes/soldier_info_mgr.h"
#include "heroes/soldier_make_data.h"
#include "heroes/soldier_unit.h"
#include "parties/party_info_mgr.h"
#include "units/template_unit_view.h"
#include "units/unit_mgr.h"

namespace ns_scene_lobby {

namespace {

using pos = ns_soldier_equip::soldier_equip_enum::pos_type;
using team = ns_team::team_enum;
using make_type = ns_unit::unit_enum::make_type;

constexpr int32_t GAME = ns_scene::scene_enum::GAME;
constexpr int32_t SLOT_COUNT = 9;
constexpr std::array<float, SLOT_COUNT> HERO_X{-1.4f, 0.3f, 2.0f, -1.6f, 0.1f, 1.8f, -1.8f, -0.1f, 1.6f};
constexpr std::array<float, 3> HERO_Y_BY_ROW{-0.9f, -1.9f, -2.9f};

struct offset {
  float x;
  float y;
};
// By position type, LEFT_TOP to RIGHT_BTM.
constexpr std::array<offset, pos::END> SOLDIER_OFFSET{{
    {-0.3f, 0.3f}, {0.2f, 0.3f}, {0.7f, 0.3f}, {-0.5f, 0.0f}, {0.5f, 0.0f}, {-0.7f, -0.3f}, {-0.2f, -0.3f},
    {0.3f, -0.3f},
}};
// Places of the first three soldiers made for a hero, whatever cell their slot records.
constexpr std::array<pos, party_list::FIXED_SOLDIER_COUNT> FIXED_SOLDIER_POS{pos::LEFT_MID, pos::LEFT_BTM,
                                                                            pos::LEFT_TOP};

// Units made from templates carry a model object; other views have nothing to scale.
void scale_model(ns_unit::unit* in_unit) {
  if (auto* view = dynamic_cast<ns_unit::template_unit_view*>(in_unit->view()))
    view->set_model_scale(party_list::UNIT_SCALE);
}

// A unit can still be referenced while its destruction is under way; it then no longer counts for
// clicks or lookups.
bool is_shown(const engine::ref<ns_unit::unit>& in_unit) {
  const ns_unit::unit* each = in_unit.get();
  return each != nullptr && !each->is_destroying();
}

}  // namespace

party_list::party_list() { init(); }

party_list::party_list(std::unique_ptr<ns_unit::unit_factory> in_hero_factory,
                       std::unique_ptr<ns_unit::unit_factory> in_soldier_factory)
    : hero_factory_(std::move(in_hero_factory)), soldier_factory_(std::move(in_soldier_factory)) {
  // init() is not called here because it would replace the factories passed in with the default
  // ones.
  items_ = std::make_unique<std::vector<engine::ref<ns_unit::unit>>>();
}

party_list::~party_list() { dispose_items(false); }

void party_list::init() {
  hero_factory_ = std::make_unique<ns_unit::hero::hero_factory>();
  soldier_factory_ = std::make_unique<ns_unit::soldier::soldier_factory>();
  items_ = std::make_unique<std::vector<engine::ref<ns_unit::unit>>>();
}

// With false the emptied list stays ready for the next refresh. With true it is dropped, and
// refresh and the lookups find nothing until init() makes a new one.
void party_list::dispose_items(bool in_is_null) {
  if (items_) {
    for (const engine::ref<ns_unit::unit>& each : *items_) {
      ns_unit::unit* shown = each.get();
      if (shown == nullptr) continue;
      shown->dispose();
      // The unit is disposed while its object still exists; an object already being destroyed is
      // not destroyed a second time.
      if (!shown->owner()->is_destroying()) engine::destroy(shown->owner());
    }
    items_->clear();
  }
  if (in_is_null) items_.reset();
}

int party_list::refresh() {
  // The old units go first, so a missing or empty party leaves the lobby empty instead of showing
  // the former one.
  dispose_items(false);
  if (!items_) return 0;
  const ns_party::party_info* party = ns_party::party_info_mgr_my::instance().get_party_info(GAME, -1);
  if (party == nullptr || party->party_index_list().empty()) return 0;
  // The factories make units under the unit manager's parent; it points at
  // the lobby's only while they make them, so it never outlives the scene.
  ns_unit::unit_mgr& units = ns_unit::unit_mgr::instance();
  engine::game_object* const previous = units.parent_transform();
  // Without a live parent of its own, the list makes its units under whichever parent is already
  // set.
  if (engine::game_object* parent = parent_.get()) units.set_parent_transform(parent);
  make_party(*party);
  units.set_parent_transform(previous);
  return 1;
}

void party_list::make_party(const ns_party::party_info& in_party) {
  const ns_party::party_info* party = &in_party;
  const auto& heroes = ns_unit::hero::hero_info_mgr_my::instance();
  int32_t next_id = HERO_ID_START;
  for (const int32_t slot : party->party_index_list()) {
    if (slot < 0) continue;
    const int32_t hero_index = party->get_party_hero_index(slot);
    // A hero the player has no info for is skipped and uses up no id.
    if (heroes.get_item(static_cast<ns_unit::hero::hero_enum::index>(hero_index)) == nullptr) continue;
    ns_unit::unit* hero = add(make_hero(next_id++, hero_index));
    if (hero == nullptr) continue;
    // The hero must be placed before its soldiers are made, since their positions are computed
    // from its own.
    set_hero_pos(hero, slot);
    make_soldier(GAME, hero_index, hero);
  }
}

ns_unit::unit* party_list::make_hero(int32_t in_id, int32_t in_hero_index) {
  if (!hero_factory_) return nullptr;
  const ns_unit::hero::hero_make_data made(in_id, in_hero_index, -1, 1, 0, 0, 1, -1.0f, team::MY_TEAM,
                                           make_type::NORMAL, -1);
  return hero_factory_->make(made);
}

// Passes null through without storing it, so a caller can make, store and check a unit in one
// expression.
ns_unit::unit* party_list::add(ns_unit::unit* in_unit) {
  if (in_unit != nullptr) items_->emplace_back(in_unit);
  return in_unit;
}

void party_list::make_soldier(int32_t in_scene_index, int32_t in_hero_index, ns_unit::unit* in_hero) {
  if (!soldier_factory_ || !items_ || in_hero == nullptr) return;
  const ns_soldier_equip::soldier_equip_info* slots =
      ns_soldier_equip::soldier_equip_info_mgr_my::instance().get_equip_info(in_scene_index, in_hero_index, false);
  if (slots == nullptr) return;
  const auto& soldiers = ns_unit::soldier::soldier_info_mgr_my::instance();
  // Numbering starts again for each hero, so soldiers of two heroes can carry the same id; the
  // maker id tells whose they are.
  int32_t next_id = SOLDIER_ID_START;
  int made_count = 0;
  for (const int32_t slot : slots->index_list()) {
    const int32_t inventory_index = slots->get_inventory_index(slot);
    const auto owned = soldiers.get_item(inventory_index);
    if (owned == nullptr) continue;
    const auto slot_pos = static_cast<pos>(slots->get_pos_type(slot));
    const ns_unit::soldier::soldier_make_data made(next_id++, owned->soldier_index(), inventory_index, -1, 1, 0,
                                                   team::MY_TEAM, -1.0f, 0.0f, make_type::NORMAL, in_hero->id(),
                                                   slot_pos, {});
    ns_unit::unit* soldier = add(soldier_factory_->make(made));
    if (soldier == nullptr) continue;
    // Only soldiers really made are counted, so an unowned or failed one leaves no gap in the
    // fixed places. From the fourth on, the recorded cell decides.
    const pos place = made_count < FIXED_SOLDIER_COUNT ? FIXED_SOLDIER_POS[made_count] : slot_pos;
    ++made_count;
    set_soldier_pos(soldier, in_hero, place);
  }
}

int party_list::set_hero_pos(ns_unit::unit* in_unit, int32_t in_slot_type) {
  // A slot outside 0 to 8 would read past the tables; the unit is then neither moved nor scaled.
  if (in_unit == nullptr || in_slot_type < 0 || in_slot_type >= SLOT_COUNT) return 0;
  in_unit->set_x(HERO_X[in_slot_type]);
  in_unit->set_y(HERO_Y_BY_ROW[in_slot_type / 3]);
  scale_model(in_unit);
  return 1;
}

int party_list::set_soldier_pos(ns_unit::unit* in_soldier, const ns_unit::unit* in_hero, int32_t in_pos_type) {
  if (in_soldier == nullptr || in_hero == nullptr || in_pos_type < 0 || in_pos_type >= pos::END) return 0;
  // Offsets are relative to the hero: beside a hero in slot 4 at (0.1, -1.9), LEFT_TOP gives
  // (-0.2, -1.6).
  in_soldier->set_x(in_hero->x() + SOLDIER_OFFSET[in_pos_type].x);
  in_soldier->set_y(in_hero->y() + SOLDIER_OFFSET[in_pos_type].y);
  scale_model(in_soldier);
  return 1;
}

// Does not check for a press itself; the caller decides when a click happened, and the pointer is
// read as it stands now. Returns 1 only when a hero was found.
int party_list::check_unit_click() {
  const engine::camera* camera = engine::camera::main();
  if (camera == nullptr) return 0;
  const engine::vec2 at = camera->screen_to_world(engine::input::pointer_position());
  const ns_unit::unit* hero = get_click_hero(at.x, at.y);
  if (hero == nullptr) return 0;
  const auto info =
      ns_unit::hero::hero_info_mgr_my::instance().get_item(static_cast<ns_unit::hero::hero_enum::index>(hero->index()));
  ns_unit::hero::hero_mgr::instance().show_manage(GAME, info.get());
  return 1;
}

ns_unit::unit* party_list::get_click_hero(float in_click_pos_x, float in_click_pos_y) const {
  if (!items_) return nullptr;
  const engine::vec3 point{in_click_pos_x, in_click_pos_y, 0.0f};
  // Where units overlap, the one made earlier wins, so a hero comes before its own soldiers.
  for (const engine::ref<ns_unit::unit>& each : *items_) {
    if (!is_shown(each)) continue;
    ns_unit::unit* unit = each.get();
    // A unit without a size has no area to hit.
    if (unit->width() <= 0.0f || unit->height() <= 0.0f) continue;
    if (!util_collision::is_inside(point, &unit->rect())) continue;
    if (unit->unit_type() == ns_unit::unit_enum::HERO) return unit;
    // A hit on a soldier counts for the hero that made it. If that hero is no longer shown, the
    // search goes on with the next unit.
    ns_unit::unit* maker = get_unit(unit->maker_id());
    if (maker != nullptr && maker->unit_type() == ns_unit::unit_enum::HERO) return maker;
  }
  return nullptr;
}

ns_unit::unit* party_list::get_unit(int32_t in_id) const {
  if (!items_) return nullptr;
  for (const engine::ref<ns_unit::unit>& each : *items_)
    if (is_shown(each) && each->id() == in_id) return each.get();
  return nullptr;
}

}  // namespace ns_scene_lobby
