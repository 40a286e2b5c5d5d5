#pragma once
// The languages of the localisation tables. Text keys are written as texts
// where they are used ("OPTION_MAIL"); the table files list them all.

class lang_enum {
 public:
  enum lang_type : int { NONE = -1, ENG = 0, KR = 1, END = 2 };
};
