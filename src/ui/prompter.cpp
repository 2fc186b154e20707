#include "ui/prompter.h"

#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

void DialogPrompter::inputBox(const QString& prompt, const QString& title,
                              const QString& defaultText, TextAnswer answer) {
    auto* dialog = new QInputDialog(parent);
    dialog->setWindowTitle(title);
    dialog->setLabelText(prompt);
    dialog->setTextValue(defaultText);
    QObject::connect(dialog, &QDialog::finished, dialog,
                     [dialog, answer = std::move(answer)](int result) {
                         dialog->deleteLater();
                         answer(result == QDialog::Accepted ? dialog->textValue() : QString());
                     });
    dialog->open();
}

void DialogPrompter::askYesNo(const QString& text, const QString& title, YesNoAnswer answer) {
    auto* box = new QMessageBox(QMessageBox::Critical, title, text,
                                QMessageBox::Yes | QMessageBox::No, parent);
    box->setDefaultButton(QMessageBox::No);
    box->setEscapeButton(QMessageBox::No);
    QAbstractButton* yes = box->button(QMessageBox::Yes);
    QObject::connect(box, &QDialog::finished, box, [box, yes, answer = std::move(answer)] {
        box->deleteLater();
        answer(box->clickedButton() == yes);
    });
    box->open();
}

void DialogPrompter::messageBox(const QString& text, const QString& title) {
    auto* box = new QMessageBox(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}
