/*
 * Runs the board as a loop of requests and events: refresh() and a completed post both empty the
 * list and ask for the newest page, and the answer arrives through event_board_refresh, whose
 * handler adds the rows. Scrolling near the end asks for older messages, and those come back
 * through the same handler. Since that handler adds to what is there, the list has to be reset
 * before each newest page is asked for. did_click() holds back both sending and taking the focus.
 */
#include "guild/screens/guild_board.h"

#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/templates.h"
#include "engine/ui_button.h"
#include "engine/ui_rect_transform.h"
#include "frame/game_info_mgr.h"
#include "frame/lang_mgr.h"
#include "guild/core/guild_connect_mgr.h"
#include "guild/core/guild_info_mgr.h"
#include "guild/core/guild_mgr.h"
#include "network/platform_mgr.h"
#include "ui/notice_mgr.h"
#include "ui/outside_text.h"
#include "ui/part_looks.h"
#include "ui/popup_links.h"
#include "ui/popup_templates.h"
#include "ui/popup_widgets.h"
#include "ui/ui_place.h"

namespace ns_guild::board {

constexpr size_t SYMBOL_COUNT = 3;

bool item::init() {
  if (!ListViewItem::init()) return false;
  // The names must match those given to the children in register_item_template(); the lookup runs
  // only once the base's init has succeeded.
  txt_name_ = ns_popup::find_widget<engine::text>(owner(), "txt_name", TAG);
  txt_date_ = ns_popup::find_widget<engine::text>(owner(), "txt_date", TAG);
  txt_desc_ = ns_popup::find_widget<engine::text>(owner(), "txt_desc", TAG);
  return true;
}

// Author and message are other players' text.
bool item::refresh() {
  if (!data_) return false;
  const guild_board_data& message = data_->board_data();
  ns_ui::set_outside_text(txt_name_.get(), message.name());
  ns_ui::set_outside_text(txt_desc_.get(), message.desc());
  if (engine::text* txt = txt_date_.get()) txt->set_text(message.str_time());
  return true;
}

// Adds a page below the rows already held, so one call serves the newest page and the older ones
// alike. An empty page returns false and leaves the rows as they are, which is what happens when
// no older message exists.
bool list::make_items(const std::vector<guild_board_data>& in_list) {
  Init();
  if (!did_init() || in_list.empty()) return false;
  for (const guild_board_data& message : in_list) AddDataItem(std::make_shared<item_data>(message));
  // Updated once after the loop, not per row.
  ViewUpdate(true);
  return true;
}

void list::reset() {
  RecycleAll();
  ResetScrolling();
}

// Doubles as the paging mark: the popup sends this text back to ask for messages older than the
// last row.
std::string list::last_item_time() const {
  const int count = data_count();
  return count > 0 ? GetDataType(count - 1)->board_data().str_time() : std::string();
}

// --- popup -------------------------------------------------------------------------------------

void guild_board::init() {
  // Widgets are kept as refs and tested for null at each use, so a prefab lacking one loses that
  // part and the rest goes on working.
  input_msg_ = ns_popup::find_widget<engine::input_field>(owner(), "contents/input_msg", TAG);
  if (engine::input_field* field = input_msg_.get()) field->on_end_edit([this](const std::string&) { onInputEditEnd(); });
  list_ = ns_popup::find_widget<list>(owner(), "contents/list", TAG);
  img_symbol1_ = ns_popup::find_widget<engine::image>(owner(), "contents/img_symbol1", TAG);
  img_symbol2_ = ns_popup::find_widget<engine::image>(owner(), "contents/img_symbol2", TAG);
  img_symbol3_ = ns_popup::find_widget<engine::image>(owner(), "contents/img_symbol3", TAG);
  if (engine::game_object* send = owner()->find_child("contents/btn_send"))
    if (auto* btn = send->get_component<engine::button>()) btn->add_on_click([this] { onSendClick(); });
}

bool guild_board::add_event() {
  if (!popup::add_event()) return false;
  guild_mgr& mgr = guild_mgr::instance();
  listen(mgr.event_board_set_complete, this, &guild_board::onBoardSetComplete);
  listen(mgr.event_board_refresh, this, &guild_board::onBoardRefresh);
  if (list* rows = list_.get()) listen(rows->event_first_item_changed, this, &guild_board::onListFirstItemChanged);
  return true;
}

// Takes no parameters and succeeds whatever refresh() returns, so the popup also opens when
// my_team() is -1; it then asks for nothing.
bool guild_board::set_info(const obj_list&) {
  refresh();
  return true;
}

bool guild_board::refresh() {
  const int32_t team = guild_info_mgr::instance().my_team();
  if (team == -1) return false;
  select_input();
  set_symbol(team);
  list_reset();
  send_basic_query();
  // The read count is set to the server's total before the refresh is dispatched, so listeners
  // that compare the two find them equal.
  game_info_mgr::instance().set_guild_board_count(guild_connect_mgr::instance().board_count_server());
  guild_mgr::instance().dispatch_board_count_refresh(-1);
  return true;
}

void guild_board::select_input() {
  if (ns_platform::platform_mgr::instance().is_mobile()) return;
  if (engine::input_field* field = input_msg_.get()) field->activate();
}

// Enter or a lost focus ends the edit: the field takes the focus back, so
// the next message can be typed at once.
void guild_board::onInputEditEnd() {
  if (!did_click()) select_input();
}

engine::image* guild_board::img_symbol(int in_at) const {
  const engine::ref<engine::image>* imgs[] = {&img_symbol1_, &img_symbol2_, &img_symbol3_};
  return in_at >= 0 && in_at < 3 ? imgs[in_at]->get() : nullptr;
}

// Takes a sprite out of the stock: -1 takes the last one, a team number takes the one at that
// position. Positions equal team numbers only while all three are present, because an erase shifts
// the later ones down; hence the size check.
engine::sprite_ptr guild_board::pop_symbol_sprite(int32_t in_team) {
  engine::sprite_ptr taken;
  if (symbol_sprite_items_.empty()) return taken;
  if (in_team == -1) {
    taken = symbol_sprite_items_.back();
    symbol_sprite_items_.pop_back();
  } else if (symbol_sprite_items_.size() == SYMBOL_COUNT && in_team >= 0 &&
             in_team < static_cast<int32_t>(SYMBOL_COUNT)) {
    taken = symbol_sprite_items_[static_cast<size_t>(in_team)];
    symbol_sprite_items_.erase(symbol_sprite_items_.begin() + in_team);
  }
  return taken;
}

// The player's team first, then the last remaining sprite, then the one left.
bool guild_board::set_symbol(int32_t in_team) {
  // With too few sprites the images keep what the template gave them. A successful call uses up
  // the stock, so another one needs set_symbol_sprites() first.
  if (symbol_sprite_items_.size() < SYMBOL_COUNT) return false;
  // The braced list is worked through in order, and the team's sprite must go first. For team 1,
  // s1 is taken out of s0, s1, s2, then s2 from the back, then s0.
  for (auto [img, team] : {std::pair{img_symbol1_.get(), in_team}, {img_symbol2_.get(), -1}, {img_symbol3_.get(), -1}})
    if (engine::sprite_ptr sprite = pop_symbol_sprite(team); sprite && img) img->set_sprite(std::move(sprite));
  return true;
}

void guild_board::list_reset() {
  if (list* rows = list_.get()) rows->reset();
}

void guild_board::send_basic_query() { guild_connect_mgr::instance().board_get(true, std::string(NEWEST)); }

std::string guild_board::str_review() const {
  const engine::input_field* field = input_msg_.get();
  return field ? field->text() : std::string();
}

void guild_board::onSendClick() {
  engine::input_field* field = input_msg_.get();
  if (did_click() || !field) return;
  ns_popup::links::play_click_sound();
  // Copied before the field is cleared below; the request is made from the copy.
  const std::string text = str_review();
  if (text.empty()) {
    ns_notice::notice_mgr::instance().show_error_notice("CHAT_INPUT_HELP");
    return;
  }
  guild_connect_mgr::instance().board_set(text);
  field->set_text("");
}

void guild_board::update() {
  if (!did_click() && engine::input::key_up(engine::key_code::enter)) onSendClick();
}

void guild_board::onBoardSetComplete() {
  game_info_mgr& info = game_info_mgr::instance();
  // The player's own message counts as read, so a count of 2 becomes 3 and the new post does not
  // show up as unread.
  info.set_guild_board_count(info.guild_board_count() + 1);
  list_reset();
  send_basic_query();
  ns_notice::notice_mgr::instance().show_notice(lang_mgr::instance().get_text("BOARD_SET_COMPLETE"));
}

void guild_board::onBoardRefresh(const std::vector<guild_board_data>& in_list) {
  if (list* rows = list_.get()) rows->make_items(in_list);
}

void guild_board::onListFirstItemChanged(int in_first, int in_last) {
  const list* rows = list_.get();
  // Asks for more once less than one further window of rows lies below the visible ones: last plus
  // (last - first) must reach the row count. With 20 rows, 0 to 8 gives 16 and waits, while 4 to
  // 12 gives 20 and asks.
  if (!rows || rows->data_count() < 1 || 2 * in_last - in_first < rows->data_count()) return;
  if (const std::string last = rows->last_item_time(); !last.empty())
    guild_connect_mgr::instance().board_get(false, last);
}

int register_item_template() {
  return engine::register_template(list::ITEM_TEMPLATE, [](engine::game_object& in_root) {
    using namespace ns_ui::at;
    in_root.add_component<engine::rect_transform>()->set_size_delta({960.0f, 80.0f});
    ns_ui::make_cell(*in_root.add_component<engine::image>());
    // The texts fill the 80 high cell in two lines: name and date take 4 + 30 from the top, the
    // message 4 + 40 from the bottom, which leaves 2 between them. Name ends at x 410 and date
    // starts at 710, so they cannot overlap.
    ns_ui::pin_in_parent(*ns_popup::build_text(in_root, "txt_name"), TOP_LEFT, {10.0f, -4.0f}, {400.0f, 30.0f});
    ns_ui::pin_in_parent(*ns_popup::build_text(in_root, "txt_date"), TOP_RIGHT, {-10.0f, -4.0f}, {240.0f, 30.0f});
    ns_ui::pin_in_parent(*ns_popup::build_text(in_root, "txt_desc"), BOTTOM_LEFT, {10.0f, 4.0f}, {940.0f, 40.0f});
    // Added after the texts, since its awake() looks them up by name.
    in_root.add_component<item>();
  });
}

}  // namespace ns_guild::board
