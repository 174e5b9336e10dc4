#include "app/Tagquill.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QDropEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <functional>

#include "about/AboutTagquill.h"
#include "app/Definitions.h"
#include "document/DocumentFiles.h"
#include "editor/CaretStatus.h"
#include "editor/EditCommands.h"
#include "editor/Panes.h"
#include "editor/UndoRedo.h"
#include "editor/WordWrap.h"
#include "host/Host.h"
#include "library/SampleCategories.h"
#include "library/SampleLibrary.h"
#include "search/Search.h"
#include "syntax/CfmlStyler.h"
#include "text/TextDocument.h"
#include "text/TextView.h"
#include "widgets/MenuItemArray.h"
#include "widgets/OuterSize.h"
#include "widgets/Twips.h"
#include "widgets/WindowBuilder.h"

static void initResources()
{
    Q_INIT_RESOURCE(tagquill_icons);
}

namespace {
// Each field of TagquillActions with the name of its row in the menu table.
constexpr std::pair<const char *, QAction * TagquillActions::*> kActionFields[] = {
        {"cmdnew", &TagquillActions::cmdnew},
        {"cmdopen", &TagquillActions::cmdopen},
        {"cmdsave", &TagquillActions::cmdsave},
        {"cmdsaveas", &TagquillActions::cmdsaveas},
        {"cmdexit", &TagquillActions::cmdexit},
        {"cmdundo", &TagquillActions::cmdundo},
        {"cmdredo", &TagquillActions::cmdredo},
        {"cmdcut", &TagquillActions::cmdcut},
        {"cmdcopy", &TagquillActions::cmdcopy},
        {"cmdpaste", &TagquillActions::cmdpaste},
        {"cmddelete", &TagquillActions::cmddelete},
        {"cmselectall", &TagquillActions::cmselectall},
        {"cmdtimedate", &TagquillActions::cmdtimedate},
        {"cmdwordwrap", &TagquillActions::cmdwordwrap},
        {"cmdfind", &TagquillActions::cmdfind},
        {"cmdfindnext", &TagquillActions::cmdfindnext},
        {"cmdabouttagquill", &TagquillActions::cmdabouttagquill},
};
}  // namespace

