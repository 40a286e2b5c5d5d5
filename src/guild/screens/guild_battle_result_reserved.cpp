/*
 * Shows a list of stored battle records and tells the server to clear them once the popup is
 * hidden. set_info unpacks the records and passes them to list::make_items, which adds one data
 * row per record; item::refresh writes a row into the five texts that init found by name.
 * register_item_template builds the cell with those same names. A flag set by set_info links
 * showing the rows to the clean request in hide.
 */
#include "guild/screens/guild_battle_result_reserved.h"

#include <any>

#include "engine/game_object.h"
#include "engine/templates.h"
#include "engine/ui_button.h"
#include "engine/ui_rect_transform.h"
#include "frame/lang_mgr.h"
#include "frame/util_mgr.h"
#include "goods/text_fill.h"
#include "guild/core/guild_connect_mgr.h"
#include "ui/outside_text.h"
#include "ui/part_looks.h"
#include "ui/popup_links.h"
#include "ui/popup_templates.h"
#include "ui/popup_widgets.h"
#include "ui/ui_place.h"
#include "world_map/map_mgr.h"

namespace ns_guild::battle_result_reserved {
namespace {

constexpr std::string_view GAIN_COLOR = "#00CCCC";
constexpr std::string_view LOSS_COLOR = "#FF0000";

// Shared by the player's own score and the opponent's, so both read alike in a row.
std::string str_score_of(int32_t in_score) {
  return ns_goods::filled_text(lang_mgr::instance().get_text("SCORE"), util_mgr::instance().str_num(in_score));
}

}  // namespace

// The base class goes first; if it fails, the widgets are not looked up and the failure is passed
// on.
bool item::init() {
  if (!ListViewItem::init()) return false;
  txt_result_ = ns_popup::find_widget<engine::text>(owner(), "txt_result", TAG);
  txt_score_ = ns_popup::find_widget<engine::text>(owner(), "txt_score", TAG);
  txt_stage_ = ns_popup::find_widget<engine::text>(owner(), "txt_stage", TAG);
  txt_enemy_name_ = ns_popup::find_widget<engine::text>(owner(), "txt_enemy_name", TAG);
  txt_time_ = ns_popup::find_widget<engine::text>(owner(), "txt_time", TAG);
  return true;
}

std::string item::str_result(int32_t in_score_prev, int32_t in_score) {
  // Only a rise counts as a win, so an unchanged score shows "L".
  const bool is_win = in_score_prev < in_score;
  return util_mgr::instance().str_color(is_win ? "W" : "L", is_win ? GAIN_COLOR : LOSS_COLOR);
}

// The previous score comes first here, while guild_battle_result::str_score takes it second; both
// are int32_t, so the compiler does not notice a swap. Going from 100 to 120 puts "+20" in the
// gain colour, with the brackets left outside the colour.
std::string item::str_score(int32_t in_score_prev, int32_t in_score) {
  const util_mgr& util = util_mgr::instance();
  const int32_t change = in_score - in_score_prev;
  const std::string coloured = change >= 1 ? util.str_color("+" + util.str_num(change), GAIN_COLOR)
                                           : util.str_color(util.str_num(change), LOSS_COLOR);
  return str_score_of(in_score) + "(" + coloured + ")";
}

bool item::refresh() {
  const item_data* row = data().get();
  // A cell without data keeps its old texts and reports false.
  if (!row) return false;
  const guild_battle_result_reserved_data& record = row->record();
  ns_popup::set_text_if(txt_result_.get(), str_result(record.score_prev(), record.score()));
  ns_popup::set_text_if(txt_score_.get(), str_score(record.score_prev(), record.score()));
  ns_popup::set_text_if(txt_stage_.get(), map::map_mgr::instance().str_stage_name(record.stage_index()));
  // The attacker's name is another player's text.
  ns_popup::set_text_if(txt_enemy_name_.get(),
                        ns_ui::escape_outside_text(record.enemy_name()) + "(" + str_score_of(record.enemy_score()) + ")");
  ns_popup::set_text_if(txt_time_.get(), record.str_time());
  return true;
}

bool list::make_items(const record_list* in_records) {
  Init();
  if (!did_init()) return false;
  // The old rows go before the record check, so a null or empty list leaves an empty view rather
  // than the previous records.
  RecycleAll();
  if (!in_records || in_records->empty()) return false;
  for (const guild_battle_result_reserved_data& record : *in_records) AddDataItem(std::make_shared<item_data>(record));
  // Called once, after all rows are added, instead of for each record.
  ViewUpdate(true);
  return true;
}

void guild_battle_result_reserved::init() {
  list_ = ns_popup::find_widget<list>(owner(), "contents/list", TAG);
  if (engine::game_object* confirm = owner()->find_child("contents/btn_confirm")) {
    if (auto* btn = confirm->get_component<engine::button>()) btn->add_on_click([this] { onConfirmClick(); });
    ns_popup::set_text_if(ns_popup::find_widget<engine::text>(confirm, "txt", TAG),
                          lang_mgr::instance().get_text("CONFIRM"));
  }
  set_hide_when_click_dark_layer(false);
}

bool guild_battle_result_reserved::set_info(const obj_list& in_obj_list) {
  if (!in_obj_list || in_obj_list->empty()) return false;
  // The pointer form of any_cast gives null on a type mismatch instead of throwing. The type must
  // match exactly: a plain record_list or a shared_ptr to a const one is refused.
  const auto* records = std::any_cast<std::shared_ptr<record_list>>(&(*in_obj_list)[0]);
  list* view = list_.get();
  if (!records || !view || !view->make_items(records->get())) return false;
  // Set only after rows were made, so a popup that was refused or had no records never asks the
  // server to clear them.
  need_send_clean_ = true;
  return true;
}

void guild_battle_result_reserved::onConfirmClick() {
  if (did_click()) return;
  ns_popup::links::play_click_sound();
  hide(true);
}

// Overridden so that the clean request follows a call of hide on this popup from anywhere, not
// just from the confirm button. It does not depend on the result of the base call.
bool guild_battle_result_reserved::hide(bool in_use_tween) {
  const bool hidden = popup::hide(in_use_tween);
  if (need_send_clean_) {
    // Cleared before the request goes out, so a repeated or nested hide does not send it twice.
    need_send_clean_ = false;
    guild_connect_mgr::instance().battle_result_clean();
  }
  return hidden;
}

int register_item_template() {
  return engine::register_template(list::ITEM_TEMPLATE, [](engine::game_object& in_root) {
    using namespace ns_ui::at;
    in_root.add_component<engine::rect_transform>()->set_size_delta({960.0f, 70.0f});
    ns_ui::make_cell(*in_root.add_component<engine::image>());
    float x = 10.0f;
    // These names must match the ones item::init looks up. Columns start at x = 10, 64, 288, 492
    // and 776, each after the previous width plus a gap of 4; the last ends at 956, inside the 960
    // of the cell. A wider column needs a wider cell.
    for (auto [name, width] : {std::pair{"txt_result", 50.0f}, {"txt_score", 220.0f}, {"txt_stage", 200.0f},
                               {"txt_enemy_name", 280.0f}, {"txt_time", 180.0f}}) {
      ns_ui::pin_in_parent(*ns_popup::build_text(in_root, name), {0.0f, 0.5f}, {x, 0.0f}, {width, 60.0f});
      x += width + 4.0f;
    }
    // Added after the texts, since item::init searches for them among the children.
    in_root.add_component<item>();
  });
}

}  // namespace ns_guild::battle_result_reserved
