#pragma once
// The lines of the main window's conversation pane as "SENDER: text", one per row.
#include "ui/conversation_model.h"

#include <QAbstractItemView>
#include <QStringList>

inline QStringList conversationLines(const QAbstractItemView* pane) {
    QStringList lines;
    const QAbstractItemModel* model = pane->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex line = model->index(row, 0);
        lines << line.data(ConversationModel::SenderRole).toString() + QStringLiteral(": ") +
                     line.data(ConversationModel::TextRole).toString();
    }
    return lines;
}
