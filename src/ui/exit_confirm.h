#pragma once
// exit_confirm: the quit, give-up or skip question, popup EXIT_CONFIRM.
// Parameter list: 0 title, 1 question, 2 Yes label, 3 Yes callback
// (required), 4 No callback (may be empty). Every close lifts the game's pause.
#include <functional>
#include <string_view>

#include "engine/ref.h"
#include "engine/ui_graphic.h"
#include "ui/popup.h"

class exit_confirm : public ns_popup::popup {
 public:
  static constexpr std::string_view TAG = "exit_confirm";

  // False for fewer than five values or without a Yes callback.
  bool set_info(const obj_list& in_obj_list) override;
  bool hide(bool in_use_tween) override;
  void dispose() override;

  void onYesClick();
  void onNoClick();
  bool set_title(std::string_view in_str);
  bool set_desc(std::string_view in_str);
  bool set_btn_yes(std::string_view in_str);

  // The back key of the login scene and the lobby: hides the question when
  // it shows, otherwise shows it with "EXIT", "EXIT_CONFIRM" and "YES", whose
  // Yes runs in_on_yes (empty: quit the game).
  static bool toggle_quit_question(std::function<void()> in_on_yes = {});

 protected:
  void init() override;
  void update() override;

 private:
  engine::ref<engine::text> txt_title_;
  engine::ref<engine::text> txt_desc_;
  engine::ref<engine::text> txt_btn_yes_;
  logic::enums::callback callback_yes_;
  logic::enums::callback callback_no_;
};
