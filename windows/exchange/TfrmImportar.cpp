#include "windows/exchange/TfrmImportar.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>
#include <optional>

#include "catalogue/ImagemReceita.h"
#include "catalogue/Modelos.h"
#include "catalogue/VarianteReceita.h"
#include "frame/SkinData.h"
#include "frame/TdmGlobal.h"
#include "recipedb/ClManipulaDadosRec.h"
#include "windows/exchange/AberturaEmSegundoPlano.h"
#include "windows/exchange/ArquivoReceitas.h"
#include "windows/exchange/CopiaReceita.h"
#include "windows/exchange/ListaImportacao.h"
#include "windows/DialogoArquivo.h"
#include "windows/ExecucaoModal.h"
#include "windows/IdiomaPrograma.h"
#include "windows/NomeEmBranco.h"
#include "windows/exchange/ProgressoCopia.h"
#include "windows/exchange/TabelaImportacao.h"
#include "windows/UdmNexilo.h"

TfrmImportar* frmImportar = nullptr;

namespace {

const LinhaTraducao kTraducao[] = {
    {"FRM_CAPTION", "Importar Receitas", "Import Preset Data", "Importar Recetas", "Importer des Recettes"},
    {"Label1", "Arquivo de Receitas", "Preset Data File", "Archivo de Recetas", "Fichier de Recettes"},
    {"btnImportar", "Importar", "Import", "Importar", "Importer"},
    {"btnCancelar", "Fechar", "Close", "Cerrar", "Annuler"},
    {"RECEITA_EXISTE", "Já existe uma receita com o mesmo nome", "There is a preset with the same name",
     "Ya existe una receta con el mismo nombre", "Il existe déjà une recette ayant le même nom"},
    {"OCORREU_FALHA_IMPORTACAO", "Ocorreu alguma falha. Detalhes abaixo da receita.",
     "Something went wrong. Details below the preset.", "Se produjo un error. Detalles debajo de la receta.",
     "Quelque chose s'est mal passé. Détails sous la recette."},
    {"SOBRESCREVER", "Sobrescrever", "Rewrite", "Sobrescribir", "Écraser"},
    {"RENOMEAR", "Renomear", "Rename", "Renombrar", "Renommer"},
    {"ADICIONAR", "Adicionar", "Add", "Adicionar", "Ajouter"},
    {"ARQUIVO_SEM_RECEITAS", "O arquivo não contém nenhuma receita:", "The file holds no preset:",
     "El archivo no contiene ninguna receta:", "Le fichier ne contient aucune recette :"},
    // A row's status when the reason, shown in full in its box, is wider
    // than the status field: which step failed, whole.
    {"NAO_LIDA", "A receita não pôde ser lida do arquivo.", "The preset could not be read from the file.",
     "La receta no se pudo leer del archivo.", "La recette n'a pas pu être lue dans le fichier."},
    {"RECEITA_MUDOU", "A receita mudou no arquivo desde que foi listada.",
     "The preset changed in the file after the listing.", "La receta cambió en el archivo tras ser listada.",
     "Recette modifiée dans le fichier depuis la liste."},
    {"NAO_GRAVADA", "A receita não pôde ser gravada no programa.",
     "The preset could not be stored in the program.", "La receta no se pudo guardar en el programa.",
     "La recette n'a pas pu être enregistrée."},
};

// The name is edited within its field's width and the action chosen from the
// list only.
class EditorLinha : public QStyledItemDelegate {
 public:
  EditorLinha(const QStringList& acoes, QObject* dono) : QStyledItemDelegate(dono), acoes_(acoes) {}

  QWidget* createEditor(QWidget* pai, const QStyleOptionViewItem& opcao,
                        const QModelIndex& indice) const override {
    if (indice.column() == TabelaImportacao::Acao) {
      auto* lista = new QComboBox(pai);
      lista->setEditable(false);
      lista->addItems(acoes_);
      return lista;
    }
    QWidget* editor = QStyledItemDelegate::createEditor(pai, opcao, indice);
    if (auto* linha = qobject_cast<QLineEdit*>(editor)) linha->setMaxLength(TabelaImportacao::kLarguraNome);
    return editor;
  }

