/*
 * Builds graph windows for the shell from three sources: a download from the tester, a graph file
 * read from disk, and one slot of a plug's curves. Each path wraps its data in a CGrphDoc and
 * passes it, with the environment, to openGraphWindow. Each returns nullptr when no window
 * results, and tells the user through the prompt when a read fails or a plug shows no curves.
 */
#include "graph_document_factory.h"

#include <QFileInfo>

#include "graph_download.h"
#include "graph_texts.h"
#include "grph_frame.h"
#include "plug_graph.h"
#include "quillet_strings.h"
#include "shell_transfer_interaction.h"
#include "tester_text.h"
#include "torvlink.h"

namespace quillet::graphs {
namespace {

// Shows the text as an exclamation message with only an OK button, under the application title.
void tell(UserPrompt &prompt, const std::string &text) {
    prompt.show(resourceString(ids::kAppTitle), text, MessageIcon::Exclamation, MessageButtons::Ok);
}

}  // namespace

GraphEnvironment GraphDocumentFactory::environment() const { return {&prompt_, linkContext_, nullptr}; }

QWidget *GraphDocumentFactory::download(QWidget *parent) {
    // The link is opened before the download, and TorvikCommClose runs after runGraphDownload
    // whatever the result, so no return may sit between the two.
    if (!openTesterLink(linkContext_())) return nullptr;
    ShellTransferInteraction ui(prompt_, nullptr, parent);
    bool save = false;
    auto result = runGraphDownload(ui, programRegional(), save);
    TorvikCommClose();
    if (!result) return nullptr;
    auto *frame = openGraphWindow(std::make_unique<CGrphDoc>(std::move(result->file), result->title),
                                  environment(), parent);
    if (!frame) return nullptr;
    // A downloaded document lives only in memory, so it starts modified; the save answer from the
    // download goes straight to Save As.
    frame->setModified(true);
    if (save) frame->saveAs();
    return frame;
}

QWidget *GraphDocumentFactory::open(const QString &path, QWidget *parent) {
    auto file = model::loadGraphFile(path.toStdString());
    if (!file) {
        tell(prompt_, formatResource(kUnableToReadFile, path.toStdString()) + ".\n" + resourceString(kCantReadData) + ".");
        return nullptr;
    }
    auto *frame = openGraphWindow(
        std::make_unique<CGrphDoc>(std::move(file.value()), QFileInfo(path).fileName().toStdString()), environment(),
        parent);
    // The path is set only for a window that opened, so a later Save writes back to the file that
    // was read.
    if (frame) frame->setPath(path);
    return frame;
}

QWidget *openPlugCurves(const model::CSite &site, const model::CPrise &plug, int slot,
                        const GraphEnvironment &environment, QWidget *parent) {
    auto graph = plugGraph(site, plug, slot);
    CGrphFrame *frame =
        graph ? openGraphWindow(std::make_unique<CGrphDoc>(std::move(graph->file), graph->title), environment, parent)
              : nullptr;
    // This covers both a plug with no graph and a graph whose window showed no curves.
    if (!frame && environment.prompt) tell(*environment.prompt, "Failed to create empty document.");
    return frame;
}

}  // namespace quillet::graphs
