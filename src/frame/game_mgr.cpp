/*
 * Implements the manager as small steps over the engine services, the settings state and links
 * installed by higher subsystems. An unset link falls back to the settings state or scene manager
 * in relogin and mail, while the popup and forum calls answer 0. Relogin ends in `quit` when no
 * login scene can be had, and `quit` finishes the pending save before asking the platform to stop.
 * The region lookup goes from language name to number to table row.
 */
#include "frame/game_mgr.h"

#include <array>

#include "engine/app_services.h"
#include "engine/time.h"
#include "frame/conf.h"
#include "frame/game_info_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/save_data_mgr.h"
#include "frame/scene_mgr.h"
#include "frame/table_load_order.h"
#include "frame/text_refresh_order.h"

namespace {

// Stands in when the target frame rate is not positive.
constexpr float DEFAULT_FRAME_RATE = 60.0f;

struct system_language_row {
  int number;
  std::string_view name;
  game_enum::server_type region;
};

// The platform's numbering of system languages and the region each one uses.
constexpr std::array<system_language_row, 43> system_languages = {{
    {0, "Afrikaans", game_enum::US},       {1, "Arabic", game_enum::KR},
    {2, "Basque", game_enum::KR},          {3, "Belarusian", game_enum::US},
    {4, "Bulgarian", game_enum::US},       {5, "Catalan", game_enum::KR},
    {6, "Chinese", game_enum::KR},         {7, "Czech", game_enum::US},
    {8, "Danish", game_enum::KR},          {9, "Dutch", game_enum::US},
    {10, "English", game_enum::US},        {11, "Estonian", game_enum::US},
    {12, "Faroese", game_enum::US},        {13, "Finnish", game_enum::US},
    {14, "French", game_enum::US},         {15, "German", game_enum::US},
    {16, "Greek", game_enum::US},          {17, "Hebrew", game_enum::US},
    {18, "Hungarian", game_enum::KR},      {19, "Icelandic", game_enum::US},
    {20, "Indonesian", game_enum::KR},     {21, "Italian", game_enum::US},
    {22, "Japanese", game_enum::KR},       {23, "Korean", game_enum::KR},
    {24, "Latvian", game_enum::US},        {25, "Lithuanian", game_enum::US},
    {26, "Norwegian", game_enum::US},      {27, "Polish", game_enum::US},
    {28, "Portuguese", game_enum::US},     {29, "Romanian", game_enum::US},
    {30, "Russian", game_enum::US},        {31, "SerboCroatian", game_enum::US},
    {32, "Slovak", game_enum::US},         {33, "Slovenian", game_enum::US},
    {34, "Spanish", game_enum::US},        {35, "Swedish", game_enum::US},
    {36, "Thai", game_enum::KR},           {37, "Turkish", game_enum::US},
    {38, "Ukrainian", game_enum::US},      {39, "Vietnamese", game_enum::KR},
    {40, "ChineseSimplified", game_enum::KR}, {41, "ChineseTraditional", game_enum::KR},
    {42, "Unknown", game_enum::KR},
}};
// Also the number of the last row, so an unrecognised name still leads to a valid row, whose
// region is KR.
constexpr int UNKNOWN_LANGUAGE = 42;

// `server_type_of` uses a language number directly as a row index, so each row must sit at its own
// number. A row inserted or moved out of place stops the build here.
constexpr bool languages_are_numbered_in_order() {
  for (size_t i = 0; i < system_languages.size(); ++i)
    if (system_languages[i].number != static_cast<int>(i)) return false;
  return true;
}
static_assert(languages_are_numbered_in_order());

// Parentheses matter: they mean 51 underscores, whereas braces would make a two-character string.
const std::string mail_rule(51, '_');

}  // namespace

game_mgr& game_mgr::instance() {
  static game_mgr mgr;
  return mgr;
}

// Undoes the game speed: at scale 2 a 1/60 s frame arrives as 1/30 and is halved again. At scale 0
// there is nothing to divide by, so the time comes from the target rate, for example 1/30 s at 30
// frames per second.
int game_mgr::time_udpate() {
  float scale = engine::time_scale();
  if (scale != 0.0f) {
    time_elapsed_origin_ = engine::delta_time() / scale;
  } else {
    int fps = engine::target_frame_rate();
    // A platform-default rate (-1) must not give a negative frame time.
    time_elapsed_origin_ = 1.0f / (fps > 0 ? static_cast<float>(fps) : DEFAULT_FRAME_RATE);
  }
  return 1;
}

float game_mgr::time_elapsed() const { return engine::delta_time(); }

int game_mgr::load_json_data() { return table_load_order::instance().load_all(); }

int game_mgr::reset_str() { return text_refresh_order::instance().refresh_all(); }

int game_mgr::quit() {
  if (did_quit_) return 0;
  // Set before the work below, so a call arriving during the save or the quit request already gets
  // 0.
  did_quit_ = true;
  // A value changed just before quitting (a new uid) would otherwise be lost.
  ns_save_data::save_data_mgr::instance().complete_pending_save();
  engine::services().quit();
  return 1;
}

