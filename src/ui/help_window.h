#pragma once
#include <QDialog>

// The built-in user guide, shown when no help file stands in the program folder.
class HelpWindow : public QDialog {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);
};

// Opens the help: the help file in the program folder with the desktop's viewer when it
// exists, else the built-in guide.
void openHelp(QWidget* parent, const QString& helpFile);
