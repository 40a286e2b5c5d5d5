#pragma once
// What the overview popups' templates and set-ups share: a tab row over
// named tab buttons and their parts, part templates placed under a name,
// and widget look-ups that report a missing reference.
#include <functional>
#include <span>
#include <string_view>

#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/ui_rect_transform.h"
#include "frame/lang_mgr.h"
#include "frame/util_mgr.h"
#include "ui/part_base.h"

namespace ns_hero_ui::overview {

// One tab: its key, the tab button under "tab", the label key, the part under the root.
template <class T>
struct tab_row {
  T key;
  const char* tab;
  const char* label;
  const char* part;
};

// The component on the child at the path; null (reported under the tag) when missing.
template <class T>
T* widget_at(const engine::game_object* in_root, const char* in_path, std::string_view in_tag) {
  engine::game_object* obj = in_root->find_child(in_path);
  T* found = obj ? obj->get_component<T>() : nullptr;
  util_mgr::instance().check_null(in_tag, found, in_path);
  return found;
}

// Registers each row's tab (under the root's "tab") and part (under the root).
template <class T, size_t N, class Click>
void add_tabs(part_base<T>& io_base, engine::game_object* in_root, const tab_row<T> (&in_rows)[N], Click in_click) {
  engine::game_object* tabs = in_root->find_child("tab");
  for (const tab_row<T>& row : in_rows) {
    const T key = row.key;
    if (tabs) io_base.add_tab(key, tabs, row.tab, [in_click, key] { in_click(key); },
                              lang_mgr::instance().get_text(row.label));
    io_base.add_part(key, in_root, row.part);
  }
}

// A part template: the part object is filled while inactive, so its
// components wake with their children in place.
template <class Fill>
engine::template_builder part_builder(Fill in_fill) {
  return [in_fill](engine::game_object& in_root) {
    in_root.add_component<engine::rect_transform>();
    const bool was_active = in_root.active_self();
    in_root.set_active(false);
    in_fill(in_root);
    in_root.set_active(was_active);
  };
}

// The tab row: "tab" with one tab button a row.
void build_tab_buttons(engine::game_object& io_root, std::span<const char* const> in_names);
// The row's tab buttons side by side from its left, narrowed to fit it:
// again after the row is given its place.
void place_tab_buttons(engine::game_object& io_row);
template <class T, size_t N>
void build_tab_row(engine::game_object& io_root, const tab_row<T> (&in_rows)[N]) {
  const char* names[N];
  for (size_t i = 0; i < N; ++i) names[i] = in_rows[i].tab;
  build_tab_buttons(io_root, std::span<const char* const>(names, N));
}

// The part template made under the root and named; a bare child when the
// template is missing.
engine::game_object* place_part(engine::game_object& io_root, const char* in_template, const char* in_name);
// "pic": a hero, soldier or monster portrait with its picture "img_pic".
void build_hero_portrait(engine::game_object& io_root);
void build_soldier_portrait(engine::game_object& io_root);
void build_monster_portrait(engine::game_object& io_root);

}  // namespace ns_hero_ui::overview
