#pragma once
// Another player's party in a ranking row: one slot per hero, or question
// marks when that player keeps the party hidden. The arena and tower
// rankings share these widgets.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "ui/pic_units.h"

namespace ns_pvp_basic::pvp_basic_select_ranking {

class party_item : public engine::component {
 public:
  static constexpr std::string_view TAG = "ns_pvp_basic.pvp_basic_select_ranking.party_item";

  void set_parts(ns_pic::pic_hero* in_pic, engine::text* in_txt_question) {
    pic_ = in_pic;
    txt_question_ = in_txt_question;
  }
  // The hero at level 1 as the opponent's side sees it; hero -1 empties the
  // slot. False for -1 or without a picture.
  bool set_info(int32_t in_hero_index);
  // Hidden party: the question mark, no picture.
  bool reset();
  // Neither picture nor question mark.
  bool set_empty();

  ns_pic::pic_hero* pic() const { return pic_.get(); }
  engine::text* txt_question() const { return txt_question_.get(); }

 private:
  void show_pic(bool in_is_shown);
  void show_question(bool in_is_shown);

  engine::ref<ns_pic::pic_hero> pic_;
  engine::ref<engine::text> txt_question_;
};

class party_list : public engine::component {
 public:
  static constexpr std::string_view TAG = "ns_pvp_basic.pvp_basic_select_ranking.party_list";

  void set_items(const std::vector<party_item*>& in_items);
  // Fills the slots in order with the heroes other than -1 (more heroes than
  // slots: the first that fit). An absent or empty list shows the hidden
  // party and gives false.
  bool set_info(const std::vector<int32_t>* in_hero_list);
  bool reset();
  bool set_empty();
  // Null outside 0 .. count - 1.
  party_item* get_item(int in_index) const;
  int count() const { return static_cast<int>(items_.size()); }

 private:
  std::vector<engine::ref<party_item>> items_;
};

}  // namespace ns_pvp_basic::pvp_basic_select_ranking
