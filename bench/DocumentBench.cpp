#include "DocumentBench.h"

#include <QAction>
#include <QFile>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "document/TextCodec.h"
#include "editor/Panes.h"
#include "support/TestWindow.h"

namespace {
// What a bare editor does to open a file: read, decode, set.
void BareOpen(QPlainTextEdit *bare, const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read the document");
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    bare->setPlainText(decoder.decode(file.readAll()));
}
}  // namespace

QList<BenchRow> BenchOpenSave(const QString &label, const QString &text)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("document.cfm"));
    const QByteArray bytes = encodeText(text, TextFormat{}, false);  // UTF-8, CR LF
    WriteFile(path, bytes);

    double oursOpen = 0, oursSave = 0;
    {
        TestWindow ours;
        Idle();
        ours.host.openAnswers.enqueue(path);
        oursOpen = MedianMs(1, [&] {
            ours.w().action(QStringLiteral("cmdopen"))->trigger();
            Idle();
        });
        if (ours.w().panes().length() != text.size())
            qFatal("open did not load the document");
        // Yes to "Save changes to ...?" before each run; the disk's sync varies, so take the median.
        oursSave = MedianMs(
                5, [&] { ours.w().action(QStringLiteral("cmdsave"))->trigger(); },
                [&] { ours.host.answers.enqueue(MsgAnswer::Yes); });
    }
    Idle();

    auto bare = BareEditor(QString());
    const double bareOpen = MedianMs(1, [&] {
        BareOpen(bare.get(), path);
        Idle();
    });
    // A bare editor's save: its text out, encoded, written safely.
    const double bareSave = MedianMs(5, [&] {
        const QByteArray saved = encodeText(bare->toPlainText(), TextFormat{}, true);
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(saved) != saved.size() || !file.commit())
            qFatal("cannot write the document");
    });
    return {BenchRow{QStringLiteral("open_%1").arg(label), oursOpen, bareOpen,
                     label == QLatin1String("50MB") ? 0.15 : 1.3},
            BenchRow{QStringLiteral("save_%1").arg(label), oursSave, bareSave, 1.0}};
}

double OpenPeakPerByte(const QString &which, const QString &text)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("document.cfm"));
    const QByteArray bytes = encodeText(text, TextFormat{}, false);
    WriteFile(path, bytes);
    const double fileMiB = double(bytes.size()) / (1 << 20);
    std::unique_ptr<TestWindow> ours;
    std::unique_ptr<QPlainTextEdit> bare;
    if (which == QLatin1String("ours"))
        ours = std::make_unique<TestWindow>();
    else
        bare = BareEditor(QString());
    Idle();
    const double before = ResidentMiB();
    if (ours) {
        ours->host.openAnswers.enqueue(path);
        ours->w().action(QStringLiteral("cmdopen"))->trigger();
    } else {
        BareOpen(bare.get(), path);
    }
    Idle();
    return (ResidentMiB("VmHWM") - before) / fileMiB;
}
