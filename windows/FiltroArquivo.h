#pragma once
#include <QString>
#include <QStringList>

// A file-dialog filter written as description and pattern pairs separated by
// vertical bars ("Presets (*.rec)|*.rec|All Files (*.*)|*.*"), as Qt's file
// dialog takes it: one "description (patterns)" entry per pair, "*.*" read as
// every file.
QStringList FiltroQt(const QString& filtro);
