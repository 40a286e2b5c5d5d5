// The client as main composes it: every link through which a lower
// subsystem reaches a higher one is filled, or stands on the one list of
// links that a named later subsystem fills. The link structs are also read
// from the headers, so a struct or member the inventory misses fails too.
#include <any>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/app.h"
#include "goods/reward_gacha_links.h"
#include "engine/game_object.h"
#include "engine/text_resource.h"
#include "frame/scene_enum.h"
#include "frame/scene_mgr.h"
#include "frame/sound_helper.h"
#include "frame/battle_enums.h"
#include "frame/game_event_mgr.h"
#include "frame/game_mgr.h"
#include "heroes/hero_info_mgr.h"
#include "heroes/hero_local_data.h"
#include "heroes/hero_stat_links.h"
#include "heroes/hero_stat_util.h"
#include "heroes/soldier_equip_info_mgr.h"
#include "heroes/soldier_info.h"
#include "heroes/soldier_info_mgr.h"
#include "heroes/soldier_local_data.h"
#include "heroes/soldier_mgr.h"
#include "network/basic_info_steps.h"
#include "network/http_connect.h"
#include "network/packet_types.h"
#include "parties/party_links.h"
#include "world_map/map_mgr.h"
#include "world_map/stage_info_mgr.h"
#include "world_map/stage_data_mgr.h"
#include "world_map/util_exp_gold.h"
#include "world_map/util_save.h"
#include "link_inventory.h"
#include "scene_registration.h"

