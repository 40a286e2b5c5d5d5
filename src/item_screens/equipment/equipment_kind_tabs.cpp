/*
 * Keeps one table of the equipment kinds and answers lookups from tab to type and back by walking
 * it, so both directions agree.
 */
#include "item_screens/equipment/equipment_kind_tabs.h"

namespace ns_equipment::manage {
namespace {

// The three weapons share type 0 and differ by sub type; the other kinds accept any. The order of
// the rows is also the order in which tabs and parts are registered.
constexpr kind_row KIND_ROWS[] = {
    {kind_tab::WEAPON_SWORD, "item_sword", "SWORD", "sword", 0, 0},
    {kind_tab::WEAPON_BOW, "item_bow", "BOW", "bow", 0, 1},
    {kind_tab::WEAPON_CANE, "item_cane", "CANE", "cane", 0, 2},
    {kind_tab::SHIELD, "item_shield", "SHIELD", "shield", 1, -1},
    {kind_tab::RING, "item_ring", "RING", "ring", 2, -1},
    {kind_tab::NECKLACE, "item_necklace", "NECKLACE", "necklace", 3, -1},
};

const kind_row* row_of(kind_tab in_tab) {
  for (const kind_row& row : KIND_ROWS)
    if (row.tab == in_tab) return &row;
  return nullptr;
}

}  // namespace

std::span<const kind_row> kind_rows() { return KIND_ROWS; }

kind_tab kind_tab_of(int32_t in_type, int32_t in_sub_type) {
  // Type 1 matches the shield row whatever the sub type, while type 0 with sub type 3 matches no
  // row and gives NONE.
  for (const kind_row& row : KIND_ROWS)
    if (row.equipment_type == in_type && (row.sub_type == -1 || row.sub_type == in_sub_type)) return row.tab;
  return kind_tab::NONE;
}

int32_t equipment_type_of(kind_tab in_tab) {
  const kind_row* row = row_of(in_tab);
  return row ? row->equipment_type : -1;
}

int32_t equipment_sub_type_of(kind_tab in_tab) {
  const kind_row* row = row_of(in_tab);
  return row ? row->sub_type : -1;
}

}  // namespace ns_equipment::manage
