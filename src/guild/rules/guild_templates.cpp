/*
 * Builds the object trees of the season, daily reward, buff overview and cure popups and of the
 * team flags, and registers the builders. Each popup builder lays down the popup root, then the
 * named children, and adds the popup's component last, when those children exist. The season
 * result nests the same pattern: each page gets its parts and then its own component before the
 * popup's component is added. Child names are plain strings, so a rename here has to be matched
 * wherever a part is looked up by name.
 */
#include "guild/rules/guild_templates.h"

#include <array>

#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/ui_graphic.h"
#include "engine/ui_rect_transform.h"
#include "frame/atlas_mgr.h"
#include "guild/core/guild_mgr.h"
#include "guild/rules/enter_after_cure_popup.h"
#include "guild/rules/guild_buff_stage_overview.h"
#include "guild/rules/guild_season_popups.h"
#include "guild/rules/guild_season_result.h"
#include "ui/popup_place.h"
#include "ui/popup_templates.h"
#include "ui/ui_place.h"

namespace ns_guild {

namespace {

// Shared by the daily reward's picture and the reward pages, whose text positions are worked out
// from its height.
constexpr engine::vec2 PIC_SIZE{96.0f, 96.0f};

void build_season_start(engine::game_object& in_root) {
  ns_popup::build_popup_root(in_root);
  ns_popup::build_text(in_root, "txt_season_title");
  ns_popup::build_text(in_root, "txt_season");
  ns_popup::build_button(in_root, "btn_close");
  in_root.add_component<guild_season_start>();
}

void build_reward_daily_result(engine::game_object& in_root) {
  ns_popup::build_popup_root(in_root);
  ns_ui::add_part(in_root, "pic_obj_transform")->get_component<engine::rect_transform>()->set_size_delta(PIC_SIZE);
  ns_popup::build_text(in_root, "txt_name");
  ns_popup::build_text(in_root, "txt_desc");
  ns_popup::build_button(in_root, "btn_close");
  in_root.add_component<guild_reward_daily_result>();
}

// The season result's pages show one at a time, each over the panel above
// the confirm button's row, its texts one under another.
constexpr float PAGE_EDGE = 20.0f;
constexpr float PAGE_BUTTON_ROW = 64.0f;
// Both edges come off each side, and the button row off the height only. A panel of 400 by 300
// would give pages of 360 by 196.
constexpr engine::vec2 PAGE_SIZE{ns_popup::PANEL_SIZE.x - 2.0f * PAGE_EDGE,
                                 ns_popup::PANEL_SIZE.y - 2.0f * PAGE_EDGE - PAGE_BUTTON_ROW};

// Every page gets the same place and size, so they lie exactly over each other and only one can
// sensibly be visible. The page comes back without its component, which the caller adds after the
// children.
engine::game_object* build_page(engine::game_object& in_root, const char* in_name) {
  engine::game_object* page = ns_ui::add_part(in_root, in_name);
  ns_popup::place_on_panel(*page, PAGE_EDGE, PAGE_EDGE, PAGE_SIZE);
  return page;
}

// A text of the page, across it, in_top below its top edge.
engine::text* page_text(engine::game_object& in_page, const char* in_name, float in_top, float in_height) {
  // The offset is negated because y grows upwards from the top anchor, while in_top is measured
  // downwards.
  engine::game_object* obj = ns_popup::build_pinned_text(in_page, in_name, ns_ui::at::TOP, {0.0f, -in_top},
                                                         {PAGE_SIZE.x, in_height});
  return obj->get_component<engine::text>();
}

// Page is the component type put on the finished page. The three reward components share
// part_reward_base with its two texts and one picture, so one layout with the same child names
// serves them all.
template <class Page>
void build_reward_page(engine::game_object& in_root, const char* in_name) {
  // The record's four lines, the reward's picture, then its line.
  constexpr float RECORD_HEIGHT = 100.0f;
  engine::game_object* page = build_page(in_root, in_name);
  page_text(*page, "txt_record", 0.0f, RECORD_HEIGHT);
  // From the page's top the record takes 0 to 100, the picture 110 to 206 and the reward text 216
  // to 256. Changing RECORD_HEIGHT or PIC_SIZE moves what follows, and the sum has to stay within
  // the page's height.
  ns_ui::add_pinned(*page, "pic_reward_obj_transform", ns_ui::at::TOP, {0.0f, -RECORD_HEIGHT - 10.0f}, PIC_SIZE);
  page_text(*page, "txt_reward", RECORD_HEIGHT + PIC_SIZE.y + 20.0f, 40.0f);
  page->add_component<Page>();
}

void build_season_result(engine::game_object& in_root) {
  ns_popup::build_popup_root(in_root);
  build_reward_page<part_score_reward>(in_root, "part_score_reward");
  build_reward_page<part_team_reward>(in_root, "part_team_reward");
  build_reward_page<part_team_reward_sub>(in_root, "part_team_reward_sub");
  // The new team's page: whether the grade was kept, then the team, in the page's middle.
  engine::game_object* team = build_page(in_root, "part_new_team");
  page_text(*team, "txt_title", 80.0f, 40.0f)->set_font_size(22);
  page_text(*team, "txt_desc", 130.0f, 40.0f);
  team->add_component<part_new_team>();
  // The button hangs on the popup root and not on a page, so it remains while the pages change.
  ns_popup::build_button(in_root, "btn_confirm");
  in_root.add_component<guild_season_result>();
}

void build_buff_stage_overview(engine::game_object& in_root) {
  ns_popup::build_popup_root(in_root);
  ns_ui::add_part(in_root, "img_slot")->add_component<engine::image>();
  ns_popup::build_text(in_root, "txt_desc");
  ns_popup::build_button(in_root, "btn_close");
  in_root.add_component<guild_buff_stage_overview>();
}

void build_enter_after_cure(engine::game_object& in_root) {
  ns_popup::build_popup_root(in_root);
  ns_popup::build_text(in_root, "txt_cure_cost");
  ns_popup::build_button(in_root, "btn_enter_after_cure");
  ns_popup::build_button(in_root, "btn_enter");
  in_root.add_component<ns_injury::enter_after_cure_popup>();
}

// A team's flag on a map node: its team's symbol.
template <int Team>
void build_flag(engine::game_object& in_root) {
  // The team is a template argument because a builder receives only the root object and has no
  // other way to learn its team. The sprite is looked up when the builder runs, not at
  // registration.
  in_root.add_component<engine::rect_transform>();
  in_root.add_component<engine::image>()->set_sprite(
      ns_atlas::atlas_mgr::instance().get_sprite(ns_atlas::atlas_enum::COMMON, guild_mgr::get_symbol(Team)));
}

}  // namespace

// Each flag path is paired with the builder made for the same team number. A further team needs
// its own line here, since the template argument must be a constant.
void register_guild_templates() {
  engine::register_template(guild_mgr::get_flag_path(0), build_flag<0>);
  engine::register_template(guild_mgr::get_flag_path(1), build_flag<1>);
  engine::register_template(guild_mgr::get_flag_path(2), build_flag<2>);
  using index = ns_popup::popup_enum::index;
  // The array size has to follow the rows: an extra row does not compile, while a size left too
  // large adds an empty row with no builder.
  static constexpr std::array<ns_popup::popup_builder_row, 5> ROWS{{
      {index::GUILD_SEASON_START, build_season_start},
      {index::GUILD_SEASON_RESULT, build_season_result},
      {index::GUILD_REWARD_DAILY_RESULT, build_reward_daily_result},
      {index::GUILD_BUFF_STAGE_OVERVIEW, build_buff_stage_overview},
      {index::ENTER_AFTER_CURE_POPUP, build_enter_after_cure},
  }};
  ns_popup::register_popup_builders(ROWS);
}

}  // namespace ns_guild
