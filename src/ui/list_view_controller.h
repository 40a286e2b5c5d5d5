#pragma once
// ListView::ListViewController<D, I>: the records of a list (type D) and the
// item components (type I) that show the ones inside the window. Items are
// children of the list's object; an item leaving the window goes back to its
// template's pool hidden and is bound again later, so a list keeps about one
// screenful of items whatever its length.
//
// A screen fills it with RecycleAll, AddDataItem per record in display
// order, then ViewUpdate(true); empties it with RecycleAll and
// ResetScrolling. Per update the work is proportional to the window and the
// items, not to the number of records.
#include <algorithm>
#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/templates.h"
#include "frame/log_mgr.h"
#include "frame/multicast_event.h"
#include "ui/list_view_controller_base.h"
#include "ui/list_view_item.h"

namespace ListView {

template <class D, class I>
  requires std::derived_from<D, ListViewItemData> && std::derived_from<I, ListViewItem<D>>
class ListViewController : public ListViewControllerBase {
 public:
  using data_ptr = std::shared_ptr<D>;
  using delegate_first_item_changed = void(int in_first, int in_last);

  // Raised when the window start moves, with the first and last record
  // index of the window (paged lists ask for more near the end).
  multicast_event<delegate_first_item_changed> event_first_item_changed;
  bool dispatch_first_item_changed(int in_first, int in_last) {
    return event_first_item_changed.dispatch(in_first, in_last);
  }

  bool Init() override {
    if (!ListViewControllerBase::Init()) return false;
    data_items_.emplace();
    items_.emplace();
    add_event();
    return true;
  }

  // Appends a record, stamped with the first template's name. False for
  // null, a record already listed, or before Init.
  bool AddDataItem(data_ptr in_data) {
    if (!in_data || !data_items_ || data_set_.contains(in_data.get())) return false;
    in_data->str_template = templete_name_;
    data_set_.insert(in_data.get());
    data_items_->push_back(std::move(in_data));
    return true;
  }
  // Appends an item to the list's items; false for null, present, or before Init.
  bool AddItem(I* in_item) {
    if (!in_item || !items_ || find_slot(in_item) >= 0) return false;
    items_->emplace_back(in_item);
    bound_index_.push_back(-1);
    return true;
  }
  // Recycles every bound item (in record order) and empties the records.
  // False when there are no records.
  virtual bool RecycleAll() {
    if (!data_items_ || data_items_->empty()) return false;
    std::vector<std::pair<int, I*>> bound;
    for (size_t k = 0; k < items_->size(); ++k) {
      I* item = (*items_)[k].get();
      const int index = item && item->data() ? record_index(k) : -1;
      if (index >= 0) bound.emplace_back(index, item);
    }
    std::sort(bound.begin(), bound.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [index, item] : bound) recycle(item);
    data_items_->clear();
    data_set_.clear();
    return true;
  }

  // Subscriptions of the stores a screen shows; the base flips the flag and
  // answers false when it is already in that state.
  virtual bool add_event() {
    if (did_add_event_) return false;
    did_add_event_ = true;
    return true;
  }
  virtual bool remove_event() {
    if (!did_add_event_) return false;
    did_add_event_ = false;
    return true;
  }

  // --- look-ups ---
  data_ptr GetDataType(int in_index) const {
    if (!data_items_ || in_index < 0 || in_index >= static_cast<int>(data_items_->size())) return nullptr;
    return (*data_items_)[static_cast<size_t>(in_index)];
  }
  // The item bound to record in_index, null when none.
  I* GetItemType(int in_index) const { return get_item_using_data(GetDataType(in_index).get()); }
  I* get_item_using_data(const D* in_data) const {
    if (!in_data || !items_) return nullptr;
    for (const auto& r : *items_)
      if (I* item = r.get(); item && item->data().get() == in_data) return item;
    return nullptr;
  }
  int get_data_index(const D* in_data) const {
    if (!in_data || !data_items_) return -1;
    for (size_t i = 0; i < data_items_->size(); ++i)
      if ((*data_items_)[i].get() == in_data) return static_cast<int>(i);
    return -1;
  }
  int data_count() const { return data_items_ ? static_cast<int>(data_items_->size()) : 0; }
  // Every item object ever made for this list, bound or idle.
  int item_count() const { return items_ ? static_cast<int>(items_->size()) : 0; }
  I* item_at(int in_slot) const {
    if (!items_ || in_slot < 0 || in_slot >= item_count()) return nullptr;
    return (*items_)[static_cast<size_t>(in_slot)].get();
  }

