// Start-up of the program: the main window, the starting helper and its
// profile key, the test-build warning, a file named on the command line.
#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFileDialog>
#include <QMdiArea>
#include <QMenuBar>
#include <QToolBar>

#include "command_ids.h"
#include "main_frame.h"
#include "quillet_app.h"
#include "shell_fixture.h"
#include "start_helper_dlg.h"

namespace quillet::test {
namespace {

// A document type that records what it was asked to do.
class RecordingFactory : public DocumentFactory {
public:
    // Each call is counted, so a test can tell which document type a posted command reached.
    QWidget *download(QWidget *) override {
        ++downloads;
        return nullptr;  // as a cancelled download: no window stays
    }
    // The window's title is the path, which lets a test check the main window's caption against
    // the opened file.
    QWidget *open(const QString &path, QWidget *) override {
        opened.append(path);
        auto *frame = new QWidget;
        frame->setWindowTitle(path);
        return frame;
    }
    int downloads = 0;
    QStringList opened;
};

class Startup : public ShellTest {
protected:
    // Each app gets the fixture's prompt, so its messages are recorded for the test instead of
    // shown; the tests pass "Z.04" where they want the test-build warning.
    AppEnvironment environment(const std::string &version = "D.06") {
        AppEnvironment env;
        env.prompt = &prompt;
        env.version.productVersion = version;
        return env;
    }
    // With Assist set to 0 the starting helper stays hidden at start-up, so no modal dialog blocks
    // the test.
    void disableHelper() { Profile().writeInt("Start", "Assist", 0); }
};

TEST_F(Startup, MainWindowWithMenusToolbarAndCommandStates) {
    disableHelper();
    CQuilletApp app(environment());
    ASSERT_TRUE(app.initInstance({}));
    CMainFrame *frame = app.mainFrame();
    EXPECT_TRUE(frame->isVisible());
    EXPECT_TRUE(frame->isMaximized());
    EXPECT_EQ(frame->windowTitle(), "Quillet");

    QStringList menus;
    for (QAction *menu : frame->menuBar()->actions()) menus.append(menu->text());
    EXPECT_EQ(menus, (QStringList{"&File", "&Autotests", "&Graphs", "&View", "&Window", "&Help"}));

    const auto expected = cmd::toolbarButtons(cmd::kResourceMain);
    EXPECT_EQ(frame->toolBarCommands(), QList<int>(expected.begin(), expected.end()));

    // Until the documents exist their commands stay disabled; the shell's own work.
    for (int id : {cmd::kAutotestsDownload, cmd::kAutotestsOpen, cmd::kGraphsDownload, cmd::kGraphsOpen,
                   cmd::kStandardsDownload, cmd::kStandardsOpen, cmd::kFileOpen, cmd::kFileSave, cmd::kFilePrint,
                   cmd::kFilePrintPreview, cmd::kEditCut, cmd::kEditCopy, cmd::kEditPaste, cmd::kEditUndo})
        EXPECT_FALSE(frame->action(id)->isEnabled()) << id;
    // These commands belong to the shell itself and are enabled before any document exists.
    for (int id : {cmd::kIdentifyTester, cmd::kPrintHeader, cmd::kStartingHelper, cmd::kAppAbout, cmd::kAppExit,
                   cmd::kFilePrintSetup})
        EXPECT_TRUE(frame->action(id)->isEnabled()) << id;
    EXPECT_TRUE(frame->action(cmd::kFileOpen)->shortcuts().contains(QKeySequence("Ctrl+O")));
    EXPECT_TRUE(frame->action(cmd::kEditCopy)->shortcuts().contains(QKeySequence("Ctrl+Ins")));
    EXPECT_TRUE(frame->action(cmd::kViewToolbar)->isChecked());

    frame->resize(1024, 700);
    saveScreenshot(frame, QStringLiteral("main_window"));
}

TEST_F(Startup, HelperShownUntilItsBoxIsTicked) {
    bool helperShown = false;
    {
        CQuilletApp app(environment());
        // The handler is set before initInstance so that it is already waiting when the helper
        // appears during start-up.
        onNextModal(&app, [&](QWidget *modal) {
            auto *helper = qobject_cast<CStartHelperDlg *>(modal);
            ASSERT_NE(helper, nullptr);
            helperShown = true;
            EXPECT_EQ(helper->windowTitle(), "What do you want to do?");
            EXPECT_EQ(helper->choices()->checkedId(), 0);
            saveScreenshot(helper, QStringLiteral("starting_helper"));
            helper->dontShowBox()->click();  // closes it at once, as cancelled
        });
        ASSERT_TRUE(app.initInstance({}));
        ASSERT_TRUE(waitUntil([&] { return helperShown && !QApplication::activeModalWidget(); }));
        // Ticking the box is what writes Assist = 0 into the profile.
        EXPECT_EQ(Profile().readInt("Start", "Assist", -1), 0);
    }
    // A second app on the same profile reads the 0 and must not show the helper.
    CQuilletApp again(environment());
    bool shownAgain = false;
    onNextModal(&again, [&](QWidget *modal) {
        shownAgain = true;
        modal->close();
    });
    ASSERT_TRUE(again.initInstance({}));
    // The condition never holds, so this only runs events for 300 ms, giving a helper time to
    // appear if it were going to.
    waitUntil([] { return false; }, 300);
    EXPECT_FALSE(shownAgain);
}

TEST_F(Startup, HelperCancelledKeepsShowingIt) {
    Profile().writeInt("Start", "Assist", 0);
    CQuilletApp app(environment());
    ASSERT_TRUE(app.initInstance({}));
    bool done = false;
    onNextModal(&app, [&](QWidget *modal) {
        qobject_cast<QDialog *>(modal)->reject();
        done = true;
    });
    app.mainFrame()->runCommand(cmd::kStartingHelper);
    // done is already set when runCommand returns, because the helper runs modally inside the
    // command.
    ASSERT_TRUE(done);
    // Cancelling the helper with its box unticked writes Assist back to 1, so it shows again at
    // the next start.
    EXPECT_EQ(Profile().readInt("Start", "Assist", -1), 1);
}

// OK posts the chosen command to the main window: the two downloads reach
// their document types, the two opens show their type's file prompt.
TEST_F(Startup, HelperChoicesPostTheirCommands) {
    disableHelper();
    CQuilletApp app(environment());
    auto *autotests = new RecordingFactory;
    auto *graphs = new RecordingFactory;
    app.autotestTemplate().setFactory(std::unique_ptr<DocumentFactory>(autotests));
    app.graphTemplate().setFactory(std::unique_ptr<DocumentFactory>(graphs));
    ASSERT_TRUE(app.initInstance({}));

    struct Choice {
        int button;
        int autotestDownloads;
        int graphDownloads;
        const char *filePrompt;  // filter of the file prompt, if one shows
    };
    // The same app and factories serve all four rows, so the counts add up: button 0 makes the
    // first autotest download and button 1 the first graph download, and buttons 2 and 3 leave
    // both counts at 1 because their file prompts are rejected.
    const Choice choices[] = {{0, 1, 0, nullptr},
                              {1, 1, 1, nullptr},
                              {2, 1, 1, "Autotest Files (*.tat)"},
                              {3, 1, 1, "Graph Files (*.frt)"}};
    for (const Choice &choice : choices) {
        SCOPED_TRACE(choice.button);
        QString filter;
        onNextModal(&app, [&](QWidget *modal) {
            auto *helper = qobject_cast<CStartHelperDlg *>(modal);
            ASSERT_NE(helper, nullptr);
            helper->choices()->button(choice.button)->click();
            helper->accept();
            if (!choice.filePrompt) return;
            // This handler is set from inside the helper's handler, so it catches the file prompt
            // that opens after the helper is accepted.
            onNextModal(&app, [&](QWidget *shown) {
                auto *files = qobject_cast<QFileDialog *>(shown);
                ASSERT_NE(files, nullptr);
                filter = files->nameFilters().join(';');
                files->reject();
            });
        });
        app.mainFrame()->runCommand(cmd::kStartingHelper);
        // The chosen command is posted and reaches the factory later, so the test waits for it
        // rather than checking at once.
        ASSERT_TRUE(waitUntil([&] {
            return autotests->downloads == choice.autotestDownloads && graphs->downloads == choice.graphDownloads &&
                   (!choice.filePrompt || !filter.isEmpty());
        }));
        if (choice.filePrompt) {
            EXPECT_EQ(filter, choice.filePrompt);
        }
    }
    // No window remains: the downloads return no window and every file prompt was rejected.
    EXPECT_TRUE(app.mainFrame()->mdiArea()->subWindowList().isEmpty());
}

TEST_F(Startup, TestBuildWarnsInFrench) {
    disableHelper();
    prompt.expect(MessageResult::Ok);
    CQuilletApp app(environment("Z.04"));
    ASSERT_TRUE(app.initInstance({}));
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text,
              "Attention!\nCette version (Z.04) de l'application est une version de test non diffus\xC3\xA9" "e.");
    EXPECT_EQ(prompt.shown[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(prompt.shown[0].buttons, MessageButtons::Ok);
}

TEST_F(Startup, FileOnTheCommandLineOpensWithoutWarningOrHelper) {
    // Either the "Z.04" warning or the helper would open a modal here; the file named on the
    // command line must keep both from showing.
    CQuilletApp app(environment("Z.04"));  // Assist absent: the helper would show
    auto *autotests = new RecordingFactory;
    app.autotestTemplate().setFactory(std::unique_ptr<DocumentFactory>(autotests));
    bool modalShown = false;
    onNextModal(&app, [&](QWidget *modal) {
        modalShown = true;
        modal->close();
    });
    ASSERT_TRUE(app.initInstance({"/data/site.TAT"}));
    waitUntil([] { return false; }, 300);
    EXPECT_FALSE(modalShown);
    EXPECT_EQ(autotests->opened, QStringList{"/data/site.TAT"});
    EXPECT_EQ(app.mainFrame()->mdiArea()->subWindowList().size(), 1);
    EXPECT_EQ(app.mainFrame()->windowTitle(), "Quillet - [/data/site.TAT]");
    // The opened file heads the recent file list both in memory and in the profile's "Recent File
    // List" section.
    EXPECT_EQ(app.mainFrame()->recentFiles(), QStringList{"/data/site.TAT"});
    EXPECT_EQ(Profile().readString("Recent File List", "File1"), "/data/site.TAT");
}

// The Window menu lists the open windows, the active one ticked; choosing
// one activates it.
TEST_F(Startup, WindowMenuListsTheOpenWindows) {
    disableHelper();
    CQuilletApp app(environment());
    ASSERT_TRUE(app.initInstance({}));
    CMainFrame *frame = app.mainFrame();
    for (const char *title : {"first.tat", "second.frt"}) {
        auto *window = new QWidget;
        window->setWindowTitle(QString::fromLatin1(title));
        frame->addDocumentWindow(window);
    }
    QMenu *windowMenu = nullptr;
    for (QAction *entry : frame->menuBar()->actions()) {
        if (entry->text() == QStringLiteral("&Window")) windowMenu = entry->menu();
    }
    ASSERT_NE(windowMenu, nullptr);
    auto listed = [windowMenu] {
        // Emitting aboutToShow makes the menu rebuild its window entries, and only those entries
        // are checkable.
        emit windowMenu->aboutToShow();
        QStringList texts;
        for (QAction *entry : windowMenu->actions()) {
            if (entry->isCheckable()) texts << entry->text() + (entry->isChecked() ? "*" : "");
        }
        return texts;
    };
    // The window added last is the active one, so it is the ticked entry.
    EXPECT_EQ(listed(), (QStringList{"&1 first.tat", "&2 second.frt*"}));
    listed();  // shown again: the list is rebuilt, not repeated
    windowMenu->actions().last()->trigger();
    // With the window entries last in the menu, this triggers "first.tat", which becomes active
    // and takes the tick.
    windowMenu->actions()[windowMenu->actions().size() - 2]->trigger();
    EXPECT_EQ(listed(), (QStringList{"&1 first.tat*", "&2 second.frt"}));
}

TEST_F(Startup, FileOfNoKnownTypeEndsTheStart) {
    prompt.expect(MessageResult::Ok);
    CQuilletApp app(environment());
    // A file whose type no document template knows makes initInstance fail after a single message.
    EXPECT_FALSE(app.initInstance({"/data/notes.txt"}));
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text, "Failed to open document.");
}

}  // namespace
}  // namespace quillet::test
