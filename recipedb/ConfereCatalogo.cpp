#include "recipedb/ConfereCatalogo.h"

#include <algorithm>
#include <optional>
#include <span>
#include <vector>

#include "recipedb/EsquemaReceitas.h"

namespace recipedb {

namespace {

// One token of a statement, as the engine splits it: blanks and comments are
// none.
struct Token {
  enum class Tipo { Palavra, Nome, Texto, Blob, Numero, Sinal };
  Tipo tipo;
  QString texto;  // a quoted name or text without its quotes
};

using Tokens = std::vector<Token>;

bool LetraDeNome(QChar c) {
  return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$') || c.unicode() >= 0x80;
}

bool Digito(QStringView t, qsizetype i) {
  return i < t.size() && t[i] >= QLatin1Char('0') && t[i] <= QLatin1Char('9');
}

bool DigitoHexadecimal(QStringView t, qsizetype i) {
  return Digito(t, i) || (i < t.size() && QStringLiteral("abcdefABCDEF").contains(t[i]));
}

// "0x" and a hexadecimal digit: the engine reads hexadecimal digits then,
// and nothing more (an E and a sign after them are the next tokens).
bool Hexadecimal(QStringView t) {
  return t.size() > 2 && t[0] == QLatin1Char('0') && (t[1] == QLatin1Char('x') || t[1] == QLatin1Char('X')) &&
         DigitoHexadecimal(t, 2);
}

// Where the number at the start of `t` ends, as the engine reads it: digits,
// a point and digits, an exponent only when a digit follows its E (and
// sign); or a hexadecimal number.
qsizetype FimDoNumero(QStringView t) {
  qsizetype i = 0;
  if (Hexadecimal(t)) {
    for (i = 2; DigitoHexadecimal(t, i);) ++i;
    return i;
  }
  while (Digito(t, i)) ++i;
  if (i < t.size() && t[i] == QLatin1Char('.')) {
    for (++i; Digito(t, i);) ++i;
  }
  if (i < t.size() && (t[i] == QLatin1Char('e') || t[i] == QLatin1Char('E'))) {
    const bool sinal = i + 1 < t.size() && (t[i + 1] == QLatin1Char('+') || t[i + 1] == QLatin1Char('-'));
    if (Digito(t, i + (sinal ? 2 : 1))) {
      for (i += sinal ? 2 : 1; Digito(t, i);) ++i;
    }
  }
  return i;
}

// A quoted name or text from `i` (at its opening quote) to its closing one;
// the quote doubled stands for itself. False when it never closes.
bool LeCitado(const QString& sql, qsizetype& i, QChar fecha, QString& texto) {
  for (++i; i < sql.size(); ++i) {
    if (sql[i] != fecha) {
      texto += sql[i];
    } else if (fecha != QLatin1Char(']') && i + 1 < sql.size() && sql[i + 1] == fecha) {
      texto += sql[++i];
    } else {
      ++i;
      return true;
    }
  }
  return false;
}

// The statement's tokens, without the semicolons that end it; nothing when a
// quote never closes.
std::optional<Tokens> Tokeniza(const QString& sql) {
  Tokens tokens;
  qsizetype i = 0;
  while (i < sql.size()) {
    const QChar c = sql[i];
    const QStringView resto = QStringView(sql).mid(i);
    if (c.isSpace()) {
      ++i;
    } else if (resto.startsWith(u"--")) {
      i = sql.indexOf(QLatin1Char('\n'), i);
      if (i < 0) break;
    } else if (resto.startsWith(u"/*")) {
      i = sql.indexOf(QStringLiteral("*/"), i + 2);
      if (i < 0) break;  // the engine ends such a comment with the text
      i += 2;
    } else if ((c == QLatin1Char('x') || c == QLatin1Char('X')) && resto.size() > 1 &&
               resto[1] == QLatin1Char('\'')) {
      QString texto;
      ++i;
      if (!LeCitado(sql, i, QLatin1Char('\''), texto)) return std::nullopt;
      tokens.push_back({Token::Tipo::Blob, texto});
    } else if (c == QLatin1Char('\'')) {
      QString texto;
      if (!LeCitado(sql, i, c, texto)) return std::nullopt;
      tokens.push_back({Token::Tipo::Texto, texto});
    } else if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('[')) {
      QString texto;
      if (!LeCitado(sql, i, c == QLatin1Char('[') ? QLatin1Char(']') : c, texto)) return std::nullopt;
      tokens.push_back({Token::Tipo::Nome, texto});
    } else if (c.isDigit() || (c == QLatin1Char('.') && resto.size() > 1 && resto[1].isDigit())) {
      const qsizetype fim = i + FimDoNumero(resto);
      // A number that letters follow at once is no token the engine takes.
      const bool inteiro = fim >= sql.size() || !LetraDeNome(sql[fim]) || Hexadecimal(resto);
      tokens.push_back({inteiro ? Token::Tipo::Numero : Token::Tipo::Sinal, sql.mid(i, fim - i)});
      i = fim;
    } else if (LetraDeNome(c)) {
      const qsizetype inicio = i;
      while (i < sql.size() && LetraDeNome(sql[i])) ++i;
      tokens.push_back({Token::Tipo::Palavra, sql.mid(inicio, i - inicio)});
    } else {
      tokens.push_back({Token::Tipo::Sinal, QString(c)});
      ++i;
    }
  }
  // The engine keeps a statement without the semicolon that ends it.
  while (!tokens.empty() && tokens.back().tipo == Token::Tipo::Sinal && tokens.back().texto == QLatin1String(";")) {
    tokens.pop_back();
  }
  return tokens;
}

bool EhNome(const Token& t) {
  return t.tipo == Token::Tipo::Palavra || t.tipo == Token::Tipo::Nome;
}

// Tokens compared as the engine compares them: names and key words without
// regard to letter case, the rest as written.
bool MesmoToken(const Token& a, const Token& b) {
  if (EhNome(a) && EhNome(b)) return a.texto.compare(b.texto, Qt::CaseInsensitive) == 0;
  return a.tipo == b.tipo && a.texto == b.texto;
}

bool MesmosTokens(std::span<const Token> a, std::span<const Token> b) {
  return std::ranges::equal(a, b, MesmoToken);
}

// A cursor over a span of tokens.
class Leitor {
 public:
  explicit Leitor(std::span<const Token> tokens) : t_(tokens) {}

