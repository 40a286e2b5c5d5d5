#pragma once
// What the hero grids of the hero screens share: a data row naming one hero
// of the table, and the cell's hero picture (in colour when owned, grey
// otherwise) with its template child.
#include <cstdint>
#include <memory>

#include "heroes/hero_data.h"
#include "ui/list_view_item.h"
#include "ui/pic_units.h"

namespace engine {
class game_object;
}

namespace ns_hero_ui {

class hero_item_data : public ListView::ListViewItemData {
 public:
  explicit hero_item_data(std::shared_ptr<ns_unit::hero::hero_data> in_data) : hero_data_(std::move(in_data)) {}
  const ns_unit::hero::hero_data* hero_data() const { return hero_data_.get(); }
  // -1 without a row.
  int32_t hero_index() const { return hero_data_ ? hero_data_->hero_index() : -1; }

 private:
  std::shared_ptr<ns_unit::hero::hero_data> hero_data_;
};

// The hero at the level for the team, default material when owned, grey otherwise; false without a picture.
bool set_hero_cell_pic(ns_pic::pic_hero* io_pic, int32_t in_hero_index, int32_t in_lv,
                       ns_team::team_enum::team_type in_team, bool in_has_hero);
// The child "pic" with its portrait "img_pic" and, when asked, its level "txt_lv".
ns_pic::pic_hero* build_hero_pic(engine::game_object& io_parent, bool in_with_lv);

}  // namespace ns_hero_ui
