/*
 * Gives nine option words, such as yes, off and defrost, each in Portuguese, English, Spanish and
 * French, in that order.
 */
#include "catalogue/Funcao.h"

const std::array<Descricoes, 9> PalavrasOpcao = {{
    {"Sim", "Yes", "Sí", "Oui"},
    {"Não", "No", "No", "Non"},
    {"lig", "on", "conec", "allumé"},
    {"desl", "off", "desc", "étteint"},
    {"desum", "dehum", "deshum", "déshum"},
    {"umid", "humid", "humed", "humid"},
    {"refrig", "refrig", "refrig", "réfrig"},
    {"aquec", "heat", "calef", "chauf"},
    {"degelo", "defrost", "deshielo", "dégivrage"},
}};