  bool Fim() const { return i_ >= t_.size(); }
  std::size_t Posicao() const { return i_; }
  bool E(const char* palavra) const {
    return !Fim() && t_[i_].tipo == Token::Tipo::Palavra &&
           t_[i_].texto.compare(QLatin1String(palavra), Qt::CaseInsensitive) == 0;
  }
  bool Palavra(const char* palavra) { return E(palavra) && Avanca(); }
  bool Sinal(char c) {
    return !Fim() && t_[i_].tipo == Token::Tipo::Sinal && t_[i_].texto == QLatin1Char(c) && Avanca();
  }
  bool Tipo(Token::Tipo tipo) { return !Fim() && t_[i_].tipo == tipo && Avanca(); }
  // A name, plain or quoted (the engine takes a text there too); its text.
  bool Nome(QString& nome) {
    if (Fim() || !(EhNome(t_[i_]) || t_[i_].tipo == Token::Tipo::Texto)) return false;
    nome = t_[i_].texto;
    return Avanca();
  }
  bool Nome() {
    QString nome;
    return Nome(nome);
  }
  // A name with its database before a dot.
  bool NomeQualificado(QString& nome) { return Nome(nome) && (!Sinal('.') || Nome(nome)); }
  // A name, or a parenthesised list of them separated by commas, each as
  // `item` reads it.
  template <typename Item>
  bool Lista(Item item) {
    if (!Sinal('(')) return false;
    do {
      if (!item(*this)) return false;
    } while (Sinal(','));
    return Sinal(')');
  }
  // From here to the end, as words (for a message).
  QString Resto() const {
    QStringList palavras;
    for (std::size_t j = i_; j < t_.size() && palavras.size() < 8; ++j) palavras << t_[j].texto;
    return palavras.join(QLatin1Char(' '));
  }

