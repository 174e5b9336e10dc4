#pragma once

class Panes;
class Prompter;
class QAction;

// Word wrap: showing the wrapping pane instead of the unwrapped one.
class WordWrap
{
public:
    WordWrap(Panes &panes, Prompter &prompter, QAction *cmdwordwrap)
        : panes_(panes)
        , prompter_(prompter)
        , cmdwordwrap_(cmdwordwrap)
    {}

    void cmdwordwrap_Click();

    // txteditor2 is the visible pane.
    bool WordWrapOn() const { return wordWrapOn_; }

private:
    Panes &panes_;
    Prompter &prompter_;
    QAction *cmdwordwrap_;
    bool wordWrapOn_ = false;
};
