/*
 * Builds the object trees of the overview, my-region, ranking and board popups, and supplies the
 * tabbed frame that other guild popups build on. A tabbed popup starts with build_tabbed_root,
 * which makes the contents, the tab row and the first part; further tabs are added to that frame
 * by slot number. Builders then place children inside the part they get back and attach components
 * to the parts and the root. The layout is plain arithmetic on the shared size constants, so
 * changing one of them shifts several popups at once.
 */
#include "guild/screens/guild_menu_templates.h"

#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/ui_button.h"
#include "engine/ui_dropdown.h"
#include "engine/ui_graphic.h"
#include "engine/ui_input_field.h"
#include "engine/ui_rect_mask.h"
#include "engine/ui_rect_transform.h"
#include "frame/atlas_mgr.h"
#include "guild/core/guild_mgr.h"
#include "guild/screens/guild_board.h"
#include "guild/screens/guild_my_region.h"
#include "guild/screens/guild_overview.h"
#include "guild/screens/guild_ranking.h"
#include "guild/screens/ranking_info.h"
#include "guild/screens/ranking_list.h"
#include "guild/screens/sort_guild_type.h"
#include "guild/screens/my_region_list.h"
#include "ui/dropdown_list.h"
#include "ui/part_looks.h"
#include "ui/popup_place.h"
#include "ui/popup_templates.h"
#include "ui/tab_abstract.h"
#include "ui/ui_place.h"

