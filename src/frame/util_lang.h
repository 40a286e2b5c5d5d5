#pragma once
// Language helpers: the localised particle that follows a name (it depends on
// how the name ends) and the localised word for touching or clicking.

#include <cstdint>
#include <string>

class util_lang {
 public:
  static util_lang& instance();
  util_lang(const util_lang&) = delete;
  util_lang& operator=(const util_lang&) = delete;

  // The particle of the first, second and third kind: for type 1 the texts
  // "NAME_SUB_2", "NAME_SUB_4", "NAME_SUB_6", for any other "NAME_SUB_1",
  // "NAME_SUB_3", "NAME_SUB_5", looked up in the localisation table.
  std::string str_name_sub_type1(int32_t in_type) const;
  std::string str_name_sub_type2(int32_t in_type) const;
  std::string str_name_sub_type3(int32_t in_type) const;
  // 1 when the number's last decimal digit is 2, 4, 5 or 9; else 0 (also for negatives).
  int32_t get_name_sub_type_using_num(int64_t in_num) const;
  // "TOUCH" on phones, "CLICK" elsewhere, localised.
  std::string str_click() const;

 private:
  util_lang() = default;
};
