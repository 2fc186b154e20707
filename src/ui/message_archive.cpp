/*
 * Shows the message archive file in a read-only table dialog. The constructor builds the heading,
 * a hidden notice line, the table and the Close button, then calls Form_Load. Form_Load reads the
 * file through ArchiveReader and hands the result to an ArchiveTableModel parented to the dialog.
 * A read error or a truncated read is reported in the notice above the table instead of stopping
 * the dialog, which deletes itself when closed.
 */
#include "ui/message_archive.h"

#include "messaging/archive_reader.h"
#include "messaging/message_archive.h"
#include "ui/archive_table_model.h"
#include "ui/fonts.h"

#include <QDir>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

MessageArchive::MessageArchive(const DataFolder& folder, QWidget* parent)
    : QDialog(parent), dataFolder(folder) {
    setObjectName(QStringLiteral("MessageArchive"));
    setWindowTitle(QStringLiteral("Message Archive"));
    setAttribute(Qt::WA_DeleteOnClose);

    Label3 = new QLabel(QStringLiteral("Messages Sent And Received"));
    Label3->setObjectName(QStringLiteral("Label3"));
    useFamily(Label3, fonts::comicSans);
    notice = new QLabel;
    notice->setObjectName(QStringLiteral("notice"));
    notice->setWordWrap(true);
    notice->hide();
    MSFlexGrid1 = new QTableView;
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
    useFamily(MSFlexGrid1, fonts::verdana);
    MSFlexGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MSFlexGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    MSFlexGrid1->verticalHeader()->hide();
    MSFlexGrid1->setWordWrap(false);
    Command1 = new QPushButton(QStringLiteral("Close"));
    Command1->setObjectName(QStringLiteral("Command1"));
    useFamily(Command1, fonts::comicSans);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label3);
    layout->addWidget(notice);
    layout->addWidget(MSFlexGrid1, 1);
    layout->addWidget(Command1, 0, Qt::AlignRight);
    resize(820, 480);

    Form_Load();
}

// Twips are 1/1440 inch, so logical DPI converts them with integer division. For example, 2000
// twips at 96 dpi gives 2000*96/1440 = 133 pixels.
int MessageArchive::twipsToPixels(int twips) const {
    return twips * logicalDpiX() / 1440;
}

void MessageArchive::Form_Load() {
    const QString path = dataFolder.file(QLatin1String(messagearchive::fileName));
    ArchiveReader archive = ArchiveReader::read(path);
    // An error takes precedence over truncation, so at most one notice is shown.
    if (!archive.error().isEmpty()) {
        notice->setText(QStringLiteral("Cannot read the archive %1: %2")
                            .arg(QDir::toNativeSeparators(path), archive.error()));
        notice->show();
    } else if (archive.truncated()) {
        notice->setText(QStringLiteral("The archive is too large to show whole: these are its "
                                       "newest %1 messages.")
                            .arg(QLocale().toString(archive.size())));
        notice->show();
    }
    // The reader is moved into the model, so archive is not used after this line.
    grid = new ArchiveTableModel(std::move(archive), this);
    MSFlexGrid1->setModel(grid);
    // The date column is at least wide enough for its dates on one line in this font.
    MSFlexGrid1->resizeColumnToContents(0);
    // Column 0 gets the larger of 2000 twips and its content width. Column 3 is fixed at 6000
    // twips, which is 400 pixels at 96 dpi.
    MSFlexGrid1->setColumnWidth(0, qMax(twipsToPixels(2000), MSFlexGrid1->columnWidth(0)));
    MSFlexGrid1->setColumnWidth(3, twipsToPixels(6000));
    // The last record is the current one, in the first column; nothing is selected.
    MSFlexGrid1->selectionModel()->setCurrentIndex(grid->index(grid->rowCount() - 1, 0),
                                                   QItemSelectionModel::NoUpdate);
}
