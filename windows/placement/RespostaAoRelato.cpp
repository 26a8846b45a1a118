#include "windows/placement/RespostaAoRelato.h"

#include "windows/placement/EncaixeNaTela.h"

namespace {

// A placement the answer missed is asked once more; a manager that answers
// again with a place of its own (a tiling one, size increments, a drag begun
// meanwhile) has the last word.
std::optional<QRect> DeNovo(Seguimento& s, const QRect& resposta, const QRect& pedido) {
  if (!s.repetida) {
    s.repetida = true;
    return pedido;
  }
  s.aCaminho = false;
  s.ida.reset();
  s.pretendida = resposta.topLeft();
  return std::nullopt;
}

// Where the server has the client area, when a person can take the window
// from there: the window manager passes a window through other places while
// it frames it.
std::optional<QRect> Alcancavel(const Seguimento& s, const Relato& r) {
  if (s.aEnquadrar || !r.emoldurada || !r.normal || !r.servidor) return std::nullopt;
  if (!TituloVisivel(r.servidor->marginsAdded(r.margens), r.margens.top(), r.areas)) return std::nullopt;
  return r.servidor;
}

// The program's placement when a request of Qt's own took the window to a
// place the follower had taken it away from: that place counts once less.
std::optional<QRect> DeVoltaDoExtravio(Seguimento& s, const Relato& r) {
  if (!r.emoldurada || !s.extraviados.removeOne(r.cliente.topLeft())) return std::nullopt;
  return QRect(s.pretendida, r.cliente.marginsAdded(r.margens).size());
}

// The client area `real` for a request of Qt's at `r.cliente`, noting the
// place Qt asked for as one taken away from.
std::optional<QRect> Desvia(Seguimento& s, const Relato& r, const QRect& real) {
  if (real.topLeft() == r.cliente.topLeft()) return std::nullopt;
  s.extraviados.append(r.cliente.topLeft());
  return QRect(real.topLeft(), r.cliente.size());
}

}  // namespace

void Mostra(Seguimento& s) {
  s.extraviados.clear();
  s.ida.reset();
  s.aCaminho = true;
  s.repetida = false;
}

void PedeLugar(Seguimento& s, const QRect& cliente) {
  s.ida = cliente;
  s.repetida = false;
}

std::optional<QRect> Responde(Seguimento& s, const Relato& r) {
  if (!r.normal) {
    s.aCaminho = false;
    s.ida.reset();
    return std::nullopt;
  }
  const QRect moldura = r.cliente.marginsAdded(r.margens);
  if (s.aCaminho && r.emoldurada) {
    if (moldura.topLeft() == s.pretendida) {
      s.aCaminho = false;
    } else if (!TituloVisivel(moldura, r.margens.top(), r.areas)) {
      const QRect pedido(s.pretendida, moldura.size());
      return DeNovo(s, moldura, Enquadrada(pedido, r.margens, Encaixe::SeCede, r.areas));
    }
  }
  if (s.ida) {
    if (r.cliente == *s.ida) {
      s.ida.reset();
      return std::nullopt;
    }
    return DeNovo(s, moldura, s.ida->marginsAdded(r.margens));
  }
  const std::optional<QRect> real = Alcancavel(s, r);
  if (!real && r.servidor == r.cliente && !s.aEnquadrar) return DeVoltaDoExtravio(s, r);
  if (!real || *real == r.cliente) return std::nullopt;
  return real->marginsAdded(r.margens);
}

std::optional<QRect> Redimensiona(Seguimento& s, const Relato& r) {
  if (!r.normal) return std::nullopt;
  const QRect programa(s.pretendida + QPoint(r.margens.left(), r.margens.top()), r.cliente.size());
  if (s.aEnquadrar) return Desvia(s, r, programa);
  if (const std::optional<QRect> real = Alcancavel(s, r)) return Desvia(s, r, *real);
  if (!r.emoldurada || !s.extraviados.contains(r.cliente.topLeft())) return std::nullopt;
  return Desvia(s, r, programa);
}
