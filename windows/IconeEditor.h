#pragma once
#include <QIcon>

// The editor's icon, the one its desktop entry shows, in every size drawn.
QIcon IconeEditor();
