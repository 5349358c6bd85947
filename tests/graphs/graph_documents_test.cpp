// The graph documents without the tester: curve display names, the text
// export byte for byte (decimal separator, ADD and REPLACE, a failed
// write), the ADD choice of a save, deleting curves, limit curves of a
// standard without that kind, and the plot's reading of a document.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "curve_deletion.h"
#include "file_io.h"
#include "graph_curves.h"
#include "graph_export.h"
#include "graph_grouping.h"
#include "graph_plot_document.h"
#include "plug_curves.h"

namespace {

using namespace quillet;
using namespace quillet::graphs;
using model::CGrphMes;
using model::GraphFile;

// Frequencies and values are filled in parallel, so both vectors must have the same length for the
// points to pair up.
CGrphMes curve(const std::string &title, int kind, int verdict, std::vector<float> mhz, std::vector<float> db,
               std::uint32_t timeStamp = 0) {
    CGrphMes c;
    c.title = title;
    c.kind = kind;
    c.verdictCode = verdict;
    c.timeStamp = timeStamp;
    for (float f : mhz) c.frequencies.Add(f);
    for (float v : db) c.values.Add(v);
    return c;
}

// The limit curve has two points and the measured curve has three, so the export has a row where
// only the second curve has values.
GraphFile twoCurves() {
    GraphFile file;
    file.siteList = "SITE A";
    file.curves.push_back(curve("Std:Limit: ", 0, -1, {1.0f, 100.0f}, {65.3f, 35.25f}));
    file.curves.push_back(curve("SITE A:P1:12/36", 0, 2, {1.0f, 100.0f, 250.0f}, {70.5f, 41.0f, -3.125f}));
    return file;
}

// Read in binary mode so the CR bytes of the export separators reach the comparisons unchanged.
std::string readText(const std::filesystem::path &path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class GraphExportFiles : public ::testing::Test {
protected:
    // Each test gets a directory named after itself, emptied first so files left by an earlier run
    // cannot change the result.
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("graph_export_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::filesystem::path dir;
};

TEST(CurveDisplayName, VerdictAndDateFields) {
    struct Case {
        int verdict;
        std::uint32_t timeStamp;
        std::string expected;
    } cases[] = {
        {-1, 0, "T:NEXT: : "},  {0, 0, "T:NEXT: :FAIL"},  {1, 0, "T:NEXT: :FAIL*"},
        {2, 0, "T:NEXT: :PASS*"}, {3, 0, "T:NEXT: :PASS"}, {7, 0, "T:NEXT: : "},
    };
    // Verdicts map as -1 and 7 to " ", 0 to FAIL, 1 to FAIL*, 2 to PASS* and 3 to PASS. Kind 0
    // names NEXT, and a zero time stamp leaves the date field as " ".
    for (const Case &c : cases)
        EXPECT_EQ(curveDisplayName(curve("T", 0, c.verdict, {}, {}, c.timeStamp), Regional{}), c.expected)
            << c.verdict;
    // The date part of the time stamp alone, in the user's date order.
    const std::string dated = curveDisplayName(curve("T", 2, 3, {}, {}, 1700000000), Regional{});
    EXPECT_EQ(dated.substr(0, 7), "T:ATT:1");
    EXPECT_EQ(dated.substr(dated.size() - 5), ":PASS");
    EXPECT_EQ(std::count(dated.begin(), dated.end(), '/'), 2);
}

TEST(CurveColumns, TitleFieldsKindAndDate) {
    struct Case {
        std::string name;
        CurveColumns expected;
    } cases[] = {
        {"BLDG A:2A-04:12/36R:NEXT:12/03/24:PASS", {"BLDG A", "2A-04", "12/36R", "NEXT", "12/03/24"}},
        {"TIA Cat 6:Limit: :ATT: : ", {"TIA Cat 6", "Limit", " ", "ATT", " "}},
        {"SITE:P1:NEXT: :FAIL*", {"SITE", "P1", "", "NEXT", " "}},
        {"A:B:C:D:PSNEXT:01/02/03:PASS", {"A", "B", "C:D", "PSNEXT", "01/02/03"}},
        {"odd", {"", "", "", "odd", ""}},
    };
    // Fields are taken from the end of the name: the verdict is dropped, then come date, kind and
    // pair, and whatever colons remain go to the pair ("C:D"). A name with no colon fills only the
    // kind column.
    for (const Case &c : cases) EXPECT_EQ(curveColumns(c.name), c.expected) << c.name;
}

TEST(GraphExportText, ColumnsPerCurveInTheUsersDecimalSeparator) {
    Regional regional;
    regional.decimal = ',';
    const std::string text = graphExportText(twoCurves(), regional);
    // Each curve takes a frequency and a value column plus an empty one. Numbers are right-aligned
    // to 8 characters with the regional decimal comma. The shorter curve leaves "\t\t" in the 250
    // MHz row, and every line ends with a tab and CRLF.
    EXPECT_EQ(text,
              "Std:Limit: :NEXT: : \t\tSITE A:P1:12/36:NEXT: :PASS*\t\t\r\n"
              "Frequency\tMeas.\tFrequency\tMeas.\t\r\n"
              "MHz\tdB\tMHz\tdB\t\r\n"
              "       1\t    65,3\t       1\t    70,5\t\r\n"
              "     100\t   35,25\t     100\t      41\t\r\n"
              "\t\t     250\t  -3,125\t\r\n");
}

TEST_F(GraphExportFiles, AddKeepsTheFileAndSeparatesWithCrCrLf) {
    const auto path = (dir / "out.txt").string();
    // Append on a file that does not exist creates it and reports success (0).
    ASSERT_EQ(writeGraphExport(path, twoCurves(), Regional{}, GraphExportMode::Append), 0);  // missing: created
    const std::string once = readText(path);
    EXPECT_EQ(once.substr(0, 3), "Std");
    ASSERT_EQ(writeGraphExport(path, twoCurves(), Regional{}, GraphExportMode::Append), 0);
    EXPECT_EQ(readText(path), once + "\r\r\n" + once);
    ASSERT_EQ(writeGraphExport(path, twoCurves(), Regional{}, GraphExportMode::Replace), 0);
    EXPECT_EQ(readText(path), once);
}

TEST_F(GraphExportFiles, AFailedWriteLeavesNothingBehind) {
    const auto path = (dir / "missing" / "out.txt").string();
    // The directory "missing" does not exist. The write returns nonzero and must not create it.
    EXPECT_NE(writeGraphExport(path, twoCurves(), Regional{}, GraphExportMode::Replace), 0);
    EXPECT_FALSE(std::filesystem::exists(dir / "missing"));
}

TEST(GraphAdd, CurvesGoToTheEndAndNewSiteNamesToTheList) {
    GraphFile existing = twoCurves();
    existing.comment = "kept";
    GraphFile added = twoCurves();
    added.siteList = "SITE A, SITE B";
    added.curves.pop_back();
    // The existing comment is kept, the site list is taken from the added file, and the added
    // curves go after the existing ones.
    addToGraphFile(existing, added);
    EXPECT_EQ(existing.comment, "kept");
    EXPECT_EQ(existing.siteList, "SITE A, SITE B");
    ASSERT_EQ(existing.curves.size(), 3u);
    EXPECT_EQ(existing.curves.back(), added.curves.front());
}

TEST_F(GraphExportFiles, SavingWithAddKeepsTheFilesCurvesFirst) {
    const auto path = (dir / "doc.frt").string();
    // A new file is written even with ADD requested.
    ASSERT_TRUE(saveGraphDocument(path, twoCurves(), true));  // a new file
    GraphFile more = twoCurves();
    more.curves.pop_back();
    // With ADD the one new curve lands after the two already in the file, giving three; without
    // ADD the file holds just the one.
    ASSERT_TRUE(saveGraphDocument(path, more, true));
    auto added = model::loadGraphFile(path);
    ASSERT_TRUE(added);
    ASSERT_EQ(added.value().curves.size(), 3u);
    EXPECT_EQ(added.value().curves[2], more.curves[0]);
    ASSERT_TRUE(saveGraphDocument(path, more, false));
    EXPECT_EQ(model::loadGraphFile(path).value().curves.size(), 1u);

    // ADD to a file that is not a graph document leaves it as it was.
    const auto other = (dir / "other.frt").string();
    std::ofstream(other, std::ios::binary) << "not a graph document";
    // ADD first reads the existing file. A file that is not a graph document makes the save fail
    // and stay unwritten.
    EXPECT_FALSE(saveGraphDocument(other, more, true));
    EXPECT_EQ(readText(other), "not a graph document");
}

TEST(DeleteCurves, NeverAllAndSlotsFollowTheRenumbering) {
    GraphFile file = twoCurves();
    // {1, 0} names both curves, so the deletion is refused and nothing changes.
    EXPECT_FALSE(deleteCurves(file, {1, 0}));
    EXPECT_EQ(file.curves.size(), 2u);
    // Duplicate indexes count once, so only curve 1 goes.
    EXPECT_TRUE(deleteCurves(file, {1, 1}));  // the last curve, named twice
    ASSERT_EQ(file.curves.size(), 1u);
    EXPECT_EQ(file.curves.front().title, "Std:Limit: ");
    EXPECT_FALSE(deleteCurves(file, {0}));  // the only curve left stays
}

TEST(DeleteCurves, SlotsDropTheDeletedCurvesAndKeepTheirScales) {
    using plot::ChannelChoice;
    // Curves 4 and 1 are deleted, 1 being named twice. Channel 1 is dropped, and every other
    // channel falls by the number of deleted curves below it: 3 to 2, 2 to 1, 5 to 3. Scales stay
    // with their slots.
    const auto after = choicesAfterDeletion({{3, 1}, {1, 2}, {2, 2}, {0, 1}, {5, 1}}, {4, 1, 1});
    const std::pair<int, int> expected[] = {{2, 1}, {1, 2}, {0, 1}, {3, 1}};  // curve 1 gone; 5 passes two
    ASSERT_EQ(after.size(), std::size(expected));
    for (std::size_t i = 0; i < after.size(); ++i) {
        EXPECT_EQ(after[i].channel, expected[i].first) << i;
        EXPECT_EQ(after[i].scale, expected[i].second) << i;
    }
}

TEST(DeleteCurves, DialogLinesNumberTheCurvesFromOne) {
    const GraphFile file = twoCurves();
    const auto lines = deletionLines(file, Regional{});
    ASSERT_EQ(lines.size(), 2u);
    // Lines are numbered from 1, zero-padded to three digits and followed by a tab.
    // curveOfDeletionLine reads that number back and subtracts one: "002" gives 1 and "120" gives
    // 119.
    EXPECT_EQ(lines[1].substr(0, 4), "002\t");
    EXPECT_EQ(lines[1].back(), '\t');
    EXPECT_EQ(curveOfDeletionLine(lines[1]), 1);
    EXPECT_EQ(curveOfDeletionLine("120\tx\t"), 119);
}

TEST(LimitCurves, AStandardWithoutTheKindGivesNone) {
    model::CNorm standard;
    standard.maxFrequency = 250000;
    const std::vector<float> mhz{1.0f, 100.0f};
    // A standard with only a maximum frequency set has no limit for either kind asked, so both
    // calls return no curve.
    EXPECT_FALSE(model::limitCurveAt(standard, 0, mhz).has_value());
    EXPECT_FALSE(model::limitCurveAt(standard, 9, mhz).has_value());
}

TEST(GraphPlotDocument, AnswersFromTheCurves) {
    const GraphFile file = twoCurves();
    GraphPlotDocument doc(file, "doc.frt", Regional{});
    EXPECT_EQ(doc.GetDocNbVoies(), 2);
    // Channels are counted from 0; the name is the curve's display name with its kind and verdict
    // fields.
    EXPECT_EQ(doc.GetDocVoieMnemo(1), "SITE A:P1:12/36:NEXT: :PASS*");
    // Channel 2 is past the two curves. Its name is "Voie" with the channel number plus one,
    // padded to three digits.
    EXPECT_EQ(doc.GetDocVoieMnemo(2), "Voie003");
    EXPECT_EQ(doc.GetDocVoieUnit(0), "dB");
    EXPECT_EQ(doc.GetDocVoieCapv(0), 1);
    EXPECT_EQ(doc.GetDocNbValeursVoie(1), 3);
    EXPECT_EQ(doc.GetDocNbValeursVoie(5), 0);
    double value = 0;
    int isDate = 1;
    EXPECT_EQ(doc.GetDocIiemeValeurVoie(1, 2, value, 0, nullptr), 0);
    EXPECT_DOUBLE_EQ(value, -3.125);
    // Index 3 is past the three values: the call returns -1 and also writes -1 to value.
    EXPECT_EQ(doc.GetDocIiemeValeurVoie(1, 3, value, 0, nullptr), -1);
    EXPECT_DOUBLE_EQ(value, -1);
    // For this document the "date" of a point is its frequency (250 MHz for index 2), reported as
    // not a date.
    EXPECT_EQ(doc.GetDocIiemeDateVoie(1, 2, value, isDate), 0);
    EXPECT_DOUBLE_EQ(value, 250);
    EXPECT_EQ(isDate, 0);
    plot::Bracket bracket;
    // 180 MHz lies between the points at 100 and 250 MHz, indexes 1 and 2.
    EXPECT_EQ(doc.GetDocBornesVoieAtDate(1, 180, bracket), 0);
    EXPECT_EQ(bracket.beforeIndex, 1);
    EXPECT_EQ(bracket.afterIndex, 2);
    EXPECT_EQ(doc.plotTitle(), "doc.frt");
    EXPECT_EQ(doc.abscissaName(), "Frequency");
    EXPECT_EQ(doc.abscissaUnit(), "MHz");

    plot::PlotModel model(doc);
    showAllCurves(model);
    EXPECT_TRUE(model.state().inverted);
}

}  // namespace
