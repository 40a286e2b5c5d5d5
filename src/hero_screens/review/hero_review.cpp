/*
 * Builds the popup's template and then drives it for one shown hero, held as hero_index_. A valid
 * index from set_info or the select root event leads to refresh(), which clears the view and asks
 * hero_connect_mgr for the first page and the average. The answers come back later as hero manager
 * events and are dropped when they belong to a hero no longer shown. Scrolling can request a
 * further page, with the time of the last loaded review as the cursor. After a post completes, the
 * list is emptied and loaded again from its first page.
 */
#include "hero_screens/review/hero_review.h"

#include <cmath>
#include <cstdio>

#include "arena/modes/list_paging.h"
#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "frame/lang_mgr.h"
#include "frame/sound_helper.h"
#include "hero_screens/hero_cell.h"
#include "hero_screens/hero_screen_texts.h"
#include "hero_screens/screen_nodes.h"
#include "heroes/hero_connect_mgr.h"
#include "heroes/hero_mgr.h"
#include "ui/dropdown_list.h"
#include "ui/notice_mgr.h"
#include "ui/part_looks.h"
#include "ui/popup_place.h"
#include "ui/popup_templates.h"
#include "ui/popup_widgets.h"
#include "ui/ui_place.h"

namespace ns_hero_ui::review {

namespace {

using ns_unit::hero::hero_connect_mgr;
using ns_unit::hero::hero_mgr;

// One decimal, halves to even, as the average is kept.
std::string str_score(float in_score) {
  char out[32];
  // Scaling by ten, rounding and scaling back fixes the decimal before formatting: 4.25 becomes
  // 42.5, then 42, and prints as "4.2", while 4.75 becomes 47.5, then 48, and prints as "4.8".
  std::snprintf(out, sizeof(out), "%.1f", std::nearbyint(static_cast<double>(in_score) * 10.0) / 10.0);
  return out;
}

}  // namespace

// ---- input_score -------------------------------------------------------------

void input_score::init() {
  // A filled dropdown_ marks the setup as done, so calling init() again, by hand or through
  // awake(), adds no second click handler. Two handlers would toggle the list twice for one tap.
  if (dropdown_) return;
  dropdown_ = engine::ref<engine::dropdown>(owner()->get_component<engine::dropdown>());
  if (auto* btn = owner()->get_component<engine::button>()) btn->add_on_click([this] { onClick(); });
}

void input_score::onClick() {
  if (engine::dropdown* drop = dropdown_.get()) ns_ui::toggle_list(*drop);
}

// ---- hero_review -------------------------------------------------------------

void hero_review::init() {
  // Each lookup may come back empty, so the methods below test a widget before using it and the
  // popup still works with a child absent.
  input_review_ = ns_popup::find_widget<ns_ui::input_field>(owner(), "input_review", TAG);
  drop_score_ = ns_popup::find_widget<engine::dropdown>(owner(), "drop_score", TAG);
  txt_name_ = ns_popup::find_widget<engine::text>(owner(), "txt_name", TAG);
  txt_score_ = ns_popup::find_widget<engine::text>(owner(), "txt_score", TAG);
  pic_ = ns_popup::find_widget<ns_pic::pic_hero>(owner(), "pic", TAG);
  list_ = ns_popup::find_widget<list>(owner(), "list", TAG);
  hero_list_ = ns_popup::find_widget<manage::hero_list::hero_list>(owner(), "hero_list", TAG);
  // The popup takes its parameters before its widgets wake.
  if (list* rows = list_.get(); rows && !rows->did_init()) rows->Init();
  if (hero_list_) hero_list_->init();
  if (engine::game_object* obj = owner()->find_child("btn_close"))
    if (auto* btn = obj->get_component<engine::button>()) btn->add_on_click([this] { onCloseClick(); });
  if (engine::game_object* obj = owner()->find_child("btn_send"))
    if (auto* btn = obj->get_component<engine::button>()) btn->add_on_click([this] { onSendClick(); });
}

// Must run after init(), since the paging listener is attached to the list found there; without a
// list the popup simply gets no paging. When the base refuses, nothing is listened to.
bool hero_review::add_event() {
  if (!popup::add_event()) return false;
  hero_mgr& heroes = hero_mgr::instance();
  listen(heroes.event_review_set_complete, this, &hero_review::onReviewSetComplete);
  listen(heroes.event_review_score_refresh, this, &hero_review::onReviewScoreRefresh);
  listen(heroes.event_review_refresh, this, &hero_review::onReviewRefresh);
  listen(heroes.event_select_root, this, &hero_review::onSelectRoot);
  if (list* rows = list_.get()) listen(rows->event_first_item_changed, this, &hero_review::onListFirstItemChanged);
  return true;
}

bool hero_review::remove_event() { return popup::remove_event(); }

// The first parameter is the hero's index. An absent or empty parameter list leaves the previous
// hero in place, while a negative index is stored and makes refresh() refuse as well.
bool hero_review::set_info(const obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->empty()) return false;
  hero_index_ = hero_at(in_obj_list, 0);
  if (hero_index_ < 0) return false;
  return refresh();
}

