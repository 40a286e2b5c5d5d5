#pragma once
// Shared pieces of the list view tests: a record, an item that counts its
// calls, one list of each layout, and a scene with a 1024 x 512 overlay canvas
// and an item template of 100 x 100.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "engine/app.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/ui_canvas.h"
#include "engine/ui_event_system.h"
#include "engine/ui_graphic.h"
#include "engine/ui_rect_transform.h"
#include "engine/ui_screen.h"
#include "ui/list_view_controller_ui.h"
#include "ui/ui_input_links.h"
#include "ui/ui_raycast_mgr.h"

namespace ListView::test {

struct test_data : ListViewItemInspectorData {
  explicit test_data(int in_value) : value(in_value) {}
  int value;
};

class test_item : public ListViewItem<test_data> {
 public:
  bool refresh() override {
    ++refreshes;
    return true;
  }
  int refreshes = 0;
};

using list_base = ListViewController<test_data, test_item>;
class list_h : public ListViewControllerUI_H<test_data, test_item> {};
class list_v : public ListViewControllerUI_V<test_data, test_item> {};
class list_hv : public ListViewControllerUI_HV<test_data, test_item> {};
class list_vh : public ListViewControllerUI_VH<test_data, test_item> {};

// Frames of 1/64 s, so momentum sums are exact.
constexpr float DT = 1.0f / 64.0f;
constexpr engine::vec2 CENTRE{512.0f, 256.0f};
constexpr const char* ITEM_TEMPLATE = "prefab/test/list_item";

struct first_item_log {
  std::vector<std::pair<int, int>> calls;
  void on_changed(int in_first, int in_last) { calls.emplace_back(in_first, in_last); }
};

class list_view_fixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::set_screen_size({1024.0f, 512.0f});
    engine::create_object("event_system")->add_component<engine::event_system>();
    canvas_ = engine::create_object("canvas");
    canvas_->add_component<engine::canvas>()->set_sorting_layer_name("ui_btm");
    canvas_->add_component<engine::graphic_raycaster>();
    engine::register_template(ITEM_TEMPLATE, [](engine::game_object& in_root) {
      in_root.add_component<engine::rect_transform>()->set_size_delta({100.0f, 100.0f});
      in_root.add_component<test_item>();
    });
    auto& links = ns_ui::input_links::instance();
    links.is_tutorial_playing = [this] { return tutorial_; };
  }
  void TearDown() override {
    ns_ui::input_links::instance().reset_to_defaults();
  }

  // A list of layout T with a view of in_range, filled with in_count records
  // after its first frame (so its start has run).
  template <class T>
  // The layout's arithmetic is checked from a start the test gives, so the
  // list keeps start_pos (its origin unless the test moves it).
  T* make_list(engine::vec2 in_range, int in_count, float in_end_pos = 0.0f, engine::vec3 in_padding = {},
               bool in_from_top_left = false) {
    engine::game_object* o = engine::create_object("list", canvas_);
    o->add_component<engine::rect_transform>()->set_size_delta(in_range);
    o->add_component<engine::image>();
    T* l = o->add_component<T>();
    l->from_top_left = in_from_top_left;
    l->templates = {ITEM_TEMPLATE};
    l->end_pos = in_end_pos;
    l->padding = in_padding;
    l->event_first_item_changed.subscribe(&first_items_, &first_item_log::on_changed);
    frame(CENTRE, false);
    EXPECT_TRUE(ns_raycast::ui_raycast_mgr::instance().reset());
    fill(l, in_count);
    return l;
  }
  static void fill(list_base* in_list, int in_count) {
    in_list->RecycleAll();
    for (int i = 0; i < in_count; ++i) in_list->AddDataItem(std::make_shared<test_data>(i));
    in_list->ViewUpdate(true);
  }
  // The records that have an item bound and shown, in order.
  static std::vector<int> bound(const list_base* in_list) {
    std::vector<int> out;
    for (int i = 0; i < in_list->data_count(); ++i)
      if (const test_item* item = in_list->GetItemType(i); item && item->owner()->active_self()) out.push_back(i);
    return out;
  }
  static std::vector<int> range_of(int in_first, int in_last) {
    std::vector<int> out;
    for (int i = in_first; i <= in_last; ++i) out.push_back(i);
    return out;
  }
  static engine::vec2 pos_of(const list_base* in_list, int in_index) {
    return in_list->GetItemType(in_index)->get_component<engine::rect_transform>()->anchored_position();
  }
  // One frame with the pointer at in_pos and the primary button as given.
  void frame(engine::vec2 in_pos, bool in_held, float in_wheel = 0.0f) {
    engine::input::feed_pointer(in_pos);
    engine::input::feed_key(engine::key_code::mouse0, in_held);
    if (in_wheel != 0.0f) engine::input::feed_wheel(in_wheel);
    a_.step(DT);
  }

  engine::app a_;
  engine::game_object* canvas_ = nullptr;
  first_item_log first_items_;
  bool tutorial_ = false;
};

}  // namespace ListView::test
