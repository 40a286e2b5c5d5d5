// The region reward button shows the region's reward as a picture with its
// value, and nothing on another's region or without a value.
#include "guild/rules/reward_take.h"

#include <gtest/gtest.h>

#include "engine/game_object.h"
#include "engine/sprite.h"
#include "engine/ui_graphic.h"
#include "guild/core/guild_test_fixture.h"
#include "ui/picture_links.h"
#include "ui/popup_templates.h"
#include "ui/ui_place.h"

namespace guild_test {
namespace {

class region_reward_button : public fixture {
 protected:
  void SetUp() override {
    fixture::SetUp();
    // The regions' reward is a currency (GOODS 0): its picture is the goods one.
    ns_ui::picture_links::instance().goods_pic = [this](int32_t in_goods) {
      asked_ = in_goods;
      return std::make_shared<engine::sprite>();
    };
    engine::game_object* root = engine::create_object("panel");
    button_ = ns_ui::add_part(*root, "btn_reward_take");
    ns_popup::build_text(*button_, "txt");
    rule_ = ns_guild::reward_take::add_to(*button_);
  }
  void TearDown() override {
    ns_ui::picture_links::instance().goods_pic = {};
    fixture::TearDown();
  }
  engine::text* label() const { return button_->find_child("txt")->get_component<engine::text>(); }
  engine::image* picture() const { return button_->find_child("img_goods")->get_component<engine::image>(); }

  engine::game_object* button_ = nullptr;
  ns_guild::reward_take* rule_ = nullptr;
  int32_t asked_ = -1;
};

TEST_F(region_reward_button, an_own_region_shows_the_rewards_picture_and_value) {
  const auto region = owners().get_item(0, true);
  region->set_guild_type(1);
  region->set_uid(test_support::request_session::UID);
  region->set_reward_cooltime_sec(0);  // all 24 periods gathered
  ASSERT_TRUE(rule_->set_info(region.get()));
  EXPECT_EQ(label()->get_text(), "2,400");
  EXPECT_NE(picture()->get_sprite(), nullptr);
  EXPECT_EQ(asked_, 0) << "the stage's reward index";

  region->set_uid("someone_else");
  EXPECT_FALSE(rule_->set_info(region.get())) << "another's region";
  EXPECT_FALSE(rule_->set_info(nullptr));
  rule_->set_parts(nullptr);
  region->set_uid(test_support::request_session::UID);
  EXPECT_FALSE(rule_->set_info(region.get())) << "no button assigned";
}

}  // namespace
}  // namespace guild_test
