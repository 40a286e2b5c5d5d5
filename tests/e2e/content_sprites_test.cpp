// Every picture the game's content names has its sprite in its atlas: each
// row of the tables that name a picture (heroes, soldiers, monsters, cards,
// trophies, equipment, boss ingredients) and each gacha box finds its sprite
// through the lookup the screens use, and so does every pack picture the
// shop's template names. A name its atlas lacks draws nothing at all where
// a screen puts that picture. And each reward reads as its item, and each reward a
// table names shows its own picture.
#include <gtest/gtest.h>

#include <rapidjson/document.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "composed_client_fixture.h"
#include "engine/game_object.h"
#include "engine/json_read.h"
#include "engine/text_resource.h"
#include "ui/pic_enums.h"
#include "goods/reward_util_pic.h"
#include "goods/reward_util_str.h"
#include "goods/upgrade_ingredient_mgr.h"
#include "heroes/hero_mgr.h"
#include "heroes/soldier_mgr.h"
#include "items/boss_ingredient_mgr.h"
#include "items/card_ingredient_mgr.h"
#include "items/card_mgr.h"
#include "items/equipment_ingredient_mgr.h"
#include "items/equipment_mgr.h"
#include "items/soul_stone_mgr.h"
#include "named_rewards.h"
#include "services/trophy_mgr.h"
#include "shop/gacha_box/gacha_box_mgr.h"
#include "shop/popup/shop_lists.h"
#include "ui/popup.h"
#include "ui/popup_enum.h"
#include "ui/picture_links.h"
#include "ui/popup_mgr.h"
#include "units/monster_mgr.h"

