/*
 * Shows one comic in a popup and lets the player page through it. set_info reads the set and index
 * and starts the load; when that completes, the comic is created under the page area and opened at
 * its first page. Page clicks move the comic and then refresh the buttons from it, so the viewer
 * keeps no page number of its own. story_ is null until a load succeeds, which the methods that
 * use it have to allow for. Closing goes through hide, which raises event_end.
 */
#include "stories/comics/story_viewer.h"

#include <utility>

#include "engine/templates.h"
#include "engine/ui_button.h"
#include "frame/game_event_mgr.h"
#include "frame/game_mgr.h"
#include "frame/lang_mgr.h"
#include "stories/comics/story_mgr.h"
#include "stories/viewer_load.h"
#include "ui/popup_links.h"
#include "ui/popup_mgr.h"
#include "ui/popup_widgets.h"

namespace ns_story {
namespace {

using popup_index = ns_popup::popup_enum::index;

// Switches the whole object the component sits on. Null is accepted, so a template without one of
// the buttons still works.
void set_shown(engine::component* in_part, bool in_is_shown) {
  if (in_part) in_part->owner()->set_active(in_is_shown);
}

void set_shown(engine::game_object* in_part, bool in_is_shown) {
  if (in_part) in_part->set_active(in_is_shown);
}

}  // namespace

void story_viewer::init() {
  img_transform_ = owner()->find_child(IMG_TRANSFORM);
  btn_prev_ = ns_popup::find_widget<btn_arrow>(owner(), "btn_prev", TAG);
  btn_next_ = ns_popup::find_widget<btn_arrow>(owner(), "btn_next", TAG);
  btn_skip_ = owner()->find_child("btn_skip");
  btn_start_ = owner()->find_child("btn_start");
  const std::pair<const char*, void (story_viewer::*)()> clicks[] = {{"btn_prev", &story_viewer::onPrevClick},
                                                                      {"btn_next", &story_viewer::onNextClick},
                                                                      {"btn_skip", &story_viewer::onSkipClick},
                                                                      {"btn_start", &story_viewer::onStartClick}};
  // The handler is copied into each closure, because the table is a local that is gone when a
  // click arrives.
  for (const auto& [name, handler] : clicks)
    if (auto* btn = ns_popup::find_widget<engine::button>(owner(), name, TAG))
      btn->add_on_click([this, handler = handler] { (this->*handler)(); });
}

bool story_viewer::add_event() {
  if (!popup::add_event()) return false;
  listen(game_event_mgr::instance().event_skip_confirm, this, &story_viewer::onSkipConfirm);
  return true;
}

bool story_viewer::remove_event() { return popup::remove_event(); }

bool story_viewer::set_info(const obj_list& in_obj_list) {
  story_enum::type type = story_enum::ZV;
  int32_t index = 0;
  if (!viewer_load::take_params(in_obj_list, type, index)) return false;
  // Without a comic the viewer still shows, empty, so the player can leave.
  load_story(type, index);
  return true;
}

bool story_viewer::load_story(story_enum::type in_type, int32_t in_story_index) {
  return viewer_load::load(TAG, story_mgr::instance().get_path_of(in_type, in_story_index), this,
                           [this](const std::string& in_path) { onStoryLoadComplete(in_path); });
}

void story_viewer::onStoryLoadComplete(const std::string& in_path) {
  if (!img_transform_) return;
  // The old comic goes first, so two never share the page area. If the new one can't be made, the
  // area stays empty.
  dispose_story();
  engine::game_object* made = engine::instantiate(in_path, img_transform_.get());
  story_ = made ? made->get_component<story_img>() : nullptr;
  if (!story_) return;
  // Has to come before the refresh. A new story_img has index -1, which is neither the first nor
  // the last page, so the buttons would be set as for a middle page.
  story_->set_page(0);
  refresh();
}

bool story_viewer::refresh() {
  refresh_btn_state();
  refresh_page();
  return true;
}

void story_viewer::refresh_btn_state() {
  const story_img* comic = story_.get();
  if (!comic) return;
  bool prev = false, next = false, start = false, skip = false;
  // Tested first because a single page is both first and last; it also catches a comic without
  // pages (0) or without a list (-1), which then offers only start. With four pages, index 0 shows
  // next and skip, 1 and 2 show prev, next and skip, and 3 shows prev and start.
  if (comic->page_count() <= 1) {
    start = true;
  } else if (comic->is_first_page()) {
    next = skip = true;
  } else if (comic->is_last_page()) {
    prev = start = true;
  } else {
    prev = next = skip = true;
  }
  set_shown(btn_prev_.get(), prev);
  set_shown(btn_next_.get(), next);
  set_shown(btn_start_.get(), start);
  set_shown(btn_skip_.get(), skip);
  // The one of skip and start that shows stands centred.
  place_shown_rows();
}

void story_viewer::refresh_page() {
  const story_img* comic = story_.get();
  if (!comic) return;
  // The index counts from 0 and the labels from 1. On index 2, the third page, the arrows read 2
  // and 4. At either end one label names a page that doesn't exist, but refresh_btn_state has
  // hidden that arrow.
  if (btn_prev_) btn_prev_->set_text(std::to_string(comic->current_index()));
  if (btn_next_) btn_next_->set_text(std::to_string(comic->current_index() + 2));
}

bool story_viewer::dispose_story() {
  if (!story_) return false;
  // Destroys the comic's root object and not just the component, so the pages go with it. Clearing
  // story_ makes a second call answer false.
  engine::destroy(story_->owner());
  story_ = nullptr;
  return true;
}

// The gate for the button handlers, called once in each because an accepted click also plays the
// sound.
bool story_viewer::take_click() const {
  if (did_click()) return false;
  ns_popup::links::play_click_sound();
  return true;
}

void story_viewer::onPrevClick() {
  // take_click is asked first, so a click sounds even when no comic is loaded.
  if (!take_click() || !story_) return;
  if (story_->current_index() > 0) story_->prev_page();
  refresh();
}

void story_viewer::onNextClick() {
  if (!take_click() || !story_) return;
  story_->next_page();
  refresh();
}

void story_viewer::onSkipClick() {
  if (!take_click()) return;
  const lang_mgr& lang = lang_mgr::instance();
  logic::enums::callback_with_obj on_ok;
  on_ok.subscribe(this, &story_viewer::onSkipConfirmed);
  ns_popup::popup_mgr::instance().show_common_confirm_popup(lang.get_text("STORY"), lang.get_text("SKIP_CONFIRM"),
                                                            on_ok, nullptr, {}, nullptr, lang.get_text("CONFIRM"),
                                                            true);
}

void story_viewer::onStartClick() {
  if (!take_click()) return;
  hide(true);
}

// Closes at once, without the click sound or the question that onSkipClick asks.
void story_viewer::onSkip() {
  if (!did_click()) hide(true);
}

void story_viewer::onSkipConfirm() {
  ns_popup::popup_mgr& popups = ns_popup::popup_mgr::instance();
  // The event works as a toggle: it opens the question, or closes it when it is already up. The
  // return keeps it from being opened again at once.
  if (popups.is_show(popup_index::COMMON_CONFIRM_POPUP)) {
    popups.hide(popup_index::COMMON_CONFIRM_POPUP, true);
    return;
  }
  onSkipClick();
}

bool story_viewer::hide(bool in_use_tween) {
  story_mgr& stories = story_mgr::instance();
  // Raised before the base class starts to close the popup, and only when someone listens.
  if (!stories.event_end.empty()) stories.dispatch_end();
  return popup::hide(in_use_tween);
}

void story_viewer::dispose() {
  popup::dispose();
  // The comic is released before the collection below, so that its memory can be part of what is
  // freed.
  dispose_story();
  game_mgr::instance().gc_collect();
}

}  // namespace ns_story
