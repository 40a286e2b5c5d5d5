#pragma once
// Tests only: the popup services, the small equipment catalogue and four
// recipes, an empty job store and wallet, the texts the object-making
// notices and conditions read.
//
// Recipes: 0 equipment (72 h, 3 makes): one slotted item, a stat average of
//   10 to 15; 1 goods only (no maximum, reward 2 of item 5): 50 rubies
//   a make; 2 two goods conditions (100 of (0, 3), 5 of (14, 2)); 3 none.
#include <string>
#include <vector>

#include "engine/diagnostics.h"
#include "frame/lang_mgr.h"
#include "frame/test_content_dir.h"
#include "goods/goods_mgr.h"
#include "items/equipment_test_fixture.h"
#include "items/obj_make_info_mgr.h"
#include "items/obj_make_mgr.h"
#include "items/obj_make_popup_templates.h"
#include "items/obj_make_tables.h"
#include "ui/popup_test_support.h"

namespace obj_make_test {

class fixture : public popup_test::popup_fixture {
 protected:
  void SetUp() override {
    popup_fixture::SetUp();
    equipment_test::write_catalogue(content_);
    content_.write("lang/lang_eng",
                   R"({"infos":[{"i":"ERROR_NONE","s":"Error"},{"i":"OBJ_MAKE","s":"Recipes"},)"
                   R"({"i":"OBJ_MAKE_COUNT_END","s":"No makes left"},{"i":"OBJ_MAKE_COUNT","s":"{0} of {1}"},)"
                   R"({"i":"OBJ_MAKE_PERIOD_END","s":"Time is up"},{"i":"CONDITION_FAIL","s":"Not met"},)"
                   R"({"i":"CONDITION_EQUIPMENT_COUNT","s":"- {0} items"},{"i":"REWARD_TYPE_0","s":"Goods"},)"
                   R"({"i":"OBJ_MAKE_EQUIPMENT_SET_NOTICE","s":"Item {0}"},{"i":"EQUIP","s":"in"},)"
                   R"({"i":"UNEQUIP","s":"out"},{"i":"OBJ_MAKE_TITLE","s":"Make {0}"},{"i":"OBJ_MAKE_HELP","s":"Help"},)"
                   R"({"i":"OBJ_MAKE_TAKE_CONFIRM","s":"Take?"},{"i":"OBJ_MAKE_TAKE_SUCC","s":"Made"},)"
                   R"({"i":"OBJ_MAKE_COUNT_1","s":"Once"},{"i":"OBJ_MAKE_COUNT_INFINITY","s":"{0} made"}]})");
    content_.write("data/obj_make", R"({"infos":[{"i":0,"p":72,"c":3,"r_t":3,"r_i":5,"r_v":1},)"
                                    R"({"i":1,"p":24,"c":-1,"r_t":3,"r_i":5,"r_v":2},)"
                                    R"({"i":2,"p":24,"c":-1,"r_t":0,"r_i":1,"r_v":1},)"
                                    R"({"i":3,"p":24,"c":1,"r_t":0,"r_i":1,"r_v":1}]})");
    content_.write("data/obj_make_condition",
                   R"({"infos":[{"b_i":0,"t":3,"v_mi":1,"v_ma":1},{"b_i":0,"t":1,"s_t1":-1,"s_t2":-1,"s_t3":0,)"
                   R"("v_mi":10,"v_ma":15},{"b_i":1,"t":4,"s_t1":0,"s_t2":3,"v_mi":1,"v_ma":50},)"
                   R"({"b_i":2,"t":4,"s_t1":0,"s_t2":3,"v_mi":1,"v_ma":100},)"
                   R"({"b_i":2,"t":4,"s_t1":14,"s_t2":2,"v_mi":1,"v_ma":5}]})");
    lang_mgr::instance().init(true);
    engine::set_diagnostic_sink([this](std::string_view in_tag, std::string_view in_text) {
      reports.push_back(std::string(in_tag) + ": " + std::string(in_text));
    });
    equipment_test::load_catalogue();
    equipment_test::reset_stores();
    ns_obj_make::local_data::instance().load_data();
    ns_obj_make::local_condition_data::instance().load_data();
    jobs().reset_items();
    ns_goods::goods_mgr::instance().reset_goods();
    ns_obj_make::register_obj_make_popup_templates();
  }
  void TearDown() override {
    jobs().reset_items();
    ns_goods::goods_mgr::instance().reset_goods();
    ns_obj_make::local_data::instance().dispose();
    equipment_test::reset_stores();
    engine::set_diagnostic_sink({});
    popup_fixture::TearDown();
  }
  static ns_obj_make::obj_make_info_mgr& jobs() { return ns_obj_make::obj_make_info_mgr::instance(); }
  static ns_obj_make::obj_make_mgr& facade() { return ns_obj_make::obj_make_mgr::instance(); }
  // A job as the server would list it.
  static ns_obj_make::obj_make_info_mgr::info_ptr held(int32_t in_index, int32_t in_count, int32_t in_remain_sec) {
    const auto recipe = ns_obj_make::local_data::instance().get_data_using_index(in_index);
    jobs().load_from_server(in_index, in_count, recipe ? recipe->count_max() : -1, in_remain_sec, true);
    return jobs().get_item(in_index);
  }
  template <class T>
  T* shown(popup_test::index in_index) {
    step(60);  // past the fade-in, which guards the buttons
    return dynamic_cast<T*>(mgr().get_item(in_index));
  }
  // The text of a shown popup's child after the show settled; "" without it.
  std::string shown_text(popup_test::index in_index, const char* in_child) {
    step(3);
    ns_popup::popup* p = mgr().get_item(in_index);
    engine::game_object* child = p ? p->owner()->find_child(in_child) : nullptr;
    return child ? child->get_component<engine::text>()->get_text() : std::string();
  }

  test_content_dir content_;
  std::vector<std::string> reports;
};

}  // namespace obj_make_test
