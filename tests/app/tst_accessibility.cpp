// What a screen reader hears from the main window: every event the panes
// send, caught by an update handler as Qt's AT-SPI bridge would take it, and
// the names the find strip's controls go by.
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include "support/AccessibleListener.h"
#include "support/FocusedEditor.h"
#include "text/TextView.h"

namespace {
Heard Insert(QObject *o, int at, const QString &text)
{
    return {QStringLiteral("insert"), o, at, QString(), text};
}
Heard Remove(QObject *o, int at, const QString &text)
{
    return {QStringLiteral("remove"), o, at, text, QString()};
}
Heard Update(QObject *o, int at, const QString &removed, const QString &inserted)
{
    return {QStringLiteral("update"), o, at, removed, inserted};
}

// The text events heard about `object` against those wanted, in order.
#define COMPARE_HEARD(listener, object, ...) \
    do { \
        const QList<Heard> heard_ = (listener).textChanges(object), wanted_{__VA_ARGS__}; \
        QVERIFY2(heard_ == wanted_, qPrintable(QStringLiteral("heard ") + describe(heard_) \
                                               + QStringLiteral("\nwanted ") + describe(wanted_))); \
    } while (false)
}  // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT
private slots:
    void everyChangeCarriesItsText();
    void onlyTheShownPaneSpeaks();
    void readerEditsAsTheKeysDo();
    void findStripControlsHaveNames();
};

void TestAccessibility::everyChangeCarriesItsText()
{
    FocusedEditor e({"Functions/Array Functions/ArrayLen.cfm"});
    WriteFile(e.t.dir.path() + "/Functions/Array Functions/ArrayLen.cfm", "<cfoutput>#ArrayLen(a)#</cfoutput>\r\n");
    TextView *pane = e.pane(Panes::Unwrapped);
    Listener l;
    e.w().documents().loadText(QStringLiteral("abc def"));
    COMPARE_HEARD(l, pane, Insert(pane, 0, QStringLiteral("abc def")));

    QTest::keyClick(pane, Qt::Key_X);
    COMPARE_HEARD(l, pane, Insert(pane, 0, QStringLiteral("x")));
    QTest::keyClick(pane, Qt::Key_Backspace);
    COMPARE_HEARD(l, pane, Remove(pane, 0, QStringLiteral("x")));
    QTest::keyClick(pane, Qt::Key_Delete);  // the Edit menu's Delete, with its undo snapshot
    COMPARE_HEARD(l, pane, Remove(pane, 0, QStringLiteral("a")));
    e.Select(0, 2);
    QTest::keyClick(pane, Qt::Key_Z);  // typed over the selection
    COMPARE_HEARD(l, pane, Update(pane, 0, QStringLiteral("bc"), QStringLiteral("z")));
    QCOMPARE(e.panes().Text(Panes::Unwrapped), QStringLiteral("z def"));
    // Undo brings back the whole text from before the Delete; the reader hears what differs.
    QTest::keyClick(pane, Qt::Key_Z, Qt::ControlModifier);
    COMPARE_HEARD(l, pane, Update(pane, 0, QStringLiteral("z"), QStringLiteral("abc")));
    QCOMPARE(e.panes().Text(Panes::Unwrapped), QStringLiteral("abc def"));

    e.w().controls().txtfindwhat->setText(QStringLiteral("def"));
    e.w().controls().txtreplacewith->setText(QStringLiteral("ghi"));
    e.w().controls().cmdreplace->setEnabled(true);
    QTest::mouseClick(e.w().controls().cmdreplace, Qt::LeftButton);
    COMPARE_HEARD(l, pane, Update(pane, 4, QStringLiteral("def"), QStringLiteral("ghi")));

    // A sample goes in at the end of the text.
    QMenu *functions = e.w().menu(QStringLiteral("mnuFunctions"));
    functions->popup(e.w().mapToGlobal(QPoint(20, 20)));
    QMenu *category = e.w().menu(QStringLiteral("mnuArrayFunctions"));
    category->popup(e.w().mapToGlobal(QPoint(120, 40)));
    QAction *sample = nullptr;
    for (QAction *a : category->actions())
        if (a->isVisible() && a->text() == QLatin1String("ArrayLen"))
            sample = a;
    QVERIFY(sample);
    sample->trigger();
    category->hide();
    functions->hide();
    const QString inserted = QStringLiteral("<!--- ArrayLen --->\n<cfoutput>#ArrayLen(a)#</cfoutput>\n");
    COMPARE_HEARD(l, pane, Insert(pane, 7, inserted));

    // New, the changes not saved: the whole text goes.
    e.t.host.answers.enqueue(MsgAnswer::No);
    e.w().action(QStringLiteral("cmdnew"))->trigger();
    COMPARE_HEARD(l, pane, Remove(pane, 0, QStringLiteral("abc ghi") + inserted));

    // A large text read in replaces all of the old at once, its text told.
    e.w().documents().loadText(QStringLiteral("old"));
    const QString large = QString(200000, QLatin1Char('y'));
    l.textChanges(pane);
    e.w().documents().loadText(large);
    COMPARE_HEARD(l, pane, Update(pane, 0, QStringLiteral("old"), large));
    QCOMPARE(l.misread, 0);
}

