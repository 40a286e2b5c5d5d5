#pragma once
// One joker slot on the battle HUD's joker bar: the joker's portrait, level
// and stars, a cancel mark while the joker is picked, and a "used" label once
// it came in. An empty slot has the empty cell's look and cannot be tapped.
#include <functional>
#include <string_view>

#include "engine/ref.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "ui/star_list.h"

namespace ns_unit::hero {
class hero_info;
}

namespace ns_scene_ingame {

class joker_item : public engine::component {
 public:
  static constexpr std::string_view TAG = "ns_scene_ingame.joker_item";

  struct parts {
    engine::button* btn = nullptr;
    engine::image* img_pic = nullptr;
    engine::button* btn_cancel = nullptr;
    engine::text* txt_lv = nullptr;
    engine::text* txt_used = nullptr;
    ns_pic::star_list* star = nullptr;
  };
  // Set by the template before the object wakes.
  void set_parts(const parts& in_parts);

  // Logs missing parts.
  void init();
  // Attaches the action to the item's button and its cancel mark, once.
  void add_click_listener(std::function<void()> in_action);
  // Empty slot: no hero, the empty cell's look, no cancel mark, no level
  // or stars, not interactable.
  void reset();
  // Shows the owned hero, plain look, interactable.
  void set_info(const ns_unit::hero::hero_info& in_hero);
  void set_unused();
  // Not interactable, grey, "used" label shown, no cancel mark.
  void set_used();
  void select() { set_visible_cancel(true); }
  void unselect() { set_visible_cancel(false); }
  void set_visible_cancel(bool in_is_visible);
  void set_visible_used(bool in_is_visible);
  void set_pic(int32_t in_hero_index);
  void set_lv(int32_t in_lv);
  void set_star(int32_t in_star, int32_t in_awakening);
  void reset_pic();
  void reset_lv();
  void reset_star();

  int32_t hero_index() const { return hero_index_; }
  // False without a button; a set without one is ignored.
  bool interactable() const;
  void set_interactable(bool in_interactable);
  bool is_cancel_visible() const;
  bool is_used_visible() const;

 protected:
  void awake() override { init(); }

 private:
  void set_pic_color(const engine::color& in_color);

  engine::ref<engine::button> btn_;
  engine::ref<engine::image> img_pic_;
  engine::ref<engine::button> btn_cancel_;
  engine::ref<engine::text> txt_lv_;
  engine::ref<engine::text> txt_used_;
  engine::ref<ns_pic::star_list> star_;
  int32_t hero_index_ = -1;
  bool did_add_click_listener_ = false;
};

}  // namespace ns_scene_ingame
