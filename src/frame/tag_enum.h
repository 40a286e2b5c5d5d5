#pragma once
// The tags of a scene's fixed root objects, by which screens and managers find
// them: the six popup layers ("result" to "notice"), the tutorial overlay, the
// field and camera, the battle's top interface and the object that lives
// through every scene ("contents_forever").
#include <string_view>

class tag_enum {
 public:
  static constexpr std::string_view TUTORIAL = "tutorial";
  static constexpr std::string_view BG_ROOT = "bg_root";
  static constexpr std::string_view FIELD_ROOT = "field_root";
  static constexpr std::string_view CAMERA_PARENT = "camera_parent";
  static constexpr std::string_view UI_TOP = "ui_top";
  static constexpr std::string_view RESULT = "result";
  static constexpr std::string_view POPUP_SELECT = "popup_select";
  static constexpr std::string_view POPUP_BTM = "popup_btm";
  static constexpr std::string_view POPUP = "popup";
  static constexpr std::string_view POPUP_COMMON = "popup_common";
  static constexpr std::string_view NOTICE = "notice";
  static constexpr std::string_view CONTENTS_FOREVER = "contents_forever";
};