  void setEditorData(QWidget* editor, const QModelIndex& indice) const override {
    if (auto* lista = qobject_cast<QComboBox*>(editor)) {
      lista->setCurrentIndex(std::max<int>(0, acoes_.indexOf(indice.data(Qt::EditRole).toString())));
      return;
    }
    QStyledItemDelegate::setEditorData(editor, indice);
  }

  void setModelData(QWidget* editor, QAbstractItemModel* modelo, const QModelIndex& indice) const override {
    if (auto* lista = qobject_cast<QComboBox*>(editor)) {
      modelo->setData(indice, lista->currentText(), Qt::EditRole);
      return;
    }
    QStyledItemDelegate::setModelData(editor, modelo, indice);
  }

 private:
  QStringList acoes_;
};

}  // namespace

QString NomeImportado(const QString& nome) {
  QString limpo = nome.left(TabelaImportacao::kLarguraNome);
  for (QChar& c : limpo) {
    if (c.category() == QChar::Other_Control) c = QLatin1Char('?');
  }
  return limpo;
}

// A ticked row read from the file and waiting to be written: the bytes of its
// table's block.
struct TfrmImportar::Pendente {
  int linha;
  Receita receita;
  // The header as listed: the recipe is read by its identifier.
  Receita listada;
  const VarianteReceita* variante;
  std::vector<std::byte> bloco;
};

