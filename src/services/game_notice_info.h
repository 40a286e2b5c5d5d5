#pragma once
// Game notices and guides: rows of title and description in Korean and in
// English and two web addresses, each list fetched once per run; the diary
// store stays empty.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "frame/data_struct.h"
#include "frame/multicast_event.h"

namespace ns_game_notice {

// An address the client may open: scheme "http" or "https" in any case and
// no control character or space anywhere.
bool is_openable_url(std::string_view in_url);

class game_notice_info {
 public:
  game_notice_info(std::string in_title_kr, std::string in_desc_kr, std::string in_title_eng,
                   std::string in_desc_eng, std::string in_url_pc, std::string in_url_mobile);
  const std::string& str_title_kr() const { return str_title_kr_; }
  const std::string& str_desc_kr() const { return str_desc_kr_; }
  const std::string& str_title_eng() const { return str_title_eng_; }
  const std::string& str_desc_eng() const { return str_desc_eng_; }
  const std::string& url_pc() const { return url_pc_; }
  const std::string& url_mobile() const { return url_mobile_; }
  // In the player's language (KR: Korean, else English).
  const std::string& str_title() const;
  const std::string& str_desc() const;
  // The build's address; empty when it may not be opened.
  std::string url() const;

 private:
  std::string str_title_kr_;
  std::string str_desc_kr_;
  std::string str_title_eng_;
  std::string str_desc_eng_;
  std::string url_pc_;
  std::string url_mobile_;
};

using game_notice_info_ptr = std::shared_ptr<game_notice_info>;

// Rows keyed by their arrival number (0, 1, 2, ...).
class notice_store {
 public:
  int add_item(std::string in_title_kr, std::string in_desc_kr, std::string in_title_eng, std::string in_desc_eng,
               std::string in_url_pc, std::string in_url_mobile);
  game_notice_info_ptr get_item(int32_t in_index) const;
  void reset() { items_.reset(); }
  const std::vector<int32_t>& index_list() const { return items_.index_list(); }
  bool is_empty() const { return items_.count() < 1; }

 private:
  data_struct<int32_t, game_notice_info_ptr> items_;
};

class game_notice_info_mgr final : public notice_store {
 public:
  static game_notice_info_mgr& instance();

 private:
  game_notice_info_mgr() = default;
};

class game_guide_info_mgr final : public notice_store {
 public:
  static game_guide_info_mgr& instance();

 private:
  game_guide_info_mgr() = default;
};

// Nothing fills the diary: its add stores nothing.
class diary_info_mgr final : public notice_store {
 public:
  static diary_info_mgr& instance();
  int add_item(std::string, std::string, std::string, std::string) { return 0; }

 private:
  diary_info_mgr() = default;
};

class game_notice_mgr {
 public:
  static game_notice_mgr& instance();
  multicast_event<void()> event_notice_refresh;
  multicast_event<void()> event_guide_refresh;
  multicast_event<void()> event_diary_refresh;
  int dispatch_notice_refresh() { return event_notice_refresh.dispatch() ? 1 : 0; }
  int dispatch_guide_refresh() { return event_guide_refresh.dispatch() ? 1 : 0; }
  int dispatch_diary_refresh() { return event_diary_refresh.dispatch() ? 1 : 0; }

 private:
  game_notice_mgr() = default;
};

}  // namespace ns_game_notice
