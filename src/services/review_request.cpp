#include "services/review_request.h"

#include "engine/app_services.h"
#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "frame/logic_enums.h"
#include "frame/sound_helper.h"

namespace ns_review {

void review_request::init() {
  set_hide_when_click_dark_layer(false);
  if (auto* close = owner()->find_child("btn_close"))
    if (auto* btn = close->get_component<engine::button>()) btn->add_on_click([this] { onCloseClick(); });
  if (auto* review = owner()->find_child("btn_review"))
    if (auto* btn = review->get_component<engine::button>()) btn->add_on_click([this] { onReviewClick(); });
}

void review_request::onReviewClick() {
  if (did_click()) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  engine::services().open_url(logic::enums::URL_VARO());
  hide(true);
}

}  // namespace ns_review
