/*
 * Shows a stat's icon by asking the replaceable icon link for a sprite and putting it on the
 * image.
 */
#include "abilities/stat_symbol.h"

#include "abilities/stat_format_links.h"

namespace ns_stat {

bool stat_symbol::set_info(int32_t in_stat_index) {
  if (in_stat_index < 0 || !img_) return false;
  const auto& icon = stat_format_links::instance().get_stat_icon;
  // Without an icon link the old sprite is cleared, and the call still succeeds.
  img_->set_sprite(icon ? icon(in_stat_index) : nullptr);
  return true;
}

}  // namespace ns_stat
