/*
 * Implements the "plot" subcommand, which draws curves into a PNG, PDF or SVG file without a
 * display. runPlot checks the output extension and the size first, then readInput turns a graph
 * file, or one plug of one site of an autotest file, into a GraphFile and a title. The curve list
 * is resolved to zero-based channels, an offscreen QGuiApplication is created, and a plot document
 * and model are built over the input and set to show those channels. render writes to a ".part"
 * file and renames it onto the output only when writing succeeded.
 */
#include "plot_command.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>

#include "autotest_file.h"
#include "graph_plot_document.h"
#include "graph_view.h"
#include "plug_graph.h"
#include "regional.h"
#include "site.h"
#include "tester_session.h"

namespace quillet::cli {
namespace {

// Parsed command-line values: site stays 0 when --site is not given, and size stays text, by
// default "1200x900", until parseSize checks it.
struct PlotOptions {
    std::string input;
    std::string output;
    int site = 0;
    std::string plug;
    std::string curves;
    std::string size = "1200x900";
};

// The title is the input's file stem for a graph file, or the title plugGraphAllSlots gives for an
// autotest plug.
struct PlotInput {
    model::GraphFile file;
    std::string title;
};

int fail(const std::string &text) {
    std::fprintf(stderr, "quillet-cli: %s\n", text.c_str());
    return 1;
}

std::string lowerExtension(const std::string &path) {
    std::string extension = std::filesystem::path(path).extension().string();
    // Lowercased so ".PNG" matches ".png"; the cast through unsigned char keeps std::tolower
    // defined for bytes above 127.
    for (char &c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return extension;
}

// The graph file, or the plug's curves of an autotest file; an error text.
std::variant<PlotInput, std::string> readInput(const PlotOptions &options) {
    const std::string extension = lowerExtension(options.input);
    if (extension == ".frt") {
        auto file = model::loadGraphFile(options.input);
        if (!file) return toTerminal(file.error().text());
        return PlotInput{std::move(file.value()), std::filesystem::path(options.input).stem().string()};
    }
    if (extension != ".tat") return options.input + ": a graph file (.frt) or an autotest file (.tat) is plotted";
    // --site counts from 1, so the default 0 or a negative value is refused, as is an empty plug
    // id.
    if (options.site < 1 || options.plug.empty()) return "an autotest file is plotted with --site N and --plug ID";
    // Only the plug drawn is kept; the rest of the file is read and checked.
    const auto wanted = static_cast<std::size_t>(options.site - 1);
    // The callback gets each plug with its site's zero-based index and keeps only the matching
    // plug of the wanted site: --site 2 --plug A keeps plug A of sites[1].
    auto file = model::loadAutotestFile<model::CSite>(
        options.input, [&](std::size_t index, const model::CPrise &plug) {
            return index == wanted && plug.plugId == options.plug;
        });
    if (!file) return toTerminal(file.error().text());
    const auto &sites = file.value().sites;
    // The site count is only known once the file is loaded: asking for site 3 of a two-site file
    // gives "holds 2 site(s); there is no site 3".
    if (static_cast<std::size_t>(options.site) > sites.size())
        return options.input + " holds " + std::to_string(sites.size()) + " site(s); there is no site " +
               std::to_string(options.site);
    const model::CSite &site = sites[wanted];
    for (const model::CPrise &plug : site.plugs) {
        if (plug.plugId != options.plug) continue;
        // The first plug with the wanted id decides: an empty graph reports "holds no curve"
        // instead of trying later plugs.
        auto graph = graphs::plugGraphAllSlots(site, plug);
        if (!graph) return "plug " + options.plug + " holds no curve";
        return PlotInput{std::move(graph->file), std::move(graph->title)};
    }
    return "site " + std::to_string(options.site) + " has no plug " + options.plug;
}

// Curve numbers from 1, as "1,3,5"; every curve when empty.
std::optional<std::vector<int>> chosenCurves(const std::string &list, int count) {
    std::vector<int> channels;
    if (list.empty()) {
        // An empty list means every curve in order: three curves give channels 0, 1, 2.
        for (int c = 0; c < count; ++c) channels.push_back(c);
        return channels;
    }
    std::stringstream items(list);
    for (std::string item; std::getline(items, item, ',');) {
        // atoi yields 0 for an empty or non-numeric item, which fails the range check, so "1,x" is
        // refused as a whole; "1,3" with five curves gives channels 0 and 2, and repeats are kept.
        const int number = std::atoi(item.c_str());
        if (number < 1 || number > count) return std::nullopt;
        channels.push_back(number - 1);
    }
    return channels;
}

std::optional<QSize> parseSize(const std::string &text) {
    int width = 0, height = 0;
    char x = 0;
    std::stringstream in(text);
    // Reads a number, one character and a number: "800x600" passes, while "800*600", "50x600" or
    // "30000x600" give nullopt.
    if (!(in >> width >> x >> height) || (x != 'x' && x != 'X') || width < 100 || height < 100 || width > 20000 ||
        height > 20000)
        return std::nullopt;
    return QSize(width, height);
}

// Written beside the target and renamed over it once complete.
bool render(const std::string &output, const QSize &size, const plot::PlotModel &model) {
    const std::string extension = lowerExtension(output);
    // All three formats write to output plus ".part", so an existing output is replaced only by a
    // finished file.
    const QString temporary = QString::fromStdString(output + ".part");
    bool done = false;
    if (extension == ".png") {
        QImage image(size, QImage::Format_RGB32);
        // Filled white first, since the drawing is painted over whatever the new image holds.
        image.fill(Qt::white);
        {
            // The painter is scoped so it has finished with the image before image.save runs.
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            drawPlotPage(painter, QRectF(QPointF(0, 0), QSizeF(size)), model, false, false);
        }
        // Quality 80 asks for the fastest compression: a plot's flat colours
        // and thin lines take about a tenth more bytes in half the time.
        done = image.save(temporary, "PNG", 80);
    } else if (extension == ".pdf") {
        QPdfWriter writer(temporary);
        // The PDF ignores --size: an A4 landscape page with 10 unit margins, the plot filling the
        // painter's viewport.
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10)));
        QPainter painter;
        // If begin fails, done stays false and the partial file is removed below.
        if (painter.begin(&writer)) {
            drawPlotPage(painter, QRectF(painter.viewport()), model, false, false);
            done = painter.end();
        }
    } else if (extension == ".svg") {
        QSvgGenerator generator;
        generator.setFileName(temporary);
        generator.setSize(size);
        generator.setViewBox(QRect(QPoint(0, 0), size));
        QPainter painter;
        if (painter.begin(&generator)) {
            // A white rectangle is painted first so the SVG has the same background as the PNG.
            painter.fillRect(QRectF(QPointF(0, 0), QSizeF(size)), Qt::white);
            drawPlotPage(painter, QRectF(QPointF(0, 0), QSizeF(size)), model, false, false);
            done = painter.end();
        }
    }
    // Renamed only after a complete write; a failed rename sets done back to false.
    if (done) done = std::rename(temporary.toLocal8Bit().constData(), output.c_str()) == 0;
    // Covers a failed write, a failed rename and an unknown extension alike.
    if (!done) std::remove(temporary.toLocal8Bit().constData());
    return done;
}

