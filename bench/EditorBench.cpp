#include "EditorBench.h"

#include <QAction>
#include <QClipboard>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

#include "editor/CaretStatus.h"
#include "editor/Panes.h"
#include "support/TestWindow.h"
#include "text/TextView.h"
#include "widgets/Fonts.h"
#include "widgets/Twips.h"

namespace {
void TypeKey(QWidget *editor)
{
    QTest::keyClick(editor, Qt::Key_X);
    Idle();
}
}  // namespace

QList<BenchRow> BenchEditing(const QString &label, const QString &text)
{
    constexpr int kRuns = 41;
    QList<BenchRow> rows;

    TestWindow ours;
    ours.w().activateWindow();
    Panes &panes = ours.w().panes();
    panes.SetText(Panes::Unwrapped, text);
    Idle();
    TextView *pane = panes.widget(Panes::Unwrapped);
    pane->setFocus();
    // In a single long line the caret stands in its middle; elsewhere at the end.
    const bool oneLine = !text.contains(QLatin1Char('\n'));
    const qsizetype caret = oneLine ? text.size() / 2 : text.size();
    panes.SetSelStart(Panes::Unwrapped, caret);
    Idle();
    const double oursType = MedianMs(kRuns, [&] { TypeKey(pane); });
    const double oursReadout = MedianMs(kRuns, [&] { ours.w().caret().txteditor_MouseMove(); });
    QAction *wrap = ours.w().action(QStringLiteral("cmdwordwrap"));
    double oursWrapOn = 0, oursWrapOff = 0;
    for (int i = 0; i < 3; ++i) {
        oursWrapOn += MedianMs(1,
                               [&] {
                                   wrap->trigger();
                                   Idle();
                               })
                      / 3;
        oursWrapOff += MedianMs(1,
                                [&] {
                                    wrap->trigger();
                                    Idle();
                                })
                       / 3;
    }
    ours.window.reset();
    Idle();

    auto bare = BareEditor(text);
    bare->setFocus();
    QTextCursor at = bare->textCursor();
    at.setPosition(int(caret));
    bare->setTextCursor(at);
    Idle();
    const double bareType = MedianMs(kRuns, [&] { TypeKey(bare.get()); });
    QLabel row, col;
    const double bareReadout = MedianMs(kRuns, [&] {
        const QTextCursor c = bare->textCursor();
        row.setText(QStringLiteral("Line: ") + QString::number(c.blockNumber() + 1));
        col.setText(QStringLiteral("Col: ") + QString::number(c.positionInBlock() + 1));
    });
    double bareWrapOn = 0, bareWrapOff = 0;
    for (int i = 0; i < 3; ++i) {
        bareWrapOn += MedianMs(1,
                               [&] {
                                   bare->setLineWrapMode(QPlainTextEdit::WidgetWidth);
                                   Idle();
                               })
                      / 3;
        bareWrapOff += MedianMs(1,
                                [&] {
                                    bare->setLineWrapMode(QPlainTextEdit::NoWrap);
                                    Idle();
                                })
                       / 3;
    }

    // Where the bare editor is slowest, ours must be far ahead of it.
    const bool large = label == QLatin1String("50MB") || oneLine;
    const double typeBudget = oneLine ? 0.02 : large ? 1.0 : 1.5;
    const double wrapBudget = large ? 0.02 : 1.5;
    rows << BenchRow{QStringLiteral("type_char_%1").arg(label), oursType, bareType, typeBudget};
    // The read-out has an absolute budget of 1 ms: it stands in the "bare" column.
    rows << BenchRow{QStringLiteral("caret_readout_%1").arg(label), oursReadout, 1.0, 1.0};
    rows << BenchRow{QStringLiteral("wordwrap_on_%1").arg(label), oursWrapOn, bareWrapOn, wrapBudget};
    rows << BenchRow{QStringLiteral("wordwrap_off_%1").arg(label), oursWrapOff, bareWrapOff, wrapBudget};
    Q_UNUSED(bareReadout);
    return rows;
}

