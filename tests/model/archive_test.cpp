// The archive encodings byte for byte: scalars, the three string forms, the
// two count forms, and the object tags with their shared numbering; then
// every malformed input the reader must refuse, from memory and from a
// source read a piece at a time.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "archive_reader.h"
#include "archive_writer.h"
#include "bytes.h"

namespace quillet::model {
namespace {

using testing::ByteBuilder;
using testing::Bytes;

// Each scalar is written in little-endian order with no gap before the next one. The short -2 is
// 0xFFFE in two's complement and comes out as FE FF. The float 1.5 is the IEEE single 0x3FC00000,
// which comes out as 00 00 C0 3F.
TEST(ArchiveScalars, LittleEndianWithoutPadding) {
    ArchiveWriter w;
    w.writeByte(0xAB);
    w.writeWord(0x1234);
    w.writeShort(-2);
    w.writeDword(0x89ABCDEF);
    w.writeLong(-1);
    w.writeFloat(1.5f);
    const Bytes expected = {0xAB,                    // byte
                            0x34, 0x12,              // word
                            0xFE, 0xFF,              // short -2
                            0xEF, 0xCD, 0xAB, 0x89,  // double word
                            0xFF, 0xFF, 0xFF, 0xFF,  // long -1
                            0x00, 0x00, 0xC0, 0x3F}; // float 1.5
    EXPECT_EQ(w.bytes(), expected);

    // Reading the same 17 bytes back in the same order must give each value and leave nothing
    // unread, so reader and writer agree on every width as well as on the order.
    ArchiveReader r(expected);
    EXPECT_EQ(r.readByte(), 0xAB);
    EXPECT_EQ(r.readWord(), 0x1234);
    EXPECT_EQ(r.readShort(), -2);
    EXPECT_EQ(r.readDword(), 0x89ABCDEFu);
    EXPECT_EQ(r.readLong(), -1);
    EXPECT_EQ(r.readFloat(), 1.5f);
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(r.remaining(), 0u);
}

struct StringForm {
    // Number of characters written; each character takes one byte of output.
    std::size_t length;
    // The exact bytes expected in front of the characters.
    Bytes prefix;
};

class ArchiveStringForms : public ::testing::TestWithParam<StringForm> {};

// The prefixes below trace three forms. A length under 255 is one byte. From 255 to 0xFFFD it is
// 0xFF followed by a little-endian word, so 255 is FF FF 00. From 0xFFFE on it is FF FF FF
// followed by a double word, so 70000 (0x00011170) is FF FF FF 70 11 01 00.
TEST_P(ArchiveStringForms, PrefixThenCharacters) {
    const StringForm &form = GetParam();
    const std::string text(form.length, 'x');
    ArchiveWriter w;
    w.writeString(text);
    // The total being prefix plus length shows that the characters follow the prefix directly, one
    // byte each.
    ASSERT_EQ(w.bytes().size(), form.prefix.size() + form.length);
    EXPECT_EQ(Bytes(w.bytes().begin(), w.bytes().begin() + static_cast<long>(form.prefix.size())),
              form.prefix);

    ArchiveReader r(w.bytes());
    EXPECT_EQ(r.readString(), text);
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(r.remaining(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Lengths, ArchiveStringForms,
    ::testing::Values(StringForm{0, {0x00}}, StringForm{3, {0x03}}, StringForm{254, {0xFE}},
                      StringForm{255, {0xFF, 0xFF, 0x00}},       // 255 needs the word form
                      StringForm{0xFFFD, {0xFF, 0xFD, 0xFF}},    // last word length
                      StringForm{0xFFFE, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
                      StringForm{70000, {0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00}}));

struct CountForm {
    // The count handed to writeCount.
    std::uint32_t count;
    // Its whole encoding: a word, or FF FF followed by a double word.
    Bytes bytes;
};

class ArchiveCountForms : public ::testing::TestWithParam<CountForm> {};

// A count up to 0xFFFE fits a plain word. 0xFFFF is the escape, so the count 0xFFFF itself needs
// the double-word form FF FF FF FF 00 00.
TEST_P(ArchiveCountForms, WordOrEscapedDoubleWord) {
    const CountForm &form = GetParam();
    ArchiveWriter w;
    w.writeCount(form.count);
    EXPECT_EQ(w.bytes(), form.bytes);

    Bytes withItems = form.bytes;
    // readCount(1) checks that the count times one byte fits in what is left. The buffer is
    // therefore padded with one byte per item; without the padding any nonzero count would be
    // refused.
    withItems.resize(withItems.size() + form.count);  // one byte per item
    ArchiveReader r(withItems);
    EXPECT_EQ(r.readCount(1), form.count);
    EXPECT_TRUE(r.ok());
}

INSTANTIATE_TEST_SUITE_P(Counts, ArchiveCountForms,
                         ::testing::Values(CountForm{0, {0x00, 0x00}},
                                           CountForm{0xFFFE, {0xFE, 0xFF}},
                                           CountForm{0xFFFF, {0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}},
                                           CountForm{70000, {0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00}}));

// A new class is written as FF FF, a schema word of 0, the name length as a word and then the
// name. The class takes the next number and its object the one after. A later object of a known
// class is 0x8000 plus the class number, here 01 80, and also takes the next number. So after
// objects 2 and 3, CPrise becomes class 4.
TEST(ArchiveTags, ClassesAndObjectsShareOneNumbering) {
    ArchiveWriter w;
    w.writeNewObject(ArchiveClass::GrphMes);
    w.writeNewObject(ArchiveClass::GrphMes);
    w.writeNewObject(ArchiveClass::Prise);
    w.writeNewObject(ArchiveClass::GrphMes);
    const Bytes expected = ByteBuilder{}({0xFF, 0xFF, 0x00, 0x00, 0x08, 0x00})("CGrphMes")  // class 1, object 2
                               ({0x01, 0x80})                                              // class 1: object 3
                               ({0xFF, 0xFF, 0x00, 0x00, 0x06, 0x00})("CPrise")            // class 4, object 5
                               ({0x01, 0x80})                                              // object 6
                               .out;
    EXPECT_EQ(w.bytes(), expected);

    ArchiveReader r(expected);
    EXPECT_TRUE(r.readNewObject(ArchiveClass::GrphMes));
    EXPECT_TRUE(r.readNewObject(ArchiveClass::GrphMes));
    EXPECT_TRUE(r.readNewObject(ArchiveClass::Prise));
    EXPECT_TRUE(r.readNewObject(ArchiveClass::GrphMes));
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(r.remaining(), 0u);
}

// A class first written after `before` objects of another class takes the
// number before + 2; from 0x7FFF on its tag is escaped.
struct LateClass {
    // How many CPrise objects are written first: CPrise is class 1, and its objects take the
    // numbers 2 to before + 1.
    std::uint32_t before;
    // The bytes of the second CGrphMes object, the first one that refers back to its class by tag.
    Bytes secondTag;
};

class ArchiveBigClassTags : public ::testing::TestWithParam<LateClass> {};

// With before = 0x7FFC the class is number 0x7FFE, and its tag 0xFFFE still fits a word. From
// 0x7FFF on, the word FF 7F is an escape followed by the double word 0x80000000 plus the number.
// So 0x9000 earlier objects give class 0x9002, written FF 7F 02 90 00 80.
TEST_P(ArchiveBigClassTags, EscapeFrom0x7FFF) {
    const LateClass &c = GetParam();
    ArchiveWriter w;
    for (std::uint32_t i = 0; i < c.before; ++i) w.writeNewObject(ArchiveClass::Prise);
    w.writeNewObject(ArchiveClass::GrphMes);
    // Only the second tag is compared, because the bytes before it depend on how many objects came
    // first.
    const std::size_t start = w.bytes().size();
    w.writeNewObject(ArchiveClass::GrphMes);
    EXPECT_EQ(Bytes(w.bytes().begin() + static_cast<long>(start), w.bytes().end()), c.secondTag);

    ArchiveReader r(w.bytes());
    for (std::uint32_t i = 0; i < c.before; ++i) ASSERT_TRUE(r.readNewObject(ArchiveClass::Prise));
    EXPECT_TRUE(r.readNewObject(ArchiveClass::GrphMes));
    EXPECT_TRUE(r.readNewObject(ArchiveClass::GrphMes));
    EXPECT_TRUE(r.ok()) << r.fault().what;
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, ArchiveBigClassTags,
    ::testing::Values(LateClass{0x7FFC, {0xFE, 0xFF}},  // class 0x7FFE: 0x8000 + number
                      LateClass{0x7FFD, {0xFF, 0x7F, 0xFF, 0x7F, 0x00, 0x80}},  // class 0x7FFF
                      LateClass{0x9000, {0xFF, 0x7F, 0x02, 0x90, 0x00, 0x80}}));

// Bytes handed a few at a time, as a file is read; optionally a file that
// says it is longer than it is (it shrank) or fails from some offset on.
class PiecewiseSource : public ArchiveSource {
public:
    // Holds a reference to bytes, so the buffer must outlive the source.
    PiecewiseSource(const Bytes &bytes, std::size_t piece) : bytes_(bytes), piece_(piece) {}
    std::size_t claimed = 0;                // size() when not 0
    std::optional<std::size_t> failFrom;    // reads from here on fail

    std::size_t size() const override { return claimed ? claimed : bytes_.size(); }
    std::size_t read(std::span<std::uint8_t> out, std::string &error) override {
        // Once the position reaches failFrom, every later read fails with the same error and
        // delivers nothing.
        if (failFrom && at_ >= *failFrom) {
            error = "Input/output error";
            return 0;
        }
        // Hands out no more than the caller asked for, the piece size, or what is left. At the end
        // this is 0, which is how a claimed size larger than the data shows up.
        const std::size_t n = std::min({out.size(), piece_, bytes_.size() - at_});
        std::copy_n(bytes_.begin() + static_cast<long>(at_), n, out.begin());
        at_ += n;
        return n;
    }

private:
    // Referenced, not copied.
    const Bytes &bytes_;
    std::size_t piece_;
    // Position of the next byte to hand out; only read advances it.
    std::size_t at_ = 0;
};

TEST(ArchiveSource, ItemsLongerThanAPieceComeWhole) {
    const std::string text(300000, 'x');
    std::vector<float> values(100000);
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = static_cast<float>(i) * 0.5f;
    ArchiveWriter w;
    w.writeWord(0x1234);
    w.writeString(text);
    w.writeFloats(values);
    w.writeNewObject(ArchiveClass::Prise);
    w.writeDword(0x89ABCDEF);
    // A 3-byte piece splits even a word or a double word across reads. 4096 splits the long string
    // and the float array. 1 MiB is larger than either of those items. In every case each item
    // must come back whole whatever the boundaries.
    for (std::size_t piece : {std::size_t{3}, std::size_t{4096}, std::size_t{1} << 20}) {
        SCOPED_TRACE(piece);
        PiecewiseSource source(w.bytes(), piece);
        ArchiveReader r(source);
        EXPECT_EQ(r.readWord(), 0x1234);
        EXPECT_EQ(r.readString(), text);
        std::vector<float> read(values.size());
        r.readFloats(read);
        EXPECT_EQ(read, values);
        EXPECT_TRUE(r.readNewObject(ArchiveClass::Prise));
        EXPECT_EQ(r.readDword(), 0x89ABCDEFu);
        ASSERT_TRUE(r.ok()) << r.fault().what;
        // The final offset equals the encoded size, so every read took exactly its own bytes.
        EXPECT_EQ(r.offset(), w.bytes().size());
    }
}

TEST(ArchiveSource, AFileThatShrinksOrFailsIsAFault) {
    const Bytes bytes = ByteBuilder{}({0x01, 0x02, 0x03, 0x04}).zeros(600000).out;
    PiecewiseSource shrunk(bytes, 1000);
    // The source claims four more bytes than it holds, so the shortfall only shows when a read
    // comes back empty.
    shrunk.claimed = bytes.size() + 4;
    ArchiveReader r(shrunk);
    std::vector<std::uint8_t> all(bytes.size());
    r.readRaw(all);
    // This read fails at the real end: 4 bytes are needed and 0 are delivered. The fault's offset
    // is 600004, where the double word would have started.
    r.readDword();
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.fault().what, "the file ends inside a double word: 4 bytes needed, 0 left");
    EXPECT_EQ(r.fault().offset, bytes.size());

    PiecewiseSource failing(bytes, 1000);
    // With 1000-byte pieces, the read at offset 300000 is the first to fail. The source's message
    // is wrapped after "cannot read the file: ".
    failing.failFrom = 300000;
    ArchiveReader f(failing);
    f.readRaw(all);
    ASSERT_FALSE(f.ok());
    EXPECT_EQ(f.fault().what, "cannot read the file: Input/output error");
}

struct BadArchive {
    // Case name, printed by PrintTo and used as the test's suffix.
    const char *name;
    Bytes bytes;
    const char *fault;  // part of the expected message
    // Offset where the faulty item begins. 1 is just after readFixture's kind byte. 15 is after
    // that byte, the 6 tag bytes and the 8 characters of CGrphMes.
    std::size_t offset;
};

// Prints only the name, so gtest shows it instead of the raw bytes.
void PrintTo(const BadArchive &c, std::ostream *os) { *os << c.name; }

class ArchiveFaults : public ::testing::TestWithParam<BadArchive> {};

// Each fixture is read as: a string, then one CPrise object (whose class,
// when defined, is preceded by a CGrphMes object) - see readFixture.
void readFixture(ArchiveReader &r) {
    // The kind byte chooses what follows. 's' is a string, 'c' a count needing 4 bytes per item,
    // and 'w' a double word. 'g' is a CGrphMes object before the CPrise, and any other byte is a
    // CPrise alone.
    const std::uint8_t kind = r.readByte();
    if (kind == 's') {
        r.readString();
    } else if (kind == 'c') {
        r.readCount(4);
    } else if (kind == 'w') {
        r.readDword();
    } else {
        if (kind == 'g') r.readNewObject(ArchiveClass::GrphMes);
        r.readNewObject(ArchiveClass::Prise);
    }
}

TEST_P(ArchiveFaults, RefusedWithOffset) {
    const BadArchive &c = GetParam();
    ArchiveReader r(c.bytes);
    readFixture(r);
    ASSERT_FALSE(r.ok());
    // Only a substring of the message is required, so the message may carry more detail.
    EXPECT_NE(r.fault().what.find(c.fault), std::string::npos) << r.fault().what;
    EXPECT_EQ(r.fault().offset, c.offset);
    // Sticky: nothing more is read.
    const std::size_t at = r.offset();
    // After a fault every read returns 0 without moving the offset.
    EXPECT_EQ(r.readByte(), 0);
    EXPECT_EQ(r.offset(), at);
}

// Worked values for some cases. In HugeStringLength, FF FF FF is followed by the double word
// 0x7FFFFFFF = 2147483647. In CountBeyondFile, 3 items times 4 bytes is 12 against 11 left. In
// BigObjectTagToNothing, the FF 7F escape is followed by 0x00010000 = 65536.
const BadArchive kBadArchives[] = {
    {"TruncatedScalar", ByteBuilder{}("w")({0x01, 0x02}).out, "ends inside a double word", 1},
    {"StringLongerThanFile", ByteBuilder{}("s")({0x05})("abc").out,
     "string of 5 characters is longer than the 3 bytes left", 1},
    {"HugeStringLength", ByteBuilder{}("s")({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}).out,
     "string of 2147483647 characters", 1},
    {"WideStringMark", ByteBuilder{}("s")({0xFF, 0xFE, 0xFF}).out, "wide-character", 1},
    {"CountBeyondFile", ByteBuilder{}("c")({0x03, 0x00}).zeros(11).out,
     "count of 3 items needs at least 12 bytes, 11 left", 1},
    {"HugeCount", ByteBuilder{}("c")({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}).out,
     "count of 4294967295 items", 1},
    {"UnknownClass", ByteBuilder{}("o")({0xFF, 0xFF, 0x00, 0x00, 0x05, 0x00})("CFoo!").out,
     "unknown class name \"CFoo!\"", 1},
    {"ClassNameBeyondFile", ByteBuilder{}("o")({0xFF, 0xFF, 0x00, 0x00, 0x40, 0x00})("CPr").out,
     "class name of 64 characters is longer than the 3 bytes left", 1},
    {"SchemaOne", ByteBuilder{}("o")({0xFF, 0xFF, 0x01, 0x00, 0x06, 0x00})("CPrise").out,
     "class CPrise has schema 1", 1},
    {"NullTag", ByteBuilder{}("o")({0x00, 0x00}).out, "no object (null tag) where a CPrise", 1},
    {"ObjectTagToNothing", ByteBuilder{}("o")({0x05, 0x00}).out, "object tag 5 points to nothing", 1},
    {"BigObjectTagToNothing", ByteBuilder{}("o")({0xFF, 0x7F, 0x00, 0x00, 0x01, 0x00}).out,
     "object tag 65536 points to nothing", 1},
    {"ClassTagToNothing", ByteBuilder{}("o")({0x01, 0x80}).out, "class tag 1 points to nothing", 1},
    {"WrongClassByName", ByteBuilder{}("o")({0xFF, 0xFF, 0x00, 0x00, 0x05, 0x00})("CNorm").out,
     "object of class CNorm where a CPrise was expected", 1},
    // CGrphMes is class 1 and its object number 2.
    {"WrongClassByTag",
     ByteBuilder{}("g")({0xFF, 0xFF, 0x00, 0x00, 0x08, 0x00})("CGrphMes")({0x01, 0x80}).out,
     "object of class CGrphMes where a CPrise was expected", 15},
    {"ClassTagToObject",
     ByteBuilder{}("g")({0xFF, 0xFF, 0x00, 0x00, 0x08, 0x00})("CGrphMes")({0x02, 0x80}).out,
     "class tag 2 points to an object of class CGrphMes", 15},
    {"ObjectTagToClass",
     ByteBuilder{}("g")({0xFF, 0xFF, 0x00, 0x00, 0x08, 0x00})("CGrphMes")({0x01, 0x00}).out,
     "object tag 1 points to the class CGrphMes", 15},
    {"SharedObject",
     ByteBuilder{}("g")({0xFF, 0xFF, 0x00, 0x00, 0x08, 0x00})("CGrphMes")({0x02, 0x00}).out,
     "already read", 15},
    {"TruncatedTag", ByteBuilder{}("o")({0xFF}).out, "ends inside a word", 1},
};

TEST_P(ArchiveFaults, RefusedAlikeFromASource) {
    const BadArchive &c = GetParam();
    // One byte per read, so every multi-byte item spans several reads; the message and offset must
    // still match reading from memory.
    PiecewiseSource source(c.bytes, 1);
    ArchiveReader r(source);
    readFixture(r);
    ASSERT_FALSE(r.ok());
    EXPECT_NE(r.fault().what.find(c.fault), std::string::npos) << r.fault().what;
    EXPECT_EQ(r.fault().offset, c.offset);
}

// The generator names each instantiated test after its case's name field.
INSTANTIATE_TEST_SUITE_P(Inputs, ArchiveFaults, ::testing::ValuesIn(kBadArchives),
                         [](const auto &p) { return std::string(p.param.name); });

TEST(ArchiveFaults, ContextNamesWhatWasBeingRead) {
    const Bytes bytes = {0x01};
    ArchiveReader r(bytes);
    {
        // Scopes nest, each naming a part with an optional index shown in brackets. The fault
        // records the path joined by " > ".
        ArchiveReader::Scope outer(r, "standards", 2);
        ArchiveReader::Scope inner(r, "limit curves");
        r.readWord();
    }
    // The context stays in the fault after both scopes have ended.
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.fault().context, "standards[2] > limit curves");
}

}  // namespace
}  // namespace quillet::model
