/*
 * Looks up a model's grid builder, trying the single-table models before the grouped ones.
 */
#include "grid/Construtores.h"

#include "grid/construtores/Plano.h"

ConstrutorGrade ConstrutorDoModelo(int modelo) {
  if (ConstrutorGrade c = ConstrutorTabelado(modelo)) return c;
  return ConstrutorDeGrupos(modelo);
}
