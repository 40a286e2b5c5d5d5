/*
 * Keeps one battle side: its units, unit lists, countdowns, border units, reserved records and
 * used jokers. init must run before init_kind, which adds the parts that differ by side. Units
 * arrive through the battle manager's add event and are stored by id and by place, the order of
 * arrival. Cell reads turn the ids of the position table into sorted places and keep them until a
 * stamp shows that the cell or the members changed. Making is passed on to the maker, and deaths
 * and revivals go through the util team.
 */
#include "battle/sides/team_base.h"

#include <algorithm>
#include <bit>

#include "abilities/tactics_mgr.h"
#include "battle/sides/side_links.h"
#include "battle/sides/util_border_unit.h"
#include "battle/sides/util_dead_index.h"
#include "battle/sides/util_pos_rect.h"
#include "battle/sides/util_team_base.h"
#include "combat/util_ability_engine.h"
#include "combat/util_ability_life_triggers.h"
#include "frame/battle_mgr.h"
#include "frame/game_info_mgr.h"
#include "frame/unit_dead_data.h"
#include "heroes/hero_list_abstract.h"
#include "items/battle_card_list.h"
#include "units/game_obj_enum.h"
#include "units/game_obj_list.h"
#include "units/monster_list.h"
#include "units/unit.h"
#include "units/unit_data.h"
#include "units/unit_list_abstract.h"
#include "units/unit_mgr.h"
#include "units/unit_revival_data.h"
#include "units/world_rect_mgr.h"

