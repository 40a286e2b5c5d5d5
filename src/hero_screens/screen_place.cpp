/*
 * Gives positions and sizes to the children of already built hero screen objects. Children are
 * found by name, and absent ones are mostly passed over, so one function can serve screens with
 * different parts. Work runs from the outside in: a container is pinned first, and the helpers for
 * its contents then use that size, some by reading the rectangle back. Offsets count from the
 * chosen anchor with y growing upwards, so places below a top edge are negative. Panels that share
 * a spot get the same rectangle on purpose.
 */
#include "hero_screens/screen_place.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/ui_graphic.h"
#include "engine/ui_rect_mask.h"
#include "engine/ui_rect_transform.h"
#include "hero_screens/overview/overview_nodes.h"
#include "hero_screens/level_up.h"
#include "hero_screens/overview_stat.h"
#include "ui/list_view_controller_base.h"
#include "ui/ui_place.h"

namespace ns_hero_ui {

namespace {

using namespace ns_ui::at;
constexpr float GAP = 8.0f;
constexpr engine::vec2 TAB_SIZE{98.0f, 36.0f};
constexpr engine::vec2 BUTTON_SIZE{180.0f, 48.0f};
constexpr float LEFT_WIDTH = 300.0f;
// The left and right columns with one gap between them fill the tab's width exactly, so a wider
// left column narrows the right one.
constexpr float RIGHT_WIDTH = TAB_PART_SIZE.x - LEFT_WIDTH - GAP;
constexpr float HEIGHT = TAB_PART_SIZE.y;

engine::game_object* part(engine::game_object& in_root, const char* in_path) { return in_root.find_child(in_path); }

// Takes null, so the result of part() can be passed straight in and a missing child is skipped.
void pin(engine::game_object* io_obj, engine::vec2 in_anchor, engine::vec2 in_offset, engine::vec2 in_size) {
  if (io_obj) ns_ui::pin_in_parent(*io_obj, in_anchor, in_offset, in_size);
}

// The children side by side from the row's left.
void place_row(engine::game_object* io_row, engine::vec2 in_size) {
  if (!io_row) return;
  float x = 0.0f;
  for (engine::game_object* item : io_row->children()) {
    // Each child hangs from the middle of the row's left edge. With the 98 wide tabs and a gap of
    // 8, they start at 0, 106 and 212.
    ns_ui::pin_in_parent(*item, {0.0f, 0.5f}, {x, 0.0f}, in_size);
    x += in_size.x + GAP;
  }
}

// The children one under another from the column's top.
void place_column(engine::game_object* io_column, const char* const* in_names, int in_count, float in_width,
                  float in_height) {
  if (!io_column) return;
  // The place follows from the index in the list of names, so a missing child leaves its slot
  // empty and the later ones don't move up. With a height of 60 the slots start at 0, 68 and 136
  // below the top.
  for (int i = 0; i < in_count; ++i)
    pin(part(*io_column, in_names[i]), TOP_LEFT, {0.0f, -i * (in_height + GAP)}, {in_width, in_height});
}

void place_detail_card(engine::game_object* io_card) {
  if (!io_card) return;
  pin(part(*io_card, "pic"), TOP_LEFT, {0.0f, 0.0f}, {120.0f, 120.0f});
  pin(part(*io_card, "txt_info"), TOP_LEFT, {128.0f, 0.0f}, {LEFT_WIDTH - 128.0f, 120.0f});
  constexpr const char* ROWS[] = {"skill", "normal_attack", "ability_desc", "btn_review"};
  // The rows start at 128, 216, 304 and 392 below the top; the step of 88 is the height of 80 plus
  // a gap of 8. The loop's limit has to follow the number of names.
  for (int i = 0; i < 4; ++i) pin(part(*io_card, ROWS[i]), TOP_LEFT, {0.0f, -(128.0f + i * 88.0f)}, {LEFT_WIDTH, 80.0f});
  // Each summary fills its row, a long one shrinking to stay in it.
  constexpr const char* SUMMARIES[][2] = {{"skill", "txt"}, {"normal_attack", "txt"}, {"ability_desc", "txt_desc"}};
  // Pairs a row with the child that holds its text, since the ability row names it differently.
  // The review button has no summary and is left out.
  for (const auto& [row, label] : SUMMARIES) {
    engine::game_object* obj = part(*io_card, row);
    engine::game_object* txt = obj ? part(*obj, label) : nullptr;
    if (!txt) continue;
    ns_ui::stretch_over_parent(*txt);
    if (auto* words = txt->get_component<engine::text>()) words->set_best_fit(true);
  }
}

void place_action_block(engine::game_object* io_block, const char* const* in_lines, int in_count, float in_width) {
  if (!io_block) return;
  // The lines fill the block from the top while the button and the help stand on its bottom edge,
  // so the block's height decides the space between them.
  place_column(io_block, in_lines, in_count, in_width, 60.0f);
  pin(part(*io_block, "btn_action"), BOTTOM, {0.0f, 0.0f}, BUTTON_SIZE);
  // Raised by the button's 48 and a gap of 8, so the help text begins 56 above the bottom edge.
  pin(part(*io_block, "txt_help"), BOTTOM, {0.0f, BUTTON_SIZE.y + GAP}, {in_width, 40.0f});
}

}  // namespace

void mask_list(engine::game_object* io_list) {
  auto* view = io_list ? io_list->get_component<ListView::ListViewControllerBase>() : nullptr;
  // Only an object with a list controller is masked. The check below keeps a repeated call from
  // adding a second mask.
  if (!view) return;
  if (!io_list->get_component<engine::rect_mask>()) io_list->add_component<engine::rect_mask>();
}

void place_job_tree(engine::game_object& io_part) {
  constexpr engine::vec2 CELL{150.0f, 116.0f};
  constexpr engine::vec2 SIDE_BUTTON{62.0f, 36.0f};
  std::vector<engine::game_object*> rows;
  // Rows are collected as item_tree0, item_tree1 and so on until a number is missing, so the
  // numbering must have no holes: rows after one would not be placed.
  while (engine::game_object* row = part(io_part, ("item_tree" + std::to_string(rows.size())).c_str()))
    rows.push_back(row);
  // The middle depth sits at height zero, which centres the tree for any number of rows. With
  // three rows middle is 1, and they stand at 124, 0 and -124 with the step of 116 + 8; with two
  // it is 0.5, and they stand at 62 and -62.
  const float middle = (static_cast<float>(rows.size()) - 1.0f) / 2.0f;
  for (size_t depth = 0; depth < rows.size(); ++depth) {
    const auto cells = rows[depth]->children();
    const float count = static_cast<float>(cells.size());
    // The row is as wide as its cells and the gaps between them, three cells giving 450 + 16 =
    // 466. Pinned at the middle, a shorter row is therefore centred over a longer one.
    pin(rows[depth], MIDDLE, {0.0f, (middle - static_cast<float>(depth)) * (CELL.y + GAP)},
        {count * CELL.x + (count - 1.0f) * GAP, CELL.y});
    float x = 0.0f;
    for (engine::game_object* cell : cells) {
      pin(cell, LEFT, {x, 0.0f}, CELL);
      x += CELL.x + GAP;
      engine::game_object* pic = part(*cell, "pic");
      pin(pic, TOP_LEFT, {0.0f, 0.0f}, {80.0f, 80.0f});
      if (engine::game_object* img = pic ? part(*pic, "img_pic") : nullptr) ns_ui::stretch_over_parent(*img);
      pin(part(*cell, "btn_info"), TOP_RIGHT, {0.0f, 0.0f}, SIDE_BUTTON);
      // Stands under the info button, 36 + 8 = 44 below the cell's top. The picture's 80 and the
      // button's 62 together fit in the cell's 150.
      pin(part(*cell, "btn_change"), TOP_RIGHT, {0.0f, -SIDE_BUTTON.y - GAP}, SIDE_BUTTON);
      pin(part(*cell, "txt_help"), BOTTOM, {0.0f, 0.0f}, {CELL.x, 28.0f});
      // The cell is just a frame for its picture and buttons, so it must not take their taps.
      ns_ui::make_decoration(*cell);
    }
  }
}

void place_level_up_part(engine::game_object& io_part) {
  const auto* rect = io_part.get_component<engine::rect_transform>();
  if (!rect) return;
  // The part must have been given its size by the caller beforehand, as everything below is worked
  // out from it.
  const engine::vec2 size = rect->size();
  // Tall enough for as many rows of whole stat cells as the width needs: a
  // cell past the view's edge would show cut at its mask.
  using cells = manage::hero_ability::level_up::list;
  constexpr int STATS = static_cast<int>(manage::hero_ability::level_up::PREVIEW_STATS.size());
  // Counts whole columns only, and at least one, so that the division below can't be by zero in a
  // very narrow part.
  const int columns = std::max(1, static_cast<int>(size.x / cells::ITEM_SIZE.x));
  // Division rounded up: 7 stats in 3 columns give (7 + 2) / 3 = 3 rows, the last one partly
  // filled.
  const int rows = (STATS + columns - 1) / columns;
  const engine::vec2 list_size{size.x, static_cast<float>(rows) * cells::ITEM_SIZE.y + 20.0f};
  pin(part(io_part, "list"), TOP_LEFT, {0.0f, 0.0f}, list_size);
  // Masked because the list scrolls within a fixed view; without the mask its cells would be drawn
  // over the action block.
  mask_list(part(io_part, "list"));
  engine::game_object* block = part(io_part, "action");
  // The action block gets the height the list leaves, less one gap, so more rows of stats make it
  // shorter.
  pin(block, BOTTOM_LEFT, {0.0f, 0.0f}, {size.x, size.y - list_size.y - GAP});
  constexpr const char* LINES[] = {"txt_lv"};
  place_action_block(block, LINES, 1, size.x);
  // The cap text takes the level line's place, under either of its names.
  for (const char* cap : {"txt_lv_max", "txt_lv_max_help"})
    pin(block ? part(*block, cap) : nullptr, TOP_LEFT, {0.0f, 0.0f}, {size.x, 60.0f});
  ns_ui::make_decoration(io_part);
}

// Pins against a box of the given size centred on the parent, for cases where that box is not the
// parent's own rectangle. The anchor serves both as the point in the box and as the object's own
// point that is laid on it.
void pin_in_box(engine::game_object& io_obj, engine::vec2 in_box, engine::vec2 in_anchor, engine::vec2 in_offset,
                engine::vec2 in_size) {
  // The anchor's point measured from the box's centre, which is then moved to the object's centre.
  // In a box of 200 by 100 with the anchor {1, 1}, no offset and a size of 40 by 20, the point is
  // {100, 50} and the object's centre {80, 40}, flush with the box's corner.
  const engine::vec2 point{(in_anchor.x - 0.5f) * in_box.x + in_offset.x, (in_anchor.y - 0.5f) * in_box.y + in_offset.y};
  ns_ui::pin_in_parent(io_obj, MIDDLE,
                       {point.x + (0.5f - in_anchor.x) * in_size.x, point.y + (0.5f - in_anchor.y) * in_size.y}, in_size);
}

namespace {

constexpr engine::vec2 HELP_SIZE{60.0f, 36.0f};

// A description row: its name and help button along the top, its text below.
void place_desc_row(engine::game_object& io_row, engine::vec2 in_size) {
  // The name stops one gap short of the help button, so a long name doesn't run under it.
  pin(part(io_row, "txt_name"), TOP_LEFT, {0.0f, 0.0f}, {in_size.x - HELP_SIZE.x - GAP, 28.0f});
  pin(part(io_row, "btn_help"), TOP_RIGHT, {0.0f, 0.0f}, {HELP_SIZE.x, 28.0f});
  // Takes what is left under the 28 high top line and a gap, so the row has to be taller than 36.
  pin(part(io_row, "txt_desc"), BOTTOM, {0.0f, 0.0f}, {in_size.x, in_size.y - 28.0f - GAP});
  // A hero's four growth abilities, a line each, shrink to stay in the row, no smaller than is read.
  constexpr int LEGIBLE_FONT = 11;
  if (engine::game_object* txt = part(io_row, "txt_desc"))
    if (auto* words = txt->get_component<engine::text>()) {
      words->set_best_fit(true);
      // The lower limit goes with best fit: shrinking stops at this size even when the text still
      // doesn't fit.
      words->set_best_fit_min_size(LEGIBLE_FONT);
    }
}

void place_tab_part(engine::game_object& io_part, engine::vec2 in_size) {
  pin(part(io_part, "btn_help"), TOP_RIGHT, {0.0f, 0.0f}, HELP_SIZE);
  // The strip of 36 + 8 = 44 at the top is kept for the help button, whether or not the part has
  // one.
  const float top = HELP_SIZE.y + GAP;
  const engine::vec2 body{in_size.x, in_size.y - top};
  if (engine::game_object* rows = part(io_part, "list")) {
    // The stat lines stand in whole columns from the list's top left corner
    // (the list counts a column that half fits as one).
    const engine::vec2 line = overview::stat::list::LINE_SIZE;
    // The width is cut to whole lines: a body of 500 with lines of 240 would give 2 columns and a
    // list of 480. A body narrower than one line still gets one.
    const engine::vec2 list_size{std::max(1.0f, std::floor(body.x / line.x)) * line.x, body.y};
    pin(rows, TOP_LEFT, {0.0f, -top}, list_size);
    mask_list(rows);
  }
  constexpr const char* DESCS[] = {"normal_attack", "skill", "passive_skill", "ability_desc"};
  int count = 0;
  // The rows present are counted first, because their common height depends on how many share the
  // body.
  for (const char* name : DESCS) count += part(io_part, name) ? 1 : 0;
  // With a body of 400 and three rows, each gets (400 - 16) / 3 = 128. The check avoids a division
  // by zero in parts without descriptions.
  const float row_height = count > 0 ? (body.y - (count - 1) * GAP) / count : 0.0f;
  int row = 0;
  for (const char* name : DESCS) {
    engine::game_object* desc = part(io_part, name);
    if (!desc) continue;
    // The counter moves on only for rows that exist, so an absent description leaves no hole. The
    // order of DESCS is the order on the screen.
    pin(desc, TOP_LEFT, {0.0f, -top - row++ * (row_height + GAP)}, {body.x, row_height});
    place_desc_row(*desc, {body.x, row_height});
  }
}

}  // namespace

void place_tab_parts(engine::game_object& io_box, std::initializer_list<const char*> in_parts, float in_left) {
  constexpr float TAB_HEIGHT = 40.0f;
  const auto* rect = io_box.get_component<engine::rect_transform>();
  if (!rect) return;
  // The first in_left units of the width stay free for other content. Tabs and parts are pinned
  // from the right so that they keep out of it.
  const engine::vec2 size{rect->size().x - in_left, rect->size().y};
  if (engine::game_object* tabs = part(io_box, "tab")) {
    pin(tabs, TOP_RIGHT, {0.0f, 0.0f}, {size.x, TAB_HEIGHT});
    overview::place_tab_buttons(*tabs);
  }
  const engine::vec2 part_size{size.x, size.y - TAB_HEIGHT - GAP};
  for (const char* name : in_parts) {
    engine::game_object* each = part(io_box, name);
    if (!each) continue;
    // All named parts get the same rectangle and lie over one another, so showing just one at a
    // time is up to the tab's owner.
    pin(each, BOTTOM_RIGHT, {0.0f, 0.0f}, part_size);
    place_tab_part(*each, part_size);
    ns_ui::make_decoration(*each);
  }
}

void place_growth_tab(engine::game_object& io_root) {
  ns_ui::stretch_over_parent(io_root);
  engine::game_object* card = part(io_root, "detail");
  // Ends a button's height and a gap above the tab's bottom, where btn_detail stands.
  pin(card, TOP_LEFT, {0.0f, 0.0f}, {LEFT_WIDTH, HEIGHT - BUTTON_SIZE.y - GAP});
  place_detail_card(card);
  pin(part(io_root, "btn_detail"), BOTTOM_LEFT, {0.0f, 0.0f}, BUTTON_SIZE);
  engine::game_object* btm = part(io_root, "btm");
  pin(btm, TOP_RIGHT, {0.0f, 0.0f}, {RIGHT_WIDTH, HEIGHT});
  // Only the right side depends on btm; the card and its button are already placed by now.
  if (!btm) return;
  engine::game_object* tabs = part(*btm, "tab");
  pin(tabs, TOP_LEFT, {0.0f, 0.0f}, {RIGHT_WIDTH, TAB_SIZE.y});
  place_row(tabs, TAB_SIZE);
  // Five tabs share the row: a long step name shrinks to stay on its tab's one line.
  if (tabs)
    for (engine::game_object* tab : tabs->children())
      if (engine::game_object* caption = part(*tab, "txt"))
        if (auto* txt = caption->get_component<engine::text>()) txt->set_best_fit(true);
  const engine::vec2 panel_size{RIGHT_WIDTH, HEIGHT - TAB_SIZE.y - GAP};
  // The five panels share one spot under the tabs. They are pinned before the calls below, because
  // place_level_up_part and place_growth_panel read their size back from the rectangle.
  for (const char* name : {"level_up", "star_add", "awakening", "transcedence", "gold_awakening"})
    pin(part(*btm, name), BOTTOM_LEFT, {0.0f, 0.0f}, panel_size);
  if (engine::game_object* level_up = part(*btm, "level_up")) place_level_up_part(*level_up);
  for (const char* name : {"star_add", "awakening", "transcedence", "gold_awakening"})
    if (engine::game_object* panel = part(*btm, name)) place_growth_panel(*panel);
}

void place_growth_panel(engine::game_object& io_panel) {
  const auto* rect = io_panel.get_component<engine::rect_transform>();
  if (!rect) return;
  // Read from the panel's rectangle, so a caller must size the panel before calling this.
  const engine::vec2 size = rect->size();
  constexpr float DESC_HEIGHT = 160.0f;
  pin(part(io_panel, "txt_desc"), TOP_LEFT, {0.0f, 0.0f}, {size.x, DESC_HEIGHT});
  engine::game_object* block = part(io_panel, "action");
  // Fills the panel below the description: the 160 of text and a gap of 8 are taken off its
  // height.
  pin(block, BOTTOM_LEFT, {0.0f, 0.0f}, {size.x, size.y - DESC_HEIGHT - GAP});
  constexpr const char* LINES[] = {"txt_lv", "txt_need"};
  // Two lines of 60 with a gap take 128 from the block's top; the button and help text come up
  // from the bottom.
  place_action_block(block, LINES, 2, size.x);
}

void place_equipment_tab(engine::game_object& io_root) {
  ns_ui::stretch_over_parent(io_root);
  constexpr float DETAIL_WIDTH = 328.0f;
  constexpr float INVENTORY_WIDTH = TAB_PART_SIZE.x - DETAIL_WIDTH - GAP;
  engine::game_object* inventory = part(io_root, "inventory");
  pin(inventory, TOP_LEFT, {0.0f, 0.0f}, {INVENTORY_WIDTH, HEIGHT});
  if (inventory) {
    engine::game_object* tabs = part(*inventory, "tab");
    pin(tabs, TOP_LEFT, {0.0f, 0.0f}, {INVENTORY_WIDTH, TAB_SIZE.y});
    // Six tabs and the five gaps between them fill the inventory's width exactly. Another tab in
    // the row would need both numbers changed.
    place_row(tabs, {(INVENTORY_WIDTH - 5.0f * GAP) / 6.0f, TAB_SIZE.y});
    // Two strips of 36 + 8 are taken off the height, one for the tabs above and one for the sell
    // and disassemble buttons below.
    const engine::vec2 panel_size{INVENTORY_WIDTH, HEIGHT - 2.0f * (TAB_SIZE.y + GAP)};
    for (const char* name : {"sword", "bow", "cane", "shield", "ring", "necklace"}) {
      engine::game_object* panel = part(*inventory, name);
      pin(panel, TOP_LEFT, {0.0f, -(TAB_SIZE.y + GAP)}, panel_size);
      // Leaves out the contents of an absent panel, since the lines below dereference it.
      if (!panel) continue;
      pin(part(*panel, "sort"), TOP_RIGHT, {0.0f, 0.0f}, {160.0f, TAB_SIZE.y});
      // The list starts under the sort control, so the same strip of 36 + 8 comes off the panel's
      // height once more.
      const engine::vec2 list_size{INVENTORY_WIDTH, panel_size.y - TAB_SIZE.y - GAP};
      pin(part(*panel, "list"), BOTTOM_LEFT, {0.0f, 0.0f}, list_size);
      mask_list(part(*panel, "list"));
    }
    pin(part(*inventory, "btn_select_sell"), BOTTOM_LEFT, {0.0f, 0.0f}, {BUTTON_SIZE.x, TAB_SIZE.y});
    pin(part(*inventory, "btn_select_disassemble"), BOTTOM_LEFT, {BUTTON_SIZE.x + GAP, 0.0f},
        {BUTTON_SIZE.x, TAB_SIZE.y});
  }
  engine::game_object* detail = part(io_root, "detail");
  pin(detail, TOP_RIGHT, {0.0f, 0.0f}, {DETAIL_WIDTH, HEIGHT});
  engine::game_object* contents = detail ? part(*detail, "contents") : nullptr;
  if (!contents) return;
  ns_ui::stretch_over_parent(*contents);
  pin(part(*contents, "pic"), TOP_LEFT, {0.0f, 0.0f}, {100.0f, 100.0f});
  pin(part(*contents, "txt_name"), TOP_LEFT, {108.0f, 0.0f}, {DETAIL_WIDTH - 108.0f, 40.0f});
  pin(part(*contents, "reinforcement_lv"), TOP_LEFT, {108.0f, -48.0f}, {80.0f, 40.0f});
  pin(part(*contents, "obj_improper_type"), TOP_RIGHT, {0.0f, -48.0f}, {40.0f, 40.0f});
  // The blocks follow with gaps of 8: the picture ends at 100, the stats take 108 to 308 and the
  // ability text 316 to 396. A taller block must push down those after it.
  pin(part(*contents, "stat"), TOP_LEFT, {0.0f, -108.0f}, {DETAIL_WIDTH, 200.0f});
  pin(part(*contents, "txt_ability"), TOP_LEFT, {0.0f, -316.0f}, {DETAIL_WIDTH, 80.0f});
  pin(part(*contents, "btn_info"), BOTTOM_LEFT, {0.0f, 0.0f}, {170.0f, 40.0f});
  pin(part(*contents, "btn_analyze"), BOTTOM_RIGHT, {0.0f, 0.0f}, {170.0f, 40.0f});
  engine::game_object* group = part(*contents, "btn_group");
  // Its height of 88 is two button rows of 40 with a gap of 8 between them.
  pin(group, BOTTOM_LEFT, {0.0f, 0.0f}, {DETAIL_WIDTH, 88.0f});
  if (!group) return;
  // Equip and unequip never show together, so they share the first place.
  constexpr const char* TOP_ROW[] = {"btn_equip", "btn_lock", "btn_set_effect"};
  constexpr const char* BOTTOM_ROW[] = {"btn_reinforcement", "btn_sell", "btn_disassemble"};
  // Three buttons and two gaps fill the width: (328 - 16) / 3 = 104, so the columns start at 0,
  // 112 and 224.
  const float w = (DETAIL_WIDTH - 2.0f * GAP) / 3.0f;
  pin(part(*group, "btn_unequip"), TOP_LEFT, {0.0f, 0.0f}, {w, 40.0f});
  for (int i = 0; i < 3; ++i) {
    pin(part(*group, TOP_ROW[i]), TOP_LEFT, {i * (w + GAP), 0.0f}, {w, 40.0f});
    // The lower row hangs from the group's bottom edge, so the gap between the rows comes from the
    // group's height alone.
    pin(part(*group, BOTTOM_ROW[i]), BOTTOM_LEFT, {i * (w + GAP), 0.0f}, {w, 40.0f});
  }
}

}  // namespace ns_hero_ui
