// The site window's commands on a hand-made site: sorting with a mask,
// searching, selecting by root and failing measurements, renaming, hiding
// and showing plugs with the summary's count, detailing, the export with
// ADD, and screenshots of the window in both list formats.
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QListView>
#include <QRadioButton>

#include "autotest_fixture.h"
#include "cp1252.h"
#include "graph_view.h"
#include "grph_frame.h"
#include "plot_dialogs.h"
#include "hand_made_site.h"
#include "plug_dialogs.h"
#include "plug_list.h"
#include "test_command_ids.h"
#include "test_site_view.h"
#include "three_buttons_dlg.h"

namespace quillet::test {
namespace {

using autotest::FailCondition;
using autotest::PlugSelection;

// Plugs with delays of 400 ns (passing the 470 ns maximum) or 500 ns
// (failing), and a length column.
model::CSite siteOfPlugs(const std::vector<std::pair<std::string, std::uint16_t>> &plugs) {
    // Pinning TZ to UTC and calling tzset makes any local-time conversion of the plugs' test times
    // give the same result on every machine.
    setenv("TZ", "UTC", 1);
    tzset();
    model::CSite site = testing::copperSite();
    site.name = "ROOM1";
    site.standard.testsMask = 0x0008;
    // Each plug is stamped 60 seconds before the previous one, so the first listed is the newest:
    // three plugs get 1000000000, 999999940 and 999999880.
    std::uint32_t time = 1000000000;
    for (const auto &[id, delay] : plugs) {
        model::CPrise plug;
        plug.plugId = id;
        plug.testTime = time;
        time -= 60;
        // The result type follows the same 470 threshold as the delay verdict: 500 gives 2, while
        // 400 and 450 give 5.
        plug.resultType = delay > 470 ? 2 : 5;
        // All four pairs get the same delay, so the plug's delay verdict does not depend on which
        // pair is read.
        testing::setDelays(plug, {delay, delay, delay, delay});
        site.plugs.push_back(plug);
    }
    return site;
}

class SiteWindow : public AutotestWindows {
protected:
    // Writes the site as the only site of site.tat and starts the program on that file. Exactly
    // one frame must open; frame and view are set only after that check passes.
    void open(const model::CSite &site) {
        writeFile(path("site.tat"), {site});
        startProgram({path("site.tat")});
        ASSERT_EQ(frames().size(), 1u);
        frame = frames()[0];
        view = frame->view();
    }

    // Walks the window's list in display order and maps each non-detail line to its plug through
    // line.plug. A detailed plug therefore appears once, and hidden plugs, which have no lines, do
    // not appear.
    std::vector<std::string> shownIds() const {
        std::vector<std::string> ids;
        for (const auto &line : view->plugList().lines()) {
            if (!line.detail) ids.push_back(view->site().plugs[line.plug].plugId);
        }
        return ids;
    }

    // selectedLines holds indexes into lines(). Detail lines are skipped, so only selected plug
    // lines count, in the order selectedLines gives them.
    std::vector<std::string> selectedIds() const {
        std::vector<std::string> ids;
        for (std::size_t line : view->selectedLines()) {
            const auto &shown = view->plugList().lines()[line];
            if (!shown.detail) ids.push_back(view->site().plugs[shown.plug].plugId);
        }
        return ids;
    }

    // rfind with position 0 is a prefix test. Returns the full text of the first summary line that
    // starts with start, or an empty string when none does.
    std::string summaryLine(const std::string &start) const {
        for (const auto &line : frame->siteView()->lines()) {
            if (line.text.rfind(start, 0) == 0) return line.text;
        }
        return {};
    }

