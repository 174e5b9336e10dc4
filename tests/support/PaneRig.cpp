#include "support/PaneRig.h"

#include <QApplication>
#include <QTest>

PaneRig::PaneRig()
    : txteditor(new TextView(&window))
    , txteditor2(new TextView(&window))
{
    txteditor2->setWrapping(true);
    txteditor->setGeometry(0, 0, 300, 200);
    txteditor2->setGeometry(0, 0, 300, 200);
    txteditor2->hide();
    panes = std::make_unique<Panes>(txteditor, txteditor2, nullptr);
    window.resize(300, 200);
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        qFatal("rig window not active");
    txteditor->setFocus();
}

void PaneRig::setWrapped(bool on)
{
    panes->SetVisible(Panes::Wrapping, on);
    panes->SetVisible(Panes::Unwrapped, !on);
    visiblePane()->setFocus();
}

void PaneRig::select(qsizetype start, qsizetype length)
{
    const Panes::Id id = panes->actedOn();
    panes->SetSelStart(id, start);
    panes->SetSelLength(id, length);
}
