/*
 * Decodes JSON texts and checks the resulting tree, or the error that comes instead. Lookups on
 * the tree never fail: a missing key, a bad index or a value of another type gives null or the
 * caller's fallback, so calls can be chained without checks. Broken input must come back as an
 * error with a null value and without an exception. As a valid document can also be null, ok() is
 * what tells the two apart.
 */
#include "engine/services/json_value.h"

#include <gtest/gtest.h>

namespace {

using Type = eng::JsonValue::Type;

TEST(JsonDecode, ADocumentBecomesATreeWithTypedLookups) {
  auto result = eng::JsonDecode(R"({"name": "Kelb", "rank": 3, "score": -2.5e1, "big": 18446744073709551615,
                                    "friend": true, "none": null, "rows": [{"id": 1}, {"id": 2}], "name2": "\u00e9"})");
  ASSERT_TRUE(result.ok()) << result.error;
  const eng::JsonValue& doc = result.value;
  EXPECT_EQ(doc.GetType(), Type::Object);
  EXPECT_EQ(doc.Size(), 8u);
  EXPECT_EQ(doc["name"].AsString(), "Kelb");
  EXPECT_EQ(doc["rank"].AsNumber(), 3);
  EXPECT_EQ(doc["score"].AsNumber(), -25);
  // This integer is 2^64 - 1, which a double cannot hold. Both sides round to 2^64, so the
  // comparison still holds.
  EXPECT_EQ(doc["big"].AsNumber(), 18446744073709551615.0);
  EXPECT_TRUE(doc["friend"].AsBool());
  EXPECT_TRUE(doc.Has("none"));
  EXPECT_TRUE(doc["none"].IsNull());
  EXPECT_EQ(doc["rows"].Size(), 2u);
  EXPECT_EQ(doc["rows"][1]["id"].AsNumber(), 2);
  EXPECT_EQ(doc["name2"].AsString(), "é");
  EXPECT_EQ(doc.Members().front().first, "name") << "members keep document order";
}

TEST(JsonDecode, MissingKeysIndexesAndOtherTypesGiveNullOrTheFallback) {
  auto result = eng::JsonDecode(R"({"list": [1], "text": "7"})");
  ASSERT_TRUE(result.ok());
  const eng::JsonValue& doc = result.value;
  EXPECT_TRUE(doc["missing"].IsNull());
  // A failed lookup gives a null that can be indexed again, so a long path needs only one check at
  // its end.
  EXPECT_TRUE(doc["missing"]["deeper"][3].IsNull());
  EXPECT_TRUE(doc["list"][1].IsNull());
  EXPECT_TRUE(doc[0].IsNull()) << "an object has no index";
  EXPECT_TRUE(doc["list"]["key"].IsNull()) << "an array has no keys";
  // The text "7" is not converted: a string asked for a number gives the fallback.
  EXPECT_EQ(doc["text"].AsNumber(-1), -1);
  EXPECT_EQ(doc["list"].AsString("none"), "none");
  EXPECT_FALSE(doc["text"].AsBool());
  EXPECT_EQ(doc["missing"].Size(), 0u);
}

TEST(JsonDecode, ARepeatedKeyKeepsItsLastValue) {
  auto result = eng::JsonDecode(R"({"a": 1, "b": 2, "a": 3})");
  ASSERT_TRUE(result.ok());
  EXPECT_EQ(result.value.Size(), 2u);
  EXPECT_EQ(result.value["a"].AsNumber(), 3);
}

TEST(JsonDecode, ManyKeysKeepDocumentOrderAndRepeatsKeepTheirFirstPlace) {
  // Objects nested in an object of many keys, each repeating its first key at the end.
  constexpr int kKeys = 5000;
  std::string text = "{";
  // Each inner object repeats x, so its last value i must win while x stays in front of y. The
  // comma that ends every piece is followed by one more k0.
  for (int i = 0; i < kKeys; ++i) text += "\"k" + std::to_string(i) + "\":{\"x\":1,\"y\":2,\"x\":" + std::to_string(i) + "},";
  text += "\"k0\":{\"x\":-1}}";
  auto result = eng::JsonDecode(text);
  ASSERT_TRUE(result.ok()) << result.error;
  const auto& members = result.value.Members();
  ASSERT_EQ(members.size(), static_cast<std::size_t>(kKeys));
  for (int i = 0; i < kKeys; ++i) {
    ASSERT_EQ(members[i].first, "k" + std::to_string(i));
    // k0 is left out because the last member replaced it; its x is -1, as checked after the loop.
    if (i > 0) {
      EXPECT_EQ(members[i].second["x"].AsNumber(), i);
    }
    EXPECT_EQ(members[i].second.Members().front().first, "x");
  }
  EXPECT_EQ(result.value["k0"]["x"].AsNumber(), -1);
  EXPECT_FALSE(result.value["k0"].Has("y")) << "the repeat replaced the whole value";
}

TEST(JsonDecode, ScalarsAtTheTop) {
  EXPECT_EQ(eng::JsonDecode("42").value.AsNumber(), 42);
  EXPECT_EQ(eng::JsonDecode("\"x\"").value.AsString(), "x");
  EXPECT_TRUE(eng::JsonDecode("null").ok());
  EXPECT_TRUE(eng::JsonDecode("null").value.IsNull());
  EXPECT_EQ(eng::JsonDecode(" [] ").value.GetType(), Type::Array);
}

TEST(JsonDecode, BadInputIsAnErrorValueNeverAnException) {
  // The inputs cover cut-off text, stray commas, a leading zero, invalid UTF-8, text after the
  // document, comments, and 10000 open brackets, which must not exhaust the stack. The last string
  // is built with its length, since the NUL would otherwise end it after "[1".
  const std::string cases[] = {
      "",
      "{",
      "{\"a\": }",
      "[1, 2,]",
      "{\"a\" 1}",
      "nul",
      "01",
      "\"unterminated",
      "\"bad \xff utf8\"",
      "{\"a\": 1} trailing",
      "// comment\n{}",
      "NaN",
      std::string(10000, '['),
      std::string("[1\0]", 4),
  };
  for (const auto& text : cases) {
    eng::JsonResult result;
    EXPECT_NO_THROW(result = eng::JsonDecode(text)) << text.substr(0, 40);
    EXPECT_FALSE(result.ok()) << text.substr(0, 40);
    EXPECT_TRUE(result.value.IsNull()) << text.substr(0, 40);
  }
}

TEST(JsonDecode, NestingUpToTheLimitIsFine) {
  // The limit is inclusive: exactly eng::kJsonMaxDepth nested arrays decode, and one more pair of
  // brackets is refused.
  std::string deep = std::string(eng::kJsonMaxDepth, '[') + std::string(eng::kJsonMaxDepth, ']');
  EXPECT_TRUE(eng::JsonDecode(deep).ok());
  std::string deeper = "[" + deep + "]";
  EXPECT_FALSE(eng::JsonDecode(deeper).ok());
}

}  // namespace