  void dispose() override {
    event_first_item_changed.clear();
    remove_event();
    if (items_)
      for (const auto& r : *items_)
        if (I* item = r.get(); item && item->data()) dispose_item(item);
    data_items_.reset();
    data_set_.clear();
    ListViewControllerBase::dispose();
  }

 protected:
  // Builds an item from the template as a child of the list; null when the
  // template builds nothing or its object has no I (that object is destroyed).
  virtual I* MakeItem(ListViewItemTemplate& in_template) {
    engine::game_object* obj = engine::instantiate(in_template.template_path(), owner());
    if (!obj) return nullptr;
    if (I* item = obj->get_component<I>()) return item;
    engine::destroy(obj);
    return nullptr;
  }
  virtual void dispose_item(I* in_item) { in_item->dispose(); }

  void UpdateItems() override;
  // An item for the record: an idle one of its template, else a new one.
  I* SetupItem(const data_ptr& in_data);
  // An idle item of template 0 to measure (made when the pool is empty), or null.
  engine::game_object* measuring_object();
  void recycle(I* in_item);

  std::optional<std::vector<data_ptr>> data_items_;
  std::optional<std::vector<engine::ref<I>>> items_;
  bool did_add_event_ = false;

 private:
  // One step of UpdateItems for record in_index.
  void update_record(int in_index, layout_math::window in_window);
  int find_slot(const I* in_item) const;
  // The record index of the item in slot in_slot: its remembered index when
  // still right, else a search; -1 when its record is not listed.
  int record_index(size_t in_slot) const;
  void remember(const I* in_item, int in_index);