namespace ns_guild::menu {

using namespace ns_ui::at;

// Expects a root without a frame, as it runs build_popup_root itself. The returned part is where
// the caller places the first tab's children; the root's own component is left to the caller.
engine::game_object* build_tabbed_root(engine::game_object& in_root, const char* in_tab, const char* in_part) {
  ns_popup::build_popup_root(in_root);
  ns_ui::pin_in_parent(*in_root.find_child(ns_popup::PANEL_NAME), MIDDLE, {0.0f, 0.0f}, CONTENTS_SIZE);
  engine::game_object* contents = ns_ui::add_part(in_root, "contents");
  ns_ui::pin_in_parent(*contents, MIDDLE, {0.0f, 0.0f}, CONTENTS_SIZE);
  // The holder is just one tab wide and serves as the origin of the row: later tabs are placed
  // past its right edge. It ends 20 + 34 = 54 down, within the band of 60.
  ns_ui::pin_in_parent(*ns_ui::add_part(*contents, "tab"), TOP_LEFT, {EDGE, -EDGE}, TAB_SIZE);
  return add_tabbed_part(in_root, in_tab, in_part, 0);
}

// Works only on a root that build_tabbed_root has prepared, because the lookups of "contents" and
// its "tab" are used without a null check. Slots are chosen by the caller, and a slot used twice
// puts two tabs on the same place.
engine::game_object* add_tabbed_part(engine::game_object& in_root, const char* in_tab, const char* in_part,
                                     int in_slot) {
  engine::game_object* contents = in_root.find_child("contents");
  engine::game_object* tab = ns_popup::build_label_button(*contents->find_child("tab"), in_tab);
  // Steps by the tab's width plus a gap of 6, so slot 0 stands at x 0 and slot 1 at 166.
  ns_ui::pin_in_parent(*tab, {0.0f, 0.5f}, {static_cast<float>(in_slot) * (TAB_SIZE.x + 6.0f), 0.0f}, TAB_SIZE);
  tab->add_component<tab_abstract>();
  engine::game_object* part = ns_ui::add_part(*contents, in_part);
  auto* rect = ns_ui::stretch_over_parent(*part);
  // Takes the band off the height, 620 - 60 = 560, then moves the part down by half of it. The
  // part's bottom stays on the contents' bottom and its top ends 60 lower, clear of the tabs.
  rect->set_size_delta({0.0f, -TAB_BAND});
  rect->set_anchored_position({0.0f, -TAB_BAND / 2.0f});
  return part;
}

namespace {

// The root covers the screen right of the guild menu's column.
engine::game_object* beside_menu(engine::game_object* io_part, engine::game_object& io_root) {
  // Needs the rect that the popup frame gives the root; as io_part comes from build_tabbed_root in
  // the calls below, that has run before this body. The width shrinks by 182 and the centre moves
  // right by 91, so the right edge stays put and the left one clears the column. Without the
  // shift, 91 would be lost on either side. The part is passed through so that the call can be
  // wrapped.
  auto* rect = io_root.get_component<engine::rect_transform>();
  rect->set_size_delta({-MENU_COLUMN_WIDTH, 0.0f});
  rect->set_anchored_position({MENU_COLUMN_WIDTH / 2.0f, 0.0f});
  return io_part;
}

// Held by its top left corner at the list's top left, so that the list's
// staircase of places counts from there.
void build_team_item(engine::game_object& in_root) {
  // Both anchors and the pivot must be the same corner: with another pivot, positions would place
  // a different point of the item and the staircase would be off by part of its 400 by 150 size.
  auto* rect = in_root.add_component<engine::rect_transform>();
  rect->set_anchor_min(TOP_LEFT);
  rect->set_anchor_max(TOP_LEFT);
  rect->set_pivot(TOP_LEFT);
  rect->set_size_delta({400.0f, 150.0f});
  ns_ui::make_cell(*in_root.add_component<engine::image>());
  ns_ui::pin_in_parent(*ns_ui::add_part(in_root, "img_symbol"), {0.0f, 0.5f}, {10.0f, 0.0f}, {120.0f, 120.0f});
  in_root.find_child("img_symbol")->add_component<engine::image>();
  ns_ui::pin_in_parent(*ns_ui::add_part(in_root, "img_symbol2"), TOP_LEFT, {140.0f, -10.0f}, {36.0f, 36.0f});
  in_root.find_child("img_symbol2")->add_component<engine::image>();
  ns_ui::pin_in_parent(*ns_popup::build_text(in_root, "txt_name"), TOP_LEFT, {184.0f, -10.0f}, {210.0f, 36.0f});
  ns_ui::pin_in_parent(*ns_popup::build_text(in_root, "txt_desc"), TOP_LEFT, {140.0f, -56.0f}, {250.0f, 84.0f});
  auto* shown = in_root.add_component<overview::team::item>();
  // Hands over the small symbols of teams 0 to 2 under their team numbers, so the item has them
  // whichever team it comes to show.
  for (int32_t team = 0; team < 3; ++team)
    shown->set_symbol_small(team, ns_atlas::atlas_mgr::instance().get_sprite(ns_atlas::atlas_enum::COMMON,
                                                                             guild_mgr::get_symbol_buff(team)));
}

void build_guild_overview(engine::game_object& in_root) {
  engine::game_object* part = beside_menu(build_tabbed_root(in_root, "item_team", "team"), in_root);
  engine::game_object* items = ns_ui::add_part(*part, "list");
  // Fills the whole part, 1100 by 620 - 60 = 560, and so sets the area that the mask below cuts
  // to.
  ns_ui::pin_in_parent(*items, TOP_LEFT, {0.0f, 0.0f}, {CONTENTS_SIZE.x, CONTENTS_SIZE.y - TAB_BAND});
  // The teams slide in from the left: they show from the panel's edge on,
  // never over the guild menu beside it.
  items->add_component<engine::rect_mask>();
  items->add_component<overview::team::list>();
  part->add_component<overview::team::part_team>();
  in_root.add_component<overview::guild_overview>();
}

// The top line is shared: the help text runs from 20 to 720 and the button from 880 to 1080. The
// button is 40 high, so the list can start at 50.
void build_guild_my_region(engine::game_object& in_root) {
  engine::game_object* part = beside_menu(build_tabbed_root(in_root, "item_region", "region"), in_root);
  ns_ui::pin_in_parent(*ns_popup::build_text(*part, "txt_help"), TOP_LEFT, {EDGE, 0.0f}, {700.0f, 30.0f});
  ns_ui::pin_in_parent(*ns_popup::build_captioned_button(*part, "btn_take_reward_all", "TAKE_ALL"), TOP_RIGHT,
                       {-EDGE, 0.0f}, {200.0f, 40.0f});
  engine::game_object* view = ns_ui::add_part(*part, "list");
  ns_ui::pin_in_parent(*view, TOP_LEFT, {EDGE, -50.0f}, {CONTENTS_SIZE.x - 2.0f * EDGE, 480.0f});
  ns_ui::make_ground(*view->add_component<engine::image>());
  view->add_component<my_region::region::list>()->templates = {std::string(my_region::region::list::ITEM_TEMPLATE)};
  part->add_component<my_region::region::part_region>();
  in_root.add_component<my_region::guild_my_region>();
}

// One object is button, dropdown and chooser at once. The caption is the label child "txt" of the
// button, so the dropdown writes its choice where the button shows its text.
void build_sort_guild_type(engine::game_object& in_parent) {
  engine::game_object* sorter = ns_popup::build_label_button(in_parent, "sort_guild_type");
  ns_ui::pin_in_parent(*sorter, TOP_RIGHT, {-EDGE, 0.0f}, {200.0f, 40.0f});
  auto* box = sorter->add_component<engine::dropdown>();
  box->set_caption_text(sorter->find_child("txt")->get_component<engine::text>());
  ns_ui::make_tappable_dropdown(*sorter);
  auto* chooser = sorter->add_component<sort_guild_type>();
  // The lambda keeps a bare pointer, which holds as long as chooser and button live and go with
  // the same object; don't move the handler to a button elsewhere.
  sorter->get_component<engine::button>()->add_on_click([chooser] { chooser->onClick(); });
}

// The pages made here share one rectangle and would cover each other if shown together. It is 460
// high and stands 20 above the bottom of a part 560 high, so its top is 80 down, below the inner
// tabs, which end at 34.
template <class Part>
void build_info_text(engine::game_object& in_info, const char* in_name) {
  engine::game_object* part = ns_ui::add_part(in_info, in_name);
  ns_ui::pin_in_parent(*part, BOTTOM_LEFT, {EDGE, EDGE}, {CONTENTS_SIZE.x - 2.0f * EDGE, 460.0f});
  ns_ui::stretch_over_parent(*ns_popup::build_text(*part, "txt_desc"));
  part->add_component<Part>();
}

// The information tab beside the score ranking, its five inner tabs in a row.
void build_ranking_info(engine::game_object& in_root) {
  // Slot 1, as the score ranking's tab has taken slot 0; the root must already have its frame.
  engine::game_object* info = add_tabbed_part(in_root, "item_info", "info", 1);
  engine::game_object* tabs = ns_ui::add_part(*info, "tab");
  ns_ui::pin_in_parent(*tabs, TOP_LEFT, {EDGE, 0.0f}, {5.0f * (TAB_SIZE.x + 6.0f), TAB_SIZE.y});
  // Moves on by 166 per tab, giving 0, 166, 332, 498 and 664; the row's width of 5 * 166 = 830
  // above has to grow with another name.
  float x = 0.0f;
  for (const char* name : {"item_rule", "item_score", "item_reward_score", "item_reward_team", "item_reward_daily"}) {
    engine::game_object* inner = ns_popup::build_label_button(*tabs, name);
    ns_ui::pin_in_parent(*inner, {0.0f, 0.5f}, {x, 0.0f}, TAB_SIZE);
    inner->add_component<tab_abstract>();
    x += TAB_SIZE.x + 6.0f;
  }
  build_info_text<ranking::part_rule>(*info, "rule");
  build_info_text<ranking::part_score>(*info, "score");
  build_info_text<ranking::part_reward_score>(*info, "reward_score");
  build_info_text<ranking::part_reward_team>(*info, "reward_team");
  build_info_text<ranking::part_reward_daily>(*info, "reward_daily");
  info->add_component<ranking::part_info>();
}

void build_guild_ranking(engine::game_object& in_root) {
  engine::game_object* part = beside_menu(build_tabbed_root(in_root, "item_score_ranking", "score_ranking"), in_root);
  build_sort_guild_type(*part);
  engine::game_object* view = ns_ui::add_part(*part, "list");
  // Ends 50 + 420 = 470 down, leaving 20 before the own record, whose top is at 560 - 70 = 490.
  ns_ui::pin_in_parent(*view, TOP_LEFT, {EDGE, -50.0f}, {CONTENTS_SIZE.x - 2.0f * EDGE, 420.0f});
  ns_ui::make_ground(*view->add_component<engine::image>());
  view->add_component<ranking::score_ranking::list>()->templates = {
      std::string(ranking::score_ranking::list::ITEM_TEMPLATE)};
  engine::game_object* mine = ns_ui::add_part(*part, "my_record");
  ns_ui::pin_in_parent(*mine, BOTTOM_LEFT, {EDGE, EDGE}, {CONTENTS_SIZE.x - 2.0f * EDGE, 50.0f});
  // The own record is a single row built straight into its object, outside the list, so it doesn't
  // scroll away with the others.
  ranking::score_ranking::build_ranking_item(*mine);
  part->add_component<ranking::score_ranking::part_score_ranking>();
  build_ranking_info(in_root);
  in_root.add_component<ranking::guild_ranking>();
}

// Has no tabs and doesn't go through beside_menu, so the contents keep their full height of 620
// and the root its full width.
void build_guild_board(engine::game_object& in_root) {
  ns_popup::build_popup_root(in_root);
  ns_ui::pin_in_parent(*in_root.find_child(ns_popup::PANEL_NAME), MIDDLE, {0.0f, 0.0f}, CONTENTS_SIZE);
  engine::game_object* contents = ns_ui::add_part(in_root, "contents");
  ns_ui::pin_in_parent(*contents, MIDDLE, {0.0f, 0.0f}, CONTENTS_SIZE);
  float x = EDGE;
  for (const char* name : {"img_symbol1", "img_symbol2", "img_symbol3"}) {
    ns_ui::pin_in_parent(*ns_ui::add_part(*contents, name), TOP_LEFT, {x, -EDGE}, {60.0f, 60.0f});
    contents->find_child(name)->add_component<engine::image>();
    x += 70.0f;
  }
  engine::game_object* view = ns_ui::add_part(*contents, "list");
  ns_ui::pin_in_parent(*view, TOP_LEFT, {EDGE, -90.0f}, {CONTENTS_SIZE.x - 2.0f * EDGE, 440.0f});
  ns_ui::make_ground(*view->add_component<engine::image>());
  view->add_component<board::list>()->templates = {std::string(board::list::ITEM_TEMPLATE)};
  // build_input gives back the component, so owner() is needed to place its object. The 260 are
  // the two edges, the send button's 200 and a gap of 20: the input ends at 860 and the button
  // starts at 880.
  ns_ui::pin_in_parent(*ns_popup::build_input(*contents, "input_msg")->owner(), BOTTOM_LEFT, {EDGE, EDGE},
                       {CONTENTS_SIZE.x - 260.0f, 50.0f});
  ns_ui::pin_in_parent(*ns_popup::build_button(*contents, "btn_send"), BOTTOM_RIGHT, {-EDGE, EDGE}, {200.0f, 50.0f});
  auto* popup = in_root.add_component<board::guild_board>();
  // The position in the vector is the team number, 0 to 2, while the image names above count from
  // 1; keep the push order.
  std::vector<engine::sprite_ptr> symbols;
  for (int32_t team = 0; team < 3; ++team)
    symbols.push_back(ns_atlas::atlas_mgr::instance().get_sprite(ns_atlas::atlas_enum::COMMON, guild_mgr::get_symbol(team)));
  popup->set_symbol_sprites(std::move(symbols));
}

constexpr ns_popup::popup_builder_row BUILDERS[] = {
    {ns_popup::popup_enum::index::GUILD_OVERVIEW, build_guild_overview},
    {ns_popup::popup_enum::index::GUILD_MY_REGION, build_guild_my_region},
    {ns_popup::popup_enum::index::GUILD_RANKING, build_guild_ranking},
    {ns_popup::popup_enum::index::GUILD_BOARD, build_guild_board},
};

}  // namespace

// Row templates must be registered under the names the lists hold; the team item is entered here,
// the others by their own modules. The calls in the sum have no fixed order.
int register_guild_menu_templates() {
  return ns_popup::register_popup_builders(BUILDERS) +
         engine::register_template(overview::team::list::ITEM_TEMPLATE, build_team_item) +
         my_region::region::register_item_templates() + ranking::score_ranking::register_item_template() +
         board::register_item_template();
}

}  // namespace ns_guild::menu
