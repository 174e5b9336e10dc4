#pragma once

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTest>

#include "editor/Panes.h"
#include "support/TestWindow.h"
#include "text/TextView.h"

// A started, active main window with the keyboard focus in a pane.
struct FocusedEditor
{
    TestWindow t;
    explicit FocusedEditor(const QStringList &files = {})
        : t(files)
    {
        t.w().activateWindow();
        if (!QTest::qWaitForWindowActive(&t.w()))
            qFatal("window not active");
        Focus(Panes::Unwrapped);
    }
    Tagquill &w() { return t.w(); }
    Panes &panes() { return t.w().panes(); }
    TextView *pane(Panes::Id id) { return panes().widget(id); }
    TextView *visiblePane() { return pane(panes().actedOn()); }
    void Focus(Panes::Id id)
    {
        pane(id)->setFocus();
        if (!QTest::qWaitFor([&] { return QApplication::focusWidget() == pane(id); }))
            qFatal("pane did not take the focus");
    }
    QString Row() { return t.w().controls().lblRow->text(); }
    QString Col() { return t.w().controls().lblCol->text(); }
    void WordWrap() { t.w().action(QStringLiteral("cmdwordwrap"))->trigger(); }
    // Word wrap on or off, with the focus in the visible pane.
    void SetWrapped(bool on)
    {
        if (t.w().wordWrap().WordWrapOn() != on)
            WordWrap();
        Focus(panes().actedOn());
    }
    // Selects in the visible pane, as the user would.
    void Select(qsizetype start, qsizetype length)
    {
        const Panes::Id id = panes().actedOn();
        panes().SetSelStart(id, start);
        panes().SetSelLength(id, length);
    }
};
