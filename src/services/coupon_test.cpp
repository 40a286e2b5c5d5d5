/*
 * Drives the coupon popup through the services fixture, from typed text to the request sent and
 * the toast or popup that follows. The tests queue work by clicking, let drain carry it out, and
 * then look at the requests sent and at what is on screen. The last test leaves the popup out and
 * calls several managers directly, with the session's transport taken away.
 */
#include "network/user_account_links.h"
#include "services/coupon_connect_mgr.h"
#include "services/coupon_use.h"
#include "services/services_test_fixture.h"

namespace {

using services_test::index;

class coupon : public services_test::services_fixture {
 protected:
  // The clipboard hook sits in a singleton that outlives the test, so it is cleared here or a
  // later test would paste this one's text.
  void TearDown() override {
    ns_network::user_account_links::instance().clipboard = nullptr;
    services_fixture::TearDown();
  }
  // Gives null when the popup is refused or is of another type, which is why the tests assert on
  // it before going on.
  ns_coupon::coupon_use* open() {
    if (!mgr().show(index::COUPON_USE, nullptr)) return nullptr;
    step(20);  // past the fade-in
    return dynamic_cast<ns_coupon::coupon_use*>(mgr().get_item(index::COUPON_USE));
  }
  static void type(ns_coupon::coupon_use& io_popup, const std::string& in_text) {
    io_popup.owner()->find_child("input_coupon")->get_component<engine::input_field>()->set_text(in_text);
  }
};

TEST_F(coupon, only_sixteen_characters_are_sent_as_typed) {
  ns_coupon::coupon_use* popup = open();
  ASSERT_NE(popup, nullptr);
  // 15 and 17 characters, one to each side of the accepted length.
  for (const char* code : {"ABCDEFGHIJKLMNO", "ABCDEFGHIJKLMNOPQ"}) {
    type(*popup, code);
    popup->onConfirmClick();
    EXPECT_EQ(toast(), text("COUPON_ERROR_LENGTH")) << code;
  }
  // Drained first, so that a request still queued would show up in the check below.
  drain();
  EXPECT_TRUE(sent("coupon_use_req").empty());
  // Characters, not bytes: sixteen letters of two bytes each are a code.
  EXPECT_EQ(ns_coupon::coupon_use::char_count("\xC3\xA9\xC3\xA9"), 2u);
  // Sixteen characters only when the leading space counts, so trimming anywhere would fail the
  // length check or change the value sent.
  type(*popup, " BCDEFGHIJKLMNOP");
  popup->onConfirmClick();
  EXPECT_TRUE(popup->is_waiting());
  popup->onConfirmClick();  // a second confirm while the first waits does nothing
  drain();
  const auto uses = sent("coupon_use_req");
  ASSERT_EQ(uses.size(), 1u);
  EXPECT_EQ(value(uses[0], "coupon"), " BCDEFGHIJKLMNOP");
  EXPECT_FALSE(popup->is_waiting());  // the answer's click reset
}

TEST_F(coupon, each_refusal_is_its_own_red_toast_and_the_popup_stays) {
  ns_coupon::coupon_use* popup = open();
  ASSERT_NE(popup, nullptr);
  // 2 and 3 share one text, and 9 stands for the codes without a text of their own.
  const struct {
    const char* result;
    const char* key;
  } cases[] = {{"2", "COUPON_ERROR_NOT_EXIST_COUPON"}, {"3", "COUPON_ERROR_NOT_EXIST_COUPON"},
               {"4", "COUPON_ERROR_DATE_OVER"},        {"5", "COUPON_ERROR_ALREADY_USED"},
               {"6", "COUPON_ERROR_ALREADY_USED_TYPE"}, {"9", "ERROR_NONE"}};
  type(*popup, "ABCDEFGHIJKLMNOP");
  for (const auto& c : cases) {
    // Set before the click, so that this confirm's request meets this result.
    script("coupon_use_req", std::string("0|") + c.result);
    popup->onConfirmClick();
    drain();
    EXPECT_EQ(toast(), text(c.key)) << c.result;
    EXPECT_TRUE(mgr().is_show(index::COUPON_USE));
  }
  // Six requests also show that each refusal ended the waiting; otherwise the later confirms would
  // have been dropped.
  EXPECT_EQ(sent("coupon_use_req").size(), 6u);
  EXPECT_TRUE(sent("message_box_count_get_req").empty());
}

TEST_F(coupon, a_success_asks_for_the_mail_count_and_leads_to_the_mail_box) {
  ns_coupon::coupon_use* popup = open();
  ASSERT_NE(popup, nullptr);
  // The pasted text has exactly 16 characters, so the confirm passes the length check.
  ns_network::user_account_links::instance().clipboard = [] { return std::string("PASTEDCODE123456"); };
  popup->onPasteClick();
  popup->onConfirmClick();
  drain();
  EXPECT_EQ(sent("message_box_count_get_req").size(), 1u);
  EXPECT_EQ(ns_message_box::message_box_info_mgr::instance().alarm_count(), 3);
  ASSERT_TRUE(mgr().is_show(index::COMMON_CONFIRM_POPUP));
  // Called directly in place of a click on the success popup's confirm button.
  ns_coupon::coupon_connect_mgr::instance().onMessageBoxMove();
  step(30);
  drain();
  EXPECT_FALSE(mgr().is_show(index::COUPON_USE));
  EXPECT_TRUE(mgr().is_show(index::MESSAGE_BOX));
  EXPECT_EQ(sent("message_box_get_req").size(), 1u);  // the mail box loads the new letters
}

// Every send that shows the busy indicator shows it only once the transport
// took the request: a refused one would leave it over the screen for good.
TEST_F(coupon, sends_the_transport_refuses_leave_no_busy_indicator) {
  // Gives the managers entries to work on, so that the calls below do not fail merely for want of
  // something to take.
  ns_mission::mission::mission_info_mgr::instance().load_from_server(0, 1, 10);
  ns_mission::daily::mission_daily_info_mgr::instance().load_from_server(0, 10, false);
  ns_message_box::message_box_info_mgr::instance().add_item(1, 0, 0, 0, 10);
  ns_network::session& session = ns_network::session::instance();
  // The session is shared, so its transport is kept here and put back below. The checks in between
  // are EXPECT, which go on after a failure, so the restoring line is still reached.
  lib_network::http_connect* transport = session.transport();
  session.set_transport(nullptr);
  EXPECT_FALSE(ns_coupon::coupon_connect_mgr::instance().coupon_use("ABCDEFGHIJKLMNOP"));
  EXPECT_EQ(ns_mission::mission::mission_info_mgr::instance().take_reward(0), 0);
  EXPECT_EQ(ns_mission::daily::mission_daily_info_mgr::instance().take_reward(0), 0);
  EXPECT_FALSE(ns_message_box::message_box_connect_mgr::instance().take({1}));
  session.set_transport(transport);
  EXPECT_FALSE(is_loading_visible());
  // Nothing changed locally either.
  EXPECT_EQ(ns_mission::mission::mission_info_mgr::instance().get_item(0, false)->level_, 1);
  EXPECT_FALSE(ns_mission::daily::mission_daily_info_mgr::instance().get_item(0)->is_receive_reward_);
}

}  // namespace
