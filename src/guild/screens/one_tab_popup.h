#pragma once
// The base of the guild menu's popups that hold one tab and its part: the
// opening (parameters ignored) selects the tab and refreshes its part.
#include <cstdint>
#include <memory>
#include <string_view>

#include "ui/part_base.h"
#include "ui/popup.h"

namespace ns_guild::menu {

class one_tab_popup : public ns_popup::popup {
 public:
  bool set_info(const obj_list& in_obj_list) override;
  void dispose() override;
  // Selects the tab (its part's refreshed flag kept) and refreshes the part.
  bool set_part(int32_t in_type);

 protected:
  // The tab under "contents/tab", its caption's language key, the part under "contents".
  one_tab_popup(std::string_view in_tab, std::string_view in_caption_key, std::string_view in_part)
      : tab_(in_tab), caption_key_(in_caption_key), part_(in_part) {}
  void init() override;

 private:
  std::string_view tab_;
  std::string_view caption_key_;
  std::string_view part_;
  std::unique_ptr<part_base<int32_t>> part_base_;
};

}  // namespace ns_guild::menu
