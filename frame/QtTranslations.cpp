#include "frame/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

#include <array>

#include "frame/Language.h"

namespace {

// The program's Portuguese is Brazil's, the one Qt ships; Qt's own texts are English.
constexpr std::array<const char*, 4> kCatalogos = {"qtbase_pt_BR", "", "qtbase_es", "qtbase_fr"};

QPointer<QTranslator>& Instalado() {
  static QPointer<QTranslator> tradutor;
  return tradutor;
}

}  // namespace

QString QtCatalogue(int idioma) {
  return QString::fromLatin1(kCatalogos[static_cast<std::size_t>(IdiomaValido(idioma) - 1)]);
}

bool InstallQtTranslations(int idioma) {
  QCoreApplication* app = QCoreApplication::instance();
  if (app == nullptr) return false;
  delete Instalado().data();  // its destructor takes it out of the application
  const QString catalogo = QtCatalogue(idioma);
  if (catalogo.isEmpty()) return true;
  auto* tradutor = new QTranslator(app);
  if (!tradutor->load(catalogo, QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
      !QCoreApplication::installTranslator(tradutor)) {
    delete tradutor;
    return false;
  }
  Instalado() = tradutor;
  return true;
}
