/*
 * Reads property lists in XML and binary form, writes them back, and feeds the reader lists that
 * are cut short or nested beyond reason. One XML text serves as the sample, and `toBinary` turns
 * it into the binary form with libplist, so the engine's reader is held against another
 * implementation. `nestedBinary` builds files byte by byte that no ordinary writer would produce.
 * Errors are matched by the file and the path of keys that they name.
 */
#include "engine/storage/PropertyList.h"

#include <plist/plist.h>

#include "engine/storage/Files.h"
#include "tests/engine/Sandbox.h"

using namespace engine;

namespace {

// Each entry is there for a reason: the comment holds a closing tag that must not count, the name
// needs unescaping and is partly not ASCII, the number is negative, and the last array is empty.
const std::string kXml = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <!-- </dict> -->
  <key>cats</key>
  <array><dict>
    <key>name</key><string>团子 &amp; co</string>
    <key>x</key><integer>-15</integer>
    <key>scale</key><real>0.5</real>
    <key>shy</key><true/>
    <key>toys</key><array/>
  </dict></array>
</dict></plist>)";

// Both the tree and the bytes belong to libplist and are freed with its own functions, the bytes
// after they have been copied into the string.
std::string toBinary(const std::string& xml) {
    plist_t root = nullptr;
    plist_from_xml(xml.data(), xml.size(), &root);
    char* bytes = nullptr;
    std::uint32_t length = 0;
    plist_to_bin(root, &bytes, &length);
    std::string binary(bytes, length);
    plist_to_bin_free(bytes);
    plist_free(root);
    return binary;
}

// The highest byte comes first: 258 in 4 bytes is shifted by 24, 16, 8 and 0 and gives 0, 0, 1, 2.
std::string bigEndian(std::uint64_t number, int size) {
    std::string bytes;
    while (size-- > 0) bytes += static_cast<char>(number >> (8 * size));
    return bytes;
}

/// A binary list of nested arrays, each of which holds the next one `width` times.
std::string nestedBinary(int depth, int width) {
    std::string bytes = "bplist00";
    std::string offsets;
    // There is one object for each level, and all entries of an array point to the same next one.
    // The file stays small while its content multiplies: depth 30 and width 10 are 31 objects that
    // unfold to 10^30 innermost arrays.
    for (int level = 0; level <= depth; ++level) {
        const int count = level < depth ? width : 0;
        offsets += bigEndian(bytes.size(), 4);
        // The marker of an array has its count in the low four bits. The value 15 there would
        // announce a separate length, so `width` must stay below 15.
        bytes += static_cast<char>(0xA0 + count);
        for (int i = 0; i < count; ++i) bytes += bigEndian(level + 1, 4);
    }
    // The trailer: 0x0404 in 8 bytes ends in two fours, the sizes of an offset and of a reference,
    // as written above. Then come the number of objects, the index of the outermost one, and where
    // the offsets begin, which is right after the objects.
    return bytes + offsets + bigEndian(0x0404, 8) + bigEndian(depth + 1, 8) + bigEndian(0, 8) +
           bigEndian(bytes.size(), 8);
}

std::string repeated(const std::string& text, int times) {
    std::string all;
    while (times-- > 0) all += text;
    return all;
}

}  // namespace

using PropertyList = Sandbox;

TEST_F(PropertyList, ReadsTheSameFromXmlBinaryAndItsOwnWriting) {
    putAsset("xml.plist", kXml);
    putAsset("binary.plist", toBinary(kXml));
    const std::string written = files::writablePath() + "written.plist";
    ASSERT_TRUE(writeValueMap(readValueMap("xml.plist"), written));

    for (const std::string name : {"xml.plist", "binary.plist", written.c_str()}) {
        SCOPED_TRACE(name);
        const ValueMap cat = readValueMap(name).at("cats").asVector()[0].asMap();
        EXPECT_EQ(cat.at("name").asString(), "团子 & co");
        EXPECT_EQ(cat.at("x").asInt(), -15);
        EXPECT_EQ(cat.at("scale").asFloat(), 0.5f);
        EXPECT_TRUE(cat.at("shy").asBool());
        EXPECT_TRUE(cat.at("toys").asVector().empty());
    }
}

