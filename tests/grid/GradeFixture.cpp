/*
 * Sets up a controller over the fixture's own grid, boxes, group list and image, replaces it on
 * request, and hands out each recorded message once.
 */
#include "tests/grid/GradeFixture.h"

GradeFixture::GradeFixture() : modelos(std::make_unique<Modelos>(global->pastaDados)) {
  RecriaControles();
}

GradeFixture::~GradeFixture() {
  if (controles) controles->LimpaGrupos();
}

void GradeFixture::RecriaControles() {
  if (controles) controles->LimpaGrupos();
  // The old controller goes first, so two never share the grid and boxes.
  controles.reset();
  controles = std::make_unique<ManipulaControles>(
      imagem.get(), &grade, ManipulaControles::CaixasOpcao{&caixa0, &caixa1, &caixa2}, &grupos, *modelos);
}

QStringList GradeFixture::Mensagens() {
  QStringList textos;
  for (const platform::Message& m : sink.messages) textos << m.text;
  sink.messages.clear();
  return textos;
}
