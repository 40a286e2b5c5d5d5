#pragma once
// The faults the screen sweep finds today, one row each: the screen ("popup
// N" by its index, "hud NAME" for a scene's HUD) and the fault's key (what
// fails and the control's path under the screen's root). The sweep passes
// while each listed fault happens and no other does; it fails when a listed
// one no longer happens, so whoever mends a screen deletes its rows.
namespace e2e_support::sweep {

struct known_fault {
  const char* screen;
  const char* fault;
};

inline constexpr known_fault KNOWN_FAULTS[] = {
    {"popup 21", "texts overlap: contents/stat/overview_stat_item/txt_name / contents/stat/overview_stat_item/txt_value"},
    {"popup 22", "texts overlap: contents/stat/overview_stat_item/txt_name / contents/stat/overview_stat_item/txt_value"},
    {"popup 26", "covered: reward/reward_item/pic/pic_normal"},
    {"popup 26", "covered: reward/reward_item/pic/pic_soul_stone"},
    {"popup 27", "covered: reward/reward_item/pic/pic_normal"},
    {"popup 27", "covered: reward/reward_item/pic/pic_soul_stone"},
    {"popup 31", "texts overlap: contents/stat/list/stat_item/stat_item/txt_name / contents/stat/list/stat_item/stat_item/txt_value"},
    {"popup 31", "texts overlap: contents/stat/list/stat_item/stat_item/txt_name / contents/stat/list/stat_item/stat_item/txt_value_inc"},
    {"popup 31", "texts overlap: contents/stat/list/stat_item/stat_item/txt_value / contents/stat/list/stat_item/stat_item/txt_value_inc"},
    {"popup 35", "stacked: ingredient/ingredient_slot"},
    {"popup 39", "texts overlap: detail/ability/skill/txt_name / detail/ability/skill/txt_desc"},
    {"popup 39", "texts overlap: detail/transcedence/action/txt_lv / detail/transcedence/action/txt_need"},
    {"popup 47", "texts overlap: contents/stat/overview_stat_item/txt_name / contents/stat/overview_stat_item/txt_value"},
    {"popup 48", "texts overlap: contents/stat/overview_stat_item/txt_name / contents/stat/overview_stat_item/txt_value"},
    {"popup 49", "close does not close: compare_right/contents/btn_close"},  // tapped, the popup stays
    {"popup 49", "covered: compare_left/contents/btn_close"},
    {"popup 49", "covered: compare_left/list/overview_compare_item"},
    {"popup 49", "stacked: compare_right"},
    {"popup 49", "texts overlap: compare_left/contents/stat/overview_stat_item/txt_name / compare_left/contents/stat/overview_stat_item/txt_value"},
    {"popup 49", "texts overlap: compare_right/contents/stat/overview_stat_item/txt_name / compare_right/contents/stat/overview_stat_item/txt_value"},
    {"popup 50", "texts overlap: contents/stat/overview_stat_item/txt_name / contents/stat/overview_stat_item/txt_value"},
    {"popup 51", "texts overlap: contents/stat/overview_stat_item/txt_name / contents/stat/overview_stat_item/txt_value"},
    {"popup 57", "stacked: ingredient_list/ingredient_plus"},
    {"popup 57", "stacked: ingredient_list/ingredient_slot"},
    {"popup 57", "stacked: stat/stat_item"},
    {"popup 57", "texts overlap: ability/txt_ability_current / ability/txt_ability_next"},
    {"popup 57", "texts overlap: ingredient_list/ingredient_plus / ingredient_list/ingredient_plus"},
    {"popup 67", "texts overlap: contents/stat/overview_stat_item/txt_name / contents/stat/overview_stat_item/txt_value"},
    {"popup 75", "texts overlap: contents/stat/overview_stat_item/txt_name / contents/stat/overview_stat_item/txt_value"},
    {"popup 89", "off screen: contents/obj_unit/unit/btn"},
    {"popup 99", "stacked: ingredient/ingredient_slot"},
    {"popup 103", "covered: party_set/dark_eye_start/pic_obj_transform/pic_normal"},
    {"popup 104", "covered: reward/reward_item/pic/pic_normal"},
    {"popup 104", "covered: reward/reward_item/pic/pic_soul_stone"},
    {"popup 104", "texts overlap: btn_start/txt / btn_start/txt_name"},
    {"popup 105", "covered: reward/reward_item/pic/pic_normal"},
    {"popup 105", "covered: reward/reward_item/pic/pic_soul_stone"},
    {"popup 108", "covered: pic_reward/pic_normal"},
    {"popup 120", "covered: list/item/btn_replace"},
    {"popup 120", "covered: list/item/pic"},
    {"popup 120", "covered: pic"},
    {"popup 120", "stacked: list/item/btn_info"},
    {"popup 120", "stacked: list/item/btn_replace"},
    {"popup 126", "texts overlap: part_new_team/txt_title / part_new_team/txt_desc"},
    {"popup 177", "covered: reward/reward_item/pic/pic_normal"},
};

}  // namespace e2e_support::sweep
