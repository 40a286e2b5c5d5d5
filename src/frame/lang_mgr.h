#pragma once
// The localisation table: text key -> text in the current language, read from
// "lang/lang_kr" or "lang/lang_eng" (records {"i": key, "s": text}, the static
// table format). Before any successful load every key reads as "".
// Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "frame/lang_enum.h"
#include "frame/json_helper.h"

class lang_mgr {
 public:
  // One record of a language table.
  struct data_json {
    std::string i;  // the key
    std::string s;  // the text
    template <class Self, class Visitor>
    static void visit_fields(Self& in_self, Visitor& in_visit) {
      in_visit("i", in_self.i, json_required);
      in_visit("s", in_self.s);
    }
  };

  // The program's table. Tests may make tables of their own.
  static lang_mgr& instance();
  lang_mgr() = default;

  // Loads the table of the current language. Without force only the first
  // call does anything (a later one returns 0, even when the first failed).
  // 0 and the previous table kept when the resource is missing, malformed or
  // has no records; else the new table replaces the old one whole (a key
  // present twice takes the later text), `lang_loaded` is raised, and 1.
  int init(bool in_is_force);
  // Loads the table of the given language, whatever the current one is, with
  // init's results. A language change loads first and stores the choice only
  // when this answered 1, so texts and setting never disagree.
  int load(int in_lang_type);

  // "lang/lang_kr" for KR, "lang/lang_eng" for any other language.
  std::string get_filename() const;
  static std::string filename_of(int in_lang_type);

  // The text of the key; "" for an empty or unknown key or before any load.
  const std::string& get_text(std::string_view in_index) const;

  // The language's own name for the language selection: "ENGLISH", "한국어",
  // "" for any other value. Fixed, not looked up.
  static std::string str_lang(int in_lang_type);

  bool did_init() const { return did_init_; }
  // The next init loads again, as in a newly started program: a client
  // composed after another (a test's earlier one) reads its own texts, not
  // the table the earlier one or a test left.
  void start_clean() { did_init_ = false; }

  // Where the current language comes from: the settings and session state
  // fills this; unset, the language is ENG.
  using lang_type_source = std::function<int()>;
  void set_lang_type_source(lang_type_source in_source) { lang_type_source_ = std::move(in_source); }
  int current_lang_type() const;

 private:
  struct text_hash {
    using is_transparent = void;
    size_t operator()(std::string_view in_text) const { return std::hash<std::string_view>{}(in_text); }
  };
  using text_map = std::unordered_map<std::string, std::string, text_hash, std::equal_to<>>;

  std::unique_ptr<text_map> items_;
  bool did_init_ = false;
  lang_type_source lang_type_source_;
};
