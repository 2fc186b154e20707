#pragma once
// The window's language, set once before the window is made: the translators of the
// program's catalogue and of Qt's own texts (its dialogs' buttons), and the default
// locale, so that dates and numbers are written as that language writes them. The
// console, the headless log and the settings commands never call this: they stay English.
#include <QString>

class DataFolder;
class QCoreApplication;

// Speaks in `app` the language that the LANGUAGE of `folder`'s tarnby.ini means on this
// system (see base/language.h). Returns that language's code. English loads nothing.
QString speakLanguage(QCoreApplication& app, const DataFolder& folder);
