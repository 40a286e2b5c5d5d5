// A full party of seven heroes with one in the centre, reached from the
// stage select's formation editor by taps. The party tab of the party
// popup, read from what the window drew: every chemistry line the party's
// result holds is drawn once, from slot to slot, with its score upright on
// it; every hero's slot shows its line sum and slot score inside the slot;
// the team chemistry line reads whole beside the grid. The editor itself:
// its preview stands each hero apart where its slot stands, and a picked
// hero's brief reads, and the all heroes' list starts at its top left.
#include <SDL2/SDL.h>

#include <algorithm>
#include <string>
#include <vector>

#include "abilities/chemistry_mgr.h"
#include "engine/game_object.h"
#include "engine/ui_graphic.h"
#include "engine/window/frame_record.h"
#include "frame/lang_mgr.h"
#include "frame/scene_enum.h"
#include "frame/shared_enums.h"
#include "parties/party_set_grid.h"
#include "parties/party_set_inventory.h"
#include "parties/party_set_overview.h"
#include "parties/party_tab_line.h"
#include "parties/party_tab_overview_item.h"
#include "painted_checks.h"
#include "ui/popup_mgr.h"

namespace window_test {
namespace {

using engine::window::drawn;
using engine::window::frame_record;
using index = ns_popup::popup_enum::index;

// Set 0 of the stage scene holding the returning player's seven heroes, hero 31 in the centre.
constexpr const char* STAGE_PARTY = "|2|0|4|31|2|0|1|3|end|";
constexpr const char* FULL_STAGE_PARTY = "|2|0|4|31|2|0|1|3|2|0|0|0|2|0|2|1|2|0|3|2|2|0|5|4|2|0|7|7|end|";

class full_party_drawn : public painted_client_test {
 protected:
  // The lines' and slots' centres in the window.
  static SDL_FPoint centre(const SDL_FRect& in_box) { return {in_box.x + in_box.w / 2.0f, in_box.y + in_box.h / 2.0f}; }
  static bool near(SDL_FPoint a, SDL_FPoint b, float in_margin) {
    return std::abs(a.x - b.x) <= in_margin && std::abs(a.y - b.y) <= in_margin;
  }
  // Where a figure stands: the middle of its foot (figures differ in height).
  static SDL_FPoint foot(const SDL_FRect& in_box) { return {in_box.x + in_box.w / 2.0f, in_box.y + in_box.h}; }
  // Two offsets along one axis: both none (under two pixels: a figure is
  // placed on whole pixels) or both one way.
  static bool same_side(float a, float b) {
    const bool a_none = std::abs(a) < 2.0f, b_none = std::abs(b) < 2.0f;
    return a_none == b_none && (a_none || (a > 0.0f) == (b > 0.0f));
  }
  // From the map: stage 1's node, then the stage select's formation tab.
  ::testing::AssertionResult open_editor() {
    if (!to_the_map()) return ::testing::AssertionFailure() << "the map was not reached";
    if (auto tapped = tap_node(1); !tapped) return tapped;
    if (!shown_and_settled(index::STAGE_SELECT)) return ::testing::AssertionFailure() << "no stage select";
    if (auto tapped = tap(index::STAGE_SELECT, "item_party"); !tapped) return tapped;
    settle(30);
    return ::testing::AssertionSuccess();
  }
  // The editor's party button then; the party popup once settled.
  ::testing::AssertionResult open_party_tab() {
    if (auto opened = open_editor(); !opened) return opened;
    if (auto opened = tap_until("btn_party", [] { return is_show(index::PARTY_MANAGE); }, 120, index::STAGE_SELECT);
        !opened)
      return opened;
    if (!shown_and_settled(index::PARTY_MANAGE)) return ::testing::AssertionFailure() << "the party popup did not settle";
    settle(30);
    return ::testing::AssertionSuccess();
  }
};

TEST_F(full_party_drawn, a_full_partys_lines_slot_scores_and_team_chemistry_are_drawn_in_their_places) {
  ASSERT_TRUE(script_basic_info(STAGE_PARTY, FULL_STAGE_PARTY));
  ASSERT_TRUE(open_party_tab());
  const engine::game_object* tab = shown_root(index::PARTY_MANAGE)->find_child("contents/party");
  ASSERT_TRUE(tab != nullptr && tab->active_in_hierarchy()) << "the popup opens on its party tab";
  const auto chemistry = ns_chemistry::chemistry_mgr::instance().get_data(ns_team::team_enum::MY_TEAM,
                                                                          ns_scene::scene_enum::GAME, -1, 0);
  ASSERT_NE(chemistry, nullptr) << "the full party has no chemistry";
  ASSERT_FALSE(chemistry->line_items().empty());
  const frame_record& frame = painted("party_chemistry");
  const lang_mgr& lang = lang_mgr::instance();

  // The slots by their number, as drawn.
  std::vector<const engine::game_object*> slots(9, nullptr);
  for (const engine::game_object* item : tab->find_child("overview_list/slots")->children())
    if (const auto* grid_item = item->get_component<ns_party::part_party::overview_item>();
        grid_item && item->active_in_hierarchy() && grid_item->slot_index() >= 0)
      slots[static_cast<size_t>(grid_item->slot_index())] = item;

  // Each listed pair once: a line drawn from one slot's centre to the
  // other's, its score upright on it and covered by nothing.
  std::vector<const ns_party::part_party::line*> lines;
  for (const engine::game_object* each : tab->find_child("overview_list/lines")->children())
    if (const auto* l = each->get_component<ns_party::part_party::line>(); l && each->active_in_hierarchy())
      lines.push_back(l);
  EXPECT_EQ(lines.size(), chemistry->line_items().size());
  for (const ns_chemistry::chemistry_line_data& listed : chemistry->line_items()) {
    const int32_t a = listed.slot_type1(), b = listed.slot_type2();
    SCOPED_TRACE("line " + std::to_string(a) + "-" + std::to_string(b));
    const auto found = std::count_if(lines.begin(), lines.end(), [&](const auto* l) { return l->is_line(a, b); });
    ASSERT_EQ(found, 1);
    const auto* shown = *std::find_if(lines.begin(), lines.end(), [&](const auto* l) { return l->is_line(a, b); });
    ASSERT_TRUE(slots[static_cast<size_t>(a)] && slots[static_cast<size_t>(b)]);
    const std::vector<const drawn*> strokes = frame.of(shown->owner()->find_child("img_line")->get_component<engine::graphic>());
    ASSERT_EQ(strokes.size(), 1u) << "the line's picture is not drawn";
    const SDL_FRect stroke = strokes[0]->box;
    const SDL_FPoint from = centre(box_of(*slots[static_cast<size_t>(a)])), to = centre(box_of(*slots[static_cast<size_t>(b)]));
    // The stroke's bounding box runs from one slot centre to the other (give or take its thickness).
    const float slack = 8.0f;
    EXPECT_TRUE(near({stroke.x, stroke.y}, {std::min(from.x, to.x), std::min(from.y, to.y)}, slack) &&
                near({stroke.x + stroke.w, stroke.y + stroke.h}, {std::max(from.x, to.x), std::max(from.y, to.y)}, slack))
        << "stroke at " << stroke.x << "," << stroke.y << " " << stroke.w << "x" << stroke.h << " joins " << from.x << ","
        << from.y << " and " << to.x << "," << to.y;
    const int32_t score = ns_chemistry::chemistry_mgr::get_line_score(listed.line_type());
    const engine::text* label = shown->score_text();
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(drawn_readable(frame, *label));
    ASSERT_EQ(frame.of(label).size(), 1u);
    EXPECT_EQ(frame.of(label)[0]->content, (score >= 1 ? "+" : "") + std::to_string(score));
    const SDL_FPoint mid{(from.x + to.x) / 2.0f, (from.y + to.y) / 2.0f};
    EXPECT_TRUE(near(centre(frame.of(label)[0]->box), mid, 24.0f)) << "the score stands off its line's middle: " << frame.of(label)[0]->box.x << "," << frame.of(label)[0]->box.y;
  }

  // Each hero's slot: its line sum and its slot score, inside the slot and uncovered.
  for (int32_t slot = 0; slot < 9; ++slot) {
    const auto* item = slots[static_cast<size_t>(slot)];
    if (!item || item->get_component<ns_party::part_party::overview_item>()->is_empty()) continue;
    SCOPED_TRACE("slot " + std::to_string(slot));
    const std::string sum = lang.get_text("CHEMISTRY") + " " +
                            std::to_string(ns_chemistry::chemistry_mgr::get_total_line_score(chemistry.get(), slot));
    const auto* score = item->find_child("txt_score")->get_component<engine::text>();
    const std::vector<const drawn*> runs = frame.of(score);
    ASSERT_FALSE(runs.empty()) << "no slot score drawn";
    EXPECT_EQ(runs[0]->content, sum);
    EXPECT_NE(read_in(frame, box_of(*item)).find(lang.get_text("CHEMISTRY_TEAM")), std::string::npos);
    for (const drawn* run : runs) {
      EXPECT_TRUE(within(run->box, box_of(*item))) << "\"" << run->content << "\" leaves its slot";
      EXPECT_TRUE(uncovered(frame, *run));
      // The hero's figure stands in its area: the score keeps off it.
      EXPECT_FALSE(overlap(run->box, box_of(*item->find_child("hero_area")))) << "\"" << run->content << "\"";
    }
  }

  // The team line: "Team chemistry N/140" and its buff, as one run, beside the grid.
  const auto* team = tab->find_child("chemistry_overview/txt_team")->get_component<engine::text>();
  ASSERT_TRUE(drawn_readable(frame, *team));
  const std::string score = lang.get_text("CHEMISTRY_TEAM") + " " + std::to_string(chemistry->team_score()) + "/140";
  EXPECT_EQ(frame.of(team)[0]->content.rfind(score, 0), 0u) << frame.of(team)[0]->content;
  EXPECT_TRUE(within(frame.of(team)[0]->box, box_of(*team->owner()->parent())));
  for (const engine::game_object* item : slots)
    if (item) {
      EXPECT_FALSE(overlap(frame.of(team)[0]->box, box_of(*item))) << "the team line stands over " << item->name();
    }
  EXPECT_TRUE(no_markup(frame));
}

// The editor's preview stands each hero of the party where its slot stands
// in the grid, every figure inside the preview and clear of the others and
// of the parts around it; the picked hero's brief reads each stat on its own.
TEST_F(full_party_drawn, the_editors_preview_stands_every_hero_apart_where_its_slot_stands) {
  ASSERT_TRUE(script_basic_info(STAGE_PARTY, FULL_STAGE_PARTY));
  ASSERT_TRUE(open_editor());
  const engine::game_object* editor = shown_root(index::STAGE_SELECT)->find_child("contents/party/party_set");
  ASSERT_NE(editor, nullptr);
  const engine::game_object& preview = *editor->find_child("overview");
  const frame_record& frame = painted("formation_preview");

  // Each figure with the centre of the grid slot that holds its hero.
  struct placed {
    SDL_FRect figure;
    SDL_FPoint slot;
  };
  std::vector<placed> figures;
  for (const drawn& d : frame.items) {
    if (d.what != drawn::kind::figure || d.source == nullptr) continue;
    const auto* item = d.source->owner()->get_component_in_parent<map::stage_select::party_set::overview::overview_item>();
    if (item == nullptr) continue;
    const engine::game_object* slot = nullptr;
    for (const engine::game_object* each : editor->find_child("party_list")->children())
      if (const auto* p = each->get_component<map::stage_select::party_set::party_item>(); p && p->hero_index() == item->hero_index())
        slot = each;
    ASSERT_NE(slot, nullptr) << "hero " << item->hero_index() << " is shown but in no slot";
    figures.push_back({d.box, centre(box_of(*slot))});
  }
  ASSERT_EQ(figures.size(), 7u) << "one figure per hero of the party";
  const std::vector<const engine::game_object*> around = {editor->find_child("joker_list"), editor->find_child("inventory"),
                                                          editor->find_child("btn_party_unequip"), editor->find_child("hero_brief")};
  for (size_t i = 0; i < figures.size(); ++i) {
    const SDL_FRect& f = figures[i].figure;
    SCOPED_TRACE("the figure at " + box_text(f));
    EXPECT_TRUE(within(f, box_of(preview)));
    for (const engine::game_object* part : around) EXPECT_FALSE(overlap(f, box_of(*part))) << part->name();
    for (size_t j = i + 1; j < figures.size(); ++j) {
      const SDL_FRect& g = figures[j].figure;
      EXPECT_FALSE(overlap(f, g)) << "and the one at " << box_text(g);
      // Left of, right of, above or below one another as their slots are.
      const float slot_dx = figures[j].slot.x - figures[i].slot.x, slot_dy = figures[j].slot.y - figures[i].slot.y;
      const float dx = foot(g).x - foot(f).x, dy = foot(g).y - foot(f).y;
      EXPECT_TRUE(same_side(slot_dx, dx) && same_side(slot_dy, dy)) << "and the one at " << box_text(g);
    }
  }

  // A tap on the centre slot's hero: its brief's stat rows each read whole, one under another.
  ASSERT_TRUE(tap(index::STAGE_SELECT, "item4"));
  settle(30);
  const frame_record& picked = painted("formation_preview_brief");
  const engine::game_object& brief = *editor->find_child("hero_brief");
  ASSERT_TRUE(brief.active_in_hierarchy()) << "no brief for the picked hero";
  std::vector<SDL_FRect> rows;
  for (const engine::game_object* row : brief.find_child("stat")->children()) {
    for (const char* label : {"txt_name", "txt_value"}) {
      const auto* txt = row->find_child(label)->get_component<engine::text>();
      EXPECT_TRUE(drawn_readable(picked, *txt)) << label;
    }
    rows.push_back(box_of(*row));
  }
  ASSERT_EQ(rows.size(), 3u);
  for (size_t i = 1; i < rows.size(); ++i) EXPECT_GE(rows[i].y, rows[i - 1].y + rows[i - 1].h) << "stat rows overlap";
  EXPECT_FALSE(overlap(box_of(brief), box_of(*editor->find_child("inventory")))) << "the brief covers the owned heroes";

  // All heroes: the list starts at its top left, each hero it draws whole inside it.
  ASSERT_TRUE(tap(index::STAGE_SELECT, "item_all"));
  settle(30);
  const frame_record& all = painted("formation_all_heroes");
  const engine::game_object& list = *editor->find_child("inventory/part_all/list");
  const SDL_FRect view = box_of(list);
  std::vector<SDL_FRect> heroes;
  for (const auto* item : list.get_components_in_children<map::stage_select::party_set::all::all_item>())
    if (item->owner()->active_in_hierarchy() && !all.of(item->owner()->get_component<engine::graphic>()).empty())
      heroes.push_back(box_of(*item->owner()));
  ASSERT_FALSE(heroes.empty()) << "no hero drawn";
  const auto first = std::min_element(heroes.begin(), heroes.end(),
                                      [](const SDL_FRect& a, const SDL_FRect& b) { return a.x + a.y < b.x + b.y; });
  EXPECT_NEAR(first->x, view.x, 1.0f);
  EXPECT_NEAR(first->y, view.y, 1.0f);
  for (const SDL_FRect& hero : heroes)
    EXPECT_TRUE(!overlap(hero, view) || within(hero, view)) << "a hero at " << box_text(hero) << " is cut by " << box_text(view);
}

}  // namespace
}  // namespace window_test
