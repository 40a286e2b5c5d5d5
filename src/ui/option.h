#pragma once
// option::option (OPTION): the options popup. It shows the client version and
// an account hint, three switches (music, sound effects, battle visual
// effects) and the buttons to the language, account, resolution, coupon and
// developer popups, the outside pages and the support mail.
//
// A switch changes the setting at once through the settings state, which
// keeps it, saves the two sound switches and reports each to the server.
// The switches follow every change of the same settings, by whomever,
// through the refresh events they listen to while the popup lives.
//
// option::menu_toggle: the "off" picture of one switch.
#include <string_view>

#include "engine/component.h"
#include "engine/ref.h"
#include "ui/popup.h"

namespace engine {
class game_object;
class image;
class text;
}  // namespace engine

namespace option {

class menu_toggle : public engine::component {
 public:
  static constexpr std::string_view TAG = "option.menu_toggle";
  void set_img_off(engine::image* in_img) { img_off_ = in_img; }
  // Shows the "off" picture exactly when the switch is off; false without one.
  bool refresh(bool in_is_enable);

 private:
  engine::ref<engine::image> img_off_;
};

class option : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "option.option";
  // The mission the forum button counts.
  static constexpr int MISSION_CAFE = 41;

  bool add_event() override;
  bool remove_event() override;
  // Any list: version, hint, switches, coupon button. True.
  bool set_info(const obj_list& in_obj_list) override;

  void onBgmClick();
  void onEffectClick();
  void onDamageClick();
  void onPushClick();
  void onReviewClick();
  void onMailClick();
  void onFacebookClick();
  void onDeveloperClick();
  void onZvClick();
  void onTirnClick();
  void onCouponClick();
  void onCafeClick();
  void onLangSelectClick();
  void onAccountClick();
  void onResolutionClick();
  void onZvMove(const obj_list& in_obj_list);
  void onTirnMove(const obj_list& in_obj_list);

  void onBgmRefresh();
  void onEffectRefresh();
  void onDamageRefresh();

  void set_menu_visible();
  void set_version();
  void set_help();
  // Refuses an empty key; colours the hint (white when the colour text does
  // not parse), shows it and sets its localised text.
  bool set_text_help(std::string_view in_str_lang, std::string_view in_str_color);
  void refresh_coupon_btn();

 protected:
  void init() override;

 private:
  // False while the guard is set; else the click sound and true.
  bool begin_click();
  // The confirm question before a store page of another game.
  void show_move_confirm(std::string_view in_key, void (option::*in_ok)(const obj_list&));
  static void open_url(const char* in_url);

  engine::ref<engine::text> txt_version_;
  engine::ref<engine::text> txt_help_;
  engine::ref<menu_toggle> btn_bgm_;
  engine::ref<menu_toggle> btn_effect_;
  engine::ref<menu_toggle> btn_damage_;
  engine::ref<menu_toggle> btn_push_;
  engine::ref<engine::game_object> btn_coupon_;
  engine::ref<engine::game_object> btn_review_;
  engine::ref<engine::game_object> btn_zv_;
  engine::ref<engine::game_object> btn_tirn_;
  engine::ref<engine::game_object> btn_cafe_;
  engine::ref<engine::game_object> btn_resolution_;
  engine::ref<engine::game_object> obj_uid_viewer_;
};

}  // namespace option
