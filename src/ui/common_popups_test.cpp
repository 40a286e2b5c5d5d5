/*
 * Opens real popups through the popup manager, steps the app through loading and fading, and
 * checks which callbacks ran. The first fixture covers the common dialogs and the exit question,
 * with counters standing in for the callers' callbacks. The second covers toasts, where the timing
 * of a request decides whether it is shown, replaces another or is dropped. The step counts
 * matter: a popup exists after two steps here, and twelve more see a fade through.
 */
#include <gtest/gtest.h>

#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/ui_button.h"
#include "ui/common_confirm_popup.h"
#include "ui/common_popup.h"
#include "ui/exit_confirm.h"
#include "ui/notice.h"
#include "ui/notice_mgr.h"
#include "ui/popup_test_support.h"

namespace popup_test {
namespace {

// Counts its calls; subscribed as the popups' callbacks.
struct counter {
  void hit(const obj_list&) { ++count; }
  void hit_plain() { ++count; }
  int count = 0;
};

// The callback keeps the counter's address, so the counter has to outlive the popup that may call
// it.
logic::enums::callback_with_obj callback_of(counter& in_counter) {
  logic::enums::callback_with_obj cb;
  cb.subscribe(&in_counter, &counter::hit);
  return cb;
}

// Dereferences the child without a check, so the name must exist in the popup's template.
engine::button* button_of(ns_popup::popup* in_popup, const char* in_name) {
  return in_popup->owner()->find_child(in_name)->get_component<engine::button>();
}

class common_popups_test : public popup_fixture {
 protected:
  // An index other than COMMON_POPUP opens the confirm popup, which the final get_item finds only
  // if the index matches.
  ns_popup::popup* open_common(index in_index, bool in_with_cancel) {
    ns_popup::popup_mgr& m = mgr();
    logic::enums::callback_with_obj none;
    // The conditional makes a temporary, and binding it to a const reference keeps it alive until
    // the function returns.
    const auto& cancel = in_with_cancel ? callback_of(cancel_) : none;
    if (in_index == index::COMMON_POPUP)
      EXPECT_TRUE(m.show_common_popup("t", "d", callback_of(ok_), nullptr, cancel, nullptr, true, false));
    else
      EXPECT_TRUE(m.show_common_confirm_popup("t", "d", callback_of(ok_), nullptr, cancel, nullptr, "", true));
    // Two steps bring the template and the popup; the other twelve finish the fade-in, during
    // which presses are ignored.
    step(2 + 12);
    return m.get_item(in_index);
  }
  counter ok_;
  counter cancel_;
};

// How each dialog was closed, and which callback that must run exactly once.
TEST_F(common_popups_test, every_close_runs_at_most_one_callback_once) {
  struct row {
    const char* name;
    index popup;
    bool with_cancel;
    void (*close)(ns_popup::popup*);
    int ok;
    int cancel;
  };
  // The two numbers that end a row are the expected ok and cancel counts. Closing a two-button
  // popup without Yes or No gives 0 and 0, while the confirm popup reports a cancel for the same
  // close.
  const row rows[] = {
      {"one button, OK", index::COMMON_POPUP, false, [](ns_popup::popup* p) { button_of(p, "btn_yes")->click(); }, 1, 0},
      {"one button, background", index::COMMON_POPUP, false,
       [](ns_popup::popup* p) { p->on_pointer_click(p->owner(), p->owner()); }, 1, 0},
      {"one button, back key or code", index::COMMON_POPUP, false,
       [](ns_popup::popup*) { ns_popup::popup_mgr::instance().hide(index::COMMON_POPUP, true); }, 1, 0},
      {"two buttons, No", index::COMMON_POPUP, true, [](ns_popup::popup* p) { button_of(p, "btn_no")->click(); }, 0, 1},
      {"two buttons, close", index::COMMON_POPUP, true, [](ns_popup::popup* p) { p->onCloseClick(); }, 0, 0},
      {"two buttons, background ignored then code", index::COMMON_POPUP, true,
       [](ns_popup::popup* p) {
         p->on_pointer_click(p->owner(), p->owner());
         // did_click still being false shows that the tap on the background started no close, so
         // the hide that follows is the one that counts.
         EXPECT_FALSE(p->did_click());
         p->hide(true);
       },
       0, 0},
      {"confirm, confirm", index::COMMON_CONFIRM_POPUP, true,
       [](ns_popup::popup* p) { button_of(p, "btn_confirm")->click(); }, 1, 0},
      {"confirm, back key", index::COMMON_CONFIRM_POPUP, true,
       [](ns_popup::popup*) { ns_popup::popup_mgr::instance().hide(index::COMMON_CONFIRM_POPUP, true); }, 0, 1},
      {"confirm, close", index::COMMON_CONFIRM_POPUP, true, [](ns_popup::popup* p) { p->onCloseClick(); }, 0, 1},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    // The counters belong to the fixture and would otherwise carry over from one row to the next.
    ok_.count = cancel_.count = 0;
    ns_popup::popup* p = open_common(r.popup, r.with_cancel);
    ASSERT_NE(p, nullptr);
    r.close(p);
    // A second press while it fades out does nothing.
    if (p->did_click()) p->onCloseClick();
    // Lets the fade-out end, as the popup counts as shown until then.
    step(12);
    EXPECT_FALSE(mgr().is_show(r.popup));
    EXPECT_EQ(ok_.count, r.ok);
    EXPECT_EQ(cancel_.count, r.cancel);
  }
}

TEST_F(common_popups_test, buttons_do_nothing_during_the_fade_in_and_texts_are_refused_when_empty) {
  // An empty message is refused at once, before a popup is made.
  EXPECT_FALSE(mgr().show_common_popup("title", ""));
  ASSERT_TRUE(mgr().show_common_popup("t", "d", callback_of(ok_), nullptr, {}, nullptr, true, false));
  // Just enough for the popup to exist while it is still fading in; did_click is already true
  // then, which is what blocks the press on Yes.
  step(2);
  ns_popup::popup* p = mgr().get_item(index::COMMON_POPUP);
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(p->did_click());
  button_of(p, "btn_yes")->click();
  EXPECT_EQ(ok_.count, 0);
  EXPECT_TRUE(mgr().is_show(index::COMMON_POPUP));
}

TEST_F(common_popups_test, exit_confirm_needs_a_yes_and_any_close_lifts_the_pause) {
  // The fourth entry, the yes callback, has no subscriber, and that is what gets this question
  // refused.
  const std::any no_yes[] = {std::string("t"), std::string("q"), std::string("y"), logic::enums::callback{},
                             logic::enums::callback{}};
  ASSERT_TRUE(mgr().show_using_params(index::EXIT_CONFIRM, no_yes));  // refused only once it is made
  step(2);
  EXPECT_FALSE(mgr().is_show(index::EXIT_CONFIRM));
  counter yes;
  logic::enums::callback cb;
  cb.subscribe(&yes, &counter::hit_plain);
  const std::any params[] = {std::string("t"), std::string("q"), std::string("y"), cb, logic::enums::callback{}};
  // The pause is set by hand here so that the test can see the close lift it.
  ns_popup::links::set_pause(true);
  ASSERT_TRUE(mgr().show_using_params(index::EXIT_CONFIRM, params));
  step();  // the template arrives; paused, so no fade-in
  ns_popup::popup* p = mgr().get_item(index::EXIT_CONFIRM);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(mgr().last_showing_index(), index::EXIT_CONFIRM);
  // The key is held for one step so that the popup's update sees it, then released so that it does
  // not reach later steps.
  engine::input::feed_key(engine::key_code::enter, true);
  step();
  engine::input::feed_key(engine::key_code::enter, false);
  EXPECT_EQ(yes.count, 1);
  // Checked before the fade-out steps: the pause ends with the answer, not when the popup has
  // vanished.
  EXPECT_FALSE(ns_popup::links::is_pause());
  step(12);
  EXPECT_FALSE(mgr().is_show(index::EXIT_CONFIRM));
}

TEST_F(common_popups_test, the_quit_question_toggles) {
  ASSERT_TRUE(exit_confirm::toggle_quit_question());
  step(2 + 12);
  ASSERT_TRUE(mgr().is_show(index::EXIT_CONFIRM));
  // The same call closes the question because it is already on screen.
  ASSERT_TRUE(exit_confirm::toggle_quit_question());
  step(12);
  EXPECT_FALSE(mgr().is_show(index::EXIT_CONFIRM));
}

class notice_test : public popup_fixture {
 protected:
  static std::string shown_text() {
    ns_popup::popup* p = mgr().get_item(index::NOTICE);
    // The placeholder makes a comparison fail with a readable text when there is no toast, instead
    // of dereferencing null.
    return p ? p->owner()->find_child("txt")->get_component<engine::text>()->get_text() : std::string("<none>");
  }
  ns_notice::notice_mgr& notices() { return ns_notice::notice_mgr::instance(); }
};

TEST_F(notice_test, a_new_toast_takes_over_the_one_on_screen) {
  ASSERT_TRUE(notices().show_notice("first"));
  // An empty text is refused and leaves the first toast's request as it was.
  EXPECT_FALSE(notices().show_notice(""));
  step(2);
  ns_popup::popup* first = mgr().get_item(index::NOTICE);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(shown_text(), "first");
  EXPECT_TRUE(mgr().showing_index_list().empty());  // never in the back list
  EXPECT_FALSE(mgr().is_show_anything());
  step(60);  // one of its two seconds has gone
  ASSERT_TRUE(notices().show_error_notice_using_str("second"));
  step();
  // The same popup object is reused, with its text replaced and its time started again.
  EXPECT_EQ(mgr().get_item(index::NOTICE), first);
  EXPECT_EQ(shown_text(), "second");
  step(90);  // past the first toast's end: the second's time counts anew
  EXPECT_TRUE(mgr().is_show(index::NOTICE));
  // The second toast has now had 1 + 90 + 40 = 131 steps, past its two seconds of 120, and the
  // last 12 cover the fade-out.
  step(40 + 12);
  EXPECT_FALSE(mgr().is_show(index::NOTICE));
}

TEST_F(notice_test, toasts_asked_for_while_the_template_loads_are_dropped_and_templateless_ones_show_nothing) {
  ASSERT_TRUE(notices().show_notice("a"));
  // One step is too few for the template to arrive, so the request for "b" falls into the loading
  // time and is lost, not queued.
  step();
  EXPECT_FALSE(notices().show_notice("b"));
  step();
  EXPECT_EQ(shown_text(), "a");
  EXPECT_FALSE(notices().show_notice_mission_complete("m", 1, false, "", 1.0f));
  EXPECT_FALSE(notices().show_notice_with_talk_img("m", "pic", false, ns_notice::notice_enum::LEFT, "", 1.0f));
  // Ends the toast early; twelve steps are far fewer than its two seconds, so the time running out
  // cannot explain its absence.
  EXPECT_TRUE(notices().hide_notice());
  step(12);
  EXPECT_FALSE(mgr().is_show(index::NOTICE));
}

}  // namespace
}  // namespace popup_test
