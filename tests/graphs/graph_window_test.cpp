// The graph window offscreen (plot and legend pane, saved as a screenshot)
// and quillet-cli plot writing a PNG of the same plot.
#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProcess>
#include <filesystem>
#include <fstream>

#include "curve_colours.h"
#include "graph_document_factory.h"
#include "graph_dialogs.h"
#include "graph_frame.h"
#include "grph_frame.h"
#include "graph_plot_document.h"
#include "graph_view.h"
#include "grph_view.h"
#include "shell_fixture.h"

namespace {

using namespace quillet;
using namespace quillet::graphs;
using test::onNextModal;
using test::saveScreenshot;

// Curve 0 is the limit, with verdict -1; the other two carry verdict 3. Values are 30 + 10c +
// 20/i, so curve 1 starts at 60 at 1 MHz and falls to about 40.08 at 250 MHz.
model::GraphFile demoLikeFile() {
    model::GraphFile file;
    file.representationTitle = "BLDG A FL2:2A-04";
    for (int c = 0; c < 3; ++c) {
        model::CGrphMes curve;
        curve.title = c == 0 ? "TIA Cat 6 Perm. Link:Limit: " : "BLDG A FL2:2A-04:12/36";
        curve.limitFlag = c == 0 ? 1 : 0;
        curve.verdictCode = c == 0 ? -1 : 3;
        for (int i = 1; i <= 250; ++i) {
            curve.frequencies.Add(static_cast<float>(i));
            curve.values.Add(static_cast<float>(30 + 10 * c + 20.0 / i));
        }
        file.curves.push_back(curve);
    }
    return file;
}

// The macro is a string literal joined to "/" at compile time; the directory is created on each
// call.
QString screenshotPath(const char *name) {
    QDir().mkpath(QStringLiteral(QUILLET_SCREENSHOT_DIR));
    return QStringLiteral(QUILLET_SCREENSHOT_DIR "/") + QString::fromLatin1(name);
}

class GraphWindow : public test::ShellTest {};

TEST_F(GraphWindow, PlotAndLegendPaneShowTheDocumentsCurves) {
    const model::GraphFile file = demoLikeFile();
    GraphPlotDocument doc(file, "demo.frt", Regional{});
    auto *view = new CGrphView(doc);
    view->setPrompt(&prompt);
    ASSERT_TRUE(view->showDocumentCurves());
    CGraphFrame frame(view);
    frame.resize(1200, 700);
    frame.show();
    // The frame is grabbed only after it reports visible, so the image holds the drawn plot.
    test::waitUntil([&] { return frame.isVisible(); });
    EXPECT_TRUE(view->model().state().inverted);
    EXPECT_EQ(view->model().state().filledCount(), 3);
    const QImage shot = frame.grab().toImage();
    shot.save(screenshotPath("graph_window.png"));
    // The second curve in the second colour of the graph cycle.
    const plot::Rgb first = plot::graphCurveColour(1);
    const QColor colour(first.red, first.green, first.blue);
    // Every second pixel in each direction is compared exactly with the colour. Blended edge
    // pixels do not match, so the threshold of 20 counts only solid curve pixels.
    int found = 0;
    for (int y = 0; y < shot.height(); y += 2) {
        for (int x = 0; x < shot.width(); x += 2) found += shot.pixelColor(x, y) == colour ? 1 : 0;
    }
    EXPECT_GT(found, 20);
}

TEST_F(GraphWindow, CommandLinePlotWritesAPictureOfTheAskedSize) {
    const auto dir = std::filesystem::path(QUILLET_SCREENSHOT_DIR) / "cli-plot";
    std::filesystem::create_directories(dir);
    const auto frt = (dir / "curves.frt").string();
    const auto png = (dir / "curves.png").string();
    std::filesystem::remove(png);
    ASSERT_TRUE(model::saveGraphFile(frt, demoLikeFile()));
    QProcess cli;
    // Curves 1 and 2 are asked for at 800x600. The second curve must appear in its colour, and the
    // top-left pixel must be the white background.
    cli.start(QStringLiteral(QUILLET_CLI), {QStringLiteral("plot"), QString::fromStdString(frt), QStringLiteral("-o"),
                                             QString::fromStdString(png), QStringLiteral("--size"),
                                             QStringLiteral("800x600"), QStringLiteral("--curves"),
                                             QStringLiteral("1,2")});
    ASSERT_TRUE(cli.waitForFinished(60000));
    EXPECT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
    const QImage image(QString::fromStdString(png));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(800, 600));
    EXPECT_EQ(image.pixelColor(2, 2), QColor(Qt::white));
    // The second curve in its colour.
    auto count = [&](plot::Rgb rgb) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) n += image.pixelColor(x, y) == QColor(rgb.red, rgb.green, rgb.blue);
        }
        return n;
    };
    EXPECT_GT(count(plot::graphCurveColour(1)), 20);

    // A bad curve number writes nothing.
    std::filesystem::remove(png);
    // The document has three curves, so curve 4 is out of range and the command must exit nonzero.
    cli.start(QStringLiteral(QUILLET_CLI), {QStringLiteral("plot"), QString::fromStdString(frt), QStringLiteral("-o"),
                                             QString::fromStdString(png), QStringLiteral("--curves"),
                                             QStringLiteral("4")});
    ASSERT_TRUE(cli.waitForFinished(60000));
    EXPECT_NE(cli.exitCode(), 0);
    EXPECT_FALSE(std::filesystem::exists(png));
}