bool hero_review::refresh() {
  if (hero_index_ < 0) return false;
  // The old rows go before the queries are sent, because an arriving page is appended to whatever
  // the list holds.
  list_reset();
  set_pic();
  set_name();
  // Zero hides the label until this hero's average arrives, so the previous hero's score is not
  // seen beside the new name.
  set_score(0.0f);
  send_basic_query();
  hero_mgr::instance().dispatch_select(hero());
  return true;
}

bool hero_review::set_pic() {
  return set_hero_cell_pic(pic_.get(), hero_index_, -1, ns_team::team_enum::MY_TEAM, true);
}

bool hero_review::set_name() {
  if (!txt_name_) return false;
  txt_name_->set_text(hero_mgr::instance().str_name_with_job(hero_index_));
  return true;
}

bool hero_review::set_score(float in_score) {
  engine::text* label = txt_score_.get();
  if (!label) return false;
  // The lowest score that can be posted is 1, so an average below that means there is none to
  // show. The label is switched on again here once a real average comes.
  const bool is_shown = in_score >= 1.0f;
  if (is_shown) label->set_text(str_key("REVIEW_SCORE_AVG", {str_score(in_score)}));
  label->owner()->set_active(is_shown);
  return is_shown;
}

void hero_review::list_reset() {
  if (list* rows = list_.get()) rows->reset();
}

void hero_review::send_basic_query() {
  hero_connect_mgr& connect = hero_connect_mgr::instance();
  // The first page goes out with true and the fixed first page marker; later pages, asked for in
  // onListFirstItemChanged, go out with false and a review's time.
  connect.review_get(hero(), true, hero_connect_mgr::REVIEW_FIRST_PAGE);
  connect.review_score_get(hero());
}

int32_t hero_review::score() const {
  const engine::dropdown* drop = drop_score_.get();
  if (!drop) return -1;
  const int position = drop->value();
  // The position is checked against the dropdown's real options as well as the constant, so a list
  // with fewer options can't yield a score for a missing one.
  if (position < 0 || position >= input_score::OPTION_COUNT || position >= drop->option_count()) return -1;
  // The options run from high to low: position 0 gives 5 - 0 = 5 and position 4 gives 5 - 4 = 1.
  return input_score::OPTION_COUNT - position;
}

std::string hero_review::str_review() const { return input_review_ ? input_review_->text() : std::string(); }

void hero_review::onSendClick() {
  if (did_click() || !input_review_) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  ns_notice::notice_mgr& notices = ns_notice::notice_mgr::instance();
  // Ownership is checked first, then the score, then the text, and the first failure shows its
  // notice and stops. The typed text stays in the field on all of these exits.
  if (!owned_hero(hero_index_)) {
    notices.show_error_notice("HERO_REVIEW_NOT_HAVE");
    return;
  }
  const int32_t points = score();
  if (points < 1) {
    notices.show_error_notice("");
    return;
  }
  const std::string text = str_review();
  if (text.empty()) {
    notices.show_error_notice("CHAT_INPUT_HELP");
    return;
  }
  hero_connect_mgr::instance().review_set(hero(), points, text);
  // The field is emptied as soon as the request is handed over, without waiting for
  // onReviewSetComplete.
  input_review_->clear();
}

void hero_review::onReviewRefresh(ns_unit::hero::hero_enum::index in_hero,
                                  const ns_unit::hero::hero_review_list* in_list) {
  // An answer can arrive after the player has switched heroes; comparing the index keeps its
  // reviews out of the other hero's list.
  if (static_cast<int32_t>(in_hero) != hero_index_ || !in_list) return;
  if (list* rows = list_.get()) rows->make_items(*in_list);
}

void hero_review::onReviewScoreRefresh(ns_unit::hero::hero_enum::index in_hero, float in_score) {
  if (static_cast<int32_t>(in_hero) == hero_index_) set_score(in_score);
}

void hero_review::onReviewSetComplete() {
  // Reloading appends the first page, so the old rows have to go first or they would appear twice.
  // Picture and name belong to the same hero and are left alone.
  list_reset();
  send_basic_query();
  ns_notice::notice_mgr& notices = ns_notice::notice_mgr::instance();
  notices.show_notice(lang_mgr::instance().get_text("REVIEW_COMPLETE"), ns_notice::notice_mgr::WHITE, false, 2.0f,
                      true);
}

void hero_review::onSelectRoot(ns_unit::hero::hero_enum::index in_hero) {
  // A negative index is ignored before the assignment, so the popup keeps showing its current
  // hero.
  if (static_cast<int32_t>(in_hero) < 0) return;
  hero_index_ = static_cast<int32_t>(in_hero);
  refresh();
}

