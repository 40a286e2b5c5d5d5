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
    {"hud map", "covered: map/scroll/contents/stage/stage_list/item"},  // scene_map/map/scroll/contents/stage/stage_list/item is covered at its centre (120, 384) by scene_map/obj_canvas_hud/hud/btn_mission
    {"hud map", "off screen: map/scroll/contents/stage/stage_list/item"},  // scene_map/map/scroll/contents/stage/stage_list/item lies off screen: x 1260..1380, y 804..924 on a 1360 x 768 screen
    {"popup 100", "stacked: contents/stage/mid/card/card_item"},  // contents/stage/mid/card/card_item shares its rectangle x 380..460, y 284..394 with contents/stage/mid/card/card_item
    {"popup 100", "covered: contents/stage/mid/card/card_item"},  // scene_map/popup_select/dungeon_select/contents/stage/mid/card/card_item is covered at its centre (420, 339) by scene_map/popup_select/dungeon_select/contents/stage/mid/card/card_item/img_back
    {"popup 107", "stacked: contents/stage/mid/card/card_item"},  // contents/stage/mid/card/card_item shares its rectangle x 380..460, y 294..404 with contents/stage/mid/card/card_item
    {"popup 107", "covered: contents/stage/mid/card/card_item"},  // scene_map/popup_select/pvp_basic_select/contents/stage/mid/card/card_item is covered at its centre (420, 349) by scene_map/popup_select/pvp_basic_select/contents/stage/mid/card/card_item/img_back
    {"popup 110", "no rect transform: reward/pic_obj_transform"},  // scene_map/popup/obj_make_manage/reward/pic_obj_transform has no rect transform
    {"popup 110", "no size: reward/pic_obj_transform/pic_normal"},  // scene_map/popup/obj_make_manage/reward/pic_obj_transform/pic_normal has no size (x 680..680, y 282..282)
    {"popup 110", "no rect transform: ingredient/list/slot"},  // scene_map/popup/obj_make_manage/ingredient/list/slot has no rect transform
    {"popup 110", "texts overlap: reward/reward_equipment/stat_transform/stat/txt_name / reward/reward_equipment/stat_transform/stat/txt_value"},  // their lines x 659..701, y 274..290 and x 663..698, y 274..290 overlap
    {"popup 174", "covered: inven/list/inven_item"},  // scene_map/popup/soldier_select_sell/inven/list/inven_item is covered at its centre (740, 478) by scene_map/popup/soldier_select_sell/inven/txt_count
    {"popup 174", "texts overlap: result/txt_title / result/txt_gold"},  // their lines x 628..733, y 182..198 and x 659..701, y 182..198 overlap
    {"popup 179", "stacked: contents/stage/mid/card/card_item"},  // contents/stage/mid/card/card_item shares its rectangle x 380..460, y 284..394 with contents/stage/mid/card/card_item
    {"popup 179", "covered: contents/stage/mid/card/card_item"},  // scene_map/popup_select/dark_eye_select/contents/stage/mid/card/card_item is covered at its centre (420, 339) by scene_map/popup_select/dark_eye_select/contents/stage/mid/card/card_item/img_back
    {"popup 18", "covered: contents/stage/mid/overview/land/skeleton/btn"},  // scene_map/popup_select/stage_select/contents/stage/mid/overview/land/skeleton/btn is covered at its centre (620, 436) by scene_map/popup_select/stage_select/contents/stage/mid/overview/land/skeleton/btn
    {"popup 18", "covered: contents/stage/mid/overview/land/slime/btn"},  // scene_map/popup_select/stage_select/contents/stage/mid/overview/land/slime/btn is covered at its centre (605, 517) by scene_map/popup_select/stage_select/contents/stage/mid/overview/land/slime/btn
    {"popup 18", "stacked: contents/stage/mid/card/card_item"},  // contents/stage/mid/card/card_item shares its rectangle x 380..460, y 314..424 with contents/stage/mid/card/card_item
    {"popup 18", "covered: contents/stage/mid/card/card_item"},  // scene_map/popup_select/stage_select/contents/stage/mid/card/card_item is covered at its centre (420, 369) by scene_map/popup_select/stage_select/contents/stage/mid/card/card_item
    {"popup 18", "covered: contents/stage/mid/card/card_item/contents/front/img_type"},  // scene_map/popup_select/stage_select/contents/stage/mid/card/card_item/contents/front/img_type is covered at its centre (391, 398) by scene_map/popup_select/stage_select/contents/stage/mid/card/card_item/contents/front/img_type
    {"popup 20", "covered: contents/manage/inventory/cane/sort"},  // scene_map/popup_btm/equipment_manage/contents/manage/inventory/cane/sort is covered at its centre (656, 576) by scene_map/popup_btm/equipment_manage/img_panel
    {"popup 20", "texts overlap: contents/manage/detail/contents/stat/stat_item/txt_name / contents/manage/detail/contents/stat/stat_item/txt_value"},  // their lines x 978..1020, y 402..418 and x 992..1006, y 402..418 overlap
    {"popup 28", "covered: contents/manage/sort"},  // scene_map/popup_btm/hero_all/contents/manage/sort is covered at its centre (680, 358) by scene_map/popup_btm/hero_all/contents/manage/list/manage_item/pic/txt_lv
    {"popup 46", "texts overlap: level_gauge/txt_lv / level_gauge/txt_exp"},  // their lines x 666..694, y 376..392 and x 666..694, y 376..392 overlap
};

}  // namespace e2e_support::sweep
