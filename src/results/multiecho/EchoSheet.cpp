/*
 * Creates a named sheet and sets its colours through a style string that repeats the one in
 * BoxPage.cpp, so a change of look has to be made in both places.
 */
#include "results/multiecho/EchoSheet.h"

namespace cardio::results::multiecho {

Sheet echoSheet(const QString& name, bool titleBar)
{
    Sheet sheet(name, titleBar);
    sheet.look = QStringLiteral("QDialog, QFrame, QLabel { background: rgb(62, 118, 210); color: rgb(192, 255, 255); }"
                                "QLineEdit, QPlainTextEdit { background: rgb(192, 255, 255); color: black; font-weight: bold; }"
                                "QLineEdit[caption=\"true\"] { background: rgb(62, 118, 210); color: rgb(192, 255, 255); }");
    return sheet;
}

} // namespace cardio::results::multiecho
