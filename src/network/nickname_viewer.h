#pragma once
// nickname_viewer: a small widget that shows the player's nickname as
// "{NICKNAME text} : {nickname}" and copies it to the clipboard on a click.
// Without a nickname its object hides. Refreshed when its object wakes.
#include <functional>
#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/ref.h"
#include "engine/ui_graphic.h"

namespace ns_network {

// The device's clipboard, filled by the application. Empty: nothing is copied.
struct nickname_viewer_links {
  std::function<void(const std::string& in_text)> set_clipboard;

  static nickname_viewer_links& instance();
};

class nickname_viewer : public engine::component {
 public:
  static constexpr std::string_view TAG = "nickname_viewer";

  // in_txt: the text widget (may be null: nothing is written).
  explicit nickname_viewer(engine::text* in_txt = nullptr) : txt_(in_txt) {}

  // No nickname: the object hides; else the line above.
  void refresh();
  // The nickname to the clipboard, the click sound and the notice "COPY_NOTICE".
  void onCopyClick();

 protected:
  void awake() override { refresh(); }

 private:
  engine::ref<engine::text> txt_;
};

}  // namespace ns_network
