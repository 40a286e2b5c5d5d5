/*
 * Turns a list of inventory indices into a grid of held cards and offers the same paid pick again.
 * set_info checks the argument, looks up the price, fills the grid and puts the price on the
 * button, while each cell draws its card from its index and opens the held-card popup when
 * clicked. A press on the button goes through a confirmation to onPick, then through the pick
 * delay to onPickInternal, which asks card_mgr for the draw. The builders create children under
 * the names that init looks up, so the two must change together.
 */
#include "item_screens/card/card_pick_multi_result.h"

#include <any>
#include <memory>

#include "engine/templates.h"
#include "frame/game_info_mgr.h"
#include "frame/lang_mgr.h"
#include "item_screens/card/card_manage.h"
#include "item_screens/card/card_tree.h"
#include "item_screens/card/card_view_template.h"
#include "item_screens/pick_again.h"
#include "items/card_info_mgr.h"
#include "items/card_links.h"
#include "items/card_mgr.h"
#include "network/session.h"
#include "ui/list_view_scroller.h"
#include "ui/popup_links.h"
#include "ui/popup_place.h"
#include "ui/popup_templates.h"

namespace ns_card_ui::pick_multi_result {

bool item::init() {
  if (!ListViewItem::init()) return false;
  // The handler captures this, so its subscription is kept in the cell's own member and not handed
  // to anything longer-lived.
  contents_click_ = overview::hook_card_view(*this, contents_, [this] { onContentsClick(); });
  return true;
}

bool item::refresh() {
  overview::contents_abstract* view = contents_.get();
  // A cell with no data or no view reports failure; otherwise the view's own result is passed on.
  return data() && view && view->set_info(data()->inventory_index(), ns_team::team_enum::MY_TEAM, true);
}

void item::onContentsClick() {
  // Clicks that arrive while the game or a list is scrolling are dropped, so dragging the grid
  // does not open a card.
  if (!data() || game_info_mgr::instance().is_scrolling() || ListView::ListViewScroller::is_scrolling()) return;
  ns_card::card_mgr::instance().show_overview_have(data()->inventory_index(), false, false, true);
}

bool list::make_items(const std::vector<int32_t>& in_inventory_indices) {
  // The grid may be filled again while its popup stays in use, so it is initialised once but
  // emptied on each call, before new rows go in.
  if (!did_init()) Init();
  RecycleAll();
  const ns_card::card_info_mgr_my& held = ns_card::card_info_mgr_my::instance();
  // Rows keep the order of the input. For {5, -1, 8} with 5 and 8 held the grid gets 5, then 8; if
  // 5 is no longer held it gets just 8.
  for (const int32_t inventory : in_inventory_indices)
    if (inventory >= 0 && held.get_item(inventory)) AddDataItem(std::make_shared<item_data>(inventory));
  ViewUpdate(true);
  // The result depends on the input and not on the rows added: {4, 7} with neither card held gives
  // true and an empty grid.
  return !in_inventory_indices.empty();
}

void card_pick_multi_result::init() {
  if (engine::game_object* obj = owner()->find_child("list")) list_ = obj->get_component<list>();
  if (engine::game_object* obj = owner()->find_child("btn_pick")) {
    btn_pick_ = obj->get_component<btn_type2>();
    tree::bind_click(obj, this, &card_pick_multi_result::onPickClick);
  }
  manage::bind_close_button(*this);
}

bool card_pick_multi_result::set_info(const obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->empty()) return false;
  // The pointer form of any_cast gives null on a type mismatch instead of throwing, so a wrong
  // argument ends as a refusal.
  const auto* indices = std::any_cast<std::vector<int32_t>>(&(*in_obj_list)[0]);
  if (!indices || indices->empty()) return false;
  const auto& shop_row = ns_card::card_links::instance().shop_row;
  // An unset hook and a shop id without a row both leave price empty, and the test below then
  // refuses before the grid is touched.
  const auto price = shop_row ? shop_row(SHOP_CARD_PICK_NORMAL_10) : std::nullopt;
  if (!price || !list_ || !list_->make_items(*indices)) return false;
  if (btn_type2* btn = btn_pick_.get())
    btn->set_info(static_cast<ns_goods::goods_enum::goods_type>(price->goods_type), static_cast<int32_t>(price->cost));
  return true;
}

