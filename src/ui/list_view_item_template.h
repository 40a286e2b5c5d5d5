#pragma once
// ListViewItemTemplate: one item template of a list (a registered object
// template path, "prefab/...") with the pool of its idle item components.
// The pool is a stack: the item pushed last is reused first.
#include <string>
#include <string_view>
#include <vector>

#include "engine/ref.h"
#include "ui/list_view_item.h"

namespace ListView {

class ListViewItemTemplate {
 public:
  // An empty path is a missing template: logs "Template prefab cannot be
  // null" and makes a template that builds nothing.
  explicit ListViewItemTemplate(std::string in_template_path);

  // The object template the items are built from (fixed at construction).
  const std::string& template_path() const noexcept { return template_path_; }
  // The name its objects carry: the path's last part.
  static std::string_view name_of(std::string_view in_template_path);

  // Puts an idle item on the pool; null is ignored.
  void push(ListViewItemBase* in_item);
  // The idle item pushed last, null when none is left (items destroyed
  // meanwhile are dropped).
  ListViewItemBase* pop();
  int pool_count() const noexcept { return static_cast<int>(pool_.size()); }

 private:
  std::string template_path_;
  std::vector<engine::ref<ListViewItemBase>> pool_;
};

}  // namespace ListView
