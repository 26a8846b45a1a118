#pragma once
// The editor's grid and its controller on a catalogue in a folder of its own,
// as the grid benchmarks drive them.
#include <QTemporaryDir>

#include <memory>

#include "catalogue/ImagemReceita.h"
#include "catalogue/Modelos.h"
#include "grid/ManipulaControles.h"
#include "grid/OptionBox.h"
#include "grid/StringGridModel.h"

struct EditorDeBancada {
  QTemporaryDir pasta;
  Modelos modelos{pasta.path() + "/"};
  std::unique_ptr<ImagemReceita> imagem = std::make_unique<ImagemReceita>();
  StringGridModel grade;
  OptionBox caixas[3];
  LabelState rotulo;
  ListaGrupos grupos;
  ManipulaControles controles{imagem.get(), &grade, {&caixas[0], &caixas[1], &caixas[2]}, &grupos, modelos};

  EditorDeBancada() = default;
  EditorDeBancada(const EditorDeBancada&) = delete;
  EditorDeBancada& operator=(const EditorDeBancada&) = delete;
  ~EditorDeBancada() { controles.LimpaGrupos(); }
};
