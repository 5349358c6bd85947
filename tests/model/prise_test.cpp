// CPrise: its archive layout with a curve, the exemption and curve gates
// of old documents (the remote return loss exemption as one byte), deep
// copies, and the worst-case entries of the measurement block.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "prise.h"
#include "record_io.h"

namespace quillet::model {
namespace {

using testing::ByteBuilder;
using testing::Bytes;
using testing::loadBytes;
using testing::storeBytes;

// A minimal curve whose stored form, after its class header, is curveBytes(); every field it
// leaves alone keeps its default, so a change to the CGrphMes defaults must be made in both
// places.
CGrphMes oneCurve() {
    CGrphMes c;
    c.title = "C";
    c.kind = 3;
    c.pairCode = 2;
    return c;
}

// Gives each field group a value that differs from the default, so Layout can find each group at
// its place: the test time is stored little-endian as 44 33 22 11, block bytes 0 and 106 are its
// two ends, and slot 5 holds one curve.
CPrise samplePlug() {
    CPrise p;
    p.plugId = "P1";
    p.testTime = 0x11223344;
    p.resultType = 5;
    p.rlTesterExempt = 1;
    p.rlRemoteExempt = 1;
    p.nextRemoteExempt = 1;
    p.psNextTesterExempt = 1;
    p.block[0] = 0x80;
    p.block[106] = 0x7F;
    p.curves[5].push_back(oneCurve());
    return p;
}

Bytes curveBytes() {
    return ByteBuilder{}({0x01})("C")({0x00})     // title, text 2
        ({0x03, 0, 0, 0, 0, 0, 0, 0})              // kind 3, time stamp 0
        ({0xFF, 0xFF, 0xFF, 0xFF})                 // no verdict
        ({0x02})                                   // pair code
        .zeros(8)                                  // side, limit flag
        .zeros(4)                                  // no values, no frequencies
        .out;
}

// 107 bytes in all: 0x80, 105 zeros, then 0x7F, matching block[0] and block[106] of samplePlug.
Bytes blockBytes() {
    return ByteBuilder{}({0x80}).zeros(105)({0x7F}).out;
}

// The plug id comes first, then the test time and the result type, each as four little-endian
// bytes.
Bytes plugHead() {
    return ByteBuilder{}({0x02})("P1")({0x00})    // plug id, text 2
        ({0x44, 0x33, 0x22, 0x11})                 // test time
        ({0x05, 0x00, 0x00, 0x00})                 // result type 5
        .out;
}

// Exemptions come in pairs of four-byte flags, tester then remote: RL 1,1; NEXT 0,1; PSNEXT 1,0.
// After the block come 15 slots, each with a two-byte curve count; a filled slot adds a class
// header of FF FF, 00 00 and the name length 8 before "CGrphMes".
TEST(PriseArchive, Layout) {
    const Bytes expected = ByteBuilder{}(plugHead())
                               ({1, 0, 0, 0, 1, 0, 0, 0})  // RL exemptions
                               ({0, 0, 0, 0, 1, 0, 0, 0})  // NEXT exemptions
                               ({1, 0, 0, 0, 0, 0, 0, 0})  // PSNEXT exemptions
                               (blockBytes())
                               .zeros(5 * 2)                // slots 0 to 4 empty
                               ({0x01, 0x00})               // slot 5: one curve
                               ({0xFF, 0xFF, 0x00, 0x00, 0x08, 0x00})("CGrphMes")(curveBytes())
                               .zeros(9 * 2)                // slots 6 to 14 empty
                               .out;
    EXPECT_EQ(storeBytes(samplePlug()), expected);
    // D.06 holds every group. A consumed count equal to the size shows that nothing is left
    // unread.
    const auto loaded = loadBytes<CPrise>(expected, "D.06");
    ASSERT_TRUE(loaded.ok) << loaded.fault;
    EXPECT_EQ(loaded.consumed, expected.size());
    EXPECT_EQ(loaded.record, samplePlug());
}

// A plug as an older program stored it: RL exemptions (the remote one as a
// byte before the NEXT exemptions), NEXT and PSNEXT exemptions, curves,
// each only when the revision held them. Every stored flag is 1 (the byte
// form holds 7, read as 1).
struct PlugRevision {
    const char *revision;
    bool rl;
    bool rlRemoteAsDword;
    bool next;
    bool psNext;
    bool curves;
};

// Appends the groups in the order the loader reads them, skipping any the revision lacked. Unlike
// samplePlug, both NEXT and both PSNEXT flags are 1, and the curve tail is the one from Layout
// with only slot 5 filled.
Bytes oldPlug(const PlugRevision &c) {
    ByteBuilder b;
    b(plugHead());
    if (c.rl) {
        b({1, 0, 0, 0});
        if (c.rlRemoteAsDword) {
            b({1, 0, 0, 0});
        } else {
            // One byte here instead of four makes the record three bytes shorter, so a loader that
            // reads four would misplace every later field.
            b({7});
        }
    }
    if (c.next) b({1, 0, 0, 0, 1, 0, 0, 0});
    if (c.psNext) b({1, 0, 0, 0, 1, 0, 0, 0});
    b(blockBytes());
    if (c.curves) {
        b.zeros(5 * 2)({0x01, 0x00})({0xFF, 0xFF, 0x00, 0x00, 0x08, 0x00})("CGrphMes")(curveBytes()).zeros(9 * 2);
    }
    return b.out;
}

class PriseGates : public ::testing::TestWithParam<PlugRevision> {};

// If a group is read but the revision lacked it, or skipped though the revision had it, every
// later field shifts. The consumed count and block[106] then fail here.
TEST_P(PriseGates, ReadWhatTheRevisionHeld) {
    const PlugRevision &c = GetParam();
    const Bytes bytes = oldPlug(c);
    const auto loaded = loadBytes<CPrise>(bytes, c.revision);
    ASSERT_TRUE(loaded.ok) << loaded.fault;
    EXPECT_EQ(loaded.consumed, bytes.size());
    const CPrise &p = loaded.record;
    EXPECT_EQ(p.plugId, "P1");
    EXPECT_EQ(p.rlTesterExempt, c.rl ? 1 : 0);
    EXPECT_EQ(p.rlRemoteExempt, c.rl ? 1 : 0);
    // Both flags were stored as 1, so a sum of 2 shows both were read into their own fields.
    EXPECT_EQ(p.nextTesterExempt + p.nextRemoteExempt, c.next ? 2 : 0);
    EXPECT_EQ(p.psNextTesterExempt + p.psNextRemoteExempt, c.psNext ? 2 : 0);
    EXPECT_EQ(p.block[106], 0x7F);
    EXPECT_EQ(p.hasAnyCurve(), c.curves);
}

// Each family adds groups as revisions rise. In the Z family, Z.17 adds RL with the one-byte
// remote flag, Z.20 the four-byte flag and NEXT, Z.26 PSNEXT, and Z.27 curves. In the A/D family,
// D.06 adds curves.
INSTANTIATE_TEST_SUITE_P(Revisions, PriseGates,
                         ::testing::Values(PlugRevision{"A.02", false, false, false, false, false},
                                           PlugRevision{"A.05", true, false, false, false, false},
                                           PlugRevision{"A.08", true, true, true, true, false},
                                           PlugRevision{"D.01", true, true, true, true, false},
                                           PlugRevision{"D.06", true, true, true, true, true},
                                           PlugRevision{"Z.16", false, false, false, false, false},
                                           PlugRevision{"Z.17", true, false, false, false, false},
                                           PlugRevision{"Z.20", true, true, true, false, false},
                                           PlugRevision{"Z.26", true, true, true, true, false},
                                           PlugRevision{"Z.27", true, true, true, true, true}));

TEST(PriseGates, BeforeTheRecordNothingIsRead) {
    // For these revisions the loader reads no bytes at all, yet still reports success with a
    // default record.
    for (const char *revision : {"Z.05", ""}) {
        const auto loaded = loadBytes<CPrise>(storeBytes(samplePlug()), revision);
        EXPECT_TRUE(loaded.ok);
        EXPECT_EQ(loaded.consumed, 0u);
        EXPECT_EQ(loaded.record, CPrise{});
    }
}

// Puts another class name in the curve's header, so the loader must check the class it meets and
// name both classes in the fault.
TEST(PriseArchive, CurveOfAnotherClassIsRefused) {
    Bytes bytes = storeBytes(samplePlug());
    const std::string name = "CGrphMes";
    auto at = std::search(bytes.begin(), bytes.end(), name.begin(), name.end());
    ASSERT_NE(at, bytes.end());
    // Writes 8 bytes ("CSite" and three zeros) over the 8 name bytes, so the record keeps its
    // length.
    std::copy_n("CSite\0\0\0", 8, at);  // same length on disk: 8 characters
    // at[-2] is the low byte of the two-byte name length (08 00), now 5, so only "CSite" is read
    // as the name.
    at[-2] = 5;                           // name length 5, then 3 stray bytes
    const auto loaded = loadBytes<CPrise>(bytes, "D.06");
    ASSERT_FALSE(loaded.ok);
    EXPECT_NE(loaded.fault.find("object of class CSite where a CGrphMes was expected"), std::string::npos)
        << loaded.fault;
}

// Plugs with curves in no slot, in slot 7 only, and in the first and last
// slots store and load back byte for byte; no slots equal empty slots.
TEST(PriseArchive, CurveSlotsRoundTrip) {
    // Covers no slot, a middle slot, and both ends of the 15 slots.
    const std::vector<std::vector<std::size_t>> filled = {{}, {7}, {0, 14}};
    for (const auto &slots : filled) {
        CPrise p = samplePlug();
        p.curves.clear();
        for (std::size_t slot : slots) p.curves[slot].push_back(oneCurve());
        const Bytes bytes = storeBytes(p);
        const auto loaded = loadBytes<CPrise>(bytes, "D.06");
        ASSERT_TRUE(loaded.ok) << loaded.fault;
        EXPECT_EQ(loaded.consumed, bytes.size());
        EXPECT_EQ(loaded.record, p);
        // Storing the loaded record again gives the same bytes, so the round trip loses nothing.
        EXPECT_EQ(storeBytes(loaded.record), bytes);
        EXPECT_EQ(loaded.record.hasAnyCurve(), !slots.empty());
        for (std::size_t slot = 0; slot < loaded.record.curves.size(); ++slot) {
            const bool expected = std::find(slots.begin(), slots.end(), slot) != slots.end();
            // Reads through the const overload so the check itself makes no slots; the non-const
            // index at the end makes them.
            EXPECT_EQ(std::as_const(loaded.record).curves[slot].size(), expected ? 1u : 0u) << slot;
        }
    }
    // Slots that were made but left empty compare equal to, and store the same as, slots never
    // made.
    CPrise none, emptied;
    emptied.curves[3].clear();  // slots made, all empty
    EXPECT_EQ(none, emptied);
    EXPECT_EQ(storeBytes(none), storeBytes(emptied));
}

// The copy is deep: changing the copy's curve leaves the source unchanged. Assignment replaces the
// target's curves rather than adding to them.
TEST(PriseCopy, DuplicatesTheCurves) {
    const CPrise source = samplePlug();
    CPrise copy = source;
    copy.curves[5][0].values.Add(1.0f);
    copy.curves[5][0].title = "changed";
    EXPECT_EQ(source.curves[5][0].values.GetSize(), 0);
    EXPECT_EQ(source.curves[5][0].title, "C");
    CPrise assigned;
    assigned.curves[0].push_back(oneCurve());
    assigned = source;
    EXPECT_TRUE(assigned.curves[0].empty()) << "the target's own curves go";
    EXPECT_EQ(assigned, source);
}

// Kind and side map to slots: kind 5 tester is slot 9, kind 4 remote slot 8, kind 2 remote slot 0,
// and kind 8 has no slot. Slot numbers outside 0 to 14 give null.
TEST(PriseCurves, SlotsAndKinds) {
    CPrise p;
    EXPECT_FALSE(p.hasAnyCurve());
    p.curves[9].push_back(oneCurve());  // PSNEXT tester
    EXPECT_TRUE(p.hasAnyCurve());
    // Slot 9 alone does not count as before the power sums; slot 8 does.
    EXPECT_FALSE(p.hasAnyCurveBeforePowerSums());
    p.curves[8].push_back(oneCurve());  // ACR remote
    EXPECT_TRUE(p.hasAnyCurveBeforePowerSums());
    EXPECT_EQ(p.curvesOf(5, Side::Tester), &p.curves[9]);
    EXPECT_EQ(p.curvesOf(4, Side::Remote), &p.curves[8]);
    EXPECT_EQ(p.curvesOf(2, Side::Remote), &p.curves[0]);
    EXPECT_EQ(p.curvesOf(8, Side::Tester), nullptr);
    EXPECT_EQ(p.curvesOfSlot(15), nullptr);
    EXPECT_EQ(p.curvesOfSlot(-1), nullptr);
}

TEST(PriseResult, TypeTests) {
    CPrise p;
    p.resultType = 0;
    EXPECT_TRUE(p.isVoltageStop());
    p.resultType = 1;
    EXPECT_TRUE(p.isWiringFailure());
    // Result types 2 to 7 all count as complete.
    for (int type = 2; type < 8; ++type) {
        p.resultType = type;
        EXPECT_TRUE(p.isComplete()) << type;
    }
}

struct WorstCaseEntry {
    Bytes bytes;
    int pairCode;
    int raw;
    double dB;
    int sweepIndex;
};

// The table bears out dB = raw / 8 − 20: 928 / 8 − 20 = 96 and 1023 / 8 − 20 = 107.875. The all-FF
// row shows a pair code of up to 4 bits and a raw value and sweep index of up to 10 bits each, 24
// bits in all.
TEST(WorstCase, Decoding) {
    const WorstCaseEntry cases[] = {
        {{0x3C, 0xA0, 0x05}, 3, 928, 96.0, 5},
        {{0x00, 0x00, 0x00}, 0, 0, -20.0, 0},
        {{0xFF, 0xFF, 0xFF}, 15, 1023, 107.875, 1023},
    };
    for (const WorstCaseEntry &c : cases) {
        // The fixed extent of 3 means the caller must pass exactly three bytes.
        const WorstCase wc = decodeWorstCase(std::span<const std::uint8_t, 3>(c.bytes.data(), 3));
        EXPECT_EQ(wc.pairCode, c.pairCode);
        EXPECT_EQ(wc.rawValue, c.raw);
        EXPECT_EQ(wc.valueDb(), c.dB);
        EXPECT_EQ(wc.sweepIndex, c.sweepIndex);
    }
}

struct WorstCaseWhere {
    int kind;
    Side side;
    WorstEntry entry;
    int offset;  // -1: none
};

TEST(WorstCase, EntriesOfTheBlock) {
    CPrise p;
    // Each block byte holds its own index, so the first byte of the returned bytes is its offset
    // in the block.
    for (std::size_t i = 0; i < p.block.size(); ++i) p.block[i] = static_cast<std::uint8_t>(i);
    // An offset of −1 marks a kind, side and entry the block does not hold, such as kind 2 remote
    // A, or a kind outside 0 to 7.
    const WorstCaseWhere cases[] = {
        {0, Side::Tester, WorstEntry::A, 17},  {0, Side::Tester, WorstEntry::B, 20},
        {0, Side::Remote, WorstEntry::A, 23},  {1, Side::Remote, WorstEntry::B, 38},
        {2, Side::Tester, WorstEntry::A, 41},  {2, Side::Remote, WorstEntry::A, -1},
        {2, Side::Tester, WorstEntry::B, -1},  {3, Side::Tester, WorstEntry::B, 50},
        {3, Side::Remote, WorstEntry::B, 56},  {3, Side::Tester, WorstEntry::A, -1},
        {4, Side::Tester, WorstEntry::A, 59},  {5, Side::Remote, WorstEntry::A, 77},
        {6, Side::Tester, WorstEntry::B, 86},  {7, Side::Remote, WorstEntry::B, 104},
        {8, Side::Tester, WorstEntry::A, -1},  {-1, Side::Tester, WorstEntry::A, -1},
    };
    for (const WorstCaseWhere &c : cases) {
        const auto bytes = p.worstCaseBytes(c.kind, c.side, c.entry);
        if (c.offset < 0) {
            EXPECT_FALSE(bytes) << "kind " << c.kind;
        } else {
            ASSERT_TRUE(bytes) << "kind " << c.kind;
            EXPECT_EQ((*bytes)[0], c.offset) << "kind " << c.kind;
            // Byte 2 at offset + 2 shows the entry is three consecutive block bytes.
            EXPECT_EQ((*bytes)[2], c.offset + 2);
        }
    }
}

}  // namespace
}  // namespace quillet::model