void hero_review::onListFirstItemChanged(int in_first, int in_last) {
  const list* rows = list_.get();
  if (!rows || !ns_modes::wants_next_page(in_first, in_last, rows->data_count())) return;
  // Read from the last row, so each appended page moves the cursor on. An empty list gives an
  // empty time, and then nothing is requested.
  const std::string time = rows->last_item_time();
  if (!time.empty()) hero_connect_mgr::instance().review_get(hero(), false, time);
}

// ---- template ----------------------------------------------------------------

namespace {

// The order is tied to score(), which computes 5 minus the position and never reads these texts.
// Change both together.
constexpr const char* SCORE_OPTIONS[input_score::OPTION_COUNT] = {"5", "4", "3", "2", "1"};

void build_score_chooser(engine::game_object& in_root) {
  engine::game_object* obj = ns_popup::build_label_button(in_root, "drop_score");
  auto* drop = obj->add_component<engine::dropdown>();
  for (const char* option : SCORE_OPTIONS) drop->add_option(option);
  // The caption is assigned before the refresh so that the refresh has a label to write the
  // current option to.
  drop->set_caption_text(obj->find_child("txt")->get_component<engine::text>());
  drop->refresh_shown_value();
  ns_ui::make_tappable_dropdown(*obj);
  // input_score looks for the dropdown on its own object, so it is added after the dropdown.
  obj->add_component<input_score>();
}

// The hero list down the panel's left side; the hero, the reviews, the
// field and the buttons in the column beside it, so the list covers none of them.
void place_hero_review(engine::game_object& io_root) {
  constexpr float PAD = 10.0f;
  constexpr float SORT_HEIGHT = 48.0f;
  constexpr engine::vec2 HERO_LIST{140.0f, ns_popup::PANEL_SIZE.y - 2.0f * PAD};
  // The right column starts at 140 + 20 = 160 and ends PAD short of the panel's right edge.
  constexpr float X = HERO_LIST.x + 2.0f * PAD;
  constexpr float WIDTH = ns_popup::PANEL_SIZE.x - X - PAD;
  constexpr engine::vec2 BUTTON{160.0f, 40.0f};
  const auto place = [&io_root](const char* in_name, float in_x, float in_top, engine::vec2 in_size) {
    if (engine::game_object* obj = io_root.find_child(in_name)) ns_popup::place_on_panel(*obj, in_x, in_top, in_size);
  };
  place("hero_list", PAD, PAD, HERO_LIST);
  // The list inside hero_list starts 48 below its top, leaving that strip for the sorting control,
  // and is 20 narrower than its parent.
  if (engine::game_object* rows = io_root.find_child("hero_list/list"))
    ns_ui::pin_in_parent(*rows, ns_ui::at::TOP, {0.0f, -SORT_HEIGHT}, {HERO_LIST.x - 20.0f, HERO_LIST.y - SORT_HEIGHT});
  place("pic", X, PAD, {100.0f, 100.0f});
  place("txt_name", X + 110.0f, PAD + 10.0f, {WIDTH - 110.0f, 36.0f});
  place("txt_score", X + 110.0f, PAD + 54.0f, {WIDTH - 110.0f, 30.0f});
  // Tops are measured downwards: the picture ends at 110, the reviews take 120 to 320 and the
  // field 330 to 390. A change to one height has to move those below it.
  place("list", X, 120.0f, {WIDTH, 200.0f});
  place("input_review", X, 330.0f, {WIDTH, 60.0f});
  const float bottom = ns_popup::PANEL_SIZE.y - PAD - BUTTON.y;
  place("drop_score", X, bottom, BUTTON);
  place("btn_send", X + BUTTON.x + PAD, bottom, BUTTON);
  place("btn_close", X + WIDTH - BUTTON.x, bottom, BUTTON);
}

void build_hero_review(engine::game_object& in_root) {
  ns_popup::build_popup_root(in_root);
  build_hero_pic(in_root, false);
  text_of(in_root, "txt_name");
  text_of(in_root, "txt_score");
  node(in_root, "list")->add_component<list>()->templates = {std::string(list::ITEM_TEMPLATE)};
  manage::hero_list::build_hero_list(*node(in_root, "hero_list"));
  build_score_chooser(in_root);
  // The field's box takes the tap that focuses it; its text shows the typing.
  ns_popup::build_input<ns_ui::input_field>(in_root, "input_review");
  button_of(in_root, "btn_send");
  button_of(in_root, "btn_close");
  // Placing finds the children by name and skips absent ones, so it comes after all of them are
  // built. The popup component follows last, with its children ready for init() to find.
  place_hero_review(in_root);
  in_root.add_component<hero_review>();
}

}  // namespace

int register_hero_review_template() {
  static constexpr ns_popup::popup_builder_row BUILDERS[] = {
      {ns_popup::popup_enum::index::HERO_REVIEW, build_hero_review}};
  // The popup's list creates its rows from the item template, so both registrations belong
  // together. C++ doesn't fix which operand of the sum runs first, so neither may depend on the
  // other.
  return register_review_item_template() + ns_popup::register_popup_builders(BUILDERS);
}

}  // namespace ns_hero_ui::review
