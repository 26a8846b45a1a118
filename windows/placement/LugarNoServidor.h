#pragma once
// Where the window system really has a window now, asked of it directly:
// the reports Qt takes into a window may be late ones.
#include <QRect>

#include <optional>

class QWindow;

// The client area on the screen as the X server has it; none on a platform
// that is not X or for a window not made yet.
std::optional<QRect> LugarNoServidor(const QWindow& nativa);
