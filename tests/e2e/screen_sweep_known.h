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
    {"hud dungeon_boss", "text runs out of its rectangle: hud/stage/txt_name"},  // "The dungeon's master Lv.1" (80,30 330x28) in (80,16 296x56)
    {"hud dungeon_fire_mountain", "covered: hud/card_hand/item_4/card_obj/contents/front/img_type"},  // scene_dungeon_fire_mountain/obj_canvas_hud/hud/card_hand/item_4/card_obj/contents/front/img_type is covered at its centre (501, 156) by scene_dungeon_fire_mountain/obj_canvas_hud/hud/card_hand/item_4/btn
    {"hud dungeon_martin", "covered: hud/card_hand/item_4/card_obj/contents/front/img_type"},  // scene_dungeon_martin/obj_canvas_hud/hud/card_hand/item_4/card_obj/contents/front/img_type is covered at its centre (501, 156) by scene_dungeon_martin/obj_canvas_hud/hud/card_hand/item_4/btn
    {"hud dungeon_slime", "covered: hud/card_hand/item_4/card_obj/contents/front/img_type"},  // scene_dungeon_slime/obj_canvas_hud/hud/card_hand/item_4/card_obj/contents/front/img_type is covered at its centre (501, 156) by scene_dungeon_slime/obj_canvas_hud/hud/card_hand/item_4/btn
    {"hud game", "covered: hud/card_hand/item_4/card_obj/contents/front/img_type"},  // scene_game/obj_canvas_hud/hud/card_hand/item_4/card_obj/contents/front/img_type is covered at its centre (501, 156) by scene_game/obj_canvas_hud/hud/card_hand/item_4/btn
    {"hud guild_map", "covered: obj_canvas_hud/hud_guild/btn_story_mode"},  // scene_map/obj_canvas_hud/hud_guild/btn_story_mode is covered at its centre (1269, 732) by scene_map/obj_canvas_goods/goods_ruby
    {"hud guild_map", "text runs out of its rectangle: map/scroll/contents/stage/stage_list/item_guild/txt_info"},  // "The dungeon's master" (340,88 201x21) in (350,84 180x28)
    {"hud guild_map", "text covered: obj_canvas_hud/hud_guild/btn_story_mode/txt"},  // "Story map" (1233,28 73x17) under obj_canvas_goods/goods_ruby  (1168,12 180x44)
    {"hud guild_map", "text runs out of its rectangle: obj_canvas_hud/hud_guild/map_stat_guild/guild_item/txt_value"},  // "Score 1,200(#5)" (1116,457 116x17) in (1136,454 76x22)
    {"hud guild_map", "text covered: obj_canvas_hud/hud_guild/map_stat_guild/guild_item/txt_value"},  // "Score 1,200(#5)" (1116,457 116x17) under obj_canvas_hud/hud_guild/map_stat_guild/guild_item  (1220,432 124x44)
    {"hud infinity_tower", "covered: hud/card_hand/item_4/card_obj/contents/front/img_type"},  // scene_infinity_tower/obj_canvas_hud/hud/card_hand/item_4/card_obj/contents/front/img_type is covered at its centre (501, 156) by scene_infinity_tower/obj_canvas_hud/hud/card_hand/item_4/btn
    {"hud map", "text runs out of its rectangle: map/scroll/contents/stage/stage_list/item/txt_info"},  // "The dungeon's master" (340,88 201x21) in (350,84 180x28)
    {"hud pvp_basic", "covered: hud/card_hand/item_4/card_obj/contents/front/img_type"},  // scene_pvp_basic/obj_canvas_hud/hud/card_hand/item_4/card_obj/contents/front/img_type is covered at its centre (501, 156) by scene_pvp_basic/obj_canvas_hud/hud/card_hand/item_4/btn
    {"hud pvp_basic", "text covered: hud/txt_info_enemy"},  // "Rival" (1109,144 50x24) under hud/hero_list_enemy/item/contents/btn  (1098,144 64x64)
    {"popup 4", "text runs out of its rectangle: contents/part_package/part_daily/list/item_inapp_2/contents/contents/reward_list/contents_transform/reward_item/pic_obj_transform/pic_normal/txt"},  // "x1,000,000" (918,355 79x17) in (939,352 36x22)
    {"popup 4", "text covered: contents/part_package/part_daily/list/item_inapp_2/contents/contents/reward_list/contents_transform/reward_item/pic_obj_transform/pic_normal/txt"},  // "x1,000,000" (918,355 79x17) under contents/part_package/part_daily/list/item_inapp_2/contents/contents/reward_list/contents_transform/reward_item/pic_obj_transform/pic_normal/img_slot  (979,338 36x36)
    {"popup 4", "text runs out of its rectangle: contents/part_package/part_daily/list/item_inapp_2/contents/contents/txt_desc"},  // "- Free pick: grade B or higher x2" (647,463 229x17) in (681,401 160x90)
    {"popup 4", "text covered: contents/part_package/part_daily/list/item_inapp_2/contents/contents/txt_desc"},  // "- Free pick: grade B or higher x2" (647,463 229x17) under contents/part_package/part_daily/list/item_inapp_2  (498,296 170x260)
    {"popup 4", "white block: contents/part_package/part_daily/list/item_inapp_2/contents/contents/reward_list/contents_transform/reward_item/pic_obj_transform/pic_equipment_free/img_question"},  // (879,336 40x40) hides ESB (881,338 28x28)
    {"popup 4", "drawn texts overlap: contents/part_package/part_daily/list/item_inapp_2/contents/contents/txt_desc / contents/part_package/part_daily/list/item_inapp_2/contents/contents/txt_desc"},  // "- Blue soul stone x100" (861,463 156x17) and "- Free pick: grade B or higher x2" (647,463 229x17)
    {"popup 4", "drawn texts overlap: contents/part_package/part_daily/list/item_inapp_2/contents/contents/reward_list/contents_transform/reward_item/pic_obj_transform/pic_normal/txt / contents/part_package/part_daily/list/item_inapp_2/contents/contents/reward_list/contents_transform/reward_item/pic_obj_transform/pic_normal/txt"},  // "x1,000,000" (918,355 79x17) and "x1,100" (973,355 48x17)
    {"popup 4", "list item draws out of its entry: contents/part_package/part_daily/list/item_inapp_2"},  // contents/part_package/part_daily/list/item_inapp_2/contents/contents/reward_list/contents_transform/reward_item/pic_obj_transform/pic_hero_free/img_slot (1019,338 21x36) passes the entry (854,296 170x260)
    {"popup 4", "text runs out of its rectangle: contents/part_gold/list/item_gold/contents/pic_obj_transform/pic_normal/txt"},  // "x120,000" (768,333 66x17) in (771,330 60x22)
    {"popup 4", "text covered: contents/part_box/list/item_box/type_gacha_box/txt_desc"},  // "Free pick of any card 1" (324,252 162x7) under contents/part_box/list/item_box/type_gacha_box/btn_prob  (450,252 40x28)
    {"popup 4", "text runs out of its rectangle: contents/part_box/list/item_box/type_gacha_box/txt_desc"},  // "Upgrade materials 1~3" (322,293 166x17) in (325,367 160x90)
    {"popup 4", "drawn texts overlap: contents/part_box/list/item_box/type_gacha_box/txt_title / contents/part_box/list/item_box/type_gacha_box/txt_desc"},  // "Slime box" (370,266 70x17) and "Free choice: grade A 1" (325,259 161x17)
    {"popup 4", "drawn texts overlap: contents/part_box/list/item_box/type_gacha_box/txt_desc / contents/part_box/list/item_box/type_gacha_box/btn_prob/txt"},  // "Free choice: grade A 1" (325,259 161x17) and "Odds" (452,258 36x17)
    {"popup 4", "drawn texts overlap: contents/part_box/list/item_box/type_gacha_box/txt_desc / contents/part_box/list/item_box/type_gacha_box/txt_desc"},  // "Upgrade materials 1~3" (322,293 166x17) and "Free pick of a chosen hero 1" (483,302 201x17)
    {"popup 4", "drawn texts overlap: contents/part_box/list/item_box/type_gacha_box/txt_desc / contents/part_box/list/item_box/type_gacha_box/btn_buy/txt"},  // "Ingredient C 25" (351,480 109x17) and "100" (372,478 27x17)
    {"popup 4", "list item draws out of its entry: contents/part_box/list/item_box"},  // contents/part_box/list/item_box/type_gacha_box/txt_desc (320,252 186x0) passes the entry (320,252 170x260)
    {"popup 6", "text runs out of its rectangle: contents/right/ability/detail/txt_info"},  // "Ground / Short range / Support / From the West" (554,147 336x17) in (636,112 172x120)
    {"popup 6", "text runs out of its rectangle: contents/right/ability/btm/tab/item_transcedence/txt"},  // "Transcendence" (1128,122 111x17) in (1134,112 98x36)
    {"popup 6", "text runs out of its rectangle: contents/right/ability/btm/tab/item_gold_awakening/txt"},  // "Gold awakening" (1232,122 114x17) in (1240,112 98x36)
    {"popup 6", "text runs out of its rectangle: contents/right/ability/btm/level_up/list/level_up_item/txt_name"},  // "Skill attack" (1070,198 78x17) in (1076,156 65x100)
    {"popup 6", "drawn texts overlap: contents/right/ability/btm/tab/item_transcedence/txt / contents/right/ability/btm/tab/item_gold_awakening/txt"},  // "Transcendence" (1128,122 111x17) and "Gold awakening" (1232,122 114x17)
    {"popup 6", "list item draws out of its entry: contents/right/ability/btm/level_up/list/level_up_item"},  // contents/right/ability/btm/level_up/list/level_up_item/txt_name (1070,198 78x17) passes the entry (1076,156 130x100)
    {"popup 6", "text runs out of its rectangle: contents/right/tactics/help/txt_desc"},  // "Tactics tell each hero which targets to prefer and how to move." (1006,390 448x17) in (1116,152 228x560)
    {"popup 6", "text off its panel: contents/right/tactics/help/txt_desc"},  // "Tactics tell each hero which targets to prefer and how to move." (1006,390 448x17) passes its panel img_panel (0,0 1360x768)
    {"popup 6", "text runs out of its rectangle: contents/right/tactics/detail/part_move/item_defense/item/txt_title"},  // "Movement in defence" (611,428 154x17) in (628,418 120x36)
    {"popup 6", "text covered: contents/right/tactics/detail/part_move/item_defense/item/txt_title"},  // "Movement in defence" (611,428 154x17) under contents/right/tactics/detail/part_move/item_defense/item/dd_tactics_type1  (756,418 112x36)
    {"popup 7", "text runs out of its rectangle: contents/txt_info"},  // "Ground / Short range / Support / From the West" (246,223 336x17) in (328,188 172x120)
    {"popup 7", "drawn texts overlap: contents/txt_info / contents/stat/list/stat_item/txt_name"},  // "Gold awakening 0" (510,240 127x17) and "Normal attack" (536,245 101x17)
    {"popup 8", "button shows nothing: contents/equip_set/list/album_item/btn_pic"},  // (125,421 100x136) draws no caption or picture
    {"popup 10", "text runs out of its rectangle: contents/front/txt_desc"},  // "Changes the target of '' to one ally " (16,448 268x18) in (44,400 212x114)
    {"popup 10", "text off its panel: contents/front/txt_desc"},  // "Changes the target of '' to one ally " (16,448 268x18) passes its panel contents/front/img_bg (40,234 220x300)
    {"popup 10", "text runs out of its rectangle: btn_select_disassemble/txt"},  // "Disassemble several" (1042,376 146x17) in (1050,367 130x34)
    {"popup 10", "text off its panel: btn_select_disassemble/txt"},  // "Disassemble several" (1042,376 146x17) passes its panel btn_select_disassemble (1050,367 130x34)
    {"popup 16", "text runs out of its rectangle: contents/party/equip/list/equip_item/contents_obj/front/txt_desc"},  // "Changes the target of '' to one ally " (120,310 152x12) in (134,287 102x57)
    {"popup 16", "text covered: contents/party/equip/list/equip_item/contents_obj/front/txt_desc"},  // "Changes the target of '' to one ally " (120,310 152x12) under contents/party/equip/list/equip_item/img_empty CBB (260,214 110x150)
    {"popup 16", "drawn texts overlap: contents/party/equip/list/equip_item/contents_obj/front/txt_desc / contents/party/equip/list/equip_item/contents_obj/front/txt_desc"},  // "Changes the target of '' to one ally " (120,310 152x12) and "Buffs last 2s longer" (267,310 96x12)
    {"popup 16", "list item draws out of its entry: contents/party/equip/list/equip_item"},  // contents/party/equip/list/equip_item/contents_obj/front/txt_desc (120,310 152x12) passes the entry (120,214 130x180)
    {"popup 16", "text runs out of its rectangle: contents/manage/inventroy/list/manage_item/contents/front/txt_desc"},  // "(ATK 34%, DEF 46%, SKILL ATK 34%, SKILL DEF 46%, HP 70% of the summoner)" (120,253 256x12) in (129,233 92x52)
    {"popup 16", "text covered: contents/manage/inventroy/list/manage_item/contents/front/txt_desc"},  // "(ATK 34%, DEF 46%, SKILL ATK 34%, SKILL DEF 46%, HP 70% of the summoner)" (120,253 256x12) under contents/manage/inventroy/list/manage_item/contents/front/img_bg CFB (235,169 100x136)
    {"popup 16", "text covered: contents/manage/inventroy/list/manage_item/contents/front/txt_title"},  // "Battle Cry +1" (247,174 77x13) under contents/manage/inventroy/list/manage_item/img_check  (316,168 20x20)
    {"popup 16", "text runs out of its rectangle: contents/manage/detail/obj_contents/card/front/txt_desc"},  // "Changes the target of '' to one ally " (904,348 268x18) in (932,300 212x114)
    {"popup 16", "text runs out of its rectangle: contents/manage/detail/obj_contents/btn_select_disassemble/txt"},  // "Disassemble several" (977,619 146x17) in (985,610 130x34)
    {"popup 16", "drawn texts overlap: contents/manage/inventroy/list/manage_item/contents/front/txt_desc / contents/manage/inventroy/list/manage_item/contents/front/txt_desc"},  // "(ATK 34%, DEF 46%, SKILL ATK 34%, SKILL DEF 46%, HP 70% of the summoner)" (120,253 256x12) and "Changes the target of '' to one ally " (198,253 174x12)
    {"popup 16", "list item draws out of its entry: contents/manage/inventroy/list/manage_item"},  // contents/manage/inventroy/list/manage_item/contents/front/txt_desc (120,253 256x12) passes the entry (120,164 110x146)
    {"popup 17", "text runs out of its rectangle: contents/party/inventory/have/list/have_item/contents/front/txt_desc"},  // "(ATK 34%, DEF 46%, SKILL ATK 34%, SKILL DEF 46%, HP 70% of the summoner)" (120,628 256x12) in (129,608 92x52)
    {"popup 17", "text covered: contents/party/inventory/have/list/have_item/contents/front/txt_desc"},  // "(ATK 34%, DEF 46%, SKILL ATK 34%, SKILL DEF 46%, HP 70% of the summoner)" (120,628 256x12) under contents/party/inventory/have/list/have_item/contents/front/img_bg CFB (235,544 100x136)
    {"popup 17", "drawn texts overlap: contents/party/inventory/have/list/have_item/contents/front/txt_desc / contents/party/inventory/have/list/have_item/contents/front/txt_desc"},  // "(ATK 34%, DEF 46%, SKILL ATK 34%, SKILL DEF 46%, HP 70% of the summoner)" (120,628 256x12) and "Buffs last 2s longer" (237,628 96x12)
    {"popup 17", "list item draws out of its entry: contents/party/inventory/have/list/have_item"},  // contents/party/inventory/have/list/have_item/contents/front/txt_desc (120,628 256x12) passes the entry (120,544 110x150)
    {"popup 17", "text runs out of its rectangle: contents/manage/inventroy/list/manage_item/contents/front/txt_desc"},  // "(ATK 34%, DEF 46%, SKILL ATK 34%, SKILL DEF 46%, HP 70% of the summoner)" (120,253 256x12) in (129,233 92x52)
    {"popup 17", "text covered: contents/manage/inventroy/list/manage_item/contents/front/txt_desc"},  // "(ATK 34%, DEF 46%, SKILL ATK 34%, SKILL DEF 46%, HP 70% of the summoner)" (120,253 256x12) under contents/manage/inventroy/list/manage_item/contents/front/img_bg CFB (235,169 100x136)
    {"popup 17", "text covered: contents/manage/inventroy/list/manage_item/contents/front/txt_title"},  // "Battle Cry +1" (247,174 77x13) under contents/manage/inventroy/list/manage_item/img_check  (316,168 20x20)
    {"popup 17", "text runs out of its rectangle: contents/manage/detail/obj_contents/card/front/txt_desc"},  // "Changes the target of '' to one ally " (904,348 268x18) in (932,300 212x114)
    {"popup 17", "text runs out of its rectangle: contents/manage/detail/obj_contents/btn_select_disassemble/txt"},  // "Disassemble several" (977,619 146x17) in (985,610 130x34)
    {"popup 17", "button shows nothing: contents/manage/detail/obj_contents/btn_deploy"},  // (847,570 130x34) draws no caption or picture
    {"popup 17", "drawn texts overlap: contents/manage/inventroy/list/manage_item/contents/front/txt_desc / contents/manage/inventroy/list/manage_item/contents/front/txt_desc"},  // "(ATK 34%, DEF 46%, SKILL ATK 34%, SKILL DEF 46%, HP 70% of the summoner)" (120,253 256x12) and "Changes the target of '' to one ally " (198,253 174x12)
    {"popup 17", "list item draws out of its entry: contents/manage/inventroy/list/manage_item"},  // contents/manage/inventroy/list/manage_item/contents/front/txt_desc (120,253 256x12) passes the entry (120,164 110x146)
    {"popup 18", "text runs out of its rectangle: contents/stage/mid/card/card_item/contents/front/txt_title"},  // "Battle Cry +1" (122,349 77x13) in (124,348 72x15)
    {"popup 19", "text runs out of its rectangle: contents/manage/detail/txt_type"},  // "Ground / Short range / Magic / Normal" (533,299 270x17) in (568,294 200x26)
    {"popup 19", "text runs out of its rectangle: contents/manage/detail/txt_level"},  // "Lv 1(Max Lv.70) / " (545,327 123x17) in (568,322 200x26)
    {"popup 19", "text runs out of its rectangle: contents/manage/detail/level_up/list/level_up_item/txt_name"},  // "Skill attack" (1030,242 78x17) in (1036,200 65x100)
    {"popup 19", "list item draws out of its entry: contents/manage/detail/level_up/list/level_up_item"},  // contents/manage/detail/level_up/list/level_up_item/txt_name (1030,242 78x17) passes the entry (1036,200 130x100)
    {"popup 19", "text runs out of its rectangle: contents/shop_normal/list/shop_item/txt_desc"},  // "- Each soldier's stats are rolled at random." (120,492 280x17) in (130,432 240x120)
    {"popup 19", "list item draws out of its entry: contents/shop_normal/list/shop_item"},  // contents/shop_normal/list/shop_item/txt_desc (120,492 280x17) passes the entry (120,152 260x500)
    {"popup 20", "text runs out of its rectangle: contents/manage/detail/contents/txt_ability"},  // "Slows the target's movement by 18% for 2.5swith a 25% chance. ground enemies " (709,486 580x17) in (758,464 482x60)
    {"popup 20", "text off its panel: contents/manage/detail/contents/txt_ability"},  // "Slows the target's movement by 18% for 2.5swith a 25% chance. ground enemies " (709,486 580x17) passes its panel img_panel (100,54 1160x660)
    {"popup 20", "text off its panel: contents/manage/setting_scene"},  // "Setting up 'Story'" (1030,703 121x17) passes its panel img_panel (100,54 1160x660)
    {"popup 20", "tap shows no change: contents/tab/item_make"},  // what is drawn at (278,74 150x36) stays the same
    {"popup 20", "text runs out of its rectangle: contents/pick/list/item/contents_normal_10/txt_desc"},  // "Ten Equipment items; the tenth is grade B or higher." (190,561 307x17) in (205,524 210x90)
    {"popup 20", "text covered: contents/pick/list/item/contents_normal_10/txt_desc"},  // "Ten Equipment items; the tenth is grade B or higher." (190,561 307x17) under contents/pick/list/item/contents_normal  (435,274 230x410)
    {"popup 20", "drawn texts overlap: contents/pick/list/item/contents_normal_10/txt_desc / contents/pick/list/item/contents_normal/txt_desc"},  // "Ten Equipment items; the tenth is grade B or higher." (190,561 307x17) and "One Equipment of any grade." (446,561 208x17)
    {"popup 20", "drawn texts overlap: contents/pick/list/item/contents_normal/txt_desc / contents/pick/list/item/contents_normal_10/txt_desc"},  // "One Equipment of any grade." (446,561 208x17) and "Ten Weapon items; the tenth is grade B or higher." (613,561 355x17)
    {"popup 20", "list item draws out of its entry: contents/pick/list/item"},  // contents/pick/list/item/contents_normal_10/txt_desc (190,561 307x17) passes the entry (190,274 240x410)
    {"popup 21", "texts overlap: contents/stat/overview_stat_item/txt_name / contents/stat/overview_stat_item/txt_value"},  // their lines x 549..591, y 462..478 and x 553..588, y 462..478 overlap
    {"popup 21", "text runs out of its rectangle: contents/txt_ability"},  // "- Slows the target's movement by 10~20% for 2~3swith a 20~30% chance. ground enemies " (507,304 657x17) in (730,284 210x56)
    {"popup 21", "text off its panel: contents/txt_ability"},  // "- Slows the target's movement by 10~20% for 2~3swith a 20~30% chance. ground enemies " (507,304 657x17) passes its panel img_panel (300,154 760x460)
    {"popup 21", "text runs out of its rectangle: contents/txt_stat_help"},  // "Comes with 0 to 2 random bonus stats." (698,364 274x17) in (730,344 210x56)
    {"popup 21", "drawn texts overlap: contents/stat/overview_stat_item/txt_name / contents/stat/overview_stat_item/txt_value"},  // "Attack" (547,290 46x17) and "55~65" (546,290 48x17)
    {"popup 22", "texts overlap: contents/stat/overview_stat_item/txt_name / contents/stat/overview_stat_item/txt_value"},  // their lines x 549..591, y 462..478 and x 553..588, y 462..478 overlap
    {"popup 22", "text runs out of its rectangle: contents/txt_ability"},  // "- Slows the target's movement by 10~20% for 2~3swith a 20~30% chance. ground enemies " (507,304 657x17) in (730,284 210x56)
    {"popup 22", "text off its panel: contents/txt_ability"},  // "- Slows the target's movement by 10~20% for 2~3swith a 20~30% chance. ground enemies " (507,304 657x17) passes its panel img_panel (300,154 760x460)
    {"popup 22", "text runs out of its rectangle: contents/txt_stat_help"},  // "Comes with 0 to 2 random bonus stats." (698,364 274x17) in (730,344 210x56)
    {"popup 22", "drawn texts overlap: contents/stat/overview_stat_item/txt_name / contents/stat/overview_stat_item/txt_value"},  // "Attack" (547,290 46x17) and "55~65" (546,290 48x17)
    {"popup 26", "covered: reward/reward_item/pic/pic_normal"},  // scene_map/result/result_clear/reward/reward_item/pic/pic_normal is covered at its centre (740, 448) by scene_map/result/result_clear/reward/reward_item/txt
    {"popup 26", "covered: reward/reward_item/pic/pic_soul_stone"},  // scene_map/result/result_clear/reward/reward_item/pic/pic_soul_stone is covered at its centre (860, 448) by scene_map/result/result_clear/reward/reward_item/txt
    {"popup 26", "text runs out of its rectangle: reward/reward_item/txt"},  // "Blue soul stone x2" (796,312 129x17) in (810,270 100x100)
    {"popup 26", "button shows nothing: obj_next_stage/btn_next_stage"},  // (870,504 160x40) draws no caption or picture
    {"popup 27", "covered: reward/reward_item/pic/pic_normal"},  // scene_map/result/result_fail/reward/reward_item/pic/pic_normal is covered at its centre (740, 448) by scene_map/result/result_fail/reward/reward_item/txt
    {"popup 27", "covered: reward/reward_item/pic/pic_soul_stone"},  // scene_map/result/result_fail/reward/reward_item/pic/pic_soul_stone is covered at its centre (860, 448) by scene_map/result/result_fail/reward/reward_item/txt
    {"popup 27", "text runs out of its rectangle: reward/reward_item/txt"},  // "Blue soul stone x2" (796,312 129x17) in (810,270 100x100)
    {"popup 29", "text runs out of its rectangle: contents/equipment/list/item/contents_normal_10/txt_desc"},  // "Ten Equipment items; the tenth is grade B or higher." (190,521 307x17) in (205,484 210x90)
    {"popup 29", "text covered: contents/equipment/list/item/contents_normal_10/txt_desc"},  // "Ten Equipment items; the tenth is grade B or higher." (190,521 307x17) under contents/equipment/list/item/contents_normal  (435,234 230x410)
    {"popup 29", "drawn texts overlap: contents/equipment/list/item/contents_normal_10/txt_desc / contents/equipment/list/item/contents_normal/txt_desc"},  // "Ten Equipment items; the tenth is grade B or higher." (190,521 307x17) and "One Equipment of any grade." (446,521 208x17)
    {"popup 29", "drawn texts overlap: contents/equipment/list/item/contents_normal/txt_desc / contents/equipment/list/item/contents_normal_10/txt_desc"},  // "One Equipment of any grade." (446,521 208x17) and "Ten Weapon items; the tenth is grade B or higher." (613,521 355x17)
    {"popup 29", "list item draws out of its entry: contents/equipment/list/item"},  // contents/equipment/list/item/contents_normal_10/txt_desc (190,521 307x17) passes the entry (190,234 240x410)
    {"popup 30", "text runs out of its rectangle: contents/shop_normal/list/shop_item/txt_desc"},  // "- Each soldier's stats are rolled at random." (451,261 299x17) in (460,228 280x66)
    {"popup 30", "text covered: contents/shop_normal/list/shop_item/txt_desc"},  // "- Each soldier's stats are rolled at random." (451,261 299x17) under contents/shop_normal/list/shop_item/btn_info  (730,227 120x44)
    {"popup 31", "text runs out of its rectangle: contents/stat/list/stat_item/stat_item/txt_name"},  // "Damage per second" (550,299 144x17) in (556,290 131x34)
    {"popup 33", "text runs out of its rectangle: txt_info"},  // "Ground / Short range / Normal" (307,231 215x17) in (328,188 172x120)
    {"popup 33", "text covered: txt_info"},  // "Ground / Short range / Normal" (307,231 215x17) under pic/img_pic 2 (200,188 120x120)
    {"popup 35", "stacked: ingredient/ingredient_slot"},  // ingredient/ingredient_slot shares its rectangle x 645..715, y 354..414 with ingredient/ingredient_slot
    {"popup 35", "text covered: ingredient/ingredient_slot/txt_value"},  // "126" (667,376 27x17) under ingredient/ingredient_slot/img_pic IT (630,334 100x100)
    {"popup 35", "drawn texts overlap: ingredient/ingredient_slot/txt_value / ingredient/ingredient_slot/txt_value"},  // "126" (667,376 27x17) and "54" (671,376 18x17)
    {"popup 39", "text off its panel: detail/txt_name"},  // "Aila Lv.1" (200,151 60x17) stands on nothing the popup draws
    {"popup 39", "text runs out of its rectangle: detail/txt_type"},  // "Ground / Short range / Magic / Normal" (95,291 270x17) in (130,286 200x26)
    {"popup 39", "text off its panel: detail/txt_type"},  // "Ground / Short range / Magic / Normal" (95,291 270x17) stands on nothing the popup draws
    {"popup 39", "text runs out of its rectangle: detail/txt_level"},  // "Lv 1(Max Lv.70) / " (107,319 123x17) in (130,314 200x26)
    {"popup 39", "text off its panel: detail/txt_level"},  // "Lv 1(Max Lv.70) / " (107,319 123x17) stands on nothing the popup draws
    {"popup 39", "text runs out of its rectangle: detail/level_up/list/level_up_item/txt_name"},  // "Skill attack" (592,234 78x17) in (598,192 65x100)
    {"popup 39", "list item draws out of its entry: detail/level_up/list/level_up_item"},  // detail/level_up/list/level_up_item/txt_name (592,234 78x17) passes the entry (598,192 130x100)
    {"popup 39", "texts overlap: detail/transcedence/action/txt_lv / detail/transcedence/action/txt_need"},  // their lines x 734..834, y 332..348 and x 734..834, y 332..348 overlap
    {"popup 39", "text runs out of its rectangle: detail/transcedence/txt_desc"},  // "- Needs level 70 (now 1)" (700,403 169x17) in (734,378 100x100)
    {"popup 39", "text covered: detail/transcedence/txt_desc"},  // "- Needs level 70 (now 1)" (700,403 169x17) under detail/transcedence/action/btn_action  (734,378 100x100)
    {"popup 39", "text runs out of its rectangle: detail/transcedence/action/txt_lv"},  // "Transcendence 0 -> Transcendence 1" (648,420 272x17) in (734,378 100x100)
    {"popup 39", "text covered: detail/transcedence/action/txt_lv"},  // "Transcendence 0 -> Transcendence 1" (648,420 272x17) under detail/transcedence/action/btn_action  (734,378 100x100)
    {"popup 39", "text runs out of its rectangle: detail/transcedence/action/txt_need"},  // "Upgrade stone A " (712,420 122x17) in (734,378 100x100)
    {"popup 39", "text covered: detail/transcedence/action/txt_need"},  // "Upgrade stone A " (712,420 122x17) under detail/transcedence/action/btn_action  (734,378 100x100)
    {"popup 39", "drawn texts overlap: detail/transcedence/txt_desc / detail/transcedence/action/txt_lv"},  // "Attack, Defense, Skill attack, Skill defense and HP rise by 7%." (569,420 430x17) and "Transcendence 0 -> Transcendence 1" (648,420 272x17)
    {"popup 39", "drawn texts overlap: detail/transcedence/txt_desc / detail/transcedence/action/txt_need"},  // "Attack, Defense, Skill attack, Skill defense and HP rise by 7%." (569,420 430x17) and "Upgrade stone A " (712,420 122x17)
    {"popup 39", "drawn texts overlap: detail/transcedence/txt_desc / detail/transcedence/action/btn_action/txt"},  // "Attack, Defense, Skill attack, Skill defense and HP rise by 7%." (569,420 430x17) and "200" (776,420 27x17)
    {"popup 39", "drawn texts overlap: detail/transcedence/action/txt_lv / detail/transcedence/action/txt_need"},  // "Transcendence 0 -> Transcendence 1" (648,420 272x17) and "Upgrade stone A " (712,420 122x17)
    {"popup 39", "drawn texts overlap: detail/transcedence/action/txt_lv / detail/transcedence/action/btn_action/txt"},  // "Transcendence 0 -> Transcendence 1" (648,420 272x17) and "200" (776,420 27x17)
    {"popup 39", "drawn texts overlap: detail/transcedence/action/txt_need / detail/transcedence/action/btn_action/txt"},  // "Upgrade stone A " (712,420 122x17) and "200" (776,420 27x17)
    {"popup 39", "texts overlap: detail/ability/skill/txt_name / detail/ability/skill/txt_desc"},  // their lines x 756..812, y 332..348 and x 734..834, y 332..348 overlap
    {"popup 39", "text covered: detail/ability/skill/txt_name"},  // "Fireball" (758,420 53x17) under detail/ability/btn_help  (734,378 100x100)
    {"popup 39", "text runs out of its rectangle: detail/ability/skill/txt_desc"},  // "- Throws a fireball at one enemy." (668,420 233x17) in (734,378 100x100)
    {"popup 39", "text covered: detail/ability/skill/txt_desc"},  // "- Throws a fireball at one enemy." (668,420 233x17) under detail/ability/btn_help  (734,378 100x100)
    {"popup 39", "drawn texts overlap: detail/ability/skill/txt_name / detail/ability/skill/txt_desc"},  // "Fireball" (758,420 53x17) and "- Throws a fireball at one enemy." (668,420 233x17)
    {"popup 39", "drawn texts overlap: detail/ability/skill/txt_name / detail/ability/btn_help/txt"},  // "Fireball" (758,420 53x17) and "?" (781,420 7x17)
    {"popup 39", "drawn texts overlap: detail/ability/skill/txt_desc / detail/ability/btn_help/txt"},  // "- Throws a fireball at one enemy." (668,420 233x17) and "?" (781,420 7x17)
    {"popup 41", "text runs out of its rectangle: contents/txt_info"},  // "Ground / Short range / Support / From the West" (366,253 336x17) in (448,218 172x120)
    {"popup 46", "drawn texts overlap: txt_exp_remain / txt_desc"},  // "10" (597,219 18x17) and "Grade grade D: 2 crafting exp" (574,223 212x17)
    {"popup 47", "texts overlap: contents/stat/overview_stat_item/txt_name / contents/stat/overview_stat_item/txt_value"},  // their lines x 549..591, y 462..478 and x 563..577, y 462..478 overlap
    {"popup 47", "text runs out of its rectangle: contents/txt_ability"},  // "- Slows the target's movement by 18% for 2.5swith a 25% chance. ground enemies " (541,304 589x17) in (730,284 210x56)
    {"popup 47", "text off its panel: contents/txt_ability"},  // "- Slows the target's movement by 18% for 2.5swith a 25% chance. ground enemies " (541,304 589x17) passes its panel img_panel (300,154 760x460)
    {"popup 47", "drawn texts overlap: contents/stat/overview_stat_item/txt_name / contents/stat/overview_stat_item/txt_value"},  // "Attack" (547,290 46x17) and "69" (561,290 18x17)
    {"popup 48", "texts overlap: contents/stat/overview_stat_item/txt_name / contents/stat/overview_stat_item/txt_value"},  // their lines x 549..591, y 462..478 and x 563..577, y 462..478 overlap
    {"popup 48", "text runs out of its rectangle: contents/txt_ability"},  // "- Slows the target's movement by 18% for 2.5swith a 25% chance. ground enemies " (541,304 589x17) in (730,284 210x56)
    {"popup 48", "text off its panel: contents/txt_ability"},  // "- Slows the target's movement by 18% for 2.5swith a 25% chance. ground enemies " (541,304 589x17) passes its panel img_panel (300,154 760x460)
    {"popup 48", "drawn texts overlap: contents/stat/overview_stat_item/txt_name / contents/stat/overview_stat_item/txt_value"},  // "Attack" (547,290 46x17) and "69" (561,290 18x17)
    {"popup 49", "stacked: compare_right"},  // compare_right shares its rectangle x 460..900, y 34..734 with compare_left
    {"popup 49", "covered: compare_left/contents/btn_close"},  // scene_map/popup/equipment_overview_have_compare/compare_left/contents/btn_close is covered at its centre (900, 576) by scene_map/popup/equipment_overview_have_compare/compare_right/contents/btn_close/txt
    {"popup 49", "covered: compare_left/list/overview_compare_item"},  // scene_map/popup/equipment_overview_have_compare/compare_left/list/overview_compare_item is covered at its centre (505, 439) by scene_map/popup/equipment_overview_have_compare/compare_right/list/overview_compare_item/pic/img_pic
    {"popup 49", "texts overlap: compare_left/contents/stat/overview_stat_item/txt_name / compare_left/contents/stat/overview_stat_item/txt_value"},  // their lines x 549..591, y 462..478 and x 563..577, y 462..478 overlap
    {"popup 49", "texts overlap: compare_right/contents/stat/overview_stat_item/txt_name / compare_right/contents/stat/overview_stat_item/txt_value"},  // their lines x 549..591, y 462..478 and x 563..577, y 462..478 overlap
    {"popup 49", "text covered: compare_left/contents/stat/overview_stat_item/txt_name"},  // "Attack" (547,290 46x17) under compare_left/list/overview_compare_item/pic/img_pic  (460,284 95x95)
    {"popup 49", "text runs out of its rectangle: compare_left/contents/txt_ability"},  // "- Slows the target's movement by 18% for 2.5swith a 25% chance. ground enemies " (541,304 589x17) in (730,284 210x56)
    {"popup 49", "text off its panel: compare_left/contents/txt_ability"},  // "- Slows the target's movement by 18% for 2.5swith a 25% chance. ground enemies " (541,304 589x17) passes its panel img_panel (300,154 760x460)
    {"popup 49", "text covered: compare_left/contents/txt_ability"},  // "- Slows the target's movement by 18% for 2.5swith a 25% chance. ground enemies " (541,304 589x17) under compare_left/list/overview_compare_item/pic/img_pic  (460,284 95x95)
    {"popup 49", "text covered: compare_left/contents/btn_close/txt"},  // "X" (895,184 10x17) under compare_right/contents/btn_close  (860,174 80x36)
    {"popup 49", "text covered: compare_right/contents/stat/overview_stat_item/txt_name"},  // "Attack" (547,290 46x17) under compare_right/list/overview_compare_item/pic/img_pic  (460,284 95x95)
    {"popup 49", "text runs out of its rectangle: compare_right/contents/txt_ability"},  // "- Slows the target's movement by 18% for 2.5swith a 25% chance. ground enemies " (541,304 589x17) in (730,284 210x56)
    {"popup 49", "text off its panel: compare_right/contents/txt_ability"},  // "- Slows the target's movement by 18% for 2.5swith a 25% chance. ground enemies " (541,304 589x17) passes its panel img_panel (300,154 760x460)
    {"popup 49", "text covered: compare_right/contents/txt_ability"},  // "- Slows the target's movement by 18% for 2.5swith a 25% chance. ground enemies " (541,304 589x17) under compare_right/list/overview_compare_item/pic/img_pic  (460,284 95x95)
    {"popup 49", "drawn texts overlap: compare_left/contents/txt_grade / compare_right/contents/txt_grade"},  // "<grade A>" (640,181 80x17) and "<grade A>" (640,181 80x17)
    {"popup 49", "drawn texts overlap: compare_left/contents/txt_name / compare_right/contents/txt_name"},  // "Oak cane +3" (634,215 92x17) and "Oak cane +3" (634,215 92x17)
    {"popup 49", "drawn texts overlap: compare_left/contents/stat/overview_stat_item/txt_name / compare_left/contents/stat/overview_stat_item/txt_value"},  // "Attack" (547,290 46x17) and "69" (561,290 18x17)
    {"popup 49", "drawn texts overlap: compare_left/contents/stat/overview_stat_item/txt_name / compare_right/contents/stat/overview_stat_item/txt_name"},  // "Attack" (547,290 46x17) and "Attack" (547,290 46x17)
    {"popup 49", "drawn texts overlap: compare_left/contents/stat/overview_stat_item/txt_name / compare_right/contents/stat/overview_stat_item/txt_value"},  // "Attack" (547,290 46x17) and "69" (561,290 18x17)
    {"popup 49", "drawn texts overlap: compare_left/contents/stat/overview_stat_item/txt_value / compare_right/contents/stat/overview_stat_item/txt_name"},  // "69" (561,290 18x17) and "Attack" (547,290 46x17)
    {"popup 49", "drawn texts overlap: compare_left/contents/stat/overview_stat_item/txt_value / compare_right/contents/stat/overview_stat_item/txt_value"},  // "69" (561,290 18x17) and "69" (561,290 18x17)
    {"popup 49", "drawn texts overlap: compare_left/contents/txt_ability / compare_right/contents/txt_ability"},  // "- Slows the target's movement by 18% for 2.5swith a 25% chance. ground enemies " (541,304 589x17) and "- Slows the target's movement by 18% for 2.5swith a 25% chance. ground enemies " (541,304 589x17)
    {"popup 49", "drawn texts overlap: compare_left/contents/btn_close/txt / compare_right/contents/btn_close/txt"},  // "X" (895,184 10x17) and "X" (895,184 10x17)
    {"popup 49", "drawn texts overlap: compare_right/contents/stat/overview_stat_item/txt_name / compare_right/contents/stat/overview_stat_item/txt_value"},  // "Attack" (547,290 46x17) and "69" (561,290 18x17)
    {"popup 49", "list item draws out of its entry: compare_left/list/overview_compare_item"},  // compare_left/list/overview_compare_item/pic/img_pic (460,284 95x95) passes the entry (460,284 90x90)
    {"popup 49", "list item draws out of its entry: compare_right/list/overview_compare_item"},  // compare_right/list/overview_compare_item/pic/img_pic (460,284 95x95) passes the entry (460,284 90x90)
    {"popup 49", "close does not close: compare_right/contents/btn_close"},  // tapped, the popup stays
    {"popup 50", "texts overlap: contents/stat/overview_stat_item/txt_name / contents/stat/overview_stat_item/txt_value"},  // their lines x 549..591, y 462..478 and x 553..588, y 462..478 overlap
    {"popup 50", "text runs out of its rectangle: contents/txt_stat_help"},  // "Comes with 0 to 2 random bonus stats." (698,364 274x17) in (730,344 210x56)
    {"popup 50", "drawn texts overlap: contents/stat/overview_stat_item/txt_name / contents/stat/overview_stat_item/txt_value"},  // "Attack" (547,290 46x17) and "50~60" (546,290 48x17)
    {"popup 51", "texts overlap: contents/stat/overview_stat_item/txt_name / contents/stat/overview_stat_item/txt_value"},  // their lines x 549..591, y 462..478 and x 553..588, y 462..478 overlap
    {"popup 51", "text runs out of its rectangle: contents/txt_stat_help"},  // "Comes with 0 to 2 random bonus stats." (698,364 274x17) in (730,344 210x56)
    {"popup 51", "drawn texts overlap: contents/stat/overview_stat_item/txt_name / contents/stat/overview_stat_item/txt_value"},  // "Attack" (547,290 46x17) and "50~60" (546,290 48x17)
    {"popup 52", "text covered: txt_desc"},  // "This cane does not suit the hero: its stats drop by 30% and its ability by 35%. Equip it anyway?" (349,181 662x17) under btn_close  (962,162 90x40)
    {"popup 52", "drawn texts overlap: txt_desc / btn_close/txt"},  // "This cane does not suit the hero: its stats drop by 30% and its ability by 35%. Equip it anyway?" (349,181 662x17) and "X" (1002,174 10x17)
    {"popup 53", "button shows nothing: check_improper"},  // (432,554 160x40) draws no caption or picture
    {"popup 53", "button shows nothing: check_empty"},  // (600,554 160x40) draws no caption or picture
    {"popup 56", "text runs out of its rectangle: list/pick_multi_result_item/contents/front/txt_desc"},  // "Changes the target of '' to one ally " (200,193 142x12) in (209,173 92x52)
    {"popup 56", "text covered: list/pick_multi_result_item/contents/front/txt_desc"},  // "Changes the target of '' to one ally " (200,193 142x12) under list/pick_multi_result_item/contents/front/img_bg CFB (315,109 100x136)
    {"popup 56", "drawn texts overlap: list/pick_multi_result_item/contents/front/txt_desc / list/pick_multi_result_item/contents/front/txt_desc"},  // "Changes the target of '' to one ally " (200,193 142x12) and "Buffs last 2s longer" (317,193 96x12)
    {"popup 56", "list item draws out of its entry: list/pick_multi_result_item"},  // list/pick_multi_result_item/contents/front/txt_desc (200,193 142x12) passes the entry (200,104 110x146)
    {"popup 57", "stacked: stat/stat_item"},  // stat/stat_item shares its rectangle x 530..830, y 369..399 with stat/stat_item
    {"popup 57", "stacked: ingredient_list/ingredient_slot"},  // ingredient_list/ingredient_slot shares its rectangle x 650..710, y 360..408 with ingredient_list/ingredient_slot
    {"popup 57", "stacked: ingredient_list/ingredient_plus"},  // ingredient_list/ingredient_plus shares its rectangle x 668..692, y 360..408 with ingredient_list/ingredient_plus
    {"popup 57", "texts overlap: ability/txt_ability_current / ability/txt_ability_next"},  // their lines x 630..730, y 376..392 and x 630..730, y 376..392 overlap
    {"popup 57", "texts overlap: ingredient_list/ingredient_plus / ingredient_list/ingredient_plus"},  // their lines x 677..684, y 376..392 and x 677..684, y 376..392 overlap
    {"popup 57", "text covered: txt_prob"},  // "Success chance " (595,395 117x17) under ingredient_list/ingredient_slot/img_pic IS (650,360 60x48)
    {"popup 57", "text covered: stat/stat_item/txt_name"},  // "Critical damage" (549,376 113x17) under ingredient_list/ingredient_slot/img_pic IS (650,360 60x48)
    {"popup 57", "text covered: stat/stat_item/txt_value"},  // "11%" (702,376 31x17) under ingredient_list/ingredient_slot/img_pic IS (650,360 60x48)
    {"popup 57", "text runs out of its rectangle: ability/txt_ability_current"},  // "Slows the target's movement by 18% for 2.5swith a 25% chance. ground enemies " (390,376 580x17) in (630,334 100x100)
    {"popup 57", "text covered: ability/txt_ability_current"},  // "Slows the target's movement by 18% for 2.5swith a 25% chance. ground enemies " (390,376 580x17) under ingredient_list/ingredient_slot/img_pic IS (650,360 60x48)
    {"popup 57", "text runs out of its rectangle: ability/txt_ability_next"},  // "Slows the target's movement by 19% for 2.5swith a 25% chance. ground enemies " (390,376 580x17) in (630,334 100x100)
    {"popup 57", "text covered: ability/txt_ability_next"},  // "Slows the target's movement by 19% for 2.5swith a 25% chance. ground enemies " (390,376 580x17) under ingredient_list/ingredient_slot/img_pic IS (650,360 60x48)
    {"popup 57", "text covered: ingredient_list/ingredient_slot/txt_value"},  // "170" (667,391 27x17) under ingredient_list/ingredient_slot/img_pic IT (650,360 60x48)
    {"popup 57", "text covered: ingredient_list/ingredient_plus"},  // "+" (674,376 12x17) under ingredient_list/ingredient_slot/img_pic IT (650,360 60x48)
    {"popup 57", "text covered: btn_reinforcement/txt"},  // "160,000" (651,566 58x17) under btn_reinforcement/img_goods GG (630,524 100x100)
    {"popup 57", "drawn texts overlap: txt_prob / ingredient_list/ingredient_slot/txt_value"},  // "Success chance " (595,395 117x17) and "170" (667,391 27x17)
    {"popup 57", "drawn texts overlap: stat/stat_item/txt_name / stat/stat_item/txt_name"},  // "Attack" (582,376 46x17) and "Critical damage" (549,376 113x17)
    {"popup 57", "drawn texts overlap: stat/stat_item/txt_name / ability/txt_ability_current"},  // "Attack" (582,376 46x17) and "Slows the target's movement by 18% for 2.5swith a 25% chance. ground enemies " (390,376 580x17)
    {"popup 57", "drawn texts overlap: stat/stat_item/txt_name / ability/txt_ability_next"},  // "Attack" (582,376 46x17) and "Slows the target's movement by 19% for 2.5swith a 25% chance. ground enemies " (390,376 580x17)
    {"popup 57", "drawn texts overlap: stat/stat_item/txt_value / stat/stat_item/txt_value"},  // "72" (709,376 18x17) and "11%" (702,376 31x17)
    {"popup 57", "drawn texts overlap: stat/stat_item/txt_value / ability/txt_ability_current"},  // "72" (709,376 18x17) and "Slows the target's movement by 18% for 2.5swith a 25% chance. ground enemies " (390,376 580x17)
    {"popup 57", "drawn texts overlap: stat/stat_item/txt_value / ability/txt_ability_next"},  // "72" (709,376 18x17) and "Slows the target's movement by 19% for 2.5swith a 25% chance. ground enemies " (390,376 580x17)
    {"popup 57", "drawn texts overlap: stat/stat_item/txt_diff / stat/stat_item/txt_diff"},  // "(+3)" (777,376 31x17) and "(+2%)" (771,376 44x17)
    {"popup 57", "drawn texts overlap: stat/stat_item/txt_diff / ability/txt_ability_current"},  // "(+3)" (777,376 31x17) and "Slows the target's movement by 18% for 2.5swith a 25% chance. ground enemies " (390,376 580x17)
    {"popup 57", "drawn texts overlap: stat/stat_item/txt_diff / ability/txt_ability_next"},  // "(+3)" (777,376 31x17) and "Slows the target's movement by 19% for 2.5swith a 25% chance. ground enemies " (390,376 580x17)
    {"popup 57", "drawn texts overlap: ability/txt_ability_current / ability/txt_ability_next"},  // "Slows the target's movement by 18% for 2.5swith a 25% chance. ground enemies " (390,376 580x17) and "Slows the target's movement by 19% for 2.5swith a 25% chance. ground enemies " (390,376 580x17)
    {"popup 57", "drawn texts overlap: ability/txt_ability_current / ingredient_list/ingredient_plus"},  // "Slows the target's movement by 18% for 2.5swith a 25% chance. ground enemies " (390,376 580x17) and "+" (674,376 12x17)
    {"popup 57", "drawn texts overlap: ability/txt_ability_next / ingredient_list/ingredient_plus"},  // "Slows the target's movement by 19% for 2.5swith a 25% chance. ground enemies " (390,376 580x17) and "+" (674,376 12x17)
    {"popup 57", "drawn texts overlap: ingredient_list/ingredient_slot/txt_value / ingredient_list/ingredient_slot/txt_value"},  // "170" (667,391 27x17) and "70" (671,391 18x17)
    {"popup 57", "drawn texts overlap: ingredient_list/ingredient_plus / ingredient_list/ingredient_plus"},  // "+" (674,376 12x17) and "+" (674,376 12x17)
    {"popup 59", "text runs out of its rectangle: contents/front/txt_desc"},  // "Changes the target of '' to one ally " (6,448 268x18) in (34,400 212x114)
    {"popup 59", "text off its panel: contents/front/txt_desc"},  // "Changes the target of '' to one ally " (6,448 268x18) passes its panel contents/front/img_bg (30,234 220x300)
    {"popup 59", "text off its panel: txt_name"},  // "Battle Cry +1" (540,30 95x17) stands on nothing the popup draws
    {"popup 59", "text runs out of its rectangle: txt_help"},  // "- Disassembly returns 60% of what the card's levels cost. A disassembled card is gone for good." (600,394 674x17) in (600,394 400x60)
    {"popup 59", "text off its panel: txt_help"},  // "- Disassembly returns 60% of what the card's levels cost. A disassembled card is gone for good." (600,394 674x17) passes its panel img_panel (300,154 760x460)
    {"popup 61", "text runs out of its rectangle: contents/front/txt_desc"},  // "Changes the target of '' to one ally " (6,448 268x18) in (34,400 212x114)
    {"popup 61", "text off its panel: contents/front/txt_desc"},  // "Changes the target of '' to one ally " (6,448 268x18) passes its panel contents/front/img_bg (30,234 220x300)
    {"popup 61", "text off its panel: detail/txt_ability"},  // "- Changes the target of '' to one ally " (900,246 257x17) passes its panel img_panel (300,154 760x460)
    {"popup 61", "text off its panel: detail/ingredient_list/plus"},  // "+" (1122,420 12x17) stands on nothing the popup draws
    {"popup 62", "text off its panel: txt_title"},  // "<Disassemble several>" (480,12 170x17) stands on nothing the popup draws
    {"popup 62", "text off its panel: txt_help"},  // "- Disassembly returns 60% of what the card's levels cost. A disassembled card is gone for good." (330,44 674x17) stands on nothing the popup draws
    {"popup 62", "text off its panel: select/select_type/contents/item_0/txt"},  // "Skill" (82,100 29x17) stands on nothing the popup draws
    {"popup 62", "text off its panel: select/select_type/contents/item_1/txt"},  // "Buff" (207,100 30x17) stands on nothing the popup draws
    {"popup 62", "text off its panel: select/select_type/contents/item_2/txt"},  // "Debuff" (324,100 49x17) stands on nothing the popup draws
    {"popup 62", "text off its panel: select/select_type/contents/item_3/txt"},  // "Summon" (442,100 64x17) stands on nothing the popup draws
    {"popup 62", "text off its panel: select/select_type/contents/item_4/txt"},  // "Monster" (572,100 57x17) stands on nothing the popup draws
    {"popup 62", "text off its panel: inven/txt_count"},  // "Selected : 0/0" (20,140 98x17) stands on nothing the popup draws
    {"popup 62", "text off its panel: result/txt_title"},  // "You can receive" (1133,624 115x17) stands on nothing the popup draws
    {"popup 63", "text runs out of its rectangle: contents/txt_info"},  // "Ground / Short range / Special / From the East" (251,223 327x17) in (328,188 172x120)
    {"popup 63", "drawn texts overlap: contents/txt_info / contents/stat/list/stat_item/txt_name"},  // "Gold awakening 0" (510,240 127x17) and "Normal attack" (536,245 101x17)
    {"popup 66", "text runs out of its rectangle: contents/tab/item_card_ingredient/txt"},  // "Card materials" (628,224 105x17) in (630,214 99x36)
    {"popup 66", "text runs out of its rectangle: contents/tab/item_boss_ingredient/txt"},  // "Boss materials" (731,224 104x17) in (734,214 99x36)
    {"popup 67", "texts overlap: contents/stat/overview_stat_item/txt_name / contents/stat/overview_stat_item/txt_value"},  // their lines x 549..591, y 462..478 and x 563..577, y 462..478 overlap
    {"popup 67", "text runs out of its rectangle: contents/txt_ability"},  // "- Slows the target's movement by 18% for 2.5swith a 25% chance. ground enemies " (541,304 589x17) in (730,284 210x56)
    {"popup 67", "text off its panel: contents/txt_ability"},  // "- Slows the target's movement by 18% for 2.5swith a 25% chance. ground enemies " (541,304 589x17) passes its panel img_panel (300,154 760x460)
    {"popup 67", "drawn texts overlap: contents/stat/overview_stat_item/txt_name / contents/stat/overview_stat_item/txt_value"},  // "Attack" (547,290 46x17) and "69" (561,290 18x17)
    {"popup 72", "text runs out of its rectangle: list/select_list_item/contents/front/txt_desc"},  // "Changes the target of ''" (250,231 113x12) in (259,223 92x52)
    {"popup 72", "list item draws out of its entry: list/select_list_item"},  // list/select_list_item/contents/front/txt_desc (250,231 113x12) passes the entry (250,154 110x146)
    {"popup 74", "text off its panel: txt_title"},  // "Equipment pick" (625,32 111x17) stands on nothing the popup draws
    {"popup 75", "texts overlap: contents/stat/overview_stat_item/txt_name / contents/stat/overview_stat_item/txt_value"},  // their lines x 549..591, y 462..478 and x 553..588, y 462..478 overlap
    {"popup 75", "text runs out of its rectangle: contents/txt_ability"},  // "- Slows the target's movement by 10~20% for 2~3swith a 20~30% chance. ground enemies " (507,304 657x17) in (730,284 210x56)
    {"popup 75", "text off its panel: contents/txt_ability"},  // "- Slows the target's movement by 10~20% for 2~3swith a 20~30% chance. ground enemies " (507,304 657x17) passes its panel img_panel (300,154 760x460)
    {"popup 75", "text runs out of its rectangle: contents/txt_stat_help"},  // "Comes with 0 to 2 random bonus stats." (698,364 274x17) in (730,344 210x56)
    {"popup 75", "drawn texts overlap: contents/stat/overview_stat_item/txt_name / contents/stat/overview_stat_item/txt_value"},  // "Attack" (547,290 46x17) and "55~65" (546,290 48x17)
    {"popup 89", "off screen: contents/obj_unit/unit/btn"},  // scene_map/popup/hero_detail/contents/obj_unit/unit/btn lies off screen: x -20..100, y 382..562 on a 1360 x 768 screen
    {"popup 89", "text runs out of its rectangle: contents/txt_info"},  // "Ground / Short range / Support / From the West" (86,203 336x17) in (168,168 172x120)
    {"popup 89", "drawn texts overlap: contents/txt_info / contents/stat/list/stat_item/txt_name"},  // "Gold awakening 0" (350,220 127x17) and "Normal attack" (376,225 101x17)
    {"popup 98", "text runs out of its rectangle: contents/contents_select_b_free/txt_desc"},  // "Choose one Equipment of grade B." (557,466 247x17) in (575,429 210x90)
    {"popup 99", "stacked: ingredient/ingredient_slot"},  // ingredient/ingredient_slot shares its rectangle x 645..715, y 349..419 with ingredient/ingredient_slot
    {"popup 99", "button shows nothing: pic"},  // (516,554 160x40) draws no caption or picture
    {"popup 99", "text covered: ingredient/ingredient_slot/txt_value"},  // "0" (669,376 9x17) under ingredient/ingredient_slot/img_pic IS (630,334 100x100)
    {"popup 99", "text covered: btn_make/txt"},  // "5,000" (744,566 40x17) under btn_make/img_goods GG (714,524 100x100)
    {"popup 99", "drawn texts overlap: ingredient/ingredient_slot/txt_value / ingredient/ingredient_slot/txt_value"},  // "0" (669,376 9x17) and "0" (669,376 9x17)
    {"popup 100", "text runs out of its rectangle: contents/stage/btm/reward/list/reward_item/txt_show"},  // "Upgrade materials" (120,656 126x17) in (120,644 120x40)
    {"popup 100", "list item draws out of its entry: contents/stage/btm/reward/list/reward_item"},  // contents/stage/btm/reward/list/reward_item/txt_show (120,656 126x17) passes the entry (120,524 120x160)
    {"popup 102", "text covered: party_set/dungeon_start/txt_name"},  // "Slime dungeon Lv.1" (1165,725 140x17) under btn_start  (1100,684 240x64)
    {"popup 103", "covered: party_set/dark_eye_start/pic_obj_transform/pic_normal"},  // scene_map/popup_btm/party_manage_dark_eye/party_set/dark_eye_start/pic_obj_transform/pic_normal is covered at its centre (1140, 44) by scene_map/popup_btm/party_manage_dark_eye/btn_start/txt
    {"popup 103", "text covered: party_set/dark_eye_start/txt_name"},  // "Dark Eye3 Lv.1" (1182,725 106x17) under btn_start  (1100,684 240x64)
    {"popup 104", "covered: reward/reward_item/pic/pic_normal"},  // scene_map/result/dungeon_result_clear/reward/reward_item/pic/pic_normal is covered at its centre (740, 448) by scene_map/result/dungeon_result_clear/reward/reward_item/txt
    {"popup 104", "covered: reward/reward_item/pic/pic_soul_stone"},  // scene_map/result/dungeon_result_clear/reward/reward_item/pic/pic_soul_stone is covered at its centre (860, 448) by scene_map/result/dungeon_result_clear/reward/reward_item/txt
    {"popup 104", "texts overlap: btn_start/txt / btn_start/txt_name"},  // their lines x 495..530, y 186..202 and x 504..630, y 181..197 overlap
    {"popup 104", "text runs out of its rectangle: reward/reward_item/txt"},  // "Blue soul stone x2" (796,312 129x17) in (810,270 100x100)
    {"popup 104", "text covered: btn_start/txt"},  // "Start" (495,566 35x17) under btn_start/img  (432,554 160x40)
    {"popup 104", "white block: btn_start/img"},  // (432,554 160x40) hides "Start" (495,566 35x17)
    {"popup 104", "text covered: btn_start/txt_name"},  // "Slime dungeon Lv.1" (497,571 140x17) under btn_world  (600,554 160x40)
    {"popup 104", "drawn texts overlap: btn_start/txt / btn_start/txt_name"},  // "Start" (495,566 35x17) and "Slime dungeon Lv.1" (497,571 140x17)
    {"popup 105", "covered: reward/reward_item/pic/pic_normal"},  // scene_map/result/dungeon_result_fail/reward/reward_item/pic/pic_normal is covered at its centre (740, 448) by scene_map/result/dungeon_result_fail/reward/reward_item/txt
    {"popup 105", "covered: reward/reward_item/pic/pic_soul_stone"},  // scene_map/result/dungeon_result_fail/reward/reward_item/pic/pic_soul_stone is covered at its centre (860, 448) by scene_map/result/dungeon_result_fail/reward/reward_item/txt
    {"popup 105", "text runs out of its rectangle: reward/reward_item/txt"},  // "Blue soul stone x2" (796,312 129x17) in (810,270 100x100)
    {"popup 105", "text covered: btn_retry/txt_name"},  // "Slime dungeon Lv.1" (497,571 140x17) under btn_world  (600,554 160x40)
    {"popup 106", "text runs out of its rectangle: part_manage/help/txt_desc"},  // "Tactics tell each hero which targets to prefer and how to move." (760,414 448x17) in (870,176 228x560)
    {"popup 106", "text off its panel: part_manage/help/txt_desc"},  // "Tactics tell each hero which targets to prefer and how to move." (760,414 448x17) passes its panel img_panel (246,68 868x684)
    {"popup 106", "text runs out of its rectangle: part_manage/detail/part_move/item_defense/item/txt_title"},  // "Movement in defence" (365,452 154x17) in (382,442 120x36)
    {"popup 106", "text covered: part_manage/detail/part_move/item_defense/item/txt_title"},  // "Movement in defence" (365,452 154x17) under part_manage/detail/part_move/item_defense/item/dd_tactics_type1  (510,442 112x36)
    {"popup 108", "covered: pic_reward/pic_normal"},  // scene_map/popup/pvp_basic_result/pic_reward/pic_normal is covered at its centre (680, 384) by scene_map/popup/pvp_basic_result/txt_reward
    {"popup 108", "text covered: txt_name"},  // "tester" (647,333 67x26) under pic_reward/pic_normal/img_slot  (632,336 96x96)
    {"popup 108", "white block: pic_reward/pic_normal/img_slot"},  // (632,336 96x96) hides "tester" (647,333 67x26)
    {"popup 110", "text runs out of its rectangle: reward/reward_equipment/stat_transform/stat/txt_name"},  // "* Critical damage" (430,251 124x17) in (430,248 115x22)
    {"popup 112", "text covered: txt_desc"},  // " 1,500 Gold" (640,246 81x17) under pic_obj_transform/pic_normal/img_slot  (154,232 1051x175)
    {"popup 112", "white block: pic_obj_transform/pic_normal/img_slot"},  // (154,232 1051x175) hides " 1,500 Gold" (640,246 81x17)
    {"popup 113", "text runs out of its rectangle: contents/manage/detail/contents/txt_ability"},  // "Slows the target's movement by 18% for 2.5swith a 25% chance. ground enemies " (150,246 580x17) in (150,246 320x120)
    {"popup 113", "text covered: contents/manage/detail/contents/txt_ability"},  // "Slows the target's movement by 18% for 2.5swith a 25% chance. ground enemies " (150,246 580x17) under contents/manage/inventory/cane/list/item_0  (486,182 100x100)
    {"popup 115", "button shows nothing: control/soldier_load"},  // (992,223 268x40) draws no caption or picture
    {"popup 115", "button shows nothing: control/card_load"},  // (992,271 268x40) draws no caption or picture
    {"popup 115", "text runs out of its rectangle: party_set/card_control/card/card_item/contents/front/txt_title"},  // "Battle Cry +1" (486,596 77x13) in (488,595 72x15)
    {"popup 116", "tap shows no change: contents/tab/item_battle"},  // what is drawn at (316,94 160x34) stays the same
    {"popup 118", "text covered: check_empty/txt"},  // "Empty slots only" (413,116 115x17) under check_empty/img_check  (420,74 100x100)
    {"popup 118", "white block: check_empty/img_check"},  // (420,74 100x100) hides "Empty slots only" (413,116 115x17)
    {"popup 120", "covered: pic"},  // scene_map/popup/equipment_replace/pic is covered at its centre (512, 194) by scene_map/popup/equipment_replace/list
    {"popup 120", "stacked: list/item/btn_replace"},  // list/item/btn_replace shares its rectangle x 630..730, y 529..629 with list/item/pic
    {"popup 120", "stacked: list/item/btn_info"},  // list/item/btn_info shares its rectangle x 630..730, y 529..629 with list/item/pic
    {"popup 120", "covered: list/item/pic"},  // scene_map/popup/equipment_replace/list/item/pic is covered at its centre (680, 579) by scene_map/popup/equipment_replace/list/item/btn_info/txt
    {"popup 120", "covered: list/item/btn_replace"},  // scene_map/popup/equipment_replace/list/item/btn_replace is covered at its centre (680, 579) by scene_map/popup/equipment_replace/list/item/btn_info/txt
    {"popup 120", "text covered: list/item/txt_name"},  // "Oak cane +3" (634,181 92x17) under list/item/btn_replace  (630,139 100x100)
    {"popup 120", "text off its panel: list/item/stat/stat_item/txt_name"},  // "Attack" (250,124 3x14) stands on nothing the popup draws
    {"popup 120", "text off its panel: list/item/stat/stat_item/txt_value"},  // "69" (296,124 18x14) stands on nothing the popup draws
    {"popup 120", "text off its panel: list/item/stat/stat_item/txt_diff"},  // "(+69)" (335,124 40x14) stands on nothing the popup draws
    {"popup 120", "text runs out of its rectangle: list/item/stat/stat_item/txt_name"},  // "Critical damage" (374,124 113x14) in (380,117 100x24)
    {"popup 120", "text covered: list/item/btn_replace/txt"},  // "Place" (661,181 38x17) under list/item/btn_info  (630,139 100x100)
    {"popup 120", "text covered: check_empty/txt"},  // "Empty slots only" (791,566 115x17) under check_empty/img_check  (798,524 100x100)
    {"popup 120", "white block: check_empty/img_check"},  // (798,524 100x100) hides "Empty slots only" (791,566 115x17)
    {"popup 120", "drawn texts overlap: list/item/txt_name / list/item/btn_replace/txt"},  // "Oak cane +3" (634,181 92x17) and "Place" (661,181 38x17)
    {"popup 120", "drawn texts overlap: list/item/txt_name / list/item/btn_info/txt"},  // "Oak cane +3" (634,181 92x17) and "Info" (667,181 27x17)
    {"popup 120", "drawn texts overlap: list/item/btn_replace/txt / list/item/btn_info/txt"},  // "Place" (661,181 38x17) and "Info" (667,181 27x17)
    {"popup 121", "text off its panel: contents/team/list/team_item/txt_desc"},  // "- Regions held: 1 / 11" (161,444 150x17) passes its panel scene_map/popup/guild_overview (182,0 1178x768)
    {"popup 122", "list item draws out of its entry: contents/region/list/region_item"},  // contents/region/list/region_item/party_list/party_item/pic/img_pic (241,206 92x100) passes the entry (241,184 1000x110)
    {"popup 126", "texts overlap: part_new_team/txt_title / part_new_team/txt_desc"},  // their lines x 645..715, y 142..158 and x 649..712, y 142..158 overlap
    {"popup 126", "text off its panel: part_new_team/txt_title"},  // "Grade kept" (640,610 80x17) stands on nothing the popup draws
    {"popup 126", "text off its panel: part_new_team/txt_desc"},  // "Blue team" (644,610 73x17) stands on nothing the popup draws
    {"popup 126", "drawn texts overlap: part_new_team/txt_title / part_new_team/txt_desc"},  // "Grade kept" (640,610 80x17) and "Blue team" (644,610 73x17)
    {"popup 139", "drawn texts overlap: txt_name / txt_equipment"},  // "<Wanderer's set>" (579,181 203x26) and "- Oak cane(Held)" (621,195 119x17)
    {"popup 139", "drawn texts overlap: txt_equipment / txt_ability"},  // "- Silver ring(Held)" (618,246 124x17) and "<Set effect>" (634,250 92x17)
    {"popup 155", "text off its panel: txt_info"},  // "Attack : 67" (642,67 76x17) stands on nothing the popup draws
    {"popup 155", "drawn texts overlap: txt_name / txt_info"},  // "Tirn" (659,168 43x26) and "Critical damage : 0%(Max 400%)" (565,169 231x17)
    {"popup 156", "text runs out of its rectangle: contents/equipment/page_left/album_item/txt_name"},  // "Bone necklace" (328,429 105x17) in (330,425 100x24)
    {"popup 156", "text runs out of its rectangle: contents/card/page_left/album_item_card/contents/front/txt_desc"},  // "Changes the target of ''" (321,329 179x18) in (334,329 152x55)
    {"popup 156", "text runs out of its rectangle: contents/monster/page_right/album_item/txt_name"},  // "Skeleton Ranger" (681,429 118x17) in (690,425 100x24)
    {"popup 160", "text runs out of its rectangle: contents/front/txt_desc"},  // "Changes the target of '' to one ally " (6,448 268x18) in (34,400 212x114)
    {"popup 160", "text off its panel: contents/front/txt_desc"},  // "Changes the target of '' to one ally " (6,448 268x18) passes its panel contents/front/img_bg (30,234 220x300)
    {"popup 160", "text off its panel: txt_name"},  // "Battle Cry +1" (540,30 95x17) stands on nothing the popup draws
    {"popup 160", "text off its panel: list/equip_state_item/txt_scene"},  // "Chapter 1-0(Guild War)" (910,279 164x17) passes its panel img_panel (300,154 760x460)
    {"popup 160", "text runs out of its rectangle: btn_unequip_all/txt"},  // "Remove everywhere" (1202,723 147x17) in (1210,714 130x34)
    {"popup 160", "text off its panel: btn_unequip_all/txt"},  // "Remove everywhere" (1202,723 147x17) passes its panel btn_unequip_all (1210,714 130x34)
    {"popup 168", "text off its panel: txt_title"},  // "30-day star package" (608,20 145x17) stands on nothing the popup draws
    {"popup 168", "text off its panel: txt_day"},  // "Day 1(1/30)" (639,68 83x17) stands on nothing the popup draws
    {"popup 168", "text off its panel: txt_help1"},  // "Next reward in 01:02:05" (595,732 171x17) stands on nothing the popup draws
    {"popup 169", "text off its panel: txt_title"},  // "30-day premium package" (589,20 183x17) stands on nothing the popup draws
    {"popup 169", "text off its panel: txt_day"},  // "Day 3(3/30)" (639,68 83x17) stands on nothing the popup draws
    {"popup 169", "text off its panel: txt_help1"},  // "Next reward in 01:02:05" (595,732 171x17) stands on nothing the popup draws
    {"popup 170", "text off its panel: txt_title"},  // "Gift rewards" (637,22 86x17) stands on nothing the popup draws
    {"popup 170", "text off its panel: txt_help"},  // "- Resets in 01:00:00" (610,734 141x17) stands on nothing the popup draws
    {"popup 171", "text off its panel: txt_desc"},  // "Heroes standing next to each other form lines." (516,53 329x17) stands on nothing the popup draws
    {"popup 176", "text runs out of its rectangle: btn_windowed_small/txt"},  // "Small window 952 x 538" (679,566 171x17) in (684,554 160x40)
    {"popup 176", "text runs out of its rectangle: btn_windowed_big/txt"},  // "Large window 2040 x 1152" (837,566 190x17) in (852,554 160x40)
    {"popup 176", "drawn texts overlap: btn_windowed_small/txt / btn_windowed_big/txt"},  // "Small window 952 x 538" (679,566 171x17) and "Large window 2040 x 1152" (837,566 190x17)
    {"popup 177", "covered: reward/reward_item/pic/pic_normal"},  // scene_map/popup/result/reward/reward_item/pic/pic_normal is covered at its centre (740, 410) by scene_map/popup/result/reward/reward_item/txt
    {"popup 179", "text runs out of its rectangle: contents/stage/btm/reward/list/reward_item/txt_show"},  // "Free low-grade equipment pick" (120,656 171x17) in (120,644 120x40)
    {"popup 179", "list item draws out of its entry: contents/stage/btm/reward/list/reward_item"},  // contents/stage/btm/reward/list/reward_item/txt_show (120,656 171x17) passes the entry (120,524 120x160)
    {"popup 180", "text off its panel: txt_result"},  // "CLEAR" (657,62 47x17) stands on nothing the popup draws
    {"popup 183", "text off its panel: txt_desc"},  // "Free pick of a chosen hero x1 : 0.01%" (587,151 266x17) passes its panel img_panel (300,154 760x460)
    {"popup 183", "drawn texts overlap: txt_title / txt_desc"},  // "<Slime box Odds>" (613,186 134x17) and "Free choice: grade A x1 : 0.01%" (607,185 226x17)
    {"popup 188", "tap shows no change: contents/tab/item_party"},  // what is drawn at (515,74 170x36) stays the same
    {"popup 188", "tap shows no change: contents/tab/item_ranking"},  // what is drawn at (693,74 170x36) stays the same
};

}  // namespace e2e_support::sweep
