#include "host/Prompter.h"

MsgAnswer Prompter::ask(const QString &prompt, MsgStyle style, const QString &title)
{
    const MsgAnswer answer = host_.MessageBox(prompt, style, title);
    msgResult_ = qint16(toNumber(answer));
    return answer;
}
