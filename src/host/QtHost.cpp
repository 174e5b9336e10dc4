#include "host/QtHost.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QStyle>
#include <QUrl>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

QString qtFilterFromPairs(const QString &pairs)
{
    const QStringList parts = pairs.split(QLatin1Char('|'));
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2)
        filters << QStringLiteral("%1 (%2)").arg(parts[i],
                                                 QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' ')));
    return filters.join(QStringLiteral(";;"));
}

namespace {
// A box without an escape answer: Esc and the title bar's close do nothing,
// so a Yes/No question can only be answered by one of its buttons.
class QuestionBox : public QMessageBox
{
public:
    using QMessageBox::QMessageBox;
    bool escapable = true;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (!escapable && event->matches(QKeySequence::Cancel)) {
            event->accept();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent *event) override
    {
        if (!escapable) {
            event->ignore();
            return;
        }
        QMessageBox::closeEvent(event);
    }
};

// Qt's dialog adds the default suffix to every typed name without a dot and
// reads quotes as separators between several names. Here a typed name that
// exists opens as typed, and the suffix is tried only when it does not.
class FileDialog : public QFileDialog
{
public:
    using QFileDialog::QFileDialog;
    QString suffix;  // tried on an open dialog's typed name that does not exist
    QString typedChoice;

protected:
    void accept() override
    {
        const auto *edit = findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        const QString typed = edit ? edit->text() : QString();
        if (acceptMode() == AcceptOpen && !typed.isEmpty()) {
            const QString path = directory().absoluteFilePath(typed);
            QString chosen;
            if (QFileInfo(path).isFile())
                chosen = path;
            else if (!suffix.isEmpty() && !QFileInfo(path).fileName().contains(QLatin1Char('.'))
                     && QFileInfo(path + QLatin1Char('.') + suffix).isFile())
                chosen = path + QLatin1Char('.') + suffix;
            if (!chosen.isEmpty()) {
                typedChoice = QFileInfo(chosen).absoluteFilePath();
                done(QDialog::Accepted);  // not accept(): that would read the typed name Qt's way again
                return;
            }
        }
        QFileDialog::accept();
    }
};
}  // namespace

QtHost::QtHost(QWidget *dialogParent)
    : parent_(dialogParent)
{}

namespace {
// A window manager draws the title in its own, often bold, font beside the
// window's icon and three buttons; Qt's own allowance is narrower, and "Search
// Result" showed as "Sear...sult". A spacer across the box keeps it wide enough.
void makeRoomForTitle(QMessageBox &box)
{
    auto *grid = qobject_cast<QGridLayout *>(box.layout());
    if (!grid)
        return;
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    const int button = box.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &box);
    const int width = QFontMetrics(font).horizontalAdvance(box.windowTitle()) + 5 * button;
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
}
}  // namespace

MsgAnswer QtHost::MessageBox(const QString &prompt, MsgStyle style, const QString &title)
{
    QuestionBox box(parent_);
    box.setWindowTitle(title.isEmpty() ? QStringLiteral("Tagquill") : title);
    QString text = prompt;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    box.setText(text);
    box.setTextFormat(Qt::PlainText);
    const MsgStyle icon = iconOf(style);
    box.setIcon(icon == MsgStyle::Critical      ? QMessageBox::Critical
                : icon == MsgStyle::Information ? QMessageBox::Information
                                                : QMessageBox::NoIcon);
    switch (buttonsOf(style)) {
    case MsgStyle::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    case MsgStyle::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        box.escapable = false;  // Qt would take No for Esc, and No discards
        break;
    default:
        box.setStandardButtons(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Ok);
        break;
    }
    makeRoomForTitle(box);
    switch (box.exec()) {
    case QMessageBox::Yes: return MsgAnswer::Yes;
    case QMessageBox::No: return MsgAnswer::No;
    case QMessageBox::Cancel: return MsgAnswer::Cancel;
    default: return MsgAnswer::Ok;
    }
}

QString QtHost::showDialog(const FileDialogRequest &request, bool save)
{
    // The desktop's own dialog where the platform theme or the XDG portal
    // offers one; Qt's own otherwise, where the typed-name rules above apply.
    FileDialog dialog(parent_);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile
                            : (request.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile));
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
    dialog.setNameFilter(qtFilterFromPairs(request.filter));
    if (save)
        dialog.setDefaultSuffix(request.defaultExtension);
    else
        dialog.suffix = request.defaultExtension;
    if (!lastChosen_.isEmpty())
        dialog.selectFile(lastChosen_);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    if (!dialog.typedChoice.isEmpty())
        lastChosen_ = dialog.typedChoice;
    else if (!dialog.selectedFiles().isEmpty())
        lastChosen_ = dialog.selectedFiles().constFirst();
    else
        return QString();
    return lastChosen_;
}

QString QtHost::showOpen(const FileDialogRequest &request)
{
    return showDialog(request, false);
}
QString QtHost::showSave(const FileDialogRequest &request)
{
    return showDialog(request, true);
}

QDateTime QtHost::now()
{
    return QDateTime::currentDateTime();
}

QString QtHost::AppPath()
{
    return QCoreApplication::applicationDirPath();
}

bool QtHost::startViewer(const QString &path)
{
#ifdef Q_OS_WIN
    // One argument, never a command string: the name cannot run anything.
    return QProcess::startDetached(QStringLiteral("notepad"), {path});
#else
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
#endif
}

void QtHost::ProcessEvents()
{
    QCoreApplication::processEvents();
}

void QtHost::EndProgram()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        w->hide();
    std::fflush(nullptr);
    // At once: no handler, destructor or close event may run after this.
    std::_Exit(0);
}
