/*
 * Adapts a battle side to the interface that unit making works on. Most calls go straight to the
 * side or its util team, but new records gather in the view's own list and reach the side only
 * through hand_over.
 */
#include "battle/sides/side_make_view.h"

#include "battle/sides/team_base.h"
#include "battle/sides/util_team_base.h"

namespace ns_team {

namespace {

// Copies the list pointers as they are when the view is built; a list the side replaces later is
// not noticed.
reserved_record_lists_args lists_of(const team_base& in_side) {
  reserved_record_lists_args args;
  args.team = in_side.team();
  args.game_obj_list = in_side.game_obj_list();
  args.monster_list = in_side.monster_list();
  args.hero_list = in_side.hero_list();
  return args;
}

}  // namespace

side_make_view::side_make_view(team_base& io_side) : side_(io_side), records_(lists_of(io_side)) {
  // A side without a util team gets no position view, so get_pos_side answers null.
  if (util_team_base* util = io_side.util_team()) pos_.emplace(*util);
}

void side_make_view::hand_over() {
  // Each unique_ptr becomes a shared_ptr because the side's list shares its records; ownership
  // moves and no record is copied.
  for (auto& item : built_.mutable_items())
    side_.add_make_reserved_item(std::shared_ptr<ns_unit::unit_make_data>(std::move(item)));
  // The moved-from slots are null by now; clearing them keeps a second hand_over from adding null
  // records.
  built_.clear();
  if (pos_) pos_->write_back();
}

int side_make_view::get_team_type() const { return side_.team(); }

int side_make_view::battle_type() const { return side_.battle_type(); }

int32_t side_make_view::get_unit_count() const { return side_.unit_count(); }

ns_unit::unit_list_abstract* side_make_view::get_unit_list(ns_unit::unit_enum::unit_type in_type) const {
  return side_.get_unit_list(in_type);
}

bool side_make_view::refresh_pos_unit(ns_unit::unit* in_unit, int32_t in_unit_count, int32_t in_total_count) {
  util_team_base* util = side_.util_team();
  // With a total of 4 passed in and 6 records still reserved, the util team places the unit as one
  // of 10.
  return util != nullptr && util->refresh_pos_unit(in_unit, in_unit_count, in_total_count + side_.make_reserved_count());
}

ns_card::obj::card_list* side_make_view::get_card_list() const { return side_.card_list(); }

bool side_make_view::get_is_defense_line_exist() const {
  const util_team_base* util = side_.util_team();
  return util != nullptr && util->get_is_defense_line_exist();
}

}  // namespace ns_team
