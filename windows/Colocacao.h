#pragma once
// A dialog's placement in the program's settings file: height, top, left and
// width under the dialog's section.
class IniFile;
class QWidget;

// Each value read that is not negative moves or sizes the dialog; a negative
// one (or a missing key) keeps what the dialog has.
void LeColocacao(const IniFile& ini, const char* secao, QWidget& janela);
void GravaColocacao(const IniFile& ini, const char* secao, const QWidget& janela);
