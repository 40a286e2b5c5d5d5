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
    {"hud dark_eye", "covered: hud/card_hand/item_4/card_obj/contents/front/img_type"},  // scene_dark_eye/obj_canvas_hud/hud/card_hand/item_4/card_obj/contents/front/img_type is covered at its centre (501, 156) by scene_dark_eye/obj_canvas_hud/hud/card_hand/item_4/btn
    {"hud dungeon_boss", "covered: hud/card_hand/item_4/card_obj/contents/front/img_type"},  // scene_dungeon_boss/obj_canvas_hud/hud/card_hand/item_4/card_obj/contents/front/img_type is covered at its centre (501, 156) by scene_dungeon_boss/obj_canvas_hud/hud/card_hand/item_4/btn
    {"hud dungeon_fire_mountain", "covered: hud/card_hand/item_4/card_obj/contents/front/img_type"},  // scene_dungeon_fire_mountain/obj_canvas_hud/hud/card_hand/item_4/card_obj/contents/front/img_type is covered at its centre (501, 156) by scene_dungeon_fire_mountain/obj_canvas_hud/hud/card_hand/item_4/btn
    {"hud dungeon_martin", "covered: hud/card_hand/item_4/card_obj/contents/front/img_type"},  // scene_dungeon_martin/obj_canvas_hud/hud/card_hand/item_4/card_obj/contents/front/img_type is covered at its centre (501, 156) by scene_dungeon_martin/obj_canvas_hud/hud/card_hand/item_4/btn
    {"hud dungeon_slime", "covered: hud/card_hand/item_4/card_obj/contents/front/img_type"},  // scene_dungeon_slime/obj_canvas_hud/hud/card_hand/item_4/card_obj/contents/front/img_type is covered at its centre (501, 156) by scene_dungeon_slime/obj_canvas_hud/hud/card_hand/item_4/btn
    {"hud game", "covered: hud/card_hand/item_4/card_obj/contents/front/img_type"},  // scene_game/obj_canvas_hud/hud/card_hand/item_4/card_obj/contents/front/img_type is covered at its centre (501, 156) by scene_game/obj_canvas_hud/hud/card_hand/item_4/btn
    {"hud guild_map", "covered: obj_canvas_hud/hud_guild/btn_story_mode"},  // scene_map/obj_canvas_hud/hud_guild/btn_story_mode is covered at its centre (1269, 732) by scene_map/obj_canvas_goods/goods_ruby
    {"hud guild_map", "text runs out of its rectangle: map/scroll/contents/stage/stage_list/item_guild/txt_info"},  // "The dungeon's master" (340,88 201x21) in (350,84 180x28)
    {"hud guild_map", "text covered: obj_canvas_hud/hud_guild/btn_story_mode/txt"},  // "Story map" (1233,28 73x17) under obj_canvas_goods/goods_ruby  (1168,12 180x44)
    {"hud guild_map", "drawn texts overlap: obj_canvas_hud/hud_guild/map_stat_guild/guild_item/txt_name / obj_canvas_hud/hud_guild/map_stat_guild/guild_item/txt_value"},  // "score" (1155,443 39x17) and "Score" (1154,448 41x17)
    {"hud infinity_tower", "covered: hud/card_hand/item_4/card_obj/contents/front/img_type"},  // scene_infinity_tower/obj_canvas_hud/hud/card_hand/item_4/card_obj/contents/front/img_type is covered at its centre (501, 156) by scene_infinity_tower/obj_canvas_hud/hud/card_hand/item_4/btn
    {"hud map", "text runs out of its rectangle: map/scroll/contents/stage/stage_list/item/txt_info"},  // "The dungeon's master" (340,88 201x21) in (350,84 180x28)
    {"hud pvp_basic", "covered: hud/card_hand/item_4/card_obj/contents/front/img_type"},  // scene_pvp_basic/obj_canvas_hud/hud/card_hand/item_4/card_obj/contents/front/img_type is covered at its centre (501, 156) by scene_pvp_basic/obj_canvas_hud/hud/card_hand/item_4/btn
    {"hud pvp_basic", "text covered: hud/txt_info_enemy"},  // "Rival" (1109,144 50x24) under hud/hero_list_enemy/item/contents/btn  (1098,144 64x64)
    {"popup 4", "text runs out of its rectangle: contents/part_package/part_daily/list/item_inapp_2/contents/contents/reward_list/contents_transform/reward_item/pic_obj_transform/pic_normal/txt"},  // "x1,000,000" (860,367 54x12) in (863,362 48x22)
    {"popup 4", "text covered: contents/part_box/list/item_box/type_gacha_box/txt_desc"},  // "Free choice: grade A 1" (325,252 161x16) under contents/part_box/list/item_box/type_gacha_box/btn_prob  (450,252 40x28)
    {"popup 4", "drawn texts overlap: contents/part_box/list/item_box/type_gacha_box/txt_title / contents/part_box/list/item_box/type_gacha_box/txt_desc"},  // "Slime box" (370,266 70x17) and "Upgrade materials 1" (333,268 145x17)
    {"popup 4", "drawn texts overlap: contents/part_box/list/item_box/type_gacha_box/txt_desc / contents/part_box/list/item_box/type_gacha_box/btn_prob/txt"},  // "Free choice: grade A 1" (325,252 161x16) and "Odds" (452,258 36x17)
    {"popup 4", "drawn texts overlap: contents/part_box/list/item_box/type_gacha_box/txt_desc / contents/part_box/list/item_box/type_gacha_box/btn_buy/txt"},  // "equipment pick 1" (344,472 123x17) and "100" (372,478 27x17)
    {"popup 4", "list item draws out of its entry: contents/part_box/list/item_box"},  // contents/part_box/list/item_box/type_gacha_box/txt_desc (351,506 109x17) passes the entry (320,252 170x260)
    {"popup 6", "text runs out of its rectangle: contents/right/ability/detail/txt_info"},  // "Ground / Short range / Support / From the West" (554,147 336x17) in (636,112 172x120)
    {"popup 6", "text runs out of its rectangle: contents/right/ability/btm/tab/item_transcedence/txt"},  // "Transcendence" (1128,122 111x17) in (1134,112 98x36)
    {"popup 7", "text runs out of its rectangle: contents/txt_info"},  // "Ground / Short range / Support / From the West" (246,223 336x17) in (328,188 172x120)
    {"popup 7", "drawn texts overlap: contents/txt_info / contents/stat/list/stat_item/txt_name"},  // "Gold awakening 0" (510,240 127x17) and "Normal attack" (536,245 101x17)
    {"popup 8", "button shows nothing: contents/equip_set/list/album_item/btn_pic"},  // (125,421 100x136) draws no caption or picture
    {"popup 16", "text covered: contents/manage/inventroy/list/manage_item/contents/front/txt_title"},  // "Battle Cry +1" (247,174 77x13) under contents/manage/inventroy/list/manage_item/img_check  (316,168 20x20)
    {"popup 17", "text covered: contents/manage/inventroy/list/manage_item/contents/front/txt_title"},  // "Battle Cry +1" (247,174 77x13) under contents/manage/inventroy/list/manage_item/img_check  (316,168 20x20)
    {"popup 17", "button shows nothing: contents/manage/detail/obj_contents/btn_deploy"},  // (847,570 130x34) draws no caption or picture
    {"popup 19", "text runs out of its rectangle: contents/manage/detail/txt_level"},  // "Lv 1(Max Lv.70) / " (545,327 123x17) in (568,322 200x26)
    {"popup 20", "tap shows no change: contents/tab/item_make"},  // what is drawn at (278,74 150x36) stays the same
    {"popup 26", "covered: reward/reward_item/pic/pic_normal"},  // scene_map/result/result_clear/reward/reward_item/pic/pic_normal is covered at its centre (740, 448) by scene_map/result/result_clear/reward/reward_item/txt
    {"popup 26", "covered: reward/reward_item/pic/pic_soul_stone"},  // scene_map/result/result_clear/reward/reward_item/pic/pic_soul_stone is covered at its centre (860, 448) by scene_map/result/result_clear/reward/reward_item/txt
    {"popup 26", "button shows nothing: obj_next_stage/btn_next_stage"},  // (870,504 160x40) draws no caption or picture
    {"popup 27", "covered: reward/reward_item/pic/pic_normal"},  // scene_map/result/result_fail/reward/reward_item/pic/pic_normal is covered at its centre (740, 448) by scene_map/result/result_fail/reward/reward_item/txt
    {"popup 27", "covered: reward/reward_item/pic/pic_soul_stone"},  // scene_map/result/result_fail/reward/reward_item/pic/pic_soul_stone is covered at its centre (860, 448) by scene_map/result/result_fail/reward/reward_item/txt
    {"popup 39", "text off its panel: detail/txt_name"},  // "Aila Lv.1" (200,151 60x17) stands on nothing the popup draws
    {"popup 39", "text off its panel: detail/txt_type"},  // "Ground / Short range /" (151,282 159x17) stands on nothing the popup draws
    {"popup 39", "text runs out of its rectangle: detail/txt_level"},  // "Lv 1(Max Lv.70) / " (107,319 123x17) in (130,314 200x26)
    {"popup 39", "text off its panel: detail/txt_level"},  // "Lv 1(Max Lv.70) / " (107,319 123x17) stands on nothing the popup draws
    {"popup 39", "texts overlap: detail/transcedence/action/txt_lv / detail/transcedence/action/txt_need"},  // their lines x 734..834, y 332..348 and x 734..834, y 332..348 overlap
    {"popup 39", "text runs out of its rectangle: detail/transcedence/txt_desc"},  // "- Needs level 70 (now 1)" (700,403 169x17) in (734,378 100x100)
    {"popup 39", "text covered: detail/transcedence/txt_desc"},  // "- Needs level 70 (now 1)" (700,403 169x17) under detail/transcedence/action/btn_action  (734,378 100x100)
    {"popup 39", "text runs out of its rectangle: detail/transcedence/action/txt_lv"},  // "Transcendence" (729,394 111x17) in (734,378 100x100)
    {"popup 39", "text covered: detail/transcedence/action/txt_lv"},  // "Transcendence" (729,394 111x17) under detail/transcedence/action/btn_action  (734,378 100x100)
    {"popup 39", "text runs out of its rectangle: detail/transcedence/action/txt_need"},  // "Upgrade stone A " (712,420 122x17) in (734,378 100x100)
    {"popup 39", "text covered: detail/transcedence/action/txt_need"},  // "Upgrade stone A " (712,420 122x17) under detail/transcedence/action/btn_action  (734,378 100x100)
    {"popup 39", "drawn texts overlap: detail/transcedence/txt_desc / detail/transcedence/action/txt_lv"},  // "- Needs level 70 (now 1)" (700,403 169x17) and "Transcendence" (729,394 111x17)
    {"popup 39", "drawn texts overlap: detail/transcedence/txt_desc / detail/transcedence/action/txt_need"},  // "Attack, Defense, Skill attack, Skill defense and HP rise by 7%." (569,420 430x17) and "Upgrade stone A " (712,420 122x17)
    {"popup 39", "drawn texts overlap: detail/transcedence/txt_desc / detail/transcedence/action/btn_action/txt"},  // "Attack, Defense, Skill attack, Skill defense and HP rise by 7%." (569,420 430x17) and "200" (776,420 27x17)
    {"popup 39", "drawn texts overlap: detail/transcedence/action/txt_lv / detail/transcedence/action/txt_need"},  // "0 ->" (769,411 30x17) and "Upgrade stone A " (712,420 122x17)
    {"popup 39", "drawn texts overlap: detail/transcedence/action/txt_lv / detail/transcedence/action/btn_action/txt"},  // "0 ->" (769,411 30x17) and "200" (776,420 27x17)
    {"popup 39", "drawn texts overlap: detail/transcedence/action/txt_need / detail/transcedence/action/btn_action/txt"},  // "Upgrade stone A " (712,420 122x17) and "200" (776,420 27x17)
    {"popup 39", "texts overlap: detail/ability/skill/txt_name / detail/ability/skill/txt_desc"},  // their lines x 756..812, y 332..348 and x 734..834, y 332..348 overlap
    {"popup 39", "text covered: detail/ability/skill/txt_name"},  // "Fireball" (758,420 53x17) under detail/ability/btn_help  (734,378 100x100)
    {"popup 39", "text covered: detail/ability/skill/txt_desc"},  // "- Throws a" (748,403 73x17) under detail/ability/btn_help  (734,378 100x100)
    {"popup 39", "drawn texts overlap: detail/ability/skill/txt_name / detail/ability/skill/txt_desc"},  // "Fireball" (758,420 53x17) and "fireball at one" (735,420 99x17)
    {"popup 39", "drawn texts overlap: detail/ability/skill/txt_name / detail/ability/btn_help/txt"},  // "Fireball" (758,420 53x17) and "?" (781,420 7x17)
    {"popup 39", "drawn texts overlap: detail/ability/skill/txt_desc / detail/ability/btn_help/txt"},  // "fireball at one" (735,420 99x17) and "?" (781,420 7x17)
    {"popup 41", "text runs out of its rectangle: contents/txt_info"},  // "Ground / Short range / Support / From the West" (366,253 336x17) in (448,218 172x120)
    {"popup 44", "text covered: txt_ability_next"},  // "Raises attack by 10%" (605,561 150x17) under btn_level_up  (516,554 160x40)
    {"popup 49", "close does not close: compare_left/contents/btn_close"},  // tapped, the popup stays
    {"popup 59", "text off its panel: txt_name"},  // "Battle Cry +1" (540,30 95x17) stands on nothing the popup draws
    {"popup 63", "text runs out of its rectangle: contents/txt_info"},  // "Ground / Short range / Special / From the East" (251,223 327x17) in (328,188 172x120)
    {"popup 63", "drawn texts overlap: contents/txt_info / contents/stat/list/stat_item/txt_name"},  // "Gold awakening 0" (510,240 127x17) and "Normal attack" (536,245 101x17)
    {"popup 89", "off screen: contents/obj_unit/unit/btn"},  // scene_map/popup/hero_detail/contents/obj_unit/unit/btn lies off screen: x -20..100, y 382..562 on a 1360 x 768 screen
    {"popup 89", "text runs out of its rectangle: contents/txt_info"},  // "Ground / Short range / Support / From the West" (86,203 336x17) in (168,168 172x120)
    {"popup 89", "drawn texts overlap: contents/txt_info / contents/stat/list/stat_item/txt_name"},  // "Gold awakening 0" (350,220 127x17) and "Normal attack" (376,225 101x17)
    {"popup 102", "text covered: party_set/dungeon_start/txt_name"},  // "Slime dungeon Lv.1" (1165,725 140x17) under btn_start  (1100,684 240x64)
    {"popup 103", "covered: party_set/dark_eye_start/pic_obj_transform/pic_normal"},  // scene_map/popup_btm/party_manage_dark_eye/party_set/dark_eye_start/pic_obj_transform/pic_normal is covered at its centre (1140, 44) by scene_map/popup_btm/party_manage_dark_eye/btn_start/txt
    {"popup 103", "text covered: party_set/dark_eye_start/txt_name"},  // "Dark Eye3 Lv.1" (1182,725 106x17) under btn_start  (1100,684 240x64)
    {"popup 104", "covered: reward/reward_item/pic/pic_normal"},  // scene_map/result/dungeon_result_clear/reward/reward_item/pic/pic_normal is covered at its centre (740, 448) by scene_map/result/dungeon_result_clear/reward/reward_item/txt
    {"popup 104", "covered: reward/reward_item/pic/pic_soul_stone"},  // scene_map/result/dungeon_result_clear/reward/reward_item/pic/pic_soul_stone is covered at its centre (860, 448) by scene_map/result/dungeon_result_clear/reward/reward_item/txt
    {"popup 104", "texts overlap: btn_start/txt / btn_start/txt_name"},  // their lines x 495..530, y 186..202 and x 504..630, y 181..197 overlap
    {"popup 104", "text covered: btn_start/txt"},  // "Start" (495,566 35x17) under btn_start/img  (432,554 160x40)
    {"popup 104", "white block: btn_start/img"},  // (432,554 160x40) hides "Start" (495,566 35x17)
    {"popup 104", "text covered: btn_start/txt_name"},  // "Slime dungeon Lv.1" (497,571 140x17) under btn_world  (600,554 160x40)
    {"popup 104", "drawn texts overlap: btn_start/txt / btn_start/txt_name"},  // "Start" (495,566 35x17) and "Slime dungeon Lv.1" (497,571 140x17)
    {"popup 105", "covered: reward/reward_item/pic/pic_normal"},  // scene_map/result/dungeon_result_fail/reward/reward_item/pic/pic_normal is covered at its centre (740, 448) by scene_map/result/dungeon_result_fail/reward/reward_item/txt
    {"popup 105", "covered: reward/reward_item/pic/pic_soul_stone"},  // scene_map/result/dungeon_result_fail/reward/reward_item/pic/pic_soul_stone is covered at its centre (860, 448) by scene_map/result/dungeon_result_fail/reward/reward_item/txt
    {"popup 105", "text covered: btn_retry/txt_name"},  // "Slime dungeon Lv.1" (497,571 140x17) under btn_world  (600,554 160x40)
    {"popup 108", "covered: pic_reward/pic_normal"},  // scene_map/popup/pvp_basic_result/pic_reward/pic_normal is covered at its centre (680, 384) by scene_map/popup/pvp_basic_result/txt_reward
    {"popup 108", "text covered: txt_name"},  // "tester" (647,333 67x26) under pic_reward/pic_normal/img_slot  (632,336 96x96)
    {"popup 115", "button shows nothing: control/soldier_load"},  // (992,223 268x40) draws no caption or picture
    {"popup 115", "button shows nothing: control/card_load"},  // (992,271 268x40) draws no caption or picture
    {"popup 116", "tap shows no change: contents/tab/item_battle"},  // what is drawn at (316,94 160x34) stays the same
    {"popup 121", "text off its panel: contents/team/list/team_item/txt_desc"},  // "- Regions held: 1 / 11" (161,444 150x17) passes its panel scene_map/popup/guild_overview (182,0 1178x768)
    {"popup 122", "list item draws out of its entry: contents/region/list/region_item"},  // contents/region/list/region_item/party_list/party_item/pic/img_pic (241,206 92x100) passes the entry (241,184 1000x110)
    {"popup 126", "texts overlap: part_new_team/txt_title / part_new_team/txt_desc"},  // their lines x 645..715, y 142..158 and x 649..712, y 142..158 overlap
    {"popup 126", "text off its panel: part_new_team/txt_title"},  // "Grade kept" (640,610 80x17) stands on nothing the popup draws
    {"popup 126", "text off its panel: part_new_team/txt_desc"},  // "Blue team" (644,610 73x17) stands on nothing the popup draws
    {"popup 126", "drawn texts overlap: part_new_team/txt_title / part_new_team/txt_desc"},  // "Grade kept" (640,610 80x17) and "Blue team" (644,610 73x17)
    {"popup 155", "text off its panel: txt_info"},  // "Attack : 67" (642,67 76x17) stands on nothing the popup draws
    {"popup 155", "drawn texts overlap: txt_name / txt_info"},  // "Tirn" (659,168 43x26) and "Critical damage : 0%(Max 400%)" (565,169 231x17)
    {"popup 171", "text off its panel: txt_desc"},  // "Heroes standing next to each other form lines." (516,53 329x17) stands on nothing the popup draws
    {"popup 177", "covered: reward/reward_item/pic/pic_normal"},  // scene_map/popup/result/reward/reward_item/pic/pic_normal is covered at its centre (740, 410) by scene_map/popup/result/reward/reward_item/txt
    {"popup 180", "text off its panel: txt_result"},  // "CLEAR" (657,62 47x17) stands on nothing the popup draws
    {"popup 183", "text off its panel: txt_desc"},  // "Free pick of a chosen hero x1 : 0.01%" (587,151 266x17) passes its panel img_panel (300,154 760x460)
    {"popup 183", "drawn texts overlap: txt_title / txt_desc"},  // "<Slime box Odds>" (613,186 134x17) and "Free choice: grade A x1 : 0.01%" (607,185 226x17)
    {"popup 188", "tap shows no change: contents/tab/item_party"},  // what is drawn at (515,74 170x36) stays the same
    {"popup 188", "tap shows no change: contents/tab/item_ranking"},  // what is drawn at (693,74 170x36) stays the same
};

}  // namespace e2e_support::sweep
