/*
 * Runs the options popup. At init it finds its parts by child name, binds each button through one
 * table and hides what does not suit the platform or language; set_info then fills in the version,
 * the hint and the switch pictures. A switch click only writes the setting, and the picture
 * changes when the matching refresh event reaches the handler that add_event subscribed. The click
 * handlers pass the did_click guard before they act. Parts are held in references tested before
 * use, so a missing one is skipped.
 */
#include "ui/option.h"

#include "engine/app_services.h"
#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "frame/conf.h"
#include "frame/game_event_mgr.h"
#include "frame/game_info_mgr.h"
#include "frame/game_mgr.h"
#include "frame/lang_mgr.h"
#include "frame/logic_enums.h"
#include "frame/sound_helper.h"
#include "frame/sound_mgr.h"
#include "frame/util_mgr.h"
#include "ui/option_links.h"
#include "ui/popup_mgr.h"
#include "ui/popup_widgets.h"

namespace option {

namespace {

using index = ns_popup::popup_enum::index;
using ns_popup::find_widget;

const std::string& text_of(std::string_view in_key) { return lang_mgr::instance().get_text(in_key); }

// Logs a missing child under the caller's tag and returns null, so callers must accept null. The
// root itself must not be null.
engine::game_object* find_obj(const engine::game_object* in_root, std::string_view in_name, std::string_view in_tag) {
  engine::game_object* obj = in_root->find_child(in_name);
  if (!obj) log_mgr::instance().log_error(in_tag, in_name);
  return obj;
}

void set_visible(engine::game_object* in_obj, bool in_is_visible) {
  if (in_obj) in_obj->set_active(in_is_visible);
}

// Fills only the first "{0}" (three characters) and returns text without one unchanged: "Go to
// {0}?" with "Shop" gives "Go to Shop?".
std::string replace_first_arg(std::string in_text, std::string_view in_value) {
  const size_t at = in_text.find("{0}");
  if (at != std::string::npos) in_text.replace(at, 3, in_value);
  return in_text;
}

// The music and effect flags live in the sound manager once it exists.
bool is_bgm_on() {
  const ns_sound::sound_mgr* sound = ns_sound::sound_mgr::instance();
  // With no sound manager the saved setting answers, so the switch still has a value to show.
  return sound ? sound->use_bgm() : game_info_mgr::instance().use_sound_bgm();
}
bool is_effect_on() {
  const ns_sound::sound_mgr* sound = ns_sound::sound_mgr::instance();
  return sound ? sound->use_effect() : game_info_mgr::instance().use_sound_effect();
}

// A child name and the member function its click runs; init binds the pointer to the popup
// instance.
struct button_row {
  std::string_view name;
  void (option::*handler)();
};

// Every button of the template with its handler.
constexpr button_row BUTTONS[] = {
    {"btn_bgm", &option::onBgmClick},
    {"btn_effect", &option::onEffectClick},
    {"btn_damage", &option::onDamageClick},
    {"btn_push", &option::onPushClick},
    {"btn_review", &option::onReviewClick},
    {"btn_mail", &option::onMailClick},
    {"btn_facebook", &option::onFacebookClick},
    {"btn_developer", &option::onDeveloperClick},
    {"btn_zv", &option::onZvClick},
    {"btn_tirn", &option::onTirnClick},
    {"btn_coupon", &option::onCouponClick},
    {"btn_cafe", &option::onCafeClick},
    {"btn_lang_select", &option::onLangSelectClick},
    {"btn_account", &option::onAccountClick},
    {"btn_resolution", &option::onResolutionClick},
};

}  // namespace

// --- menu_toggle ---------------------------------------------------------------------

bool menu_toggle::refresh(bool in_is_enable) {
  engine::image* img = img_off_.get();
  if (!img) return false;
  // The sense is inverted: an enabled switch hides the picture, a disabled one shows it.
  img->owner()->set_active(!in_is_enable);
  return true;
}

// --- option ------------------------------------------------------------------------

void option::init() {
  // These names must match the children the popup's template builds, or the reference stays empty.
  txt_version_ = find_widget<engine::text>(owner(), "txt_version", TAG);
  txt_help_ = find_widget<engine::text>(owner(), "txt_help", TAG);
  btn_bgm_ = find_widget<menu_toggle>(owner(), "btn_bgm", TAG);
  btn_effect_ = find_widget<menu_toggle>(owner(), "btn_effect", TAG);
  btn_damage_ = find_widget<menu_toggle>(owner(), "btn_damage", TAG);
  btn_push_ = find_widget<menu_toggle>(owner(), "btn_push", TAG);
  btn_coupon_ = find_obj(owner(), "btn_coupon", TAG);
  btn_review_ = find_obj(owner(), "btn_review", TAG);
  btn_zv_ = find_obj(owner(), "btn_zv", TAG);
  btn_tirn_ = find_obj(owner(), "btn_tirn", TAG);
  btn_cafe_ = find_obj(owner(), "btn_cafe", TAG);
  btn_resolution_ = find_obj(owner(), "btn_resolution", TAG);
  obj_uid_viewer_ = find_obj(owner(), "obj_uid_viewer", TAG);
  // A row whose child or button component is missing is passed over. The lambda copies the handler
  // but captures the popup by pointer, so it must not run once the popup is gone.
  for (const button_row& row : BUTTONS) {
    engine::game_object* obj = owner()->find_child(row.name);
    if (engine::button* btn = obj ? obj->get_component<engine::button>() : nullptr)
      btn->add_on_click([this, handler = row.handler] { (this->*handler)(); });
  }
  if (auto* close = find_widget<engine::button>(owner(), "btn_close", TAG)) close->add_on_click([this] { onCloseClick(); });
  // The push switch is found and bound like the others, then hidden.
  if (menu_toggle* push = btn_push_.get()) push->owner()->set_active(false);
  set_menu_visible();
  set_visible(obj_uid_viewer_.get(), false);
}

// Subscribes only after the base has accepted. Without a sound manager the two sound switches get
// no events and show what set_info read.
bool option::add_event() {
  if (!popup::add_event()) return false;
  if (ns_sound::sound_mgr* sound = ns_sound::sound_mgr::instance()) {
    listen(sound->event_bgm_refresh, this, &option::onBgmRefresh);
    listen(sound->event_effect_refresh, this, &option::onEffectRefresh);
  }
  listen(game_event_mgr::instance().event_use_effect_refresh, this, &option::onDamageRefresh);
  return true;
}

bool option::remove_event() { return popup::remove_event(); }

// Ignores the list and reads the managers afresh. The event handlers are called directly so the
// switches are right before the first event arrives.
bool option::set_info(const obj_list&) {
  set_version();
  set_help();
  onBgmRefresh();
  onEffectRefresh();
  onDamageRefresh();
  refresh_coupon_btn();
  return true;
}

// The forum button stays for Korean only, the resolution button only off mobile, the two move
// buttons only on mobile. Those four are only ever hidden here, so calling this again after a
// language change does not bring one back.
void option::set_menu_visible() {
  set_visible(btn_coupon_.get(), true);
  if (game_info_mgr::instance().lang_type() != lang_enum::KR) set_visible(btn_cafe_.get(), false);
  if (conf::is_mobile) {
    set_visible(btn_resolution_.get(), false);
  } else {
    set_visible(btn_zv_.get(), false);
    set_visible(btn_tirn_.get(), false);
  }
  // Placement comes last, once the visibility of the buttons is settled.
  place_shown_rows();
}

void option::set_version() {
  // A label text of "Version" and a client version of 1.2.0 give "Version : 1.2.0".
  ns_popup::set_text_if(txt_version_.get(), text_of("GAME_VERSION") + " : " + conf::CLIENT_VERSION());
}

// The guest warning wins over the connection hint. When neither applies the line is hidden
// explicitly, because an earlier call may have shown it.
void option::set_help() {
  const game_info_mgr& info = game_info_mgr::instance();
  if (info.is_guest())
    set_text_help("GUEST_WARNING", "#FF0000");
  else if (!info.is_connected_common())
    set_text_help("CONNECT_HELP2", "#B1A280");
  else if (engine::text* help = txt_help_.get())
    help->owner()->set_active(false);
}

bool option::set_text_help(std::string_view in_str_lang, std::string_view in_str_color) {
  engine::text* help = txt_help_.get();
  if (in_str_lang.empty() || !help) return false;
  help->set_color(util_mgr::instance().convert_color_using_string(in_str_color, ns_frame::color{}));
  help->owner()->set_active(true);
  help->set_text(text_of(in_str_lang));
  return true;
}

void option::refresh_coupon_btn() {
  set_visible(btn_coupon_.get(), true);
  place_shown_rows();
}

void option::onBgmRefresh() {
  if (menu_toggle* t = btn_bgm_.get()) t->refresh(is_bgm_on());
}
void option::onEffectRefresh() {
  if (menu_toggle* t = btn_effect_.get()) t->refresh(is_effect_on());
}
void option::onDamageRefresh() {
  if (menu_toggle* t = btn_damage_.get()) t->refresh(game_info_mgr::instance().use_effect());
}

// The guard is tested before the sound, so a refused click is silent.
bool option::begin_click() {
  if (did_click()) return false;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  return true;
}

void option::open_url(const char* in_url) { engine::services().open_url(in_url); }

void option::onBgmClick() {
  // Writes the opposite of is_bgm_on, the same reading onBgmRefresh draws from, so the click
  // always flips what that reading says. The picture is left to the refresh event.
  if (begin_click()) game_info_mgr::instance().use_sound_bgm_set(!is_bgm_on(), true);
}

void option::onEffectClick() {
  // Tests did_click itself because begin_click would play the sound before the setting has
  // changed.
  if (did_click()) return;
  // Turning effects off makes no click; turning them on clicks once they are on.
  if (is_effect_on()) {
    game_info_mgr::instance().use_sound_effect_set(false, true);
    return;
  }
  game_info_mgr::instance().use_sound_effect_set(true, true);
  ns_sound::sound_helper::instance().play_effect_btn_click();
}

void option::onDamageClick() {
  if (begin_click()) game_info_mgr::instance().use_effect_set(!game_info_mgr::instance().use_effect(), true);
}

void option::onPushClick() {
  if (begin_click()) ns_popup::popup_mgr::instance().show_common_popup("Push", text_of("COMING_SOON"));
}

void option::onReviewClick() {
  if (begin_click()) open_url(logic::enums::URL_VARO());
}

void option::onMailClick() {
  if (begin_click()) game_mgr::instance().send_mail();
}

void option::onFacebookClick() {
  if (begin_click()) open_url(logic::enums::URL_FACEBOOK());
}

void option::onDeveloperClick() {
  if (begin_click()) ns_popup::popup_mgr::instance().show(index::DEVELOPER, nullptr);
}

// The text under in_key is used twice: as the popup's first text and as the filling of the
// question. A question "Move to {0}?" with the name "Game A" asks "Move to Game A?". The page is
// opened by in_ok, not by the button click that leads here.
void option::show_move_confirm(std::string_view in_key, void (option::*in_ok)(const obj_list&)) {
  logic::enums::callback_with_obj ok;
  ok.subscribe(this, in_ok);
  const std::string& name = text_of(in_key);
  ns_popup::popup_mgr::instance().show_common_confirm_popup(name, replace_first_arg(text_of("SHOP_MOVE_CONFIRM"), name),
                                                            ok, nullptr, {}, nullptr, text_of("CONFIRM"), true);
}

void option::onZvClick() {
  if (begin_click()) show_move_confirm("OPTION_ZV", &option::onZvMove);
}

void option::onTirnClick() {
  if (begin_click()) show_move_confirm("TIRN_VESSIN", &option::onTirnMove);
}

void option::onZvMove(const obj_list&) {
  // This is reached from the confirm popup, after the button click was handled, so the guard is
  // tested anew. Using did_click alone adds no click sound.
  if (!did_click()) open_url(logic::enums::URL_ZV());
}

void option::onTirnMove(const obj_list&) {
  if (!did_click()) open_url(logic::enums::URL_TIRN());
}

void option::onCouponClick() {
  if (begin_click()) ns_popup::popup_mgr::instance().show(index::COUPON_USE, nullptr);
}

void option::onCafeClick() {
  if (!begin_click()) return;
  const option_links& links = option_links::instance();
  // The order of the tests matters: calling an empty std::function throws, so the link is tested
  // before it is called. Off mobile the widget is never asked and the web page opens.
  const bool shown = conf::is_mobile && links.show_plug && links.show_plug();
  if (!shown) open_url(logic::enums::URL_NAVER_CAFE());
  // The mission is set to 1 whether the widget or the page was shown; repeated clicks write the
  // same value.
  if (links.mission_set_value) links.mission_set_value(MISSION_CAFE, 1);
}

void option::onLangSelectClick() {
  if (begin_click()) ns_popup::popup_mgr::instance().show(index::LANG_SELECT, nullptr);
}

void option::onAccountClick() {
  if (begin_click()) ns_popup::popup_mgr::instance().show(index::ACCOUNT_MANAGE, nullptr);
}

void option::onResolutionClick() {
  if (begin_click()) ns_popup::popup_mgr::instance().show(index::RESOLUTION_SELECT, nullptr);
}

}  // namespace option
