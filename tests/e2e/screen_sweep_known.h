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
    {"popup 20", "text off its panel: contents/manage/setting_scene"},  // "Setting up 'Story'" (1030,703 121x17) passes its panel img_panel (100,54 1160x660)
    {"popup 20", "tap shows no change: contents/tab/item_make"},  // what is drawn at (278,74 150x36) stays the same
    {"popup 26", "button shows nothing: obj_next_stage/btn_next_stage"},  // (870,504 160x40) draws no caption or picture
    {"popup 35", "stacked: ingredient/ingredient_slot"},  // ingredient/ingredient_slot shares its rectangle x 645..715, y 354..414 with ingredient/ingredient_slot
    {"popup 35", "text covered: ingredient/ingredient_slot/txt_value"},  // "126" (667,376 27x17) under ingredient/ingredient_slot/img_pic IT (630,334 100x100)
    {"popup 35", "drawn texts overlap: ingredient/ingredient_slot/txt_value / ingredient/ingredient_slot/txt_value"},  // "126" (667,376 27x17) and "54" (671,376 18x17)
    {"popup 46", "drawn texts overlap: txt_exp_remain / txt_desc"},  // "10 " (597,219 22x17) and "Grade grade D: 2 crafting exp" (574,223 212x17)
    {"popup 49", "list item draws out of its entry: compare_left/list/overview_compare_item"},  // compare_left/list/overview_compare_item/pic/img_pic (125,504 95x95) passes the entry (125,504 90x90)
    {"popup 49", "list item draws out of its entry: compare_right/list/overview_compare_item"},  // compare_right/list/overview_compare_item/pic/img_pic (715,504 95x95) passes the entry (715,504 90x90)
    {"popup 49", "close does not close: compare_left/contents/btn_close"},  // tapped, the popup stays
    {"popup 52", "text covered: txt_desc"},  // "This cane does not suit the hero: its stats drop by 30% and its ability by 35%. Equip it anyway?" (349,181 662x17) under btn_close  (962,162 90x40)
    {"popup 52", "drawn texts overlap: txt_desc / btn_close/txt"},  // "This cane does not suit the hero: its stats drop by 30% and its ability by 35%. Equip it anyway?" (349,181 662x17) and "X" (1002,174 10x17)
    {"popup 53", "button shows nothing: check_improper"},  // (432,554 160x40) draws no caption or picture
    {"popup 53", "button shows nothing: check_empty"},  // (600,554 160x40) draws no caption or picture
    {"popup 74", "text off its panel: txt_title"},  // "Equipment pick" (625,32 111x17) stands on nothing the popup draws
    {"popup 99", "stacked: ingredient/ingredient_slot"},  // ingredient/ingredient_slot shares its rectangle x 645..715, y 349..419 with ingredient/ingredient_slot
    {"popup 99", "button shows nothing: pic"},  // (516,554 160x40) draws no caption or picture
    {"popup 99", "text covered: ingredient/ingredient_slot/txt_value"},  // "0" (669,376 9x17) under ingredient/ingredient_slot/img_pic IS (630,334 100x100)
    {"popup 99", "text covered: btn_make/txt"},  // "5,000" (744,566 40x17) under btn_make/img_goods GG (714,524 100x100)
    {"popup 99", "drawn texts overlap: ingredient/ingredient_slot/txt_value / ingredient/ingredient_slot/txt_value"},  // "0" (669,376 9x17) and "0" (669,376 9x17)
    {"popup 110", "drawn texts overlap: reward/reward_equipment/stat_transform/stat/txt_name / reward/reward_equipment/stat_transform/stat/txt_name"},  // "damage" (430,259 59x17) and "* Critical" (430,266 61x17)
    {"popup 112", "text covered: txt_desc"},  // "1,500 Gold" (642,246 77x17) under pic_obj_transform/pic_normal/img_slot  (154,232 1051x175)
    {"popup 116", "tap shows no change: contents/tab/item_battle"},  // what is drawn at (316,94 160x34) stays the same
    {"popup 139", "drawn texts overlap: txt_name / txt_equipment"},  // "<Wanderer's set>" (579,181 203x26) and "- Oak cane(Held)" (621,195 119x17)
    {"popup 139", "drawn texts overlap: txt_equipment / txt_ability"},  // "- Silver ring(Held)" (618,246 124x17) and "<Set effect>" (634,250 92x17)
    {"popup 188", "tap shows no change: contents/tab/item_party"},  // what is drawn at (515,74 170x36) stays the same
    {"popup 188", "tap shows no change: contents/tab/item_ranking"},  // what is drawn at (693,74 170x36) stays the same
};

}  // namespace e2e_support::sweep
