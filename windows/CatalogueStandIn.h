#pragma once
#include <QString>

#include <memory>

#include "frame/Language.h"

class ClManipulaDadosRec;

// What the recipe data module needs of the model catalogue until the catalogue
// takes its place: the program's recipe database, opened (or created with the
// full schema) on the data folder, under the file name of the language.
class CatalogueStandIn {
 public:
  // Raises TvqSqliteError when the SQLite engine cannot be loaded. A database
  // that cannot be opened leaves `dados` closed; start-up goes on.
  explicit CatalogueStandIn(const QString& pastaDados);
  ~CatalogueStandIn();
  CatalogueStandIn(const CatalogueStandIn&) = delete;
  CatalogueStandIn& operator=(const CatalogueStandIn&) = delete;

  ClManipulaDadosRec* dados;

 private:
  Language idioma;
};
