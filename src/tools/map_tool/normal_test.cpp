#include "tools/map_tool/normal.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "arena/dungeon/dungeon_mgr.h"
#include "engine/game_object.h"
#include "engine/ui_dropdown.h"
#include "engine/ui_graphic.h"
#include "engine/ui_input_field.h"
#include "frame/lang_mgr.h"
#include "frame/scene_mgr.h"
#include "support/tap.h"
#include "tools/map_tool/control.h"
#include "tools/map_tool/map_tool_test_support.h"
#include "tools/map_tool/normal_selectors.h"

namespace ns_map_tool {
namespace {

// The editor's scene with stages 0..4 and the language table loaded after
// it (as its start routine does), so the selectors are filled.
class normal_tab_test : public test_support::editor_scene_fixture {
 protected:
  void SetUp() override {
    editor_scene_fixture::SetUp();
    start_editor(4);
    lang_mgr::instance().load(lang_enum::ENG);
    names_ = engine::find("map_tool/canvas/control/normal/name_type")->get_component<control::name_type>();
    ASSERT_NE(names_, nullptr);
    ASSERT_TRUE(names_->did_init());
  }
  static engine::game_object* at(const std::string& in_path) {
    return engine::find("map_tool/canvas/control/normal/" + in_path);
  }
  static std::string text_of(const char* in_name) { return at(in_name)->get_component<engine::text>()->get_text(); }
  // The box tapped, what it shows backspaced away, the text typed, Enter pressed.
  ::testing::AssertionResult enter(const char* in_box, std::string_view in_text) {
    const ::test_support::frame_step one_frame = [this] { step(); };
    const engine::input_field* field = at(in_box)->get_component<engine::input_field>();
    if (auto tapped = ::test_support::tap(*at(in_box), one_frame); !tapped) return tapped;
    if (auto typed = ::test_support::retype(field->text(), in_text, one_frame); !typed) return typed;
    ::test_support::press_key(engine::key_code::enter, one_frame);
    return ::testing::AssertionSuccess();
  }
  static engine::dropdown* list_of(const char* in_selector) {
    return at(std::string(in_selector) + "/list")->get_component<engine::dropdown>();
  }
  std::string name_entry(const std::string& in_key) const {
    return list_of("name_type")->options()[static_cast<size_t>(names_->get_list_index(in_key))];
  }

