#pragma once
// tab_abstract: one tab of a tabbed screen. The selected tab is the one that
// is not interactable: it shows its selected mark and the selected label
// colour. tab_alarm adds a red-dot count.
#include <functional>
#include <string>
#include <string_view>

#include "engine/ref.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "frame/component_custom_callback.h"
#include "ui/alarm_count.h"

class tab_abstract : public ns_custom::callback::ComponentCustomCallback {
 public:
  // Template references and colours (both white unless set).
  void set_txt(engine::text* in_txt) { txt_ = in_txt; }
  void set_img_check(engine::image* in_img) { img_check_ = in_img; }
  void set_txt_color_normal(const engine::color& in_color) { txt_color_normal_ = in_color; }
  void set_txt_color_select(const engine::color& in_color) { txt_color_select_ = in_color; }
  engine::button* btn() const { return btn_.get(); }
  engine::text* txt() const { return txt_.get(); }
  engine::image* img_check() const { return img_check_.get(); }

  // Only the first call works: the button of its own object, and, when not
  // set, the label of the child "txt" and the selected mark of the child
  // "img_check" (a selection frame made there when there is none). False on
  // later calls.
  virtual bool init();

  // Adds the action to the button's click listeners; false without an action or a button.
  bool add_click_listener(std::function<void()> in_action);

  // Without a button nothing. Otherwise the button's flag; the selected mark
  // shows while not interactable, and the label takes the normal colour when
  // interactable and the selected colour when not.
  virtual void set_interactable(bool in_is_interactable);
  // False without a button, else the button's flag.
  virtual bool interactable() const;

  void set_text_color(const engine::color& in_color);
  // The label's text, "" without a label; the setter needs a label.
  std::string text() const;
  void set_text(std::string_view in_str);

  bool did_init() const { return did_init_; }

 protected:
  void awake() override { init(); }

 private:
  engine::ref<engine::button> btn_;
  engine::ref<engine::text> txt_;
  engine::ref<engine::image> img_check_;
  engine::color txt_color_normal_{};
  engine::color txt_color_select_{};
  bool did_init_ = false;
};

class tab_alarm : public tab_abstract {
 public:
  static constexpr std::string_view TAG = "tab_alarm";

  void set_alarm(alarm_count* in_alarm);
  alarm_count* alarm() const { return alarm_.get(); }
  int count() const { return count_; }

  // The base init; false when it had already run.
  bool init() override;
  // What the dot counts; 0 here, each tab of this kind says its own.
  virtual int get_count() { return 0; }
  // count_ = get_count(); the dot shows it and is visible exactly when it is above 0. True.
  bool refresh();
  // The two halves of refresh; false without a dot.
  bool set_alarm_count(int in_count);
  bool refresh_alarm_visible();

 protected:
  // Subclasses subscribe in add_event to the events that change their count.
  void awake() override {
    init();
    add_event();
    refresh();
  }

 private:
  engine::ref<alarm_count> alarm_;
  int count_ = -1;
};
