#pragma once
#include <QString>

class QWidget;

// The variable that names a folder for the pictures of the widget and window
// tests; unset, nothing is written.
inline constexpr const char* kGrabDirVariable = "NEXILO_GRAB_DIR";

// Grabs the widget as it is drawn now and writes it as `<name>.png` into the
// folder that NEXILO_GRAB_DIR names, so that anyone can look at what a test
// showed. Answers whether a file was written.
bool SaveGrab(QWidget& widget, const QString& name);
