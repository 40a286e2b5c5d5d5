#pragma once
// The six equipment kind tabs that the manage and make inventories share:
// their template children, captions and the equipment type and sub type
// each stands for, both ways.
#include <cstdint>
#include <functional>
#include <span>

#include "engine/game_object.h"
#include "frame/lang_mgr.h"
#include "ui/part_base.h"

namespace ns_equipment::manage {

enum class kind_tab : int32_t { NONE = 0, WEAPON_SWORD = 1, WEAPON_BOW = 2, WEAPON_CANE = 3, SHIELD = 4, RING = 5, NECKLACE = 6 };

struct kind_row {
  kind_tab tab;
  const char* tab_obj;
  const char* label;
  const char* part;
  int32_t equipment_type;
  int32_t sub_type;  // -1: any
};

std::span<const kind_row> kind_rows();
// NONE for anything the table does not hold (a weapon of another kind too).
kind_tab kind_tab_of(int32_t in_type, int32_t in_sub_type);
// -1 for NONE or an unknown tab.
int32_t equipment_type_of(kind_tab in_tab);
int32_t equipment_sub_type_of(kind_tab in_tab);

// Registers the tab controls under "tab" (when there is one) and the parts
// directly under the panel, in the table's order.
template <class T>
void add_kind_tabs(part_base<T>& io_parts, engine::game_object* in_panel, const std::function<void(T)>& in_on_click) {
  if (engine::game_object* tabs = in_panel->find_child("tab"))
    for (const kind_row& row : kind_rows()) {
      const T t = static_cast<T>(row.tab);
      io_parts.add_tab(t, tabs, row.tab_obj, [in_on_click, t] { in_on_click(t); },
                       lang_mgr::instance().get_text(row.label));
    }
  for (const kind_row& row : kind_rows()) io_parts.add_part(static_cast<T>(row.tab), in_panel, row.part);
}

}  // namespace ns_equipment::manage
