#pragma once
#include <QObject>
#include <QString>

#include <memory>

#include "frame/Language.h"
#include "platform/MessageSink.h"

// A skin kept as a resource under its skin file name ("Option2.skn"); its
// look is a Qt style sheet.
class StoredSkin : public QObject {
  Q_OBJECT
 public:
  StoredSkin(const QString& compressedFileName, QObject* owner);
  QString CompressedFileName() const { return fileName_; }
  QString StyleSheet() const;

 private:
  QString fileName_;
};

// The captions that the skin pack draws itself (message-box buttons and
// captions, edit menu, system menu), as one set per language. English is the
// pack's own.
extern const LinhaTraducao kTextosSkin[];
extern const int kNumTextosSkin;

// Languages of the resource-string sets: Data_PT_BR, Data_Espanhol, Data_Frances.
inline constexpr int kSkinIngles = 2;

// The skin in use and the language of the pack's own captions.
class SkinData : public QObject {
  Q_OBJECT
 public:
  explicit SkinData(QObject* owner);
  StoredSkin* CompressedStoredSkin() const { return skin_; }
  // Applies the skin's look to the whole application.
  void SetCompressedStoredSkin(StoredSkin* skin);
  // 2 (English) selects the pack's built-in captions.
  void SetResourceStrData(int idioma);
  int ResourceStrData() const { return captions_.language(); }
  // A caption of the pack ("MSG_BTN_YES") in the selected set.
  QString ResourceStr(const QString& key) const;

 private:
  StoredSkin* skin_ = nullptr;
  Language captions_;
};

// The skinned message box that every window shows its messages with.
class SkinMessageBox : public QObject {
  Q_OBJECT
 public:
  SkinMessageBox(SkinData* skinData, QObject* owner);
  // Shows the message through the program's message sink; answers the button
  // that closed it. The help context is kept for the callers' sake only.
  platform::MessageButton MsgBox(const QString& text, const QString& caption, platform::MessageKind kind,
                                 unsigned buttons, int helpContext = 0) const;
  SkinData* skinData() const { return skinData_; }

 private:
  SkinData* skinData_;
};