TfrmImportar::TfrmImportar(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      Label1(new QLabel(this)),
      edArq(new QLineEdit(this)),
      bsSkinDBCtrlGrid(new ListaImportacao(this)),
      btnImportar(new QPushButton(this)),
      btnCancelar(new QPushButton(this)),
      pbProgresso(new QProgressBar(this)),
      cdsDados2(new TabelaImportacao(this)),
      imagem(std::make_unique<ImagemReceita>()) {
  setObjectName(QStringLiteral("frmImportar"));
  resize(515, 547);
  Label1->setObjectName(QStringLiteral("Label1"));
  edArq->setObjectName(QStringLiteral("edArq"));
  edArq->setReadOnly(true);
  edArq->setFocusPolicy(Qt::ClickFocus);
  bsSkinDBCtrlGrid->setObjectName(QStringLiteral("bsSkinDBCtrlGrid"));
  bsSkinDBCtrlGrid->setModel(cdsDados2);
  bsSkinDBCtrlGrid->setSelectionMode(QAbstractItemView::SingleSelection);
  bsSkinDBCtrlGrid->setEditTriggers(QAbstractItemView::AllEditTriggers);
  // The arrows walk the rows; Tab goes on to the buttons.
  bsSkinDBCtrlGrid->setTabKeyNavigation(false);
  for (int coluna : {TabelaImportacao::ID, TabelaImportacao::Modelo, TabelaImportacao::Versao}) {
    bsSkinDBCtrlGrid->setColumnHidden(coluna, true);
  }
  bsSkinDBCtrlGrid->horizontalHeader()->setStretchLastSection(true);
  bsSkinDBCtrlGrid->horizontalHeader()->hide();
  bsSkinDBCtrlGrid->verticalHeader()->hide();
  bsSkinDBCtrlGrid->setColumnWidth(TabelaImportacao::Check, 24);
  bsSkinDBCtrlGrid->setColumnWidth(TabelaImportacao::Nome, 190);
  bsSkinDBCtrlGrid->setColumnWidth(TabelaImportacao::Acao, 110);
  btnImportar->setObjectName(QStringLiteral("btnImportar"));
  btnImportar->setEnabled(false);
  btnImportar->setAutoDefault(false);
  btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
  btnCancelar->setAutoDefault(false);
  pbProgresso->setObjectName(QStringLiteral("pbProgresso"));
  pbProgresso->setTextVisible(false);
  pbProgresso->hide();

  auto* botoes = new QHBoxLayout;
  botoes->addWidget(pbProgresso, 1);
  botoes->addStretch();
  botoes->addWidget(btnImportar);
  botoes->addWidget(btnCancelar);
  auto* forma = new QVBoxLayout(this);
  forma->addWidget(Label1);
  forma->addWidget(edArq);
  forma->addWidget(bsSkinDBCtrlGrid, 1);
  forma->addLayout(botoes);

  connect(btnImportar, &QPushButton::clicked, this, &TfrmImportar::btnImportarClick);
  connect(btnCancelar, &QPushButton::clicked, this, &TfrmImportar::reject);

  TdmGlobal::AjustaDpiForm(this);
  idioma = std::make_unique<Language>(kTraducao, IdiomaPrograma());
  edArq->clear();
  acoes = {Acao("SOBRESCREVER"), Acao("ADICIONAR"), Acao("RENOMEAR")};
  bsSkinDBCtrlGrid->setItemDelegate(new EditorLinha(acoes, bsSkinDBCtrlGrid));
  frmImportar = this;
}

TfrmImportar::~TfrmImportar() {
  if (frmImportar == this) frmImportar = nullptr;
}

QString TfrmImportar::Acao(const char* chave) const {
  return idioma->Lookup(QString::fromLatin1(chave)).left(TabelaImportacao::kLarguraAcao);
}

void TfrmImportar::showEvent(QShowEvent* event) {
  Traduz();
  QDialog::showEvent(event);
}

void TfrmImportar::Traduz() {
  idioma->SetLanguage(IdiomaPrograma());
  setWindowTitle(idioma->Lookup(QStringLiteral("FRM_CAPTION")));
  idioma->Translate(this);
}

void TfrmImportar::reject() {
  if (!copiando) done(kFechar);
}

Modelos* TfrmImportar::Programa() const {
  return UdmNexilo ? UdmNexilo->modelos : nullptr;
}

void TfrmImportar::SetArquivo(const QString& caminho) {
  GuardaPasta(kChaveImportacao, caminho);
  edArq->setText(caminho);
  CarregaArquivo();
}

bool TfrmImportar::ReceitaExiste(const QString& nome) const {
  return nomesPrograma.contains(nome);
}

// The texts of every row, looked up once.
struct TfrmImportar::Textos {
  QString sobrescrever;
  QString adicionar;
  QString receitaExiste;
};

// What one read of the file found: why it is no recipe file, why its
// listing is damaged, or its rows.
struct TfrmImportar::Listagem {
  recipedb::Falha problema;
  QString danificado;
  std::vector<TabelaImportacao::Registro> registros;
};

void TfrmImportar::CarregaArquivo() {
  btnImportar->setEnabled(false);
  if (!listaReceitas) listaReceitas = std::make_unique<LISTARECEITAS>();
  listaReceitas->clear();
  nomesPrograma.clear();
  dadosOrigem.reset();
  cdsDados2->Esvazia();

  Modelos* modelos = Programa();
  if (modelos == nullptr || !modelos->AbreListaReceitas()) return;
  Receita receita;
  while (modelos->ProximaReceita(receita)) {
    listaReceitas->push_back(receita);
    nomesPrograma.insert(receita.nome);
  }

  // The file is opened as it is, never created or completed; a file that is
  // no recipe file is said so before its listing fails. Its checks read it
  // whole, and its listing reads it all again, from a medium however slow,
  // on a thread of their own with the windows drawn meanwhile; a Cancel
  // leaves the dialog as before the file was chosen.
  const QString caminho = edArq->text();
  dadosOrigem = std::make_unique<ClManipulaDadosRec>(PastaDoArquivo(caminho), NomeDoArquivo(caminho));
  dadosOrigem->DefinePausaNaEspera(ProgressoCopia::SemCaixa());
  // The box takes the dialog's title, which it may not have shown yet.
  Traduz();
  const Textos textos{Acao("SOBRESCREVER"), Acao("ADICIONAR"),
                      idioma->Lookup(QStringLiteral("RECEITA_EXISTE"))};
  Listagem listagem;
  bool listada = false;
  const Abertura abertura = AbreEmSegundoPlano(*this, *pbProgresso, *dadosOrigem, [&] {
    if (!dadosOrigem->AbreExistente()) return false;
    // The check and the listing are one read of the file: another program's
    // commit on the way would otherwise list rows of two versions, or call a
    // sound file damaged. A read that could not begin, or that never saw one
    // version, has said so, and nothing is offered.
    listada = dadosOrigem->EmUmaLeitura([&] { return ListaArquivo(listagem, textos); });
    return true;
  });
  switch (abertura) {
    case Abertura::Aberta:
      break;
    case Abertura::Recusada:
      MostraArquivoRecusado(dadosOrigem->UltimaFalha(), caminho);
      return;
    case Abertura::Fechada:
      janelaFechada = true;
      [[fallthrough]];
    case Abertura::Cancelada:
      dadosOrigem.reset();
      edArq->clear();
      return;
  }
  if (!listada) return;
  if (listagem.problema) {
    MostraArquivoInvalido(caminho, listagem.problema.texto, listagem.problema.detalhe);
    return;
  }
  if (!listagem.danificado.isEmpty()) {
    MostraArquivoInvalido(caminho, listagem.danificado);
    return;
  }
  // A file without recipes has nothing to import: only Fechar is left.
  if (listagem.registros.empty()) {
    TdmGlobal::Mensagem(idioma->Lookup(QStringLiteral("ARQUIVO_SEM_RECEITAS")) + QLatin1Char('\n') + caminho,
                        QStringLiteral("Telvix"), platform::MessageKind::Information);
    return;
  }
  cdsDados2->Preenche(std::move(listagem.registros));
  btnImportar->setEnabled(true);
}

// Each read starts afresh: one done again lists the file anew. False when
// the listing could not begin (its error shown by the file's object). Runs
// on the opening's thread: it reads only the file and what was set before.
bool TfrmImportar::ListaArquivo(Listagem& listagem, const Textos& textos) {
  listagem = {};
  listagem.problema = ProblemaArquivoReceitas(*dadosOrigem);
  if (listagem.problema) return true;
  if (!dadosOrigem->AbreListaReceitas()) return false;

  Receita receita;
  while (dadosOrigem->ProximaReceita(receita)) {
    TabelaImportacao::Registro registro;
    registro.nome = NomeImportado(receita.nome);
    const bool existe = ReceitaExiste(registro.nome);
    registro.acao = existe ? textos.sobrescrever : textos.adicionar;
    if (existe) registro.status = textos.receitaExiste;
    registro.nomeNoArquivo = receita.nome;
    registro.id = receita.id;
    registro.modelo = receita.modelo;
    registro.versao = receita.versao;
    listagem.registros.push_back(std::move(registro));
  }
  // A header row that cannot be read ends or thins the listing: the file is
  // damaged, and none of it is offered.
  listagem.danificado = dadosOrigem->GetErro();
  return true;
}

void TfrmImportar::btnImportarClick() {
  if (copiando) return;
  try {
    ValidaImportacao();
  } catch (const std::exception& e) {
    TerminaCopia();
    TdmGlobal::ExibeExcecao(QString::fromLocal8Bit(e.what()));
  }
}

void TfrmImportar::TerminaCopia() {
  copiando = false;
  btnImportar->setEnabled(true);
  btnCancelar->setEnabled(true);
}

// A ticked row is in conflict when its name is empty or blank, when it
// would add a second recipe of a name the program has, or when an earlier
// ticked row goes under the same name (the second would be lost or replace
// the first).
void TfrmImportar::ValidaImportacao() {
  const QString existe = idioma->Lookup(QStringLiteral("RECEITA_EXISTE"));
  const QString adicionar = Acao("ADICIONAR");
  const QString renomear = Acao("RENOMEAR");
  int conflitos = 0;
  QSet<QString> marcados;
  for (int linha = 0; linha < cdsDados2->Quantidade(); ++linha) {
    const TabelaImportacao::Registro& r = (*cdsDados2)[linha];
    bool conflito = false;
    if (r.check) {
      conflito = NomeEmBranco(r.nome) || (ReceitaExiste(r.nome) && (r.acao == adicionar || r.acao == renomear)) ||
                 marcados.contains(r.nome);
      marcados.insert(r.nome);
    }
    cdsDados2->SetStatus(linha, conflito ? existe : QString());
    if (conflito) ++conflitos;
  }
  if (conflitos == 0) {
    if (ImportaReceitas()) done(kImportado);
    return;
  }
  MostraFalhaImportacao();
}

void TfrmImportar::MostraFalhaImportacao() {
  TdmGlobal::Mensagem(idioma->Lookup(QStringLiteral("OCORREU_FALHA_IMPORTACAO")), QStringLiteral("Telvix"),
                      platform::MessageKind::Information);
}

bool TfrmImportar::ImportaReceitas() {
  std::vector<Pendente> pendentes;
  for (int linha = 0; linha < cdsDados2->Quantidade(); ++linha) {
    const TabelaImportacao::Registro& r = (*cdsDados2)[linha];
    if (!r.check || !acoes.contains(r.acao)) continue;
    pendentes.push_back(
        {linha, Receita{r.id, r.nome, r.modelo, r.versao}, Receita{r.id, r.nomeNoArquivo, r.modelo, r.versao}, nullptr, {}});
  }
  copiando = true;
  btnImportar->setEnabled(false);
  btnCancelar->setEnabled(false);
  bool ok = false;
  bool cancelada = false;
  {
    ProgressoCopia progresso(*this, *pbProgresso, static_cast<int>(pendentes.size()) * 2);
    progresso.Acompanha(*dadosOrigem);
    progresso.Acompanha(*Programa()->dados);
    // Every recipe is read before the first is written, so that a damaged file
    // changes nothing; then all are written in one transaction. A cancel
    // on the way writes nothing either.
    ok = LeTodas(pendentes, progresso) && GravaTodas(pendentes, progresso);
    cancelada = progresso.Cancelada();
  }
  TerminaCopia();
  if (!ok && !cancelada) MostraFalhaImportacao();
  return ok;
}

// The recipes come from one read of the file: another program that commits
// to it on the way would otherwise have some taken as they were before its
// commit and the others as after. What changed since the listing is still
// found row by row against the header listed.
bool TfrmImportar::LeTodas(std::vector<Pendente>& pendentes, ProgressoCopia& progresso) {
  // A read done again (the file changed under it) goes over recipes whose
  // steps the bar shows already.
  std::size_t contadas = 0;
  return dadosOrigem->EmUmaLeitura([&] {
    std::size_t lidas = 0;
    for (Pendente& p : pendentes) {
      p.variante = VarianteDaCopia(p.receita);
      if (!LeReceita(p.receita)) {
        return Falha(
            p.linha,
            p.variante
                ? dadosOrigem->GetErro()
                : TextoArquivo("MODELO_NAO_SUPORTADO").arg(p.receita.nome, QString::number(p.receita.modelo)),
            "NAO_LIDA");
      }
      if (!ComoListada(p)) return false;
      const auto bloco = p.variante->bloco(*imagem);
      p.bloco.assign(bloco.begin(), bloco.end());
      const bool segue = ++lidas > contadas ? progresso.Avanca() : progresso.Continua();
      contadas = std::max(contadas, lidas);
      if (!segue) return false;
    }
    return true;
  });
}

bool TfrmImportar::GravaTodas(std::vector<Pendente>& pendentes, ProgressoCopia& progresso) {
  ClManipulaDadosRec& dados = *Programa()->dados;
  return dados.EmUmaTransacao([&] {
    for (Pendente& p : pendentes) {
      if (!Copia(p) || !progresso.Avanca()) return false;
    }
    return true;
  });
}

// Another program may have replaced the recipe under its identifier since
// the listing: once it is read, the file's header must still be the one
// listed, or the row would import another recipe under the listed name.
bool TfrmImportar::ComoListada(const Pendente& p) {
  Receita agora;
  if (dadosOrigem->GetReceitaPorId(p.listada.id, agora)) {
    if (agora.nome == p.listada.nome && agora.modelo == p.listada.modelo && agora.versao == p.listada.versao)
      return true;
  } else if (!dadosOrigem->NaoEncontrada()) {
    return Falha(p.linha, dadosOrigem->GetErro(), "NAO_LIDA");
  }
  return Falha(p.linha, idioma->Lookup(QStringLiteral("RECEITA_MUDOU")), "NAO_LIDA");
}

// One row by its action. Overwrite replaces the program's recipe of the name;
// add and rename need the name to be free.
bool TfrmImportar::Copia(Pendente& p) {
  ClManipulaDadosRec& dados = *Programa()->dados;
  const QString& nome = p.receita.nome;
  const int existe = dados.ExisteReceita(nome);
  if (existe < 0) return Falha(p.linha, dados.GetErro(), "NAO_GRAVADA");
  if (existe == 1) {
    if ((*cdsDados2)[p.linha].acao != Acao("SOBRESCREVER")) {
      return Falha(p.linha, idioma->Lookup(QStringLiteral("RECEITA_EXISTE")), "NAO_GRAVADA");
    }
    const std::optional<Receita> antiga = dados.ReceitaPorNome(nome);
    if (!antiga || !dados.ApagaReceita(antiga->id)) return Falha(p.linha, dados.GetErro(), "NAO_GRAVADA");
  }
  const auto bloco = p.variante->bloco(*imagem);
  std::copy(p.bloco.begin(), p.bloco.end(), bloco.begin());
  return GravaReceita(p.receita, nome) || Falha(p.linha, dados.GetErro(), "NAO_GRAVADA");
}

// The row shows the reason when the status field holds it whole; a longer one
// was shown whole in its box, and the row says which step failed: a reason
// cut at the field's width would say neither.
bool TfrmImportar::Falha(int linha, const QString& motivo, const char* passo) {
  const QString status = motivo.size() <= TabelaImportacao::kLarguraStatus
                             ? motivo
                             : idioma->Lookup(QString::fromLatin1(passo));
  cdsDados2->SetStatus(linha, status);
  bsSkinDBCtrlGrid->scrollTo(cdsDados2->index(linha, TabelaImportacao::Status));
  return false;
}

bool TfrmImportar::LeReceita(const Receita& receita) {
  if (VarianteDaCopia(receita) == nullptr) {
    MostraModeloNaoSuportado(receita.nome, receita.modelo);
    return false;
  }
  return CarregaPorModelo(*dadosOrigem, receita, *imagem);
}

bool TfrmImportar::GravaReceita(const Receita& receita, const QString& nome) {
  return SalvaPorModelo(*Programa()->dados, receita, nome, *imagem);
}

bool ExecutaImportacao(QWidget* dono, const QString& caminho) {
  try {
    const auto importar = std::make_unique<TfrmImportar>(dono);
    importar->SetArquivo(caminho);
    // The program's window was closed during the check: it closes now.
    if (importar->JanelaFechada()) return false;
    return ExecutaModal(*importar) == TfrmImportar::kImportado;
  } catch (const std::exception& e) {
    TdmGlobal::ExibeExcecao(QString::fromLocal8Bit(e.what()));
    return false;
  }
}