Tagquill::Tagquill(Host &host, QWidget *parent)
    : QMainWindow(parent)
    , host_(host)
    , prompter_(host)
{
    initResources();
    const WindowDef &def = MainWindowDef::window();
    setObjectName(QStringLiteral("Tagquill"));
    setWindowTitle(QString::fromUtf8(def.title));
    // Sizable, with a minimize box and no maximize box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // Every window of the program carries its icon: the splash, About, boxes and dialogs.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/tagquill/tagquill-32.png")));

    buildControls();
    buildMenus();
    resolveActions();
    panes_ = std::make_unique<Panes>(c_.txteditor, c_.txteditor2, nullptr);
    wordWrap_ = std::make_unique<WordWrap>(*panes_, prompter_, a_.cmdwordwrap);
    caret_ = std::make_unique<CaretStatus>(*panes_, c_.lblRow, c_.lblCol);
    edit_ = std::make_unique<EditCommands>(*panes_, host_, undoSlots_,
                                           ClipboardItems{a_.cmdcut, a_.cmdcopy, a_.cmdpaste, a_.cmddelete},
                                           [this] { return editingFindBox(); });
    undoRedo_ = std::make_unique<UndoRedo>(*panes_, undoSlots_, a_.cmdundo, a_.cmdredo);
    search_ = std::make_unique<Search>(
            *panes_, host_, undoSlots_,
            FindStrip{c_.txtfindwhat, c_.txtreplacewith, c_.chkcase, c_.cmdreplace, c_.cmdreplaceall});
    documents_ = std::make_unique<DocumentFiles>(*panes_, host_, prompter_);
    library_ = std::make_unique<SampleLibrary>(*panes_, host_, c_.List1, [this](const SampleCategory &row) {
        return array(QString::fromUtf8(row.fileListMenu));
    });
    styler_ = std::make_unique<CfmlStyler>();
    definedNames_ = new QTimer(this);
    definedNames_->setSingleShot(true);
    definedNames_->setInterval(300);
    connect(c_.txteditor->document(), &TextDocument::contentsChange, definedNames_, qOverload<>(&QTimer::start));
    connect(definedNames_, &QTimer::timeout, this, &Tagquill::findDefinedNames);
    colourFor(QString());
    wireEvents();

    // Client area of the definition, centred on the screen.
    resize(Twips::toPx(def.clientWidth), Twips::toPx(def.clientHeight) + menuBar()->sizeHint().height());
    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

Tagquill::~Tagquill()
{
    // The panes outlive the members; the styler does not.
    for (TextView *pane : {c_.txteditor, c_.txteditor2})
        pane->setStyler(nullptr);
}

void Tagquill::buildControls()
{
    c_.client = new QWidget(this);
    c_.client->setObjectName(QStringLiteral("client"));
    setCentralWidget(c_.client);
    c_.byName = ::buildControls(c_.client, MainWindowDef::controls(), MainWindowDef::window().font);
    applyTabOrder(c_.byName, MainWindowDef::controls());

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
    // A screen reader names each find box by the caption beside it.
    c_.lblfindwhat->setBuddy(c_.txtfindwhat);
    c_.lblreplacewith->setBuddy(c_.txtreplacewith);
    c_.txteditor2 = qobject_cast<TextView *>(get("txteditor2"));
    c_.txteditor = qobject_cast<TextView *>(get("txteditor"));
    c_.txteditor->setFocus();
}

void Tagquill::buildMenus()
{
    QMenu *top = nullptr;
    for (const MenuDef &d : MainWindowDef::menus()) {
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
            for (const SampleCategory &row : sampleCategories()) {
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

void Tagquill::resolveActions()
{
    // A row missing from the menu table is a fault of the program itself.
    for (const auto &[name, field] : kActionFields) {
        QAction *item = c_.actions.value(QString::fromLatin1(name));
        if (!item)
            qFatal("the menu table has no item %s", name);
        a_.*field = item;
    }
    c_.mnuedit = menu(QStringLiteral("mnuedit"));
    c_.mnuManuals = menu(QStringLiteral("mnuManuals"));
    if (!c_.mnuedit || !c_.mnuManuals)
        qFatal("the menu table has no Edit or Reference menu");
}

void Tagquill::wireEvents()
{
    // A button whose access key is also a menu's (Alt+F: "&Find" and "&File",
    // Alt+A: "Replace &All" and "&About") would make the key ambiguous and
    // do nothing; the menu bar keeps it, and the button underlines nothing.
    QList<QKeySequence> menuKeys;
    for (QAction *top : menuBar()->actions())
        menuKeys << QKeySequence::mnemonic(top->text());
    for (QPushButton *button : c_.Frame1->findChildren<QPushButton *>())
        if (menuKeys.contains(QKeySequence::mnemonic(button->text())))
            button->setText(withoutAccessKey(button->text()));

    for (TextView *pane : {c_.txteditor, c_.txteditor2}) {
        pane->installEventFilter(this);
        // A screen reader's deletion is the Delete command's, Undo snapshot and
        // all; the pane's other clipboard keys, its middle click and its drops
        // are the Cut, Copy and Paste commands'.
        const Panes::Id id = pane == c_.txteditor ? Panes::Unwrapped : Panes::Wrapping;
        connect(pane, &TextView::deleteRequested, this, [this, id] { edit_->deleteIn(id); });
        connect(pane, &TextView::cutRequested, this, [this, id] { edit_->cutIn(id); });
        connect(pane, &TextView::copyRequested, this, [this, id] { edit_->copyIn(id); });
        connect(pane, &TextView::pasteRequested, this, [this, id](const QString &text) { edit_->pasteIn(id, text); });
        // Qt's own menu would bypass the program's commands: this one runs them.
        pane->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(pane, &QWidget::customContextMenuRequested, this,
                [this, pane](const QPoint &pos) { showEditMenuAt(pane, pos); });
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

    connect(c_.mnuedit, &QMenu::aboutToShow, this, [this] { edit_->mnuedit_Click(); });
    connect(c_.mnuedit, &QMenu::aboutToHide, this, [this] { edit_->releaseMenuStates(); });

    // Every menu command, with the handler its item runs.
    const std::pair<QAction *, std::function<void()>> commands[] = {
            {a_.cmdnew, [this] { documents_->cmdnew_Click(); }},
            {a_.cmdopen, [this] { documents_->cmdopen_Click(); }},
            {a_.cmdsave, [this] { documents_->cmdsave_Click(); }},
            {a_.cmdsaveas, [this] { documents_->cmdsaveas_Click(); }},
            {a_.cmdexit, [this] { cmdexit_Click(); }},
            {a_.cmdundo, [this] { undoRedo_->cmdundo_Click(); }},
            {a_.cmdredo, [this] { undoRedo_->cmdredo_Click(); }},
            {a_.cmdcut, [this] { edit_->cmdcut_Click(); }},
            {a_.cmdcopy, [this] { edit_->cmdcopy_Click(); }},
            {a_.cmdpaste, [this] { edit_->cmdpaste_Click(); }},
            {a_.cmddelete, [this] { edit_->cmddelete_Click(); }},
            {a_.cmselectall, [this] { edit_->cmselectall_Click(); }},
            {a_.cmdtimedate, [this] { edit_->cmdtimedate_Click(); }},
            {a_.cmdwordwrap, [this] { wordWrap_->cmdwordwrap_Click(); }},
            {a_.cmdfind, [this] { search_->cmdfind_Click(); }},
            {a_.cmdfindnext, [this] { search_->cmdfindnext_Click(); }},
            {a_.cmdabouttagquill, [this] { cmdabouttagquill_Click(); }},
    };
    for (const auto &[item, handler] : commands)
        connect(item, &QAction::triggered, this, handler);
    connect(documents_.get(), &DocumentFiles::titleChanged, this, &QWidget::setWindowTitle);
    connect(documents_.get(), &DocumentFiles::pathChanged, this, &Tagquill::colourFor);
    // Undo never brings another document's text into this one.
    connect(documents_.get(), &DocumentFiles::replaced, this, [this] { undoRedo_->restart(); });
    // The splash stands until the first folder is listed.
    connect(library_.get(), &SampleLibrary::firstFolderListed, this, [this] {
        if (about_) {
            about_->hide();
            about_->CloseButton()->setVisible(true);
        }
    });
    connect(c_.find, &QPushButton::clicked, this, [this] { search_->find_Click(); });
    connect(c_.cmdreplace, &QPushButton::clicked, this, [this] { search_->cmdreplace_Click(); });
    connect(c_.cmdreplaceall, &QPushButton::clicked, this, [this] { search_->cmdreplaceall_Click(); });

    // The sample library: every category from its one table row.
    for (const SampleCategory &row : sampleCategories()) {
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
    connect(c_.mnuManuals, &QMenu::aboutToShow, this, [this] { library_->mnuManuals_Click(); });

    // Mouse moves over the unwrapped pane refresh the read-out, buttons held or not.
    c_.txteditor->viewport()->setMouseTracking(true);
    c_.txteditor->viewport()->installEventFilter(this);
    // A file dropped anywhere on the window opens; dropped text goes into a pane.
    setAcceptDrops(true);
    c_.txteditor2->viewport()->installEventFilter(this);
}

namespace {
// The first local file a drag carries; empty for text and anything else.
QString droppedFile(const QMimeData *data)
{
    if (!data || !data->hasUrls())
        return QString();
    for (const QUrl &url : data->urls())
        if (url.isLocalFile())
            return url.toLocalFile();
    return QString();
}
}  // namespace

bool Tagquill::takeFileDrop(QEvent *event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto *drag = static_cast<QDragMoveEvent *>(event);
        if (droppedFile(drag->mimeData()).isEmpty())
            return false;
        drag->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        const QString file = droppedFile(drop->mimeData());
        if (file.isEmpty())
            return false;
        drop->acceptProposedAction();
        documents_->openDropped(file);
        return true;
    }
    default: return false;
    }
}

void Tagquill::dragEnterEvent(QDragEnterEvent *event)
{
    if (!takeFileDrop(event))
        QMainWindow::dragEnterEvent(event);
}

void Tagquill::dragMoveEvent(QDragMoveEvent *event)
{
    if (!takeFileDrop(event))
        QMainWindow::dragMoveEvent(event);
}

void Tagquill::dropEvent(QDropEvent *event)
{
    if (!takeFileDrop(event))
        QMainWindow::dropEvent(event);
}

void Tagquill::colourFor(const QString &path)
{
    // Text documents, such as the references, stay plain; everything else is CFML.
    const bool plain = path.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive);
    for (TextView *pane : {c_.txteditor, c_.txteditor2})
        pane->setStyler(plain ? nullptr : styler_.get());
}

void Tagquill::findDefinedNames()
{
    // The whole text is read on this thread: a very large one keeps its marks rather than stall typing.
    constexpr qsizetype kLargest = qsizetype(4) << 20;
    const TextDocument *document = c_.txteditor->document();
    const QSet<QString> names = document->length() <= kLargest ? Cfml::definedNames(document->text()) : QSet<QString>();
    if (!styler_->setDefinedNames(names))
        return;
    // Only marks change, never a state; the panes take the styler again to style their lines anew.
    for (TextView *pane : {c_.txteditor, c_.txteditor2}) {
        if (pane->styler() == styler_.get()) {
            pane->setStyler(nullptr);
            pane->setStyler(styler_.get());
        }
    }
}

void Tagquill::showEditMenuAt(TextView *pane, const QPoint &pos)
{
    edit_->mnuedit_Click();
    QMenu popup(this);
    for (QAction *item : {a_.cmdundo, a_.cmdredo, static_cast<QAction *>(nullptr), a_.cmdcut, a_.cmdcopy, a_.cmdpaste,
                          a_.cmddelete, static_cast<QAction *>(nullptr), a_.cmselectall, a_.cmdtimedate}) {
        if (item)
            popup.addAction(item);
        else
            popup.addSeparator();
    }
    popup.exec(pane->viewport()->mapToGlobal(pos));
    edit_->releaseMenuStates();
}

// --- geometry -------------------------------------------------------------

namespace {
// The frame the window manager adds; unknown (zero) before the window is shown.
QMargins frameMargins(const QWidget *w)
{
    const QRect frame = w->frameGeometry(), inner = w->geometry();
    return QMargins(inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
                    frame.bottom() - inner.bottom());
}
}  // namespace

void Tagquill::setWindowHeightTwips(int twips)
{
    const QMargins m = frameMargins(this);
    int inner = Twips::toPx(twips) - m.top() - m.bottom();
    if (QScreen *screen = this->screen())  // the host grants at most the screen
        inner = qMin(inner, screen->availableGeometry().height() - m.top() - m.bottom());
    resize(width(), qBound(minimumHeight(), inner, maximumHeight()));
}

void Tagquill::setWindowWidthTwips(int twips)
{
    const QMargins m = frameMargins(this);
    int inner = Twips::toPx(twips) - m.left() - m.right();
    if (QScreen *screen = this->screen())
        inner = qMin(inner, screen->availableGeometry().width() - m.left() - m.right());
    resize(qBound(minimumWidth(), inner, maximumWidth()), height());
}

int Tagquill::windowHeightTwips() const
{
    return Twips::fromPx(frameGeometry().height());
}
int Tagquill::windowWidthTwips() const
{
    return Twips::fromPx(frameGeometry().width());
}

// --- life cycle -----------------------------------------------------------

bool Tagquill::Form_Load()
{
    // The one-time layout, from the size the host granted. The native
    // window is made first so that its frame counts where the host knows it.
    winId();
    setWindowHeightTwips(9000);
    setWindowWidthTwips(12000);
    const int H = windowHeightTwips(), W = windowWidthTwips();
    for (TextView *pane : {c_.txteditor, c_.txteditor2})
        pane->setGeometry(0, 0, Twips::toPx(W - 100), Twips::toPx(H - 1500));
    c_.Frame1->setGeometry(Twips::toPx(25), Twips::toPx(7500), Twips::toPx(W - 200), c_.Frame1->height());
    if (QScreen *screen = this->screen())  // opens centred, at the size it opens with
        move(screen->availableGeometry().center() - frameGeometry().center() + pos());
    // Where the frame is known only once shown (X11), the outer size comes then.
    new OuterSizeOnceFramed(this, QSize(Twips::toPx(W), Twips::toPx(H)));

    // Whatever the clipboard held before is gone.
    QGuiApplication::clipboard()->setText(QString());

    // The About window stands as a splash while the menus are filled.
    AboutTagquill *splash = loadAbout();
    splash->show();
    splash->CloseButton()->setVisible(false);
    host_.ProcessEvents();

    c_.List1->clear();
    if (!library_->startupFill())
        return false;
    c_.txteditor->setFocus();
    return true;
}

void Tagquill::cmdexit_Click()
{
    if (documents_->state().DocumentSaved == 1) {
        unloading_ = true;
        close();
        unloadAbout();
        host_.EndProgram();
        return;
    }
    switch (prompter_.ask(QStringLiteral("Save this file before you exit?"),
                          MsgStyle::YesNoCancel | MsgStyle::Information, QStringLiteral("File Save Notice"))) {
    case MsgAnswer::Yes:
        documents_->cmdsaveas_Click();
        cmdexit_Click();
        break;
    case MsgAnswer::No:
        documents_->discardChanges();
        cmdexit_Click();
        break;
    default:  // Cancel: go on with everything as it was
        break;
    }
}

void Tagquill::closeEvent(QCloseEvent *event)
{
    Form_Unload(event);
}

void Tagquill::Form_Unload(QCloseEvent *event)
{
    if (unloading_) {  // the Exit command is closing the window: nothing to ask
        event->accept();
        return;
    }
    cmdexit_Click();
    event->setAccepted(unloading_);  // Cancel: the window stays open with the document
}

AboutTagquill *Tagquill::loadAbout()
{
    if (!about_)
        about_ = new AboutTagquill(AboutWindowDef::window(), AboutWindowDef::controls(), this);
    return about_;
}

void Tagquill::unloadAbout()
{
    if (about_)
        about_->close();
}

void Tagquill::cmdabouttagquill_Click()
{
    AboutTagquill *about = loadAbout();
    about->CloseButton()->setVisible(true);
    about->exec();
}

// --- keys -----------------------------------------------------------------

namespace {
// The key as a shortcut reads it: a keypad digit is the digit.
QKeySequence pressedKeys(const QKeyEvent *key)
{
    return QKeySequence(QKeyCombination(key->modifiers() & ~Qt::KeypadModifier, Qt::Key(key->key())));
}
}  // namespace

bool Tagquill::isWindowShortcut(const QKeyEvent *key) const
{
    const QKeySequence pressed = pressedKeys(key);
    for (const QAction *a : c_.actions)
        if (!a->shortcut().isEmpty() && a->shortcut().matches(pressed) == QKeySequence::ExactMatch)
            return true;
    return false;
}

int Tagquill::shiftState(const QKeyEvent *key)
{
    const Qt::KeyboardModifiers m = key->modifiers();
    int shift = 0;
    if (m & Qt::ShiftModifier || key->key() == Qt::Key_Shift)
        shift |= CaretStatus::kShiftMask;
    if (m & Qt::ControlModifier || key->key() == Qt::Key_Control)
        shift |= CaretStatus::kCtrlMask;
    if (m & Qt::AltModifier || key->key() == Qt::Key_Alt)
        shift |= CaretStatus::kAltMask;
    return shift;
}

bool Tagquill::isEditingKey(const QKeyEvent *key) const
{
    const QKeySequence pressed = pressedKeys(key);
    for (const QAction *item : {a_.cmdcut, a_.cmdcopy, a_.cmdpaste, a_.cmddelete, a_.cmselectall})
        if (item->shortcut().matches(pressed) == QKeySequence::ExactMatch)
            return true;
    return false;
}

bool Tagquill::eventFilter(QObject *watched, QEvent *event)
{
    // A file dropped on a pane opens instead of its name being typed in.
    if ((watched == c_.txteditor->viewport() || watched == c_.txteditor2->viewport()) && takeFileDrop(event))
        return true;
    const bool findBox = watched == c_.txtfindwhat || watched == c_.txtreplacewith;
    if ((event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) && findBox
        && isEditingKey(static_cast<QKeyEvent *>(event))) {
        // The box being edited takes its own editing keys, where the user sees them act.
        return QMainWindow::eventFilter(watched, event);
    }
    if (event->type() == QEvent::ShortcutOverride) {
        // Text boxes claim the common editing keys; the window's menu owns them.
        auto *key = static_cast<QKeyEvent *>(event);
        if (isWindowShortcut(key)) {
            key->ignore();
            return true;
        }
    } else if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Before the key acts; the handlers never consume it.
        if (watched == c_.txteditor)
            caret_->txteditor_KeyDown(key->key() & 0xFFFF, shiftState(key));
        else if (watched == c_.txteditor2)
            caret_->txteditor2_KeyDown(key->key() & 0xFFFF, shiftState(key));
        // Reaching here, the shortcut's item is disabled: the key does nothing.
        if (isWindowShortcut(key))
            return true;
    } else if (event->type() == QEvent::MouseMove && watched == c_.txteditor->viewport()) {
        caret_->txteditor_MouseMove();
    }
    return QMainWindow::eventFilter(watched, event);
}
