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

}  // namespace

void Mostra(Seguimento& s) {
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
  if (!real || *real == r.cliente) return std::nullopt;
  return real->marginsAdded(r.margens);
}

std::optional<QRect> Redimensiona(const Seguimento& s, const Relato& r) {
  if (!r.normal) return std::nullopt;
  if (s.aEnquadrar) {
    const QRect pedido(s.pretendida + QPoint(r.margens.left(), r.margens.top()), r.cliente.size());
    if (pedido.topLeft() == r.cliente.topLeft()) return std::nullopt;
    return pedido;
  }
  const std::optional<QRect> real = Alcancavel(s, r);
  if (!real || real->topLeft() == r.cliente.topLeft()) return std::nullopt;
  return QRect(real->topLeft(), r.cliente.size());
}
