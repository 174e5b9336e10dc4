#include "app/Tagquill.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <functional>

#include "about/AboutTagquill.h"
#include "app/Definitions.h"
#include "app/Host.h"
#include "app/MenuItemArray.h"
#include "app/OuterSize.h"
#include "app/Twips.h"
#include "app/WindowBuilder.h"
#include "document/DocumentFiles.h"
#include "editor/CaretStatus.h"
#include "editor/EditCommands.h"
#include "editor/UndoRedo.h"
#include "editor/Panes.h"
#include "editor/WordWrap.h"
#include "library/SampleCategories.h"
#include "search/Search.h"
#include "library/SampleLibrary.h"

static void InitResources() { Q_INIT_RESOURCE(tagquill); }

Tagquill::Tagquill(Host &host, QWidget *parent) : QMainWindow(parent), host_(host)
{
    InitResources();
    const WindowDef &def = MainWindowDef::Window();
    setObjectName(QStringLiteral("Tagquill"));
    setWindowTitle(QString::fromUtf8(def.title));
    // Sizable, with a minimize box and no maximize box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // Every window of the program carries its icon: the splash, About, boxes and dialogs.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/tagquill/tagquill-32.png")));

    BuildControls();
    BuildMenus();
    panes_ = std::make_unique<Panes>(c_.txteditor, c_.txteditor2, nullptr);
    wordWrap_ = std::make_unique<WordWrap>(*this);
    caret_ = std::make_unique<CaretStatus>(*this);
    edit_ = std::make_unique<EditCommands>(*this);
    undoRedo_ = std::make_unique<UndoRedo>(*this);
    search_ = std::make_unique<Search>(*this);
    documents_ = std::make_unique<DocumentFiles>(*this);
    library_ = std::make_unique<SampleLibrary>(*this);
    WireEvents();

    // Client area of the definition, centred on the screen.
    resize(Twips::ToPx(def.clientWidth), Twips::ToPx(def.clientHeight) + menuBar()->sizeHint().height());
    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

Tagquill::~Tagquill() = default;

void Tagquill::BuildControls()
{
    c_.client = new QWidget(this);
    c_.client->setObjectName(QStringLiteral("client"));
    setCentralWidget(c_.client);
    c_.byName = ::BuildControls(c_.client, MainWindowDef::Controls(), MainWindowDef::Window().font);
    ApplyTabOrder(c_.byName, MainWindowDef::Controls());

    auto get = [this](const char *name) { return c_.byName.value(QString::fromUtf8(name)); };
    c_.List1 = qobject_cast<QListWidget *>(get("List1"));
    c_.Frame1 = qobject_cast<QFrame *>(get("Frame1"));
    c_.chkcase = qobject_cast<QCheckBox *>(get("chkcase"));
    c_.find = qobject_cast<QPushButton *>(get("find"));
    c_.cmdreplaceall = qobject_cast<QPushButton *>(get("cmdreplaceall"));
    c_.cmdreplace = qobject_cast<QPushButton *>(get("cmdreplace"));
    c_.txtreplacewith = qobject_cast<QLineEdit *>(get("txtreplacewith"));
    c_.txtfindwhat = qobject_cast<QLineEdit *>(get("txtfindwhat"));
    c_.Line1 = qobject_cast<QFrame *>(get("Line1"));
    c_.lblCol = qobject_cast<QLabel *>(get("lblCol"));
    c_.lblRow = qobject_cast<QLabel *>(get("lblRow"));
    c_.lblreplacewith = qobject_cast<QLabel *>(get("lblreplacewith"));
    c_.lblfindwhat = qobject_cast<QLabel *>(get("lblfindwhat"));
    c_.txteditor2 = qobject_cast<QPlainTextEdit *>(get("txteditor2"));
    c_.txteditor = qobject_cast<QPlainTextEdit *>(get("txteditor"));
    c_.txteditor->setFocus();
}

void Tagquill::BuildMenus()
{
    QMenu *top = nullptr;
    for (const MenuDef &d : MainWindowDef::Menus()) {
        const QString name = QString::fromUtf8(d.name);
        switch (d.kind) {
        case MenuKind::Menu:
            top = menuBar()->addMenu(QString::fromUtf8(d.caption));
            top->setObjectName(name);
            top->menuAction()->setObjectName(name);
            c_.menus.insert(name, top);
            break;
        case MenuKind::Separator: {
            QAction *line = top->addSeparator();
            line->setObjectName(name);
            c_.actions.insert(name, line);
            break;
        }
        case MenuKind::Item: {
            QAction *item = top->addAction(QString::fromUtf8(d.caption));
            item->setObjectName(name);
            if (*d.shortcut) {
                item->setShortcut(QKeySequence(QString::fromUtf8(d.shortcut)));
                item->setShortcutContext(Qt::WindowShortcut);
            }
            item->setCheckable(d.checkable);
            item->setChecked(d.checked);
            item->setEnabled(d.enabled);
            c_.actions.insert(name, item);
            break;
        }
        case MenuKind::Categories:
            // One submenu per sample category of this top menu, each holding
            // its file-list array with the separator element 0.
            for (const SampleCategory &row : SampleCategories()) {
                if (name != QLatin1String(row.topMenu))
                    continue;
                QMenu *category = top->addMenu(QString::fromUtf8(row.caption));
                const QString categoryName = QString::fromUtf8(row.categoryMenu);
                category->setObjectName(categoryName);
                category->menuAction()->setObjectName(categoryName);
                c_.menus.insert(categoryName, category);
                const QString arrayName = QString::fromUtf8(row.fileListMenu);
                c_.arrays.insert(arrayName, new MenuItemArray(arrayName, category, this));
            }
            break;
        }
    }
}

void Tagquill::WireEvents()
{
    // A button whose access key is also a menu's (Alt+F: "&Find" and "&File",
    // Alt+A: "Replace &All" and "&About") would make the key ambiguous and
    // do nothing; the menu bar keeps it, and the button underlines nothing.
    QList<QKeySequence> menuKeys;
    for (QAction *top : menuBar()->actions())
        menuKeys << QKeySequence::mnemonic(top->text());
    for (QPushButton *button : c_.Frame1->findChildren<QPushButton *>())
        if (menuKeys.contains(QKeySequence::mnemonic(button->text())))
            button->setText(WithoutAccessKey(button->text()));

    for (QPlainTextEdit *pane : {c_.txteditor, c_.txteditor2}) {
        pane->installEventFilter(this);
        // Qt's own menu would bypass the program's commands: this one runs them.
        pane->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(pane, &QWidget::customContextMenuRequested, this,
                [this, pane](const QPoint &pos) { ShowEditMenuAt(pane, pos); });
    }
    // The find boxes keep Qt's own line-edit menu and editing keys.
    for (QLineEdit *box : {c_.txtfindwhat, c_.txtreplacewith})
        box->installEventFilter(this);
    // The menu bar takes the focus while it is worked from the keyboard; what
    // had it before is where the Edit commands act.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (now && now != menuBar() && now->window() == this)
            editingBox_ = now == c_.txtfindwhat || now == c_.txtreplacewith ? static_cast<QLineEdit *>(now) : nullptr;
    });

    // Every command that changes the text marks the document changed, once, here.
    connect(panes_.get(), &Panes::Changed, this, [this] {
        if (!loading_)
            state_.DocumentSaved = 0;
    });

    QMenu *edit = menu(QStringLiteral("mnuedit"));
    connect(edit, &QMenu::aboutToShow, this, [this] { edit_->mnuedit_Click(); });
    connect(edit, &QMenu::aboutToHide, this, [this] { edit_->ReleaseMenuStates(); });

    // Every menu command, with the handler its item runs.
    const QList<std::pair<const char *, std::function<void()>>> commands = {
        {"cmdnew", [this] { documents_->cmdnew_Click(); }},
        {"cmdopen", [this] { documents_->cmdopen_Click(); }},
        {"cmdsave", [this] { documents_->cmdsave_Click(); }},
        {"cmdsaveas", [this] { documents_->cmdsaveas_Click(); }},
        {"cmdexit", [this] { cmdexit_Click(); }},
        {"cmdundo", [this] { undoRedo_->cmdundo_Click(); }},
        {"cmdredo", [this] { undoRedo_->cmdredo_Click(); }},
        {"cmdcut", [this] { edit_->cmdcut_Click(); }},
        {"cmdcopy", [this] { edit_->cmdcopy_Click(); }},
        {"cmdpaste", [this] { edit_->cmdpaste_Click(); }},
        {"cmddelete", [this] { edit_->cmddelete_Click(); }},
        {"cmselectall", [this] { edit_->cmselectall_Click(); }},
        {"cmdtimedate", [this] { edit_->cmdtimedate_Click(); }},
        {"cmdwordwrap", [this] { wordWrap_->cmdwordwrap_Click(); }},
        {"cmdfind", [this] { search_->cmdfind_Click(); }},
        {"cmdfindnext", [this] { search_->cmdfindnext_Click(); }},
        {"cmdabouttagquill", [this] { cmdabouttagquill_Click(); }},
    };
    for (const auto &[name, handler] : commands)
        connect(action(QString::fromLatin1(name)), &QAction::triggered, this, handler);
    connect(c_.find, &QPushButton::clicked, this, [this] { search_->find_Click(); });
    connect(c_.cmdreplace, &QPushButton::clicked, this, [this] { search_->cmdreplace_Click(); });
    connect(c_.cmdreplaceall, &QPushButton::clicked, this, [this] { search_->cmdreplaceall_Click(); });

    // The sample library: every category from its one table row.
    for (const SampleCategory &row : SampleCategories()) {
        connect(menu(QString::fromUtf8(row.categoryMenu)), &QMenu::aboutToShow, this,
                [this, &row] { library_->CategoryMenu_Click(row); });
        MenuItemArray *files = array(QString::fromUtf8(row.fileListMenu));
        if (row.fillOrder == 0)
            connect(files, &MenuItemArray::Click, this,
                    [this](qsizetype i) { library_->mnuFilesInDocumentation_Click(i); });
        else
            connect(files, &MenuItemArray::Click, this,
                    [this, &row](qsizetype i) { library_->FilesInCategory_Click(row, i); });
    }
    connect(menu(QStringLiteral("mnuManuals")), &QMenu::aboutToShow, this, [this] { library_->mnuManuals_Click(); });

    // Mouse moves over the unwrapped pane refresh the read-out, buttons held or not.
    c_.txteditor->viewport()->setMouseTracking(true);
    c_.txteditor->viewport()->installEventFilter(this);
}

