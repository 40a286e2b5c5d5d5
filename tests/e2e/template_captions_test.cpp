// Every template of the composed client, built with the player's language
// loaded: no button is built without its caption and no keyed text without
// its text (the builders report one whose name or key the language does not
// know), no text it shows is a language key standing in for its text, and
// every input field has the text that shows what is typed.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "composed_client_fixture.h"
#include "engine/diagnostics.h"
#include "engine/game_object.h"
#include "engine/template_paths.h"
#include "engine/templates.h"
#include "engine/text_resource.h"
#include "engine/ui_graphic.h"
#include "engine/ui_input_field.h"
#include "frame/lang_mgr.h"

namespace {

using key_set = std::set<std::string, std::less<>>;

// The keys of the packaged English table.
key_set language_keys() {
  std::ifstream file(std::string(engine::built_content_dir()) + "/lang/lang_eng.json");
  std::stringstream all;
  all << file.rdbuf();
  const std::string text = all.str();
  key_set keys;
  static const std::regex key(R"re("i"\s*:\s*"([^"]+)")re");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), key); it != std::sregex_iterator(); ++it)
    keys.insert((*it)[1].str());
  return keys;
}

// The texts of the tree that are language keys, as "object: KEY".
void collect_raw_keys(const engine::game_object& in_obj, const key_set& in_keys, std::vector<std::string>& io_out) {
  for (const engine::text* txt : in_obj.get_components<engine::text>())
    if (in_keys.contains(txt->get_text())) io_out.push_back(in_obj.name() + ": " + txt->get_text());
  for (const engine::game_object* child : in_obj.children()) collect_raw_keys(*child, in_keys, io_out);
}

class template_captions_test : public e2e_support::composed_client_test {};

TEST_F(template_captions_test, every_template_captions_its_buttons_with_texts_not_keys) {
  lang_mgr& lang = lang_mgr::instance();
  if (!lang.did_init()) lang.init(true);
  ASSERT_FALSE(lang.get_text("CONFIRM").empty()) << "the player's language is loaded";
  const key_set keys = language_keys();
  ASSERT_GT(keys.size(), 1000u);
  std::vector<std::string> faults;
  std::string path_now;
  engine::set_diagnostic_sink([&](std::string_view in_tag, std::string_view in_text) {
    if (in_tag == "button" || in_tag == "text") faults.push_back(path_now + ": " + std::string(in_text));
  });
  // Built under a sleeping holder: the parts are looked at as built, before any wakes.
  engine::game_object* holder = engine::create_object("holder");
  holder->set_active(false);
  const std::vector<std::string> paths = engine::template_paths();
  ASSERT_GT(paths.size(), 100u);
  for (const std::string& path : paths) {
    path_now = path;
    engine::game_object* built = engine::instantiate(path, holder);
    if (built == nullptr) continue;
    std::vector<std::string> raw;
    collect_raw_keys(*built, keys, raw);
    for (const std::string& each : raw) faults.push_back(path + ": draws the key " + each);
    for (const engine::input_field* field : built->get_components_in_children<engine::input_field>(true))
      if (field->caption_text() == nullptr) faults.push_back(path + ": " + field->owner()->name() + " shows no typing");
  }
  engine::set_diagnostic_sink({});
  engine::destroy(holder);
  std::string listed;
  for (const std::string& each : faults) listed += "\n  " + each;
  EXPECT_TRUE(faults.empty()) << faults.size() << " faults:" << listed;
}

}  // namespace