  control::name_type* names_ = nullptr;
};

TEST_F(normal_tab_test, name_keys_show_their_use_and_a_stage_without_one_takes_the_first) {
  EXPECT_EQ(control::name_type::keys().size(), 19u);
  const std::string chapter = lang_mgr::instance().get_text("CHAPTER12");
  ASSERT_FALSE(chapter.empty());
  // Keys given after the list was filled are counted once a stage is shown,
  // also when the entry shown stays the same.
  table().get_item(1)->set_name_lang("CHAPTER12");
  tool().set_select_index(1);
  for (int32_t i : {2, 3}) table().get_item(i)->set_name_lang("CHAPTER12");
  tool().set_select_index(2);
  EXPECT_EQ(name_entry("CHAPTER12"), chapter + "(3)");
  EXPECT_EQ(text_of("name_type/list/txt"), chapter + "(3)");

  table().get_item(4)->set_name_lang("NOT_A_KEY");
  tool().set_select_index(4);
  EXPECT_EQ(table().get_item(4)->name_lang(), names_->get_lang(0));  // the first listed key
  EXPECT_FALSE(names_->get_lang(0).empty());
  list_of("name_type")->set_value(names_->get_list_index("CHAPTER12"));
  EXPECT_EQ(table().get_item(4)->name_lang(), "CHAPTER12");
  EXPECT_EQ(name_entry("CHAPTER12"), chapter + "(4)");
  EXPECT_EQ(text_of("txt_full_name"), table().get_item(4)->name());
}

TEST_F(normal_tab_test, every_selector_box_reads_the_selected_stages_value) {
  for (int32_t stage : {0, 3}) {
    tool().set_select_index(stage);
    for (const char* selector : {"name_type", "stage_type", "battle_type"}) {
      const engine::dropdown* list = list_of(selector);
      ASSERT_GT(list->option_count(), 0) << selector;
      EXPECT_EQ(at(std::string(selector) + "/list/txt")->get_component<engine::text>()->get_text(),
                list->options()[static_cast<size_t>(list->value())])
          << selector << " of stage " << stage;
    }
  }
}

TEST_F(normal_tab_test, a_selected_stage_shows_and_takes_its_edits) {
  ::map::stage_data& s = *table().get_item(2);
  s.scaling().lv_start_ = 10;
  s.scaling().lv_add_ = 2;
  s.set_battle_type(::map::map_enum::OFFENSE);
  s.set_max_lv(6);
  tool().set_select_index(2);
  EXPECT_EQ(text_of("txt_index"), "2");
  EXPECT_EQ(text_of("input_max_lv/txt"), "6");  // shown from the first selection
  EXPECT_EQ(text_of("txt_exp_start"), "81");
  EXPECT_EQ(text_of("txt_gold_add"), "40");
  auto* battle = at("battle_type")->get_component<control::battle_type>();
  EXPECT_EQ(battle->get_battle_type(list_of("battle_type")->value()), ::map::map_enum::OFFENSE);
  EXPECT_EQ(s.battle_type(), ::map::map_enum::OFFENSE);  // following the stage wrote nothing else

  // Typed into the boxes: the stage number renames the stage, the level is
  // a number or 1.
  ASSERT_TRUE(enter("input_stage", "5"));
  EXPECT_EQ(s.str_stage(), "5");
  EXPECT_EQ(s.name(), "Chapter 1-5");
  EXPECT_EQ(text_of("txt_full_name"), "Chapter 1-5");
  for (const char* text : {"7", "", "x"}) {
    ASSERT_TRUE(enter("input_max_lv", text));
    EXPECT_EQ(s.max_lv(), std::string(text) == "7" ? 7 : 1) << text;
  }
  auto* kinds = at("stage_type")->get_component<control::stage_type>();
  list_of("stage_type")->set_value(kinds->get_list_index(::map::map_enum::stage_type::DUNGEON));
  EXPECT_EQ(s.stage_type(), ::map::map_enum::stage_type::DUNGEON);

  // Another stage's level stays its own.
  tool().set_select_index(1);
  EXPECT_EQ(text_of("input_max_lv/txt"), "1");
  ASSERT_TRUE(enter("input_max_lv", "3"));
  EXPECT_EQ(table().get_item(1)->max_lv(), 3);
  EXPECT_EQ(s.max_lv(), 1);

  tool().set_select_index(-1);  // nothing selected: the tab empties and edits write nothing
  EXPECT_EQ(text_of("txt_index"), "");
  engine::input_field* max_lv = at("input_max_lv")->get_component<engine::input_field>();
  max_lv->set_text("9");
  EXPECT_EQ(s.max_lv(), 1);
}

TEST_F(normal_tab_test, sub_types_follow_the_stage_type) {
  using kind = ::map::map_enum::stage_type;
  using scene = ns_scene::scene_enum;
  engine::create_object("scene_mgr")->add_component<ns_scene::scene_mgr>();
  // One named dungeon definition; the other dungeon scenes have none.
  ns_dungeon::dungeon_data::texts names{"CHAPTER12", "", "", ""};
  // Only this definition: the built ones give way for the case.
  ns_dungeon::dungeon_mgr::instance().util_data().clear();
  ns_dungeon::dungeon_mgr::instance().util_data().add_item(std::make_shared<ns_dungeon::dungeon_data>(
      scene::DUNGEON_SLIME, 10, ::map::map_enum::OFFENSE, 15, 15, 10, 5, names));
  ::map::stage_data& s = *table().get_item(2);
  s.set_stage_type(kind::DUNGEON);
  s.set_stage_sub_type(scene::DUNGEON_SLIME);
  // Hidden objects are found from their parent.
  engine::game_object* sub_obj = engine::find("map_tool/canvas/control/normal")->find_child("stage_sub_type");
  ASSERT_NE(sub_obj, nullptr);
  auto* subs = sub_obj->get_component<control::stage_sub_type>();
  engine::dropdown* list = sub_obj->find_child("list")->get_component<engine::dropdown>();
  EXPECT_FALSE(sub_obj->active_self());

  tool().set_select_index(2);
  ASSERT_TRUE(sub_obj->active_self());
  EXPECT_EQ(list->options(), (std::vector<std::string>{"없음", lang_mgr::instance().get_text("CHAPTER12")}));
  EXPECT_EQ(subs->get_sub_type(list->value()), scene::DUNGEON_SLIME);
  list->set_value(0);
  EXPECT_EQ(s.stage_sub_type(), -1);
  list->set_value(1);
  EXPECT_EQ(s.stage_sub_type(), scene::DUNGEON_SLIME);

  // A type without sub types hides the list and keeps the stored one.
  auto* kinds = at("stage_type")->get_component<control::stage_type>();
  list_of("stage_type")->set_value(kinds->get_list_index(kind::NORMAL));
  EXPECT_FALSE(sub_obj->active_self());
  EXPECT_EQ(s.stage_sub_type(), scene::DUNGEON_SLIME);
  // No dark eye definitions exist yet: only "없음", selected.
  list_of("stage_type")->set_value(kinds->get_list_index(kind::DARK_EYE));
  EXPECT_TRUE(sub_obj->active_self());
  EXPECT_EQ(list->options(), std::vector<std::string>{"없음"});
  EXPECT_EQ(list->value(), 0);
  ns_dungeon::dungeon_mgr::instance().util_data().init();
}

}  // namespace
}  // namespace ns_map_tool
