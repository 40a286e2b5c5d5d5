/*
 * Keeps notice rows in numbered stores and picks the language and address that fit the player at
 * each read. A row holds both languages and both addresses, so the choice follows the current
 * settings rather than those at arrival. Notices, guides and the diary have a singleton store
 * each, while game_notice_mgr carries the events that announce new rows.
 */
#include "services/game_notice_info.h"

#include <cctype>

#include "frame/game_info_mgr.h"
#include "network/platform_mgr.h"

namespace ns_game_notice {

bool is_openable_url(std::string_view in_url) {
  // The unsigned type matters: where char is signed, the bytes of UTF-8 text from 0x80 up would be
  // negative and fail the 0x20 test.
  for (unsigned char c : in_url)
    if (c <= 0x20 || c == 0x7F) return false;
  const size_t colon = in_url.find("://");
  if (colon == std::string_view::npos) return false;
  // A scheme written "HTTPS" is lowered and accepted, while "ftp" is refused. Text without "://",
  // empty text included, has already been turned away above.
  std::string scheme(in_url.substr(0, colon));
  for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return scheme == "http" || scheme == "https";
}

game_notice_info::game_notice_info(std::string in_title_kr, std::string in_desc_kr, std::string in_title_eng,
                                   std::string in_desc_eng, std::string in_url_pc, std::string in_url_mobile)
    : str_title_kr_(std::move(in_title_kr)),
      str_desc_kr_(std::move(in_desc_kr)),
      str_title_eng_(std::move(in_title_eng)),
      str_desc_eng_(std::move(in_desc_eng)),
      url_pc_(std::move(in_url_pc)),
      url_mobile_(std::move(in_url_mobile)) {}

namespace {
bool is_kr() { return game_info_mgr::instance().lang_type() == lang_enum::lang_type::KR; }
}  // namespace

const std::string& game_notice_info::str_title() const { return is_kr() ? str_title_kr_ : str_title_eng_; }
const std::string& game_notice_info::str_desc() const { return is_kr() ? str_desc_kr_ : str_desc_eng_; }

// The stored address stays as it was received and is tested here at each call; url_pc() and
// url_mobile() return it untested.
std::string game_notice_info::url() const {
  const std::string& url = ns_platform::platform_mgr::instance().is_mobile() ? url_mobile_ : url_pc_;
  return is_openable_url(url) ? url : std::string();
}

int notice_store::add_item(std::string in_title_kr, std::string in_desc_kr, std::string in_title_eng,
                           std::string in_desc_eng, std::string in_url_pc, std::string in_url_mobile) {
  // The current count is the next free key: three rows get 0, 1 and 2. This holds because the
  // store drops rows only all together, through reset.
  return items_.add(items_.count(), std::make_shared<game_notice_info>(
                                        std::move(in_title_kr), std::move(in_desc_kr), std::move(in_title_eng),
                                        std::move(in_desc_eng), std::move(in_url_pc), std::move(in_url_mobile)));
}

game_notice_info_ptr notice_store::get_item(int32_t in_index) const {
  return in_index < 0 ? nullptr : items_.get_item(in_index);
}

game_notice_info_mgr& game_notice_info_mgr::instance() {
  static game_notice_info_mgr store;
  return store;
}

game_guide_info_mgr& game_guide_info_mgr::instance() {
  static game_guide_info_mgr store;
  return store;
}

diary_info_mgr& diary_info_mgr::instance() {
  static diary_info_mgr store;
  return store;
}

game_notice_mgr& game_notice_mgr::instance() {
  static game_notice_mgr mgr;
  return mgr;
}

}  // namespace ns_game_notice
