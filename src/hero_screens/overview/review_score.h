#pragma once
// The review score button: the players' average score of a hero as a row of
// stars (the last one partly filled) and a number, or the no-review text
// below 1. It asks the server for a score never fetched, when allowed, and
// redraws when that hero's score arrives; a tap opens the hero's reviews.
#include <cstdint>
#include <functional>
#include <utility>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "frame/component_custom_callback.h"

namespace ns_hero_ui::obj_review {

class star_item : public engine::component {
 public:
  void init();
  // The star filled to the value clamped to 0..1, shown.
  bool set_star(float in_value);
  void reset();
  engine::image* img_star() const { return img_star_.get(); }

 protected:
  void awake() override { init(); }

 private:
  engine::ref<engine::image> img_star_;
};

class star_list : public engine::component {
 public:
  void init();
  // Every star hidden, then the first whole-part stars full and the next one
  // filled to the fraction; false without stars.
  bool set_info(float in_score);
  const std::vector<engine::ref<star_item>>& stars() const { return list_; }

 protected:
  void awake() override { init(); }

 private:
  std::vector<engine::ref<star_item>> list_;
  bool did_init_ = false;
};

class review : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr std::string_view TAG = "ns_hero_ui.obj_review.review";
  void init();
  bool add_event() override;
  // False only for hero -1.
  virtual bool set_info(int32_t in_hero_index, bool in_is_send_packet);
  void onReviewScoreRefresh(int32_t in_hero_index, float in_score);
  // The popup's own review action in place of the widget's (guarded by the popup).
  void set_on_click(std::function<void()> in_action) { on_click_ = std::move(in_action); }
  void onClick();
  int32_t hero_index() const { return hero_index_; }

 protected:
  void awake() override;

 private:
  engine::ref<star_list> star_;
  engine::ref<engine::text> txt_score_;
  engine::ref<engine::text> txt_review_;
  int32_t hero_index_ = -1;
  bool did_init_ = false;
  std::function<void()> on_click_;
};

// The widget's children (five stars under "star/list") and the component.
void build_review(engine::game_object& io_obj);

}  // namespace ns_hero_ui::obj_review
