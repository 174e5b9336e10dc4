#include "app/QtHost.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFontDatabase>
#include <QGridLayout>
#include <QMessageBox>
#include <QProcess>
#include <QStyle>
#include <QUrl>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

QString QtFilterFromPairs(const QString &pairs)
{
    const QStringList parts = pairs.split(QLatin1Char('|'));
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2)
        filters << QStringLiteral("%1 (%2)").arg(parts[i], QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' ')));
    return filters.join(QStringLiteral(";;"));
}

QtHost::QtHost(QWidget *dialogParent) : parent_(dialogParent) {}

namespace {
// A window manager draws the title in its own, often bold, font beside the
// window's icon and three buttons; Qt's own allowance is narrower, and "Search
// Result" showed as "Sear...sult". A spacer across the box keeps it wide enough.
void MakeRoomForTitle(QMessageBox &box)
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

int QtHost::MessageBox(const QString &prompt, int style, const QString &title)
{
    QMessageBox box(parent_);
    box.setWindowTitle(title.isEmpty() ? QStringLiteral("Tagquill") : title);
    QString text = prompt;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    box.setText(text);
    box.setTextFormat(Qt::PlainText);
    const int icon = style & 0xF0;
    box.setIcon(icon == MsgStyle::Critical      ? QMessageBox::Critical
                : icon == MsgStyle::Information ? QMessageBox::Information
                                                : QMessageBox::NoIcon);
    switch (style & 0x0F) {
    case MsgStyle::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    case MsgStyle::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        break;
    default:
        box.setStandardButtons(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Ok);
        break;
    }
    MakeRoomForTitle(box);
    switch (box.exec()) {
    case QMessageBox::Yes: return MsgAnswer::Yes;
    case QMessageBox::No: return MsgAnswer::No;
    case QMessageBox::Cancel: return MsgAnswer::Cancel;
    default: return MsgAnswer::Ok;
    }
}

QString QtHost::ShowDialog(const FileDialogRequest &request, bool save)
{
    // Qt's own dialog: the same on every desktop, and typed paths work in it.
    QFileDialog dialog(parent_);
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile
                            : (request.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile));
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
    dialog.setNameFilter(QtFilterFromPairs(request.filter));
    dialog.setDefaultSuffix(request.defaultExtension);
    if (!lastChosen_.isEmpty())
        dialog.selectFile(lastChosen_);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    lastChosen_ = dialog.selectedFiles().constFirst();
    return lastChosen_;
}

QString QtHost::ShowOpen(const FileDialogRequest &request) { return ShowDialog(request, false); }
QString QtHost::ShowSave(const FileDialogRequest &request) { return ShowDialog(request, true); }

QDateTime QtHost::Now() { return QDateTime::currentDateTime(); }

QString QtHost::AppPath() { return QCoreApplication::applicationDirPath(); }

bool QtHost::StartViewer(const QString &path)
{
#ifdef Q_OS_WIN
    // One argument, never a command string: the name cannot run anything.
    return QProcess::startDetached(QStringLiteral("notepad"), {path});
#else
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
#endif
}

void QtHost::ProcessEvents() { QCoreApplication::processEvents(); }

void QtHost::EndProgram()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        w->hide();
    std::fflush(nullptr);
    // At once: no handler, destructor or close event may run after this.
    std::_Exit(0);
}
