#pragma once
// btn_common: the common button with a localised label. Values given before
// the button first wakes are kept and applied once by init (at wake); after
// that they apply at once. It does no input filtering of its own: the engine
// button's click binding (set in the layout) calls onClick, which raises
// event_click on every click, with no sound and no repeat guard.
#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "frame/disposable_interface.h"
#include "frame/multicast_event.h"

class btn_common : public engine::component, public disposable_interface {
 public:
  using delegate_click = void();

  multicast_event<delegate_click> event_click;

  // Layout references: the label (found as the direct child "Text" at init
  // when not set) and its localisation key.
  void set_txt(engine::text* in_txt) { txt_ = in_txt; }
  void set_str_lang(std::string_view in_key) { str_lang_ = in_key; }

  // Once, at wake: takes the button and image of its own object, finds the
  // label, writes the label text (the text set before init, else the key's
  // localised text, so an editor text without either becomes empty), then
  // the reserved colour, alpha and interactable flag.
  void init();
  // Raises event_click when anybody subscribed.
  void onClick();
  // Adds one to a template's button and binds the engine button's click
  // (when it has one) to onClick, as a layout does.
  static btn_common* add_bound(engine::game_object& io_button);

  // The label text; empty without a label.
  std::string text() const;
  void set_text(std::string_view in_str);
  // The image's alpha (0 without an image); negative values are ignored.
  float alpha() const;
  void set_alpha(float in_alpha);
  // The engine button's flag (false without a button).
  bool interactable() const;
  void set_interactable(bool in_interactable);
  // The label's colour (white without a label).
  engine::color text_color() const;
  void set_text_color(const engine::color& in_color);

  void show();
  void hide();

  // Drops every click subscriber, forgets the references and clears
  // did_init_ (init does not run again by itself).
  void dispose() override;
  void onDestroy() { dispose(); }

  bool did_init() const { return did_init_; }

 protected:
  void awake() override { init(); }

 private:
  void init_text();
  void set_text_after_init();

  engine::ref<engine::text> txt_;
  std::string str_lang_;
  engine::ref<engine::button> btn_;
  engine::ref<engine::image> img_;
  bool did_init_ = false;
  std::string reserved_str_;
  float reserved_alpha_ = -1.0f;
  bool reserved_interactable_ = true;
  engine::color reserved_text_color_{};
  bool has_reserved_text_color_ = false;
};