    autotest::CTestFrame *frame = nullptr;
    autotest::CTestView *view = nullptr;
};

TEST_F(SiteWindow, SortsByMaskedIdentifierByVerdictTextAndByDate) {
    // The newest plug is A07 and the oldest is C11, because the time stamps fall by 60 seconds per
    // plug in this order.
    open(siteOfPlugs({{"A07", 500}, {"B03", 400}, {"C11", 450}}));
    struct Case {
        int criterion;
        const char *mask;
        bool ascending;
        std::vector<std::string> order;
    };
    for (const Case &c : {Case{1, "?XX", true, {"B03", "A07", "C11"}}, Case{1, "?XX", false, {"C11", "A07", "B03"}},
                          Case{1, "X??", true, {"A07", "B03", "C11"}}, Case{16, "", true, {"C11", "B03", "A07"}}}) {
        SCOPED_TRACE(c.criterion);
        view->sortPlugs(c.criterion, c.mask, c.ascending);
        EXPECT_EQ(shownIds(), c.order);
    }
    // A sort changes the document's plug order, so it must leave the document marked modified.
    EXPECT_TRUE(frame->document().isModified());
    // Sorting by the delay's verdict text puts "FAIL" before "PASS".
    view->sortPlugs(4, "", true);
    // A07 is the only plug over 470 ns, so its delay is the only failing one.
    EXPECT_EQ(shownIds().front(), "A07");
}

TEST_F(SiteWindow, SearchFindsTheNextPlugByRootAndWraps) {
    open(siteOfPlugs({{"B1", 400}, {"A12", 400}, {"C3", 400}, {"a19", 400}}));
    view->setCurrentLine(1);
    EXPECT_TRUE(view->searchPlug("a1"));
    EXPECT_EQ(view->currentLine(), 3u);
    EXPECT_TRUE(view->searchPlug("a1"));
    EXPECT_EQ(view->currentLine(), 1u) << "wraps to the top";
    EXPECT_TRUE(view->searchPlug("?3"));
    EXPECT_EQ(view->currentLine(), 2u);
    // Queues the answer for the message box that a failed search shows. Without it the test would
    // block on the modal box.
    prompt.expect(MessageResult::Ok);
    EXPECT_FALSE(view->searchPlug("Z"));
    EXPECT_EQ(prompt.shown.back().text, "Unable to find a plug identified as \"Z\"");
}

TEST_F(SiteWindow, SelectsByRootAndFailingMeasurements) {
    open(siteOfPlugs({{"A1", 500}, {"A2", 400}, {"B1", 500}, {"B2", 400}}));
    PlugSelection failingDelay;
    failingDelay.conditions[static_cast<std::size_t>(model::Column::Delay)] = FailCondition::Fails;
    // With true, the selection is replaced: the plugs whose delay fails are A1 and B1, and the
    // current line moves to the first of them.
    view->selectPlugs(failingDelay, true);
    EXPECT_EQ(selectedIds(), (std::vector<std::string>{"A1", "B1"}));
    EXPECT_EQ(view->currentLine(), 0u);

    PlugSelection passingB;
    passingB.root = "b";
    passingB.conditions[static_cast<std::size_t>(model::Column::Delay)] = FailCondition::DoesNotFail;
    // With false, the selection is extended. Root "b" matches B1 and B2 regardless of case, and
    // only B2 passes its delay, so B2 is added to A1 and B1.
    view->selectPlugs(passingB, false);
    EXPECT_EQ(selectedIds(), (std::vector<std::string>{"A1", "B1", "B2"}));
    EXPECT_EQ(view->currentLine(), 3u) << "the first newly selected line";

    // Every plug line flips: A2 was the only unselected plug, so it is the only one left selected.
    view->reverseSelection();
    EXPECT_EQ(selectedIds(), (std::vector<std::string>{"A2"}));
}

TEST_F(SiteWindow, RenameRefusesAnIdentifierInUseAndMarksTheDocument) {
    open(siteOfPlugs({{"A1", 400}, {"B12", 400}}));
    prompt.expect(MessageResult::Ok);
    EXPECT_FALSE(view->renamePlug("C1"));
    EXPECT_EQ(prompt.shown.back().text, "No selection has been done");

    view->selectLines({0}, true);
    prompt.expect(MessageResult::Ok);
    // "B1" is refused while the site holds A1 and B12. The clash check therefore does not compare
    // whole identifiers only.
    EXPECT_FALSE(view->renamePlug("B1"));
    EXPECT_EQ(prompt.shown.back().text, "Plug Id \"B1\" already exists");
    // A refused rename must leave the document unmodified.
    EXPECT_FALSE(frame->document().isModified());

    EXPECT_TRUE(view->renamePlug("C1"));
    EXPECT_EQ(shownIds(), (std::vector<std::string>{"C1", "B12"}));
    EXPECT_TRUE(frame->document().isModified());
    // The line text is redrawn with the new identifier; it is stored in CP1252, so it is decoded
    // before searching.
    EXPECT_NE(fromCp1252(view->plugList().lines()[0].line.text).indexOf("C1"), -1);
}

TEST_F(SiteWindow, HidingRecountsTheSummaryAndShowAllRestores) {
    open(siteOfPlugs({{"A1", 400}, {"A2", 500}, {"A3", 400}, {"A4", 400}}));
    EXPECT_NE(summaryLine("\tTESTED PLUGS:").find("\t4"), std::string::npos);
    prompt.expect(MessageResult::Ok);
    // With nothing selected, the command only shows a message, answered by the Ok queued above.
    // The list is unchanged.
    run(cmd::kHidePlugs);  // nothing selected
    view->selectLines({1, 2}, true);
    run(cmd::kHideOtherPlugs);
    EXPECT_EQ(shownIds(), (std::vector<std::string>{"A2", "A3"}));
    // The summary's tested-plug count follows the hidden plugs: 4 drops to 2, and Show all brings
    // it back to 4.
    EXPECT_EQ(summaryLine("\tTESTED PLUGS:"), "\tTESTED PLUGS:\t2");
    view->selectLines({0}, true);
    run(cmd::kHidePlugs);
    EXPECT_EQ(shownIds(), (std::vector<std::string>{"A3"}));
    run(cmd::kShowAllPlugs);
    EXPECT_EQ(summaryLine("\tTESTED PLUGS:"), "\tTESTED PLUGS:\t4");
}

TEST_F(SiteWindow, DetailAndContractKeepThePlugsSelected) {
    open(siteOfPlugs({{"A1", 400}, {"A2", 500}, {"A3", 400}}));
    view->selectLines({1}, true);
    run(cmd::kDetail);
    // Each detailed plug adds blockSize lines under its own line. With a block of 4, the sizes
    // below run 7, 15, 11 and 3.
    const std::size_t block = view->plugList().blockSize();
    ASSERT_GT(block, 0u);
    EXPECT_EQ(view->plugList().lines().size(), 3 + block);
    EXPECT_TRUE(view->plugList().isDetailed(1));
    // Detailing keeps A2 selected, because selectedIds skips the added detail lines.
    EXPECT_EQ(selectedIds(), (std::vector<std::string>{"A2"}));
    run(cmd::kDetailAll);
    EXPECT_EQ(view->plugList().lines().size(), 3 * (1 + block));
    view->selectLines({0}, true);
    run(cmd::kContract);
    EXPECT_EQ(view->plugList().lines().size(), 3 + 2 * block);
    run(cmd::kContractAll);
    EXPECT_EQ(view->plugList().lines().size(), 3u);
}

TEST_F(SiteWindow, ExportWritesTheWindowsLinesAndAddsOnRequest) {
    open(siteOfPlugs({{"A1", 400}, {"A2", 500}, {"A3", 400}}));
    view->selectLines({0}, true);
    run(cmd::kHidePlugs);
    view->selectLines({0}, true);
    run(cmd::kDetail);

    const QString target = path("out.txt");
    // Queues the path the save dialog returns. The proposed name shown in the dialog comes from
    // site.tat with its extension changed.
    savePaths = {target};
    run(cmd::kExport);
    EXPECT_EQ(fileRequests.back().proposed, "site.txt");
    EXPECT_EQ(fileRequests.back().caption, "Export to the file");
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray first = file.readAll();
    file.close();
    // The expected text is built from the view's own export input through the same block, heading
    // and plug-line functions. The test therefore checks that the export writes exactly those
    // pieces in that order.
    const std::string expected = [&] {
        const autotest::ExportInput input = view->exportInput();
        std::string text = autotest::exportSiteBlock(input.summaryLines) + autotest::exportHeading(input.headingLine);
        for (const auto &line : input.plugLines) text += autotest::exportPlugLine(line, input.detailedMask);
        return text;
    }();
    EXPECT_EQ(first.toStdString(), expected);
    EXPECT_EQ(first.count("A1"), 0) << "hidden plugs are not exported";

    savePaths = {target};
    // The target now exists, so the export asks whether to add or replace; button 1 is the ADD
    // answer checked below.
    threeButtons = {C3ButtonsDlg::kButton1};
    run(cmd::kExport);
    EXPECT_EQ(threeButtonQuestions.back().firstButton, "&ADD data to the end of the file");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // ADD keeps the earlier export and appends the new one after a "\r\r\n" separator.
    EXPECT_EQ(file.readAll(), first + "\r\r\n" + first);
}

TEST_F(SiteWindow, ListFormatsGreyWhatTheStandardDoesNotTest) {
    model::CSite site = siteOfPlugs({{"A1", 400}});
    // Clears bit 10, 0x0400, which is the ELFEXT test according to the comment on this line.
    site.standard.testsMask = testing::kAllTests & ~0x0400;  // no ELFEXT
    open(site);
    const std::uint32_t synthetic = autotest::defaultSyntheticMask(site.standard);
    const std::uint32_t detailed = autotest::defaultDetailedMask(site.standard);
    // The default synthetic list must drop the test the standard leaves out, and the view must
    // start with that default.
    EXPECT_EQ(synthetic & (1u << 10), 0u);
    EXPECT_EQ(view->syntheticMask(), synthetic);
    EXPECT_EQ(fromCp1252(view->plugList().heading().text).indexOf("ELFEXT"), -1);
    // Arguments are whether the list is detailed, then the mask twice. The box for bit 10 is
    // disabled because the standard does not test it, while bit 6 stays available.
    autotest::CListFormatDlg syntheticDialog(false, synthetic, synthetic);
    EXPECT_FALSE(syntheticDialog.box(10)->isEnabled());
    EXPECT_TRUE(syntheticDialog.box(6)->isEnabled());
    autotest::CListFormatDlg detailedDialog(true, detailed, detailed);
    EXPECT_FALSE(detailedDialog.box(10)->isEnabled());
    EXPECT_FALSE(detailedDialog.box(11)->isEnabled());
    EXPECT_EQ(detailedDialog.box(3), nullptr) << "no Skew in the detailed list";

    // Taking NEXT out of the synthetic list drops its column.
    view->setMasks(synthetic & ~(1u << 6), detailed);
    // Only the synthetic mask changes, and the heading loses its NEXT column.
    EXPECT_EQ(fromCp1252(view->plugList().heading().text).indexOf("\tNEXT"), -1);
}

TEST_F(SiteWindow, SortDialogProposesTheMaskOfTheCurrentPlug) {
    open(siteOfPlugs({{"A1", 400}, {"B-12", 400}}));
    view->setCurrentLine(1);
    autotest::CSortPlugsDlg dialog(autotest::proposedSortMask(view->currentPlugId()));
    EXPECT_EQ(dialog.maskEdit()->text(), "??XX");
    dialog.criterionButton(16)->setChecked(true);
    // Checking the criterion's radio button is enough for the dialog's request to carry it;
    // ascending is the default order.
    EXPECT_EQ(dialog.request().criterion, 16);
    EXPECT_TRUE(dialog.request().ascending);
}

// See Plug Curves follows the curve slots of the first selected plug; the
// report is always there to print.
TEST_F(SiteWindow, CurveCommandsFollowTheSelectedPlugsSlotsAndPrintIsOffered) {
    model::CSite site = siteOfPlugs({{"A1", 400}, {"A2", 500}});
    // Only A2 gets a curve, in slot 1; A1 has none in any slot.
    site.plugs[1].curvesOfSlot(1)->push_back(model::CGrphMes{});
    open(site);
    view->selectLines({0}, true);
    // Command states are recomputed only on updateCommands, so it is called after each change of
    // selection.
    mainFrame()->updateCommands();
    for (int id = cmd::kPlugCurvesFirst; id <= cmd::kPlugCurvesLast; ++id)
        EXPECT_FALSE(mainFrame()->action(id)->isEnabled()) << id;
    view->selectLines({1}, true);
    mainFrame()->updateCommands();
    for (int id = cmd::kPlugCurvesFirst; id <= cmd::kPlugCurvesLast; ++id)
        EXPECT_EQ(mainFrame()->action(id)->isEnabled(), id == cmd::kPlugCurvesFirst + 1) << id;
    EXPECT_TRUE(mainFrame()->action(cmd::kFilePrint)->isEnabled());
    EXPECT_TRUE(mainFrame()->action(cmd::kFilePrintPreview)->isEnabled());
    EXPECT_TRUE(mainFrame()->action(cmd::kDetail)->isEnabled());
    EXPECT_TRUE(mainFrame()->action(cmd::kExport)->isVisible());
}

// See Plug Curves opens a graph window that brings its own menus and
// toolbar while it is active; New limits adds the tester's limit curves at
// the frequencies of the selected curve and offers them in dialog 111.
TEST_F(SiteWindow, PlugCurvesWindowBringsItsMenusAndAddsTheTestersLimits) {
    // New limits below takes its limit lines from the tester, so the tester is started before the
    // program.
    startTester();
    model::CSite site = siteOfPlugs({{"A1", 400}});
    model::CGrphMes curve;
    curve.title = "SITE:A1:12/36";
    for (int mhz = 1; mhz <= 100; ++mhz) {
        curve.frequencies.Add(static_cast<float>(mhz));
        // Integer division gives stepped values: 1 MHz gives 60, 4 MHz gives 59 and 100 MHz gives
        // 35.
        curve.values.Add(static_cast<float>(60 - mhz / 4));
    }
    site.plugs[0].curvesOfSlot(1)->push_back(curve);
    open(site);
    // Kept so the site window can be activated again after the graph window takes focus.
    QMdiSubWindow *siteWindow = mainFrame()->mdiArea()->activeSubWindow();
    view->selectLines({0}, true);
    mainFrame()->updateCommands();
    run(cmd::kPlugCurvesFirst + 1);
    auto *graph = qobject_cast<graphs::CGrphFrame *>(mainFrame()->mdiArea()->activeSubWindow()->widget());
    ASSERT_NE(graph, nullptr);

    auto shownMenus = [this] {
        QStringList titles;
        for (QAction *entry : mainFrame()->menuBar()->actions()) titles << entry->text();
        return titles;
    };
    EXPECT_TRUE(shownMenus().contains(QStringLiteral("&Curves")));
    EXPECT_FALSE(shownMenus().contains(QStringLiteral("&Plugs")));
    EXPECT_TRUE(mainFrame()->toolBarCommands().contains(cmd::kGraphCurves));
    EXPECT_TRUE(mainFrame()->action(cmd::kGraphXMarker)->isCheckable());

    // The first limit line of the tester; dialog 111 then shows the new curve.
    chooser.answers.push_back(chooseRows({0}));
    // run blocks in the modal loop of dialog 111, so a 10 ms timer parented to the graph polls for
    // it. The timer stops itself once the dialog is found, then adds available item 1 and accepts.
    auto *accept111 = new QTimer(graph);
    QObject::connect(accept111, &QTimer::timeout, accept111, [accept111] {
        if (auto *dialog = qobject_cast<CChannelSelectDlg *>(QApplication::activeModalWidget())) {
            accept111->stop();
            dialog->available()->item(1)->setSelected(true);
            dialog->addSelected(1);
            dialog->accept();
        }
    });
    accept111->start(10);
    run(cmd::kNewLimits);
    // The limit curve is appended after the plug's curve, raising the curve count from one to two.
    // It is flagged as a limit and shown in a second slot.
    ASSERT_EQ(graph->document().file.curves.size(), 2u);
    const model::CGrphMes &limit = graph->document().file.curves[1];
    EXPECT_EQ(limit.limitFlag, 1);
    EXPECT_GT(limit.values.GetSize(), 0);
    EXPECT_EQ(graph->view()->model().state().filledCount(), 2);
    // The added curve marks the graph window modified, which its title shows with a trailing '*'.
    EXPECT_TRUE(graph->windowTitle().endsWith('*'));
    graph->setModified(false);

    // Back in the site window: its menus, not the graph's.
    mainFrame()->mdiArea()->setActiveSubWindow(siteWindow);
    EXPECT_TRUE(shownMenus().contains(QStringLiteral("&Plugs")));
    EXPECT_FALSE(shownMenus().contains(QStringLiteral("&Curves")));
    EXPECT_TRUE(mainFrame()->toolBarCommands().contains(cmd::kSearchPlug));
}

TEST_F(SiteWindow, ScreenshotsOfSyntheticAndDetailedLists) {
    model::CSite site = siteOfPlugs({{"A1", 400}, {"A2", 500}, {"A3", 455}, {"A4", 400}});
    // All tests are enabled so both list formats show every column.
    site.standard.testsMask = testing::kAllTests;
    testing::setLimit(site, 0, testing::flatLimit(30, 1));
    // Worst cases of 40, 20 and 30.5 on A1 to A3 set against a flat limit of 30 give rows on both
    // sides of the limit. A4 keeps its own values.
    testing::setAllWorstCases(site.plugs[0], 0, 40);
    testing::setAllWorstCases(site.plugs[1], 0, 20);
    testing::setAllWorstCases(site.plugs[2], 0, 30.5);
    open(site);
    // The MDI subwindow, the frame's parent, is resized so both screenshots have the same fixed
    // size.
    frame->parentWidget()->resize(1200, 700);
    saveScreenshot(frame, "site_window_synthetic");
    view->selectLines({1}, true);
    run(cmd::kDetail);
    view->setCurrentLine(1);
    saveScreenshot(frame, "site_window_detailed");
    // The test only records screenshots, so it has no other check to fail.
    SUCCEED();
}

}  // namespace
}  // namespace quillet::test
