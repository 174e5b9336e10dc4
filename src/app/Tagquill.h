#pragma once

#include <QHash>
#include <QLineEdit>
#include <QMainWindow>
#include <QPointer>
#include <memory>

#include "about/AboutTagquill.h"
#include "app/TagquillState.h"

class QAction;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;

class DocumentFiles;
class Host;
class MenuItemArray;
class CaretStatus;
class EditCommands;
class UndoRedo;
class Panes;
class Search;
class WordWrap;
class SampleLibrary;

// The controls of the main window, built from its definition.
struct TagquillControls {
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
    QPlainTextEdit *txteditor2 = nullptr;
    QPlainTextEdit *txteditor = nullptr;

    QHash<QString, QWidget *> byName;            // every visible-kind control
    QHash<QString, QAction *> actions;           // menu items, by name
    QHash<QString, QMenu *> menus;               // menus and submenus, by name
    QHash<QString, MenuItemArray *> arrays;      // file-list menus, by name
};

class Tagquill : public QMainWindow {
    Q_OBJECT
public:
    explicit Tagquill(Host &host, QWidget *parent = nullptr);
    ~Tagquill() override;

    Host &host() { return host_; }
    TagquillState &state() { return state_; }
    TagquillControls &controls() { return c_; }
    QAction *action(const QString &name) const { return c_.actions.value(name); }
    QMenu *menu(const QString &name) const { return c_.menus.value(name); }
    MenuItemArray *array(const QString &name) const { return c_.arrays.value(name); }

    Panes &panes() { return *panes_; }
    WordWrap &wordWrap() { return *wordWrap_; }
    CaretStatus &caret() { return *caret_; }
    EditCommands &edit() { return *edit_; }
    UndoRedo &undoRedo() { return *undoRedo_; }
    Search &search() { return *search_; }

    // The find box the user is editing in, or null while a pane has the
    // keyboard: the editing commands act on it instead of the document.
    QLineEdit *EditingFindBox() const { return editingBox_; }

    // Sets the document text as loaded from a file or emptied by New: the
    // document is replaced, not changed, so nothing is marked unsaved.
    void LoadText(const QString &text);
    DocumentFiles &documents() { return *documents_; }
    SampleLibrary &library() { return *library_; }

    // The About window, while it exists (it is destroyed when unloaded).
    AboutTagquill *about() const { return about_; }
    AboutTagquill *LoadAbout();
    void UnloadAbout();

    // Outer window size in twips, as granted by the host.
    void SetWindowHeightTwips(int twips);
    void SetWindowWidthTwips(int twips);
    int WindowHeightTwips() const;
    int WindowWidthTwips() const;

    // Window life cycle.
    void Form_Load();
    void cmdexit_Click();
    void cmdabouttagquill_Click();

protected:
    void closeEvent(QCloseEvent *event) override;  // the unload handler
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void BuildControls();
    void BuildMenus();
    void WireEvents();
    void Form_Unload(QCloseEvent *event);
    void ShowEditMenuAt(QWidget *box, const QPoint &pos);
    bool IsWindowShortcut(const QKeyEvent *key) const;
    bool IsEditingKey(const QKeyEvent *key) const;
    static int ShiftState(const QKeyEvent *key);

    Host &host_;
    TagquillState state_;
    TagquillControls c_;
    QPointer<AboutTagquill> about_;
    bool unloading_ = false;  // the Exit command is closing the window itself
    bool loading_ = false;    // a document is being loaded, not edited
    QPointer<QLineEdit> editingBox_;
    QSize granted_;           // outer size in pixels, as last set

    std::unique_ptr<Panes> panes_;
    std::unique_ptr<WordWrap> wordWrap_;
    std::unique_ptr<CaretStatus> caret_;
    std::unique_ptr<EditCommands> edit_;
    std::unique_ptr<UndoRedo> undoRedo_;
    std::unique_ptr<Search> search_;
    std::unique_ptr<DocumentFiles> documents_;
    std::unique_ptr<SampleLibrary> library_;
};
