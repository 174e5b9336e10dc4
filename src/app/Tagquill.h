#pragma once

#include <QHash>
#include <QLineEdit>
#include <QMainWindow>
#include <QPointer>
#include <memory>

#include "about/AboutTagquill.h"
#include "editor/UndoSlots.h"
#include "host/Prompter.h"

class QAction;
class QCheckBox;
class QFrame;
class QLabel;
class QListWidget;
class QMenu;
class TextView;
class QPushButton;
class QTimer;

class CaretStatus;
class CfmlStyler;
class DocumentFiles;
class EditCommands;
class Host;
class MenuItemArray;
class Panes;
class SampleLibrary;
class Search;
class UndoRedo;
class WordWrap;

// The controls of the main window, built from its definition.
struct TagquillControls
{
    QWidget *client = nullptr;  // the client area below the menu bar
    QListWidget *List1 = nullptr;
    QFrame *Frame1 = nullptr;
    QCheckBox *chkcase = nullptr;
    QPushButton *find = nullptr;
    QPushButton *cmdreplaceall = nullptr;
    QPushButton *cmdreplace = nullptr;
    QLineEdit *txtreplacewith = nullptr;
    QLineEdit *txtfindwhat = nullptr;
    QFrame *Line1 = nullptr;
    QLabel *lblCol = nullptr;
    QLabel *lblRow = nullptr;
    QLabel *lblreplacewith = nullptr;
    QLabel *lblfindwhat = nullptr;
    TextView *txteditor2 = nullptr;
    TextView *txteditor = nullptr;
    QMenu *mnuedit = nullptr;
    QMenu *mnuManuals = nullptr;

    QHash<QString, QWidget *> byName;        // every visible-kind control
    QHash<QString, QAction *> actions;       // menu items, by name
    QHash<QString, QMenu *> menus;           // menus and submenus, by name
    QHash<QString, MenuItemArray *> arrays;  // file-list menus, by name
};

// The menu commands, resolved once from the menu table.
struct TagquillActions
{
    QAction *cmdnew = nullptr;
    QAction *cmdopen = nullptr;
    QAction *cmdsave = nullptr;
    QAction *cmdsaveas = nullptr;
    QAction *cmdexit = nullptr;
    QAction *cmdundo = nullptr;
    QAction *cmdredo = nullptr;
    QAction *cmdcut = nullptr;
    QAction *cmdcopy = nullptr;
    QAction *cmdpaste = nullptr;
    QAction *cmddelete = nullptr;
    QAction *cmselectall = nullptr;
    QAction *cmdtimedate = nullptr;
    QAction *cmdwordwrap = nullptr;
    QAction *cmdfind = nullptr;
    QAction *cmdfindnext = nullptr;
    QAction *cmdabouttagquill = nullptr;
};

// The main window: builds the controls from the definition tables, creates
// every subsystem with what it uses, and wires them together.
class Tagquill : public QMainWindow
{
    Q_OBJECT
public:
    explicit Tagquill(Host &host, QWidget *parent = nullptr);
    ~Tagquill() override;

    TagquillControls &controls() { return c_; }
    const TagquillActions &actions() const { return a_; }
    QAction *action(const QString &name) const { return c_.actions.value(name); }
    QMenu *menu(const QString &name) const { return c_.menus.value(name); }
    MenuItemArray *array(const QString &name) const { return c_.arrays.value(name); }

    const Prompter &prompter() const { return prompter_; }
    UndoSlots &undoSlots() { return undoSlots_; }
    Panes &panes() { return *panes_; }
    WordWrap &wordWrap() { return *wordWrap_; }
    CaretStatus &caret() { return *caret_; }
    EditCommands &edit() { return *edit_; }
    UndoRedo &undoRedo() { return *undoRedo_; }
    Search &search() { return *search_; }
    DocumentFiles &documents() { return *documents_; }
    SampleLibrary &library() { return *library_; }

    // The find box the user is editing in, or null while a pane has the
    // keyboard: the editing commands act on it instead of the document.
    QLineEdit *editingFindBox() const { return editingBox_; }

    // The About window, while it exists (it is destroyed when unloaded).
    AboutTagquill *about() const { return about_; }
    AboutTagquill *loadAbout();
    void unloadAbout();

    // Outer window size in twips, as granted by the host.
    void setWindowHeightTwips(int twips);
    void setWindowWidthTwips(int twips);
    int windowHeightTwips() const;
    int windowWidthTwips() const;

    // The load handler; false when the library is missing and the program must end.
    bool Form_Load();
    void cmdexit_Click();
    void cmdabouttagquill_Click();

protected:
    void closeEvent(QCloseEvent *event) override;  // the unload handler
    bool eventFilter(QObject *watched, QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void buildControls();
    void buildMenus();
    void resolveActions();
    void wireEvents();
    void Form_Unload(QCloseEvent *event);
    void showEditMenuAt(TextView *pane, const QPoint &pos);
    void colourFor(const QString &path);
    // The functions the document defines, looked for again a moment after it changes.
    void findDefinedNames();
    // Opens a dropped local file; false for anything else (text goes its own way).
    bool takeFileDrop(QEvent *event);
    bool isWindowShortcut(const QKeyEvent *key) const;
    bool isEditingKey(const QKeyEvent *key) const;
    static int shiftState(const QKeyEvent *key);

    Host &host_;
    Prompter prompter_;
    UndoSlots undoSlots_;
    TagquillControls c_;
    TagquillActions a_;
    QPointer<AboutTagquill> about_;
    QPointer<QLineEdit> editingBox_;
    bool unloading_ = false;  // the Exit command is closing the window itself

    std::unique_ptr<CfmlStyler> styler_;  // before the panes: they show through it
    QTimer *definedNames_ = nullptr;
    std::unique_ptr<Panes> panes_;
    std::unique_ptr<WordWrap> wordWrap_;
    std::unique_ptr<CaretStatus> caret_;
    std::unique_ptr<EditCommands> edit_;
    std::unique_ptr<UndoRedo> undoRedo_;
    std::unique_ptr<Search> search_;
    std::unique_ptr<DocumentFiles> documents_;
    std::unique_ptr<SampleLibrary> library_;
};
