#include "windows/exchange/TfrmExportar.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHash>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QToolButton>
#include <QVBoxLayout>

#include <cstdint>
#include <exception>
#include <optional>
#include <vector>

#include "catalogue/ImagemReceita.h"
#include "catalogue/Modelos.h"
#include "components/SideFiles.h"
#include "frame/SkinData.h"
#include "frame/TdmGlobal.h"
#include "platform/Clock.h"
#include "recipedb/ClManipulaDadosRec.h"
#include "windows/exchange/AberturaEmSegundoPlano.h"
#include "windows/exchange/ArquivoReceitas.h"
#include "windows/exchange/CopiaReceita.h"
#include "windows/ExecucaoModal.h"
#include "windows/IdiomaPrograma.h"
#include "windows/exchange/ProgressoCopia.h"
#include "windows/exchange/TfrmSelecExportacao.h"
#include "windows/exchange/TfrmSobreRenomear.h"
#include "windows/UdmNexilo.h"

TfrmExportar* frmExportar = nullptr;

namespace {

const LinhaTraducao kTraducao[] = {
    {"FRM_CAPTION", "Exportar", "Export", "Exportar", "Exporter"},
    {"btExportar", "Exportar", "Export", "Exportar", "Exporter"},
    {"btCancelar", "Cancelar", "Cancel", "Cancelar", "Annuler"},
    {"Label2", "Escolha as receitas que deverão ser exportadas:", "Select the preset data to export:",
     "Escoja los datos que deberán ser exportados:", "Choisissez les recettes qui devront être exportées :"},
    {"lbSelecionar", "Selecionar:", "Select:", "Seleccionar:", "Sélectionner :"},
    {"btTodas", "Todas", "All", "Todas", "Toutes"},
    {"btNenhuma", "Nenhuma", "None", "Ninguna", "Aucune"},
    {"SALVAR_RECEITA", "Salvar Receita", "Save Preset", "Guardar Receta", "Sauvegarder Recette"},
    {"SEM_SELECAO", "Selecione ao menos uma receita para exportar.", "Select one preset to export.",
     "Ninguna receta seleccionada.", "Sélectionnez au moins une recette pour l’exporter."},
    {"FILTRO_RECEITA", "Receitas do Telvix (*.rec)|*.rec", "Telvix Presets (*.rec)|*.rec",
     "Recetas del Telvix (*.rec)|*.rec", "Recettes de Telvix (*.rec)|*.rec"},
    {"EXPORTACAO_CANCELADA", "Exportação cancelada: %1 de %2 receitas foram exportadas para o arquivo\n%3",
     "Export cancelled: %1 of %2 presets were exported to the file\n%3",
     "Exportación cancelada: %1 de %2 recetas fueron exportadas al archivo\n%3",
     "Exportation annulée : %1 recettes sur %2 ont été exportées dans le fichier\n%3"},
    {"EXPORTACAO_FALHOU", "A exportação falhou: %1 de %2 receitas foram exportadas para o arquivo\n%3",
     "The export failed: %1 of %2 presets were exported to the file\n%3",
     "La exportación falló: %1 de %2 recetas fueron exportadas al archivo\n%3",
     "L'exportation a échoué : %1 recettes sur %2 ont été exportées dans le fichier\n%3"},
    {"EXPORTACAO_INCOMPLETA", "Exportação incompleta: %1 de %2 receitas foram exportadas para o arquivo\n%3",
     "Export incomplete: %1 of %2 presets were exported to the file\n%3",
     "Exportación incompleta: %1 de %2 recetas fueron exportadas al archivo\n%3",
     "Exportation incomplète : %1 recettes sur %2 ont été exportées dans le fichier\n%3"},
    {"EXPORTACAO_FORA_DO_NOME", "%1 de %2 receitas foram exportadas, mas podem não estar no arquivo\n%3",
     "%1 of %2 presets were exported, but they may not be in the file\n%3",
     "%1 de %2 recetas fueron exportadas, pero pueden no estar en el archivo\n%3",
     "%1 recettes sur %2 ont été exportées, mais elles peuvent ne pas être dans le fichier\n%3"},
    {"ARQUIVO_NAO_CRIADO", "O arquivo não foi criado.", "The file was not created.",
     "El archivo no fue creado.", "Le fichier n'a pas été créé."},
    // Why the exported recipes lie only in the file's log (%1 the file),
    // where they lie (%1 the log), and how the technician has them put
    // into the file.
    {"LOG_LIDO", "Outro programa está lendo o arquivo \"%1\".", "Another program is reading the file \"%1\".",
     "Otro programa está leyendo el archivo \"%1\".", "Un autre programme lit le fichier \"%1\"."},
    {"LOG_SEM_ESPACO", "O disco do arquivo \"%1\" está cheio.", "The disk of the file \"%1\" is full.",
     "El disco del archivo \"%1\" está lleno.", "Le disque du fichier \"%1\" est plein."},
    {"LOG_FALHOU", "As receitas exportadas não puderam ser passadas para o arquivo \"%1\".",
     "The exported presets could not be moved into the file \"%1\".",
     "Las recetas exportadas no pudieron ser pasadas al archivo \"%1\".",
     "Les recettes exportées n'ont pas pu être passées dans le fichier \"%1\"."},
    {"LOG_RETIDO",
     "As receitas exportadas estão no arquivo de log \"%1\", ao lado dele, e não no arquivo sozinho: não mova, "
     "copie nem apague o arquivo sem o log.",
     "The exported presets are in the log file \"%1\" beside it, not in the file alone: do not move, copy or "
     "delete the file without the log.",
     "Las recetas exportadas están en el archivo de registro \"%1\", junto a él, y no en el archivo solo: no "
     "mueva, copie ni borre el archivo sin el registro.",
     "Les recettes exportées sont dans le fichier journal \"%1\", à côté de lui, et non dans le fichier seul : ne "
     "déplacez, ne copiez ni ne supprimez le fichier sans le journal."},
    {"LOG_LIDO_DEPOIS",
     "Quando esse programa tiver fechado o arquivo, exporte de novo para ele: ao fim da exportação, o programa "
     "passa as receitas do log para o arquivo e apaga o log.",
     "Once that program has closed the file, export into it again: at the end of the export, the program moves "
     "the presets from the log into the file and deletes the log.",
     "Cuando ese programa haya cerrado el archivo, exporte de nuevo a él: al final de la exportación, el programa "
     "pasa las recetas del registro al archivo y borra el registro.",
     "Quand ce programme aura fermé le fichier, exportez de nouveau vers lui : à la fin de l'exportation, le "
     "programme passe les recettes du journal dans le fichier et supprime le journal."},
    {"LOG_SEM_ESPACO_DEPOIS",
     "Depois de liberar espaço nesse disco, exporte de novo para o arquivo: ao fim da exportação, o programa "
     "passa as receitas do log para o arquivo e apaga o log.",
     "Once room has been made on that disk, export into the file again: at the end of the export, the program "
     "moves the presets from the log into the file and deletes the log.",
     "Después de liberar espacio en ese disco, exporte de nuevo al archivo: al final de la exportación, el "
     "programa pasa las recetas del registro al archivo y borra el registro.",
     "Après avoir libéré de la place sur ce disque, exportez de nouveau vers le fichier : à la fin de "
     "l'exportation, le programme passe les recettes du journal dans le fichier et supprime le journal."},
    {"LOG_FALHOU_DEPOIS",
     "Exporte de novo para o arquivo: ao fim da exportação, o programa tenta outra vez passar as receitas do log "
     "para o arquivo e apagar o log.",
     "Export into the file again: at the end of the export, the program tries again to move the presets from the "
     "log into the file and to delete the log.",
     "Exporte de nuevo al archivo: al final de la exportación, el programa intenta otra vez pasar las recetas del "
     "registro al archivo y borrar el registro.",
     "Exportez de nouveau vers le fichier : à la fin de l'exportation, le programme essaie de nouveau de passer "
     "les recettes du journal dans le fichier et de supprimer le journal."},
};

// Shows an error that escaped a handler; nothing crosses the event loop.
void MostraFalha(const std::exception& e) {
  TdmGlobal::ExibeExcecao(QString::fromLocal8Bit(e.what()));
}

}  // namespace

