#include "shell.h"

#include <QDesktopServices>
#include <QUrl>

namespace zelk {

void shellExecute(const void *, const char *, const char *file, const char *, const char *, int)
{
    // Qt hands the address to the desktop (the browser, the mail program) on every platform.
    QDesktopServices::openUrl(QUrl(QString::fromUtf8(file)));
}

} // namespace zelk
