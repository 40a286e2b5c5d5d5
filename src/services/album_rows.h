#pragma once
// The album's rows of each kind: the table keys that pass the kind's filter,
// in the kind's display order; and the page arithmetic of its two-page
// spreads (9 + 9 entries, cards 4 + 4).
#include <cstdint>
#include <string>
#include <vector>

namespace ns_album {

enum class album_kind : int32_t { HERO = 0, EQUIPMENT = 1, CARD = 2, SOLDIER = 3, MONSTER = 4 };

// Heroes that can be picked, by hero type then index; equipment that
// appears somewhere, by grade descending, base type, weapon kind, index;
// pickable cards by card type then index; every soldier, special first,
// normal ones by job tree descending, then index; every monster but the
// defence boss, bosses first, by monster type descending, then index.
std::vector<int32_t> rows_of(album_kind in_kind);

class album_pages {
 public:
  explicit album_pages(int in_half) : half_(in_half) {}
  int max_count() const { return half_ * 2; }
  int max_count_half_page() const { return half_; }
  void reset(int in_row_count);
  int current_page() const { return current_page_; }
  int max_page() const { return max_page_; }
  // The row positions of the shown spread, left page first.
  std::vector<int> left_positions() const { return positions(0); }
  std::vector<int> right_positions() const { return positions(half_); }
  bool is_arrow_shown() const { return max_page_ > 1; }
  std::string txt_page_left() const { return page_text(current_page_ * 2 + 1); }
  std::string txt_page_right() const { return page_text(current_page_ * 2 + 2); }
  // The previous spread's right page and the next spread's left page, wrapping.
  std::string txt_arrow_left() const { return std::to_string(previous() * 2 + 2); }
  std::string txt_arrow_right() const { return std::to_string(next() * 2 + 1); }
  void go_left() { current_page_ = previous(); }
  void go_right() { current_page_ = next(); }

 private:
  int previous() const { return current_page_ - 1 < 0 ? max_page_ - 1 : current_page_ - 1; }
  int next() const { return current_page_ + 1 >= max_page_ ? 0 : current_page_ + 1; }
  std::vector<int> positions(int in_from) const;
  static std::string page_text(int in_page) { return "- " + std::to_string(in_page) + " -"; }

  int half_;
  int row_count_ = 0;
  int current_page_ = 0;
  int max_page_ = 0;
};

}  // namespace ns_album