  std::unordered_set<const D*> data_set_;
  std::vector<int> bound_index_;  // per slot of items_: record index when bound, else -1
  std::vector<int> outside_;      // scratch: bound records outside the window
};

// --- UpdateItems ----------------------------------------------------------------
// Visits, in ascending record order, exactly the records a walk over every
// record would act on: those inside the window and those still bound outside it.

template <class D, class I>
  requires std::derived_from<D, ListViewItemData> && std::derived_from<I, ListViewItem<D>>
void ListViewController<D, I>::UpdateItems() {
  if (!data_items_ || data_items_->empty()) return;
  const int64_t count = static_cast<int64_t>(data_items_->size());
  const layout_math::window w = item_window();
  const int64_t lo = std::max<int64_t>(0, static_cast<int64_t>(w.lower) - data_offset_);
  const int64_t hi = std::min<int64_t>(count - 1, static_cast<int64_t>(w.upper) - data_offset_);
  outside_.clear();
  for (size_t k = 0; k < items_->size(); ++k) {
    if (bound_index_[k] < 0) continue;
    const int index = record_index(k);
    if (index >= 0 && (index < lo || index > hi)) outside_.push_back(index);
  }
  std::sort(outside_.begin(), outside_.end());
  outside_.erase(std::unique(outside_.begin(), outside_.end()), outside_.end());
  auto next = outside_.begin();
  for (; next != outside_.end() && *next < lo; ++next) update_record(*next, w);
  for (int64_t i = lo; i <= hi; ++i) update_record(static_cast<int>(i), w);
  for (; next != outside_.end(); ++next) update_record(*next, w);
}

template <class D, class I>
  requires std::derived_from<D, ListViewItemData> && std::derived_from<I, ListViewItem<D>>
void ListViewController<D, I>::update_record(int in_index, layout_math::window in_window) {
  const data_ptr& record = (*data_items_)[static_cast<size_t>(in_index)];
  if (!record) return;
  const int64_t b = static_cast<int64_t>(in_index) + data_offset_;
  I* item = get_item_using_data(record.get());
  if (b < in_window.lower || b > in_window.upper) {
    if (item) recycle(item);
    return;
  }
  if (!item) item = SetupItem(record);
  if (!item) return;
  remember(item, in_index);
  Positioning(item->owner(), in_index);
  item->SetupAfterPositioning();
}

template <class D, class I>
  requires std::derived_from<D, ListViewItemData> && std::derived_from<I, ListViewItem<D>>
I* ListViewController<D, I>::SetupItem(const data_ptr& in_data) {
  if (!items_) {
    log_mgr::instance().log("SetupItem. item_list_ null");
    return nullptr;
  }
  if (!in_data) {
    log_mgr::instance().log("Tried to get item with null data");
    return nullptr;
  }
  const std::string& name = in_data->str_template;
  if (name.empty()) return nullptr;
  ListViewItemTemplate* t = find_template(name);
  if (!t) {
    log_mgr::instance().log("Cannot get item, template " + name + " doesn't exist");
    return nullptr;
  }
  while (ListViewItemBase* idle = t->pop()) {
    I* item = dynamic_cast<I*>(idle);
    if (!item) continue;
    item->owner()->set_active(true);
    item->Setup(in_data);
    return item;
  }
  I* item = MakeItem(*t);
  if (!item) return nullptr;
  item->Setup(in_data);
  AddItem(item);
  return item;
}

template <class D, class I>
  requires std::derived_from<D, ListViewItemData> && std::derived_from<I, ListViewItem<D>>
engine::game_object* ListViewController<D, I>::measuring_object() {
  ListViewItemTemplate* t = find_template(templete_name_);
  if (!t || !items_) return nullptr;
  ListViewItemBase* idle = t->pop();
  if (!idle) {
    I* made = MakeItem(*t);
    if (!made) return nullptr;
    AddItem(made);
    idle = made;
  }
  RecycleItemBase(templete_name_, idle);  // measured, then kept idle for the first record
  return idle->owner();
}

template <class D, class I>
  requires std::derived_from<D, ListViewItemData> && std::derived_from<I, ListViewItem<D>>
void ListViewController<D, I>::recycle(I* in_item) {
  const std::string name = in_item->data() ? in_item->data()->str_template : std::string();
  RecycleItemBase(name, in_item);
  in_item->reset_data();
  remember(in_item, -1);
}

template <class D, class I>
  requires std::derived_from<D, ListViewItemData> && std::derived_from<I, ListViewItem<D>>
int ListViewController<D, I>::find_slot(const I* in_item) const {
  if (!items_) return -1;
  for (size_t k = 0; k < items_->size(); ++k)
    if ((*items_)[k].get() == in_item) return static_cast<int>(k);
  return -1;
}

template <class D, class I>
  requires std::derived_from<D, ListViewItemData> && std::derived_from<I, ListViewItem<D>>
int ListViewController<D, I>::record_index(size_t in_slot) const {
  const I* item = (*items_)[in_slot].get();
  if (!item || !item->data()) return -1;
  const int hint = bound_index_[in_slot];
  if (hint >= 0 && hint < data_count() && (*data_items_)[static_cast<size_t>(hint)] == item->data()) return hint;
  return get_data_index(item->data().get());
}

template <class D, class I>
  requires std::derived_from<D, ListViewItemData> && std::derived_from<I, ListViewItem<D>>
void ListViewController<D, I>::remember(const I* in_item, int in_index) {
  const int slot = find_slot(in_item);
  if (slot >= 0) bound_index_[static_cast<size_t>(slot)] = in_index;
}

}  // namespace ListView
