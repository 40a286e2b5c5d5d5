#pragma once
// HERO_REVIEW (137), [hero]: one hero's picture, name and average score,
// the other players' reviews loading page by page while scrolled, and the
// form with which an owner of the hero posts a score and a text. The hero
// list beside it (the hero management one) switches to another hero through
// the hero manager's select root. Children: pic, txt_name, txt_score, list,
// hero_list, drop_score, input_review, btn_send, btn_close.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui_dropdown.h"
#include "engine/ui_graphic.h"
#include "hero_screens/hero_manage/hero_list.h"
#include "hero_screens/review/review_list.h"
#include "heroes/hero_review_data.h"
#include "ui/input_field.h"
#include "ui/pic_units.h"
#include "ui/popup.h"

namespace ns_hero_ui::review {

// The score chooser: a tap opens its list of scores, a second tap closes it.
class input_score : public engine::component {
 public:
  // Options from 5 points down to 1 point.
  static constexpr int OPTION_COUNT = 5;

  void init();
  engine::dropdown* dropdown() const { return dropdown_.get(); }
  void onClick();

 protected:
  void awake() override { init(); }

 private:
  engine::ref<engine::dropdown> dropdown_;
};

class hero_review : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "ns_hero_ui.review.hero_review";

  bool set_info(const obj_list& in_obj_list) override;
  bool refresh();
  bool set_pic();
  bool set_name();
  // Below 1 hides the label.
  bool set_score(float in_score);
  void list_reset();
  void send_basic_query();
  void onSendClick();

  void onReviewRefresh(ns_unit::hero::hero_enum::index in_hero, const ns_unit::hero::hero_review_list* in_list);
  void onReviewScoreRefresh(ns_unit::hero::hero_enum::index in_hero, float in_score);
  void onReviewSetComplete();
  void onSelectRoot(ns_unit::hero::hero_enum::index in_hero);
  void onListFirstItemChanged(int in_first, int in_last);

  bool add_event() override;
  bool remove_event() override;

  // The chosen score: 5 for the first option down to 1; -1 without one.
  int32_t score() const;
  // The typed text; empty without the field.
  std::string str_review() const;
  int32_t hero_index() const { return hero_index_; }
  list* reviews() const { return list_.get(); }

 protected:
  void init() override;

 private:
  ns_unit::hero::hero_enum::index hero() const { return static_cast<ns_unit::hero::hero_enum::index>(hero_index_); }

  engine::ref<ns_ui::input_field> input_review_;
  engine::ref<engine::dropdown> drop_score_;
  engine::ref<engine::text> txt_name_;
  engine::ref<engine::text> txt_score_;
  engine::ref<ns_pic::pic_hero> pic_;
  engine::ref<list> list_;
  engine::ref<manage::hero_list::hero_list> hero_list_;
  int32_t hero_index_ = -1;
};

int register_hero_review_template();

}  // namespace ns_hero_ui::review
