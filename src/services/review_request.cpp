/*
 * Fills the review prompt's texts and wires its two buttons, all found by child name. The review
 * button goes through onReviewClick, the close button through onCloseClick.
 */
#include "services/review_request.h"

#include "engine/app_services.h"
#include "engine/game_object.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "frame/lang_mgr.h"
#include "frame/logic_enums.h"
#include "frame/sound_helper.h"

namespace ns_review {

namespace {

void set_label(engine::game_object* in_obj, const char* in_key) {
  // A missing object or text component is passed over, so callers can hand in a find_child result
  // unchecked.
  if (auto* txt = in_obj ? in_obj->get_component<engine::text>() : nullptr)
    txt->set_text(lang_mgr::instance().get_text(in_key));
}

}  // namespace

void review_request::init() {
  // A tap beside the prompt doesn't close it.
  set_hide_when_click_dark_layer(false);
  set_label(owner()->find_child("txt_desc"), "REVIEW_REQUEST_DESC");
  if (auto* review = owner()->find_child("btn_review")) set_label(review->find_child("txt"), "REVIEW");
  if (auto* close = owner()->find_child("btn_close"))
    if (auto* btn = close->get_component<engine::button>()) btn->add_on_click([this] { onCloseClick(); });
  if (auto* review = owner()->find_child("btn_review"))
    if (auto* btn = review->get_component<engine::button>()) btn->add_on_click([this] { onReviewClick(); });
}

void review_request::onReviewClick() {
  // A true did_click() ends the handler before the sound, the page and the hide.
  if (did_click()) return;
  ns_sound::sound_helper::instance().play_effect_btn_click();
  engine::services().open_url(logic::enums::URL_VARO());
  hide(true);
}

}  // namespace ns_review