namespace ns_team {

// The members' stamp changes with every change of units_, and so of the
// places the cell reads keep; drawn from next_stamp, so no two sides share
// one (a unit's kept target look-up relies on it).
team_base::team_base(team_type in_team) : team_(in_team) { members_stamp_ = next_stamp(); }

team_base::~team_base() = default;

// Starts the side afresh and can be called again. Places kept by earlier cell reads need no
// clearing, because the new members_stamp_ no longer matches them and they are read again.
void team_base::init() {
  has_unit_map_ = true;
  unit_ids_.clear();
  unit_refs_.clear();
  units_.clear();
  members_stamp_ = next_stamp();
  make_reserved_items_.clear();
  joker_used_index_items_.clear();
  unit_list_types_.clear();
  unit_lists_.clear();
  card_list_ = std::make_unique<ns_card::obj::card_list>(team_);
  cooltime_.init();
  util_dead_index_ = std::make_unique<util_dead_index>();
  // The table is sized by the world grid as it is now; if the grid's cell count changes later,
  // has_cell_table turns false and cell reads fall back to the whole side.
  util_pos_rect_ = std::make_unique<util_pos_rect>(logic::world_rect_mgr::instance().max_index());
  util_vel_squad_ = std::make_unique<util_vel_squad>();
  util_vel_formation_ = std::make_unique<util_vel_formation>(team_);
}

// Expects a preceding init: add_unit_list refuses a type that is already present, so without the
// clearing there the old lists would stay. A missing maker or soldier list factory leaves that
// part null, and the side then works without it.
void team_base::init_kind(util_team_base* in_util_team, std::unique_ptr<util_border_unit> in_border,
                          std::unique_ptr<ns_unit::unit_list_abstract> in_hero_list,
                          std::unique_ptr<ns_unit::unit_list_abstract> in_monster_list, int32_t in_game_obj_id_base) {
  using ns_unit::unit_enum;
  util_team_ = in_util_team;
  if (util_team_ != nullptr) util_team_->set_default_pos();
  const side_links& links = side_links::instance();
  maker_ = links.make_maker ? links.make_maker(team_) : nullptr;
  util_border_unit_ = std::move(in_border);
  if (util_border_unit_) util_border_unit_->reset();
  add_unit_list(unit_enum::HERO, std::move(in_hero_list));
  add_unit_list(unit_enum::MONSTER, std::move(in_monster_list));
  add_unit_list(unit_enum::GAME_OBJ, std::make_unique<ns_unit::game_obj::game_obj_list>(team_, in_game_obj_id_base));
  add_unit_list(unit_enum::SOLDIER, links.make_soldier_list ? links.make_soldier_list(team_) : nullptr);
}

bool team_base::add_event() {
  // When the base refuses, nothing is connected, so the handlers below are not added a second time
  // on that path.
  if (!CustomCallback::add_event()) return false;
  battle_mgr& battle = battle_mgr::instance();
  listen(battle.event_unit_add, this, &team_base::onUnitAdd);
  listen(battle.event_unit_dead, this, &team_base::onUnitDead);
  ns_tactics::tactics_mgr& tactics = ns_tactics::tactics_mgr::instance();
  listen(tactics.event_tactics_all_attack_select, this, &team_base::onTacticsAllAttackSelect);
  listen(tactics.event_tactics_all_move_select, this, &team_base::onTacticsAllMoveSelect);
  listen(cooltime_.event_cooltime_end, this, &team_base::onCooltimeEnd);
  return true;
}

bool team_base::remove_event() { return CustomCallback::remove_event(); }

// ---- units and lists ----

void team_base::get_units_in_order(std::vector<unit*>& out_units) const {
  // Slots keep the order of arrival, and a unit that is gone leaves a null in its slot, so callers
  // must test each entry.
  out_units.resize(has_unit_map_ ? unit_refs_.size() : 0);
  for (size_t i = 0; i < out_units.size(); ++i) out_units[i] = unit_refs_[i].get();
}

ns_unit::unit* team_base::get_unit(int32_t in_id) const {
  if (in_id < 0 || !has_unit_map_) return nullptr;
  const auto found = units_.find(in_id);
  // Null can mean an unknown id as well as a known member whose object is gone.
  return found != units_.end() ? found->second.ref.get() : nullptr;
}

bool team_base::has_cell_table() const {
  // The cells are usable only if the table has at least one cell and matches the grid's present
  // size; otherwise a cell index could mean another area.
  return has_unit_map_ && util_pos_rect_ && util_pos_rect_->cell_count() >= 1 &&
         util_pos_rect_->cell_count() == logic::world_rect_mgr::instance().max_index();
}

// Each cell's stamp only grows, and a new table's stamps are above every
// earlier one's, so the sum grows with any change of any of the cells.
cells_stamp team_base::get_cells_stamp(std::span<const int32_t> in_cells) const {
  if (!has_cell_table()) return {};
  return {members_stamp_, util_pos_rect_->stamp_sum(in_cells)};
}

// True means that out_units holds just the members of the given cells, in side order, without
// nulls or repeats from overlapping cells. False means that there is no usable table and the whole
// side was returned, possibly with nulls, so the caller has to filter by position itself.
bool team_base::get_units_in_cells(std::span<const int32_t> in_cells, std::vector<unit*>& out_units) const {
  if (!has_cell_table()) {
    get_units_in_order(out_units);
    return false;
  }
  // Every attacking unit asks this every few frames: the units are written
  // in place into storage sized for them, not appended one by one.
  const auto write_units = [&](const auto& in_places) {
    out_units.resize(in_places.size());
    unit** to = out_units.data();
    // A separate pass asks for the units' memory ahead of the reads in the next loop.
    for (const auto place : in_places) unit_refs_[place].prefetch();
    for (const auto place : in_places)
      if (unit* found = unit_refs_[place].get()) *to++ = found;
    // Units that are gone were skipped, so the vector is cut to what was written: 5 places with 1
    // gone leave 4 entries.
    out_units.resize(static_cast<size_t>(to - out_units.data()));
  };
  // Most reads are of one cell, whose members are kept in the side's order.
  if (in_cells.size() == 1) {
    const std::vector<uint32_t>* places = cell_places(in_cells.front());
    if (places != nullptr) write_units(*places);
    else out_units.clear();
    return true;
  }
  constexpr size_t BITS = 64;
  // One bit for each place, rounded up to whole words: 130 units need 3. Marking bits merges the
  // cells without a sort and drops repeats. Place 70 is bit 6 of word 1.
  place_marks_.assign((unit_refs_.size() + BITS - 1) / BITS, 0);
  merged_places_.clear();
  for (const int32_t cell : in_cells) {
    const std::vector<uint32_t>* places = cell_places(cell);
    if (places == nullptr) continue;
    for (const uint32_t place : *places) place_marks_[place / BITS] |= uint64_t{1} << (place % BITS);
  }
  // Walking the words upwards and taking the lowest set bit first gives places in side order; bits
  // &= bits - 1 clears the bit just read. Word 1 with bit 6 gives 1 * 64 + 6 = 70.
  for (size_t word = 0; word < place_marks_.size(); ++word)
    for (uint64_t bits = place_marks_[word]; bits != 0; bits &= bits - 1)
      merged_places_.push_back(static_cast<uint32_t>(word * BITS + static_cast<size_t>(std::countr_zero(bits))));
  write_units(merged_places_);
  return true;
}

// Gives the kept places of a cell, reading them again only when needed. The pointer refers to the
// cache, so a later read of the cell may change what it shows. Null means that the table has no
// item for the cell.
const std::vector<uint32_t>* team_base::cell_places(int32_t in_cell) const {
  const std::vector<int32_t>* ids = util_pos_rect_->get_item(in_cell);
  if (ids == nullptr) return nullptr;
  const auto cell_count = static_cast<size_t>(util_pos_rect_->cell_count());
  if (cell_reads_.size() != cell_count) cell_reads_.assign(cell_count, cell_read{});
  cell_read& read = cell_reads_[static_cast<size_t>(in_cell)];
  const uint64_t stamp = util_pos_rect_->stamp(in_cell);
  // Both stamps must match: the cell's covers units moving in or out, the members' covers units
  // joining the side, which can turn an unknown id into a place.
  if (read.cell_stamp != stamp || read.members_stamp != members_stamp_) read_cell(*ids, stamp, read);
  return &read.places;
}

void team_base::read_cell(const std::vector<int32_t>& in_ids, uint64_t in_stamp, cell_read& out_read) const {
  out_read.places.clear();
  // Ids that are not members yet are skipped. When such a unit joins, members_stamp_ changes and
  // the cell is read again.
  for (const int32_t id : in_ids)
    if (const auto each = units_.find(id); each != units_.end())
      out_read.places.push_back(static_cast<uint32_t>(each->second.place));
  // The table's ids need not follow the side's order, while a read of a single cell hands these
  // places on as they are.
  std::sort(out_read.places.begin(), out_read.places.end());
  out_read.cell_stamp = in_stamp;
  out_read.members_stamp = members_stamp_;
}

// Takes one list for each type. A null list or a second one for the same type is refused, and the
// refused list is destroyed with the argument.
bool team_base::add_unit_list(unit_type in_unit_type, std::unique_ptr<ns_unit::unit_list_abstract> in_list) {
  if (in_list == nullptr || get_unit_list(in_unit_type) != nullptr) return false;
  unit_list_types_.push_back(in_unit_type);
  unit_lists_.push_back(std::move(in_list));
  return true;
}

ns_unit::unit_list_abstract* team_base::get_unit_list(unit_type in_unit_type) const {
  // The two vectors run in step: the type at i belongs to the list at i, so they must be pushed
  // and cleared together.
  for (size_t i = 0; i < unit_list_types_.size(); ++i)
    if (unit_list_types_[i] == in_unit_type) return unit_lists_[i].get();
  return nullptr;
}

ns_unit::hero::hero_list_abstract* team_base::hero_list() const {
  // Null when the side has no hero list or holds one of another class; the two look-ups below
  // behave alike.
  return dynamic_cast<ns_unit::hero::hero_list_abstract*>(get_unit_list(ns_unit::unit_enum::HERO));
}

ns_unit::monster::monster_list_abstract* team_base::monster_list() const {
  return dynamic_cast<ns_unit::monster::monster_list_abstract*>(get_unit_list(ns_unit::unit_enum::MONSTER));
}

ns_unit::game_obj::game_obj_list* team_base::game_obj_list() const {
  return dynamic_cast<ns_unit::game_obj::game_obj_list*>(get_unit_list(ns_unit::unit_enum::GAME_OBJ));
}

std::vector<ns_unit::unit*> team_base::living_units() const {
  std::vector<unit*> found;
  for (const int32_t id : unit_ids_)
    if (unit* each = get_unit(id); each != nullptr && !each->is_dead()) found.push_back(each);
  return found;
}

// Counts visible units only. Unless dying ones are included, a unit playing its death animation is
// left out too, which living_units does not check.
int32_t team_base::get_alive_unit_count(bool in_include_dying, bool in_include_game_obj) const {
  int32_t count = 0;
  for (const int32_t id : unit_ids_) {
    const unit* each = get_unit(id);
    if (each == nullptr || !each->is_visible()) continue;
    if (!in_include_game_obj && each->unit_type() == ns_unit::unit_enum::GAME_OBJ) continue;
    if (!in_include_dying && (each->is_dead() || each->is_state(ns_unit::unit_enum::state_type::DEAD_ANI))) continue;
    ++count;
  }
  return count;
}

// ---- events ----

void team_base::onUnitAdd(unit* in_unit) {
  if (!has_unit_map_ || in_unit == nullptr || in_unit->team() != team_) return;
  const int32_t id = in_unit->id();
  // The event may name a unit that is already a member; adding it twice would give one id two
  // places.
  if (id < 0 || units_.count(id) > 0) return;
  // The place is the count before the id is pushed, so the third unit gets 2, its index in both
  // unit_ids_ and unit_refs_. All three containers have to grow together here.
  units_.emplace(id, member{engine::ref<unit>(in_unit), unit_ids_.size()});
  members_stamp_ = next_stamp();
  unit_ids_.push_back(id);
  unit_refs_.emplace_back(in_unit);
  if (ns_unit::unit_list_abstract* list = get_unit_list(in_unit->unit_type())) list->add_unit_id(id);
}

bool team_base::onUnitDead(const ns_unit::unit_dead_data& in_data) {
  // False tells the caller that the death was another side's or that there is no util team to
  // check it.
  if (util_team_ == nullptr || in_data.team() != team_) return false;
  util_team_->check_dead_defense_obj(in_data);
  return true;
}

void team_base::onTacticsAllAttackSelect(int, int in_team) {
  if (in_team == team_) reset_target();
}

void team_base::onTacticsAllMoveSelect(int, int in_team) {
  if (in_team == team_) reset_units_basic_state();
}

// Ends the wait for a revival that depends on a black ball. The unit revives only if its record is
// found, the game is still going and the side has a black ball at this moment; in the other cases
// the revival is lost.
void team_base::onCooltimeEnd(cooltime_type in_type, int32_t in_id, const logic::enums::obj_list&) {
  if (in_type != ns_unit::cooltime_enum::ABILITY_REVIVAL_IF_BLACK_BALL_EXIST) return;
  // The record is taken either way so that it cannot outlive its countdown.
  const auto record = ns_unit::util_ability_before_dead::instance().take_black_ball_revival(team_, in_id);
  if (!record || !game_info_mgr::instance().is_game_ing() || util_team_ == nullptr) return;
  if (util_team_->get_unit_using_type(ns_unit::unit_enum::GAME_OBJ, ns_unit::game_obj::game_obj_enum::BLACK_BALL, -1) ==
      nullptr)
    return;
  ns_unit::util_ability_engine::instance().use_revival(&*record);
}

void team_base::reset_target() {
  for (size_t i = 0; i < unit_ids_.size(); ++i)
    if (unit* each = unit_at(i)) each->reset_target();
}

bool team_base::reset_units_basic_state() {
  if (unit_ids_.empty()) return false;
  // Looked up once for the whole pass, so each unit is reset under the same answer about the
  // defence line.
  const bool is_line = util_team_ != nullptr && util_team_->get_is_defense_line_exist();
  for (const int32_t id : unit_ids_)
    if (unit* each = get_unit(id)) ns_unit::unit_mgr::instance().reset_basic_state(each, false, is_line);
  return true;
}

// ---- countdowns and border ----

bool team_base::add_cooltime_left_right_unit_refresh() {
  // Unique and reset by force, so asking again restarts the one countdown instead of adding
  // another. A negative id means that it was not added.
  return add_cooltime(ns_unit::cooltime_enum::TEAM_LEFT_RIGHT_UNIT_REFRESH, BORDER_REFRESH_TIME, false, true, false,
                      true, nullptr) >= 0;
}

int32_t team_base::add_cooltime(cooltime_type in_type, float in_duration, bool in_is_buff_type, bool in_is_unique,
                                bool in_use_dispatch_1sec_passed, bool in_is_reset_force,
                                logic::enums::obj_list in_extra) {
  return cooltime_.add_item(in_type, in_duration, in_is_buff_type, in_is_unique, in_use_dispatch_1sec_passed,
                            in_is_reset_force, std::move(in_extra));
}

int32_t team_base::add_cooltime(int in_cooltime_type, float in_duration) {
  return add_cooltime(static_cast<cooltime_type>(in_cooltime_type), in_duration, false, true, false, true, nullptr);
}

bool team_base::reset_border_unit() {
  if (!util_border_unit_) return false;
  util_border_unit_->reset();
  return true;
}

bool team_base::find_border_unit(const unit* in_unit) {
  if (!util_border_unit_ || in_unit == nullptr) return false;
  util_border_unit_->find_border_unit(in_unit);
  return true;
}

// Without a border helper the ids read -1 and the ground count 0.
int32_t team_base::left_unit_id() const { return util_border_unit_ ? util_border_unit_->left_unit_id() : -1; }
int32_t team_base::right_unit_id() const { return util_border_unit_ ? util_border_unit_->right_unit_id() : -1; }
int32_t team_base::ground_unit_count() const { return util_border_unit_ ? util_border_unit_->ground_unit_count() : 0; }

bool team_base::is_left_right_unit_refresh_ok() const {
  // The countdown works as a lock: a refresh is allowed while none is running, including before
  // the first was ever started.
  return !cooltime_.is_exist(ns_unit::cooltime_enum::TEAM_LEFT_RIGHT_UNIT_REFRESH);
}

// ---- speeds ----

float team_base::get_move_vel_formation() const { return util_vel_formation_ ? util_vel_formation_->get_vel() : 0.0f; }

float team_base::get_move_vel_squad(const unit* in_unit) const {
  // Zero is also the answer before init, when no speed helper exists.
  return util_vel_squad_ ? util_vel_squad_->get_vel(in_unit) : 0.0f;
}

bool team_base::reset_vel_squad() { return util_vel_squad_ && util_vel_squad_->reset(); }

bool team_base::reset_vel_formation() {
  if (!util_vel_formation_) return false;
  util_vel_formation_->reset();
  return true;
}

// ---- reserved list and making ----

bool team_base::add_make_reserved_item(std::shared_ptr<ns_unit::unit_make_data> in_item) {
  if (in_item == nullptr) return false;
  make_reserved_items_.push_back(std::move(in_item));
  return true;
}

bool team_base::make_reserved_items() {
  // The object count starts again with each full pass, before the maker places anything, so
  // indexes are counted from the first object.
  if (util_team_ != nullptr) util_team_->reset_game_obj_make_count();
  return maker_ != nullptr && maker_->make_reserved_items(*this);
}

make_result team_base::make_reserved_item() {
  // A missing maker reads the same as an empty list, so a caller that loops until EMPTY stops in
  // both cases.
  if (maker_ == nullptr || make_reserved_items_.empty()) return make_result::EMPTY;
  return maker_->make_reserved_item(*this);
}

bool team_base::make_cards() { return maker_ != nullptr && maker_->make_cards(*this); }

bool team_base::make_monster_using_card() { return maker_ != nullptr && maker_->make_monster_using_card(*this); }

// ---- jokers ----

bool team_base::joker_add(int32_t in_hero_index, float in_x, float in_y) {
  // A joker hero can be used once for each init, which clears the list of used indexes.
  if (util_team_ == nullptr || maker_ == nullptr || is_used_joker(in_hero_index)) return false;
  if (!maker_->make_squad_during_battle(*this, in_hero_index, in_x, in_y)) return false;
  // Noted only after the squad was made, so a failed attempt does not use the joker up.
  joker_used_index_items_.push_back(in_hero_index);
  return true;
}

bool team_base::is_used_joker(int32_t in_hero_index) const {
  return std::find(joker_used_index_items_.begin(), joker_used_index_items_.end(), in_hero_index) !=
         joker_used_index_items_.end();
}

}  // namespace ns_team
