/*
 * Drives the real panel with clicks and map events and checks what it offers, stores, sends and
 * shows. The fixture's link records each change of filter and passes it on to map_mgr, while a
 * recording sender collects the outgoing calls. The state lives in singletons, so SetUp brings it
 * to known values and TearDown puts it back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/game_info_mgr.h"
#include "frame/game_info_test_fixture.h"
#include "frame/lang_enum.h"
#include "frame/lang_mgr.h"
#include "ui/popup_test_support.h"
#include "world_map/map_filter.h"
#include "world_map/map_mgr.h"
#include "world_map/map_scene_templates.h"

namespace ns_scene_map {
namespace {

using filter = map::map_enum::filter_type;

class filter_panel : public popup_test::popup_fixture {
 protected:
  void SetUp() override {
    popup_fixture::SetUp();
    lang_mgr::instance().load(lang_enum::ENG);
    // The list makes its entries as it wakes, so the templates have to be there before a test
    // builds the panel.
    register_map_scene_templates();
    game_info_links links;
    // Raising the event here closes the loop: without it the caption would stay on the old filter
    // after a pick.
    links.select_map_filter = [this](filter in_type) {
      selected_.push_back(in_type);
      map::map_mgr::instance().dispatch_filter_select(in_type);
    };
    game_info_mgr::instance().set_links(links);
    game_info_mgr::instance().set_sender(&sender_);
    game_info_mgr::instance().set_is_guild_mode(false);
    game_info_mgr::instance().set_map_filter_type(filter::DEFAULT);
    // Setting the filter above may itself be recorded, so the records are emptied last.
    sender_.calls.clear();
    selected_.clear();
  }
  void TearDown() override {
    game_info_mgr::instance().set_is_guild_mode(false);
    game_info_mgr::instance().set_map_filter_type(filter::DEFAULT);
    // The link captures this and the sender is a member, so both are taken out before the fixture
    // goes away.
    game_info_mgr::instance().set_links({});
    game_info_mgr::instance().set_sender(nullptr);
    popup_fixture::TearDown();
  }
  // Keeps the list's order, so the comparisons check the order as well as the types.
  static std::vector<filter> offered(const map_filter_sub* in_sub) {
    std::vector<filter> types;
    for (const auto& entry : in_sub->items())
      if (entry.get()) types.push_back(entry->type());
    return types;
  }

  game_info_test::recording_sender sender_;
  std::vector<filter> selected_;
};

TEST_F(filter_panel, offers_the_filters_of_the_map_and_chooses_once_per_change) {
  map_filter* panel = build_map_filter(*engine::create_object("canvas"));
  // Lets the new components wake; sub() is filled in awake.
  step(2);
  map_filter_sub* sub = panel->sub();
  ASSERT_NE(sub, nullptr);
  EXPECT_FALSE(sub->owner()->active_self());
  EXPECT_EQ(offered(sub), (std::vector<filter>{filter::DEFAULT, filter::STAGE_NAME, filter::STAGE_LV,
                                               filter::MONSTER_LV, filter::GOLD, filter::EXP, filter::REWARD}));
  EXPECT_EQ(panel->txt()->get_text(), map::map_mgr::instance().str_filter_name(filter::DEFAULT));

  panel->onClick();
  EXPECT_TRUE(sub->owner()->active_self());
  sub->get_item(filter::GOLD)->onClick();
  EXPECT_FALSE(sub->owner()->active_self());
  EXPECT_EQ(selected_, std::vector<filter>{filter::GOLD});
  // One pick makes one call, and GOLD is sent as the number 4.
  EXPECT_EQ(sender_.calls, std::vector<std::string>{"map_filter_set 4"});
  EXPECT_EQ(panel->txt()->get_text(), map::map_mgr::instance().str_filter_name(filter::GOLD));

  // The saved filter again: nothing sent or raised, but the list closes.
  panel->onClick();
  sub->get_item(filter::GOLD)->onClick();
  EXPECT_FALSE(sub->owner()->active_self());
  EXPECT_EQ(selected_.size(), 1u);
  EXPECT_EQ(sender_.calls.size(), 1u);
}

TEST_F(filter_panel, the_guild_map_offers_eight_and_drops_an_unfit_filter_for_good) {
  map_filter* panel = build_map_filter(*engine::create_object("canvas"));
  step(2);
  // GOLD is offered on the story map but is not among the guild map's eight.
  game_info_mgr::instance().set_map_filter_type(filter::GOLD);
  game_info_mgr::instance().set_is_guild_mode(true);
  map::map_mgr::instance().dispatch_filter_make();
  // The rebuild above changes the entries; after this call the stored filter is expected to be one
  // that suits the map.
  map::map_mgr::instance().refresh_map_filter();
  EXPECT_EQ(offered(panel->sub()),
            (std::vector<filter>{filter::DEFAULT, filter::STAGE_NAME, filter::MONSTER_LV, filter::EXP,
                                 filter::GUILD_STAGE_REWARD, filter::GUILD_PARTY_INFO, filter::GUILD_USER,
                                 filter::GUILD_BUFF}));
  EXPECT_EQ(game_info_mgr::instance().map_filter_type(), filter::DEFAULT);
  game_info_mgr::instance().set_is_guild_mode(false);
  map::map_mgr::instance().dispatch_filter_make();
  map::map_mgr::instance().refresh_map_filter();
  // GOLD fits again here but does not come back, because DEFAULT has replaced it in the setting.
  EXPECT_EQ(game_info_mgr::instance().map_filter_type(), filter::DEFAULT);
  EXPECT_EQ(offered(panel->sub()).size(), 7u);
}

}  // namespace
}  // namespace ns_scene_map
