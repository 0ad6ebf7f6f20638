#include "core/json/json_util.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/json/serialization_dictionary.h"
#include "core/json/serialization_list.h"
#include "core/tools/sdk_tools_cipher.h"
#include "support/runtime_fixture.h"

namespace json_test {

struct Item {
  int ID = 0;
  std::string Name = "none";
  std::vector<int> Parts;
  std::optional<std::string> Note;
  bool Open = true;
  double Ratio = 0.5;
};
ZK_JSON_RECORD(Item, ID, Name, Parts, Note, Open, Ratio)

struct Zebra {
  int z = 1;
  int a = 2;
  int m = 3;
};
ZK_JSON_RECORD(Zebra, z, a, m)

class Hidden {
 public:
  int visible() const { return secret_; }
  void set(int v) { secret_ = v; }

 private:
  int secret_ = 7;
  ZK_JSON_RECORD_INTRUSIVE(Hidden, secret_)
};

}  // namespace json_test

namespace {

using json_test::Item;
using Zelkor::Core::JsonUtil;

class JsonUtilTest : public testing_support::RuntimeTest {};

TEST_F(JsonUtilTest, MembersAreWrittenInDeclarationOrderCompactly) {
  EXPECT_EQ(JsonUtil::ToJson(json_test::Zebra{}), R"({"z":1,"a":2,"m":3})");
  Item item;
  item.ID = 4;
  item.Parts = {1, 2};
  EXPECT_EQ(JsonUtil::ToJson(item),
            R"({"ID":4,"Name":"none","Parts":[1,2],"Note":null,"Open":true,"Ratio":0.5})");
}

TEST_F(JsonUtilTest, PrettyPrintIndentsUnlessForcedFlat) {
  json_test::Zebra z;
  EXPECT_EQ(JsonUtil::ToJson(z, true), "{\n    \"z\": 1,\n    \"a\": 2,\n    \"m\": 3\n}");
  EXPECT_EQ(JsonUtil::ToJson(z, true, "", true), R"({"z":1,"a":2,"m":3})");
}

TEST_F(JsonUtilTest, RoundTripGivesAnEqualRecord) {
  Item item;
  item.ID = 9;
  item.Name = "钥匙";
  item.Parts = {3};
  item.Note = "under the mat";
  item.Open = false;
  auto back = JsonUtil::FromJson<Item>(JsonUtil::ToJson(item));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->ID, 9);
  EXPECT_EQ(back->Name, "钥匙");
  EXPECT_EQ(back->Parts, std::vector<int>{3});
  EXPECT_EQ(back->Note, "under the mat");
  EXPECT_FALSE(back->Open);
}

TEST_F(JsonUtilTest, MissingMembersKeepDefaultsAndUnknownOnesAreIgnored) {
  auto item = JsonUtil::FromJson<Item>(R"({"ID":3,"Extra":{"deep":[1]},"Name":null})");
  ASSERT_TRUE(item);
  EXPECT_EQ(item->ID, 3);
  EXPECT_EQ(item->Name, "none");  // null for a text keeps the default
  EXPECT_TRUE(item->Open);
  EXPECT_FALSE(item->Note);
}

TEST_F(JsonUtilTest, PrivateFieldsMapThroughTheIntrusiveForm) {
  json_test::Hidden h;
  h.set(11);
  EXPECT_EQ(JsonUtil::ToJson(h), R"({"secret_":11})");
  auto back = JsonUtil::FromJson<json_test::Hidden>(R"({"secret_":12})");
  ASSERT_TRUE(back);
  EXPECT_EQ(back->visible(), 12);
}

struct BadText {
  const char* what;
  const char* text;
};

class JsonUtilBadTextTest : public JsonUtilTest, public testing::WithParamInterface<BadText> {};

TEST_P(JsonUtilBadTextTest, GivesNoRecordWithALogLineNamingTheFile) {
  auto item = JsonUtil::FromJson<Item>(GetParam().text, "clues.json");
  EXPECT_FALSE(item) << GetParam().what;
  EXPECT_EQ(CountLogs("clues.json-----json字符串序列化为对象 异常-----"), 1) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Cases, JsonUtilBadTextTest,
                         testing::Values(BadText{"truncated", R"({"ID":)"},
                                         BadText{"not an object", "[1,2]"},
                                         BadText{"wrong member type", R"({"ID":"four"})"},
                                         BadText{"garbage", "not json at all"},
                                         BadText{"null", "null"}));

constexpr const char* kKey = "0123456789abcdef";

