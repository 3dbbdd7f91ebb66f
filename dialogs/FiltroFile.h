// Turns a file filter written as "description|pattern|description|pattern" into the
// filter string of Qt's file dialog.
#pragma once

#include <QString>

// "File Quila |*.QSK" gives "File Quila (*.QSK)"; several pairs are joined by ";;",
// patterns separated by ';' become space-separated.
QString FiltroQt(const QString& filtro);

// The same filter with every letter of its patterns matched in either case
// ("*.QSK" becomes "*.[qQ][sS][kK]"), so that a chooser lists "x.qsk" as well as "X.QSK".
QString FiltroQtSenzaMaiuscole(const QString& filtro);
