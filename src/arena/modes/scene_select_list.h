#pragma once
// The row list the dungeon and dark eye select popups share: one row per
// scene, at most one selected; a tap on another row selects it and tells
// the mode (`on_select`). The mode's list builds its rows (`make_items`)
// over data rows with `scene_index_` and `is_select_`, and its rows raise
// `event_click` with themselves.
#include <cstdint>
#include <memory>
#include <vector>

#include "frame/game_info_mgr.h"
#include "frame/multicast_event.h"
#include "ui/list_view_controller_ui.h"

namespace ns_modes {

template <class D, class I>
class scene_select_list : public ListView::ListViewControllerUI_H<D, I> {
  using base = ListView::ListViewControllerUI_H<D, I>;

 public:
  // Selects the scene's row (the one selected before is redrawn unselected).
  bool select_item(int32_t in_scene_index) {
    auto data = data_of(in_scene_index);
    if (!data) return false;
    if (select_item_data_ != data) unselect_current_item();
    data->is_select_ = true;
    select_item_data_ = data;
    refresh_item(in_scene_index);
    return true;
  }
  I* get_item(int32_t in_scene_index) const {
    const auto data = data_of(in_scene_index);
    return data ? this->get_item_using_data(data.get()) : nullptr;
  }
  bool refresh_item(int32_t in_scene_index) {
    I* found = get_item(in_scene_index);
    return found && found->refresh();
  }
  void onItemClick(I* in_item) {
    if (!in_item || !in_item->data() || game_info_mgr::instance().is_scrolling()) return;
    if (in_item->data() == select_item_data_) return;
    const int32_t scene = in_item->scene_index();
    select_item(scene);
    on_select(scene);
  }
  // The scenes listed, in order.
  std::vector<int32_t> scene_list() const {
    std::vector<int32_t> out;
    for (int i = 0; i < this->data_count(); ++i)
      if (auto data = this->GetDataType(i)) out.push_back(data->scene_index_);
    return out;
  }
  int32_t selected_scene() const { return select_item_data_ ? select_item_data_->scene_index_ : -1; }

 protected:
  virtual void on_select(int32_t in_scene_index) = 0;

  I* MakeItem(ListView::ListViewItemTemplate& in_template) override {
    I* made = base::MakeItem(in_template);
    if (made) item_subs_.push_back(made->event_click.connect(this, &scene_select_list::onItemClick));
    return made;
  }
  // The rows anew, in order; the one of `in_selected` selected.
  void set_rows(const std::vector<int32_t>& in_scenes, int32_t in_selected) {
    if (!this->did_init()) this->Init();
    select_item_data_.reset();
    this->RecycleAll();
    for (int32_t scene : in_scenes) {
      auto data = std::make_shared<D>(scene);
      if (scene == in_selected) {
        data->is_select_ = true;
        select_item_data_ = data;
      }
      this->AddDataItem(std::move(data));
    }
    this->ViewUpdate(true);
  }

 private:
  std::shared_ptr<D> data_of(int32_t in_scene_index) const {
    for (int i = 0; i < this->data_count(); ++i)
      if (auto data = this->GetDataType(i); data && data->scene_index_ == in_scene_index) return data;
    return nullptr;
  }
  void unselect_current_item() {
    if (!select_item_data_) return;
    select_item_data_->is_select_ = false;
    const int32_t scene = select_item_data_->scene_index_;
    select_item_data_.reset();
    refresh_item(scene);
  }

  std::shared_ptr<D> select_item_data_;
  std::vector<subscription> item_subs_;
};

}  // namespace ns_modes
