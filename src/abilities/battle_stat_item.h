#pragma once
// One ranked row of a statistics list: rank, portrait, name, level, value,
// gauge and share. A tap on a portrait of my side opens that unit's screen.
#include <cstdint>
#include <string>
#include <string_view>

#include "abilities/battle_stat_item_data.h"
#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "ui/list_view_item.h"

namespace ns_battle_stat {

class item : public ListView::ListViewItem<item_data> {
 public:
  static constexpr std::string_view TAG = "ns_battle_stat.item";

  void set_refs(engine::text* in_rank, engine::text* in_name, engine::image* in_pic, engine::image* in_gauge,
                engine::text* in_lv, engine::text* in_percent, engine::text* in_value);

  bool refresh() override;
  bool set_rank();
  bool set_pic();
  bool set_name();
  bool set_lv();
  bool set_value();
  bool set_gauge(float in_percent);
  bool set_percent(float in_percent);
  // Ignored while a list scrolls, without data and for enemy rows.
  void onPicClick();

  // "{0}%" of a share: one decimal, halves to even, within 0..100.
  static std::string str_percent(float in_percent);

 private:
  engine::ref<engine::text> txt_rank_;
  engine::ref<engine::text> txt_name_;
  engine::ref<engine::image> img_pic_;
  engine::ref<engine::image> img_gauge_;
  engine::ref<engine::text> txt_lv_;
  engine::ref<engine::text> txt_percent_;
  engine::ref<engine::text> txt_value_;
};

}  // namespace ns_battle_stat
