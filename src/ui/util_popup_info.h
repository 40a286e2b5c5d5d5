#pragma once
// ns_popup::util_popup_info: the popup table. For every popup index the
// template's folder and name (path "prefab/popup/{folder}/{name}"), its layer
// and three flags. Built once by `init`; the three toasts listed without a
// template are refused by `init_item` and so have no row.
#include <memory>
#include <string>

#include "frame/data_struct.h"
#include "ui/popup_enum.h"
#include "ui/popup_info.h"

namespace ns_popup {

class util_popup_info {
 public:
  // Fills the table with every row (190 stored).
  void init();

  // Stores a row under the index, replacing one there. False, nothing stored,
  // for an empty folder or template name, or an index outside 0..192.
  bool init_item(popup_enum::index in_type, const std::string& in_path, const std::string& in_filename,
                 popup_enum::layer in_layer, bool in_is_real_popup, bool in_is_goods_show_enable,
                 bool in_is_add_showing_index_list_enable);

  // The row, null for NONE or an index without a row.
  const popup_info* get_item(popup_enum::index in_type) const;
  // Empty for an index without a row.
  std::string get_path(popup_enum::index in_type) const;
  std::string get_filename(popup_enum::index in_type) const;
  // POPUP for an index without a row.
  popup_enum::layer get_layer(popup_enum::index in_type) const;
  // False for an index without a row.
  bool is_real_popup(popup_enum::index in_type) const;
  bool is_goods_show_enable(popup_enum::index in_type) const;
  bool is_showing_index_list_add_enable(popup_enum::index in_type) const;
  int count() const { return items_.count(); }

 private:
  data_struct<popup_enum::index, std::shared_ptr<const popup_info>> items_;
};

}  // namespace ns_popup
