#include "parties/party_replace_templates.h"

#include <string>

#include "abilities/stat_item.h"
#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "engine/ui_rect_transform.h"
#include "frame/lang_mgr.h"
#include "parties/party_replace.h"
#include "parties/party_set_links.h"
#include "parties/party_tab_template_kit.h"
#include "ui/check_box.h"
#include "ui/part_looks.h"
#include "ui/pic_units.h"
#include "ui/popup_place.h"
#include "ui/popup_templates.h"
#include "ui/tab_abstract.h"
#include "ui/ui_place.h"

namespace ns_party::relace {

namespace {

using namespace ns_ui::at;

// One screen's panel: the tab row along the top with the check box, the
// sort and the close button at its right, five whole rows below it.
constexpr engine::vec2 CONTENTS_SIZE{1000.0f, 640.0f};
constexpr engine::vec2 ROW_SIZE{960.0f, 110.0f};
constexpr engine::vec2 LIST_SIZE{ROW_SIZE.x, 5 * ROW_SIZE.y};
constexpr float EDGE = 10.0f;
constexpr float TAB_ROW_HEIGHT = 60.0f;
constexpr engine::vec2 TAB_SIZE{200.0f, 44.0f};
constexpr engine::vec2 CLOSE_SIZE{90.0f, 44.0f};
constexpr engine::vec2 SORT_SIZE{180.0f, 44.0f};
constexpr engine::vec2 CHECK_SIZE{240.0f, 44.0f};
constexpr engine::vec2 ROW_BUTTON_SIZE{120.0f, 44.0f};
constexpr engine::vec2 STAT_SIZE{200.0f, 30.0f};
constexpr float TEXT_LEFT = 125.0f;
constexpr float TEXT_WIDTH = 340.0f;
constexpr float STAT_LEFT = TEXT_LEFT + TEXT_WIDTH + 15.0f;

engine::text* text_at(engine::game_object& in_parent, const char* in_name, engine::vec2 in_anchor, engine::vec2 in_offset,
                      engine::vec2 in_size) {
  return ns_popup::build_pinned_text(in_parent, in_name, in_anchor, in_offset, in_size)->get_component<engine::text>();
}

// A stat line: its name, value and difference side by side.
void build_stat(engine::game_object& in_row, const char* in_name, float in_top) {
  engine::game_object* obj = ns_ui::add_pinned(in_row, in_name, TOP_LEFT, {STAT_LEFT, in_top}, STAT_SIZE);
  auto* stat = obj->add_component<ns_stat::stat_item_diff>();
  const float columns[] = {0.0f, 0.45f, 0.75f, 1.0f};
  const char* names[] = {"txt_name", "txt_value", "txt_diff"};
  engine::text* texts[3] = {};
  for (int i = 0; i < 3; ++i) {
    engine::game_object* txt = ns_popup::build_text(*obj, names[i]);
    ns_ui::span_in_parent(*txt, columns[i], columns[i + 1]);
    ns_ui::make_decoration(*txt);
    texts[i] = txt->get_component<engine::text>();
  }
  stat->set_txt_name(texts[0]);
  stat->set_txt_value(texts[1]);
  stat->set_txt_diff(texts[2]);
}

// The picture at the left, name and type beside it, the stats in a column,
// the info and replace buttons at the right under the equipped mark.
void build_row(engine::game_object& in_root) {
  in_root.add_component<engine::rect_transform>()->set_size_delta(ROW_SIZE);
  ns_pic::pic_hero* pic = ns_party::tab_template::hero_picture(&in_root);
  ns_ui::pin_in_parent(*pic->owner(), LEFT, {EDGE, 0.0f}, {100.0f, 100.0f});
  pic->set_img_equip(pic->owner()->find_child("img_equip")->get_component<engine::image>(), true);
  text_at(in_root, "txt_name", TOP_LEFT, {TEXT_LEFT, -8.0f}, {TEXT_WIDTH, 28.0f});
  text_at(in_root, "txt_info", TOP_LEFT, {TEXT_LEFT, -40.0f}, {TEXT_WIDTH, 62.0f});
  float top = -8.0f;
  for (const char* name : {"stat_atk", "stat_def", "stat_hp"}) {
    build_stat(in_root, name, top);
    top -= STAT_SIZE.y + 2.0f;
  }
  engine::game_object* replace_btn = ns_popup::build_button(in_root, "btn_replace");
  ns_ui::pin_in_parent(*replace_btn, BOTTOM_RIGHT, {-EDGE, EDGE}, {130.0f, ROW_BUTTON_SIZE.y});
  engine::game_object* info = ns_popup::build_button(in_root, "btn_info");
  ns_ui::pin_in_parent(*info, BOTTOM_RIGHT, {-2.0f * EDGE - 130.0f, EDGE}, ROW_BUTTON_SIZE);
  info->find_child("txt")->get_component<engine::text>()->set_text(lang_mgr::instance().get_text("INFO"));
  text_at(in_root, "txt_equipped", TOP_RIGHT, {-EDGE, -8.0f}, {260.0f, 28.0f})
      ->set_text(lang_mgr::instance().get_text("EQUIPPED"));
  in_root.add_component<item>();
}

// The list fills the panel below the tab row from its top left, so every
// row is reached by scrolling; the sort and the check box stand in the tab
// row left of the close button.
void build_replace_panel(engine::game_object& in_contents) {
  engine::game_object* panel = ns_ui::add_part(in_contents, "replace");
  ns_ui::stretch_over_parent(*panel);
  panel->set_active(false);
  engine::game_object* sort =
      ns_ui::add_pinned(*panel, "sort", TOP_RIGHT, {-2.0f * EDGE - CLOSE_SIZE.x, -EDGE}, SORT_SIZE);
  if (const auto& make_sort = map::stage_select::party_set::party_set_links::instance().make_hero_sort)
    make_sort(sort);
  engine::game_object* check =
      build_check_box(*panel, "check_empty", TOP_RIGHT, {-3.0f * EDGE - CLOSE_SIZE.x - SORT_SIZE.x, -EDGE}, CHECK_SIZE);
  check->find_child("txt")->get_component<engine::text>()->set_text(lang_mgr::instance().get_text("SLOT_EMPTY_ONLY"));
  engine::game_object* rows = ns_ui::add_pinned(*panel, "list", TOP_LEFT, {(CONTENTS_SIZE.x - LIST_SIZE.x) / 2.0f,
                                                                            -TAB_ROW_HEIGHT}, LIST_SIZE);
  auto* entries = rows->add_component<list>();
  entries->templates = {std::string(item::TEMPLATE)};
  panel->add_component<replace>();
  panel->set_active(true);
}

// The close button in the panel's top right corner, made last so it stands
// in front of the list.
void build_party_replace(engine::game_object& in_root) {
  ns_popup::build_popup_root(in_root);
  ns_ui::pin_in_parent(*in_root.find_child(ns_popup::PANEL_NAME), MIDDLE, {0.0f, 0.0f}, CONTENTS_SIZE);
  engine::game_object* contents = ns_ui::add_pinned(in_root, "contents", MIDDLE, {0.0f, 0.0f}, CONTENTS_SIZE);
  engine::game_object* tabs = ns_ui::add_pinned(*contents, "tab", TOP_LEFT, {0.0f, 0.0f}, {TAB_SIZE.x + 2.0f * EDGE,
                                                                                        TAB_ROW_HEIGHT});
  ns_ui::pin_in_parent(*ns_popup::build_button(*tabs, "item_replace"), TOP_LEFT, {EDGE, -EDGE}, TAB_SIZE);
  tabs->find_child("item_replace")->add_component<tab_abstract>();
  build_replace_panel(*contents);
  engine::game_object* close = ns_popup::build_button(in_root, "btn_close");
  ns_ui::pin_in_parent(*close, MIDDLE, {(CONTENTS_SIZE.x - CLOSE_SIZE.x) / 2.0f - EDGE,
                                        (CONTENTS_SIZE.y - CLOSE_SIZE.y) / 2.0f - EDGE}, CLOSE_SIZE);
  in_root.add_component<party_replace>();
}

constexpr ns_popup::popup_builder_row BUILDERS[] = {
    {ns_popup::popup_enum::index::PARTY_REPLACE, build_party_replace},
};

}  // namespace

int register_party_replace_templates() {
  int count = 0;
  if (!engine::has_template(item::TEMPLATE)) count += engine::register_template(item::TEMPLATE, build_row) == 1 ? 1 : 0;
  return count + ns_popup::register_popup_builders(BUILDERS);
}

engine::game_object* build_check_box(engine::game_object& in_panel, const char* in_name, engine::vec2 in_anchor,
                                     engine::vec2 in_offset, engine::vec2 in_size) {
  engine::game_object* obj = ns_popup::build_label_button(in_panel, in_name);
  // Placed before its mark: a part pinned to an edge keeps its point when the box is resized later.
  ns_ui::pin_in_parent(*obj, in_anchor, in_offset, in_size);
  // The mark at the box's left, the caption beside it.
  constexpr float MARK = 28.0f;
  engine::image* mark = ns_ui::make_check_mark(
      *ns_ui::add_pinned(*obj, "img_check", LEFT, {8.0f, 0.0f}, {MARK, MARK})->add_component<engine::image>());
  if (engine::game_object* caption = obj->find_child("txt")) {
    auto* rect = ns_ui::stretch_over_parent(*caption);
    rect->set_size_delta({-(MARK + 16.0f), 0.0f});
    rect->set_anchored_position({(MARK + 16.0f) / 2.0f, 0.0f});
  }
  auto* box = obj->add_component<check_box>();
  box->set_refs(mark, obj->find_child("txt")->get_component<engine::text>());
  obj->get_component<engine::button>()->add_on_click([box_ref = engine::ref<check_box>(box)] {
    if (check_box* target = box_ref.get()) target->onClick();
  });
  return obj;
}

}  // namespace ns_party::relace
