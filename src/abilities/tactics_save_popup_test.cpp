#include "abilities/tactics_save_popup.h"

#include <gtest/gtest.h>

#include "abilities/tactics_info_mgr.h"
#include "abilities/tactics_popup_templates.h"
#include "abilities/tactics_save_info.h"
#include "abilities/tactics_test_support.h"
#include "frame/scene_enum.h"
#include "ui/popup_test_support.h"

namespace {

using namespace ns_tactics;
using type = tactics_enum::type;
constexpr int SCENE = ns_scene::scene_enum::INFINITY_TOWER;

class tactics_save_popup : public popup_test::popup_fixture {
 protected:
  void SetUp() override {
    popup_fixture::SetUp();
    tactics_test::load_packaged_tables();
    tactics_test::reset_stores();
    tactics_save_info_mgr::instance().init();
    register_tactics_popup_templates();
  }
  save::tactics_save* open(tactics_enum::save_type in_mode, int in_hero) {
    if (!show(popup_test::index::TACTICS_SAVE, {in_mode, SCENE, in_hero})) return nullptr;
    step(4);
    return dynamic_cast<save::tactics_save*>(mgr().get_item(popup_test::index::TACTICS_SAVE));
  }
  static std::string title(save::tactics_save* in_popup) {
    return in_popup->owner()->find_child("contents/txt_title")->get_component<engine::text>()->get_text();
  }
};

TEST_F(tactics_save_popup, saves_into_and_loads_from_the_selected_slot) {
  tactics_info_mgr_my& my = tactics_info_mgr_my::instance();
  my.set_type(SCENE, 1, tactics_enum::BUFF, 2, type::UNIT_HERO_HEAL, false, false);
  save::tactics_save* popup = open(tactics_enum::save_type::SAVE, 1);
  ASSERT_TRUE(popup);
  EXPECT_EQ(title(popup), "Save");
  save::slot_list* list = popup->list();
  ASSERT_TRUE(list);
  EXPECT_EQ(list->data_count(), 10);
  popup->onAcceptClick();  // nothing selected: nothing saved
  EXPECT_EQ(tactics_save_info_mgr::instance().get_item(0)->item()->get_item(tactics_enum::BUFF)->get_type(2),
            type::NONE);
  save::slot_item* first = list->GetItemType(0);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->owner()->find_child("btn/Text")->get_component<engine::text>()->get_text(), "0");
  list->onItemClick(first);
  list->onItemClick(first);  // the selected entry stays selected
  EXPECT_EQ(list->select_index(), 0);
  EXPECT_TRUE(first->is_selected());
  popup->onAcceptClick();
  EXPECT_EQ(tactics_save_info_mgr::instance().get_item(0)->item()->get_item(tactics_enum::BUFF)->get_type(2),
            type::UNIT_HERO_HEAL);

  ASSERT_TRUE(mgr().show_using_params(popup_test::index::TACTICS_SAVE,
                                      std::vector<std::any>{tactics_enum::save_type::LOAD, SCENE, 2}));
  step(4);
  EXPECT_EQ(title(popup), "Load");
  popup->onAcceptClick();
  EXPECT_EQ(my.get_type(SCENE, 2, tactics_enum::BUFF, 2), type::UNIT_HERO_HEAL);
}

TEST_F(tactics_save_popup, refuses_too_few_parameters) {
  EXPECT_TRUE(show(popup_test::index::TACTICS_SAVE, {tactics_enum::save_type::SAVE, SCENE}));
  step(4);
  EXPECT_FALSE(mgr().is_show(popup_test::index::TACTICS_SAVE));
}

}  // namespace
