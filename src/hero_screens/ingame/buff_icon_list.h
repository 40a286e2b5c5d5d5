#pragma once
// The buff and debuff icons on a hero bar item: at most one icon per buff
// index, in the order they came, each made from the icon template with the
// buff's "stat-*" sprite; buffs without a sprite show nothing. A hidden icon
// is kept out of sight for the next buff: buffs come and go every few frames
// on every hero, and making objects is what a bar's frame would cost most.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui_graphic.h"

namespace ns_hero_ui::ingame {

class buff_icon : public engine::component {
 public:
  void set_parts(engine::image* in_img, engine::text* in_txt) {
    img_ = in_img;
    txt_ = in_txt;
  }
  // Shows the buff's sprite (its text stays hidden); false for a buff without one.
  bool set_info(int32_t in_buff_index);
  int32_t buff_index() const { return buff_index_; }
  engine::image* img() const { return img_.get(); }

 private:
  engine::ref<engine::image> img_;
  engine::ref<engine::text> txt_;
  int32_t buff_index_ = -1;
};

class buff_icon_list : public engine::component {
 public:
  // The sprite name of a buff's icon; empty for a buff that has none.
  static std::string_view sprite_name(int32_t in_buff_index);

  void set_prefab_item(std::string in_path) { prefab_item_ = std::move(in_path); }
  // False for index -1, a buff already shown, no template or a buff without a sprite.
  bool add_item(int32_t in_buff_index);
  // Takes the first icon of that buff away; false when none shows it.
  bool remove_item(int32_t in_buff_index);
  void reset();
  buff_icon* get_item(int32_t in_buff_index) const;
  const std::vector<engine::ref<buff_icon>>& items() const { return items_; }

 private:
  buff_icon* take_spare();
  void put_away(buff_icon* io_icon);

  std::string prefab_item_;
  std::vector<engine::ref<buff_icon>> items_;
  std::vector<engine::ref<buff_icon>> spare_;
};

}  // namespace ns_hero_ui::ingame