namespace {

// The row indexes ("i") of a packaged table, in table order.
std::vector<int32_t> table_indexes(const std::string& in_table) {
  const char* dir = std::getenv("CLIENT_CONTENT_DIR");
  std::ifstream in(std::string(dir && *dir ? dir : engine::built_content_dir()) + "/data/" + in_table + ".json");
  std::stringstream text;
  text << in.rdbuf();
  rapidjson::Document doc;
  doc.Parse(text.str().c_str());
  std::vector<int32_t> out;
  const rapidjson::Value* rows = doc.IsObject() ? engine::json_read::read_array(doc, "infos") : nullptr;
  if (rows == nullptr) return out;
  for (const rapidjson::Value& row : rows->GetArray())
    if (row.IsObject()) out.push_back(engine::json_read::read_int(row, "i", -1));
  return out;
}

class content_sprites : public e2e_support::composed_client_test {
 protected:
  // Names what the table row misses; empty when every row finds its picture.
  template <class Lookup>
  std::string missing_in(const std::string& in_table, Lookup in_lookup) {
    std::string missing;
    const std::vector<int32_t> rows = table_indexes(in_table);
    EXPECT_FALSE(rows.empty()) << in_table << " has no rows";
    for (const int32_t i : rows)
      if (!in_lookup(i)) missing += " " + std::to_string(i);
    return missing.empty() ? missing : in_table + ":" + missing;
  }
};

TEST_F(content_sprites, every_picture_the_tables_and_the_shop_name_is_in_its_atlas) {
  ASSERT_TRUE(reached_scene("lobby"));
  const auto& heroes = ns_unit::hero::hero_mgr::instance();
  const auto& monsters = ns_unit::monster::monster_mgr::instance();
  const auto& equipment = ns_equipment::equipment_mgr::instance();
  const auto& soldiers = ns_unit::soldier::soldier_mgr::instance();
  std::vector<std::string> missing{
      missing_in("hero", [&](int32_t i) { return heroes.get_pic(i) && heroes.get_pic_big(i); }),
      missing_in("soldier", [&](int32_t i) { return soldiers.get_pic(i) != nullptr; }),
      missing_in("monster", [&](int32_t i) { return monsters.get_pic(i) != nullptr; }),
      missing_in("card", [](int32_t i) { return ns_card::card_mgr::get_pic(ns_card::card_enum::index{i}) != nullptr; }),
      missing_in("trophy", [](int32_t i) { return ns_trophy::trophy_mgr::instance().get_pic(i) != nullptr; }),
      missing_in("equipment_base", [&](int32_t i) { return equipment.get_pic(i) != nullptr; }),
      missing_in("boss_ingredient", [](int32_t i) { return ns_boss_ingredient::boss_ingredient_mgr::get_pic(i); }),
  };
  for (int32_t box = 0; box < ns_gacha_box::gacha_box_enum::END; ++box)
    if (!ns_gacha_box::gacha_box_mgr::instance().get_sprite(box)) missing.push_back("gacha box " + std::to_string(box));
  // The shop's lists name their packs' pictures in its template.
  constexpr auto SHOP = ns_popup::popup_enum::index::SHOP;
  ASSERT_TRUE(to_the_map());
  ASSERT_TRUE(tap_menu_shop());
  ASSERT_TRUE(shown_and_settled(SHOP));
  const engine::game_object& shop = *ns_popup::popup_mgr::instance().get_item(SHOP)->owner();
  std::vector<const std::vector<std::string>*> pictures;
  for (const auto* list : shop.get_components_in_children<ns_shop::inapp_list>(true))
    pictures.push_back(&list->sprite_list);
  for (const auto* list : shop.get_components_in_children<ns_shop::gold::list>(true))
    pictures.push_back(&list->sprite_list);
  EXPECT_FALSE(pictures.empty());
  for (const std::vector<std::string>* names : pictures)
    for (size_t at = 0; at < names->size(); ++at)
      if (!ns_shop::sprite_of(*names, at)) missing.push_back("shop picture " + (*names)[at]);
  std::string all;
  for (const std::string& each : missing)
    if (!each.empty()) all += "\n  " + each;
  EXPECT_TRUE(all.empty()) << "no sprite for:" << all;
}

// Through the links the client is composed with, each reward a player is
// given reads as the item itself: its own name (not its type's) and its own
// picture (not the common reward sprite), every key of every material kind among them.
TEST_F(content_sprites, every_reward_type_and_material_kind_has_its_own_name_and_picture) {
  using r = ns_reward::reward_enum;
  ASSERT_TRUE(reached_scene("lobby"));
  const auto first_row = [](const char* in_table) {
    const std::vector<int32_t> rows = table_indexes(in_table);
    return rows.empty() ? -1 : rows.front();
  };
  const auto keys = [](int32_t in_count) {
    std::vector<int32_t> out(static_cast<size_t>(in_count));
    for (int32_t i = 0; i < in_count; ++i) out[static_cast<size_t>(i)] = i;
    return out;
  };
  struct kind {
    int32_t type;
    std::vector<int32_t> indexes;
    bool sprite = true;  // a card's reward shows the card's face, no sprite
  };
  const std::vector<kind> kinds{
      {r::GOODS, {ns_goods::goods_enum::GOLD}},
      {r::HERO, {first_row("hero")}},
      {r::SOLDIER, {first_row("soldier")}},
      {r::CARD, {first_row("card")}, false},
      {r::TROPHY, {first_row("trophy")}},
      {r::BOSS_INGREDIENT, table_indexes("boss_ingredient")},
      {r::EQUIPMENT_INGREDIENT, keys(ns_equipment_ingredient::equipment_ingredient_enum::END)},
      {r::CARD_INGREDIENT, keys(ns_card_ingredient::card_ingredient_enum::END)},
      {r::UPGRADE_INGREDIENT, keys(ns_upgrade_ingredient::upgrade_ingredient_enum::END)},
      {r::SOUL_STONE, keys(ns_soul_stone::soul_stone_enum::END)},
  };
  const ns_reward::util_str names;
  const ns_reward::util_pic pictures;
  const engine::sprite_ptr common = ns_ui::common_sprite(ns_reward::util_pic::COMMON_SPRITE);
  std::string faults;
  for (const kind& each : kinds) {
    ASSERT_FALSE(each.indexes.empty()) << each.type;
    const std::string type_name = names.str_reward(each.type);
    for (const int32_t i : each.indexes) {
      const std::string at = "\n  type " + std::to_string(each.type) + " index " + std::to_string(i) + ": ";
      const std::string name = names.str_reward(each.type, i, false);
      if (name.empty() || name == type_name) faults += at + "named \"" + name + "\"";
      const engine::sprite_ptr pic = pictures.get_pic(each.type, i);
      if (each.sprite && (!pic || pic == common)) faults += at + (pic ? "the common reward sprite" : "no picture");
    }
  }
  EXPECT_TRUE(faults.empty()) << faults;
  // The upgrade stones, as the box summary and the rewards write them.
  EXPECT_EQ(names.str_reward(r::UPGRADE_INGREDIENT, ns_upgrade_ingredient::upgrade_ingredient_enum::A, 3, false, true),
            "Upgrade stone A x3");
}

// A reward whose picture is missing shows the common reward sprite, or an
// empty slot, in the box, the stage and the mission lists. Cards show their
// face and the template kinds draw their own picture, so neither needs a sprite.
TEST_F(content_sprites, every_reward_a_table_names_has_its_own_picture) {
  using r = ns_reward::reward_enum;
  ASSERT_TRUE(reached_scene("lobby"));
  const ns_reward::util_pic pictures;
  const engine::sprite_ptr common = ns_ui::common_sprite(ns_reward::util_pic::COMMON_SPRITE);
  std::string faults;
  for (const auto& [reward, users] : e2e_support::named_rewards()) {
    const auto& [type, index] = reward;
    if (type == r::CARD || std::string(ns_reward::util_pic::template_name(type)) != "pic_normal") continue;
    const engine::sprite_ptr pic = pictures.get_pic(type, index);
    if (!pic || pic == common)
      faults += "\n  type " + std::to_string(type) + " index " + std::to_string(index) + " named by " + *users.begin() +
                (pic ? ": the common reward sprite" : ": no picture");
  }
  EXPECT_TRUE(faults.empty()) << faults;
}

}  // namespace
