/*
 * Checks the text tables of the languages against one key list and against English. Each builder
 * is a plain function returning a table, so the tests call it afresh wherever they need the texts
 * and share nothing but the constant lists at the top. The later tests cover the way from a
 * language code to a builder: the code becomes a function name, the name is looked up, and the
 * builder found is run and logged. Adding a key or a language means changing the lists here as
 * well.
 */
#include "core/text/strings/string_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/text/strings/string_builders.h"
#include "engine/log.h"

namespace {

// The full key set every shown language carries.
const std::set<std::string> kAllKeys = {
    "label_back", "label_exit", "label_start", "label_restart", "label_continue", "label_retreat",
    "label_fight", "label_settings", "label_sound", "label_music", "label_tutorial",
    "label_statistics", "label_blood", "label_pause", "label_combo", "label_yes", "label_no",
    "label_cancel", "label_confirm",
    "mode_classic", "mode_1hp", "mode_100wolves",
    "lock_total_kills", "lock_items_caught", "lock_best_combo", "lock_total_hits",
    "info_loading_hooves", "info_loading_warming", "info_controls", "info_1hp",
    "info_family_safe_on", "info_family_safe_off", "info_cta_1", "info_cta_2", "info_cta_3",
    "info_cta_4", "info_cta_5", "info_tap_anything", "info_exit", "info_are_you_sure_exit",
    "stat_heads_off", "stat_items_caught", "stat_projectiles_dodged", "stat_projectile_kills",
    "stat_weapon_kills", "stat_best_combo", "stat_hits", "stat_strikes", "stat_deaths",
    "stat_total_kills", "stat_fight_time", "stat_kills",
    "ach_50_kill_fight", "ach_100_kill_fight", "ach_150_kill_fight", "ach_200_kill_fight",
    "ach_impaler", "ach_wolf_hug", "ach_fashion_police", "ach_dorvish", "ach_25_1hp_kills",
    "ach_50_1hp_kills", "ach_50_city_kills", "ach_100_city_kills", "ach_rocket_bender",
    "ach_wig_kill", "ach_pokeball_kill", "ach_skateboard_kill", "ach_shield_knock",
    "ach_wrecking_ball", "ach_lighting_up", "ach_1000_total_kills",
    "chat_taunt_1", "chat_taunt_2", "chat_taunt_3",
    "tip_easy_1", "tip_easy_2", "tip_easy_3", "tip_easy_4", "tip_medium_1", "tip_medium_2",
    "tip_medium_3", "tip_score_50", "tip_score_100", "tip_score_200", "tip_one_more_time",
    "tip_more_kills",
    "level_forest", "level_city", "level_ship",
};

// Pairs a builder with its code. The code is there for the failure messages, since the loops below
// run over several languages within one test.
struct Language {
  const char* code;
  StringBuilder build;
};
// Lithuanian is left out because its builder yields an empty table, which would fail the key
// comparison. It is checked separately.
const Language kLanguages[] = {{"en", &StringsEN}, {"pt", &StringsPT}, {"es", &StringsES},
                               {"de", &StringsDE}, {"fr", &StringsFR}, {"it", &StringsIT},
                               {"ar", &StringsAR}};

// Collecting the keys into a set makes the comparison independent of the order in which the table
// holds them.
std::set<std::string> KeysOf(const StringTable& table) {
  std::set<std::string> keys;
  for (const auto& entry : table) keys.insert(entry.first);
  return keys;
}

TEST(StringTables, EveryLanguageHasTheSameNinetyKeys) {
  // A set silently drops duplicates, so this count catches a key typed twice in the list above: 90
  // entries with one repeated would leave 89.
  ASSERT_EQ(kAllKeys.size(), 90u);
  for (const Language& language : kLanguages) {
    // Equality works in both directions: a language fails for a key it lacks and for one it has in
    // excess.
    EXPECT_EQ(KeysOf(language.build()), kAllKeys) << language.code;
  }
  // A language may have a builder and no texts. Lookups then fall back to English, so empty is the
  // expected state here, not an error.
  EXPECT_TRUE(StringsLT().empty());
}

TEST(StringTables, TextsAreSingleNonEmptyLinesWithTheEnglishPlaceholders) {
  const StringTable english = StringsEN();
  for (const Language& language : kLanguages) {
    for (const auto& [key, text] : language.build()) {
      EXPECT_FALSE(text.empty()) << language.code << " " << key;
      // '#' is the mark that becomes a line break when tables are merged for use, so a text
      // holding either it or a real newline would be shown on several lines.
      EXPECT_EQ(text.find_first_of("#\n"), std::string::npos) << language.code << " " << key;
      // `at` throws on an unknown key, so a key that English lacks ends the test here instead of
      // being compared with an empty text.
      const auto& englishText = english.at(key);
      // Only the number of marks is compared, as word order differs between languages: "% Hit
      // Combo" and "Combo à % de coups" both have one. A translation with too few would drop an
      // argument, and one with too many would show a bare %.
      EXPECT_EQ(std::count(text.begin(), text.end(), '%'),
                std::count(englishText.begin(), englishText.end(), '%'))
          << language.code << " " << key;
    }
  }
}

TEST(StringTables, GivenTextsStandAsWritten) {
  // Texts are compared byte for byte, so the trailing space of "Hits " and the accents count too.
  struct Case { StringBuilder build; const char* key; const char* text; };
  const Case cases[] = {
      {&StringsEN, "label_combo", "% Hit Combo"},
      {&StringsEN, "stat_hits", "Hits "},
      {&StringsEN, "mode_1hp", "Sudden Death"},
      {&StringsEN, "info_family_safe_on", "Turned off blood"},
      {&StringsEN, "info_family_safe_off", "Turned on blood"},
      {&StringsEN, "info_controls", "Tap the screen to strike. Swipe up and down to jump and duck."},
      {&StringsEN, "tip_score_100", "Great score! Next stop: 200!"},
      {&StringsEN, "info_exit", "Are you sure you want to exit?"},
      {&StringsDE, "label_combo", "% Hit Combo"},
      {&StringsDE, "ach_dorvish", "Dorvish"},
      {&StringsES, "label_combo", "% de golpes en combo"},
      {&StringsES, "label_tutorial", "Tutorial"},
      {&StringsPT, "label_combo", "% de Golpes no Combo"},
      {&StringsPT, "ach_dorvish", "Dorvish"},
      {&StringsFR, "label_combo", "Combo à % de coups"},
      {&StringsFR, "label_pause", "Pause"},
      {&StringsIT, "label_combo", "Combo % colpi"},
      {&StringsIT, "ach_rocket_bender", "Rocket Bender"},
      // The Arabic words are kept; the count is added so the combo counter shows it.
      {&StringsAR, "label_combo", "نسبة مزيج الضربات %"},
  };
  // Each row builds its whole table again, which keeps the rows independent of one another.
  for (const Case& c : cases) EXPECT_EQ(c.build().at(c.key), c.text) << c.key;
}

TEST(StringTables, OnlyTheNamedRowsMatchEnglish) {
  // Lists the keys whose text may equal the English one, such as names and words shared by both
  // languages. Other matches suggest a row that was left untranslated.
  struct Case { StringBuilder build; const char* code; std::set<std::string> sameAsEnglish; };
  const Case cases[] = {
      {&StringsIT, "it", {"label_tutorial", "ach_dorvish", "ach_rocket_bender", "label_no"}},
      {&StringsES, "es", {"label_tutorial", "ach_dorvish", "label_yes", "label_no"}},
      {&StringsPT, "pt", {"label_tutorial", "ach_dorvish"}},
      {&StringsFR, "fr", {"ach_fashion_police", "ach_dorvish", "ach_rocket_bender", "label_pause"}},
      {&StringsDE, "de", {"label_start", "label_tutorial", "ach_50_kill_fight", "ach_100_kill_fight",
                          "ach_150_kill_fight", "ach_200_kill_fight", "ach_dorvish", "ach_25_1hp_kills",
                          "ach_50_city_kills", "ach_rocket_bender", "ach_skateboard_kill",
                          "ach_shield_knock", "label_pause", "label_combo"}},
      {&StringsAR, "ar", {}},
  };
  const StringTable english = StringsEN();
  for (const Case& c : cases) {
    std::set<std::string> same;
    for (const auto& [key, text] : c.build()) {
      // Both tables are known to have the same keys, so `at` finds its entry. The comparison is
      // exact: a text differing from English by a single space counts as translated.
      if (english.at(key) == text) same.insert(key);
    }
    // The whole set is compared, so a listed row that later gets its own wording fails as well,
    // and the list has to be updated with it.
    EXPECT_EQ(same, c.sameAsEnglish) << c.code;
  }
}

TEST(StringTables, ArabicIsWrittenInArabicScript) {
  for (const auto& [key, text] : StringsAR()) {
    std::string latin;
    // Collects ASCII letters and nothing else, so digits, spaces, punctuation and the % mark may
    // appear freely in an Arabic text.
    for (char c : text) {
      if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) latin += c;
    }
    // These two titles keep the Latin abbreviation, and the collected letters must then be exactly
    // "HP", in that order and with no others.
    const bool hpTitle = key == "ach_25_1hp_kills" || key == "ach_50_1hp_kills";
    EXPECT_EQ(latin, hpTitle ? "HP" : "") << key;
    // Letters of the Arabic block start with these UTF-8 lead bytes.
    const bool hasArabic = std::any_of(text.begin(), text.end(), [](char c) {
      // Plain char may be signed, in which case 0xD8 would be negative and never reach the lower
      // bound, so the byte is made unsigned first. In UTF-8 the lead bytes 0xD8 to 0xDB cover
      // U+0600 to U+06FF.
      const auto byte = static_cast<unsigned char>(c);
      return byte >= 0xD8 && byte <= 0xDB;
    });
    EXPECT_TRUE(hasArabic) << key;
  }
}