namespace {

namespace fs = std::filesystem;

// Beside the content folder, also when the test runs outside ctest (which sets it).
fs::path source_dir() {
  const char* content = std::getenv("CLIENT_CONTENT_DIR");
  return fs::path(content && *content ? content : engine::built_content_dir()).parent_path() / "src";
}

// The subsystem folders of the whole game, in subsystem order.
const std::vector<std::string> ALL_FOLDERS{
    "frame",   "ui",        "network",      "goods",        "abilities",    "units", "combat",
    "heroes",  "items",     "parties",      "world_map",    "battle",       "lobby", "guild", "arena",
    "battle_modes", "hero_screens", "item_screens", "shop", "services", "stories", "tools"};

std::string read_file(const fs::path& in_path) {
  std::ifstream in(in_path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string strip_comments(const std::string& in_text) {
  return std::regex_replace(in_text, std::regex("//[^\n]*"), "");
}

// The statements at the struct body's own depth.
std::vector<std::string> statements(const std::string& in_body) {
  std::vector<std::string> out;
  std::string current;
  int depth = 0;
  for (char c : in_body) {
    if (c == '{') ++depth;
    if (c == '}') --depth;
    if (c == ';' && depth == 0) {
      out.push_back(current);
      current.clear();
    } else {
      current += c;
    }
  }
  return out;
}

// Whether a declaration has a parameter list outside its template
// arguments: a member function, not a link.
bool is_member_function(const std::string& in_declaration) {
  int depth = 0;
  for (char c : in_declaration) {
    if (c == '<') ++depth;
    if (c == '>') --depth;
    if (c == '(' && depth == 0) return true;
  }
  return false;
}

// Every data member is a link (a std::function, an alias of one, or a
// function pointer); its name is the last word before the initialiser.
std::vector<std::string> link_members(const std::string& in_body) {
  static const std::regex not_a_member(R"(^\s*(static|using|template|friend|struct|class|enum)\b)");
  static const std::regex pointer_name(R"(\(\*(\w+)\))");
  static const std::regex last_word(R"((\w+)\s*$)");
  std::vector<std::string> names;
  for (std::string statement : statements(in_body)) {
    if (std::regex_search(statement, not_a_member)) continue;
    std::smatch m;
    if (std::regex_search(statement, m, pointer_name)) {
      names.push_back(m[1]);
      continue;
    }
    statement = statement.substr(0, statement.find('='));
    if (is_member_function(statement)) continue;
    if (std::regex_search(statement, m, last_word)) names.push_back(m[1]);
  }
  return names;
}

// The class a nested struct at that position stands in: the last class opened before it.
std::string enclosing_class(const std::string& in_text, std::size_t in_at) {
  static const std::regex class_head(R"(class (\w+)[^;{]*\{)");
  std::string name;
  const std::string before = in_text.substr(0, in_at);
  for (std::sregex_iterator it(before.begin(), before.end(), class_head), end; it != end; ++it) name = (*it)[1].str();
  return name;
}

// Every `*_links` struct in the game's headers with its link members; the
// battle context's nested ones are named after it, and so is a class's own
// `links` struct that it is handed by value.
std::map<std::string, std::vector<std::string>> declared_links() {
  static const std::regex head(R"(struct (\w+_links|links) \{)");
  std::map<std::string, std::vector<std::string>> out;
  for (const auto& entry : fs::recursive_directory_iterator(source_dir())) {
    if (entry.path().extension() != ".h") continue;
    const std::string text = strip_comments(read_file(entry.path()));
    const bool nested_in_battle_mgr = entry.path().filename() == "battle_mgr.h";
    for (std::sregex_iterator it(text.begin(), text.end(), head), end; it != end; ++it) {
      std::size_t at = static_cast<std::size_t>(it->position() + it->length());
      const std::size_t start = at;
      for (int depth = 1; depth > 0 && at < text.size(); ++at) depth += text[at] == '{' ? 1 : text[at] == '}' ? -1 : 0;
      const std::string plain = (*it)[1].str();
      const std::string name = plain == "links" ? enclosing_class(text, static_cast<std::size_t>(it->position())) + "::links"
                               : (nested_in_battle_mgr ? "battle_mgr::" : "") + plain;
      for (const std::string& member : link_members(text.substr(start, at - 1 - start)))
        out[name].push_back(name + "." + member);
    }
  }
  return out;
}

class composition : public ::testing::Test {
 protected:
  void SetUp() override {
    client::compose(app_);
    for (const client::link_slot& slot : client::composed_links()) slots_[slot.name] = slot.filled;
    for (const client::link_filled_later& later : client::links_filled_later())
      later_[std::string(later.name)] = std::string(later.folder);
  }

  engine::app app_;
  std::map<std::string, bool> slots_;
  std::map<std::string, std::string> later_;
};

TEST_F(composition, every_link_is_filled_or_waits_for_a_named_later_subsystem) {
  for (const auto& [name, filled] : slots_) {
    if (filled) continue;
    EXPECT_TRUE(later_.contains(name)) << name << " is empty and no later subsystem is named to fill it";
  }
}

TEST_F(composition, the_list_of_later_links_names_only_empty_links_and_subsystem_folders) {
  for (const auto& [name, folder] : later_) {
    ASSERT_TRUE(slots_.contains(name)) << name << " is on the list but is no link";
    EXPECT_FALSE(slots_[name]) << name << " is filled now: strike it from the list";
    const bool known = std::find(ALL_FOLDERS.begin(), ALL_FOLDERS.end(), folder) != ALL_FOLDERS.end();
    EXPECT_TRUE(known) << name << ": " << folder << " is no subsystem folder";
  }
}

TEST_F(composition, the_inventory_reads_every_link_the_headers_declare) {
  const auto declared = declared_links();
  ASSERT_FALSE(declared.empty()) << "no headers under " << source_dir();
  std::set<std::string> inventoried;
  for (const auto& [name, filled] : slots_) inventoried.insert(name);
  std::set<std::string> in_headers;
  for (const auto& [owner, members] : declared) in_headers.insert(members.begin(), members.end());
  for (const std::string& name : in_headers) EXPECT_TRUE(inventoried.contains(name)) << name << " is not inventoried";
  for (const std::string& name : inventoried) {
    // Registration lists are inventoried too; only links structs are declared in headers.
    if (!name.substr(0, name.find('.')).ends_with("links")) continue;
    EXPECT_TRUE(in_headers.contains(name)) << name << " is no declared link";
  }
}

// Each client's clock starts at 0; the tap throttle of picks and buys must not
// carry an earlier client's last action, which would refuse the first ones here.
TEST_F(composition, a_newly_composed_client_takes_its_first_action_at_once) {
  for (int i = 0; i < 600; ++i) app_.step(1.0f / 60.0f);
  ASSERT_EQ(game_mgr::instance().check_action_time(), 1);
  engine::app next;
  client::compose(next);
  EXPECT_EQ(game_mgr::instance().check_action_time(), 1);
}

// A request an earlier client left unanswered (its server gone with it) is
// not sent again, nor does it hold up the new client's own.
TEST_F(composition, a_newly_composed_client_has_no_request_of_the_one_before_queued) {
  lib_network::http_connect& http = lib_network::http_connect::instance();
  ASSERT_EQ(http.send_with_url("stage_current_set_req", "http://127.0.0.1:9/handler/stage_current_set_req.php",
                               std::nullopt, nullptr, false, true),
            1);
  ASSERT_EQ(http.item_count(), 1);
  engine::app next;
  client::compose(next);
  EXPECT_EQ(http.item_count(), 0);
}

// Each client plugs every login step itself: one composed after the registry
// was emptied (as a test of a single subsystem's steps leaves it) still reads
// the whole player state, the settings row among it.
TEST_F(composition, a_client_composed_after_the_step_registry_was_emptied_plugs_every_login_step) {
  ns_game::basic_info_registry& registry = ns_game::basic_info_registry::instance();
  registry.clear_all();
  engine::app next;
  client::compose(next);
  for (const ns_game::basic_info_step& row : ns_game::BASIC_INFO_STEPS) {
    const bool plugged = row.kind == ns_game::basic_info_kind::action ? bool(registry.action(row.step))
                                                                      : bool(registry.reader(row.step));
    EXPECT_TRUE(plugged) << "step " << row.step << " (" << row.owner << ") is not plugged";
  }
}

TEST_F(composition, a_skill_plays_the_sound_its_table_names) {
  using effect = ns_sound::sound_enum::effect_type;
  const auto& sound_of = ns_sound::sound_helper::instance().current_links().skill_effect_type;
  ASSERT_TRUE(sound_of);
  EXPECT_EQ(sound_of(static_cast<int32_t>(ns_skill::skill_enum::index::FIREBALL_TYPE1)), effect::SKILL_FIREBALL);
  EXPECT_EQ(sound_of(static_cast<int32_t>(ns_skill::skill_enum::index::THUNDER_RED)), effect::SKILL_THUNDER);
  EXPECT_EQ(sound_of(1), effect::NONE) << "a skill without a sound";
}

// The card flip reads its stages from the loaded stage table.
TEST_F(composition, the_card_flip_reads_stages_and_gold_from_the_stage_table) {
  ASSERT_TRUE(map::util_save::load(false));
  const ns_reward::reward_gacha_links& gacha = ns_reward::reward_gacha_links::instance();
  const map::stage_data_ptr table_stage = map::stage_data_mgr::instance().get_item(0);
  ASSERT_TRUE(table_stage);
  const std::optional<ns_reward::stage_row> row = gacha.stage(0);
  ASSERT_TRUE(row);
  EXPECT_EQ(row->max_lv, 15);
  const auto& rewards = table_stage->reward_items();
  ASSERT_EQ(row->rewards.size(), static_cast<size_t>(rewards.count()));
  for (size_t i = 0; i < row->rewards.size(); ++i) {
    const auto r = rewards.get_item_using_list_index(static_cast<int>(i));
    EXPECT_EQ(row->rewards[i].list_index, r->list_index());
    EXPECT_EQ(row->rewards[i].stage_lv, r->stage_lv());
    EXPECT_EQ(row->rewards[i].appear_type, static_cast<int32_t>(r->get_appear_type()));
  }
  EXPECT_FALSE(gacha.stage(12345));
  EXPECT_EQ(gacha.stage_gold(0, 3), map::util_gold().get_gold(0, 3));
  EXPECT_GT(gacha.stage_gold(0, 3), 0);
}

// A drawn card is recorded on the player's stage record and the map hears of the take.
TEST_F(composition, the_card_flip_records_its_take_on_the_stage_record) {
  ASSERT_TRUE(map::util_save::load(false));
  const ns_reward::reward_gacha_links& gacha = ns_reward::reward_gacha_links::instance();
  map::stage_info_mgr& records = map::stage_info_mgr::instance();
  records.reset();
  EXPECT_FALSE(gacha.stage_record(0));
  ASSERT_TRUE(records.load_from_server(0, 6, 6, 0));
  const std::optional<ns_reward::stage_record_data> record = gacha.stage_record(0);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->lv, 6);
  const ns_reward::stage_row row = *gacha.stage(0);
  const auto last_sub = std::find_if(row.rewards.rbegin(), row.rewards.rend(), [](const ns_reward::stage_reward_entry& in_entry) {
    return in_entry.appear_type == ns_reward::stage_reward_entry::APPEAR_SUB;
  });
  ASSERT_NE(last_sub, row.rewards.rend()) << "the sample stage has a sub entry";
  const ns_reward::stage_reward_entry sub = *last_sub;
  EXPECT_TRUE(gacha.add_reward(0, sub, 6));
  EXPECT_TRUE(records.get_item(0, false)->is_exist_reward(sub.list_index));
  ns_reward::stage_reward_entry unknown = sub;
  unknown.list_index = 999;  // a card made up for a stage with fewer entries than cards: recorded as drawn
  EXPECT_TRUE(gacha.add_reward(0, unknown, 6));
  EXPECT_FALSE(gacha.add_reward(12345, sub, 6));

  int takes = 0;
  {
    const auto taken = map::map_mgr::instance().event_reward_take_succ.connect(
        [&](const std::shared_ptr<ns_reward::reward_full_data>&) { ++takes; });
    gacha.map_reward_take(std::make_shared<ns_reward::reward_full_data>(0, 0, 100, std::any()));
  }
  EXPECT_EQ(takes, 1);
  records.reset();
}

}  // namespace

namespace {

// The party load's soldier rows land in the player's slot store, and the
// party reads the hero's slots and the soldier's holder back from there.
TEST_F(composition, the_party_load_reads_soldier_rows_into_the_players_slot_store) {
  engine::create_object("scene_mgr")->add_component<ns_scene::scene_mgr>();  // the battle-scene list
  ns_soldier_equip::soldier_equip_info_mgr_my& store = ns_soldier_equip::soldier_equip_info_mgr_my::instance();
  store.reset();
  const ns_party::party_links& links = ns_party::party_links::instance();
  constexpr int32_t SCENE = ns_scene::scene_enum::GAME, HERO = 31, SLOT = 1, INVENTORY = 7, POS = 4;
  const lib_network::packet fields{"x", std::to_string(SCENE), std::to_string(HERO), std::to_string(SLOT),
                                   std::to_string(INVENTORY), std::to_string(POS), "end"};
  int index = 0;
  ASSERT_EQ(links.soldier_retrieve(&fields, index), 1);
  EXPECT_EQ(links.soldier_holder(SCENE, INVENTORY), HERO);
  bool found = false;
  for (const ns_party::party_links::soldier_slot& slot : links.soldier_slots(SCENE, HERO)) {
    if (slot.inventory_index != INVENTORY) continue;
    found = true;
    EXPECT_EQ(slot.slot, SLOT);
    EXPECT_EQ(slot.pos_type, POS);
  }
  EXPECT_TRUE(found);
  EXPECT_TRUE(links.soldier_slots(SCENE, 99).empty());
  links.soldier_reset_scene(SCENE);
  EXPECT_EQ(links.soldier_holder(SCENE, INVENTORY), -1);
  store.reset();
}

// Soldiers take the heroes' team-wide buffs too: after the heroes' part is
// rebuilt, a soldier's stats are computed again for the scene, and an
// announced rebuild reaches the soldier screens.
TEST_F(composition, a_hero_buff_rebuild_has_the_soldiers_computed_again_and_told) {
  constexpr int32_t SCENE = ns_scene::scene_enum::GAME;
  ASSERT_EQ(ns_unit::hero::local_data::instance().load_data(), 1);
  ASSERT_EQ(ns_unit::soldier::local_data::instance().load_data(), 1);
  ns_unit::hero::hero_info_mgr_my& heroes = ns_unit::hero::hero_info_mgr_my::instance();
  ns_unit::soldier::soldier_info_mgr_my& soldiers = ns_unit::soldier::soldier_info_mgr_my::instance();
  heroes.reset();
  soldiers.reset();
  ASSERT_NE(heroes.add_item(static_cast<ns_unit::hero::hero_enum::index>(0), false, false), nullptr);
  ASSERT_TRUE(soldiers.load_from_server(3, static_cast<ns_unit::soldier::soldier_enum::index>(0), 0, 0, false, 0, 0, 0,
                                        0, 0, 0, 0, 0, 0, 0, 0));
  const auto soldier = soldiers.get_item(3);
  ASSERT_TRUE(soldier->refresh_stat(false, SCENE));
  ASSERT_FALSE(soldier->refresh_stat(false, SCENE));  // kept for the scene
  ns_unit::hero::hero_stat_links::instance().party_slots = [](ns_team::team_enum::team_type, int32_t) {
    return std::optional<std::vector<int32_t>>(std::vector<int32_t>{0});
  };
  int told = 0;
  auto heard = ns_unit::soldier::soldier_mgr::instance().event_refresh.connect([&told] { ++told; });

  ns_unit::hero::util_buff rules;
  ASSERT_EQ(rules.refresh_global_buff(SCENE, ns_team::team_enum::MY_TEAM, false, true, false), 1);
  EXPECT_TRUE(soldier->refresh_stat(false, SCENE));
  EXPECT_EQ(told, 0);
  ASSERT_EQ(rules.refresh_global_buff(SCENE, ns_team::team_enum::MY_TEAM, true, true, false), 1);
  EXPECT_TRUE(soldier->refresh_stat(false, SCENE));
  EXPECT_EQ(told, 1);
  heroes.reset();
  soldiers.reset();
}

}  // namespace

namespace {

// The hub events a scene's parts raise for a widget of the scene to answer:
// a list's request for the background catcher and the catcher's tap, the
// sleep button's sleep mode (its overlay), a popup's goods bar.
enum class scene_event { click_bg_visible, click_bg_click, sleep_mode_visible, goods_visible };

const char* name_of(scene_event in_event) {
  switch (in_event) {
    case scene_event::click_bg_visible: return "click_bg_visible";
    case scene_event::click_bg_click: return "click_bg_click";
    case scene_event::sleep_mode_visible: return "sleep_mode_visible";
    case scene_event::goods_visible: return "goods_visible";
  }
  return "";
}

int answers(scene_event in_event) {
  game_event_mgr& hub = game_event_mgr::instance();
  switch (in_event) {
    case scene_event::click_bg_visible: return hub.event_click_bg_visible.count();
    case scene_event::click_bg_click: return hub.event_click_bg_click.count();
    case scene_event::sleep_mode_visible: return hub.event_sleep_mode_visible.count();
    case scene_event::goods_visible: return hub.event_goods_visible.count();
  }
  return 0;
}

// A battle's tactic lists and joker pick ask for the catcher and close on its
// tap; its sleep button turns sleep mode on, which its overlay shows and ends.
const std::vector<scene_event> BATTLE_EVENTS{scene_event::click_bg_visible, scene_event::click_bg_click,
                                             scene_event::sleep_mode_visible};

struct scene_row {
  const char* scene;
  std::vector<scene_event> raised;
};

const scene_row SCENE_ROWS[] = {
    {"game", BATTLE_EVENTS},          {"dungeon_boss", BATTLE_EVENTS},         {"dark_eye", BATTLE_EVENTS},
    {"pvp_basic", BATTLE_EVENTS},     {"infinity_tower", BATTLE_EVENTS},       {"dungeon_slime", BATTLE_EVENTS},
    {"dungeon_fire_mountain", BATTLE_EVENTS}, {"dungeon_martin", BATTLE_EVENTS}, {"guild_battle", BATTLE_EVENTS},
    {"guild_battle_monster", BATTLE_EVENTS},
    // The map's filter list asks for the catcher and closes on its tap; its
    // start and its popups show or hide the goods bar.
    {"map", {scene_event::click_bg_visible, scene_event::click_bg_click, scene_event::goods_visible}},
    // The lobby's start hides the goods bar; a hero's management shows it.
    {"lobby", {scene_event::goods_visible}},
};

// Each scene, as built, holds a widget that answers every event its parts
// raise: without one a list stays open, or sleep mode covers nothing.
TEST_F(composition, every_event_a_scenes_parts_raise_is_answered_in_that_scene) {
  ASSERT_EQ(app_.load_scene(client::FIRST_SCENE), 1);
  for (const scene_row& row : SCENE_ROWS) {
    ASSERT_EQ(app_.load_scene(row.scene), 1) << row.scene;
    for (scene_event raised : row.raised)
      EXPECT_GT(answers(raised), 0) << row.scene << " raises " << name_of(raised) << " and nothing in it answers";
  }
}

}  // namespace
