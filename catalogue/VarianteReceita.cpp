/*
 * Builds one constant table of recipe layouts from the NEXILO_VARIANTES list and picks an entry by
 * model code and firmware version. Templates over a pointer to a block of ImagemReceita become
 * plain function pointers in each entry, so callers handle blocks of different types through the
 * same signatures. ResolveVariante takes the first entry that fits, so the order of entries
 * sharing a code matters. TipoDaGeracao runs the version found in a block through that same
 * search.
 */
#include "catalogue/VarianteReceita.h"

#include <algorithm>

#include "catalogue/ImagemReceita.h"

namespace {

// The block's type member: the status byte of the later records, the option
// word of the rack of code 31, else `tipo`.
template <class R>
std::int64_t TipoDe(const R& r) {
  if constexpr (requires { r.status; }) {
    return r.status;
  } else if constexpr (requires { r.opcao1; }) {
    return r.opcao1;
  } else if constexpr (requires { r.tipo; }) {
    return r.tipo;
  } else {
    return 0;
  }
}

// Tests the members in the same order as TipoDe, so that a value written here is the one read
// back. The cast narrows to the member's own width.
template <class R>
void GravaTipoDe(R& r, std::int64_t valor) {
  if constexpr (requires { r.status; }) {
    r.status = static_cast<decltype(r.status)>(valor);
  } else if constexpr (requires { r.opcao1; }) {
    r.opcao1 = static_cast<decltype(r.opcao1)>(valor);
  } else if constexpr (requires { r.tipo; }) {
    r.tipo = static_cast<decltype(r.tipo)>(valor);
  }
}

template <class R>
std::int64_t SegundaOpcaoDe(const R& r) {
  if constexpr (requires { r.opcao0; }) {
    return r.opcao0;
  } else {
    return 0;
  }
}

template <class R>
std::int64_t ModeloDe(const R& r) {
  if constexpr (requires { r.modelo; }) {
    return r.modelo;
  } else if constexpr (requires { r.codigoModelo; }) {
    return r.codigoModelo;
  } else {
    return 0;
  }
}

template <class R>
void GravaModeloDe(R& r, std::int64_t valor) {
  if constexpr (requires { r.modelo; }) {
    r.modelo = static_cast<decltype(r.modelo)>(valor);
  } else if constexpr (requires { r.codigoModelo; }) {
    r.codigoModelo = static_cast<decltype(r.codigoModelo)>(valor);
  }
}

template <auto Bloco, auto Carrega>
bool CarregaBloco(ClManipulaDadosRec& dados, int id, ImagemReceita& imagem) {
  return (dados.*Carrega)(id, imagem.*Bloco);
}

template <auto Bloco, auto Salva>
bool SalvaBloco(ClManipulaDadosRec& dados, const QString& nome, int id, const ImagemReceita& imagem) {
  return (dados.*Salva)(nome, id, imagem.*Bloco);
}

template <auto Bloco>
std::int64_t Tipo(const ImagemReceita& imagem) {
  return TipoDe(imagem.*Bloco);
}

template <auto Bloco>
void GravaTipo(ImagemReceita& imagem, std::int64_t valor) {
  GravaTipoDe(imagem.*Bloco, valor);
}

template <auto Bloco>
std::int64_t SegundaOpcao(const ImagemReceita& imagem) {
  return SegundaOpcaoDe(imagem.*Bloco);
}

template <auto Bloco>
std::int64_t Modelo(const ImagemReceita& imagem) {
  return ModeloDe(imagem.*Bloco);
}

template <auto Bloco>
void GravaModelo(ImagemReceita& imagem, std::int64_t valor) {
  GravaModeloDe(imagem.*Bloco, valor);
}

template <auto Bloco>
std::span<std::byte> Bytes(ImagemReceita& imagem) {
  // The span points into `imagem` itself, so writing through it changes the block, and it must not
  // outlive the image.
  return std::as_writable_bytes(std::span(&(imagem.*Bloco), 1));
}

// The pointers stand in the order of VarianteReceita's members, because the initialiser is
// positional.
#define NEXILO_LIGA(sufixo)                                                     \
  &CarregaBloco<&ImagemReceita::sufixo, &ClManipulaDadosRec::Carrega_##sufixo>, \
      &SalvaBloco<&ImagemReceita::sufixo, &ClManipulaDadosRec::Salva_##sufixo>, \
      &Tipo<&ImagemReceita::sufixo>, &GravaTipo<&ImagemReceita::sufixo>,        \
      &SegundaOpcao<&ImagemReceita::sufixo>, &Modelo<&ImagemReceita::sufixo>,   \
      &GravaModelo<&ImagemReceita::sufixo>, &Bytes<&ImagemReceita::sufixo>
// Codes left out of the four become 0, the end mark of the list.
#define NEXILO_VARIANTE(sufixo, versao, ...) \
  VarianteReceita{#sufixo, versao, {__VA_ARGS__}, NEXILO_LIGA(sufixo)},

const auto kVariantes = std::to_array<VarianteReceita>({NEXILO_VARIANTES(NEXILO_VARIANTE)});

#undef NEXILO_VARIANTE
#undef NEXILO_LIGA

}  // namespace

int VarianteReceita::VersaoDoTipo(const ImagemReceita& imagem) const {
  // A type word of 0x35 gives 3: the shift drops the option bits 0 to 3 and the mask drops all
  // above bit 7.
  return static_cast<int>((tipo(imagem) >> 4) & 0xF);
}

bool VarianteReceita::Serve(int codigo) const {
  // Without the test for a positive code, 0 would match the padding of a short list.
  return codigo > 0 && std::find(codigos.begin(), codigos.end(), codigo) != codigos.end();
}

int VarianteReceita::Geracao() const {
  if (versaoMaxima != kQualquerVersao) return 1;
  // Entries are told apart by address, so a copy of an entry would count its original as another
  // generation.
  const auto outra = std::find_if(kVariantes.begin(), kVariantes.end(), [this](const VarianteReceita& v) {
    return &v != this && std::any_of(codigos.begin(), codigos.end(), [&v](int c) { return v.Serve(c); });
  });
  return outra == kVariantes.end() ? 0 : 2;
}

std::span<const VarianteReceita> Variantes() {
  return kVariantes;
}

const VarianteReceita* ResolveVariante(int modelo, int versao) {
  for (const VarianteReceita& v : kVariantes) {
    // An entry with a bound must come before an open one for the same code, or it is never
    // reached.
    if (v.Serve(modelo) && versao <= v.versaoMaxima) return &v;
  }
  return nullptr;
}

bool TipoDaGeracao(const VarianteReceita& v, int modelo, const ImagemReceita& imagem) {
  if (v.Geracao() == 0) return true;
  const int versao = v.VersaoDoTipo(imagem);
  // Version 0 means the block carries none and is asked as -1, unknown. The comparison is by
  // address, so `v` must be an element of the table.
  return ResolveVariante(modelo, versao == 0 ? -1 : versao) == &v;
}
