// Turns a file filter written as "description|pattern|description|pattern" into the
// filter string of Qt's file dialog.
#pragma once

#include <QString>

// "File Quila |*.QSK" gives "File Quila (*.QSK)"; several pairs are joined by ";;",
// patterns separated by ';' become space-separated.
QString FiltroQt(const QString& filtro);
