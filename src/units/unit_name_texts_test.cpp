// Every packaged hero, soldier and monster row names a text that both
// languages hold: a missing one shows an empty name on the overviews, the
// album and the enemy lists.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "engine/text_resource.h"
#include "frame/json_helper.h"

namespace {

// The "i" keys of a language file.
std::set<std::string> keys_of(std::string_view in_path) {
  std::set<std::string> out;
  const auto text = engine::load_text_resource(in_path);
  if (!text) return out;
  rapidjson::Document doc;
  const rapidjson::Value* rows = json_detail::parse_infos(doc, *text, nullptr);
  if (rows == nullptr) return out;
  for (const rapidjson::Value& row : rows->GetArray())
    if (row.IsObject() && row.HasMember("i") && row["i"].IsString()) out.insert(row["i"].GetString());
  return out;
}

TEST(unit_name_texts_test, every_packaged_unit_name_has_a_text_in_each_language) {
  for (const std::string_view lang : {"lang/lang_eng", "lang/lang_kr"}) {
    const std::set<std::string> keys = keys_of(lang);
    ASSERT_FALSE(keys.empty()) << lang;
    for (const std::string_view table : {"data/hero", "data/soldier", "data/monster"}) {
      SCOPED_TRACE(std::string(table) + " in " + std::string(lang));
      const auto text = engine::load_text_resource(table);
      ASSERT_TRUE(text);
      rapidjson::Document doc;
      const rapidjson::Value* rows = json_detail::parse_infos(doc, *text, nullptr);
      ASSERT_NE(rows, nullptr);
      std::string missing;
      for (const rapidjson::Value& row : rows->GetArray())
        if (row.IsObject() && (!row.HasMember("n") || !row["n"].IsString() || !keys.contains(row["n"].GetString())))
          missing += " " + std::to_string(row.HasMember("i") ? row["i"].GetInt() : -1);
      EXPECT_EQ(missing, "") << "rows without a name text";
    }
  }
}

}  // namespace