void Tagquill::ShowEditMenuAt(QWidget *box, const QPoint &pos)
{
    QWidget *surface = qobject_cast<QPlainTextEdit *>(box) ? static_cast<QPlainTextEdit *>(box)->viewport() : box;
    edit_->mnuedit_Click();
    QMenu popup(this);
    for (const char *name : {"cmdundo", "cmdredo", "", "cmdcut", "cmdcopy", "cmdpaste", "cmddelete", "",
                             "cmselectall", "cmdtimedate"}) {
        if (*name)
            popup.addAction(action(QString::fromLatin1(name)));
        else
            popup.addSeparator();
    }
    popup.exec(surface->mapToGlobal(pos));
    edit_->ReleaseMenuStates();
}

void Tagquill::LoadText(const QString &text)
{
    const bool wasLoading = std::exchange(loading_, true);
    panes_->SetText(Panes::Unwrapped, text);
    loading_ = wasLoading;
}

// --- geometry -------------------------------------------------------------

namespace {
// The frame the window manager adds; unknown (zero) before the window is shown.
QMargins FrameMargins(const QWidget *w)
{
    const QRect frame = w->frameGeometry(), inner = w->geometry();
    return QMargins(inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
                    frame.bottom() - inner.bottom());
}
}  // namespace

void Tagquill::SetWindowHeightTwips(int twips)
{
    const QMargins m = FrameMargins(this);
    int inner = Twips::ToPx(twips) - m.top() - m.bottom();
    if (QScreen *screen = this->screen())  // the host grants at most the screen
        inner = qMin(inner, screen->availableGeometry().height() - m.top() - m.bottom());
    resize(width(), qBound(minimumHeight(), inner, maximumHeight()));
}

