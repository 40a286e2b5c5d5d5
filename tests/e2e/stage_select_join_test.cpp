// The formation editor's place nodes as the client composes them: its
// backdrop and field become the stage select's pictures of the stage, its
// start button the stage select's, labelled with the stage and its level.
#include <gtest/gtest.h>

#include "engine/app.h"
#include "engine/game_object.h"
#include "parties/party_set_links.h"
#include "ui/popup_templates.h"
#include "world_map/stage_select_buttons.h"
#include "world_map/map_mgr.h"
#include "world_map/stage_data_mgr.h"
#include "world_map/team_overview_backdrop.h"
#include "world_map/util_save.h"
#include "scene_registration.h"

namespace {

namespace mid = map::stage_select::stage::mid;

TEST(stage_select_join, the_editor_shows_the_stage_select_pictures_of_a_stage_and_keeps_them_on_repeat) {
  engine::app app;
  client::compose(app);
  ASSERT_TRUE(map::util_save::load(false));
  const auto& links = map::stage_select::party_set::party_set_links::instance();
  engine::game_object* bg = engine::create_object("bg");
  engine::game_object* field = engine::create_object("field");
  links.bg_set_stage(bg, 0);
  links.field_set_stage(field, 0);
  const map::stage_data* stage = map::stage_data_mgr::instance().get_item(0).get();
  ASSERT_NE(bg->get_component<mid::bg>(), nullptr);
  ASSERT_NE(field->get_component<mid::field>(), nullptr);
  EXPECT_EQ(bg->get_component<mid::bg>()->index(), map::map_mgr::instance().get_bg_index(stage));
  EXPECT_EQ(field->get_component<mid::field>()->index(), map::map_mgr::instance().get_field_index(stage));
  // The same stage again leaves the one picture component in place.
  links.bg_set_stage(bg, 0);
  EXPECT_EQ(bg->get_components<mid::bg>().size(), 1u);

  engine::game_object* start = ns_popup::build_button(*engine::create_object("place"), "btn_start");
  links.start_refresh(start, 0);
  const mid::btn_start* widget = start->get_component<mid::btn_start>();
  ASSERT_NE(widget, nullptr);
  EXPECT_EQ(widget->text(), map::map_mgr::instance().str_stage_name_with_lv(stage, -1));
  EXPECT_FALSE(widget->text().empty());
  EXPECT_EQ(links.start_button(start), start->get_component<engine::button>());
}

}  // namespace
