#pragma once
// A battle side as unit making sees it (make_side). The builders fill the
// view's own reserved list; `hand_over` then moves the records to the side,
// whose list the make steps take from. A unit placed while the side still
// holds records counts them in its total.
#include <memory>
#include <optional>

#include "battle/sides/reserved_record_lists.h"
#include "battle/sides/side_pos_view.h"
#include "battle/sides/team_make_side.h"

namespace ns_team {

class team_base;

class side_make_view final : public make_side {
 public:
  explicit side_make_view(team_base& io_side);

  // Moves the records built into the side's reserved list, in build order,
  // and a crystal the enemy order moved to the util team.
  void hand_over();

  int get_team_type() const override;
  int battle_type() const override;
  reserved_item_list& reserved_items() override { return built_; }
  reserved_record_maker* record_maker() override { return &records_; }
  int32_t get_unit_count() const override;
  ns_unit::unit_list_abstract* get_unit_list(ns_unit::unit_enum::unit_type in_type) const override;
  bool refresh_pos_unit(ns_unit::unit* in_unit, int32_t in_unit_count, int32_t in_total_count) override;
  pos_side* get_pos_side() override { return pos_ ? &*pos_ : nullptr; }
  ns_card::obj::card_list* get_card_list() const override;
  bool get_is_defense_line_exist() const override;

 private:
  team_base& side_;
  reserved_item_list built_;
  reserved_record_lists records_;
  std::optional<side_pos_view> pos_;
};

}  // namespace ns_team
