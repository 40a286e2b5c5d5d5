// Buttons read their captions as the window draws them, reached by taps as
// a person makes them: the equipment detail's actions, the guild's take-all
// and mining buttons, and the party warning's per-line auto button (the
// warning before a dungeon then starts it once its party is filled); the
// language items read their names alone and the options' shown buttons
// fill their rows.
#include <SDL2/SDL.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "arena/dungeon/dungeon_mgr.h"
#include "dungeon_play.h"
#include "engine/game_object.h"
#include "engine/window/frame_record.h"
#include "frame/lang_mgr.h"
#include "frame/scene_enum.h"
#include "guild/core/guild_info_mgr.h"
#include "painted_checks.h"
#include "stage_play.h"
#include "engine/ui_button.h"
#include "ui/lang_select.h"
#include "ui/popup.h"
#include "ui/popup_mgr.h"

namespace window_test {
namespace {

using engine::window::frame_record;
using index = ns_popup::popup_enum::index;

class button_captions_drawn : public painted_client_test {
 protected:
  static const std::string& text_of(std::string_view in_key) { return lang_mgr::instance().get_text(in_key); }
  static bool is_show(index in_index) { return ns_popup::popup_mgr::instance().is_show(in_index); }
  // The popup once shown and past its opening fade.
  engine::game_object* opened(index in_index) {
    if (!run_until([in_index] { return is_show(in_index); }, 300, 1)) return nullptr;
    settle(30);
    return shown_root(in_index);
  }
  // What the frame draws inside the button named in_path under in_root.
  ::testing::AssertionResult reads(const frame_record& in_frame, const engine::game_object& in_root,
                                   const char* in_path, std::string_view in_key) {
    const engine::game_object* button = in_root.find_child(in_path);
    if (button == nullptr) return ::testing::AssertionFailure() << "no " << in_path;
    if (!button->active_in_hierarchy()) return ::testing::AssertionFailure() << in_path << " is hidden";
    const std::string drawn = read_in(in_frame, box_of(*button));
    if (text_of(in_key).empty() || drawn != text_of(in_key))
      return ::testing::AssertionFailure() << in_path << " reads \"" << drawn << "\", not the text of " << in_key;
    return ::testing::AssertionSuccess();
  }
};

TEST_F(button_captions_drawn, the_equipment_details_actions_read_their_texts) {
  ASSERT_TRUE(to_the_map());
  ASSERT_TRUE(tap_map_menu("btn_equipment"));
  engine::game_object* root = opened(index::EQUIPMENT_MANAGE);
  ASSERT_NE(root, nullptr);
  engine::game_object* detail = root->find_child("contents/manage/detail/contents");
  ASSERT_NE(detail, nullptr);
  ASSERT_TRUE(detail->active_in_hierarchy()) << "the first owned item is selected";
  const frame_record& shown = painted("equipment_detail_captions");
  const struct {
    const char* path;
    const char* key;
  } rows[] = {{"btn_reinforcement", "REINFORCEMENT"}, {"btn_sell", "SELL"},   {"btn_disassemble", "DISASSEMBLE"},
              {"btn_equip_state", "EQUIP_STATE"},     {"btn_lock", "LOCK"}};
  for (const auto& row : rows) EXPECT_TRUE(reads(shown, *detail, row.path, row.key));
  engine::game_object* inventory = root->find_child("contents/manage/inventory");
  // The multi-item buttons are told apart from the detail's single-item ones.
  for (const auto& row : {std::pair{"btn_select_sell", "SELECT_SELL"}, std::pair{"btn_select_disassemble", "SELECT_DISASSEMBLE"},
                          std::pair{"btn_select_analyze", "SELECT_ANALYZE"}})
    EXPECT_TRUE(reads(shown, *inventory, row.first, row.second));
}

TEST_F(button_captions_drawn, the_guilds_take_all_reads_its_text) {
  ASSERT_TRUE(to_the_guild_map());
  ASSERT_TRUE(tap("btn_guild_my_region"));
  engine::game_object* regions = opened(index::GUILD_MY_REGION);
  ASSERT_NE(regions, nullptr);
  EXPECT_TRUE(reads(painted("guild_take_all"), *regions, "contents/region/btn_take_reward_all", "TAKE_ALL"));
}

TEST_F(button_captions_drawn, the_guilds_mining_start_reads_its_text) {
  ASSERT_TRUE(to_the_guild_map());
  // The region is scanned and its mining not started: the start button shows.
  devserver::scripted_answer ready;
  ready.body = "0|1|" + std::to_string(ns_guild::guild_info_mgr::instance().my_grade()) + "|0|0|1|-1|0|end";
  server_->script("guild_mining_get_req", ready);
  ASSERT_TRUE(tap_node(0));
  engine::game_object* region = opened(index::GUILD_SELECT);
  ASSERT_NE(region, nullptr);
  ASSERT_TRUE(tap(index::GUILD_SELECT, "item_mining"));
  settle(10);
  engine::game_object* mining = region->find_child("contents/stage/btm/mining");
  ASSERT_NE(mining, nullptr);
  const frame_record& shown = painted("guild_mining");
  int captioned = 0;
  for (const auto& row : {std::pair{"btn_mining", "MINING_START"}, std::pair{"btn_mining_cancel", "MINING_CANCEL"}}) {
    if (!mining->find_child(row.first)->active_in_hierarchy()) continue;
    EXPECT_TRUE(reads(shown, *mining, row.first, row.second));
    ++captioned;
  }
  EXPECT_EQ(captioned, 1) << "a scanned region shows its start";
}

// The boss dungeon's party is empty: the warning's party line offers its
// fix; the fix fills the party, and the warning's start (or, with nothing
// left to warn about, the select's) then enters the dungeon.
TEST_F(button_captions_drawn, the_party_warnings_auto_button_reads_its_text_and_its_start_enters_the_dungeon) {
  ASSERT_TRUE(to_the_map());
  ASSERT_TRUE(tap_node(ns_dungeon::dungeon_mgr::instance().get_stage_index(ns_scene::scene_enum::DUNGEON_BOSS)));
  ASSERT_NE(opened(index::DUNGEON_SELECT), nullptr);
  engine::game_object* start = client::dungeon_play::start_button_of(ns_scene::scene_enum::DUNGEON_BOSS);
  ASSERT_NE(start, nullptr);
  ASSERT_TRUE(tap(*start));
  engine::game_object* warning = opened(index::PARTY_WARNING);
  ASSERT_NE(warning, nullptr);
  EXPECT_TRUE(reads(painted("party_warning"), *warning, "item_party/btn_auto", "AUTO"));
  ASSERT_TRUE(tap(*warning->find_child("item_party/btn_auto")));
  settle(20);
  if (is_show(index::PARTY_WARNING)) {
    // Other lines remain: the party is no longer empty, so the warning offers its start.
    EXPECT_FALSE(warning->find_child("btn_confirm")->active_self());
    ASSERT_TRUE(tap(index::PARTY_WARNING, "btn_start"));
  } else {
    // The fix left nothing to warn about: the warning closed without starting; the select starts.
    ASSERT_TRUE(tap(*start));
  }
  EXPECT_TRUE(run_until([this] { return app_.scene_name() == "dungeon_boss"; }, 1800, 5));
}

// Hidden buttons (the forum's, the other games') leave no hole: every row
// but the last is full, and the language items draw their names and nothing
// else on their faces.
TEST_F(button_captions_drawn, the_options_rows_have_no_holes_and_the_language_items_read_their_names) {
  ASSERT_TRUE(open_options());
  engine::game_object* options = opened(index::OPTION);
  ASSERT_NE(options, nullptr);
  const frame_record& shown = painted("options_rows");
  std::map<int, int> per_row;
  for (const engine::game_object* part : options->children()) {
    if (!part->active_in_hierarchy() || part->name() == "btn_close" || !part->get_component<engine::button>()) continue;
    const std::vector<const engine::window::drawn*> face = shown.of(part->get_component<engine::image>());
    ASSERT_FALSE(face.empty()) << part->name() << " is not drawn";
    ++per_row[static_cast<int>(face.back()->box.y)];
  }
  ASSERT_GE(per_row.size(), 2u);
  int rows_left = static_cast<int>(per_row.size());
  for (const auto& [y, count] : per_row) {
    if (--rows_left > 0) {
      EXPECT_EQ(count, 4) << "the row at y " << y << " has a hole";
    }
  }

  ASSERT_TRUE(tap(index::OPTION, "btn_lang_select"));
  engine::game_object* languages = opened(index::LANG_SELECT);
  ASSERT_NE(languages, nullptr);
  const frame_record& list = painted("language_items");
  const auto* menu = languages->find_child("menu")->get_component<ns_lang_select::menu>();
  ASSERT_EQ(menu->items().size(), 2u);
  for (const auto& item : menu->items()) {
    const engine::game_object& face = *item.get()->owner();
    std::string drawn_texts;
    for (const engine::window::drawn* d : list.inside(box_of(face))) {
      EXPECT_NE(d->what, engine::window::drawn::kind::stand_in) << "\"" << d->content << "\" under a language's name";
      if (d->what == engine::window::drawn::kind::text) drawn_texts += d->content;
    }
    EXPECT_EQ(drawn_texts, lang_mgr::str_lang(item.get()->lang_type()));
  }
}

}  // namespace
}  // namespace window_test
