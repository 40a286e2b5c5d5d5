// The account forms and the first-nickname popup read from what the window
// drew: each names itself in its title and says over each field what it
// takes, and a field shows what a person types into it with the caret.
#include <SDL2/SDL.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/ui_input_field.h"
#include "engine/window/frame_record.h"
#include "frame/lang_mgr.h"
#include "painted_checks.h"
#include "support/tap.h"
#include "ui/popup_mgr.h"

namespace window_test {
namespace {

using engine::window::drawn;
using engine::window::frame_record;
using index = ns_popup::popup_enum::index;

// A label stands this close over its field.
constexpr float LABEL_REACH = 12.0f;

// The field's typing is drawn ending in the caret: the field has the focus.
bool shows_caret(const frame_record& in_frame, const engine::input_field& in_field) {
  const std::vector<const drawn*> runs = in_frame.of(in_field.caption_text());
  return runs.size() == 1 && runs[0]->content.ends_with(engine::input_field::CARET);
}

class account_forms_drawn : public painted_client_test {
 protected:
  ::testing::AssertionResult open(index in_popup, const std::vector<std::any>& in_params) {
    if (!ns_popup::popup_mgr::instance().show_using_params(in_popup, in_params))
      return ::testing::AssertionFailure() << "it does not open";
    if (!shown_and_settled(in_popup)) return ::testing::AssertionFailure() << "it does not settle";
    settle(2);
    return ::testing::AssertionSuccess();
  }
  void close_all() {
    ns_popup::popup_mgr::instance().remove_item(ns_popup::popup_mgr::instance().index_list());
    settle(5);
  }
  // The text drawn right over the field, across it; empty for none.
  static std::string label_over(const frame_record& in_frame, const SDL_FRect& in_field) {
    for (const drawn& d : in_frame.items)
      if (d.what == drawn::kind::text && !d.content.empty() && d.box.y + d.box.h <= in_field.y + 1.0f &&
          d.box.y + d.box.h >= in_field.y - LABEL_REACH && d.box.x < in_field.x + in_field.w &&
          d.box.x + d.box.w > in_field.x)
        return d.content;
    return {};
  }
};

TEST_F(account_forms_drawn, each_form_names_itself_and_what_each_field_takes) {
  ASSERT_TRUE(reached_scene("lobby"));
  settle(30);
  const std::string mail = "mail@example.com";
  const struct {
    index popup;
    std::vector<std::any> params;
    const char* title;
    std::vector<const char*> labels;
  } forms[] = {
      {index::USER_ACCOUNT_REGISTER, {}, "REGISTER_TITLE", {"EMAIL", "PASSWORD", "REGISTER_ERROR_PW_AGAIN_NULL"}},
      {index::USER_ACCOUNT_REGISTER_VERIFY, {mail}, "REGISTER_TITLE", {"VERIFY_CODE"}},
      {index::CONNECT, {true}, "CONNECT", {"EMAIL", "PASSWORD"}},
      {index::PW_CHANGE, {mail}, "PW_CHANGE", {"PASSWORD_NEW", "REGISTER_ERROR_PW_AGAIN_NULL"}},
      {index::PW_FIND, {}, "PW_FIND", {"EMAIL"}},
      {index::PW_FIND_VERIFY, {mail}, "PW_FIND", {"VERIFY_CODE"}},
      {index::EMAIL_FIND, {}, "EMAIL_FIND", {"NICKNAME"}},
      {index::ACCOUNT_RESET, {}, "RESET", {"ACCOUNT_RESET_HELP"}},
      {index::NICKNAME_MAKE, {}, "NICKNAME", {"REGISTER_ERROR_NICKNAME_NULL"}},
  };
  const lang_mgr& lang = lang_mgr::instance();
  for (const auto& form : forms) {
    SCOPED_TRACE(static_cast<int>(form.popup));
    ASSERT_TRUE(open(form.popup, form.params));
    const engine::game_object* root = ns_popup::popup_mgr::instance().get_item(form.popup)->owner();
    const frame_record& frame = painted();
    EXPECT_FALSE(frame.texts_with(lang.get_text(form.title)).empty()) << "the title " << form.title;
    std::vector<std::string> labels;
    const auto fields = root->get_components_in_children<engine::input_field>();
    for (const engine::input_field* field : fields) labels.push_back(label_over(frame, box_of(*field->owner())));
    std::vector<std::string> wanted;
    for (const char* key : form.labels) wanted.push_back(lang.get_text(key));
    EXPECT_EQ(labels, wanted);
    ASSERT_FALSE(fields.empty());
    EXPECT_TRUE(shows_caret(frame, *fields.front())) << "the first field has no focus";
    close_all();
  }
  // The nickname change opens with its field taking the typing too.
  ASSERT_TRUE(open(index::NICKNAME_CHANGE, {}));
  const auto fields =
      ns_popup::popup_mgr::instance().get_item(index::NICKNAME_CHANGE)->owner()->get_components_in_children<engine::input_field>();
  ASSERT_EQ(fields.size(), 1u);
  EXPECT_TRUE(shows_caret(painted(), *fields.front()));
}

// The reset asks for the word RESET in so many words, and the word typed shows in its field.
TEST_F(account_forms_drawn, the_reset_field_shows_the_word_typed_with_the_caret) {
  ASSERT_TRUE(reached_scene("lobby"));
  settle(30);
  ASSERT_TRUE(open(index::ACCOUNT_RESET, {}));
  const engine::game_object* root = ns_popup::popup_mgr::instance().get_item(index::ACCOUNT_RESET)->owner();
  EXPECT_NE(lang_mgr::instance().get_text("ACCOUNT_RESET_HELP").find("RESET"), std::string::npos);
  ASSERT_TRUE(tap("input", root));
  ASSERT_TRUE(test_support::type_text("RESET", tap_step()));
  const auto* typed = root->find_child("input/txt")->get_component<engine::text>();
  const std::vector<const drawn*> runs = painted().of(typed);
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0]->content, "RESET" + std::string(engine::input_field::CARET));
}

