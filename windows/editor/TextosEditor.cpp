#include "windows/editor/TextosEditor.h"

// clang-format off
const LinhaTraducao kTextosEditor[] = {
    {"FRM_CAPTION", "Editor de Receitas", "Preset Editor", "Editor de Recetas", "Éditeur de Recettes"},
    {"Label", "Modelo", "Model", "Modelo", "Modèle"},
    {"Label2", "Valor", "Value", "Valor", "Valeur"},
    {"lblTipo", "Tipo", "Type", "Tipo", "Type"},
    {"lblReceitas", "Lista de Receitas", "Preset List", "Lista de Recetas", "Liste de Recettes"},
    {"NOME", "Nome", "Name", "Nombre", "Nom"},
    {"BTN_SALVAR_HINT", "Salvar Receita", "Save Preset", "Guardar Receta", "Sauvegarder Recette"},
    {"BTN_DESFAZER_HINT", "Cancelar Alterações", "Cancel Changes", "Cancelar Alteraciones", "Annuler Changements"},
    {"MSG_SEM_NOME", "O nome da receita deve ser informado", "Preset name is required",
     "El nombre de la receta debe ser informado", "Le nom de la recette doit être saisi"},
    {"MSG_SEM_MODELO", "O modelo deve ser informado", "Model is required", "El modelo debe ser informado",
     "Le modèle doit être saisi"},
    {"MSG_MODELO_SEM_COPIA", "Os valores deste modelo não podem ser salvos", "The values of this model cannot be saved",
     "Los valores de este modelo no se pueden guardar", "Les valeurs de ce modèle ne peuvent pas être sauvegardées"},
    {"RECEITA_JÁ_EXISTE", "Já existe uma receita com este nome. Use sobrescrever.",
     "A preset with this name already exists. Use rewrite.",
     "Ya existe una receta con este nombre. Utilice sobrescribir.",
     "Il existe déjà une recette ayant ce nom. Utilisez écraser."},
    {"FUNÇÃO", "Função", "Function", "Función", "Fonction"},
    {"DESCRIÇÃO", "Descrição", "Description", "Descripción", "Description"},
    {"MÍNIMO", "Mínimo", "Minimum", "Mínimo", "Minimum"},
    {"MÁXIMO", "Máximo", "Maximum", "Máximo", "Maximum"},
    {"UNIDADE", "Unidade", "Unit", "Unidad", "Unité"},
    {"VALOR", "Valor", "Value", "Valor", "Valeur"},
    {"PAGINA", "Página", "Page", "Página", "Page"},
    {"DATA", "Data", "Date", "Fecha", "Date"},
    {"DE", "de", "of", "de", "de"},
    {"RECEITA", "Receita", "Preset", "Receta", "Recette"},
    {"INSTRUMENTO", "Instrumento", "Instrument", "Instrumento", "Instrument"},
    {"BTN_IMPRIMIR_HINT", "Imprimir", "Print", "Impresión", "Accueil"},
    {"BTN_COPIAR_HINT", "Copiar", "Copy", "Copia", "Copie"},
    {"BTN_TODOS_HINT", "Selecionar todos", "Select all", "Seleccionar todos", "Sélectionner tout"},
    {"MSG_DESCARTAR_ALTERACOES", "Os valores alterados não foram salvos. Deseja descartá-los?",
     "The changed values have not been saved. Do you want to discard them?",
     "Los valores modificados no se han guardado. ¿Desea descartarlos?",
     "Les valeurs modifiées n'ont pas été sauvegardées. Voulez-vous les abandonner ?"},
};
// clang-format on

const int kNumTextosEditor = static_cast<int>(std::size(kTextosEditor));
