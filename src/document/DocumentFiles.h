#pragma once

class Tagquill;

// New, Open, Save and Save As.
class DocumentFiles {
public:
    explicit DocumentFiles(Tagquill &window) : w_(window) {}

    void cmdsaveas_Click();

private:
    Tagquill &w_;
};
