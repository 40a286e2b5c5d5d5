#pragma once
// The card lists' sort drop-down: the deck order, level and type.
#include <string_view>

#include "ui/sort_abstract.h"

namespace ns_card_ui {

class sort_card final : public sort_abstract {
 public:
  static constexpr std::string_view TAG = "ns_card_ui.sort_card";

 protected:
  void init_sort_type_list() override;
};

}  // namespace ns_card_ui