TfrmExportar::TfrmExportar(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      bsSkinPanel(new QFrame(this)),
      Label2(new QLabel(bsSkinPanel)),
      bsSkinCheckListBox(new QListWidget(bsSkinPanel)),
      lbSelecionar(new QLabel(bsSkinPanel)),
      btTodas(new QToolButton(bsSkinPanel)),
      btNenhuma(new QToolButton(bsSkinPanel)),
      btExportar(new QPushButton(bsSkinPanel)),
      btCancelar(new QPushButton(bsSkinPanel)),
      pbProgresso(new QProgressBar(bsSkinPanel)),
      imagem(std::make_unique<ImagemReceita>()) {
  setObjectName(QStringLiteral("frmExportar"));
  resize(300, 310);
  bsSkinPanel->setObjectName(QStringLiteral("bsSkinPanel"));
  Label2->setObjectName(QStringLiteral("Label2"));
  QFont negrito(QStringLiteral("Tahoma"));
  negrito.setPixelSize(16);
  negrito.setBold(true);
  Label2->setFont(negrito);
  Label2->setWordWrap(true);
  bsSkinCheckListBox->setObjectName(QStringLiteral("bsSkinCheckListBox"));
  QFont lista(QStringLiteral("Arial"));
  lista.setPixelSize(16);
  bsSkinCheckListBox->setFont(lista);
  bsSkinCheckListBox->setSortingEnabled(false);
  lbSelecionar->setObjectName(QStringLiteral("lbSelecionar"));
  btTodas->setObjectName(QStringLiteral("btTodas"));
  btNenhuma->setObjectName(QStringLiteral("btNenhuma"));
  btExportar->setObjectName(QStringLiteral("btExportar"));
  btCancelar->setObjectName(QStringLiteral("btCancelar"));
  btExportar->setAutoDefault(false);
  btCancelar->setAutoDefault(false);
  pbProgresso->setObjectName(QStringLiteral("pbProgresso"));
  pbProgresso->setTextVisible(false);
  pbProgresso->hide();

  auto* selecao = new QHBoxLayout;
  selecao->addWidget(lbSelecionar);
  selecao->addWidget(btTodas);
  selecao->addWidget(btNenhuma);
  selecao->addStretch();
  auto* botoes = new QHBoxLayout;
  botoes->addStretch();
  botoes->addWidget(btExportar);
  botoes->addWidget(btCancelar);
  auto* painel = new QVBoxLayout(bsSkinPanel);
  painel->addWidget(Label2);
  painel->addWidget(bsSkinCheckListBox, 1);
  painel->addLayout(selecao);
  painel->addWidget(pbProgresso);
  painel->addLayout(botoes);
  auto* forma = new QVBoxLayout(this);
  forma->setContentsMargins(0, 0, 0, 0);
  forma->addWidget(bsSkinPanel);

  connect(btExportar, &QPushButton::clicked, this, &TfrmExportar::btExportarClick);
  connect(btTodas, &QToolButton::clicked, this, &TfrmExportar::btTodasClick);
  connect(btNenhuma, &QToolButton::clicked, this, &TfrmExportar::btNenhumaClick);
  connect(btCancelar, &QPushButton::clicked, this, &TfrmExportar::btCancelarClick);

  TdmGlobal::AjustaDpiForm(this);
  bsSkinCheckListBox->clear();
  idioma = std::make_unique<Language>(kTraducao, IdiomaPrograma());
  Traduz();
  frmExportar = this;
}

TfrmExportar::~TfrmExportar() {
  if (frmExportar == this) frmExportar = nullptr;
}

void TfrmExportar::Traduz() {
  idioma->Translate(this);
  setWindowTitle(idioma->Lookup(QStringLiteral("FRM_CAPTION")));
  OpenDialog.titulo = idioma->Lookup(QStringLiteral("SALVAR_RECEITA"));
  OpenDialog.filtro = idioma->Lookup(QStringLiteral("FILTRO_RECEITA"));
}

Modelos* TfrmExportar::Programa() const {
  return UdmNexilo ? UdmNexilo->modelos : nullptr;
}

void TfrmExportar::CarregaReceitas() {
  bsSkinCheckListBox->clear();
  listaReceitas.clear();
  Modelos* modelos = Programa();
  if (modelos == nullptr || !modelos->AbreListaReceitas()) return;
  Receita receita;
  while (modelos->ProximaReceita(receita)) {
    listaReceitas.push_back(receita);
    auto* item = new QListWidgetItem(receita.nome, bsSkinCheckListBox);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
  }
}

void TfrmExportar::MarcaTodas(bool marcada) {
  for (int i = 0; i < bsSkinCheckListBox->count(); ++i) {
    bsSkinCheckListBox->item(i)->setCheckState(marcada ? Qt::Checked : Qt::Unchecked);
  }
}

void TfrmExportar::btTodasClick() {
  MarcaTodas(true);
}

void TfrmExportar::btNenhumaClick() {
  MarcaTodas(false);
}

void TfrmExportar::btCancelarClick() {
  if (!copiando) done(QDialog::Rejected);
}

void TfrmExportar::reject() {
  btCancelarClick();
}

void TfrmExportar::btExportarClick() {
  if (copiando) return;
  try {
    Exporta();
  } catch (const std::exception& e) {
    copiando = false;
    CalaErros(false);
    btExportar->setEnabled(true);
    btCancelar->setEnabled(true);
    pbProgresso->hide();
    MostraFalha(e);
  }
}

// The recipes of the ticked items, item by item from the top: for each, every
// recipe of its name in the list's order. Each name is looked up once: a
// search of the whole list per ticked item would grow with its square.
std::vector<Receita> TfrmExportar::Marcadas() const {
  QHash<QString, std::vector<const Receita*>> porNome;
  for (const Receita& receita : listaReceitas) porNome[receita.nome].push_back(&receita);
  std::vector<Receita> receitas;
  for (int i = 0; i < bsSkinCheckListBox->count(); ++i) {
    const QListWidgetItem* item = bsSkinCheckListBox->item(i);
    if (item->checkState() != Qt::Checked) continue;
    const auto mesmas = porNome.constFind(item->text());
    if (mesmas == porNome.cend()) continue;
    for (const Receita* receita : *mesmas) receitas.push_back(*receita);
  }
  return receitas;
}

void TfrmExportar::Exporta() {
  const std::vector<Receita> receitas = Marcadas();
  if (receitas.empty()) {
    TdmGlobal::Mensagem(idioma->Lookup(QStringLiteral("SEM_SELECAO")), windowTitle(),
                        platform::MessageKind::Error);
    return;
  }
  OpenDialog.pasta = PastaGuardada(kChaveExportacao);
  const QString caminho = EscolheArquivo(this, ModoArquivo::Salvar, OpenDialog);
  if (caminho.isEmpty()) {
    done(QDialog::Rejected);
    return;
  }
  // The work begins: the progress box's delay counts from here, whatever
  // comes before the first recipe (the file's opening and checks included).
  const std::int64_t inicio = platform::clock().nowMs();
  GuardaPasta(kChaveExportacao, caminho);
  // A file that cannot take recipes is left as it is; the user may choose another.
  if (!AbreDestino(caminho)) return;

  copiando = true;
  btExportar->setEnabled(false);
  btCancelar->setEnabled(false);
  recusadas.clear();
  falhaArquivo.clear();
  int exportadas = 0;
  bool cancelada = false;
  bool gravada = CopiaTodas(receitas, inicio, exportadas, cancelada);
  // The file left its name while the commit ran: the recipes went where it
  // went, or nowhere, and the file of the name may not hold them.
  const bool foraDoNome = gravada && dadosDestino->GravouForaDoNome();
  if (foraDoNome) falhaArquivo = MotivoDaFalha(*dadosDestino);
  // The commit lies in the file's log where another program reads on, the
  // disk lacks room or the copy failed: the person must know not to take
  // the file away from its log, and how to have the log put into the file.
  // An export into an existing file that committed nothing puts there what
  // an export before left in the log.
  logRetido = TvqSqliteQuery::FimDoLog::Vazio;
  if (!destinoNovo && !foraDoNome)
    logRetido = gravada ? dadosDestino->LogRetido() : dadosDestino->PassaLogAoArquivo();
  textoDoLog = dadosDestino->TextoDoLog();
  // A new file appears at its path only now, whole, and only with a recipe.
  if (gravada && destinoNovo && exportadas > 0 && !dadosDestino->GravaArquivoNovo()) {
    falhaArquivo = MotivoDaFalha(*dadosDestino);
    gravada = false;
  }
  // Closed before anything is said: a file that another program moves
  // while a box shows has its recipes in it already, and the engine's close
  // leaves no log of it at the name.
  dadosDestino.reset();
  copiando = false;
  if (!gravada) exportadas = 0;
  if (!recusadas.isEmpty()) MostraRecusadas(recusadas, windowTitle());
  const auto total = receitas.size();
  if (foraDoNome) {
    MostraResumo("EXPORTACAO_FORA_DO_NOME", platform::MessageKind::Error, exportadas, total, caminho);
  } else if ((!gravada && !cancelada) || !falhaArquivo.isEmpty()) {
    MostraResumo("EXPORTACAO_FALHOU", platform::MessageKind::Error, exportadas, total, caminho);
  } else if (cancelada) {
    MostraResumo("EXPORTACAO_CANCELADA", platform::MessageKind::Information, exportadas, total, caminho);
  } else if (!recusadas.isEmpty()) {
    MostraResumo(exportadas == 0 ? "EXPORTACAO_FALHOU" : "EXPORTACAO_INCOMPLETA",
                 exportadas == 0 ? platform::MessageKind::Error : platform::MessageKind::Warning, exportadas, total,
                 caminho);
  } else if (logRetido != TvqSqliteQuery::FimDoLog::Vazio) {
    TdmGlobal::Mensagem(ReceitasNoLog(caminho), windowTitle(), platform::MessageKind::Warning);
  }
  done(QDialog::Accepted);
}

// One transaction, so that the file waits on the disk once, and one step of
// it per recipe: a recipe refused on the way is undone alone, a cancel or a
// failure of the file keeps the recipes stored before it, and a killed
// export leaves the file as it was. The errors are said once, at the end.
bool TfrmExportar::CopiaTodas(const std::vector<Receita>& receitas, std::int64_t inicio, int& exportadas,
                              bool& cancelada) {
  Modelos* modelos = Programa();
  if (modelos == nullptr) return false;
  CalaErros(true);
  bool gravada = false;
  bool esperaCancelada = false;
  {
    ProgressoCopia copia(*this, *pbProgresso, static_cast<int>(receitas.size()), inicio);
    // Known only as long as it lives, also when an exception ends the copy.
    const QScopedValueRollback<ProgressoCopia*> emCurso(progresso, &copia);
    copia.Acompanha(*dadosDestino);
    copia.Acompanha(*modelos->dados);
    // The opening may have run the box's delay already: the box shows now,
    // and a Cancel on it stops the export before any name is checked.
    if (!copia.Continua()) {
      cancelada = true;
      CalaErros(false);
      return false;
    }
    gravada = dadosDestino->EmUmaTransacao([&] {
      for (const Receita& receita : receitas) {
        if (!dadosDestino->TransacaoAberta()) return false;
        const qsizetype antes = recusadas.size();
        dadosDestino->CalaErros(true);
        if (dadosDestino->EmUmPasso([&] { return ExportaReceita(receita); })) {
          ++exportadas;
        } else if (falhaArquivo.isEmpty() && recusadas.size() == antes && dadosDestino->ErroCalado()) {
          FalhaArquivo();  // the step's own end failed
        }
        if (!falhaArquivo.isEmpty()) break;
        if (!copia.Avanca()) {
          cancelada = true;
          break;
        }
      }
      return true;
    });
    esperaCancelada = copia.EsperaCancelada();
  }
  // The person gave up waiting for another program: cancelled, not failed.
  if (esperaCancelada) {
    cancelada = true;
    falhaArquivo.clear();
  } else if (!gravada && falhaArquivo.isEmpty()) {
    falhaArquivo = MotivoDaFalha(*dadosDestino);
  }
  CalaErros(false);
  return gravada;
}

void TfrmExportar::MostraResumo(const char* chave, platform::MessageKind tipo, int exportadas, std::size_t total,
                                const QString& caminho) {
  QString texto = idioma->Lookup(QString::fromLatin1(chave))
                      .arg(QString::number(exportadas), QString::number(total), caminho);
  if (!falhaArquivo.isEmpty()) texto += QLatin1Char('\n') + falhaArquivo;
  if (logRetido != TvqSqliteQuery::FimDoLog::Vazio) texto += QLatin1Char('\n') + ReceitasNoLog(caminho);
  // A new file that took no recipe was never written: say so, lest the
  // technician look for it.
  if (destinoNovo && !QFileInfo::exists(caminho))
    texto += QLatin1Char('\n') + idioma->Lookup(QStringLiteral("ARQUIVO_NAO_CRIADO"));
  TdmGlobal::Mensagem(texto, windowTitle(), tipo);
}

// Why, where, and the way: each in the program's language.
QString TfrmExportar::ReceitasNoLog(const QString& caminho) const {
  const char* porque = "LOG_FALHOU";
  if (logRetido == TvqSqliteQuery::FimDoLog::Lido) porque = "LOG_LIDO";
  if (logRetido == TvqSqliteQuery::FimDoLog::SemEspaco) porque = "LOG_SEM_ESPACO";
  const QString chave = QString::fromLatin1(porque);
  const QString arquivo = QDir::toNativeSeparators(caminho);
  QString texto = idioma->Lookup(chave).arg(arquivo) + QLatin1Char(' ') +
                  idioma->Lookup(QStringLiteral("LOG_RETIDO")).arg(QDir::toNativeSeparators(SideFiles::LogOf(caminho))) +
                  QLatin1Char(' ') + idioma->Lookup(chave + QStringLiteral("_DEPOIS"));
  if (logRetido == TvqSqliteQuery::FimDoLog::Falhou && !textoDoLog.isEmpty()) texto += QLatin1Char('\n') + textoDoLog;
  return texto;
}

// An existing file must already be a recipe file, and is left as it is
// otherwise; a missing one is built in memory and written only when the
// export commits recipes into it.
bool TfrmExportar::AbreDestino(const QString& caminho) {
  dadosDestino.reset();
  destinoNovo = !QFileInfo::exists(caminho);
  auto dados = std::make_unique<ClManipulaDadosRec>(PastaDoArquivo(caminho), NomeDoArquivo(caminho));
  dados->DefinePausaNaEspera(ProgressoCopia::SemCaixa());
  if (destinoNovo && !dados->CriaArquivoNovo(caminho)) {
    dados->MostraErro();
    return false;
  }
  // An existing file's checks read it whole, from a medium however slow: on
  // a thread of their own, the windows drawn; a Cancel leaves the export as
  // it was before the file was chosen.
  recipedb::Falha problema;
  if (!destinoNovo) {
    const Abertura abertura = AbreEmSegundoPlano(*this, *pbProgresso, *dados, [&] {
      if (!dados->AbreExistente(true)) return false;
      problema = ProblemaArquivoReceitas(*dados);
      return true;
    });
    if (abertura == Abertura::Recusada) MostraArquivoRecusado(dados->UltimaFalha(), caminho);
    if (abertura != Abertura::Aberta) return false;
  }
  if (problema) {
    MostraArquivoInvalido(caminho, problema.texto, problema.detalhe);
    return false;
  }
  dadosDestino = std::move(dados);
  return true;
}

bool TfrmExportar::ExportaReceita(const Receita& receita) {
  const int existe = dadosDestino->ExisteReceita(receita.nome);
  if (existe < 0) return FalhaArquivo();
  if (existe == 0) return LeReceita(receita) && GravaReceita(receita, receita.nome);

  auto conflito = std::make_unique<TfrmSobreRenomear>(this);
  conflito->SetNome(receita.nome);
  int resultado = 0;
  {
    const ProgressoCopia::Pausa pausa(progresso, conflito.get());
    // A Cancel given before the question came: none is asked.
    if (Cancelada()) return false;
    resultado = ExecutaModal(*conflito);
  }
  const QString novoNome = conflito->GetNovoNome();
  conflito.reset();
  // A Cancel of the progress box that came in meanwhile wins over the answer.
  if (Cancelada()) return false;
  switch (resultado) {
    case TfrmSobreRenomear::kSobrescrever:
      return LeReceita(receita) && Sobrescreve(receita);
    case TfrmSobreRenomear::kRenomear:
      return LeReceita(receita) && GravaReceita(receita, novoNome);
    default:
      return false;
  }
}

// The file's recipe of that name goes only together with the write of the
// new one: when the write fails, the old recipe is still there.
// The file's recipe is found by its name whatever identifier it holds.
bool TfrmExportar::Sobrescreve(const Receita& receita) {
  const std::optional<Receita> antiga = dadosDestino->ReceitaPorNome(receita.nome);
  if (!antiga) return FalhaArquivo();
  return dadosDestino->EmUmaTransacao(
      [&] { return dadosDestino->ApagaReceita(antiga->id) ? GravaReceita(receita, receita.nome) : FalhaArquivo(); });
}

bool TfrmExportar::LeReceita(const Receita& receita) {
  Modelos* modelos = Programa();
  if (modelos == nullptr) return false;
  if (VarianteDaCopia(receita) == nullptr)
    return RecusaReceita(TextoArquivo("MODELO_NAO_SUPORTADO").arg(receita.nome, QString::number(receita.modelo)));
  if (CarregaPorModelo(*modelos->dados, receita, *imagem)) return true;
  return RecusaReceita(MotivoDaReceita(*modelos->dados, receita.nome));
}

bool TfrmExportar::GravaReceita(const Receita& receita, const QString& nome) {
  return SalvaPorModelo(*dadosDestino, receita, nome, *imagem) || FalhaArquivo();
}

void TfrmExportar::CalaErros(bool cala) {
  if (Modelos* modelos = Programa()) modelos->dados->CalaErros(cala);
  if (dadosDestino) dadosDestino->CalaErros(cala);
}

bool TfrmExportar::Cancelada() const {
  return progresso != nullptr && progresso->Cancelada();
}

// A recipe the person's Cancel stopped (a wait given up) is no refusal.
bool TfrmExportar::RecusaReceita(const QString& motivo) {
  if (!Cancelada()) recusadas << motivo;
  return false;
}

bool TfrmExportar::FalhaArquivo() {
  if (falhaArquivo.isEmpty()) falhaArquivo = MotivoDaFalha(*dadosDestino);
  return false;
}

void ExecutaExportacao(QWidget* dono) {
  try {
    const auto seletor = std::make_unique<TfrmSelecExportacao>(dono);
    const auto exportar = std::make_unique<TfrmExportar>(dono);
    exportar->CarregaReceitas();
    ExecutaModal(*exportar);
  } catch (const std::exception& e) {
    MostraFalha(e);
  }
}
