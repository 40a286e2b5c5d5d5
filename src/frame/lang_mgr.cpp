/*
 * Holds the text table of one language and looks texts up by key. init picks the current language,
 * load reads its file through json_helper and replaces the table, and get_text answers from
 * whatever table is in place.
 */
#include "frame/lang_mgr.h"

#include "frame/game_event_mgr.h"
#include "frame/json_helper.h"
#include "frame/log_mgr.h"

lang_mgr& lang_mgr::instance() {
  static lang_mgr mgr;
  return mgr;
}

int lang_mgr::current_lang_type() const {
  return lang_type_source_ ? lang_type_source_() : lang_enum::ENG;
}

std::string lang_mgr::get_filename() const { return filename_of(current_lang_type()); }

// Any value but KR, NONE and END included, falls to the English file.
std::string lang_mgr::filename_of(int in_lang_type) {
  return in_lang_type == lang_enum::KR ? "lang/lang_kr" : "lang/lang_eng";
}

int lang_mgr::init(bool in_is_force) {
  if (!in_is_force && did_init_) return 0;
  // Set before loading, so a load that fails is not tried again unless forced.
  did_init_ = true;
  return load(current_lang_type());
}

int lang_mgr::load(int in_lang_type) {
  const std::string filename = filename_of(in_lang_type);
  std::string error;
  auto records = json_helper::instance().from_file<data_json>(filename, &error);
  if (!error.empty()) log_mgr::instance().log_error("lang", filename + ": " + error);
  // A failed or empty load returns before items_ is touched, so the previous table stays.
  if (!records || records->empty()) return 0;
  auto items = std::make_unique<text_map>();
  items->reserve(records->size());
  for (auto& record : *records)
    if (record) (*items)[std::move(record->i)] = std::move(record->s);
  // The swap precedes the event so that a listener asking for a text gets the new table.
  items_ = std::move(items);
  game_event_mgr::instance().dispatch_lang_loadedd();
  return 1;
}

const std::string& lang_mgr::get_text(std::string_view in_index) const {
  // Static, so the reference returned for a miss stays valid after the call.
  static const std::string empty;
  if (!items_ || in_index.empty()) return empty;
  auto it = items_->find(in_index);
  return it == items_->end() ? empty : it->second;
}

std::string lang_mgr::str_lang(int in_lang_type) {
  switch (in_lang_type) {
    case lang_enum::ENG: return "ENGLISH";
    case lang_enum::KR: return "한국어";
    default: return {};
  }
}