 private:
  bool Avanca() {
    ++i_;
    return true;
  }
  std::span<const Token> t_;
  std::size_t i_ = 0;
};

Excesso Refusa(const char* chave, QStringList argumentos) {
  return {chave, std::move(argumentos)};
}

// A literal (a number with its sign, a text, a blob, NULL, TRUE, FALSE),
// once in parentheses at most.
bool LeLiteral(Leitor& l) {
  const bool parenteses = l.Sinal('(');
  bool lido = false;
  if (l.Sinal('-') || l.Sinal('+')) {
    lido = l.Tipo(Token::Tipo::Numero);
  } else {
    lido = l.Tipo(Token::Tipo::Numero) || l.Tipo(Token::Tipo::Texto) || l.Tipo(Token::Tipo::Blob) ||
           l.Palavra("null") || l.Palavra("true") || l.Palavra("false");
  }
  return lido && (!parenteses || l.Sinal(')'));
}

// The clause that ends a column's type.
bool InicioDeRestricao(const Leitor& l) {
  for (const char* palavra : {"constraint", "primary", "not", "null", "unique", "check", "default", "collate",
                              "references", "generated", "as"}) {
    if (l.E(palavra)) return true;
  }
  return false;
}

// A type as the engine takes it: names, then up to two numbers in
// parentheses.
bool LeTipo(Leitor& l) {
  while (!l.Fim() && !InicioDeRestricao(l) && l.Nome()) {
  }
  if (!l.Sinal('(')) return true;
  do {
    if (!l.Sinal('-')) l.Sinal('+');
    if (!l.Tipo(Token::Tipo::Numero)) return false;
  } while (l.Sinal(','));
  return l.Sinal(')');
}

bool SemConflito(Leitor& l) {
  return !l.E("on") && !l.E("autoincrement");
}

// An ASC or DESC after a key's column, when there is one.
bool Ordem(Leitor& l) {
  if (!l.Palavra("asc")) l.Palavra("desc");
  return true;
}

// One column's definition: its name, type and constraints.
Excesso ConfereColuna(const QString& tabela, Leitor& l) {
  QString coluna;
  l.Nome(coluna);
  if (!LeTipo(l)) return Refusa("CLAUSULA_ALHEIA", {tabela, l.Resto()});
  while (!l.Fim()) {
    if (l.Palavra("constraint")) {
      if (l.Nome()) continue;
    } else if (l.Palavra("not")) {
      if (l.Palavra("null") && SemConflito(l)) continue;
    } else if (l.Palavra("null")) {
      if (SemConflito(l)) continue;
    } else if (l.Palavra("primary")) {
      if (l.Palavra("key") && Ordem(l) && SemConflito(l)) continue;
    } else if (l.Palavra("default")) {
      if (LeLiteral(l)) continue;
      return Refusa("PADRAO_EXPRESSAO", {tabela, coluna});
    } else if (l.E("check")) {
      return Refusa("RESTRICAO_CHECK", {tabela});
    } else if (l.E("generated") || l.E("as")) {
      return Refusa("COLUNA_CALCULADA", {tabela, coluna});
    }
    return Refusa("CLAUSULA_ALHEIA", {tabela, l.Resto()});
  }
  return {};
}

// A table constraint: the header's key or a recipe table's foreign key,
// over plain columns.
Excesso ConfereRestricao(const QString& tabela, Leitor& l) {
  if (l.Palavra("constraint")) l.Nome();
  if (l.E("check")) return Refusa("RESTRICAO_CHECK", {tabela});
  const auto coluna = [](Leitor& c) { return c.Nome(); };
  const auto colunaDaChave = [](Leitor& c) { return c.Nome() && Ordem(c); };
  const bool conhecida =
      (l.Palavra("primary") && l.Palavra("key") && l.Lista(colunaDaChave) && SemConflito(l)) ||
      (l.Palavra("foreign") && l.Palavra("key") && l.Lista(coluna) && l.Palavra("references") && l.Nome() &&
       (l.Fim() || l.Lista(coluna)));
  if (conhecida && l.Fim()) return {};
  return Refusa("CLAUSULA_ALHEIA", {tabela, l.Resto()});
}

bool InicioDeRestricaoDaTabela(const Leitor& l) {
  for (const char* palavra : {"constraint", "primary", "foreign", "unique", "check"}) {
    if (l.E(palavra)) return true;
  }
  return false;
}

// The definitions between the table's parentheses, split at the commas
// outside any inner parentheses.
std::vector<std::span<const Token>> Definicoes(std::span<const Token> corpo) {
  std::vector<std::span<const Token>> definicoes;
  int nivel = 0;
  std::size_t inicio = 0;
  for (std::size_t i = 0; i < corpo.size(); ++i) {
    if (corpo[i].tipo != Token::Tipo::Sinal) continue;
    if (corpo[i].texto == QLatin1String("(")) ++nivel;
    if (corpo[i].texto == QLatin1String(")")) --nivel;
    if (nivel == 0 && corpo[i].texto == QLatin1String(",")) {
      definicoes.push_back(corpo.subspan(inicio, i - inicio));
      inicio = i + 1;
    }
  }
  definicoes.push_back(corpo.subspan(inicio));
  return definicoes;
}

// The statement after "create table".
Excesso ConfereTabela(const QString& nome, std::span<const Token> tokens, std::size_t inicio) {
  Leitor l(tokens.subspan(inicio));
  if (l.Palavra("if") && !(l.Palavra("not") && l.Palavra("exists"))) return Refusa("CLAUSULA_ALHEIA", {nome, l.Resto()});
  QString tabela;
  if (!l.NomeQualificado(tabela) || !l.Sinal('(')) return Refusa("CLAUSULA_ALHEIA", {nome, l.Resto()});
  const std::size_t abre = inicio + l.Posicao();
  std::size_t fecha = tokens.size();
  while (fecha > abre && !(tokens[fecha - 1].tipo == Token::Tipo::Sinal && tokens[fecha - 1].texto == QLatin1String(")"))) --fecha;
  if (fecha == abre) return Refusa("CLAUSULA_ALHEIA", {nome, l.Resto()});
  if (fecha < tokens.size()) {
    Leitor opcoes(tokens.subspan(fecha));
    return Refusa("CLAUSULA_ALHEIA", {nome, opcoes.Resto()});
  }
  for (const std::span<const Token> definicao : Definicoes(tokens.subspan(abre, fecha - 1 - abre))) {
    Leitor d(definicao);
    const Excesso excesso = InicioDeRestricaoDaTabela(d) ? ConfereRestricao(nome, d) : ConfereColuna(nome, d);
    if (excesso) return excesso;
  }
  return {};
}

// The statement after "create [unique] index": plain columns only, no WHERE.
Excesso ConfereIndice(const QString& nome, std::span<const Token> tokens, std::size_t inicio) {
  Leitor l(tokens.subspan(inicio));
  if (l.Palavra("if") && !(l.Palavra("not") && l.Palavra("exists"))) return Refusa("INDICE_EXPRESSAO", {nome});
  QString indice;
  QString tabela;
  const auto coluna = [](Leitor& c) { return c.Nome() && Ordem(c); };
  if (l.NomeQualificado(indice) && l.Palavra("on") && l.Nome(tabela) && l.Lista(coluna) && l.Fim()) return {};
  // A collation is found only when the index is written, and may be none the
  // engine knows.
  if (l.E("collate")) return Refusa("CLAUSULA_ALHEIA", {nome, l.Resto()});
  return Refusa("INDICE_EXPRESSAO", {nome});
}

// A trigger: its head up to BEGIN, each statement of its body, and END.
struct Gatilho {
  std::span<const Token> cabeca;
  std::vector<std::span<const Token>> corpo;
};

std::optional<Gatilho> PartesDoGatilho(std::span<const Token> tokens) {
  if (tokens.empty() || !(tokens.back().tipo == Token::Tipo::Palavra &&
                          tokens.back().texto.compare(QLatin1String("end"), Qt::CaseInsensitive) == 0)) {
    return std::nullopt;
  }
  const auto begin = std::ranges::find_if(tokens, [](const Token& t) {
    return t.tipo == Token::Tipo::Palavra && t.texto.compare(QLatin1String("begin"), Qt::CaseInsensitive) == 0;
  });
  if (begin == tokens.end()) return std::nullopt;
  Gatilho gatilho{tokens.first(static_cast<std::size_t>(begin - tokens.begin()) + 1), {}};
  std::size_t inicio = gatilho.cabeca.size();
  for (std::size_t i = inicio; i + 1 < tokens.size(); ++i) {
    if (tokens[i].tipo == Token::Tipo::Sinal && tokens[i].texto == QLatin1String(";")) {
      gatilho.corpo.push_back(tokens.subspan(inicio, i - inicio));
      inicio = i + 1;
    }
  }
  if (inicio + 1 < tokens.size()) gatilho.corpo.push_back(tokens.subspan(inicio, tokens.size() - 1 - inicio));
  return gatilho;
}

// The schema's triggers, as tokens.
const std::vector<Tokens>& GatilhosDoEsquema() {
  static const std::vector<Tokens> gatilhos = [] {
    std::vector<Tokens> lista;
    for (const QString& sql : EsquemaReceitas()) {
      std::optional<Tokens> tokens = Tokeniza(sql);
      if (tokens && tokens->size() > 1 && Leitor(*tokens).Palavra("create") &&
          tokens->at(1).texto.compare(QLatin1String("trigger"), Qt::CaseInsensitive) == 0) {
        lista.push_back(std::move(*tokens));
      }
    }
    return lista;
  }();
  return gatilhos;
}

// One of the schema's triggers, whole or without some of its statements (a
// trigger from before a rack's sub-table deletes fewer rows).
bool GatilhoDoEsquema(std::span<const Token> tokens) {
  const std::optional<Gatilho> lido = PartesDoGatilho(tokens);
  if (!lido) return false;
  for (const Tokens& proprio : GatilhosDoEsquema()) {
    const std::optional<Gatilho> esperado = PartesDoGatilho(proprio);
    if (!esperado || !MesmosTokens(lido->cabeca, esperado->cabeca)) continue;
    auto seguinte = esperado->corpo.begin();
    const bool contido = std::ranges::all_of(lido->corpo, [&](std::span<const Token> comando) {
      seguinte = std::find_if(seguinte, esperado->corpo.end(),
                              [&](std::span<const Token> e) { return MesmosTokens(comando, e); });
      if (seguinte == esperado->corpo.end()) return false;
      ++seguinte;
      return true;
    });
    if (contido) return true;
  }
  return false;
}

}  // namespace

