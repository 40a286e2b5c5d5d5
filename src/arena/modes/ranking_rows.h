#pragma once
// What the arena's and the tower's ranking lists share: a record holding one
// ranking row, and a list that appends pages of rows and knows its last rank
// (the paging rule of list_paging.h asks for it).
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "ui/list_view_controller_ui.h"

namespace ns_modes {

template <class Row>
class ranking_row_data : public ListView::ListViewItemInspectorData {
 public:
  std::optional<Row> data_;
  const Row* data() const { return data_ ? &*data_ : nullptr; }
  int32_t rank() const { return data_ ? data_->rank() : -1; }
};

template <class Row, class Item>
class ranking_rows : public ListView::ListViewControllerUI_V<ranking_row_data<Row>, Item> {
 public:
  // Appends the rows in order; never clears. False for none.
  bool make_items(const std::vector<Row>& in_rows) {
    if (in_rows.empty()) return false;
    if (!this->did_init()) this->Init();
    if (!this->did_init()) return false;
    for (const Row& row : in_rows) {
      auto record = std::make_shared<ranking_row_data<Row>>();
      record->data_ = row;
      this->AddDataItem(std::move(record));
    }
    this->ViewUpdate(true);
    return true;
  }
  // The rank of the last row, -1 without rows.
  int32_t last_rank() const {
    const int count = this->data_count();
    return count > 0 ? this->GetDataType(count - 1)->rank() : -1;
  }
};

}  // namespace ns_modes
