/*
 * Runs the chat popup, where two tabs choose the channel, a list shows its lines and an input
 * field sends new ones. Stored lines are loaded on a connect, a refresh event or a channel change
 * while connected, and single new lines come through onMsgAdd. The current channel, with the
 * player's guild team and grade, decides both which lines are shown and where a text is sent.
 */
#include "services/chat/chat.h"

#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/ui_button.h"
#include "frame/game_info_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/sound_helper.h"
#include "goods/text_fill.h"
#include "guild/core/guild_connect_mgr.h"
#include "guild/core/guild_info_mgr.h"
#include "guild/core/guild_mgr.h"
#include "network/platform_mgr.h"
#include "services/chat/chat_connect_mgr.h"
#include "services/chat/chat_mgr.h"
#include "services/chat/chat_text.h"
#include "ui/popup_mgr.h"
#include "ui/popup_widgets.h"

namespace ns_chat {
namespace {

using channel = chat_enum::channel;

ns_guild::guild_info_mgr& guild() { return ns_guild::guild_info_mgr::instance(); }

}  // namespace

void chat::init() {
  input_msg_ = ns_popup::find_widget<engine::input_field>(owner(), "input_msg", TAG);
  if (engine::input_field* input = input_msg_.get()) input->on_end_edit([this](const std::string&) { onInputEditEnd(); });
  list_ = ns_popup::find_widget<list>(owner(), "contents/list", TAG);
  const std::pair<const char*, void (chat::*)()> buttons[] = {{"btn_send", &chat::onSendClick},
                                                               {"btn_close", &chat::onCloseClick}};
  // A missing button is skipped. The capture copies the member pointer under a new name because a
  // C++17 lambda cannot capture a structured binding directly.
  for (const auto& [name, action] : buttons)
    if (engine::button* btn = ns_popup::find_widget<engine::button>(owner(), name, TAG))
      btn->add_on_click([this, click = action] { (this->*click)(); });
  engine::game_object* contents = owner()->find_child("contents");
  engine::game_object* tabs = contents ? contents->find_child("tab") : nullptr;
  if (!tabs) return;
  const lang_mgr& lang = lang_mgr::instance();
  part_base_.add_tab(channel::WORLD, tabs, "item_normal", [this] { onClickTab(channel::WORLD); },
                     lang.get_text("NORMAL"));
  part_base_.add_tab(channel::GUILD, tabs, "item_guild", [this] { onClickTab(channel::GUILD); },
                     lang.get_text("GUILD"));
}

// Fails without an input field. If there is no connection yet, choosing the channel loads no
// lines; they come with event_connect.
bool chat::set_info(const obj_list&) {
  if (!input_msg_) return false;
  select_input();
  set_part(channel::WORLD);
  chat_connect_mgr::instance().ban_get();
  return true;
}

bool chat::add_event() {
  if (!popup::add_event()) return false;
  chat_mgr& mgr = chat_mgr::instance();
  listen(mgr.event_connect, this, &chat::onConnect);
  listen(mgr.event_msg_add, this, &chat::onMsgAdd);
  listen(mgr.event_refresh, this, &chat::onRefresh);
  return true;
}

void chat::dispose() {
  remove_event();
  part_base_.dispose();
  popup::dispose();
}

std::string chat::str_msg() const {
  const engine::input_field* input = input_msg_.get();
  return input ? input->text() : std::string();
}

// The guild values are read afresh on each call, so a change of team or grade counts from the next
// line on. Outside the guild channel both sub values are -1.
int32_t chat::channel_sub1() const { return current_channel_ == channel::GUILD ? guild().my_team() : -1; }
int32_t chat::channel_sub2() const { return current_channel_ == channel::GUILD ? guild().my_grade() : -1; }

void chat::onClickTab(channel in_channel) {
  if (did_click()) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  set_part(in_channel);
}

// The tab's look follows only after the channel has really changed. A player without a guild who
// clicks GUILD gets the question, and the old tab stays selected.
int chat::set_part(channel in_channel) {
  if (in_channel == channel::NONE || !change_channel(in_channel)) return 0;
  // The tabs have no panels: only the tab's look changes.
  part_base_.set_type(in_channel, false);
  return 1;
}

// Returns 0 for the channel already shown, so its lines are not loaded again, and for the guild
// channel when the team is -1, meaning no guild.
int chat::change_channel(channel in_channel) {
  if (in_channel == current_channel_) return 0;
  if (in_channel == channel::GUILD && guild().my_team() == -1) {
    show_guild_register_question();
    return 0;
  }
  // Set before onConnect, which reads it to choose the lines and the text of the notice.
  current_channel_ = in_channel;
  if (chat_mgr::instance().is_connect()) onConnect();
  return 1;
}

void chat::show_guild_register_question() {
  const lang_mgr& lang = lang_mgr::instance();
  logic::enums::callback_with_obj on_ok;
  subscription handle =
      on_ok.connect([popup = engine::ref<chat>(this)](const logic::enums::obj_list&) {
        // The ref gives null once the chat popup is gone, so a late confirmation does nothing.
        if (chat* shown = popup.get()) shown->onGuildRegister();
      });
  ns_popup::popup_mgr::instance().show_common_confirm_popup(lang.get_text("GUILD"),
                                                            lang.get_text("CHAT_ERROR_GUILD_NONE"), on_ok, nullptr, {},
                                                            nullptr, lang.get_text("REGISTER"), true);
}

void chat::onGuildRegister() {
  // Checked again because the player may have joined a guild while the question was open.
  if (guild().my_team() != -1) return;
  ns_guild::guild_connect_mgr::instance().enable_get(ns_guild::guild_enum::ENABLE_SEND_TYPE::SHOW_REGISTER, -1);
  hide(true);
}

// Old lines are cleared before the stored ones go in, and the connect notice is added last. As
// change_channel also comes through here, each switch while connected adds a new notice.
void chat::onConnect() {
  if (list* lines = list_.get()) lines->reset();
  add_msg_using_list();
  add_connect_msg();
}

void chat::add_msg_using_list() {
  if (list* lines = list_.get()) lines->add_item_using_list(current_channel_, channel_sub1(), channel_sub2());
}

void chat::add_connect_msg() {
  const lang_mgr& lang = lang_mgr::instance();
  std::string where;
  if (current_channel_ == channel::WORLD)
    where = lang.get_text("NORMAL");
  else if (current_channel_ == channel::GUILD)
    where = ns_guild::guild_mgr::str_name(guild().my_team()) + " " + lang.get_text("GUILD");
  else
    return;
  list* lines = list_.get();
  if (!lines) return;
  const game_info_mgr& player = game_info_mgr::instance();
  // The notice is added to this list only and is not sent or handed to chat_mgr, so the next reset
  // of the list removes it.
  lines->add_item(std::make_shared<chat_data>(chat_enum::type::SYSTEM, current_channel_, channel_sub1(), channel_sub2(),
                                              chat_mgr::instance().my_chat_id(), player.nickname(),
                                              ns_goods::filled_text(lang.get_text("CHAT_CONNECT"), where), ""),
                  true);
}

// Channel and both sub values have to match. In the guild channel, a line for team 2 and grade 3
// is dropped when the player has team 2 and grade 4.
void chat::onMsgAdd(channel in_channel, const chat_data_ptr& in_data) {
  if (!in_data || in_channel != current_channel_ || in_data->channel_sub1() != channel_sub1() ||
      in_data->channel_sub2() != channel_sub2())
    return;
  if (list* lines = list_.get()) lines->add_item(in_data, true);
}

void chat::onRefresh() { add_msg_using_list(); }

void chat::onSendClick() {
  if (did_click()) return;
  const std::string text = str_msg();
  if (text.empty()) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  const std::string sent = str_send_msg(current_channel_, channel_sub1(), channel_sub2(),
                                        chat_mgr::instance().my_chat_id(), game_info_mgr::instance().nickname(), text);
  // The field is emptied only when send_msg returns 1; otherwise the text stays and can be sent
  // again.
  if (chat_mgr::instance().send_msg(sent) == 1)
    if (engine::input_field* input = input_msg_.get()) input->set_text("");
}

// Gives the focus back after an edit ends, so the player can go on typing without clicking the
// field.
void chat::onInputEditEnd() {
  if (!did_click()) select_input();
}

// Returns 1 when the field was activated. On mobile it is left alone, so opening the chat or
// ending an edit does not activate it there.
int chat::select_input() {
  engine::input_field* input = input_msg_.get();
  if (ns_platform::platform_mgr::instance().is_mobile() || !input) return 0;
  input->activate();
  return 1;
}

// Releasing Enter takes the same path as the send button, so an empty text is ignored here too.
void chat::update() {
  if (!did_click() && input_msg_ && engine::input::key_up(engine::key_code::enter)) onSendClick();
}

}  // namespace ns_chat
