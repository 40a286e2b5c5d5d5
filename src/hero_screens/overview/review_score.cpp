/*
 * Shows a hero's review score through three cooperating components. The review component chooses
 * between the no-review text and the score view, star_list splits the score into whole stars and a
 * fraction, and star_item turns its share into an image fill. The score is read from hero_mgr on
 * each set_info; the refresh event leads back into set_info with requests switched off. Children
 * are found by name in the init methods, so those names must match the ones build_review gives.
 */
#include "hero_screens/overview/review_score.h"

#include <cmath>
#include <string>

#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "frame/lang_mgr.h"
#include "frame/sound_helper.h"
#include "frame/util_mgr.h"
#include "hero_screens/hero_screen_texts.h"
#include "hero_screens/screen_nodes.h"
#include "heroes/hero_connect_mgr.h"
#include "heroes/hero_mgr.h"
#include "ui/popup_templates.h"
#include "ui/ui_place.h"

namespace ns_hero_ui::obj_review {

namespace {
constexpr int STAR_COUNT = 5;
constexpr float STAR_SIZE = 24.0f;
constexpr float STAR_GAP = 8.0f;
constexpr float SCORE_WIDTH = 36.0f;
constexpr float STARS_WIDTH = STAR_COUNT * STAR_SIZE;
constexpr engine::color STAR_COLOR{0.98f, 0.8f, 0.2f, 1.0f};
}  // namespace

// There is no did_init_ flag here: the image itself marks success, so a failed lookup is tried and
// reported again on the next call.
void star_item::init() {
  if (img_star_) return;
  if (engine::game_object* obj = owner()->find_child("img_star")) img_star_ = obj->get_component<engine::image>();
  util_mgr::instance().check_null("ns_hero_ui.obj_review.star_item", img_star_.get(), "img_star");
}

bool star_item::set_star(float in_value) {
  init();
  if (!img_star_) return false;
  img_star_->set_fill_amount(util_mgr::instance().find_value(in_value, 0.0f, 1.0f));
  // Only the image's object is switched on and off; the object carrying this component stays as it
  // is.
  img_star_->owner()->set_active(true);
  return true;
}

void star_item::reset() {
  init();
  if (img_star_) img_star_->owner()->set_active(false);
}

void star_list::init() {
  if (did_init_) return;
  // The flag is set before the lookup, so a missing "list" is reported once and list_ simply stays
  // empty.
  did_init_ = true;
  engine::game_object* holder = owner()->find_child("list");
  util_mgr::instance().check_null("ns_hero_ui.obj_review.star_list", holder, "list");
  if (!holder) return;
  for (engine::game_object* child : holder->children())
    if (auto* star = child->get_component<star_item>()) list_.emplace_back(star);
}

// A score of 3.4 gives whole 3: stars 0 to 2 are full and star 3 is filled to about 0.4. A score
// of 5 fills all five and leaves no fraction, so index 5 is not touched.
bool star_list::set_info(float in_score) {
  init();
  if (list_.empty()) return false;
  for (const auto& star : list_)
    if (star) star->reset();
  // Returning here also keeps a negative score away from the conversion to size_t below, which is
  // undefined for negative values.
  if (in_score < 1.0f) return true;
  const float whole = std::floor(in_score);
  const size_t full = static_cast<size_t>(whole);
  for (size_t i = 0; i < full && i < list_.size(); ++i)
    if (list_[i]) list_[i]->set_star(1.0f);
  const float fraction = in_score - whole;
  if (fraction > 0.0f && full < list_.size() && list_[full]) list_[full]->set_star(fraction);
  return true;
}

void review::init() {
  if (did_init_) return;
  did_init_ = true;
  const util_mgr& util = util_mgr::instance();
  if (engine::game_object* obj = owner()->find_child("star")) star_ = obj->get_component<star_list>();
  if (engine::game_object* obj = owner()->find_child("txt_score")) txt_score_ = obj->get_component<engine::text>();
  if (engine::game_object* obj = owner()->find_child("txt_review")) txt_review_ = obj->get_component<engine::text>();
  util.check_null(TAG, star_.get(), "star");
  util.check_null(TAG, txt_score_.get(), "txt_score");
  util.check_null(TAG, txt_review_.get(), "txt_review");
  // The did_init_ guard matters most for this line: a second pass would add the handler again.
  if (auto* btn = owner()->get_component<engine::button>()) btn->add_on_click([this] { onClick(); });
}

void review::awake() {
  init();
  add_event();
}

bool review::add_event() {
  // When the base class declines, nothing is subscribed and the refusal is passed on.
  if (!ComponentCustomCallback::add_event()) return false;
  listen(ns_unit::hero::hero_mgr::instance().event_review_score_refresh, this, &review::onReviewScoreRefresh);
  return true;
}

bool review::set_info(int32_t in_hero_index, bool in_is_send_packet) {
  init();
  // Rejected before hero_index_ changes, so the previous hero stays in place.
  if (in_hero_index < 0) return false;
  hero_index_ = in_hero_index;
  const float score = ns_unit::hero::hero_mgr::instance().get_score(in_hero_index);
  const util_mgr& util = util_mgr::instance();
  // A score from 0 to below 1 shows the no-review text and asks for nothing. A negative one looks
  // the same but also sends the request, if the caller permits it.
  if (score < 1.0f) {
    util.set_visible_obj(txt_review_.get(), true);
    util.set_visible_obj(txt_score_.get(), false);
    if (star_) star_->set_info(0.0f);
    if (score < 0.0f && in_is_send_packet)
      ns_unit::hero::hero_connect_mgr::instance().review_score_get(
          static_cast<ns_unit::hero::hero_enum::index>(in_hero_index));
    return true;
  }
  util.set_visible_obj(txt_review_.get(), false);
  if (star_) star_->set_info(score);
  if (txt_score_) {
    txt_score_->set_text(util.str_num(util.convert_decimal_point(score, 1)));
    util.set_visible_obj(txt_score_.get(), true);
  }
  return true;
}

void review::onReviewScoreRefresh(int32_t in_hero_index, float) {
  if (!is_active_and_enabled() || in_hero_index != hero_index_ || hero_index_ < 0) return;
  // The event's score is ignored and read again from hero_mgr. Passing false stops a score that is
  // still negative from causing another request, and so an endless round of them.
  set_info(hero_index_, false);
}

void review::onClick() {
  // A custom action replaces everything below, including the click sound and the index check.
  if (on_click_) {
    on_click_();
    return;
  }
  ns_sound::sound_helper::instance().play_effect_btn_click();
  if (hero_index_ < 0) return;
  ns_unit::hero::hero_mgr::instance().show_review(hero_to_show(hero_index_));
}

void build_review(engine::game_object& io_obj) {
  using namespace ns_ui::at;
  if (!io_obj.get_component<engine::image>()) ns_popup::build_button_face(io_obj);
  if (!io_obj.get_component<engine::button>()) io_obj.add_component<engine::button>();
  // The stars in a row from the widget's left, the score beside them and the
  // no-review words over the whole widget: all inside the rectangle that takes the tap.
  engine::game_object* star = node(io_obj, "star");
  ns_ui::pin_in_parent(*star, LEFT, {STAR_GAP, 0.0f}, {STARS_WIDTH, STAR_SIZE});
  engine::game_object* holder = node(*star, "list");
  ns_ui::stretch_over_parent(*holder);
  for (int i = 0; i < STAR_COUNT; ++i) {
    engine::game_object* item = node(*holder, ("star" + std::to_string(i)).c_str());
    // Stars are 22 wide on a step of 24, which leaves a gap of 2; star 3 starts at 72.
    ns_ui::pin_in_parent(*item, LEFT, {static_cast<float>(i) * STAR_SIZE, 0.0f}, {STAR_SIZE - 2.0f, STAR_SIZE - 2.0f});
    engine::image* img = image_of(*item, "img_star");
    ns_ui::stretch_over_parent(*img->owner());
    img->set_type(engine::image_type::filled);
    img->set_color(STAR_COLOR);
    item->add_component<star_item>();
  }
  // Added once the stars exist, because star_list collects them a single time.
  star->add_component<star_list>();
  engine::text* score = text_of(io_obj, "txt_score");
  // The number starts at 2 * 8 + 120 = 136, one gap after the last star's step.
  ns_ui::pin_in_parent(*score->owner(), LEFT, {2.0f * STAR_GAP + STARS_WIDTH, 0.0f}, {SCORE_WIDTH, STAR_SIZE});
  score->set_alignment(engine::text_anchor::middle_left);
  engine::text* none = text_of(io_obj, "txt_review");
  ns_ui::stretch_over_parent(*none->owner());
  none->set_text(lang_mgr::instance().get_text("REVIEW"));
  ns_ui::make_decoration(*star);
  io_obj.add_component<review>();
}

}  // namespace ns_hero_ui::obj_review
