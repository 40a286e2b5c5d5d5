/*
 * Shows the box popups on a laid-out screen and checks what the player would see: which buttons
 * and texts are active, what they say and whether they collide. The fixture puts its own short
 * language texts over the base ones, so the expected strings can be read off SetUp. Each test
 * shows a popup with a parameter list, steps frames until it is up, then finds its parts by child
 * name.
 */
#include <memory>
#include <string>

#include "goods/reward_box_info.h"
#include "goods/reward_box_mgr.h"
#include "goods/reward_box_popups.h"
#include "goods/reward_box_test_fixture.h"
#include "goods/reward_templates.h"
#include "support/text_place.h"
#include "ui/popup_place.h"

namespace ns_reward_box {
namespace {

using popup_test::index;
using r = ns_reward::reward_enum;

class reward_box_screens_test : public reward_box_test::fixture {
 protected:
  void SetUp() override {
    fixture::SetUp();
    make_tappable_screen({1280.0f, 720.0f});
    // Written after the base SetUp, which fills the same language file with other texts; the init
    // below must follow to read these.
    content_.write("lang/lang_eng", R"({"infos":[{"i":"REWARD_BOX_COOLTIME","s":"Wait {0}"},{"i":"OPEN","s":"Open"},)"
                                    R"({"i":"REWARD_BOX_DESC1","s":"A box"},{"i":"REWARD_BOX_DESC2","s":"{0} min"},)"
                                    R"({"i":"REWARD_BOX","s":"Boxes"},{"i":"USE","s":"Use"},)"
                                    R"({"i":"REWARD_BOX_OPEN_CONFIRM","s":"{1} keys?"}]})");
    ASSERT_EQ(lang_mgr::instance().init(true), 1);
    load_tables();
    ns_reward::register_reward_pic_templates();
    ns_reward::register_reward_popup_templates();
  }
  // Steps three frames before the lookup, so a popup just requested has time to appear; null when
  // it did not.
  ns_popup::popup* shown(index in_index) {
    step(3);
    return mgr().get_item(in_index);
  }
  static engine::game_object* part(const ns_popup::popup* in_popup, const char* in_name) {
    return in_popup->owner()->find_child(in_name);
  }
  // The child and its text component must exist, as neither is checked here.
  static std::string text(const ns_popup::popup* in_popup, const char* in_name) {
    return part(in_popup, in_name)->get_component<engine::text>()->get_text();
  }
  // The name, the detail and the prize list (which has lines) do not overlap
  // one another or the picture, and lie inside the panel.
  static ::testing::AssertionResult texts_stand_apart(const ns_popup::popup* in_popup, const char* in_detail) {
    const auto label = [&](const char* in_name) { return part(in_popup, in_name)->get_component<engine::text>(); };
    // An empty list could not overlap anything and would let the check pass without proof, so it
    // counts as a failure.
    if (label("txt_reward_list")->get_text().empty()) return ::testing::AssertionFailure() << "no prize lines";
    const engine::game_object& panel = *part(in_popup, ns_popup::PANEL_NAME);
    const char* names[] = {"txt_name", in_detail, "txt_reward_list"};
    test_support::screen_box pic;
    if (!test_support::screen_box_of(*part(in_popup, "img_pic"), pic))
      return ::testing::AssertionFailure() << "no picture rectangle";
    for (size_t i = 0; i < 3; ++i) {
      if (auto inside = test_support::text_inside(*label(names[i]), panel); !inside) return inside;
      test_support::screen_box lines;
      // Measures the lines of text for the picture check, rather than the label's own rectangle.
      test_support::text_lines_of(*label(names[i]), lines);
      if (test_support::boxes_overlap(lines, pic, 0.0f)) return ::testing::AssertionFailure() << names[i] << " covers the picture";
      // Starting at i + 1 compares each pair once: name with detail, name with list, detail with
      // list.
      for (size_t j = i + 1; j < 3; ++j)
        if (auto apart = test_support::texts_apart(*label(names[i]), *label(names[j])); !apart) return apart;
    }
    return ::testing::AssertionSuccess();
  }
};

TEST_F(reward_box_screens_test, a_held_box_switches_to_the_open_button_when_its_wait_ends) {
  // Slot 3, grade 0. The slot number matters below, where the refresh is sent to it.
  auto box = std::make_shared<reward_box_info>(3, 0);
  box->set_cooltime(5);
  ASSERT_TRUE(show(index::REWARD_BOX_OVERVIEW_HAVE, {box}));
  ns_popup::popup* popup = shown(index::REWARD_BOX_OVERVIEW_HAVE);
  ASSERT_NE(popup, nullptr);
  // The text "Wait {0}" filled with 5 seconds.
  EXPECT_EQ(text(popup, "txt_cooltime"), "Wait 00:05");
  EXPECT_TRUE(part(popup, "txt_cooltime")->active_self());
  EXPECT_TRUE(part(popup, "btn_direct_open")->active_self());
  EXPECT_FALSE(part(popup, "btn_open")->active_self());
  EXPECT_EQ(text(popup, "btn_direct_open/txt_title"), "Open");

  // Changes only the shared record; the popup follows when the refresh for slot 3 reaches it.
  box->set_cooltime(0);
  reward_box_mgr::instance().dispatch_cooltime_refresh(3);
  EXPECT_FALSE(part(popup, "txt_cooltime")->active_self());
  EXPECT_TRUE(part(popup, "btn_open")->active_self());
  EXPECT_FALSE(part(popup, "btn_direct_open")->active_self());
}

TEST_F(reward_box_screens_test, opening_with_keys_asks_first_with_a_use_button) {
  // Grade 1 costs two keys in the base table, which gives the "2" in the question; this text has
  // no place for the key's name.
  auto box = std::make_shared<reward_box_info>(3, 1);
  // A running wait keeps the key button on screen, which is the one clicked below.
  box->set_cooltime(5);
  ASSERT_TRUE(show(index::REWARD_BOX_OVERVIEW_HAVE, {box}));
  ns_popup::popup* popup = shown(index::REWARD_BOX_OVERVIEW_HAVE);
  ASSERT_NE(popup, nullptr);
  step(12);  // the opening tween ignores clicks
  part(popup, "btn_direct_open")->get_component<engine::button>()->click();
  ns_popup::popup* confirm = shown(index::COMMON_CONFIRM_POPUP);
  ASSERT_NE(confirm, nullptr);
  EXPECT_EQ(text(confirm, "txt_title"), "Boxes");
  EXPECT_EQ(text(confirm, "txt_desc"), "2 keys?");
  EXPECT_EQ(text(confirm, "btn_confirm/txt"), "Use");
}

TEST_F(reward_box_screens_test, the_result_offers_use_only_for_free_picks) {
  // Two free picks and one ordinary prize; the last also proves that the button is switched off,
  // not just left alone.
  const std::pair<int32_t, bool> cases[] = {{r::HERO_FREE, true}, {r::CARD_FREE, true}, {r::GOODS, false}};
  for (const auto& [type, has_use] : cases) {
    ASSERT_TRUE(show(index::REWARD_BOX_RESULT, {int32_t{0}, std::make_shared<ns_reward::reward_data>(type, 0, 1)}));
    ns_popup::popup* popup = shown(index::REWARD_BOX_RESULT);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(part(popup, "btn_use")->active_self(), has_use) << type;
    // Hidden and stepped so that the next case does not find the popup of this one.
    mgr().hide(index::REWARD_BOX_RESULT, false);
    step(3);
  }
}

TEST_F(reward_box_screens_test, the_box_overview_describes_wait_and_prizes) {
  ASSERT_TRUE(show(index::REWARD_BOX_OVERVIEW, {int32_t{2}}));
  ns_popup::popup* popup = shown(index::REWARD_BOX_OVERVIEW);
  ASSERT_NE(popup, nullptr);
  // Grade 2 has no wait; its key has no row in this table.
  EXPECT_EQ(text(popup, "txt_desc"), "A box");
  // The same popup is shown next with another grade, so this one has to be gone first.
  mgr().hide(index::REWARD_BOX_OVERVIEW, false);
  step(3);
  ASSERT_TRUE(show(index::REWARD_BOX_OVERVIEW, {int32_t{0}}));
  popup = shown(index::REWARD_BOX_OVERVIEW);
  // Grade 0 waits 60, which "{0} min" turns into the second line. No key line follows.
  EXPECT_EQ(text(popup, "txt_desc"), "A box\n60 min");
  EXPECT_TRUE(texts_stand_apart(popup, "txt_desc"));
}

// The name, the description or wait and the prize list each in their own
// place on the panel.
TEST_F(reward_box_screens_test, a_boxs_texts_stand_apart_on_its_panel) {
  auto box = std::make_shared<reward_box_info>(3, 0);
  // With a wait running the countdown is visible, and it takes the detail's place in the overlap
  // check.
  box->set_cooltime(5);
  ASSERT_TRUE(show(index::REWARD_BOX_OVERVIEW_HAVE, {box}));
  ns_popup::popup* popup = shown(index::REWARD_BOX_OVERVIEW_HAVE);
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(texts_stand_apart(popup, "txt_cooltime"));
}

}  // namespace
}  // namespace ns_reward_box
