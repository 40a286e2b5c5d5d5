#pragma once
// ns_pic::pic_abstract: the base of the portrait widgets (heroes, soldiers,
// monsters, equipment, trophies). Layout references and show switches are
// set before the object first wakes; set_info calls made before then are
// kept ("reserved") and replayed at wake, which runs init, reset and
// set_info_reserved in that order. Lookups go through ns_ui::picture_links.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/sprite.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "frame/battle_enums.h"
#include "frame/disposable_game_obj_interface.h"
#include "ui/picture_links.h"

namespace ns_pic {

using hero_index = ns_unit::hero::hero_enum::index;

// The answer of an optional lookup link, or in_default when it is not set.
template <class F, class... A>
auto ask(const F& in_link, auto in_default, A... in_args) {
  return in_link ? in_link(in_args...) : in_default;
}

class pic_abstract : public engine::component, public disposable_game_obj_interface {
 public:
  void set_img_pic(engine::image* in_img) { img_pic_ = in_img; }
  void set_sprite_empty(engine::sprite_ptr in_sprite) { sprite_empty_ = std::move(in_sprite); }
  // The portrait fills a slot a person taps (a party grid's square): while
  // empty it has the empty cell's look, as a tap target's portrait does.
  void set_fills_slot(bool in_fills_slot) { fills_slot_ = in_fills_slot; }
  void set_btn(engine::button* in_btn, bool in_use_btn) {
    btn_ = in_btn;
    use_btn_ = in_use_btn;
  }
  void set_txt_name(engine::text* in_txt, bool in_use_name) {
    txt_name_ = in_txt;
    use_name_ = in_use_name;
  }
  void set_txt_lv(engine::text* in_txt, bool in_use_lv) {
    txt_lv_ = in_txt;
    use_lv_ = in_use_lv;
  }

  engine::game_object* get_game_obj() override { return owner(); }
  // Once: false when it ran before; disables the button unless it is used.
  virtual bool init();
  // Hides name and level, shows the empty sprite (a decoration portrait
  // without one shows nothing).
  virtual bool reset();
  virtual bool set_info_reserved() = 0;

  bool reset_pic();
  // Null sprite or no portrait: false, unchanged.
  bool set_pic(engine::sprite_ptr in_sprite);
  bool set_color(const engine::color& in_color);
  bool set_material_gray();
  bool set_material_default();

  bool btn_enabled() const;
  void set_btn_enabled(bool in_enabled);
  bool interactable() const;
  void set_interactable(bool in_interactable);
  bool did_init() const { return did_init_; }

 protected:
  void awake() override;

  static ns_ui::picture_links& links() { return ns_ui::picture_links::instance(); }
  // The sprite, or the empty sprite and false when there is none.
  bool show_pic_or_empty(engine::sprite_ptr in_sprite);
  // Shown only for a level above 0 with use_lv_; false without a label.
  bool show_lv(int in_lv, std::string_view in_text);
  // Shown only with use_name_; false without a label.
  bool show_name(std::string_view in_text);
  static void set_visible(engine::component* in_obj, bool in_visible);
  // Shows or hides a mark; false when the widget is missing.
  static bool set_visible_if(engine::component* in_obj, bool in_visible);
  // Before wake, keeps an (index, level) call in the given fields and
  // answers true; after wake false, and the caller shows the call itself.
  bool reserve_index_lv(int32_t& out_index, int& out_lv, int32_t in_index, int in_lv) const;
  // The hero's portrait on in_portrait (true); hidden (false) for the hero
  // NONE or one without a sprite. False without a portrait widget.
  bool show_hero_pic(engine::image* in_portrait, hero_index in_hero);

  // The picture on the image, in its own colours again after the empty cell's look.
  void show_sprite(engine::image& io_img, engine::sprite_ptr in_sprite);

  engine::ref<engine::image> img_pic_;
  engine::sprite_ptr sprite_empty_;
  bool fills_slot_ = false;
  // The image has the empty cell's look (reset_pic), not its own colour.
  bool shows_empty_cell_ = false;
  engine::ref<engine::button> btn_;
  bool use_btn_ = false;
  engine::ref<engine::text> txt_name_;
  bool use_name_ = false;
  engine::ref<engine::text> txt_lv_;
  bool use_lv_ = true;
  bool did_init_ = false;
};

}  // namespace ns_pic
