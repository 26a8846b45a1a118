#include "windows/placement/LugarNoServidor.h"

#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>

std::optional<QRect> LugarNoServidor(const QWindow& nativa) {
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (x11 == nullptr || x11->connection() == nullptr || nativa.handle() == nullptr) return std::nullopt;
  xcb_connection_t* c = x11->connection();
  const auto id = static_cast<xcb_window_t>(nativa.winId());
  xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c, xcb_get_geometry(c, id), nullptr);
  if (g == nullptr) return std::nullopt;
  xcb_translate_coordinates_reply_t* t =
      xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, id, g->root, 0, 0), nullptr);
  std::optional<QRect> lugar;
  if (t != nullptr) lugar = QRect(t->dst_x, t->dst_y, g->width, g->height);
  std::free(t);
  std::free(g);
  return lugar;
}