void card_pick_multi_result::onPickClick() {
  // The delay is tested before the confirmation, so a press during a running pick does not ask a
  // second time.
  if (did_click() || ns_item_ui::is_pick_delay()) return;
  ns_popup::links::play_click_sound();
  // The confirmation can be answered after the popup has gone, so the callback holds a ref and
  // resolves it then, rather than capturing this.
  const engine::ref<card_pick_multi_result> self(this);
  ns_item_ui::ask_pick_confirm(TAG, SHOP_CARD_PICK_NORMAL_10, -1, [self] {
    if (card_pick_multi_result* popup = self.get()) popup->onPick();
  });
}

void card_pick_multi_result::onPick() {
  if (did_click()) return;
  // The draw does not need the popup: its answer opens it again.
  if (!ns_item_ui::start_pick_delay(&card_pick_multi_result::onPickInternal)) return;
  // Shown only once the delay has started, because the delay's callback, onPickInternal, is what
  // hides it again.
  ns_network::session::instance().show_loading();
  ns_item_ui::play_pick_sound();
}

// Static and free of popup state, so it can still run when the popup was closed during the delay.
void card_pick_multi_result::onPickInternal() {
  ns_network::session::instance().hide_loading();
  ns_card::card_mgr::instance().pick_normal_10();
}

namespace {

using namespace ns_ui::at;
using tree::pinned;
constexpr engine::vec2 PANEL_SIZE{1000.0f, 620.0f};
constexpr engine::vec2 CELL_CARD{100.0f, 136.0f};
// A card plus 10 in each direction, 110 x 146, so eight columns take 880 of the panel's 1000
// width.
constexpr engine::vec2 CELL{CELL_CARD.x + 10.0f, CELL_CARD.y + 10.0f};
// Whole cells across the grid: a column cut by its edge would hide a card.
constexpr float COLUMNS = 8.0f;

void build_item(engine::game_object& io_cell) {
  io_cell.add_component<engine::rect_transform>()->set_size_delta(CELL);
  engine::game_object* contents = pinned(io_cell, "contents", MIDDLE, {0.0f, 0.0f}, CELL_CARD);
  overview::build_card_view(*contents, CELL_CARD, {.use_click = true});
  io_cell.add_component<item>();
}

void build_popup(engine::game_object& in_root) {
  ns_popup::build_popup_root(in_root);
  ns_ui::pin_in_parent(*in_root.find_child(ns_popup::PANEL_NAME), MIDDLE, {0.0f, 0.0f}, PANEL_SIZE);
  // The height is 620 - 140 = 480. Centred 40 above the middle, the grid spans -200 to 280, which
  // clears the pick button centred at -270.
  engine::game_object* grid = pinned(in_root, "list", MIDDLE, {0.0f, 40.0f}, {COLUMNS * CELL.x, PANEL_SIZE.y - 140.0f});
  grid->add_component<list>()->templates = {std::string(list::ITEM_TEMPLATE)};
  engine::game_object* pick = ns_popup::build_button(in_root, "btn_pick");
  ns_ui::pin_in_parent(*pick, MIDDLE, {0.0f, -PANEL_SIZE.y * 0.5f + 40.0f}, {180.0f, 44.0f});
  ns_ui::make_goods_button<btn_type2>(*pick);
  engine::game_object* close = ns_popup::build_button(in_root, "btn_close");
  ns_ui::pin_in_parent(*close, MIDDLE, {PANEL_SIZE.x * 0.5f - 40.0f, PANEL_SIZE.y * 0.5f - 30.0f}, {60.0f, 40.0f});
  close->find_child("txt")->get_component<engine::text>()->set_text("X");
  // Added after the children, so that the list and the buttons exist whenever init looks for them.
  in_root.add_component<card_pick_multi_result>();
}

constexpr ns_popup::popup_builder_row BUILDERS[] = {
    {ns_popup::popup_enum::index::CARD_PICK_MULTI_RESULT, build_popup},
};

}  // namespace

int register_card_pick_multi_result_templates() {
  int made = ns_popup::register_popup_builders(BUILDERS);
  // A cell template that is already registered is left alone and not counted, which makes repeated
  // calls harmless here.
  if (!engine::has_template(list::ITEM_TEMPLATE)) made += engine::register_template(list::ITEM_TEMPLATE, build_item);
  return made;
}

}  // namespace ns_card_ui::pick_multi_result
