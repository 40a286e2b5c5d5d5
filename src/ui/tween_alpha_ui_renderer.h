#pragma once
// tween_alpha_ui_renderer: the UI fade over the canvas renderers of UI
// graphics, by the renderer's own alpha, which multiplies the graphic's
// colour when drawn and leaves the colour itself alone (popups, the loading
// screen and the login title fade this way). In the engine each graphic
// carries its renderer's alpha, so the list holds the graphics.
#include "engine/ui_graphic.h"
#include "ui/tween_alpha_ui_abstract.h"
#include "ui/tween_alpha_ui_items.h"

class tween_alpha_ui_renderer : public tween_alpha_ui_abstract {
 public:
  void init() override;
  // The object's renderers (all under it with `is_include_children`); false
  // before init.
  bool refresh_render_list() override;
  bool set_alpha(float in_alpha) override;
  float get_alpha() override;

  // Appends a renderer; false for null or before init.
  bool add_render_list(engine::graphic* in_item);
  // The listed renderer at in_index; null out of range or once destroyed.
  engine::graphic* get_item(int in_index) const;

 private:
  tween_alpha_ui_items::graphic_list renderer_list_;
};
