#pragma once
// The faults the screen sweep finds today, one row each: the screen ("popup
// N" by its index, "hud NAME" for a scene's HUD) and the fault's key (what
// fails and the control's path under the screen's root). The sweep passes
// while each listed fault happens and no other does; it fails when a listed
// one no longer happens, so whoever mends a screen deletes its rows.
#include <cstddef>
#include <iterator>
#include <string_view>

namespace e2e_support::sweep {

struct known_fault {
  const char* screen;
  const char* fault;
};

// The kinds the table's rows are grouped by, told by the start of a fault's
// key; the last one takes every other fault.
struct fault_kind {
  const char* title;
  const char* starts[6];  // the unused ones null
};
inline const fault_kind FAULT_KINDS[] = {
    {"Pictures without a look and white areas", {"picture without a look", "white block"}},
    {"Buttons without a caption or with a raw key",
     {"button shows nothing", "text is a language key", "caption is the object's name", "skip shows nothing"}},
    {"Parts off their panel, figures out of their boxes",
     {"text off its panel", "control off its panel", "figure outside its box", "list item draws out",
      "list does not start"}},
    {"The guide's overlay",
     {"overlay does not show", "mask ", "arrow ", "skip ", "talk", "message "}},
    {"Reach, taps and the rest", {}},
};
inline size_t kind_of(std::string_view in_key) {
  for (size_t group = 0; group + 1 < std::size(FAULT_KINDS); ++group)
    for (const char* start : FAULT_KINDS[group].starts)
      if (start != nullptr && in_key.starts_with(start)) return group;
  return std::size(FAULT_KINDS) - 1;
}

inline constexpr known_fault KNOWN_FAULTS[] = {
    // Pictures without a look and white areas
    {"popup 16", "picture without a look: contents/manage/inventroy/list/manage_item/contents/front/img_pic"},  // (239,334 92x34) has no sprite and no colour
    {"popup 16", "picture without a look: contents/party/inventory/have/list/have_item/contents/front/img_pic"},  // (789,563 92x34) has no sprite and no colour
    {"popup 16 at 952x538", "picture without a look: contents/manage/inventroy/list/manage_item/contents/front/img_pic"},  // (167,234 64x24) has no sprite and no colour
    {"popup 16 at 952x538", "picture without a look: contents/party/inventory/have/list/have_item/contents/front/img_pic"},  // (552,394 64x24) has no sprite and no colour
    {"popup 17", "picture without a look: contents/manage/inventroy/list/manage_item/contents/front/img_pic"},  // (239,334 92x34) has no sprite and no colour
    {"popup 17 at 952x538", "picture without a look: contents/manage/inventroy/list/manage_item/contents/front/img_pic"},  // (167,234 64x24) has no sprite and no colour
    {"popup 19", "picture without a look: contents/party/overview/pic"},  // (130,162 110x110) has no sprite and no colour
    {"popup 19 at 952x538", "picture without a look: contents/party/overview/pic"},  // (91,114 77x77) has no sprite and no colour
    {"popup 56", "picture without a look: list/pick_multi_result_item/contents/front/img_pic"},  // (1019,128 92x34) has no sprite and no colour
    {"popup 56 at 952x538", "picture without a look: list/pick_multi_result_item/contents/front/img_pic"},  // (713,90 64x24) has no sprite and no colour
    // Buttons without a caption or with a raw key
    {"hud map", "button shows nothing: obj_canvas_hud/hud/obj_current_stage"},  // (288,48 64x64) draws no caption or picture
    {"hud map at 952x538", "button shows nothing: obj_canvas_hud/hud/obj_current_stage"},  // (202,34 45x45) draws no caption or picture
    {"popup 6", "button shows nothing: contents/right/equipment/inventory/sword/list/equipment_item"},  // (908,200 100x100) draws no caption or picture
    {"popup 6", "button shows nothing: contents/right/tactics/hero/party/party_item"},  // (508,112 100x100) draws no caption or picture
    {"popup 6 at 952x538", "button shows nothing: contents/right/equipment/inventory/sword/list/equipment_item"},  // (636,140 70x70) draws no caption or picture
    {"popup 6 at 952x538", "button shows nothing: contents/right/tactics/hero/party/party_item"},  // (356,79 70x70) draws no caption or picture
    {"popup 16", "button shows nothing: contents/manage/inventroy/list/manage_item/contents/front/btn_info"},  // (189,287 14x14) draws no caption or picture
    {"popup 16", "button shows nothing: contents/manage/inventroy/list/manage_item/contents/front/img_type"},  // (239,334 14x14) draws no caption or picture
    {"popup 16", "button shows nothing: contents/party/equip/list/equip_item/btn_empty"},  // (390,214 110x150) draws no caption or picture
    {"popup 16", "button shows nothing: contents/party/equip/list/equip_item/contents_obj/front/btn_info"},  // (724,346 14x14) draws no caption or picture
    {"popup 16", "button shows nothing: contents/party/inventory/have/list/have_item/contents/front/btn_info"},  // (959,662 14x14) draws no caption or picture
    {"popup 16", "button shows nothing: contents/party/inventory/have/list/have_item/contents/front/img_type"},  // (789,563 14x14) draws no caption or picture
    {"popup 16 at 952x538", "button shows nothing: contents/manage/inventroy/list/manage_item/contents/front/btn_info"},  // (132,201 10x10) draws no caption or picture
    {"popup 16 at 952x538", "button shows nothing: contents/manage/inventroy/list/manage_item/contents/front/img_type"},  // (167,234 10x10) draws no caption or picture
    {"popup 16 at 952x538", "button shows nothing: contents/party/equip/list/equip_item/btn_empty"},  // (273,150 77x105) draws no caption or picture
    {"popup 16 at 952x538", "button shows nothing: contents/party/equip/list/equip_item/contents_obj/front/btn_info"},  // (507,242 10x10) draws no caption or picture
    {"popup 16 at 952x538", "button shows nothing: contents/party/inventory/have/list/have_item/contents/front/btn_info"},  // (671,464 10x10) draws no caption or picture
    {"popup 16 at 952x538", "button shows nothing: contents/party/inventory/have/list/have_item/contents/front/img_type"},  // (552,394 10x10) draws no caption or picture
    {"popup 17", "button shows nothing: contents/manage/inventroy/list/manage_item/contents/front/btn_info"},  // (189,287 14x14) draws no caption or picture
    {"popup 17", "button shows nothing: contents/manage/inventroy/list/manage_item/contents/front/img_type"},  // (239,334 14x14) draws no caption or picture
    {"popup 17", "button shows nothing: contents/party/equip/list/equip_item/btn_empty"},  // (650,174 110x150) draws no caption or picture
    {"popup 17", "button shows nothing: contents/party/inventory/have/list/have_item/contents/front/btn_info"},  // (189,662 14x14) draws no caption or picture
    {"popup 17 at 952x538", "button shows nothing: contents/manage/inventroy/list/manage_item/contents/front/btn_info"},  // (132,201 10x10) draws no caption or picture
    {"popup 17 at 952x538", "button shows nothing: contents/manage/inventroy/list/manage_item/contents/front/img_type"},  // (167,234 10x10) draws no caption or picture
    {"popup 17 at 952x538", "button shows nothing: contents/party/equip/list/equip_item/btn_empty"},  // (455,122 77x105) draws no caption or picture
    {"popup 17 at 952x538", "button shows nothing: contents/party/inventory/have/list/have_item/contents/front/btn_info"},  // (132,464 10x10) draws no caption or picture
    {"popup 18", "button shows nothing: contents/party/party_set/party_list/item0"},  // (120,170 100x100) draws no caption or picture
    {"popup 18", "button shows nothing: contents/party/party_set/party_list/item1"},  // (228,170 100x100) draws no caption or picture
    {"popup 18", "button shows nothing: contents/party/party_set/party_list/item2"},  // (336,170 100x100) draws no caption or picture
    {"popup 18", "button shows nothing: contents/party/party_set/party_list/item3"},  // (120,278 100x100) draws no caption or picture
    {"popup 18", "button shows nothing: contents/party/party_set/party_list/item4"},  // (228,278 100x100) draws no caption or picture
    {"popup 18", "button shows nothing: contents/party/party_set/party_list/item5"},  // (336,278 100x100) draws no caption or picture
    {"popup 18", "button shows nothing: contents/party/party_set/party_list/item6"},  // (120,386 100x100) draws no caption or picture
    {"popup 18", "button shows nothing: contents/party/party_set/party_list/item7"},  // (228,386 100x100) draws no caption or picture
    {"popup 18", "button shows nothing: contents/party/party_set/party_list/item8"},  // (336,386 100x100) draws no caption or picture
    {"popup 18", "button shows nothing: contents/stage/mid/card/card_item/contents/front/btn_info"},  // (516,436 14x14) draws no caption or picture
    {"popup 18 at 952x538", "button shows nothing: contents/party/party_set/party_list/item0"},  // (84,119 70x70) draws no caption or picture
    {"popup 18 at 952x538", "button shows nothing: contents/party/party_set/party_list/item1"},  // (160,119 70x70) draws no caption or picture
    {"popup 18 at 952x538", "button shows nothing: contents/party/party_set/party_list/item2"},  // (235,119 70x70) draws no caption or picture
    {"popup 18 at 952x538", "button shows nothing: contents/party/party_set/party_list/item3"},  // (84,195 70x70) draws no caption or picture
    {"popup 18 at 952x538", "button shows nothing: contents/party/party_set/party_list/item4"},  // (160,195 70x70) draws no caption or picture
    {"popup 18 at 952x538", "button shows nothing: contents/party/party_set/party_list/item5"},  // (235,195 70x70) draws no caption or picture
    {"popup 18 at 952x538", "button shows nothing: contents/party/party_set/party_list/item6"},  // (84,270 70x70) draws no caption or picture
    {"popup 18 at 952x538", "button shows nothing: contents/party/party_set/party_list/item7"},  // (160,270 70x70) draws no caption or picture
    {"popup 18 at 952x538", "button shows nothing: contents/party/party_set/party_list/item8"},  // (235,270 70x70) draws no caption or picture
    {"popup 18 at 952x538", "button shows nothing: contents/stage/mid/card/card_item/contents/front/btn_info"},  // (361,305 10x10) draws no caption or picture
    {"popup 19", "button shows nothing: contents/manage/inventory/list/inventory_item"},  // (120,504 100x100) draws no caption or picture
    {"popup 19 at 952x538", "button shows nothing: contents/manage/inventory/list/inventory_item"},  // (84,353 70x70) draws no caption or picture
    {"popup 26", "button shows nothing: obj_next_stage/btn_next_stage"},  // (870,504 160x40) draws no caption or picture
    {"popup 26 at 952x538", "button shows nothing: obj_next_stage/btn_next_stage"},  // (609,353 112x28) draws no caption or picture
    {"popup 56", "button shows nothing: list/pick_multi_result_item/contents/front/btn_info"},  // (529,227 14x14) draws no caption or picture
    {"popup 56", "button shows nothing: list/pick_multi_result_item/contents/front/img_type"},  // (1019,128 14x14) draws no caption or picture
    {"popup 56 at 952x538", "button shows nothing: list/pick_multi_result_item/contents/front/btn_info"},  // (370,159 10x10) draws no caption or picture
    {"popup 56 at 952x538", "button shows nothing: list/pick_multi_result_item/contents/front/img_type"},  // (713,90 10x10) draws no caption or picture
    {"popup 62", "button shows nothing: inven/list/inven_item/card/front/btn_info"},  // (699,375 14x14) draws no caption or picture
    {"popup 62 at 952x538", "button shows nothing: inven/list/inven_item/card/front/btn_info"},  // (489,263 10x10) draws no caption or picture
    {"popup 64", "button shows nothing: contents/front/btn_info"},  // (754,496 14x14) draws no caption or picture
    {"popup 64 at 952x538", "button shows nothing: contents/front/btn_info"},  // (528,347 10x10) draws no caption or picture
    {"popup 66", "button shows nothing: contents/reward_box/list/reward_box_item"},  // (880,482 104x104) draws no caption or picture
    {"popup 66 at 952x538", "button shows nothing: contents/reward_box/list/reward_box_item"},  // (616,338 73x73) draws no caption or picture
    {"popup 72", "button shows nothing: list/select_list_item/contents/front/btn_info"},  // (584,277 14x14) draws no caption or picture
    {"popup 72 at 952x538", "button shows nothing: list/select_list_item/contents/front/btn_info"},  // (409,194 10x10) draws no caption or picture
    {"popup 101", "button shows nothing: contents/equipment/overview_list/item0"},  // (12,70 300x180) draws no caption or picture
    {"popup 101", "button shows nothing: contents/equipment/overview_list/item1"},  // (357,70 300x180) draws no caption or picture
    {"popup 101", "button shows nothing: contents/equipment/overview_list/item2"},  // (702,70 300x180) draws no caption or picture
    {"popup 101", "button shows nothing: contents/equipment/overview_list/item3"},  // (12,267 300x180) draws no caption or picture
    {"popup 101", "button shows nothing: contents/equipment/overview_list/item4"},  // (357,267 300x180) draws no caption or picture
    {"popup 101", "button shows nothing: contents/equipment/overview_list/item5"},  // (702,267 300x180) draws no caption or picture
    {"popup 101", "button shows nothing: contents/equipment/overview_list/item6"},  // (12,464 300x180) draws no caption or picture
    {"popup 101", "button shows nothing: contents/equipment/overview_list/item7"},  // (357,464 300x180) draws no caption or picture
    {"popup 101", "button shows nothing: contents/equipment/overview_list/item8"},  // (702,464 300x180) draws no caption or picture
    {"popup 101", "button shows nothing: contents/party/overview_list/slots/item0"},  // (12,70 300x180) draws no caption or picture
    {"popup 101", "button shows nothing: contents/party/overview_list/slots/item2"},  // (702,70 300x180) draws no caption or picture
    {"popup 101", "button shows nothing: contents/party/overview_list/slots/item3"},  // (12,267 300x180) draws no caption or picture
    {"popup 101", "button shows nothing: contents/party/overview_list/slots/item5"},  // (702,267 300x180) draws no caption or picture
    {"popup 101", "button shows nothing: contents/party/overview_list/slots/item6"},  // (12,464 300x180) draws no caption or picture
    {"popup 101", "button shows nothing: contents/party/overview_list/slots/item7"},  // (357,464 300x180) draws no caption or picture
    {"popup 101", "button shows nothing: contents/party/overview_list/slots/item8"},  // (702,464 300x180) draws no caption or picture
    {"popup 101 at 952x538", "button shows nothing: contents/equipment/overview_list/item0"},  // (8,49 210x126) draws no caption or picture
    {"popup 101 at 952x538", "button shows nothing: contents/equipment/overview_list/item1"},  // (250,49 210x126) draws no caption or picture
    {"popup 101 at 952x538", "button shows nothing: contents/equipment/overview_list/item2"},  // (491,49 210x126) draws no caption or picture
    {"popup 101 at 952x538", "button shows nothing: contents/equipment/overview_list/item3"},  // (8,187 210x126) draws no caption or picture
    {"popup 101 at 952x538", "button shows nothing: contents/equipment/overview_list/item4"},  // (250,187 210x126) draws no caption or picture
    {"popup 101 at 952x538", "button shows nothing: contents/equipment/overview_list/item5"},  // (491,187 210x126) draws no caption or picture
    {"popup 101 at 952x538", "button shows nothing: contents/equipment/overview_list/item6"},  // (8,325 210x126) draws no caption or picture
    {"popup 101 at 952x538", "button shows nothing: contents/equipment/overview_list/item7"},  // (250,325 210x126) draws no caption or picture
    {"popup 101 at 952x538", "button shows nothing: contents/equipment/overview_list/item8"},  // (491,325 210x126) draws no caption or picture
    {"popup 101 at 952x538", "button shows nothing: contents/party/overview_list/slots/item0"},  // (8,49 210x126) draws no caption or picture
    {"popup 101 at 952x538", "button shows nothing: contents/party/overview_list/slots/item2"},  // (491,49 210x126) draws no caption or picture
    {"popup 101 at 952x538", "button shows nothing: contents/party/overview_list/slots/item3"},  // (8,187 210x126) draws no caption or picture
    {"popup 101 at 952x538", "button shows nothing: contents/party/overview_list/slots/item5"},  // (491,187 210x126) draws no caption or picture
    {"popup 101 at 952x538", "button shows nothing: contents/party/overview_list/slots/item6"},  // (8,325 210x126) draws no caption or picture
    {"popup 101 at 952x538", "button shows nothing: contents/party/overview_list/slots/item7"},  // (250,325 210x126) draws no caption or picture
    {"popup 101 at 952x538", "button shows nothing: contents/party/overview_list/slots/item8"},  // (491,325 210x126) draws no caption or picture
    {"popup 102", "button shows nothing: party_set/party_list/item0"},  // (20,46 100x100) draws no caption or picture
    {"popup 102", "button shows nothing: party_set/party_list/item1"},  // (128,46 100x100) draws no caption or picture
    {"popup 102", "button shows nothing: party_set/party_list/item2"},  // (236,46 100x100) draws no caption or picture
    {"popup 102", "button shows nothing: party_set/party_list/item3"},  // (20,154 100x100) draws no caption or picture
    {"popup 102", "button shows nothing: party_set/party_list/item4"},  // (128,154 100x100) draws no caption or picture
    {"popup 102", "button shows nothing: party_set/party_list/item5"},  // (236,154 100x100) draws no caption or picture
    {"popup 102", "button shows nothing: party_set/party_list/item6"},  // (20,262 100x100) draws no caption or picture
    {"popup 102", "button shows nothing: party_set/party_list/item7"},  // (128,262 100x100) draws no caption or picture
    {"popup 102", "button shows nothing: party_set/party_list/item8"},  // (236,262 100x100) draws no caption or picture
    {"popup 102 at 952x538", "button shows nothing: party_set/party_list/item0"},  // (14,32 70x70) draws no caption or picture
    {"popup 102 at 952x538", "button shows nothing: party_set/party_list/item1"},  // (90,32 70x70) draws no caption or picture
    {"popup 102 at 952x538", "button shows nothing: party_set/party_list/item2"},  // (165,32 70x70) draws no caption or picture
    {"popup 102 at 952x538", "button shows nothing: party_set/party_list/item3"},  // (14,108 70x70) draws no caption or picture
    {"popup 102 at 952x538", "button shows nothing: party_set/party_list/item4"},  // (90,108 70x70) draws no caption or picture
    {"popup 102 at 952x538", "button shows nothing: party_set/party_list/item5"},  // (165,108 70x70) draws no caption or picture
    {"popup 102 at 952x538", "button shows nothing: party_set/party_list/item6"},  // (14,183 70x70) draws no caption or picture
    {"popup 102 at 952x538", "button shows nothing: party_set/party_list/item7"},  // (90,183 70x70) draws no caption or picture
    {"popup 102 at 952x538", "button shows nothing: party_set/party_list/item8"},  // (165,183 70x70) draws no caption or picture
    {"popup 103", "button shows nothing: party_set/party_list/item0"},  // (20,46 100x100) draws no caption or picture
    {"popup 103", "button shows nothing: party_set/party_list/item1"},  // (128,46 100x100) draws no caption or picture
    {"popup 103", "button shows nothing: party_set/party_list/item2"},  // (236,46 100x100) draws no caption or picture
    {"popup 103", "button shows nothing: party_set/party_list/item3"},  // (20,154 100x100) draws no caption or picture
    {"popup 103", "button shows nothing: party_set/party_list/item4"},  // (128,154 100x100) draws no caption or picture
    {"popup 103", "button shows nothing: party_set/party_list/item5"},  // (236,154 100x100) draws no caption or picture
    {"popup 103", "button shows nothing: party_set/party_list/item6"},  // (20,262 100x100) draws no caption or picture
    {"popup 103", "button shows nothing: party_set/party_list/item7"},  // (128,262 100x100) draws no caption or picture
    {"popup 103", "button shows nothing: party_set/party_list/item8"},  // (236,262 100x100) draws no caption or picture
    {"popup 103 at 952x538", "button shows nothing: party_set/party_list/item0"},  // (14,32 70x70) draws no caption or picture
    {"popup 103 at 952x538", "button shows nothing: party_set/party_list/item1"},  // (90,32 70x70) draws no caption or picture
    {"popup 103 at 952x538", "button shows nothing: party_set/party_list/item2"},  // (165,32 70x70) draws no caption or picture
    {"popup 103 at 952x538", "button shows nothing: party_set/party_list/item3"},  // (14,108 70x70) draws no caption or picture
    {"popup 103 at 952x538", "button shows nothing: party_set/party_list/item4"},  // (90,108 70x70) draws no caption or picture
    {"popup 103 at 952x538", "button shows nothing: party_set/party_list/item5"},  // (165,108 70x70) draws no caption or picture
    {"popup 103 at 952x538", "button shows nothing: party_set/party_list/item6"},  // (14,183 70x70) draws no caption or picture
    {"popup 103 at 952x538", "button shows nothing: party_set/party_list/item7"},  // (90,183 70x70) draws no caption or picture
    {"popup 103 at 952x538", "button shows nothing: party_set/party_list/item8"},  // (165,183 70x70) draws no caption or picture
    {"popup 106", "button shows nothing: part_manage/hero/party/party_item"},  // (262,136 100x100) draws no caption or picture
    {"popup 106 at 952x538", "button shows nothing: part_manage/hero/party/party_item"},  // (183,96 70x70) draws no caption or picture
    {"popup 107", "button shows nothing: contents/party/party_set/party_list/item0"},  // (120,170 100x100) draws no caption or picture
    {"popup 107", "button shows nothing: contents/party/party_set/party_list/item1"},  // (228,170 100x100) draws no caption or picture
    {"popup 107", "button shows nothing: contents/party/party_set/party_list/item2"},  // (336,170 100x100) draws no caption or picture
    {"popup 107", "button shows nothing: contents/party/party_set/party_list/item3"},  // (120,278 100x100) draws no caption or picture
    {"popup 107", "button shows nothing: contents/party/party_set/party_list/item4"},  // (228,278 100x100) draws no caption or picture
    {"popup 107", "button shows nothing: contents/party/party_set/party_list/item5"},  // (336,278 100x100) draws no caption or picture
    {"popup 107", "button shows nothing: contents/party/party_set/party_list/item6"},  // (120,386 100x100) draws no caption or picture
    {"popup 107", "button shows nothing: contents/party/party_set/party_list/item7"},  // (228,386 100x100) draws no caption or picture
    {"popup 107", "button shows nothing: contents/party/party_set/party_list/item8"},  // (336,386 100x100) draws no caption or picture
    {"popup 107 at 952x538", "button shows nothing: contents/party/party_set/party_list/item0"},  // (84,119 70x70) draws no caption or picture
    {"popup 107 at 952x538", "button shows nothing: contents/party/party_set/party_list/item1"},  // (160,119 70x70) draws no caption or picture
    {"popup 107 at 952x538", "button shows nothing: contents/party/party_set/party_list/item2"},  // (235,119 70x70) draws no caption or picture
    {"popup 107 at 952x538", "button shows nothing: contents/party/party_set/party_list/item3"},  // (84,195 70x70) draws no caption or picture
    {"popup 107 at 952x538", "button shows nothing: contents/party/party_set/party_list/item4"},  // (160,195 70x70) draws no caption or picture
    {"popup 107 at 952x538", "button shows nothing: contents/party/party_set/party_list/item5"},  // (235,195 70x70) draws no caption or picture
    {"popup 107 at 952x538", "button shows nothing: contents/party/party_set/party_list/item6"},  // (84,270 70x70) draws no caption or picture
    {"popup 107 at 952x538", "button shows nothing: contents/party/party_set/party_list/item7"},  // (160,270 70x70) draws no caption or picture
    {"popup 107 at 952x538", "button shows nothing: contents/party/party_set/party_list/item8"},  // (235,270 70x70) draws no caption or picture
    {"popup 110", "button shows nothing: ingredient/list/slot"},  // (680,324 80x80) draws no caption or picture
    {"popup 110 at 952x538", "button shows nothing: ingredient/list/slot"},  // (476,227 56x56) draws no caption or picture
    {"popup 115", "button shows nothing: party_set/card_control/card/card_item/contents/front/btn_info"},  // (880,683 14x14) draws no caption or picture
    {"popup 115", "button shows nothing: party_set/party_list/item0"},  // (336,171 100x100) draws no caption or picture
    {"popup 115", "button shows nothing: party_set/party_list/item1"},  // (444,171 100x100) draws no caption or picture
    {"popup 115", "button shows nothing: party_set/party_list/item2"},  // (552,171 100x100) draws no caption or picture
    {"popup 115", "button shows nothing: party_set/party_list/item3"},  // (336,279 100x100) draws no caption or picture
    {"popup 115", "button shows nothing: party_set/party_list/item4"},  // (444,279 100x100) draws no caption or picture
    {"popup 115", "button shows nothing: party_set/party_list/item5"},  // (552,279 100x100) draws no caption or picture
    {"popup 115", "button shows nothing: party_set/party_list/item6"},  // (336,387 100x100) draws no caption or picture
    {"popup 115", "button shows nothing: party_set/party_list/item7"},  // (444,387 100x100) draws no caption or picture
    {"popup 115", "button shows nothing: party_set/party_list/item8"},  // (552,387 100x100) draws no caption or picture
    {"popup 115 at 952x538", "button shows nothing: party_set/card_control/card/card_item/contents/front/btn_info"},  // (616,478 10x10) draws no caption or picture
    {"popup 115 at 952x538", "button shows nothing: party_set/party_list/item0"},  // (235,120 70x70) draws no caption or picture
    {"popup 115 at 952x538", "button shows nothing: party_set/party_list/item1"},  // (311,120 70x70) draws no caption or picture
    {"popup 115 at 952x538", "button shows nothing: party_set/party_list/item2"},  // (386,120 70x70) draws no caption or picture
    {"popup 115 at 952x538", "button shows nothing: party_set/party_list/item3"},  // (235,196 70x70) draws no caption or picture
    {"popup 115 at 952x538", "button shows nothing: party_set/party_list/item4"},  // (311,196 70x70) draws no caption or picture
    {"popup 115 at 952x538", "button shows nothing: party_set/party_list/item5"},  // (386,196 70x70) draws no caption or picture
    {"popup 115 at 952x538", "button shows nothing: party_set/party_list/item6"},  // (235,271 70x70) draws no caption or picture
    {"popup 115 at 952x538", "button shows nothing: party_set/party_list/item7"},  // (311,271 70x70) draws no caption or picture
    {"popup 115 at 952x538", "button shows nothing: party_set/party_list/item8"},  // (386,271 70x70) draws no caption or picture
    {"popup 117", "button shows nothing: contents/party/party_set/party_list/item0"},  // (120,160 100x100) draws no caption or picture
    {"popup 117", "button shows nothing: contents/party/party_set/party_list/item1"},  // (228,160 100x100) draws no caption or picture
    {"popup 117", "button shows nothing: contents/party/party_set/party_list/item2"},  // (336,160 100x100) draws no caption or picture
    {"popup 117", "button shows nothing: contents/party/party_set/party_list/item3"},  // (120,268 100x100) draws no caption or picture
    {"popup 117", "button shows nothing: contents/party/party_set/party_list/item4"},  // (228,268 100x100) draws no caption or picture
    {"popup 117", "button shows nothing: contents/party/party_set/party_list/item5"},  // (336,268 100x100) draws no caption or picture
    {"popup 117", "button shows nothing: contents/party/party_set/party_list/item6"},  // (120,376 100x100) draws no caption or picture
    {"popup 117", "button shows nothing: contents/party/party_set/party_list/item7"},  // (228,376 100x100) draws no caption or picture
    {"popup 117", "button shows nothing: contents/party/party_set/party_list/item8"},  // (336,376 100x100) draws no caption or picture
    {"popup 117 at 952x538", "button shows nothing: contents/party/party_set/party_list/item0"},  // (84,112 70x70) draws no caption or picture
    {"popup 117 at 952x538", "button shows nothing: contents/party/party_set/party_list/item1"},  // (160,112 70x70) draws no caption or picture
    {"popup 117 at 952x538", "button shows nothing: contents/party/party_set/party_list/item2"},  // (235,112 70x70) draws no caption or picture
    {"popup 117 at 952x538", "button shows nothing: contents/party/party_set/party_list/item3"},  // (84,188 70x70) draws no caption or picture
    {"popup 117 at 952x538", "button shows nothing: contents/party/party_set/party_list/item4"},  // (160,188 70x70) draws no caption or picture
    {"popup 117 at 952x538", "button shows nothing: contents/party/party_set/party_list/item5"},  // (235,188 70x70) draws no caption or picture
    {"popup 117 at 952x538", "button shows nothing: contents/party/party_set/party_list/item6"},  // (84,263 70x70) draws no caption or picture
    {"popup 117 at 952x538", "button shows nothing: contents/party/party_set/party_list/item7"},  // (160,263 70x70) draws no caption or picture
    {"popup 117 at 952x538", "button shows nothing: contents/party/party_set/party_list/item8"},  // (235,263 70x70) draws no caption or picture
    // Parts off their panel, figures out of their boxes
    {"popup 19", "figure outside its box: contents/party/formation/obj_unit_center_mid/unit/model"},  // (965,203 60x100) passes contents/party/formation/obj_unit_center_mid (995,297 110x110)
    {"popup 19 at 952x538", "figure outside its box: contents/party/formation/obj_unit_center_mid/unit/model"},  // (674,141 46x74) passes contents/party/formation/obj_unit_center_mid (697,208 77x77)
    {"popup 41", "control off its panel: contents/tab/item_ability"},  // (1040,174 108x40) passes the panel (300,154 760x460)
    {"popup 41", "control off its panel: contents/tab/item_stat"},  // (1140,174 108x40) passes the panel (300,154 760x460)
    {"popup 41", "figure outside its box: contents/obj_unit/feet/unit/model"},  // (431,140 78x132) passes contents/obj_unit (320,274 300x72)
    {"popup 41", "text off its panel: contents/tab/item_ability/txt"},  // "Abilities" (1066,186 56x17) passes the panel (300,154 760x460)
    {"popup 41", "text off its panel: contents/tab/item_stat/txt"},  // "Stats" (1177,186 35x17) passes the panel (300,154 760x460)
    {"popup 41 at 952x538", "control off its panel: contents/tab/item_ability"},  // (728,122 76x28) passes the panel (210,108 532x322)
    {"popup 41 at 952x538", "control off its panel: contents/tab/item_stat"},  // (798,122 76x28) passes the panel (210,108 532x322)
    {"popup 41 at 952x538", "figure outside its box: contents/obj_unit/feet/unit/model"},  // (300,96 58x96) passes contents/obj_unit (224,192 210x50)
    {"popup 41 at 952x538", "text off its panel: contents/tab/item_ability/txt"},  // "Abilities" (746,130 40x12) passes the panel (210,108 532x322)
    {"popup 41 at 952x538", "text off its panel: contents/tab/item_stat/txt"},  // "Stats" (823,130 25x12) passes the panel (210,108 532x322)
    {"popup 63", "control off its panel: btn_arrow_left"},  // (110,344 60x80) passes the panel (180,84 1000x600)
    {"popup 63", "control off its panel: btn_arrow_right"},  // (1190,344 60x80) passes the panel (180,84 1000x600)
    {"popup 63", "text off its panel: btn_arrow_left/txt"},  // "<" (134,376 12x17) passes the panel (180,84 1000x600)
    {"popup 63", "text off its panel: btn_arrow_right/txt"},  // ">" (1214,376 12x17) passes the panel (180,84 1000x600)
    {"popup 63 at 952x538", "control off its panel: btn_arrow_left"},  // (77,241 42x56) passes the panel (126,59 700x420)
    {"popup 63 at 952x538", "control off its panel: btn_arrow_right"},  // (833,241 42x56) passes the panel (126,59 700x420)
    {"popup 63 at 952x538", "text off its panel: btn_arrow_left/txt"},  // "<" (94,263 8x12) passes the panel (126,59 700x420)
    {"popup 63 at 952x538", "text off its panel: btn_arrow_right/txt"},  // ">" (850,263 8x12) passes the panel (126,59 700x420)
    {"popup 101", "figure outside its box: contents/party/overview_list/slots/item1/soldier_area/soldier_archer/model"},  // (609,-11 56x92) passes contents/party/overview_list/slots/item1/soldier_area (377,75 260x170)
    {"popup 101", "figure outside its box: contents/party/overview_list/slots/item4/soldier_area/soldier_archer/model"},  // (609,186 56x92) passes contents/party/overview_list/slots/item4/soldier_area (377,272 260x170)
    {"popup 101 at 952x538", "figure outside its box: contents/party/overview_list/slots/item1/soldier_area/soldier_archer/model"},  // (425,-10 43x68) passes contents/party/overview_list/slots/item1/soldier_area (264,53 182x119)
    {"popup 101 at 952x538", "figure outside its box: contents/party/overview_list/slots/item4/soldier_area/soldier_archer/model"},  // (425,128 43x68) passes contents/party/overview_list/slots/item4/soldier_area (264,190 182x119)
    {"popup 182", "control off its panel: btn_reward_take"},  // (590,682 180x56) passes the panel (420,204 520x360)
    {"popup 182", "text off its panel: btn_reward_take/txt"},  // "Take" (662,702 36x17) passes the panel (420,204 520x360)
    {"popup 182 at 952x538", "control off its panel: btn_reward_take"},  // (413,478 126x39) passes the panel (294,143 364x252)
    {"popup 182 at 952x538", "text off its panel: btn_reward_take/txt"},  // "Take" (464,491 25x12) passes the panel (294,143 364x252)
    // Reach, taps and the rest
    {"popup 17", "covered: contents/manage/inventroy/sort_list"},  // scene_map/popup_btm/card_manage_guild/contents/manage/inventroy/sort_list is covered at its centre (724, 628) 
    {"popup 17 at 952x538", "covered: contents/manage/inventroy/sort_list"},  // scene_map/popup_btm/card_manage_guild/contents/manage/inventroy/sort_list is covered at its centre (507, 440) 
    {"popup 20", "tap shows no change: contents/tab/item_make"},  // what is drawn at (278,74 150x36) stays the same
    {"popup 20 at 952x538", "tap shows no change: contents/tab/item_make"},  // what is drawn at (195,52 105x25) stays the same
    {"popup 23", "text covered: contents/manage_hero/list/trophy_item/pic/txt_lv"},  // "+1" (360,348 21x17) under contents/manage_hero/list/trophy_item/pic/img_symbol S9 (320,269 100x100)
    {"popup 23 at 952x538", "text covered: contents/manage_hero/list/trophy_item/pic/txt_lv"},  // "+1" (252,243 14x12) under contents/manage_hero/list/trophy_item/pic/img_symbol S9 (224,189 70x70)
    {"popup 49", "close does not close: compare_left/contents/btn_close"},  // tapped, the popup stays
    {"popup 49 at 952x538", "close does not close: compare_left/contents/btn_close"},  // tapped, the popup stays
    {"popup 100", "covered: contents/list/select_item/btn_normal"},  // scene_map/popup_select/dungeon_select/contents/list/select_item/btn_normal is covered at its centre (525, 624)
    {"popup 100 at 952x538", "covered: contents/list/select_item/btn_normal"},  // scene_map/popup_select/dungeon_select/contents/list/select_item/btn_normal is covered at its centre (368, 437)
    {"popup 116", "tap shows no change: contents/tab/item_battle"},  // what is drawn at (316,94 160x34) stays the same
    {"popup 116 at 952x538", "tap shows no change: contents/tab/item_battle"},  // what is drawn at (221,66 112x24) stays the same
    {"popup 118", "covered: btn_info"},  // scene_map/popup/equipment_equip/btn_info is covered at its centre (800, 644) by scene_map/notice/notice
    {"popup 118", "covered: check_empty"},  // scene_map/popup/equipment_equip/check_empty is covered at its centre (470, 644) by scene_map/notice/notice
    {"popup 118 at 952x538", "covered: btn_info"},  // scene_map/popup/equipment_equip/btn_info is covered at its centre (560, 451) by scene_map/notice/notice
    {"popup 118 at 952x538", "covered: check_empty"},  // scene_map/popup/equipment_equip/check_empty is covered at its centre (329, 451) by scene_map/notice/notice
    {"popup 119", "drop-down items out of reach: contents/replace/sort"},  // 
    {"popup 119 at 952x538", "drop-down items out of reach: contents/replace/sort"},  // 
    {"popup 179", "covered: contents/list/select_item/btn_normal"},  // scene_map/popup_select/dark_eye_select/contents/list/select_item/btn_normal is covered at its centre (795, 624
    {"popup 179 at 952x538", "covered: contents/list/select_item/btn_normal"},  // scene_map/popup_select/dark_eye_select/contents/list/select_item/btn_normal is covered at its centre (557, 437
    {"popup 188", "tap shows no change: contents/tab/item_party"},  // what is drawn at (298,74 170x36) stays the same
    {"popup 188", "tap shows no change: contents/tab/item_ranking"},  // what is drawn at (476,74 170x36) stays the same
    {"popup 188 at 952x538", "tap shows no change: contents/tab/item_party"},  // what is drawn at (209,52 119x25) stays the same
    {"popup 188 at 952x538", "tap shows no change: contents/tab/item_ranking"},  // what is drawn at (333,52 119x25) stays the same
};

}  // namespace e2e_support::sweep
