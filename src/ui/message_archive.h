#pragma once
// The archive viewer: every message of the archive file, sent and received, oldest first.
// It reads the file once when it opens and is not refreshed while it stays open.
#include "base/data_folder.h"

#include <QDialog>

class ArchiveTableModel;
class QLabel;
class QPushButton;
class QTableView;

class MessageArchive : public QDialog {
    Q_OBJECT
public:
    explicit MessageArchive(const DataFolder& folder, QWidget* parent = nullptr);

    const ArchiveTableModel& model() const { return *grid; }

private:
    void Form_Load();
    void Command1_Click() { close(); }
    int twipsToPixels(int twips) const;

    DataFolder dataFolder;
    ArchiveTableModel* grid = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* notice = nullptr;
    QTableView* MSFlexGrid1 = nullptr;
    QPushButton* Command1 = nullptr;
};