// An e-mail longer than its field, typed into the register form at the
// reference and the small window size: the field shows the end of it with
// the caret, drawn inside the field.
template <int W, int H>
class long_input_at : public e2e_support::composed_client_test {
 protected:
  void SetUp() override {
    window_ = open_test_window(W, H);
    ASSERT_NE(window_, nullptr);
    composed_client_test::SetUp();
  }
  void type_a_long_mail() {
    ASSERT_TRUE(reached_scene("lobby"));
    settle(30);
    ASSERT_TRUE(ns_popup::popup_mgr::instance().show_using_params(index::USER_ACCOUNT_REGISTER, {}));
    ASSERT_TRUE(shown_and_settled(index::USER_ACCOUNT_REGISTER));
    const engine::game_object* field = ns_popup::popup_mgr::instance().get_item(index::USER_ACCOUNT_REGISTER)->owner()->find_child("input_email");
    ASSERT_NE(field, nullptr);
    const std::string mail = std::string(110, 'a') + "@example.com";
    ASSERT_TRUE(test_support::type_text(mail, tap_step()));
    window_->paint(app_);
    const auto* input = field->get_component<engine::input_field>();
    ASSERT_EQ(input->text(), mail);
    const std::vector<const drawn*> runs = window_->record().of(input->caption_text());
    ASSERT_EQ(runs.size(), 1u) << "the typing is drawn on one line";
    const std::string& shown = runs[0]->content;
    const std::string whole = mail + std::string(engine::input_field::CARET);
    EXPECT_TRUE(shown.size() < whole.size() && whole.ends_with(shown)) << "drawn: " << shown;
    EXPECT_TRUE(shown.ends_with(std::string("example.com") + std::string(engine::input_field::CARET)));
    EXPECT_TRUE(within(runs[0]->box, window_box_of(*field, H))) << box_text(runs[0]->box) << " leaves the field at "
                                                                 << box_text(window_box_of(*field, H));
  }
  std::unique_ptr<engine::window::sdl_window> window_;
};
using long_input_reference = long_input_at<1360, 768>;
using long_input_small = long_input_at<952, 538>;

TEST_F(long_input_reference, a_long_mail_scrolls_in_its_field_with_the_caret_in_view) { type_a_long_mail(); }
TEST_F(long_input_small, a_long_mail_scrolls_in_its_field_with_the_caret_in_view) { type_a_long_mail(); }

}  // namespace
}  // namespace window_test
