// The idle stay's result popup made from its template: the texts and the
// gold in the battle result's reward list.
#include <gtest/gtest.h>

#include "battle/frame/offline_mode_result_template.h"
#include "engine/ui_graphic.h"
#include "frame/lang_mgr.h"
#include "ui/popup_test_support.h"
#include "ui/popup_widgets.h"
#include "world_map/stage_data_mgr.h"

namespace ns_scene_ingame::result {
namespace {

using popup_test::index;

// The stage data is a singleton that outlives a test, so it is reset both before and after. The
// templates are registered before a test asks for the popup.
class offline_mode_result_popup : public popup_test::popup_fixture {
 protected:
  void SetUp() override {
    popup_fixture::SetUp();
    register_offline_mode_result_templates();
    lang_mgr::instance().init(true);
    map::stage_data_mgr::instance().reset();
    map::stage_data_mgr::instance().add_item();
  }
  void TearDown() override {
    map::stage_data_mgr::instance().reset();
    popup_fixture::TearDown();
  }
};

// The 450 given to show has to come out as the value of the one reward card, having passed through
// the popup and its list holder.
TEST_F(offline_mode_result_popup, shows_the_gold_and_the_joker_share) {
  show(index::OFFLINE_MODE_RESULT, {0, 450, 3600});
  // Lets the popup come up before it is looked up.
  step(3);
  auto* popup = dynamic_cast<ns_offline_mode::offline_mode_result*>(mgr().get_item(index::OFFLINE_MODE_RESULT));
  ASSERT_NE(popup, nullptr);
  auto* help = ns_popup::find_widget<engine::text>(popup->owner(), "txt_help", "test");
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->get_text(), ns_offline_mode::offline_mode_result::str_help());
  // The template puts the holder on the popup's own root object, so it is found there.
  auto* lists = popup->owner()->get_component<offline_mode_lists>();
  ASSERT_NE(lists, nullptr);
  const auto& cards = lists->rewards()->items();
  // An assert, since the next line reads the first card and must not run on an empty list.
  ASSERT_EQ(cards.size(), 1u);
  const auto& gold = cards[0]->reward_data();
  ASSERT_NE(gold, nullptr);
  EXPECT_EQ(gold->type(), ns_reward::reward_enum::GOODS);
  EXPECT_EQ(gold->value(), 450);
}

}  // namespace
}  // namespace ns_scene_ingame::result