QList<BenchRow> BenchPasteUndo(const QString &label, const QString &text)
{
    const QString pasted = MakeDocument(1000 * 1000);
    QGuiApplication::clipboard()->setText(pasted);
    double oursPaste = 0, oursUndo = 0, oursType = 0;
    {
        TestWindow ours;
        ours.w().activateWindow();
        Panes &panes = ours.w().panes();
        ours.w().documents().loadText(text);
        TextView *pane = panes.widget(Panes::Unwrapped);
        pane->setFocus();
        panes.SetSelStart(Panes::Unwrapped, panes.length());
        Idle();
        oursPaste = MedianMs(1, [&] {
            ours.w().action(QStringLiteral("cmdpaste"))->trigger();
            Idle();
        });
        oursUndo = MedianMs(1, [&] {
            ours.w().action(QStringLiteral("cmdundo"))->trigger();
            Idle();
        });
        panes.SetSelStart(Panes::Unwrapped, panes.length());
        oursType = MedianMs(41, [&] { TypeKey(pane); });
    }
    Idle();
    auto bare = BareEditor(text);
    bare->setFocus();
    bare->moveCursor(QTextCursor::End);
    Idle();
    QString snapshot;
    const double barePaste = MedianMs(1, [&] {
        snapshot = bare->toPlainText();
        bare->insertPlainText(QGuiApplication::clipboard()->text());
        Idle();
    });
    const double bareUndo = MedianMs(1, [&] {
        bare->setPlainText(snapshot);
        Idle();
    });
    bare->moveCursor(QTextCursor::End);
    const double bareType = MedianMs(41, [&] { TypeKey(bare.get()); });
    return {BenchRow{QStringLiteral("paste_1MB_into_%1").arg(label), oursPaste, barePaste, 1.0},
            BenchRow{QStringLiteral("undo_paste_%1").arg(label), oursUndo, bareUndo, 1.0},
            BenchRow{QStringLiteral("type_char_with_snapshot_%1").arg(label), oursType, bareType, 1.0}};
}

double ResidentWithDocument(const QString &which, QString text)
{
    QString document = std::move(text);
    std::unique_ptr<TestWindow> ours;
    std::unique_ptr<QPlainTextEdit> bare;
    if (which == QLatin1String("ours")) {
        ours = std::make_unique<TestWindow>();
        ours->w().panes().SetText(Panes::Unwrapped, document);
    } else {
        bare = BareEditor(document);
    }
    document = QString();  // only the editor's copy counts
    Idle();
    QTest::qWait(300);
    Idle();
    return ResidentMiB();
}

QList<BenchRow> BenchIdle(const QString &label, const QString &text)
{
    constexpr int kSeconds = 10;
    // CPU time the process spends while the editor only shows the text, the
    // caret blinking, for kSeconds.
    auto idleCpuMs = [](QWidget *editor) {
        editor->activateWindow();
        editor->setFocus();
        Idle();
        // A plain event loop: QTest::qWait would wake every 10 ms and count its own polling.
        auto idleFor = [](int ms) {
            QEventLoop loop;
            QTimer::singleShot(ms, &loop, &QEventLoop::quit);
            loop.exec();
        };
        idleFor(500);
        const double before = CpuMs();
        idleFor(kSeconds * 1000);
        return CpuMs() - before;
    };
    double ours = 0;
    {
        TestWindow window;
        window.w().activateWindow();
        Panes &panes = window.w().panes();
        panes.SetText(Panes::Unwrapped, text);
        panes.SetSelStart(Panes::Unwrapped, text.size() / 2);
        ours = idleCpuMs(panes.widget(Panes::Unwrapped));
    }
    Idle();
    auto bare = BareEditor(text);
    QTextCursor at = bare->textCursor();
    at.setPosition(int(text.size() / 2));
    bare->setTextCursor(at);
    const double bareMs = idleCpuMs(bare.get());
    // The budget is absolute: 50 ms in all; the bare editor's figure is shown beside it.
    return {BenchRow{QStringLiteral("idle_cpu_%1s_%2").arg(kSeconds).arg(label), ours, bareMs,
                     50.0 / qMax(bareMs, 0.001)}};
}
