#pragma once
// ns_popup::popup_info: one row of the popup table, fixed at construction.
// "Real" popups are every row but the toasts: only they enter the back list,
// count for popup_mgr::is_show_anything and take part in the goods bar.
#include <string>
#include <utility>

#include "ui/popup_enum.h"

namespace ns_popup {

class popup_info {
 public:
  popup_info() = default;
  popup_info(std::string in_path, std::string in_filename, popup_enum::layer in_layer, bool in_is_real_popup,
             bool in_is_goods_show_enable, bool in_is_showing_index_list_add_enable)
      : path_(std::move(in_path)),
        filename_(std::move(in_filename)),
        layer_(in_layer),
        is_real_popup_(in_is_real_popup),
        is_goods_show_enable_(in_is_goods_show_enable),
        is_showing_index_list_add_enable_(in_is_showing_index_list_add_enable) {}

  // The folder under "prefab/popup/".
  const std::string& path() const noexcept { return path_; }
  // The template's resource name.
  const std::string& filename() const noexcept { return filename_; }
  popup_enum::layer layer() const noexcept { return layer_; }
  bool is_real_popup() const noexcept { return is_real_popup_; }
  bool is_goods_show_enable() const noexcept { return is_goods_show_enable_; }
  bool is_showing_index_list_add_enable() const noexcept { return is_showing_index_list_add_enable_; }

 private:
  std::string path_;
  std::string filename_;
  popup_enum::layer layer_ = popup_enum::layer::POPUP;
  bool is_real_popup_ = true;
  bool is_goods_show_enable_ = true;
  bool is_showing_index_list_add_enable_ = true;
};

}  // namespace ns_popup
