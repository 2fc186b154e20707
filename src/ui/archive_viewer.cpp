/*
 * Builds the archive dialog and keeps it in step with the archive file. The constructor lays out
 * the widgets and wires the search box through a single-shot timer; Form_Load then reads the file
 * into an ArchiveTableModel, wraps that in an ArchiveFilterModel for searching and sorting, and
 * gives the wrapper to the table. A QFileSystemWatcher on the file and its folder calls
 * archiveChanged, which has the table model take in what was appended and then renews the watch.
 * The search lambda and showReadProblem use the models, so they rely on Form_Load having run,
 * which the constructor does last.
 */
#include "ui/archive_viewer.h"

#include "messaging/archive_reader.h"
#include "messaging/message_archive.h"
#include "ui/archive_filter_model.h"
#include "ui/archive_table_model.h"
#include "ui/fonts.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

ArchiveViewer::ArchiveViewer(const DataFolder& folder, QWidget* parent)
    : QDialog(parent), dataFolder(folder) {
    setObjectName(QStringLiteral("MessageArchive"));
    setWindowTitle(tr("Message Archive"));
    // Closing the dialog, which is all Close does, deletes it, and with it the models and the
    // watcher that have it as parent.
    setAttribute(Qt::WA_DeleteOnClose);

    caption = new QLabel(tr("Messages Sent And Received"));
    caption->setObjectName(QStringLiteral("Label3"));
    useFamily(caption, fonts::comicSans);
    notice = new QLabel;
    notice->setObjectName(QStringLiteral("notice"));
    notice->setWordWrap(true);
    notice->hide();
    searchBox = new QLineEdit;
    searchBox->setObjectName(QStringLiteral("searchBox"));
    searchBox->setPlaceholderText(tr("Search call signs and text"));
    searchBox->setClearButtonEnabled(true);
    table = new QTableView;
    table->setObjectName(QStringLiteral("MSFlexGrid1"));
    useFamily(table, fonts::verdana);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->verticalHeader()->hide();
    table->setWordWrap(false);
    closeButton = new QPushButton(tr("Close"));
    closeButton->setObjectName(QStringLiteral("Command1"));
    useFamily(closeButton, fonts::comicSans);
    connect(closeButton, &QPushButton::clicked, this, [this] { Command1_Click(); });
    // Enter in the search box searches at once; it must not press Close.
    closeButton->setAutoDefault(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(caption);
    layout->addWidget(notice);
    layout->addWidget(searchBox);
    layout->addWidget(table, 1);
    layout->addWidget(closeButton, 0, Qt::AlignRight);
    resize(820, 480);

    searchTimer.setSingleShot(true);
    searchTimer.setInterval(searchDelayMs);
    // Each keystroke restarts the timer, so the search runs once typing pauses for searchDelayMs;
    // qOverload picks start() with no argument, which keeps the interval set above.
    connect(searchBox, &QLineEdit::textChanged, &searchTimer, qOverload<>(&QTimer::start));
    const auto search = [this] {
        // Return searches at once, and stopping the timer keeps a pending timeout from running the
        // same search again.
        searchTimer.stop();
        shown->setSearchText(searchBox->text());
    };
    connect(&searchTimer, &QTimer::timeout, this, search);
    connect(searchBox, &QLineEdit::returnPressed, this, search);
    // Ctrl+F (the platform's Find key) goes back to the search box from the table.
    auto* find = new QAction(this);
    find->setShortcut(QKeySequence::Find);
    connect(find, &QAction::triggered, this, [this] {
        searchBox->setFocus(Qt::ShortcutFocusReason);
        searchBox->selectAll();
    });
    addAction(find);

    Form_Load();
}

int ArchiveViewer::twipsToPixels(int twips) const {
    // A twip is 1/1440 inch, so this multiplies by the logical dots per inch: 2000 twips at 96 dpi
    // is 192000 / 1440, truncated to 133 pixels.
    return twips * logicalDpiX() / 1440;
}

QString ArchiveViewer::archivePath() const {
    return dataFolder.file(QLatin1String(messagearchive::fileName));
}

void ArchiveViewer::showReadProblem() {
    const ArchiveReader& archive = records->archive();
    // A read error outranks truncation; with neither, the notice is hidden, so a later re-read
    // clears an old notice.
    if (!archive.error().isEmpty()) {
        notice->setText(tr("Cannot read the archive %1: %2")
                            .arg(QDir::toNativeSeparators(archivePath()), archive.error()));
        notice->show();
    } else if (archive.truncated()) {
        // %Ln takes the plural form and the locale's digits for the number of records that were
        // kept.
        notice->setText(tr("The archive is too large to show whole: these are its "
                           "newest %Ln messages.",
                           nullptr, int(archive.size())));
        notice->show();
    } else {
        notice->hide();
    }
}

void ArchiveViewer::Form_Load() {
    // Both models have the dialog as parent and live until it is deleted.
    records = new ArchiveTableModel(ArchiveReader::read(archivePath()), this);
    shown = new ArchiveFilterModel(records, this);
    showReadProblem();
    table->setModel(shown);
    // File order until the user clicks a column's header.
    table->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    table->setSortingEnabled(true);
    // The date column is at least wide enough for its dates on one line in this font.
    table->resizeColumnToContents(0);
    table->setColumnWidth(0, qMax(twipsToPixels(2000), table->columnWidth(0)));
    // The text column starts at 6000 twips, 400 pixels at 96 dpi.
    table->setColumnWidth(3, twipsToPixels(6000));
    // The last record is the current one, in the first column; nothing is selected.
    table->selectionModel()->setCurrentIndex(shown->index(shown->rowCount() - 1, 0),
                                             QItemSelectionModel::NoUpdate);

    // Both the file and the folder signals lead to archiveChanged, which works out what happened.
    watcher = new QFileSystemWatcher(this);
    connect(watcher, &QFileSystemWatcher::fileChanged, this, &ArchiveViewer::archiveChanged);
    connect(watcher, &QFileSystemWatcher::directoryChanged, this, &ArchiveViewer::archiveChanged);
    watchArchive();
}

void ArchiveViewer::watchArchive() {
    // The file may not exist yet, or be replaced: the folder tells when it appears.
    if (!watcher->directories().contains(dataFolder.path()))
        watcher->addPath(dataFolder.path());
    const QString path = archivePath();
    if (QFileInfo::exists(path) && !watcher->files().contains(path))
        watcher->addPath(path);
}

void ArchiveViewer::archiveChanged() {
    // Only a fresh read can bring a new error or truncation; appended records leave the notice as
    // it was.
    if (records->readAppended(archivePath()) == ArchiveReader::Growth::Replaced)
        showReadProblem();
    watchArchive();
}
