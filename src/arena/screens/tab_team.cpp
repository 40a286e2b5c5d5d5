/*
 * Swaps the party editor's numbered set tabs for a bar with an attack and a defence tab.
 * build_arena_tab_team creates the objects and init_tab later ties them to the set indexes by
 * child name, so the names in both places must match.
 */
#include "arena/screens/tab_team.h"

#include "arena/pvp/pvp_basic_enum.h"
#include "arena/pvp/pvp_basic_mgr.h"
#include "engine/ui_rect_transform.h"
#include "ui/popup_templates.h"
#include "ui/tab_abstract.h"
#include "ui/ui_place.h"

namespace ns_pvp_basic {

void tab_team::init_tab() {
  init_tab_internal(pvp_basic_enum::SET_INDEX_ATTACK, owner(), "item_atk",
                    pvp_basic_mgr::str_set(pvp_basic_enum::SET_INDEX_ATTACK));
  init_tab_internal(pvp_basic_enum::SET_INDEX_DEFENSE, owner(), "item_def",
                    pvp_basic_mgr::str_set(pvp_basic_enum::SET_INDEX_DEFENSE));
}

void tab_team::reset() { set_type(pvp_basic_enum::SET_INDEX_ATTACK); }

tab_team* build_arena_tab_team(engine::game_object& in_party) {
  engine::game_object* numbered = in_party.find_child("party_set/tab_team");
  if (!numbered) return nullptr;
  // The old bar is hidden, not destroyed, because its placement is copied below.
  numbered->set_active(false);
  engine::game_object* bar = engine::create_object("tab_team_pvp_basic", numbered->parent());
  auto* rect = bar->add_component<engine::rect_transform>();
  if (const auto* from = numbered->get_component<engine::rect_transform>()) {
    rect->set_anchor_min(from->anchor_min());
    rect->set_anchor_max(from->anchor_max());
    rect->set_pivot(from->pivot());
    rect->set_size_delta(from->size_delta());
    rect->set_anchored_position(from->anchored_position());
  }
  constexpr engine::vec2 TAB_SIZE{150.0f, 36.0f};
  float x = 0.0f;
  for (const char* name : {"item_atk", "item_def"}) {
    engine::game_object* tab = ns_popup::build_button(*bar, name);
    ns_ui::pin_in_parent(*tab, {0.0f, 0.5f}, {x, 0.0f}, TAB_SIZE);
    tab->add_component<tab_abstract>();
    // Tabs are 150 wide with a gap of 8, so the second starts at x = 158.
    x += TAB_SIZE.x + 8.0f;
  }
  // Attached last, when both named children already exist.
  return bar->add_component<tab_team>();
}

}  // namespace ns_pvp_basic
