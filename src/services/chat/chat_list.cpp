#include "services/chat/chat_list.h"

#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "frame/game_info_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/sound_helper.h"
#include "frame/util_mgr.h"
#include "services/chat/chat_ban_mgr.h"
#include "services/chat/chat_connect_mgr.h"
#include "services/chat/chat_data_mgr.h"
#include "services/chat/chat_mgr.h"
#include "ui/outside_text.h"
#include "ui/popup_mgr.h"
#include "ui/popup_widgets.h"

namespace ns_chat {
namespace {

constexpr std::string_view OWN_COLOR = "#FF0000";

}  // namespace

bool item::init() {
  if (!ListViewItem::init()) return false;
  txt_msg_ = ns_popup::find_widget<engine::text>(owner(), "txt_msg", TAG);
  txt_date_ = ns_popup::find_widget<engine::text>(owner(), "txt_date", TAG);
  btn_block_ = ns_popup::find_widget<engine::button>(owner(), "btn_block", TAG);
  if (engine::button* btn = btn_block_.get()) btn->add_on_click([this] { onBlockClick(); });
  return true;
}

bool item::refresh() {
  const chat_data* line = data() ? data()->line() : nullptr;
  if (!line) return false;
  switch (line->type()) {
    case chat_enum::type::MSG: show_msg_line(*line); return true;
    case chat_enum::type::SYSTEM: show_system_line(*line); return true;
    default: return false;
  }
}

void item::show_msg_line(const chat_data& in_data) {
  const util_mgr& util = util_mgr::instance();
  const bool is_mine = in_data.uid() == chat_mgr::instance().my_chat_id();
  std::string name = "[" + ns_ui::escape_outside_text(in_data.name()) + "]";
  if (is_mine) name = util.str_color(name, OWN_COLOR);
  util.set_text(txt_msg_.get(), name + " " + ns_ui::escape_outside_text(in_data.msg()), "");
  util.set_visible_obj(txt_date_.get(), false);
  util.set_visible_obj(btn_block_.get(), !is_mine);
}

void item::show_system_line(const chat_data& in_data) {
  const util_mgr& util = util_mgr::instance();
  if (!in_data.msg().empty())
    util.set_text(txt_msg_.get(),
                  util.str_color("[" + lang_mgr::instance().get_text("SYSTEM") + "] " + in_data.msg(), OWN_COLOR), "");
  util.set_visible_obj(txt_date_.get(), false);
  util.set_visible_obj(btn_block_.get(), false);
}

void item::onBlockClick() {
  const chat_data* line = data() ? data()->line() : nullptr;
  if (!line || game_info_mgr::instance().is_scrolling() || line->uid().empty()) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  const lang_mgr& lang = lang_mgr::instance();
  logic::enums::callback_with_obj on_ok;
  // The row may be recycled before the player confirms: the callback holds the values.
  subscription handle = on_ok.connect(
      [uid = line->uid(), msg = line->msg()](const logic::enums::obj_list&) { onBan(uid, msg); });
  ns_popup::popup_mgr::instance().show_common_confirm_popup(
      lang.get_text("BAN"), lang.get_text("BAN_CONFIRM") + "\n" + ns_ui::escape_outside_text(line->name()), on_ok,
      nullptr, {}, nullptr, lang.get_text("BAN"), true);
}

void onBan(const std::string& in_uid, const std::string& in_msg) {
  chat_connect_mgr::instance().ban_add(in_uid, in_msg);
  chat_ban_mgr::instance().add_item(in_uid);
}

// The popup fills its list in set_info, before the list's own start: it is
// initialised on demand.
void list::add_item_using_list(chat_enum::channel in_channel, int32_t in_sub1, int32_t in_sub2) {
  if (!did_init()) Init();
  RecycleAll();
  const chat_ban_mgr& bans = chat_ban_mgr::instance();
  if (const chat_data_mgr::message_list* stored = chat_data_mgr::instance().get_list(in_channel))
    for (const chat_data_ptr& line : *stored)
      if (line->channel_sub1() == in_sub1 && line->channel_sub2() == in_sub2 && !bans.is_exist(line->uid()))
        add_item(line, false);
  set_btm();
}

void list::add_item(chat_data_ptr in_data, bool in_is_view_update) {
  if (!in_data) return;
  if (!did_init()) Init();
  auto record = std::make_shared<item_data>();
  record->chat_data_ = std::move(in_data);
  AddDataItem(std::move(record));
  if (in_is_view_update) set_btm();
}

void list::reset() {
  RecycleAll();
  ResetScrolling();
}

void list::set_btm() {
  ViewUpdate(true);
  StopScrolling();
  scrollOffset = min_scroll_offset();
  ViewUpdate(true);
}

}  // namespace ns_chat