Excesso ConfereObjeto(const QString& nome, const QString& sql) {
  const std::optional<Tokens> tokens = Tokeniza(sql);
  if (!tokens) return Refusa("CLAUSULA_ALHEIA", {nome, sql.left(60)});
  // Only the engine's own entry for a key has no statement.
  if (tokens->empty()) {
    if (nome.startsWith(QLatin1String("sqlite_autoindex_"))) return {};
    return Refusa("CLAUSULA_ALHEIA", {nome, QStringLiteral("NULL")});
  }
  Leitor l(*tokens);
  if (!l.Palavra("create")) return Refusa("CLAUSULA_ALHEIA", {nome, l.Resto()});
  if (l.Palavra("virtual")) return Refusa("NAO_E_TABELA", {nome, QStringLiteral("virtual")});
  if (!l.Palavra("temp")) l.Palavra("temporary");
  if (l.Palavra("table")) return ConfereTabela(nome, *tokens, l.Posicao());
  if (l.Palavra("view")) return Refusa("NAO_E_TABELA", {nome, QStringLiteral("view")});
  if (l.Palavra("trigger")) return GatilhoDoEsquema(*tokens) ? Excesso{} : Refusa("GATILHO_ALHEIO", {nome});
  l.Palavra("unique");
  if (l.Palavra("index")) return ConfereIndice(nome, *tokens, l.Posicao());
  return Refusa("CLAUSULA_ALHEIA", {nome, Leitor(*tokens).Resto()});
}

}  // namespace recipedb
