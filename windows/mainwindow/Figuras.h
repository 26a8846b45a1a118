#pragma once
#include <QPixmap>

// The pictures of the main window, drawn by the program so that no image file
// has to travel with it.
enum class Figura {
  Apagar,  // delete icon of the lists, 16 x 16
  Editar,  // edit icon of the PC list, 16 x 16
  Novo,    // toolbar, 20 x 20
  Importar,
  Exportar,
  Sobre,
  Atualizar,  // device panel buttons, 20 x 20
  LimparMemoria,
};

QPixmap DesenhaFigura(Figura figura);

// A transfer button's face, 165 x 60: an arrow down (receive) or up (send),
// "hover" drawn lighter than "normal".
QPixmap DesenhaBotaoTransferencia(bool recebe, bool realce);

// The picture between the transfer buttons.
QPixmap DesenhaDispositivo();