TEST_F(GraphWindow, GraphsOpenShowsAFileAndRefusesAnotherKind) {
    const auto dir = std::filesystem::path(QUILLET_SCREENSHOT_DIR) / "graphs-open";
    std::filesystem::create_directories(dir);
    const auto frt = (dir / "curves.frt").string();
    ASSERT_TRUE(model::saveGraphFile(frt, demoLikeFile()));
    // The factory gets a callback that builds its tester link context, plus the prompt for its
    // messages.
    GraphDocumentFactory factory([this] { return TesterLinkContext{prompt, {}, "D.06"}; }, prompt);
    std::unique_ptr<QWidget> window(factory.open(QString::fromStdString(frt), nullptr));
    ASSERT_NE(window, nullptr);
    auto *frame = static_cast<CGrphFrame *>(window.get());
    EXPECT_EQ(frame->document().file.curves.size(), 3u);
    EXPECT_EQ(frame->view()->model().state().filledCount(), 3);
    // The window title is the document's representation title.
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("BLDG A FL2:2A-04"));

    // A standards file under the graph extension: the message, no window.
    const auto wrong = (dir / "standard.frt").string();
    {
        std::ofstream out(wrong, std::ios::binary);
        const std::string header = "Quillet\tvD.06\tDocument Norme";
        // The header is written as a one-byte length followed by its text. The file reads as a
        // document of another kind, which the graph factory refuses with a message and no window.
        out << static_cast<char>(header.size()) << header;
    }
    prompt.expect(MessageResult::Ok);
    EXPECT_EQ(factory.open(QString::fromStdString(wrong), nullptr), nullptr);
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_NE(prompt.shown.front().text.find("Unable to read the file"), std::string::npos) << prompt.shown.front().text;
}

// A graph window on the demo-like document, with its messages recorded.
class GraphWindowCommands : public GraphWindow {
protected:
    void SetUp() override {
        GraphWindow::SetUp();
        // A fatal assertion in SetUp stops the test before its body, so the tests can rely on
        // frame being set.
        frame.reset(openGraphWindow(std::make_unique<CGrphDoc>(demoLikeFile(), "curves"), {&prompt, {}, nullptr},
                                    nullptr));
        ASSERT_NE(frame, nullptr);
    }
    std::vector<int> shownChannels() const {
        std::vector<int> channels;
        const plot::PlotState &state = frame->view()->model().state();
        // Lists the channel of each filled plot slot in slot order, stopping at filledCount.
        for (int s = 0; s < state.filledCount(); ++s) channels.push_back(state.curves[static_cast<std::size_t>(s)].channel);
        return channels;
    }
    std::unique_ptr<CGrphFrame> frame;
};

TEST_F(GraphWindowCommands, DeleteCurvesRefusesAllThenRemovesTheChosenAndRenumbersTheSlots) {
    // The X marker is set beforehand so the deletion's reset of the marker to Off can be seen.
    frame->view()->model().state().marker = plot::MarkerMode::X;
    // run-like command calls block in the dialog's modal loop, so the dialog is driven from this
    // callback when it opens.
    onNextModal(frame.get(), [this](QWidget *modal) {
        auto *dialog = static_cast<CDeleteCurvesDlg *>(modal);
        ASSERT_EQ(dialog->list()->count(), 3);
        EXPECT_TRUE(dialog->list()->item(1)->text().startsWith(QStringLiteral("002\tBLDG A FL2:2A-04:12/36:")));
        dialog->list()->selectAll();
        prompt.expect(MessageResult::Ok);
        // Accepting with every curve selected shows the "Full deleting not allowed" message,
        // answered by the queued Ok, and keeps the dialog open.
        dialog->accept();  // every curve: refused, the dialog stays
        EXPECT_TRUE(dialog->isVisible());
        dialog->list()->clearSelection();
        dialog->list()->item(1)->setSelected(true);
        dialog->accept();
    });
    frame->onCommand(cmd::kDeleteCurves);
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text, "Full deleting not allowed");
    ASSERT_EQ(frame->document().file.curves.size(), 2u);
    // Curve 1 was deleted, so the old curve 2 is now at index 1. The slots are renumbered to
    // channels 0 and 1.
    EXPECT_EQ(frame->document().file.curves[1].values, demoLikeFile().curves[2].values);
    EXPECT_EQ(shownChannels(), (std::vector<int>{0, 1}));
    EXPECT_EQ(frame->view()->model().state().marker, plot::MarkerMode::Off);
    EXPECT_TRUE(frame->windowTitle().endsWith('*'));
    // One curve left cannot be deleted at all.
    frame->document().file.curves.pop_back();
    // With one curve left the command is disabled, as well as refused inside the dialog.
    EXPECT_FALSE(frame->isCommandEnabled(cmd::kDeleteCurves));
}

