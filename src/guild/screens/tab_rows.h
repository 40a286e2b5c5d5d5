#pragma once
// One row per tab of a guild screen: its key, tab object, caption key and
// part object, registered on the screen's tab switcher in one call.
#include <functional>
#include <span>

#include "engine/game_object.h"
#include "frame/lang_mgr.h"
#include "ui/part_base.h"
#include "ui/popup_links.h"

namespace ns_guild {

template <class T>
struct tab_row {
  T type;
  const char* tab;
  const char* caption;
  const char* panel;
};

// Tabs under in_tabs, parts under in_parts; a tab's click plays the click
// sound, then in_select with its key.
template <class T>
void add_tab_rows(part_base<T>& io_base, engine::game_object* in_tabs, engine::game_object* in_parts,
                  std::span<const tab_row<T>> in_rows, std::function<void(T)> in_select) {
  for (const tab_row<T>& row : in_rows) {
    io_base.add_tab(
        row.type, in_tabs, row.tab,
        [in_select, t = row.type] {
          ns_popup::links::play_click_sound();
          in_select(t);
        },
        lang_mgr::instance().get_text(row.caption));
    io_base.add_part(row.type, in_parts, row.panel);
  }
}

}  // namespace ns_guild