void TestAccessibility::onlyTheShownPaneSpeaks()
{
    FocusedEditor e;
    Listener l;
    TextView *shown = e.pane(Panes::Unwrapped);
    TextView *hidden = e.pane(Panes::Wrapping);
    const QStringList all{QStringLiteral("insert"), QStringLiteral("remove"), QStringLiteral("update"),
                          QStringLiteral("caret"), QStringLiteral("selection")};
    for (int wrapped = 0; wrapped < 2; ++wrapped) {
        e.SetWrapped(wrapped);
        if (wrapped)
            std::swap(shown, hidden);
        l.take(nullptr, {});
        QTest::keyClicks(shown, QStringLiteral("abc"));
        QTest::keyClick(shown, Qt::Key_Left, Qt::ShiftModifier);
        QTest::keyClick(shown, Qt::Key_Backspace);
        const QList<Heard> heard = l.take(nullptr, all);
        const auto from = [&](QObject *pane) {
            return std::count_if(heard.cbegin(), heard.cend(), [pane](const Heard &h) { return h.object == pane; });
        };
        QCOMPARE(from(hidden), 0);
        // Three keys typed, a character selected and deleted: one change each, and the caret after each.
        QCOMPARE(from(shown), 4 + 4 + 2);
    }
    QCOMPARE(e.panes().Text(Panes::Unwrapped), QStringLiteral("abab"));
    QCOMPARE(l.misread, 0);
}

// Edits a screen reader asks for are the ones the keys make: typing for an
// insertion, the Delete command (with its Undo snapshot) for a deletion, and
// each marks the document changed.
void TestAccessibility::readerEditsAsTheKeysDo()
{
    FocusedEditor e;
    TextView *pane = e.pane(Panes::Unwrapped);
    QAccessibleEditableTextInterface *edit = QAccessible::queryAccessibleInterface(pane)->editableTextInterface();
    QVERIFY(edit);
    const auto &saved = e.w().documents().state().DocumentSaved;
    e.w().documents().loadText(QStringLiteral("one two three"));
    QCOMPARE(saved, quint8(1));

    edit->deleteText(3, 7);
    QCOMPARE(e.panes().Text(Panes::Unwrapped), QStringLiteral("one three"));
    QCOMPARE(e.w().undoSlots().lbldata(), QStringLiteral("one two three"));
    QCOMPARE(saved, quint8(0));
    edit->insertText(0, QStringLiteral("say "));  // typed: no new snapshot
    edit->replaceText(0, 3, QStringLiteral("tell"));
    QCOMPARE(e.panes().Text(Panes::Unwrapped), QStringLiteral("tell one three"));
    QCOMPARE(e.w().undoSlots().lbldata(), QStringLiteral("one two three"));
    QCOMPARE(pane->position(), 4);
    e.w().action(QStringLiteral("cmdundo"))->trigger();
    QCOMPARE(e.panes().Text(Panes::Unwrapped), QStringLiteral("one two three"));

    // The same deletion by the keys leaves the same text and snapshot.
    e.Select(3, 4);
    QTest::keyClick(pane, Qt::Key_Delete);
    QCOMPARE(e.panes().Text(Panes::Unwrapped), QStringLiteral("one three"));
    QCOMPARE(e.w().undoSlots().lbldata(), QStringLiteral("one two three"));

    // With the keyboard in a find box, the reader still deletes in the pane it reads.
    QLineEdit *box = e.w().controls().txtfindwhat;
    box->setText(QStringLiteral("abc"));
    box->setFocus();
    QVERIFY(QTest::qWaitFor([&] { return QApplication::focusWidget() == box; }));
    edit->deleteText(0, 4);
    QCOMPARE(e.panes().Text(Panes::Unwrapped), QStringLiteral("three"));
    QCOMPARE(box->text(), QStringLiteral("abc"));
    edit->deleteText(2, 2);  // an empty range deletes nothing
    QCOMPARE(e.panes().Text(Panes::Unwrapped), QStringLiteral("three"));
}

void TestAccessibility::findStripControlsHaveNames()
{
    FocusedEditor e;
    const TagquillControls &c = e.w().controls();
    const std::pair<QWidget *, QString> named[] = {
            {c.txtfindwhat, QStringLiteral("Find What")},
            {c.txtreplacewith, QStringLiteral("Replace with")},
            {c.find, QStringLiteral("Find")},
            {c.cmdreplace, QStringLiteral("Replace")},
            {c.cmdreplaceall, QStringLiteral("Replace All")},
            {c.chkcase, QStringLiteral("Case Sensitive")},
            {c.lblRow, QStringLiteral("Line: 1")},
            {c.lblCol, QStringLiteral("Col: 1")},
    };
    QTest::keyClick(e.pane(Panes::Unwrapped), Qt::Key_Right);  // the read-out shows its numbers
    for (const auto &[widget, name] : named) {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
        QVERIFY(iface);
        QCOMPARE(iface->text(QAccessible::Name).remove(QLatin1Char('&')), name);
    }
    QCOMPARE(QAccessible::queryAccessibleInterface(c.txtfindwhat)->role(), QAccessible::EditableText);
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
