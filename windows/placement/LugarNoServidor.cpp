#include "windows/placement/LugarNoServidor.h"

// Where Qt does not run on X (the library built without xcb), there is no
// server to ask: the reports Qt takes in are all there is.
#if !NEXILO_XCB
std::optional<QRect> LugarNoServidor(const QWindow&) { return std::nullopt; }
std::optional<QMargins> MargensPedidas(bool) { return std::nullopt; }
#endif