void Tagquill::SetWindowWidthTwips(int twips)
{
    const QMargins m = FrameMargins(this);
    int inner = Twips::ToPx(twips) - m.left() - m.right();
    if (QScreen *screen = this->screen())
        inner = qMin(inner, screen->availableGeometry().width() - m.left() - m.right());
    resize(qBound(minimumWidth(), inner, maximumWidth()), height());
}

int Tagquill::WindowHeightTwips() const { return Twips::FromPx(frameGeometry().height()); }
int Tagquill::WindowWidthTwips() const { return Twips::FromPx(frameGeometry().width()); }

// --- life cycle -----------------------------------------------------------

void Tagquill::Form_Load()
{
    // 1-5: the one-time layout, from the size the host granted. The native
    // window is made first so that its frame counts where the host knows it.
    winId();
    SetWindowHeightTwips(9000);
    SetWindowWidthTwips(12000);
    const int H = WindowHeightTwips(), W = WindowWidthTwips();
    for (QPlainTextEdit *pane : {c_.txteditor, c_.txteditor2})
        pane->setGeometry(0, 0, Twips::ToPx(W - 100), Twips::ToPx(H - 1500));
    c_.Frame1->setGeometry(Twips::ToPx(25), Twips::ToPx(7500), Twips::ToPx(W - 200), c_.Frame1->height());
    if (QScreen *screen = this->screen())  // opens centred, at the size it opens with
        move(screen->availableGeometry().center() - frameGeometry().center() + pos());
    // Where the frame is known only once shown (X11), the outer size comes then.
    new OuterSizeOnceFramed(this, QSize(Twips::ToPx(W), Twips::ToPx(H)));

    // 6
    state_.WordWrapOn = false;
    state_.DocumentSaved = 1;

    // 7: whatever the clipboard held before is gone.
    QGuiApplication::clipboard()->setText(QString());

    // 8-9: the About window stands as a splash while the menus are filled.
    AboutTagquill *splash = LoadAbout();
    splash->show();
    splash->CloseButton()->setVisible(false);
    host_.ProcessEvents();

    // 10-11
    c_.List1->clear();
    library_->StartupFill();
    library_->SetStarted();
    c_.txteditor->setFocus();
}

