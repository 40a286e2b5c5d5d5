#pragma once
// tween_alpha_ui_image: the UI fade over UI graphics (images, texts and every
// other UI graphic), by their colour's alpha; red, green and blue stay.
#include "engine/ui_graphic.h"
#include "ui/tween_alpha_ui_abstract.h"
#include "ui/tween_alpha_ui_items.h"

class tween_alpha_ui_image : public tween_alpha_ui_abstract {
 public:
  void init() override;
  // The object's graphics (all under it with `is_include_children`); false
  // before init.
  bool refresh_render_list() override;
  bool set_alpha(float in_alpha) override;
  float get_alpha() override;

  // Appends a graphic; false for null or before init.
  bool add_render_list(engine::graphic* in_item);
  // The listed graphic at in_index; null out of range or once destroyed.
  engine::graphic* get_graphic(int in_index) const;

 private:
  tween_alpha_ui_items::graphic_list renderer_list_;
};
