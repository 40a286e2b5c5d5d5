/*
 * Shows a util team to the positioning code as a set of facts: its anchor, its units, its party
 * slots and the same for its opponent. The anchor is copied at construction, so changes made to it
 * stay in the view until write_back stores the crystal's x. Missing sides answer with NONE, a
 * default anchor or null.
 */
#include "battle/sides/side_pos_view.h"

#include "battle/sides/team_base.h"
#include "battle/sides/util_team_base.h"
#include "frame/battle_mgr.h"
#include "parties/party_info_mgr.h"
#include "units/world_rect_mgr.h"

namespace ns_team {

side_pos_view::side_pos_view(const util_team_base& in_util, std::map<int32_t, int32_t>* io_game_obj_counts)
    : util_(in_util), game_obj_counts_(io_game_obj_counts), anchor_(anchor_of(in_util)) {}

// Delegates to the read-only form and then keeps the mutable pointer, which is what lets
// write_back change the util team.
side_pos_view::side_pos_view(util_team_base& io_util) : side_pos_view(io_util, &io_util.game_obj_make_count()) {
  writable_ = &io_util;
}

team_pos_anchor side_pos_view::anchor_of(const util_team_base& in_util) {
  team_pos_anchor anchor;
  anchor.dir_offset_ = static_cast<float>(in_util.dir_offset());
  anchor.start_origin_x_ = in_util.start_origin_x();
  anchor.crystal_x_ = in_util.crystal_x();
  // This one comes from the shared world rect and not from the util team, so both sides' anchors
  // get the same value.
  anchor.appear_center_x_ = logic::world_rect_mgr::instance().unit_appear_rect_pos_center_x();
  return anchor;
}

void side_pos_view::write_back() const {
  // Only the crystal's x goes back; other changes to the anchor are lost with the view. A view of
  // a const util team writes nothing.
  if (writable_ != nullptr) writable_->set_crystal_x(anchor_.crystal_x_);
}

int side_pos_view::get_team_type() const { return util_.get_team_type(); }

int side_pos_view::battle_type() const {
  const team_base* side = util_.team();
  return side != nullptr ? side->battle_type() : static_cast<int>(team_battle_type::NONE);
}

const util_team_base* side_pos_view::opponent() const {
  const int team = util_.get_team_type();
  // Only the two battle teams oppose each other; without this test any other team would be given
  // MY_TEAM as its opponent.
  if (team != team_enum::MY_TEAM && team != team_enum::ENEMY_TEAM) return nullptr;
  const auto other = team == team_enum::MY_TEAM ? team_enum::ENEMY_TEAM : team_enum::MY_TEAM;
  // Null when no util team is registered for the other side, or when it is not a util_team_base,
  // so callers must test the result.
  return dynamic_cast<const util_team_base*>(battle_mgr::instance().get_util_team(other));
}

int side_pos_view::opponent_battle_type() const {
  const util_team_base* other = opponent();
  const team_base* side = other != nullptr ? other->team() : nullptr;
  return side != nullptr ? side->battle_type() : static_cast<int>(team_battle_type::NONE);
}

team_pos_anchor side_pos_view::opponent_pos_anchor() const {
  const util_team_base* other = opponent();
  // A util team not attached to a side counts as no opponent, matching opponent_battle_type, and
  // gives the default anchor.
  return other != nullptr && other->team() != nullptr ? anchor_of(*other) : team_pos_anchor{};
}

std::vector<ns_unit::unit*> side_pos_view::get_unit_list_using_tower_id(int32_t in_tower_id) const {
  return util_.get_unit_list_using_tower_id(in_tower_id);
}

std::vector<ns_unit::unit*> side_pos_view::get_soldiers_using_maker_id(int32_t in_maker_id) const {
  // Records start with a maker id of -1, so a negative id would not name one hero's squad; it gets
  // an empty list.
  if (in_maker_id < 0) return {};
  return util_.get_soldiers_using_maker_id(in_maker_id);
}

int32_t side_pos_view::get_party_slot(int32_t in_scene, int32_t in_hero_index) const {
  const int team = util_.get_team_type();
  // Party stores are asked only for the two battle teams; any other team gets -1.
  if (team != team_enum::MY_TEAM && team != team_enum::ENEMY_TEAM) return -1;
  return ns_party::party_info_mgr::get_info_mgr(static_cast<team_enum::team_type>(team))
      .get_party_slot(in_scene, -1, in_hero_index);
}

int32_t side_pos_view::count_game_obj_placed(int32_t in_game_obj_index) {
  if (game_obj_counts_ == nullptr) return 0;
  // Returns the count before this object and then raises it: the first of an index gets 0, the
  // second 1. operator[] starts an unseen index at 0. The map belongs to the util team or the
  // caller, so the count outlives this view.
  return (*game_obj_counts_)[in_game_obj_index]++;
}

}  // namespace ns_team
