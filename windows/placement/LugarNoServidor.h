#pragma once
// Where the window system really has a window now, and the frame the window
// manager gives a window before it shows, asked of them directly: the
// reports Qt takes into a window may be late ones, and Qt knows no frame
// before a window shows (once shown, Qt reads the manager's frame itself).
#include <QMargins>
#include <QRect>

#include <optional>

class QWindow;

// The client area on the screen as the X server has it; none on a platform
// that is not X or for a window not made yet.
std::optional<QRect> LugarNoServidor(const QWindow& nativa);

// The frame the window manager gives a window of the kind (a dialog or a
// main window) in the normal state, asked of it before a window shows
// (_NET_REQUEST_FRAME_EXTENTS, once for each kind); none where no manager
// answers.
std::optional<QMargins> MargensPedidas(bool dialogo);
