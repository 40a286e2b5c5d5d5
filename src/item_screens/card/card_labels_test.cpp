/*
 * Tests two small card-screen widgets: the label that names a scene or stage, and the sorter that
 * fills a dropdown with its sort types. Expected label texts are built from the same language
 * table as the label uses, so no wording is fixed here.
 */
#include <gtest/gtest.h>

#include <string>

#include "abilities/setting_scene.h"
#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/ui_dropdown.h"
#include "engine/ui_graphic.h"
#include "frame/lang_mgr.h"
#include "frame/scene_enum.h"
#include "frame/scene_mgr.h"
#include "item_screens/card/sort_card.h"

namespace ns_card_ui {
namespace {

using S = ns_scene::scene_enum;

class card_labels : public ::testing::Test {
 protected:
  void SetUp() override {
    lang_mgr::instance().init(true);
    engine::create_object("scene_mgr")->add_component<ns_scene::scene_mgr>();
    engine::game_object* obj = engine::create_object("label");
    txt_ = obj->add_component<engine::text>();
    label_ = obj->add_component<setting_scene>();
    // Only stage 12 has a name; any other number gives an empty one, which stands for an unknown
    // stage.
    setting_scene_links::instance().stage_name = [](int32_t in_stage) {
      return in_stage == 12 ? std::string("Stage 12") : std::string();
    };
  }
  void TearDown() override { setting_scene_links::instance().stage_name = nullptr; }
  // Replaces the three characters "{0}" with the name in single quotes, so "Stage 12" goes in as
  // 'Stage 12' and no name as ''. A text without "{0}" would make replace() throw.
  static std::string label_of(const std::string& in_name) {
    std::string text = lang_mgr::instance().get_text("SETTING_SCENE");
    text.replace(text.find("{0}"), 3, "'" + in_name + "'");
    return text;
  }

  engine::app app_;
  engine::text* txt_ = nullptr;
  setting_scene* label_ = nullptr;
};

TEST_F(card_labels, the_scene_label_names_scenes_and_stages_and_keeps_its_text_for_minus_one) {
  txt_->set_text("kept");
  EXPECT_EQ(label_->set_info(-1), 0);
  EXPECT_EQ(txt_->get_text(), "kept");
  EXPECT_EQ(label_->set_info(S::LOBBY), 1);
  EXPECT_EQ(txt_->get_text(), label_of("")) << "a scene without a name";
  // A stage is enough without a scene.
  EXPECT_EQ(label_->set_info(-1, 12), 1);
  EXPECT_EQ(txt_->get_text(), label_of("Stage 12"));
  // A given stage takes precedence even when unknown: the name stays empty and does not fall back
  // to that of GAME. Only stage -1, below, gives the scene's name.
  EXPECT_EQ(label_->set_info(S::GAME, 99), 1);
  EXPECT_EQ(txt_->get_text(), label_of("")) << "no such stage";
  EXPECT_EQ(label_->set_info(S::GAME, -1), 1);
  EXPECT_EQ(txt_->get_text(), label_of(ns_scene::scene_mgr::instance()->str_name(S::GAME)));
}

TEST_F(card_labels, the_card_sorter_offers_party_level_and_type) {
  engine::game_object* obj = engine::create_object("sort");
  // Kept inactive until the dropdown is set, so the sorter wakes with it.
  obj->set_active(false);
  auto* dropdown = obj->add_component<engine::dropdown>();
  auto* sorter = obj->add_component<sort_card>();
  sorter->set_dropdown(dropdown);
  obj->set_active(true);
  std::vector<ns_sort::sort_enum::type> picks;
  // The subscription is held in a local so that it lasts as long as the picks are awaited.
  const subscription picked = sorter->event_refresh.connect([&picks](ns_sort::sort_enum::type t) { picks.push_back(t); });
  ASSERT_EQ(dropdown->options().size(), 3u);
  EXPECT_EQ(sorter->current_sort_type(), ns_sort::sort_enum::PARTY);
  sorter->onClick();
  // Options are counted from 0 and differ from the enum values: option 1 is LV, whose value is 2,
  // while option 2 is TYPE.
  dropdown->select_option(1);
  ASSERT_EQ(picks.size(), 1u);
  EXPECT_EQ(picks[0], ns_sort::sort_enum::LV);
  EXPECT_EQ(static_cast<int>(picks[0]), 2);
  EXPECT_EQ(sorter->get_sort_type(2), ns_sort::sort_enum::TYPE);
}

}  // namespace
}  // namespace ns_card_ui
