/*
 * Keeps a template's idle items in a vector used as a stack, through references that can go null
 * while pooled.
 */
#include "ui/list_view_item_template.h"

#include "frame/log_mgr.h"

namespace ListView {

ListViewItemTemplate::ListViewItemTemplate(std::string in_template_path)
    : template_path_(std::move(in_template_path)) {
  if (template_path_.empty()) log_mgr::instance().log_error("Template prefab cannot be null");
}

std::string_view ListViewItemTemplate::name_of(std::string_view in_template_path) {
  const size_t slash = in_template_path.rfind('/');
  // "prefab/test/row" gives "row"; a path ending in a slash gives an empty name.
  return slash == std::string_view::npos ? in_template_path : in_template_path.substr(slash + 1);
}

void ListViewItemTemplate::push(ListViewItemBase* in_item) {
  if (in_item) pool_.emplace_back(in_item);
}

ListViewItemBase* ListViewItemTemplate::pop() {
  while (!pool_.empty()) {
    ListViewItemBase* item = pool_.back().get();
    pool_.pop_back();
    // A destroyed item's reference reads null, so the loop discards it and tries the next.
    if (item) return item;
  }
  return nullptr;
}

}  // namespace ListView
