/*
 * Writes a label's first text and alpha in init, from values set earlier or from the language key,
 * and sends later changes straight to the label. did_init_ decides which of the two paths a setter
 * takes.
 */
#include "ui/text_common.h"

#include "engine/game_object.h"
#include "frame/lang_mgr.h"
#include "frame/util_mgr.h"
#include "ui/outside_text.h"

void text_common::init() {
  if (did_init_) return;
  // Set even if no label is found; from then on the setters no longer reserve values.
  did_init_ = true;
  init_text();
  // The initial -1 means no alpha was reserved, while 0 is a real value.
  if (reserved_alpha_ >= 0.0f && txt_) txt_->set_alpha(reserved_alpha_);
}

bool text_common::init_text() {
  txt_ = get_component<engine::text>();
  if (!txt_) return false;
  const std::string& base = reserved_str_.empty() ? lang_mgr::instance().get_text(str_lang_) : reserved_str_;
  txt_->set_text(decorate(base, add_type_));
  return true;
}

std::string text_common::decorate(std::string_view in_str, ADD_TYPE in_type) {
  const util_mgr& util = util_mgr::instance();
  switch (in_type) {
    case APOSTROPHE:
      return util.str_apostrophe(in_str);
    case LINE:
      return util.str_line(in_str);
    case BRACKET_SOFT:
      return util.str_bracket(in_str);
    case BRACKET_HARD:
      return util.str_bracket_hard(in_str);
    default:
      return std::string(in_str);
  }
}

std::string text_common::text() const { return txt_ ? txt_->get_text() : std::string(); }

void text_common::set_text(std::string_view in_str) {
  if (!did_init_) {
    reserved_str_ = in_str;
    return;
  }
  if (txt_) txt_->set_text(in_str);
}

void text_common::set_outside_text(std::string_view in_str) { set_text(ns_ui::escape_outside_text(in_str)); }

float text_common::alpha() const { return txt_ ? txt_->alpha() : 0.0f; }

void text_common::set_alpha(float in_alpha) {
  if (in_alpha < 0.0f) return;
  if (!did_init_) {
    reserved_alpha_ = in_alpha;
    return;
  }
  if (txt_) txt_->set_alpha(in_alpha);
}

void text_common::dispose() {
  // The reserved text and alpha are kept, so a later init applies them again.
  txt_.reset();
  did_init_ = false;
}
