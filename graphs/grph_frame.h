// CGrphFrame: the window of a graph document - it owns the document and
// shows it in a CGrphView beside its legend pane; it runs the document's
// commands (Save, Save As, New limits, Delete curves, Export, Properties)
// and asks before a modified document goes.
#pragma once

#include <functional>
#include <memory>

#include "document_menus.h"
#include "graph_file.h"
#include "graph_frame.h"
#include "graph_plot_document.h"
#include "tester_link.h"
#include "user_interaction.h"

namespace quillet::graphs {

class CGrphView;

// What a graph window shows: the file's records and its plot reading.
struct CGrphDoc {
    model::GraphFile file;
    GraphPlotDocument plot;
    bool modified = false;
    CGrphDoc(model::GraphFile f, const std::string &title) : file(std::move(f)), plot(file, title, programRegional()) {}
    CGrphDoc(const CGrphDoc &) = delete;
    CGrphDoc &operator=(const CGrphDoc &) = delete;
};

// What a graph window needs of the program around it.
struct GraphEnvironment {
    UserPrompt *prompt = nullptr;              // the window's messages
    std::function<TesterLinkContext()> link;   // New limits talks to the tester
    SelectionChooser *chooser = nullptr;       // null: dialog 107
};

class CGrphFrame : public CGraphFrame, public DocumentMenuSource {
    Q_OBJECT
public:
    explicit CGrphFrame(std::unique_ptr<CGrphDoc> document, QWidget *parent = nullptr);

    CGrphDoc &document() { return *document_; }
    CGrphView *graphView() const;
    // Where the document was opened from or saved to; empty when new.
    void setPath(const QString &path) { path_ = path; }
    const QString &path() const { return path_; }
    void setEnvironment(GraphEnvironment environment);
    void setModified(bool modified);
    // The document's title, "*" after it while it is modified.
    void updateTitle();

    // Save, Save As (ADD/REPLACE/ANOTHER for an existing file) and Export;
    // the plot's commands go on to the view.
    bool handlesCommand(int id) const override;
    bool isCommandEnabled(int id) const override;
    void onCommand(int id) override;
    // Toolbar 4, the document's File commands and the Edit and Curves menus.
    DocumentMenus documentMenus(CMainFrame &mainFrame) const override;

    // Save; Save As when the document has no file yet. False when it was
    // not saved.
    bool save();
    bool saveAs();
    void newLimits();
    void deleteCurves();
    void editProperties();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void exportText();
    void tell(const std::string &text);

    std::unique_ptr<CGrphDoc> document_;
    QString path_;
    GraphEnvironment env_;
};

// A window on the document, its curves shown; nullptr when it holds none.
CGrphFrame *openGraphWindow(std::unique_ptr<CGrphDoc> document, const GraphEnvironment &environment,
                            QWidget *parent);

}  // namespace quillet::graphs
