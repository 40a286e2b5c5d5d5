#pragma once
// The view of one list record: it keeps the record it shows, redraws when
// given one, and raises its click with itself.
#include <memory>
#include <utility>

#include "engine/component.h"
#include "frame/multicast_event.h"

namespace ns_party {

template <class Self, class Data>
class record_view : public engine::component {
 public:
  multicast_event<void(Self*)> event_click;

  void set_data(std::shared_ptr<Data> in_data) {
    data_ = std::move(in_data);
    refresh();
  }
  virtual void refresh() = 0;
  Data* data() const { return data_.get(); }
  std::shared_ptr<Data> shared_data() const { return data_; }

 protected:
  void on_destroy() override { event_click.clear(); }

  std::shared_ptr<Data> data_;
};

}  // namespace ns_party
