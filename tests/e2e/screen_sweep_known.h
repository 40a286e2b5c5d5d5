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
    // hud dark_eye
    {"hud dark_eye", "covered: hud/card_hand/item_4/card_obj/contents/front/img_type"},  // scene_dark_eye/obj_canvas_hud/hud/card_hand/item_4/card_obj/contents/front/img_type is covered at its centre (501, 156) by scene_dark_eye/obj_canvas_hud/hud/card_hand/item_4/btn
    // hud dungeon_boss
    {"hud dungeon_boss", "covered: hud/card_hand/item_4/card_obj/contents/front/img_type"},  // scene_dungeon_boss/obj_canvas_hud/hud/card_hand/item_4/card_obj/contents/front/img_type is covered at its centre (501, 156) by scene_dungeon_boss/obj_canvas_hud/hud/card_hand/item_4/btn
    {"hud dungeon_boss", "text runs out of its rectangle: hud/stage/txt_name"},  // "The dungeon's master Lv.1" (80,30 330x28) in (80,16 296x56)
    // hud dungeon_fire_mountain
    {"hud dungeon_fire_mountain", "covered: hud/card_hand/item_4/card_obj/contents/front/img_type"},  // scene_dungeon_fire_mountain/obj_canvas_hud/hud/card_hand/item_4/card_obj/contents/front/img_type is covered at its centre (501, 156) by scene_dungeon_fire_mountain/obj_canvas_hud/hud/card_hand/item_4/btn
    // hud dungeon_martin
    {"hud dungeon_martin", "covered: hud/card_hand/item_4/card_obj/contents/front/img_type"},  // scene_dungeon_martin/obj_canvas_hud/hud/card_hand/item_4/card_obj/contents/front/img_type is covered at its centre (501, 156) by scene_dungeon_martin/obj_canvas_hud/hud/card_hand/item_4/btn
    // hud dungeon_slime
    {"hud dungeon_slime", "covered: hud/card_hand/item_4/card_obj/contents/front/img_type"},  // scene_dungeon_slime/obj_canvas_hud/hud/card_hand/item_4/card_obj/contents/front/img_type is covered at its centre (501, 156) by scene_dungeon_slime/obj_canvas_hud/hud/card_hand/item_4/btn
    // hud game
    {"hud game", "covered: hud/card_hand/item_4/card_obj/contents/front/img_type"},  // scene_game/obj_canvas_hud/hud/card_hand/item_4/card_obj/contents/front/img_type is covered at its centre (501, 156) by scene_game/obj_canvas_hud/hud/card_hand/item_4/btn
    // hud guild_map
    {"hud guild_map", "covered: obj_canvas_hud/hud_guild/btn_story_mode"},  // scene_map/obj_canvas_hud/hud_guild/btn_story_mode is covered at its centre (1269, 732) by scene_map/obj_canvas_goods/goods_ruby
    {"hud guild_map", "text covered: obj_canvas_hud/hud_guild/btn_story_mode/txt"},  // "Story map" (1233,28 73x17) under obj_canvas_goods/goods_ruby  (1168,12 180x44)
    {"hud guild_map", "text covered: obj_canvas_hud/hud_guild/map_stat_guild/guild_item/txt_value"},  // "Score 1,200(#5)" (1116,457 116x17) under obj_canvas_hud/hud_guild/map_stat_guild/guild_item  (1220,432 124x44)
    {"hud guild_map", "text runs out of its rectangle: obj_canvas_hud/hud_guild/map_stat_guild/guild_item/txt_value"},  // "Score 1,200(#5)" (1116,457 116x17) in (1136,454 76x22)
    // hud infinity_tower
    {"hud infinity_tower", "covered: hud/card_hand/item_4/card_obj/contents/front/img_type"},  // scene_infinity_tower/obj_canvas_hud/hud/card_hand/item_4/card_obj/contents/front/img_type is covered at its centre (501, 156) by scene_infinity_tower/obj_canvas_hud/hud/card_hand/item_4/btn
    // hud pvp_basic
    {"hud pvp_basic", "covered: hud/card_hand/item_4/card_obj/contents/front/img_type"},  // scene_pvp_basic/obj_canvas_hud/hud/card_hand/item_4/card_obj/contents/front/img_type is covered at its centre (501, 156) by scene_pvp_basic/obj_canvas_hud/hud/card_hand/item_4/btn
    {"hud pvp_basic", "text covered: hud/txt_info_enemy"},  // "Rival" (1109,144 50x24) under hud/hero_list_enemy/item/contents/btn  (1098,144 64x64)
    // popup 4
    {"popup 4", "drawn texts overlap: contents/part_box/list/item_box/type_gacha_box/txt_desc / contents/part_box/list/item_box/type_gacha_box/btn_buy/txt"},  // "Ingredient C 25" (351,480 109x17) and "100" (372,478 27x17)
    {"popup 4", "drawn texts overlap: contents/part_box/list/item_box/type_gacha_box/txt_desc / contents/part_box/list/item_box/type_gacha_box/txt_desc"},  // "Upgrade materials 1~3" (322,293 166x17) and "Free pick of a chosen hero 1" (483,302 201x17)
    {"popup 4", "drawn texts overlap: contents/part_box/list/item_box/type_gacha_box/txt_title / contents/part_box/list/item_box/type_gacha_box/txt_desc"},  // "Slime box" (370,266 70x17) and "Free choice: grade A 1" (325,259 161x17)
    {"popup 4", "drawn texts overlap: contents/part_package/part_daily/list/item_inapp_2/contents/contents/reward_list/contents_transform/reward_item/pic_obj_transform/pic_normal/txt / contents/part_package/part_daily/list/item_inapp_2/contents/contents/reward_list/contents_transform/reward_item/pic_obj_transform/pic_normal/txt"},  // "x1,000,000" (918,355 79x17) and "x1,100" (973,355 48x17)
    {"popup 4", "drawn texts overlap: contents/part_package/part_daily/list/item_inapp_2/contents/contents/txt_desc / contents/part_package/part_daily/list/item_inapp_2/contents/contents/txt_desc"},  // "- Blue soul stone x100" (861,463 156x17) and "- Free pick: grade B or higher x2" (647,463 229x17)
    {"popup 4", "list item draws out of its entry: contents/part_box/list/item_box"},  // contents/part_box/list/item_box/type_gacha_box/txt_desc (320,252 186x0) passes the entry (320,252 170x260)
    {"popup 4", "list item draws out of its entry: contents/part_package/part_daily/list/item_inapp_2"},  // contents/part_package/part_daily/list/item_inapp_2/contents/contents/reward_list/contents_transform/reward_item/pic_obj_transform/pic_hero_free/img_slot (1019,338 21x36) passes the entry (854,296 170x260)
    {"popup 4", "text covered: contents/part_box/list/item_box/type_gacha_box/txt_desc"},  // "Free pick of any card 1" (324,252 162x7) under contents/part_box/list/item_box/type_gacha_box/btn_prob  (450,252 40x28)
    {"popup 4", "text covered: contents/part_package/part_daily/list/item_inapp_2/contents/contents/reward_list/contents_transform/reward_item/pic_obj_transform/pic_normal/txt"},  // "x1,000,000" (918,355 79x17) under contents/part_package/part_daily/list/item_inapp_2/contents/contents/reward_list/contents_transform/reward_item/pic_obj_transform/pic_normal/img_slot  (979,338 36x36)
    {"popup 4", "text covered: contents/part_package/part_daily/list/item_inapp_2/contents/contents/txt_desc"},  // "- Free pick: grade B or higher x2" (647,463 229x17) under contents/part_package/part_daily/list/item_inapp_2  (498,296 170x260)
    {"popup 4", "text runs out of its rectangle: contents/part_box/list/item_box/type_gacha_box/txt_desc"},  // "Upgrade materials 1~3" (322,293 166x17) in (325,367 160x90)
    {"popup 4", "text runs out of its rectangle: contents/part_gold/list/item_gold/contents/pic_obj_transform/pic_normal/txt"},  // "x120,000" (768,333 66x17) in (771,330 60x22)
    {"popup 4", "text runs out of its rectangle: contents/part_package/part_daily/list/item_inapp_2/contents/contents/reward_list/contents_transform/reward_item/pic_obj_transform/pic_normal/txt"},  // "x1,000,000" (918,355 79x17) in (939,352 36x22)
    {"popup 4", "text runs out of its rectangle: contents/part_package/part_daily/list/item_inapp_2/contents/contents/txt_desc"},  // "- Free pick: grade B or higher x2" (647,463 229x17) in (681,401 160x90)
    {"popup 4", "white block: contents/part_package/part_daily/list/item_inapp_2/contents/contents/reward_list/contents_transform/reward_item/pic_obj_transform/pic_equipment_free/img_question"},  // (879,336 40x40) hides ESB (881,338 28x28)
    // popup 16
    {"popup 16", "drawn texts overlap: contents/manage/inventroy/list/manage_item/contents/front/txt_desc / contents/manage/inventroy/list/manage_item/contents/front/txt_desc"},  // "(ATK 34%, DEF 46%, SKILL ATK 34%, SKILL DEF 46%, HP 70% of the summoner)" (120,253 256x12) and "Changes the target of '' to one ally " (198,253 174x12)
    {"popup 16", "drawn texts overlap: contents/party/equip/list/equip_item/contents_obj/front/txt_desc / contents/party/equip/list/equip_item/contents_obj/front/txt_desc"},  // "Changes the target of '' to one ally " (120,310 152x12) and "Buffs last 2s longer" (267,310 96x12)
    {"popup 16", "list item draws out of its entry: contents/manage/inventroy/list/manage_item"},  // contents/manage/inventroy/list/manage_item/contents/front/txt_desc (120,253 256x12) passes the entry (120,164 110x146)
    {"popup 16", "list item draws out of its entry: contents/party/equip/list/equip_item"},  // contents/party/equip/list/equip_item/contents_obj/front/txt_desc (120,310 152x12) passes the entry (120,214 130x180)
    {"popup 16", "text covered: contents/manage/inventroy/list/manage_item/contents/front/txt_desc"},  // "(ATK 34%, DEF 46%, SKILL ATK 34%, SKILL DEF 46%, HP 70% of the summoner)" (120,253 256x12) under contents/manage/inventroy/list/manage_item/contents/front/img_bg CFB (235,169 100x136)
    {"popup 16", "text covered: contents/manage/inventroy/list/manage_item/contents/front/txt_title"},  // "Battle Cry +1" (247,174 77x13) under contents/manage/inventroy/list/manage_item/img_check  (316,168 20x20)
    {"popup 16", "text covered: contents/party/equip/list/equip_item/contents_obj/front/txt_desc"},  // "Changes the target of '' to one ally " (120,310 152x12) under contents/party/equip/list/equip_item/img_empty CBB (260,214 110x150)
    {"popup 16", "text runs out of its rectangle: contents/manage/detail/obj_contents/btn_select_disassemble/txt"},  // "Disassemble several" (977,619 146x17) in (985,610 130x34)
    {"popup 16", "text runs out of its rectangle: contents/manage/detail/obj_contents/card/front/txt_desc"},  // "Changes the target of '' to one ally " (904,348 268x18) in (932,300 212x114)
    {"popup 16", "text runs out of its rectangle: contents/manage/inventroy/list/manage_item/contents/front/txt_desc"},  // "(ATK 34%, DEF 46%, SKILL ATK 34%, SKILL DEF 46%, HP 70% of the summoner)" (120,253 256x12) in (129,233 92x52)
    {"popup 16", "text runs out of its rectangle: contents/party/equip/list/equip_item/contents_obj/front/txt_desc"},  // "Changes the target of '' to one ally " (120,310 152x12) in (134,287 102x57)
    // popup 18
    {"popup 18", "text runs out of its rectangle: contents/stage/mid/card/card_item/contents/front/txt_title"},  // "Battle Cry +1" (122,349 77x13) in (124,348 72x15)
    // popup 19
    {"popup 19", "list item draws out of its entry: contents/manage/detail/level_up/list/level_up_item"},  // contents/manage/detail/level_up/list/level_up_item/txt_name (1030,242 78x17) passes the entry (1036,200 130x100)
    {"popup 19", "list item draws out of its entry: contents/shop_normal/list/shop_item"},  // contents/shop_normal/list/shop_item/txt_desc (120,492 280x17) passes the entry (120,152 260x500)
    {"popup 19", "text runs out of its rectangle: contents/manage/detail/level_up/list/level_up_item/txt_name"},  // "Skill attack" (1030,242 78x17) in (1036,200 65x100)
    {"popup 19", "text runs out of its rectangle: contents/manage/detail/txt_level"},  // "Lv 1(Max Lv.70) / " (545,327 123x17) in (568,322 200x26)
    {"popup 19", "text runs out of its rectangle: contents/manage/detail/txt_type"},  // "Ground / Short range / Magic / Normal" (533,299 270x17) in (568,294 200x26)
    {"popup 19", "text runs out of its rectangle: contents/shop_normal/list/shop_item/txt_desc"},  // "- Each soldier's stats are rolled at random." (120,492 280x17) in (130,432 240x120)
    // popup 20
    {"popup 20", "drawn texts overlap: contents/pick/list/item/contents_normal/txt_desc / contents/pick/list/item/contents_normal_10/txt_desc"},  // "One Equipment of any grade." (446,561 208x17) and "Ten Weapon items; the tenth is grade B or higher." (613,561 355x17)
    {"popup 20", "drawn texts overlap: contents/pick/list/item/contents_normal_10/txt_desc / contents/pick/list/item/contents_normal/txt_desc"},  // "Ten Equipment items; the tenth is grade B or higher." (190,561 307x17) and "One Equipment of any grade." (446,561 208x17)
    {"popup 20", "list item draws out of its entry: contents/pick/list/item"},  // contents/pick/list/item/contents_normal_10/txt_desc (190,561 307x17) passes the entry (190,274 240x410)
    {"popup 20", "tap shows no change: contents/tab/item_make"},  // what is drawn at (278,74 150x36) stays the same
    {"popup 20", "text covered: contents/pick/list/item/contents_normal_10/txt_desc"},  // "Ten Equipment items; the tenth is grade B or higher." (190,561 307x17) under contents/pick/list/item/contents_normal  (435,274 230x410)
    {"popup 20", "text off its panel: contents/manage/detail/contents/txt_ability"},  // "Slows the target's movement by 18% for 2.5swith a 25% chance. ground enemies " (709,486 580x17) passes its panel img_panel (100,54 1160x660)
    {"popup 20", "text off its panel: contents/manage/setting_scene"},  // "Setting up 'Story'" (1030,703 121x17) passes its panel img_panel (100,54 1160x660)
    {"popup 20", "text runs out of its rectangle: contents/manage/detail/contents/txt_ability"},  // "Slows the target's movement by 18% for 2.5swith a 25% chance. ground enemies " (709,486 580x17) in (758,464 482x60)
    {"popup 20", "text runs out of its rectangle: contents/pick/list/item/contents_normal_10/txt_desc"},  // "Ten Equipment items; the tenth is grade B or higher." (190,561 307x17) in (205,524 210x90)
    // popup 29
    {"popup 29", "drawn texts overlap: contents/equipment/list/item/contents_normal/txt_desc / contents/equipment/list/item/contents_normal_10/txt_desc"},  // "One Equipment of any grade." (446,521 208x17) and "Ten Weapon items; the tenth is grade B or higher." (613,521 355x17)
    {"popup 29", "drawn texts overlap: contents/equipment/list/item/contents_normal_10/txt_desc / contents/equipment/list/item/contents_normal/txt_desc"},  // "Ten Equipment items; the tenth is grade B or higher." (190,521 307x17) and "One Equipment of any grade." (446,521 208x17)
    {"popup 29", "list item draws out of its entry: contents/equipment/list/item"},  // contents/equipment/list/item/contents_normal_10/txt_desc (190,521 307x17) passes the entry (190,234 240x410)
    {"popup 29", "text covered: contents/equipment/list/item/contents_normal_10/txt_desc"},  // "Ten Equipment items; the tenth is grade B or higher." (190,521 307x17) under contents/equipment/list/item/contents_normal  (435,234 230x410)
    {"popup 29", "text runs out of its rectangle: contents/equipment/list/item/contents_normal_10/txt_desc"},  // "Ten Equipment items; the tenth is grade B or higher." (190,521 307x17) in (205,484 210x90)
    // popup 46
    {"popup 46", "drawn texts overlap: txt_exp_remain / txt_desc"},  // "10" (597,219 18x17) and "Grade grade D: 2 crafting exp" (574,223 212x17)
    // popup 62
    {"popup 62", "text off its panel: inven/txt_count"},  // "Selected : 0/0" (20,140 98x17) stands on nothing the popup draws
    {"popup 62", "text off its panel: result/txt_title"},  // "You can receive" (1133,624 115x17) stands on nothing the popup draws
    {"popup 62", "text off its panel: select/select_type/contents/item_0/txt"},  // "Skill" (82,100 29x17) stands on nothing the popup draws
    {"popup 62", "text off its panel: select/select_type/contents/item_1/txt"},  // "Buff" (207,100 30x17) stands on nothing the popup draws
    {"popup 62", "text off its panel: select/select_type/contents/item_2/txt"},  // "Debuff" (324,100 49x17) stands on nothing the popup draws
    {"popup 62", "text off its panel: select/select_type/contents/item_3/txt"},  // "Summon" (442,100 64x17) stands on nothing the popup draws
    {"popup 62", "text off its panel: select/select_type/contents/item_4/txt"},  // "Monster" (572,100 57x17) stands on nothing the popup draws
    {"popup 62", "text off its panel: txt_help"},  // "- Disassembly returns 60% of what the card's levels cost. A disassembled card is gone for good." (330,44 674x17) stands on nothing the popup draws
    {"popup 62", "text off its panel: txt_title"},  // "<Disassemble several>" (480,12 170x17) stands on nothing the popup draws
    // popup 66
    {"popup 66", "text runs out of its rectangle: contents/tab/item_boss_ingredient/txt"},  // "Boss materials" (731,224 104x17) in (734,214 99x36)
    {"popup 66", "text runs out of its rectangle: contents/tab/item_card_ingredient/txt"},  // "Card materials" (628,224 105x17) in (630,214 99x36)
    // popup 100
    {"popup 100", "drawn texts overlap: contents/stage/btm/info/stage_lv/txt / contents/stage/btm/info/stage_info/txt"},  // "Slime dungeon Lv.1" (410,596 140x17) and "Battle: Offense" (427,596 106x17)
    {"popup 100", "list item draws out of its entry: contents/stage/btm/reward/list/reward_item"},  // contents/stage/btm/reward/list/reward_item/txt_show (120,656 126x17) passes the entry (120,524 120x160)
    {"popup 100", "text runs out of its rectangle: contents/stage/btm/info/stage_info/txt"},  // "Battle: Offense" (427,596 106x17) in (430,554 100x100)
    {"popup 100", "text runs out of its rectangle: contents/stage/btm/info/stage_lv/txt"},  // "Slime dungeon Lv.1" (410,596 140x17) in (430,554 100x100)
    {"popup 100", "text runs out of its rectangle: contents/stage/btm/reward/list/reward_item/txt_show"},  // "Upgrade materials" (120,656 126x17) in (120,644 120x40)
    // popup 101
    {"popup 101", "text off its panel: txt_help"},  // "Tap a hero to pick it up, then tap a slot to place it. Heroes side by side build chemistry." (205,670 610x17) stands on nothing the popup draws
    // popup 106
    {"popup 106", "text covered: part_manage/detail/part_move/item_defense/item/txt_title"},  // "Movement in defence" (365,452 154x17) under part_manage/detail/part_move/item_defense/item/dd_tactics_type1  (510,442 112x36)
    {"popup 106", "text off its panel: part_manage/help/txt_desc"},  // "Tactics tell each hero which targets to prefer and how to move." (760,414 448x17) passes its panel img_panel (246,68 868x684)
    {"popup 106", "text runs out of its rectangle: part_manage/detail/part_move/item_defense/item/txt_title"},  // "Movement in defence" (365,452 154x17) in (382,442 120x36)
    {"popup 106", "text runs out of its rectangle: part_manage/help/txt_desc"},  // "Tactics tell each hero which targets to prefer and how to move." (760,414 448x17) in (870,176 228x560)
    // popup 110
    {"popup 110", "text runs out of its rectangle: reward/reward_equipment/stat_transform/stat/txt_name"},  // "* Critical damage" (430,251 124x17) in (430,248 115x22)
    // popup 116
    {"popup 116", "tap shows no change: contents/tab/item_battle"},  // what is drawn at (316,94 160x34) stays the same
    // popup 156
    {"popup 156", "text runs out of its rectangle: contents/card/page_left/album_item_card/contents/front/txt_desc"},  // "Changes the target of ''" (321,329 179x18) in (334,329 152x55)
    {"popup 156", "text runs out of its rectangle: contents/equipment/page_left/album_item/txt_name"},  // "Bone necklace" (328,429 105x17) in (330,425 100x24)
    {"popup 156", "text runs out of its rectangle: contents/monster/page_right/album_item/txt_name"},  // "Skeleton Ranger" (681,429 118x17) in (690,425 100x24)
    // popup 170
    {"popup 170", "text off its panel: txt_help"},  // "- Resets in 01:00:00" (610,734 141x17) stands on nothing the popup draws
    {"popup 170", "text off its panel: txt_title"},  // "Gift rewards" (637,22 86x17) stands on nothing the popup draws
    // popup 171
    {"popup 171", "text off its panel: txt_desc"},  // "Heroes standing next to each other form lines." (516,53 329x17) stands on nothing the popup draws
    // popup 176
    {"popup 176", "drawn texts overlap: btn_windowed_small/txt / btn_windowed_big/txt"},  // "Small window 952 x 538" (679,566 171x17) and "Large window 2040 x 1152" (837,566 190x17)
    {"popup 176", "text runs out of its rectangle: btn_windowed_big/txt"},  // "Large window 2040 x 1152" (837,566 190x17) in (852,554 160x40)
    {"popup 176", "text runs out of its rectangle: btn_windowed_small/txt"},  // "Small window 952 x 538" (679,566 171x17) in (684,554 160x40)
    // popup 179
    {"popup 179", "drawn texts overlap: contents/stage/btm/info/stage_lv/txt / contents/stage/btm/info/stage_info/txt"},  // "Dark Eye1 Lv.1" (427,596 106x17) and "In each period only the stage you played first can be played." (267,596 427x17)
    {"popup 179", "list item draws out of its entry: contents/stage/btm/reward/list/reward_item"},  // contents/stage/btm/reward/list/reward_item/txt_show (120,656 171x17) passes the entry (120,524 120x160)
    {"popup 179", "text runs out of its rectangle: contents/stage/btm/info/stage_info/txt"},  // "Battle: Offense" (427,562 106x17) in (430,554 100x100)
    {"popup 179", "text runs out of its rectangle: contents/stage/btm/info/stage_lv/txt"},  // "Dark Eye1 Lv.1" (427,596 106x17) in (430,554 100x100)
    {"popup 179", "text runs out of its rectangle: contents/stage/btm/reward/list/reward_item/txt_show"},  // "Free low-grade equipment pick" (120,656 171x17) in (120,644 120x40)
    // popup 183
    {"popup 183", "drawn texts overlap: txt_title / txt_desc"},  // "<Slime box Odds>" (613,186 134x17) and "Free choice: grade A x1 : 0.01%" (607,185 226x17)
    {"popup 183", "text off its panel: txt_desc"},  // "Free pick of a chosen hero x1 : 0.01%" (587,151 266x17) passes its panel img_panel (300,154 760x460)
    // popup 188
    {"popup 188", "tap shows no change: contents/tab/item_party"},  // what is drawn at (515,74 170x36) stays the same
    {"popup 188", "tap shows no change: contents/tab/item_ranking"},  // what is drawn at (693,74 170x36) stays the same
};

}  // namespace e2e_support::sweep
