/*
 * Fills the review rows, handles votes on them and builds the row template. make_items() wraps
 * each review in an item_data that the list keeps, and a row draws itself from that data in
 * refresh(). A vote changes the data first, then redraws the row from it and sends the new choice,
 * so the screen doesn't wait for the server. reset() has to come before a reload, since
 * make_items() only appends.
 */
#include "hero_screens/review/review_list.h"

#include <memory>

#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/ui_button.h"
#include "engine/ui_rect_transform.h"
#include "frame/game_info_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/util_mgr.h"
#include "hero_screens/hero_screen_texts.h"
#include "hero_screens/screen_nodes.h"
#include "heroes/hero_connect_mgr.h"
#include "ui/outside_text.h"
#include "ui/popup_templates.h"
#include "ui/ui_place.h"

namespace ns_hero_ui::review {

namespace {

// A missing child and a child without the component both give an empty reference, which the
// setters below treat as nothing to draw.
template <class T>
engine::ref<T> child(engine::game_object* in_root, const char* in_name) {
  engine::game_object* obj = in_root->find_child(in_name);
  return engine::ref<T>(obj ? obj->get_component<T>() : nullptr);
}

float alpha_for(bool in_is_chosen) { return in_is_chosen ? item::CHOSEN_ALPHA : 1.0f; }

}  // namespace

bool item::init() {
  // When the base refuses, the method leaves before the subscriptions, so no click handler is
  // attached.
  if (!ListView::ListViewItem<item_data>::init()) return false;
  txt_name_ = child<engine::text>(owner(), "txt_name");
  txt_date_ = child<engine::text>(owner(), "txt_date");
  txt_desc_ = child<engine::text>(owner(), "txt_desc");
  btn_like_ = child<btn_common>(owner(), "btn_like");
  btn_unlike_ = child<btn_common>(owner(), "btn_unlike");
  if (btn_like_) btn_like_->event_click.subscribe(this, &item::onLikeClick);
  if (btn_unlike_) btn_unlike_->event_click.subscribe(this, &item::onUnlikeClick);
  return true;
}

bool item::refresh() {
  if (!data()) return false;
  const ns_unit::hero::hero_review_data& review = data()->review_data();
  set_name(review);
  set_desc(review.desc());
  set_date(review.str_time());
  set_like_count(review.like_count());
  set_unlike_count(review.unlike_count());
  refresh_like_type(review);
  return true;
}

void item::set_name(const ns_unit::hero::hero_review_data& in_review) {
  if (!txt_name_) return;
  const std::string score = str_key("REVIEW_SCORE") + " " + std::to_string(in_review.score());
  // Only the name is escaped, because it comes from another player and is merged into text of the
  // game's own. For the name abc and a score of 4, the label reads abc, then in brackets the
  // REVIEW_SCORE text, a space and 4.
  txt_name_->set_text(str_fill("{0}({1})", {ns_ui::escape_outside_text(in_review.name()), score}));
}

void item::set_desc(std::string_view in_str) { ns_ui::set_outside_text(txt_desc_.get(), in_str); }

void item::set_date(std::string_view in_str) { ns_ui::set_outside_text(txt_date_.get(), in_str); }

void item::set_like_count(int32_t in_count) {
  if (btn_like_) btn_like_->set_text(util_mgr::instance().str_num(in_count));
}

void item::set_unlike_count(int32_t in_count) {
  if (btn_unlike_) btn_unlike_->set_text(util_mgr::instance().str_num(in_count));
}

void item::refresh_like_type(const ns_unit::hero::hero_review_data& in_review) {
  // Both buttons are set on each redraw, so the one given up returns to full alpha. With no choice
  // made, both stand at 1.
  if (btn_like_) btn_like_->set_alpha(alpha_for(in_review.my_like_type() == like_type::LIKE));
  if (btn_unlike_) btn_unlike_->set_alpha(alpha_for(in_review.my_like_type() == like_type::UNLIKE));
}

bool item::toggle_like(like_type in_kind) {
  if (!data()) return false;
  // A reference into the row's data, not a copy: the changed counts and choice must still be there
  // when the row is drawn again.
  ns_unit::hero::hero_review_data& review = data()->review_data();
  const like_type current = review.my_like_type();
  if (current == like_type::LIKE) review.set_like_count(review.like_count() - 1);
  if (current == like_type::UNLIKE) review.set_unlike_count(review.unlike_count() - 1);
  // With 10 likes, 3 unlikes and LIKE chosen, a tap on unlike first drops the likes to 9 and then
  // raises the unlikes to 4. A second tap on unlike drops them to 3 and, as the kind equals the
  // current one, leaves NONE.
  const like_type next = current == in_kind ? like_type::NONE : in_kind;
  if (next == like_type::LIKE) review.set_like_count(review.like_count() + 1);
  if (next == like_type::UNLIKE) review.set_unlike_count(review.unlike_count() + 1);
  review.set_my_like_type(next);
  refresh();
  // Sends the resulting choice, not the tapped button, so taking a vote back sends NONE.
  ns_unit::hero::hero_connect_mgr::instance().review_like_set(review.hero_index(), review.uid(),
                                                             static_cast<int32_t>(next));
  return true;
}

void item::onLikeClick() { on_vote(like_type::LIKE); }

void item::onUnlikeClick() { on_vote(like_type::UNLIKE); }

void item::on_vote(like_type in_kind) {
  // A tap that lands while the list is scrolling is not counted as a vote.
  if (!data() || game_info_mgr::instance().is_scrolling()) return;
  toggle_like(in_kind);
}

bool list::make_items(const ns_unit::hero::hero_review_list& in_list) {
  // Reviews may arrive before the list has woken, so it is set up here on demand, ahead of the
  // first added row.
  if (!did_init()) Init();
  if (in_list.empty()) return false;
  for (const auto& review : in_list) AddDataItem(std::make_shared<item_data>(review));
  // One update after the whole page, rather than one for each review.
  ViewUpdate(true);
  return true;
}

void list::reset() {
  if (!did_init()) Init();
  // The data goes first, then the position, and the update comes last so that it draws the empty
  // list from its start.
  RecycleAll();
  ScrollTo(0);
  ViewUpdate(true);
}

std::string list::last_item_time() const {
  const int count = data_count();
  // The string is passed on unchanged as the cursor for the next page, so it must stay in the
  // server's form.
  return count > 0 ? GetDataType(count - 1)->review_data().str_time() : std::string();
}

namespace {

constexpr float MARGIN = 12.0f;
constexpr engine::vec2 VOTE_SIZE{60.0f, 36.0f};

// The vote buttons side by side in the row's bottom right corner, the
// unlike one outermost.
void build_vote_button(engine::game_object& in_row, const char* in_name, int in_from_right) {
  engine::game_object* btn = ns_popup::build_label_button(in_row, in_name);
  btn_common::add_bound(*btn)->set_txt(btn->find_child("txt")->get_component<engine::text>());
  // Slot 0 lies 12 from the right edge and slot 1 lies 12 + 72 = 84 from it, which leaves a margin
  // between the two buttons.
  const float right = MARGIN + static_cast<float>(in_from_right) * (VOTE_SIZE.x + MARGIN);
  ns_ui::pin_in_parent(*btn, ns_ui::at::BOTTOM_RIGHT, {-right, MARGIN}, VOTE_SIZE);
}

// A text of the row, pinned; a decoration, so it takes no tap from a button.
void place_text(engine::game_object& in_row, const char* in_name, engine::vec2 in_anchor, engine::vec2 in_offset,
                engine::vec2 in_size) {
  engine::game_object* label = text_of(in_row, in_name)->owner();
  ns_ui::pin_in_parent(*label, in_anchor, in_offset, in_size);
  ns_ui::make_decoration(*label);
}

}  // namespace

// The name over the text at the left, the time at the top right, the votes
// under it, clear of the text.
int register_review_item_template() {
  return engine::register_template(list::ITEM_TEMPLATE, [](engine::game_object& in_root) {
    in_root.add_component<engine::rect_transform>()->set_size_delta({560.0f, 120.0f});
    place_text(in_root, "txt_name", ns_ui::at::TOP_LEFT, {MARGIN, -8.0f}, {340.0f, 30.0f});
    place_text(in_root, "txt_date", ns_ui::at::TOP_RIGHT, {-MARGIN, -8.0f}, {190.0f, 30.0f});
    // The text spans 12 to 412 across the 560 wide row. The like button's left edge is at 560 - 84
    // - 60 = 416, so widening the text by more than 4 would run it under the votes.
    place_text(in_root, "txt_desc", ns_ui::at::TOP_LEFT, {MARGIN, -42.0f}, {400.0f, 70.0f});
    build_vote_button(in_root, "btn_like", 1);
    build_vote_button(in_root, "btn_unlike", 0);
    // Added after the children, which item::init() looks up by name.
    in_root.add_component<item>();
  });
}

}  // namespace ns_hero_ui::review
