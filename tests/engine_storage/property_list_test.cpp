/*
 * Loads property lists from files and strings and compares them with Value trees built by hand.
 * Values of different types are unequal, so the comparisons check the type of an entry as well as
 * its content. Bad input shows itself as an empty container plus a log line, or, from the parser
 * itself, as false with an error text. The last tests cover conversions between Value types and
 * the reference-counted Dictionary, Array and String objects.
 */
#include <gtest/gtest.h>

#include "StorageTestSupport.h"
#include "engine/storage/Array.h"
#include "engine/storage/Dictionary.h"
#include "engine/storage/PropertyList.h"
#include "engine/storage/String.h"

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

namespace {

std::vector<std::uint8_t> bytes(std::initializer_list<int> v) {
    std::vector<std::uint8_t> out;
    for (int b : v) out.push_back(static_cast<std::uint8_t>(b));
    return out;
}

// Must match sample.plist entry for entry: the tests compare the whole map, and one also uses its
// size as the expected count.
ValueMap expectedSample() {
    ValueMap m;
    m["maxParticles"] = Value(120);
    m["negative"] = Value(-42);
    // This is 2^53 + 1, the first positive integer a double cannot hold; parsed by way of a double
    // it would come back as 9007199254740992.
    m["big"] = Value(std::int64_t{9007199254740993});
    // A real with a whole value must stay a real: an integer -1 would compare unequal.
    m["duration"] = Value(-1.0);
    m["angle"] = Value(0.85);
    m["tiny"] = Value(1.5e-7);
    m["on"] = Value(true);
    m["off"] = Value(false);
    m["textureFileName"] = Value("ButterflyCatch.png");
    m["with spaces"] = Value("  two  spaces  ");
    // Entities are expected already decoded, and the last four bytes are the UTF-8 form of the
    // single character U+1F355.
    m["entities"] = Value("Tom & Jerry <3 \"cheese\" \xF0\x9F\x8D\x95");
    m["cdata"] = Value("<not> & markup");
    m["empty"] = Value("");
    m["also empty"] = Value("");
    m["blob"] = Value::data(bytes({0, 1, 2, 3, 255}));
    m["when"] = Value::date(1709251198);  // 2024-02-29T23:59:58Z
    // The string "1" beside the integer 2 checks that types are not guessed from the text, and the
    // empty containers must survive as themselves.
    m["names"] = Value(ValueVector{Value("1"), Value(2), Value(ValueVector{}), Value(ValueMap{})});
    m["nested"] = Value(ValueMap{{"inner", Value(ValueMap{{"deep", Value("yes")}})}});
    return m;
}

class PropertyListTest : public ::testing::Test {
protected:
    test::EngineWithFolders env;
};

TEST_F(PropertyListTest, OurSampleReadsBackEqual) {
    const ValueMap got = engine::loadPropertyListDictionary(KITCHEN_STORAGE_DATA "/sample.plist");
    const ValueMap want = expectedSample();
    // The whole maps are compared first, which also catches surplus keys; the loop below then
    // names the entry that differs.
    EXPECT_EQ(Value(got), Value(want)) << Value(got).describe();
    for (const auto& [k, v] : want) {
        auto it = got.find(k);
        // Stops the test before a missing key leads to dereferencing end().
        ASSERT_NE(it, got.end()) << k;
        EXPECT_EQ(it->second, v) << k << ": " << it->second.describe();
    }
    EXPECT_EQ(got.at("when").asString(), "2024-02-29T23:59:58Z");
    EXPECT_EQ(env.log().lines().size(), 0u);
}

TEST_F(PropertyListTest, PythonPlistlibOutputReadsBackEqual) {
    // The macro is an empty string when the build found no Python, and the test is then skipped,
    // not failed.
    const std::string path = KITCHEN_PYTHON_PLIST;
    if (path.empty()) GTEST_SKIP() << "no python3 at configure time";
    std::vector<std::uint8_t> blob;
    // Gives 0, 5, 10 and so on up to 255, which is 52 bytes, with many above 127.
    for (int i = 0; i < 256; i += 5) blob.push_back(static_cast<std::uint8_t>(i));
    ValueMap want;
    want["Language"] = Value("English");
    want["Index"] = Value(13);
    // One below the smallest 32-bit integer, so it needs the 64-bit path.
    want["Negative"] = Value(std::int64_t{-2147483649});
    want["Ratio"] = Value(0.85);
    want["Third"] = Value(1.0 / 3.0);
    want["Yes"] = Value(true);
    want["No"] = Value(false);
    // The literal is split because a hex escape takes in every hex digit that follows: without the
    // break, the "c" of "che" would become part of \xBC.
    want["Unicode"] = Value("K\xC3\xBC" "che \xF0\x9F\x8D\x95 <&>");
    want["Empty"] = Value("");
    want["Bytes"] = Value::data(blob);
    want["When"] = Value::date(1000000000);
    want["List"] = Value(ValueVector{Value("a"), Value(1), Value(2.5), Value(ValueVector{}), Value(ValueMap{})});
    want["Table"] = Value(ValueMap{{"key with spaces", Value("v")}, {"nested", Value(ValueMap{{"n", Value(1)}})}});
    const ValueMap got = engine::loadPropertyListDictionary(path);
    EXPECT_EQ(Value(got), Value(want)) << Value(got).describe();
}

TEST_F(PropertyListTest, MalformedListsGiveEmptyDictionaries) {
    const char* head = "<?xml version=\"1.0\"?><plist version=\"1.0\">";
    // Most rows break one rule inside an otherwise good list. The last row is a well-formed list
    // that fails because a dictionary was asked for.
    struct Case {
        const char* what;
        std::string text;
    } cases[] = {
        {"not XML", "this is not xml"},
        {"cut short", std::string(head) + "<dict><key>a</key><string>b</str"},
        {"wrong root", "<?xml version=\"1.0\"?><dict><key>a</key><string>b</string></dict>"},
        {"no value", std::string(head) + "</plist>"},
        {"two values", std::string(head) + "<dict/><dict/></plist>"},
        {"key without value", std::string(head) + "<dict><key>a</key></dict></plist>"},
        {"value without key", std::string(head) + "<dict><string>a</string><string>b</string></dict></plist>"},
        {"bad integer", std::string(head) + "<dict><key>a</key><integer>1.5</integer></dict></plist>"},
        {"empty integer", std::string(head) + "<dict><key>a</key><integer/></dict></plist>"},
        {"bad real", std::string(head) + "<dict><key>a</key><real>fast</real></dict></plist>"},
        {"unknown element", std::string(head) + "<dict><key>a</key><float>1</float></dict></plist>"},
        {"stray text", std::string(head) + "<dict>oops<key>a</key><true/></dict></plist>"},
        {"bad base64", std::string(head) + "<dict><key>a</key><data>AA*A</data></dict></plist>"},
        {"bad date", std::string(head) + "<dict><key>a</key><date>yesterday</date></dict></plist>"},
        {"content in true", std::string(head) + "<dict><key>a</key><true>no</true></dict></plist>"},
        {"array at the top", std::string(head) + "<array><string>a</string></array></plist>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = env.assets() + "/bad.plist";
        // The same file is rewritten for each row, so the loader must read its contents anew each
        // time.
        test::writeText(path, c.text);
        env.log().clear();
        EXPECT_TRUE(engine::loadPropertyListDictionary("bad.plist").empty());
        // The log was cleared just before loading, so this counts the lines of this row alone: one
        // report per bad file, not several.
        EXPECT_EQ(env.log().lines().size(), 1u);
        EXPECT_TRUE(env.log().contains("bad.plist"));
    }
    env.log().clear();
    EXPECT_TRUE(engine::loadPropertyListDictionary("MultiLanguage.plist").empty());
    EXPECT_TRUE(env.log().contains("cannot read property list \"MultiLanguage.plist\""));
}

TEST_F(PropertyListTest, ParserReportsWhy) {
    // Starts as 1 so that the null check below proves a failed parse resets the output.
    Value v(1);
    std::string error;
    EXPECT_FALSE(engine::parsePropertyList("<plist><dict><key>k</key><integer>x</integer></dict></plist>", v, error));
    EXPECT_TRUE(v.isNull());
    EXPECT_NE(error.find("bad integer"), std::string::npos) << error;

    ASSERT_TRUE(engine::parsePropertyList("<plist><array><real>2</real><true/></array></plist>", v, error));
    // "2" inside a real element must become 2.0, since Value(2) would be unequal.
    EXPECT_EQ(v, Value(ValueVector{Value(2.0), Value(true)}));
    test::writeText(env.assets() + "/list.plist", "<plist><array><integer>7</integer></array></plist>");
    EXPECT_EQ(engine::loadPropertyListArray("list.plist"), ValueVector{Value(7)});
    // The sample is a valid list with a dictionary at its top, so asking for an array gives an
    // empty one.
    EXPECT_TRUE(engine::loadPropertyListArray(KITCHEN_STORAGE_DATA "/sample.plist").empty());
}

TEST_F(PropertyListTest, ValuesConvertWhereMeaningful) {
    EXPECT_EQ(Value("12").asInt(), 12);
    EXPECT_EQ(Value(" 2.5").asFloat(), 2.5f);
    EXPECT_EQ(Value("x").asInt(), 0);
    // Conversion to an integer cuts the fraction off and does not round.
    EXPECT_EQ(Value(2.9).asInt(), 2);
    // 1e300 lies far outside 64 bits, where a plain cast would be undefined; the conversion gives
    // 0.
    EXPECT_EQ(Value(1e300).asInt64(), 0);
    EXPECT_TRUE(Value("true").asBool());
    EXPECT_FALSE(Value("false").asBool());
    EXPECT_EQ(Value(0.85).asString(), "0.85");
    EXPECT_EQ(Value(true).asString(), "true");
    EXPECT_EQ(Value(ValueMap{}).asString(), "");
    EXPECT_NE(Value(1), Value(1.0));  // types differ

    Value deep(ValueMap{{"a", Value(ValueVector{Value(1)})}});
    Value copy = deep;
    // Changes a vector nested inside the copy; a shared inner container would show up as size 2 in
    // the original.
    copy.asValueMap()["a"].asValueVector().push_back(Value(2));
    EXPECT_EQ(deep.asValueMap().at("a").asValueVector().size(), 1u);  // copies are deep
    Value other(3);
    // Asking for a mutable vector discards the 3, so the result holds just the 4.
    other.asValueVector().push_back(Value(4));  // turns into a vector
    EXPECT_EQ(other, Value(ValueVector{Value(4)}));
}

TEST_F(PropertyListTest, EngineObjectsHoldTheirContents) {
    engine::Dictionary* dict = engine::Dictionary::createWithContentsOfFile(KITCHEN_STORAGE_DATA "/sample.plist");
    ASSERT_NE(dict, nullptr);
    engine::RefPtr<engine::Dictionary> kept(dict);  // retained beyond the pool, as the launch keeps its table
    EXPECT_EQ(dict->count(), expectedSample().size());
    EXPECT_EQ(dict->valueForKey("maxParticles").asInt(), 120);
    EXPECT_TRUE(dict->valueForKey("absent").isNull());
    engine::Dictionary* missing = engine::Dictionary::createWithContentsOfFile("MultiLanguage.plist");
    // A file that cannot be read gives an empty dictionary and not null, so callers can query it
    // without a check.
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->count(), 0u);

    engine::Array* names = engine::Array::create();
    engine::String* a = engine::String::create("Burger_1.png");
    engine::String* b = engine::String::create("%s %d");  // held as it stands
    names->addObject(a);
    names->addObject(b);
    names->addObject(nullptr);
    // Three adds but a count of two: the null was ignored.
    EXPECT_EQ(names->count(), 2u);
    EXPECT_EQ(a->referenceCount(), 2u);  // the creator's (pooled) reference and the array's
    EXPECT_STREQ(static_cast<engine::String*>(names->getObjectAtIndex(1))->getCString(), "%s %d");
    // An index past the end gives null.
    EXPECT_EQ(names->getObjectAtIndex(2), nullptr);
    EXPECT_TRUE(names->containsObject(a));
    names->removeObjectAtIndex(0);
    // Removal gives up the array's reference and leaves the pooled one, so the pointer is still
    // good to use here.
    EXPECT_EQ(a->referenceCount(), 1u);
    EXPECT_EQ(names->getLastObject(), b);
    b->setString("Burger_2.png");
    // Two separate objects are equal when their text is.
    EXPECT_TRUE(b->isEqual(engine::String::create("Burger_2.png")));
}

}  // namespace
