#include "ui/popup_layers.h"

#include <string>
#include <string_view>

#include "engine/game_object.h"
#include "engine/ui_rect_transform.h"
#include "frame/tag_enum.h"
#include "ui/ui_place.h"

namespace ns_popup {

int build_popup_layers(engine::game_object* in_parent) {
  constexpr std::string_view TAGS[] = {tag_enum::RESULT, tag_enum::POPUP_SELECT, tag_enum::POPUP_BTM,
                                       tag_enum::POPUP,  tag_enum::POPUP_COMMON, tag_enum::NOTICE};
  for (std::string_view tag : TAGS) {
    engine::game_object* layer = engine::create_object(std::string(tag), in_parent);
    if (!layer) return 0;
    layer->set_tag(tag);
    ns_ui::stretch_over_parent(*layer);
  }
  return 1;
}

}  // namespace ns_popup
