#pragma once

class QWidget;

// What Qt cannot say to an X11 window manager: a window with no title at all
// (Qt names an untitled window after the program), no icon, and no entry in
// the task bar. Call it from the window's show event, before it is mapped;
// on other platforms it does nothing.
void showUntitledOffTaskbar(QWidget *window);
