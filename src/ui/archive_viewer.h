#pragma once
// The archive viewer: every message of the archive file, sent and received, oldest first.
// Messages archived while it is open join the grid; a click on a column's header sorts
// by that column, and the search box keeps the rows whose call signs or text hold what
// is typed there.
#include "base/data_folder.h"

#include <QDialog>
#include <QTimer>

class ArchiveFilterModel;
class ArchiveTableModel;
class QFileSystemWatcher;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

class ArchiveViewer : public QDialog {
    Q_OBJECT
public:
    explicit ArchiveViewer(const DataFolder& folder, QWidget* parent = nullptr);

    const ArchiveTableModel& model() const { return *records; }
    // The rows as shown: searched and sorted.
    const ArchiveFilterModel& shownRows() const { return *shown; }

    // How long typing pauses before the search runs (it reads every record).
    static constexpr int searchDelayMs = 250;

private:
    void Form_Load();
    void Command1_Click() { close(); }
    int twipsToPixels(int twips) const;
    QString archivePath() const;
    void showReadProblem();
    // Takes in what the archive gained since it was read, and watches it (or, while
    // there is none, the folder it will appear in).
    void archiveChanged();
    void watchArchive();

    DataFolder dataFolder;
    ArchiveTableModel* records = nullptr;
    ArchiveFilterModel* shown = nullptr;
    QFileSystemWatcher* watcher = nullptr;
    QTimer searchTimer;
    QLabel* caption = nullptr;
    QLabel* notice = nullptr;
    QLineEdit* searchBox = nullptr;
    QTableView* table = nullptr;
    QPushButton* closeButton = nullptr;
};
