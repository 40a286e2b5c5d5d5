#pragma once
// The records and item components of the recycled list view.
//
//   ListViewItemData            what every record carries: the name of the
//                               template that shows it (the list stamps it)
//   ListViewItemInspectorData   the base of every record of the program's lists
//   ListViewItemNestedData<T>   a record with expandable children
//   ListViewItemBase            the item component; dispose runs at destruction
//   ListViewItem<D>             an item bound to one record of type D at a time
//   ListViewItem<>              the item over ListViewItemInspectorData
//
// Records are shared: the list and the item bound to a record keep it alive,
// so a screen that drops its own store never leaves a list with a dangling
// record.
#include <concepts>
#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"
#include "frame/disposable_interface.h"

namespace ListView {

class ListViewItemData {
 public:
  virtual ~ListViewItemData() = default;
  std::string str_template;
};

class ListViewItemInspectorData : public ListViewItemData {};

template <class T>
class ListViewItemNestedData : public ListViewItemData {
 public:
  bool expanded = false;
  std::vector<T> children;
};

class ListViewItemBase : public engine::component, public disposable_interface {
 public:
  // Releases what the item holds; the base holds nothing. It may run twice
  // (by the list's dispose and at the item's own destruction), so overrides
  // must tolerate a second call.
  void dispose() override {}

 protected:
  void on_destroy() override { dispose(); }
};

template <class D = ListViewItemInspectorData>
  requires std::derived_from<D, ListViewItemData>
class ListViewItem : public ListViewItemBase {
 public:
  using data_type = D;

  // The bound record, null while idle.
  const std::shared_ptr<D>& data() const noexcept { return data_; }

  // Runs init, then binds the record and draws it with refresh. False, with
  // nothing bound, for a null record.
  bool Setup(std::shared_ptr<D> in_data) {
    init();
    if (!in_data) return false;
    data_ = std::move(in_data);
    refresh();
    return true;
  }
  // Unbinds the record.
  void reset_data() noexcept { data_.reset(); }

  // One-time preparation: the base runs once, then answers false.
  virtual bool init() {
    if (did_init_) return false;
    did_init_ = true;
    return true;
  }
  // Draws the bound record; the base draws nothing and answers false.
  virtual bool refresh() { return false; }
  // Called after every placement of the item; the base answers false.
  virtual bool SetupAfterPositioning() { return false; }

 protected:
  std::shared_ptr<D> data_;
  bool did_init_ = false;
};

}  // namespace ListView