TEST_F(JsonUtilTest, WithAKeyPlainJsonPassesThroughAndCipherTextIsRead) {
  auto plain = JsonUtil::FromJson<Item>("{}", "f", kKey);
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->Name, "none");
  Item item;
  item.ID = 42;
  item.Note = "kept";
  auto cipher = Z_SDK::Tools::AesEncrypt(JsonUtil::ToJson(item), kKey);
  ASSERT_TRUE(cipher);
  auto back = JsonUtil::FromJson<Item>(*cipher, "f", kKey);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->ID, 42);
  EXPECT_EQ(back->Note, "kept");
}

TEST_F(JsonUtilTest, CipherTextUnderAnotherKeyOrBadBase64GivesNothing) {
  auto cipher = Z_SDK::Tools::AesEncrypt(R"({"ID":1})", kKey);
  ASSERT_TRUE(cipher);
  EXPECT_FALSE(JsonUtil::FromJson<Item>(*cipher, "user.data", "fedcba9876543210"));
  EXPECT_FALSE(JsonUtil::FromJson<Item>("@@not base64@@", "user.data", kKey));
  EXPECT_FALSE(JsonUtil::FromJson<Item>(*cipher, "user.data"));  // no key: not JSON
  EXPECT_EQ(CountLogs("user.data-----json字符串序列化为对象 异常-----"), 3);
}

TEST_F(JsonUtilTest, EmptyTextWarnsAndGivesNothing) {
  EXPECT_FALSE(JsonUtil::FromJson<Item>(""));
  EXPECT_EQ(CountLogs(engine::LogType::Warning, "--------JsonUtil.FormJson json string is NULL--------"), 1);
}

TEST_F(JsonUtilTest, MissingObjectWarnsAndGivesEmptyText) {
  const Item* none = nullptr;
  EXPECT_EQ(JsonUtil::ToJson(none), "");
  Item* also_none = nullptr;
  EXPECT_EQ(JsonUtil::ToJson(also_none), "");
  Item item;
  Item* some = &item;
  EXPECT_EQ(JsonUtil::ToJson(some), JsonUtil::ToJson(item));
  EXPECT_EQ(JsonUtil::ToJson(std::optional<Item>()), "");
  EXPECT_EQ(CountLogs(engine::LogType::Warning, "--------JsonUtil.ToJson object is NULL--------"), 3);
}

TEST_F(JsonUtilTest, WriterFailureGivesEmptyTextNamingTheFile) {
  Item item;
  item.Name = "\xff\xfe";  // not UTF-8
  EXPECT_EQ(JsonUtil::ToJson(item, false, "save.json"), "");
  EXPECT_EQ(CountLogs("[save.json]--对象转成json字符串 异常--"), 1);
}

TEST_F(JsonUtilTest, SerializationDictionaryForm) {
  std::map<std::string, std::string> pairs{{"a", "1"}, {"b", "2"}};
  SerializationDictionary<std::string, std::string> dict(pairs);
  EXPECT_EQ(JsonUtil::ToJson(dict), R"({"keys":["a","b"],"values":["1","2"]})");
}

struct DictCase {
  const char* text;
  std::map<std::string, std::string> expected;
};

class SerializationDictionaryReadTest : public JsonUtilTest, public testing::WithParamInterface<DictCase> {};

TEST_P(SerializationDictionaryReadTest, PairsUpToTheShorterList) {
  auto dict = JsonUtil::FromJson<SerializationDictionary<std::string, std::string>>(GetParam().text);
  ASSERT_TRUE(dict) << GetParam().text;
  EXPECT_EQ(dict->ToDictionary(), GetParam().expected) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SerializationDictionaryReadTest,
    testing::Values(DictCase{R"({"keys":["a","b","c"],"values":["1"]})", {{"a", "1"}}},
                    DictCase{R"({"keys":["a"],"values":["1","2","3"]})", {{"a", "1"}}},
                    DictCase{R"({"keys":[],"values":[]})", {}},
                    DictCase{R"({})", {}},
                    DictCase{R"({"keys":["a","a"],"values":["1","2"]})", {{"a", "1"}}}));

TEST_F(JsonUtilTest, SerializationListForm) {
  SerializationList<json_test::Zebra> list({json_test::Zebra{}, json_test::Zebra{5, 6, 7}});
  const std::string text = JsonUtil::ToJson(list);
  EXPECT_EQ(text, R"({"target":[{"z":1,"a":2,"m":3},{"z":5,"a":6,"m":7}]})");
  auto back = JsonUtil::FromJson<SerializationList<json_test::Zebra>>(text);
  ASSERT_TRUE(back);
  ASSERT_EQ(back->ToList().size(), 2u);
  EXPECT_EQ(back->ToList()[1].m, 7);
}

}  // namespace
