#pragma once
// Hero picks decided on the client: pay the shop row or use a free ticket,
// draw, add the heroes to the player's store at once (an owned hero becomes
// one more card) and report them with one pick request. A draw is uniform
// over the pickable heroes and never repeats the draw before it.
#include <cstdint>
#include <functional>
#include <vector>

#include "frame/battle_enums.h"
#include "frame/logic_enums.h"

namespace ns_unit::hero {

class util_pick {
 public:
  static constexpr const char* TAG = "ns_unit.hero.util_pick";
  // Shop rows.
  static constexpr int32_t HERO_PICK_NORMAL = 4;
  static constexpr int32_t HERO_PICK_NORMAL_10 = 5;
  static constexpr int32_t HERO_PICK_SELECT_NOT_HAVE = 6;
  static constexpr int32_t PICK_10_COUNT = 11;
  static constexpr const char* COLOR = "#FF0000";
  using pick_type = hero_enum::pick_type;

  bool pick_normal();
  bool pick_normal_free();
  bool pick_normal_10();
  bool pick_select_free(hero_enum::index in_index);
  bool pick_select_not_have(hero_enum::index in_index, bool in_is_show_notice);
  bool pick_select_not_have_free(hero_enum::index in_index, bool in_is_show_notice);
  bool pick_select_not_have_confirm(hero_enum::index in_index, std::function<void()> in_callback);
  bool show_pick_prob() const;

  // Draws and takes one hero; NONE when nothing could be drawn or taken.
  hero_enum::index pick_internal();
  hero_enum::index get_random_hero_index();
  hero_enum::index prev_pick_hero_index() const { return prev_pick_hero_index_; }

 private:
  struct shop_price {
    int32_t goods_type = -1;
    int32_t cost = -1;
  };
  static bool check_enable();
  static bool shop_row(int32_t in_row, shop_price& out_price);
  static bool pay_shop(const shop_price& in_price, const char* in_reason);
  static bool has_ticket(pick_type in_type);
  static bool pay_ticket(pick_type in_type);
  static bool take(hero_enum::index in_index);
  static bool is_owned(hero_enum::index in_index);
  static bool is_tuto();
  // Whether a random draw can give a hero now (checked before paying).
  bool can_draw() const;
  // A random paid pick of `in_count` draws from a shop row.
  bool pick_random_paid(int32_t in_row, const char* in_reason, int32_t in_count);
  bool pick_random_free();
  static bool send_goods(const shop_price& in_price, const std::vector<hero_enum::index>& in_list,
                         bool in_is_show_notice, bool in_is_show_pick_again);
  static bool send_free(pick_type in_type, hero_enum::index in_index, bool in_is_show_notice,
                        bool in_is_show_pick_again);
  void onConfirm(const logic::enums::obj_list& in_list);

  hero_enum::index prev_pick_hero_index_ = hero_enum::NONE;
  std::function<void()> confirm_callback_;
};

}  // namespace ns_unit::hero