TEST_F(GraphWindowCommands, PropertiesGiveTheDocumentItsCommentAndAModifiedWindowAsksOnClose) {
    onNextModal(frame.get(), [](QWidget *modal) {
        auto *dialog = static_cast<CPlotTitleDlg *>(modal);
        dialog->commentEdit()->setPlainText(QStringLiteral("first line\nsecond line"));
        dialog->accept();
    });
    frame->onCommand(cmd::kProperties);
    // The document keeps only the comment's first line, while the plot state keeps both lines.
    EXPECT_EQ(frame->document().file.comment, "first line");
    EXPECT_EQ(frame->view()->model().state().comments.size(), 2u);
    EXPECT_TRUE(frame->document().modified);
    prompt.expect(MessageResult::Cancel);
    // A modified window asks before closing: Cancel keeps it open, and No closes it without
    // saving.
    EXPECT_FALSE(frame->close());
    prompt.expect(MessageResult::No);
    EXPECT_TRUE(frame->close());
}

TEST_F(GraphWindowCommands, CurveSelectionListsTheCurvesInColumns) {
    onNextModal(frame.get(), [](QWidget *modal) {
        auto *dialog = static_cast<CChannelSelectDlg *>(modal);
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Select curves to be represented"));
        ASSERT_EQ(dialog->available()->count(), 3);
        // Each row is the curve number from 1 followed by its title columns, tab-separated.
        EXPECT_EQ(dialog->available()->item(0)->text(), QStringLiteral("1\tTIA Cat 6 Perm. Link\tLimit\t \tNEXT\t "));
        EXPECT_EQ(dialog->selected()->count(), 3);
        saveScreenshot(dialog, QStringLiteral("graph_curve_selection"));
        // Removing the first selected curve leaves channels 1 and 2 shown.
        dialog->selected()->item(0)->setSelected(true);
        dialog->removeSelected();
        dialog->accept();
    });
    frame->onCommand(cmd::kGraphCurves);
    EXPECT_EQ(shownChannels(), (std::vector<int>{1, 2}));
}

TEST_F(GraphWindowCommands, PrintedPageHasThePrintHeaderAboveThePlot) {
    QImage page(850, 1100, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        QPainter painter(&page);
        // The page is drawn inside a 20-pixel margin of an 850x1100 white image.
        frame->graphView()->drawPrintedPage(painter, QRectF(20, 20, 810, 1060), false);
    }
    page.save(screenshotPath("graph_printed_page.png"));
    // The header's frame along the top, the plot's curves further down.
    auto darkIn = [&](int top, int bottom) {
        int n = 0;
        for (int y = top; y < bottom; ++y) {
            for (int x = 0; x < page.width(); ++x) n += qGray(page.pixel(x, y)) < 128 ? 1 : 0;
        }
        return n;
    };
    // More than 200 dark pixels in rows 15 to 160 show the header's frame. Curve-coloured pixels
    // from row 200 down show the plot below it.
    EXPECT_GT(darkIn(15, 160), 200);
    const plot::Rgb second = plot::graphCurveColour(1);
    int curvePixels = 0;
    for (int y = 200; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) curvePixels += page.pixelColor(x, y) == QColor(second.red, second.green, second.blue);
    }
    EXPECT_GT(curvePixels, 20);
}

TEST_F(GraphWindow, PlugCurvesOpenOnlyForASlotThePlugHolds) {
    model::CSite site;
    site.name = "SITE";
    model::CPrise plug;
    plug.plugId = "P1";
    plug.curvesOfSlot(1)->push_back(demoLikeFile().curves.front());
    const GraphEnvironment environment{&prompt, {}, nullptr};
    // Slot 1 holds a curve, so a window opens and its title is "site:plug".
    std::unique_ptr<QWidget> window(openPlugCurves(site, plug, 1, environment, nullptr));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("SITE:P1"));
    prompt.expect(MessageResult::Ok);
    // Slot 2 is empty: the call shows a message, answered by the queued Ok, and returns null.
    EXPECT_EQ(openPlugCurves(site, plug, 2, environment, nullptr), nullptr);
}

}  // namespace
