#include "document/DocumentFiles.h"

#include "app/Host.h"
#include "app/Tagquill.h"

void DocumentFiles::cmdsaveas_Click()
{
    FileDialogRequest request;
    request.filter = QStringLiteral("ColdFusion files|*.cfm|All files|*.*");
    request.defaultExtension = QStringLiteral("cfm");
    request.confirmOverwrite = true;
    const QString path = w_.host().ShowSave(request);
    if (path.isEmpty())
        return;
    // Writing documents comes with the file subsystem; until then nothing is
    // written and the document keeps counting as unsaved.
}