// The flags are cleared before the scene change is asked for, and stay cleared if it is refused.
// An installed `change_to_login` that refuses leads straight to `quit`; the scene manager is not
// tried as a second choice.
int game_mgr::relogin() {
  if (relogin_steps_.clear_pause)
    relogin_steps_.clear_pause();
  else
    game_info_mgr::instance().set_is_pause(false);
  if (relogin_steps_.clear_guild_mode)
    relogin_steps_.clear_guild_mode();
  else
    game_info_mgr::instance().set_is_guild_mode(false);
  if (relogin_steps_.change_to_login) {
    if (relogin_steps_.change_to_login()) return 1;
  } else if (ns_scene::scene_mgr* scenes = ns_scene::scene_mgr::instance()) {
    if (scenes->change_scene(ns_scene::scene_enum::LOGIN, true, true, true) == 1) return 1;
  }
  return quit();
}

// A refused action does not move the kept time, so repeated tapping cannot extend the wait: after
// one accepted at 0.3 s, a tap at 0.4 s fails and one at 0.55 s passes.
int game_mgr::check_action_time() {
  double now = engine::realtime_since_startup();
  if (now - last_action_time_ < ACTION_INTERVAL) return 0;
  last_action_time_ = now;
  return 1;
}

int game_mgr::send_mail() {
  engine::app_services& services = engine::services();
  mail_fields fields;
  if (mail_source_) {
    fields = mail_source_();
  } else {
    const game_info_mgr& info = game_info_mgr::instance();
    // Filled by position in the order of `mail_fields`. All five are strings, so a swap would
    // compile and mislabel the mail.
    fields = {info.nickname(), info.uid(), info.platform_id(), {}, conf::CLIENT_VERSION()};
  }
  // Sixteen line breaks put empty lines above the ruled block of details.
  std::string body(16, '\n');
  body += mail_rule;
  body += "\nDevice Model : " + services.device_model();
  body += "\nDevice OS : " + services.os_name();
  body += "\nNickname : " + fields.nickname;
  body += "\nUID : " + fields.uid;
  body += "\nPlatform_id : " + fields.platform_id;
  body += "\nPlatform : " + fields.platform;
  body += "\nVersion : " + fields.version;
  body += "\n" + mail_rule;
  // Only the two values are escaped; the "?", "&" and "=" between them must stay raw. An "&" in a
  // nickname becomes %26 and so cannot cut the body short.
  std::string url = "mailto:" + std::string(SUPPORT_MAIL) +
                    "?subject=" + escape_url(lang_mgr::instance().get_text("OPTION_MAIL")) +
                    "&body=" + escape_url(body);
  services.open_url(url);
  return 1;
}

std::string game_mgr::escape_url(std::string_view in_url) {
  static constexpr char hex[] = "0123456789ABCDEF";
  std::string out;
  // Worst case: every byte turns into three characters.
  out.reserve(in_url.size() * 3);
  // Unsigned is required: with a signed char, bytes from 0x80 up would be negative and `c >> 4`
  // would index before `hex`. Byte 0xED gives 'E' and 'D'.
  for (unsigned char c : in_url) {
    bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '*' ||
                c == '-' || c == '.' || c == '_';
    if (keep) {
      out += static_cast<char>(c);
    } else if (c == ' ') {
      out += "%20";  // a form value's "+", as mail programs read it
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 0x0F];
    }
  }
  return out;
}

int game_mgr::show_coming_soon_popup(const std::string& in_str_title) {
  if (!common_popup_) return 0;
  return common_popup_(in_str_title, lang_mgr::instance().get_text("COMING_SOON"));
}

int game_mgr::show_plug() {
  const forum_widget& w = forum_widget_;
  // The function is tested for being empty before it is called, since calling an empty
  // std::function throws. The two steps below are optional, and the result is 1 even if both are
  // unset.
  if (!conf::is_mobile || !w.is_available || !w.is_available()) return 0;
  if (w.set_position) w.set_position(0, 60);
  if (w.open_home) w.open_home();
  return 1;
}

int game_mgr::gc_collect() {
  engine::services().collect_garbage();
  return 1;
}

game_enum::server_type game_mgr::server_type() const {
  return server_type_of(system_language_number(engine::services().system_language()));
}

game_enum::server_type game_mgr::server_type_of(int in_system_language) {
  // The check comes before the cast to size_t, which would turn -1 into a huge index.
  if (in_system_language < 0 || in_system_language >= static_cast<int>(system_languages.size()))
    return game_enum::KR;
  return system_languages[static_cast<size_t>(in_system_language)].region;
}

// The match is exact and case-sensitive: "German" gives 15, "german" gives 42.
int game_mgr::system_language_number(std::string_view in_name) {
  for (const system_language_row& row : system_languages)
    if (row.name == in_name) return row.number;
  return UNKNOWN_LANGUAGE;
}