TEST_F(PropertyList, ErrorsNameTheFileAndTheKey) {
    putAsset("a.plist", kXml);
    // The values outlive the map that they came from, and their errors still name the file and the
    // way to them.
    const ValueVector cats = readValueMap("a.plist").at("cats").asVector();

    EXPECT_THAT([&] { cats[0].asMap().at("id"); }, ThrowsDataError("a.plist/cats/0: the key \"id\""));
    EXPECT_THAT([&] { cats[0].asMap().at("name").asMap(); }, ThrowsDataError("a.plist/cats/0/name"));
    EXPECT_THAT([&] { cats[1]; }, ThrowsDataError("a.plist/cats: item 1"));
    EXPECT_THAT([] { readValueVector("a.plist"); }, ThrowsDataError("a.plist"));
    EXPECT_THAT([] { readValueMap("b.plist"); }, ThrowsDataError("b.plist"));
}

TEST_F(PropertyList, ATruncatedFileIsNeverTakenForAWholeOne) {
    // The XML is taken without its last tag, so that every prefix is truly incomplete; one that
    // lacked only trailing characters after the tag would be a whole list. The binary form has its
    // trailer at the end, so any cut destroys it.
    for (const std::string& whole : {kXml.substr(0, kXml.rfind("</plist>")), toBinary(kXml)}) {
        for (std::size_t length = 0; length < whole.size(); length += 3) {
            putAsset("cut.plist", whole.substr(0, length));
            EXPECT_THAT([] { readValueMap("cut.plist"); }, ThrowsDataError("cut.plist")) << length;
        }
    }
}

TEST_F(PropertyList, EndlessNestingIsRefused) {
    // Shows that the builder's files are well formed, so the refusals below are due to the nesting
    // and not to a mistake in the bytes.
    putAsset("fine.plist", nestedBinary(5, 2));
    EXPECT_EQ(readValueVector("fine.plist").size(), 2u);

    constexpr int kDeep = 300'000;
    // Apart from plain depth, these cases aim at shortcuts in counting it. A closing tag inside a
    // comment and a "/>" inside an attribute would make the nesting look balanced to a search for
    // text. The last one is only 30 deep but far too large once unfolded. A reader that recursed
    // through 300,000 levels could run out of stack.
    for (const std::string& bytes : {
             "<plist>" + repeated("<array>", kDeep) + repeated("</array>", kDeep) + "</plist>",
             "<plist>" + repeated("<array><!-- </array> -->", kDeep),
             "<plist>" + repeated("<array a=\"/>\">", kDeep),
             nestedBinary(kDeep, 1),
             nestedBinary(30, 10),
         }) {
        putAsset("deep.plist", bytes);
        EXPECT_THAT([] { readValueVector("deep.plist"); }, ThrowsDataError("deep.plist"));
    }
}

TEST_F(PropertyList, AReadAheadGivesWhatAReadGivesOnce) {
    putAsset("a.plist", toBinary(kXml));
    putAsset("cut.plist", kXml.substr(0, kXml.size() / 2));
    // Two of these cannot succeed. `readAhead` itself reports nothing; the error comes from the
    // later `readValueMap`, with the same words as a direct read.
    for (const char* name : {"a.plist", "cut.plist", "none.plist"}) readAhead(name);

    const ValueMap cat = readValueMap("a.plist").at("cats").asVector()[0].asMap();
    EXPECT_EQ(cat.at("name").asString(), "团子 & co");
    // Named as the reader named it, not by where the worker found it.
    EXPECT_THAT([&] { cat.at("id"); },
                testing::ThrowsMessage<DataError>(testing::StartsWith("a.plist/cats/0: the key \"id\"")));
    EXPECT_THAT([] { readValueMap("cut.plist"); }, ThrowsDataError("cut.plist: not a valid property list"));
    EXPECT_THAT([] { readValueMap("none.plist"); }, ThrowsDataError("none.plist: no such file"));

    // Taken by the first reader: the next one reads the file as it is then.
    putAsset("a.plist", "<plist><dict/></plist>");
    EXPECT_TRUE(readValueMap("a.plist").empty());
}