TEST(StringTables, EachCallBuildsAnIndependentTable) {
  // Changes one entry and removes another in the first table. If the builder handed out shared
  // storage, the second call would show both changes.
  StringTable first = StringsFR();
  first["label_back"] = "changed";
  first.erase("label_exit");
  const StringTable second = StringsFR();
  EXPECT_EQ(second.at("label_back"), "Retour");
  EXPECT_EQ(second.count("label_exit"), 1u);
}

// The name is "Strings" plus the code in capitals, so "Pt" and "pt" reach the same builder. A name
// can be formed for any code, even "ja" or an empty one, but the lookup then gives nullptr, which
// a caller has to check before calling it.
TEST(StringBuilders, FoundByNameFromTheLanguageCode) {
  struct Case { const char* code; const char* name; StringBuilder build; };
  for (const Case& c : {Case{"en", "StringsEN", &StringsEN}, Case{"pt", "StringsPT", &StringsPT},
                        Case{"es", "StringsES", &StringsES}, Case{"de", "StringsDE", &StringsDE},
                        Case{"fr", "StringsFR", &StringsFR}, Case{"it", "StringsIT", &StringsIT},
                        Case{"ar", "StringsAR", &StringsAR}, Case{"lt", "StringsLT", &StringsLT},
                        Case{"Pt", "StringsPT", &StringsPT}, Case{"ja", "StringsJA", nullptr},
                        Case{"", "Strings", nullptr}}) {
    EXPECT_EQ(StringBuilderName(c.code), c.name);
    EXPECT_EQ(FindStringBuilder(c.name), c.build) << c.name;
  }
  // The name is matched exactly.
  EXPECT_EQ(FindStringBuilder("stringsen"), nullptr);
}

TEST(StringBuilders, ReadStringsRunsTheBuilderAndLogsIt) {
  std::vector<std::string> lines;
  // The sink writes into the local `lines`, so the previous one must be put back before this test
  // ends, or later logging would write to a dead vector.
  auto previous = eng::SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
  const auto german = TranslationReadStrings("de");
  const auto japanese = TranslationReadStrings("ja");
  // Restored ahead of the assertions, because a failing ASSERT returns from the test at once and
  // would skip it.
  eng::SetLogSink(previous);

  // Has to be an ASSERT: the next line reads through the optional, which is undefined when it is
  // empty.
  ASSERT_TRUE(german.has_value());
  EXPECT_EQ(german->at("label_back"), "Zurück");
  EXPECT_FALSE(japanese.has_value());
  // The first line is logged for the name asked for, found or not, and the second follows once a
  // table was read. German therefore leaves two lines and Japanese one.
  EXPECT_EQ(lines, (std::vector<std::string>{"SCRIPT: StringsDE", "TranslationReadStrings from script: StringsDE",
                                             "SCRIPT: StringsJA"}));
}

}  // namespace