int runPlot(const PlotOptions &options) {
    const std::string extension = lowerExtension(options.output);
    // The output name and size are checked before the input is read, so a bad argument fails
    // without loading any file.
    if (extension != ".png" && extension != ".pdf" && extension != ".svg")
        return fail(options.output + ": the plot is written as .png, .pdf or .svg");
    const auto size = parseSize(options.size);
    if (!size) return fail("--size " + options.size + ": WIDTHxHEIGHT in pixels, from 100x100 to 20000x20000");
    auto input = readInput(options);
    if (auto *error = std::get_if<std::string>(&input)) return fail(*error);
    PlotInput &plotted = std::get<PlotInput>(input);
    const int count = static_cast<int>(plotted.file.curves.size());
    const auto channels = chosenCurves(options.curves, count);
    if (!channels) return fail("--curves " + options.curves + ": curve numbers from 1 to " + std::to_string(count));
    // More than 30 channels only warns; the drawing itself is left to the model.
    if (channels->size() > 30)
        std::fprintf(stderr, "quillet-cli: %zu curves; the plot shows the first 30 (choose with --curves)\n",
                     channels->size());

    // A file is drawn without any display.
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // QGuiApplication keeps references to argc and argv, so both are locals that live until the
    // application is destroyed at the end of runPlot; argv is a writable array ended by nullptr.
    int argc = 1;
    char name[] = "quillet-cli";
    char *argv[] = {name, nullptr};
    QGuiApplication application(argc, argv);

    // Document and model both use the program's regional settings, the model its decimal separator
    // for numbers.
    graphs::GraphPlotDocument document(plotted.file, plotted.title, programRegional());
    plot::PlotModel model(document, NumberFormat(programRegional().decimal));
    // The channels are passed zero-based, as chosenCurves returned them.
    graphs::showCurves(model, *channels);
    if (!render(options.output, *size, model)) return fail(options.output + ": the plot could not be written");
    return 0;
}

}  // namespace

void addPlotCommand(CLI::App &app, int &exitCode) {
    // Shared so the callback, run after parsing, still owns the options the parser wrote into.
    auto options = std::make_shared<PlotOptions>();
    CLI::App *cmd = app.add_subcommand(
        "plot", "Draw the curves of a graph file, or of one plug of an autotest file, into a picture (no display needed)");
    cmd->add_option("input", options->input, "Graph file (.frt), or autotest file (.tat) with --site and --plug")
        ->required();
    cmd->add_option("-o,--output", options->output, "Picture to write: .png, .pdf or .svg")->required();
    cmd->add_option("--site", options->site, "Site of an autotest file, from 1");
    cmd->add_option("--plug", options->plug, "Plug identifier of an autotest file's site");
    cmd->add_option("--curves", options->curves, "Curve numbers from 1, as \"1,3\" (at most 30; default: all)");
    // capture_default_str makes the help show the default "1200x900".
    cmd->add_option("--size", options->size, "Picture size in pixels, WIDTHxHEIGHT (PNG and SVG)")
        ->capture_default_str();
    cmd->callback([options, &exitCode] { exitCode = runPlot(*options); });
}

}  // namespace quillet::cli