void Tagquill::resizeEvent(QResizeEvent *event)
{
    // The layout is made once at load; nothing follows the window's edges.
    QMainWindow::resizeEvent(event);
}

void Tagquill::cmdexit_Click()
{
    if (state_.DocumentSaved == 1) {
        unloading_ = true;
        close();
        UnloadAbout();
        host_.EndProgram();
        return;
    }
    state_.MsgResult = qint16(host_.MessageBox(QStringLiteral("Save this file before you exit?"),
                                               MsgStyle::YesNoCancel + MsgStyle::Information,
                                               QStringLiteral("File Save Notice")));
    switch (state_.MsgResult) {
    case MsgAnswer::Yes:
        documents_->cmdsaveas_Click();
        cmdexit_Click();
        break;
    case MsgAnswer::No:
        state_.DocumentSaved = 1;
        cmdexit_Click();
        break;
    default:  // Cancel: go on with everything as it was
        break;
    }
}

void Tagquill::closeEvent(QCloseEvent *event) { Form_Unload(event); }

void Tagquill::Form_Unload(QCloseEvent *event)
{
    if (unloading_) {  // the Exit command is closing the window: nothing to ask
        event->accept();
        return;
    }
    cmdexit_Click();
    if (host_.Ended())
        event->accept();
    else
        event->ignore();  // Cancel: the window stays open with the document
}

AboutTagquill *Tagquill::LoadAbout()
{
    if (!about_)
        about_ = new AboutTagquill(this);
    return about_;
}

void Tagquill::UnloadAbout()
{
    if (about_)
        about_->close();
}

void Tagquill::cmdabouttagquill_Click()
{
    AboutTagquill *about = LoadAbout();
    about->CloseButton()->setVisible(true);
    about->exec();
}

// --- keys -----------------------------------------------------------------

bool Tagquill::IsWindowShortcut(const QKeyEvent *key) const
{
    const QKeySequence pressed(QKeyCombination(key->modifiers() & ~Qt::KeypadModifier, Qt::Key(key->key())));
    for (const QAction *a : c_.actions)
        if (!a->shortcut().isEmpty() && a->shortcut().matches(pressed) == QKeySequence::ExactMatch)
            return true;
    return false;
}

int Tagquill::ShiftState(const QKeyEvent *key)
{
    const Qt::KeyboardModifiers m = key->modifiers();
    int shift = 0;
    if (m & Qt::ShiftModifier || key->key() == Qt::Key_Shift)
        shift |= CaretStatus::ShiftMask;
    if (m & Qt::ControlModifier || key->key() == Qt::Key_Control)
        shift |= CaretStatus::CtrlMask;
    if (m & Qt::AltModifier || key->key() == Qt::Key_Alt)
        shift |= CaretStatus::AltMask;
    return shift;
}

bool Tagquill::IsEditingKey(const QKeyEvent *key) const
{
    const QKeySequence pressed(QKeyCombination(key->modifiers() & ~Qt::KeypadModifier, Qt::Key(key->key())));
    for (const char *name : {"cmdcut", "cmdcopy", "cmdpaste", "cmddelete", "cmselectall"})
        if (action(QString::fromLatin1(name))->shortcut().matches(pressed) == QKeySequence::ExactMatch)
            return true;
    return false;
}

bool Tagquill::eventFilter(QObject *watched, QEvent *event)
{
    const bool findBox = watched == c_.txtfindwhat || watched == c_.txtreplacewith;
    if ((event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) && findBox &&
        IsEditingKey(static_cast<QKeyEvent *>(event))) {
        // The box being edited takes its own editing keys, where the user sees them act.
        return QMainWindow::eventFilter(watched, event);
    }
    if (event->type() == QEvent::ShortcutOverride) {
        // Text boxes claim the common editing keys; the window's menu owns them.
        auto *key = static_cast<QKeyEvent *>(event);
        if (IsWindowShortcut(key)) {
            key->ignore();
            return true;
        }
    } else if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Before the key acts; the handlers never consume it.
        if (watched == c_.txteditor)
            caret_->txteditor_KeyDown(key->key() & 0xFFFF, ShiftState(key));
        else if (watched == c_.txteditor2)
            caret_->txteditor2_KeyDown(key->key() & 0xFFFF, ShiftState(key));
        // Reaching here, the shortcut's item is disabled: the key does nothing.
        if (IsWindowShortcut(key))
            return true;
    } else if (event->type() == QEvent::MouseMove && watched == c_.txteditor->viewport()) {
        caret_->txteditor_MouseMove();
    }
    return QMainWindow::eventFilter(watched, event);
}
