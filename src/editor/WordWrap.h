#pragma once

class Tagquill;

// Word wrap: showing the wrapping pane instead of the unwrapped one.
class WordWrap {
public:
    explicit WordWrap(Tagquill &window) : w_(window) {}
    void cmdwordwrap_Click();

private:
    Tagquill &w_;
};
