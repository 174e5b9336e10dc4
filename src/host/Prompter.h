#pragma once

#include <QString>
#include <QtGlobal>

#include "host/Host.h"

// Shows message boxes through the host and keeps the answer of the last box
// whose answer the program stores, in one place.
class Prompter
{
public:
    explicit Prompter(Host &host)
        : host_(host)
    {}

    // A box whose answer is stored in MsgResult.
    MsgAnswer ask(const QString &prompt, MsgStyle style, const QString &title);
    // A box whose answer only decides the next step, or that only informs.
    MsgAnswer show(const QString &prompt, MsgStyle style, const QString &title)
    {
        return host_.MessageBox(prompt, style, title);
    }

    // Answer code of the last stored box: 1 OK, 2 Cancel, 6 Yes, 7 No; 0 before any.
    qint16 MsgResult() const { return msgResult_; }

private:
    Host &host_;
    qint16 msgResult_ = 0;
};
