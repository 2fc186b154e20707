#include "ui/main_window.h"

#include "base/bidi_isolation.h"
#include "station/conversation_store.h"
#include "ui/about_box.h"
#include "ui/archive_viewer.h"
#include "ui/bulletin_board_view.h"
#include "ui/conversation_model.h"
#include "ui/conversation_view.h"
#include "ui/fonts.h"
#include "ui/help_window.h"
#include "ui/message_popup.h"
#include "ui/program_icon.h"
#include "ui/send_on_ctrl_enter.h"
#include "ui/setup_dialog.h"
#include "ui/sound_player.h"
#include "ui/status_line.h"
#include "ui/time_style.h"
#include "ui/tray_icon.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QStatusBar>
#include <QTextEdit>
#include <QVBoxLayout>

// The windows' resources live in a static library: register them before first use.
static void initUiResources() {
    Q_INIT_RESOURCE(ui);
}

namespace {
template <typename W> W* named(W* widget, const char* name, const QString& family) {
    widget->setObjectName(QLatin1String(name));
    useFamily(widget, family);
    return widget;
}

QLabel* label(const char* name, const QString& text) {
    return named(new QLabel(text), name, fonts::comicSans);
}

QPushButton* button(const char* name, const QString& text) {
    return named(new QPushButton(text), name, fonts::msSansSerif);
}

QColor indicatorColour(bool green) {
    return green ? QColor(0, 255, 0) : QColor(255, 0, 0);
}

// The counter under the conversation: the count as three digits.
QString pendingCountText(int count) {
    //: %1 is the count, written with three digits ("004")
    return QCoreApplication::translate("MainWindow", "%1 Pending Outbound Messages", nullptr, count)
        .arg(count, 3, 10, QLatin1Char('0'));
}
} // namespace

MainWindow::MainWindow(Station& station, QWidget* parent) : QMainWindow(parent), core(station) {
    initUiResources();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Tarnby"));
    const QIcon icon = programIcon();
    setWindowIcon(icon);
    QApplication::setWindowIcon(icon);
    tray = new TrayIcon(icon, this);
    connect(tray, &TrayIcon::restoreRequested, this, &MainWindow::restoreFromTray);
    connect(tray, &TrayIcon::raiseRequested, this, &MainWindow::raiseFromTray);

    store = &core.conversations();
    shownConversation = new ConversationModel(*store, this);
    // With the radio and APRS-IS both running, each line says by which link it came or
    // left.
    shownConversation->setLinksShown(
        [this] { return linkKindsFor(core.settings().COMMS_TYPE).size() > 1; });
    buildControls();
    buildMenus();
    attachBulletinBoard(*this, core);
    connectContactControls();
    connectComposeControls();
    connectKeyboard();

    // The station's sentences in the user's language.
    connect(&core.statusBoard(), &StatusBoard::statusWordsChanged, statusLine,
            [line = statusLine](const Words& words) { line->showEvent(words.translated()); });
    // Times are written as TIME_FORMAT says: the lists and the conversation are drawn anew.
    connect(&core, &Station::settingsSaved, this, [this] {
        timestyle::use(core.settings().TIME_FORMAT);
        conversationView->viewport()->update();
        contactList->viewport()->update();
    });
    connect(&core.statusBoard(), &StatusBoard::indicatorChanged, this, &MainWindow::showIndicator);
    Timer2_Minimize.setInterval(3000);
    Timer2_Minimize.setSingleShot(true);
    connect(&Timer2_Minimize, &QTimer::timeout, this, &MainWindow::Timer2_Minimize_Timer);
    Timer2_Minimize.start();

    sound = new SoundPlayer(this);
    connectConversations();
    connect(&core.messages(), &MessageDesk::messageAnnounced, this, &MainWindow::announceMessage);
    connect(&core.messages(), &MessageDesk::pendingCountChanged, this,
            [this](int count) { pendingCounter->setText(pendingCountText(count)); });
}

// The popup has no parent, so that it shows while the window sits hidden in the tray.
MainWindow::~MainWindow() {
    delete messagePopup;
}

namespace {
// A widget holding `layout` without margins, for a side of a splitter.
QWidget* pane(QLayout* layout) {
    auto* widget = new QWidget;
    layout->setContentsMargins(0, 0, 0, 0);
    widget->setLayout(layout);
    return widget;
}

QSplitter* splitter(const char* name, Qt::Orientation orientation, QWidget* first,
                    QWidget* second) {
    auto* split = new QSplitter(orientation);
    split->setObjectName(QLatin1String(name));
    split->setChildrenCollapsible(false);
    split->addWidget(first);
    split->addWidget(second);
    // The second side takes what the window grows by.
    split->setStretchFactor(0, 0);
    split->setStretchFactor(1, 1);
    return split;
}
} // namespace

void MainWindow::buildControls() {
    auto* central = new QWidget;
    auto* content = new QVBoxLayout(central);

    auto* others = new QVBoxLayout;
    auto* othersLabel = label("otherConversationsLabel", tr("Conversations"));
    otherConversations = named(new QListWidget, "otherConversations", fonts::verdana);
    otherConversations->setToolTip(
        tr("All messages, and the stations that wrote to you and are no contact"));
    otherConversations->setMinimumHeight(48);
    addStation = button("addStation", tr("Add to contacts"));
    addStation->setToolTip(tr("Add the chosen station to your contacts"));
    addStation->setEnabled(false);
    others->addWidget(othersLabel);
    others->addWidget(otherConversations, 1);
    others->addWidget(addStation);

    auto* left = new QVBoxLayout;
    contactsCaption = label("Label1", tr("My Contacts"));
    contactList = named(new QListWidget, "List1", fonts::verdana);
    addContactButton = button("Command1", QStringLiteral("+"));
    deleteContactButton = button("Command3", QStringLiteral("-"));
    addContactButton->setToolTip(tr("Add a contact"));
    deleteContactButton->setToolTip(tr("Delete the selected contact"));
    contactPhoto = new QLabel;
    contactPhoto->setObjectName(QStringLiteral("Image1"));
    contactPhoto->setFixedSize(120, 120);
    contactPhoto->setAlignment(Qt::AlignCenter);
    contactPhoto->setFrameShape(QFrame::StyledPanel);
    auto* contactButtons = new QHBoxLayout;
    contactButtons->addWidget(addContactButton);
    contactButtons->addWidget(deleteContactButton);
    left->addWidget(contactsCaption);
    left->addWidget(contactList, 1);
    left->addLayout(contactButtons);
    left->addWidget(contactPhoto, 0, Qt::AlignHCenter);
    leftSplitter = splitter("leftSplitter", Qt::Vertical, pane(others), pane(left));

    auto* compose = new QVBoxLayout;
    composeCaption = label("Label2", tr("Compose Message"));
    composeBox = new QTextEdit;
    composeBox->setObjectName(QStringLiteral("RichTextBox2"));
    composeBox->setAcceptRichText(false);
    composeBox->setTabChangesFocus(true);
    composeBox->setMinimumHeight(40);
    sendButton = button("Command2", sendCaption(chosenAddressee));
    sendOnCtrlEnter(composeBox, sendButton);
    compose->addWidget(composeCaption);
    compose->addWidget(composeBox, 1);
    compose->addWidget(sendButton, 0, Qt::AlignRight);

    auto* conversation = new QVBoxLayout;
    conversationCaption = label("Label3", tr("My Messages Received"));
    conversationView = new ConversationView;
    conversationView->setObjectName(QStringLiteral("RichTextBox1"));
    conversationView->setModel(shownConversation);
    conversationView->setContextMenuPolicy(Qt::CustomContextMenu);
    pendingCounter = label("Label5", pendingCountText(0));
    conversation->addWidget(conversationCaption);
    conversation->addWidget(conversationView, 1);
    conversation->addWidget(pendingCounter);
    rightSplitter = splitter("rightSplitter", Qt::Vertical, pane(compose), pane(conversation));
    mainSplitter = splitter("mainSplitter", Qt::Horizontal, leftSplitter, rightSplitter);

    auto* bottom = new QHBoxLayout;
    connectionCaption = label("Label4", tr("Connect Status"));
    connectionLight = new QLineEdit;
    connectionLight->setObjectName(QStringLiteral("Text1"));
    connectionLight->setReadOnly(true);
    connectionLight->setFocusPolicy(Qt::NoFocus);
    connectionLight->setFixedSize(24, 18);
    connectionLight->setAccessibleName(tr("Connection indicator"));
    statusLine = new StatusLine;
    useFamily(statusLine, fonts::comicSans);
    applicationDir = new QLabel(core.applicationDir());
    applicationDir->setObjectName(QStringLiteral("applicationDir"));
    applicationDir->hide();
    bottom->addWidget(connectionCaption);
    bottom->addWidget(connectionLight);
    bottom->addWidget(statusLine, 1);
    bottom->addWidget(applicationDir);

    content->addWidget(mainSplitter, 1);
    content->addLayout(bottom);
    setCentralWidget(central);
    showIndicator(false);
    contactList->setMinimumWidth(180);
    conversationView->setMinimumHeight(120);
    // The conversation starts larger than the compose box.
    rightSplitter->setSizes({130, 400});
    leftSplitter->setSizes({90, 400});
    setMinimumSize(640, 460);
    // Fits a 1024x600 netbook screen with room for a panel and the title bar.
    resize(1000, 540);
}

void MainWindow::buildMenus() {
    QMenu* menuFile = menuBar()->addMenu(tr("&File"));
    menuFile->setObjectName(QStringLiteral("menuFile"));
    QAction* exit = menuFile->addAction(tr("E&xit"), this, &MainWindow::menuFileExit_Click);
    exit->setObjectName(QStringLiteral("menuFileExit"));

    QAction* archive = menuBar()->addAction(tr("&Archive"), this, &MainWindow::menuArchive_Click);
    archive->setObjectName(QStringLiteral("menuArchive"));
    QAction* setup = menuBar()->addAction(tr("&Setup"), this, &MainWindow::menuSetup_Click);
    setup->setObjectName(QStringLiteral("menuSetup"));

    buildNetsMenu();

    QMenu* menuHelp = menuBar()->addMenu(tr("&Help"));
    menuHelp->setObjectName(QStringLiteral("menuHelp"));
    QAction* help = menuHelp->addAction(tr("&Help"), this, &MainWindow::menuHelpHelp_Click);
    help->setObjectName(QStringLiteral("menuHelpHelp"));
    help->setShortcut(QKeySequence(Qt::Key_F1));
    help->setShortcutContext(Qt::ApplicationShortcut);
    QAction* about = menuHelp->addAction(tr("&About"), this, &MainWindow::menuAbout_Click);
    about->setObjectName(QStringLiteral("menuAbout"));
}

void MainWindow::Form_Load() {
    core.Form_Load();
    timestyle::use(core.settings().TIME_FORMAT);
    applicationDir->setText(core.applicationDir());
    restoreHistory();
    restoreWindowLayout();
    show();
    tray->add();
    // At the first start the call sign is still the default: Setup says what to fill in.
    if (core.settings().HOME_CALLSIGN == QLatin1String("NOCALL"))
        menuSetup_Click();
}

void MainWindow::announceMessage(const QString& sender, const QString& text) {
    sound->playSound(core.folder().file(QStringLiteral("default.wav")));
    if (!messagePopup)
        messagePopup = new MessagePopup;
    const QString shown = isolatedBidi(text);
    messagePopup->announce(sender, shown);
    //: the tray's tip on a new message: its sender and text
    tray->updateTip(tr("%1: %2").arg(sender, shown));
}

void MainWindow::showIndicator(bool green) {
    QPalette palette = connectionLight->palette();
    palette.setColor(QPalette::Base, indicatorColour(green));
    connectionLight->setPalette(palette);
    connectionLight->setToolTip(green ? tr("Connected") : tr("Not connected"));
}

void MainWindow::menuFileExit_Click() {
    // Ends the program at once: no window is closed one by one.
    QCoreApplication::exit(0);
}

void MainWindow::menuArchive_Click() {
    // One viewer: it reads the archive when it opens and is only raised while open.
    if (!archiveViewer)
        archiveViewer = new ArchiveViewer(core.folder(), this);
    archiveViewer->show();
    archiveViewer->raise();
    archiveViewer->activateWindow();
}

void MainWindow::menuSetup_Click() {
    // One dialog, filled anew each time the menu opens it.
    if (!setupDialog)
        setupDialog = new SetupDialog(core, this);
    setupDialog->fill();
    setupDialog->show();
    setupDialog->raise();
    setupDialog->activateWindow();
}

void MainWindow::menuHelpHelp_Click() {
    openHelp(this, helpFile());
}

QString MainWindow::helpFile() const {
    return core.folder().file(QStringLiteral("TarnbyHelp.chm"));
}

void MainWindow::Timer2_Minimize_Timer() {
    Timer2_Minimize.stop();
    if (startupMinimiseDone)
        return;
    startupMinimiseDone = true;
    // Only the state changes: showMinimized() would show the window again right after the
    // minimise rule has hidden it into the tray.
    if (core.settings().isOn(&Settings::MINIMIZE_ON_STARTUP))
        setWindowState(windowState() | Qt::WindowMinimized);
}

void MainWindow::menuAbout_Click() {
    if (!aboutBox)
        aboutBox = new AboutBox(this);
    aboutBox->show();
    aboutBox->raise();
    aboutBox->activateWindow();
}

void MainWindow::restoreFromTray() {
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    raise();
    activateWindow();
}

void MainWindow::raiseFromTray() {
    raise();
    activateWindow();
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        Form_Resize();
    // What the shown conversation received while the window was elsewhere is read now.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        if (shownConversation->showsAll())
            store->markAllRead();
        else
            store->markRead(shownConversation->shownPeer());
    }
}

void MainWindow::Form_Resize() {
    // Hidden, a minimised window is reachable only from the tray: keep it in the task bar
    // when there is no tray to bring it back from.
    if (isMinimized() && TrayIcon::available() && tray->isShown())
        hide();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    Form_Unload();
    event->accept();
}

void MainWindow::Form_Unload() {
    saveWindowLayout();
    if (archiveViewer)
        archiveViewer->close();
    if (messagePopup)
        messagePopup->close();
    if (setupDialog)
        setupDialog->close();
    if (aboutBox)
        aboutBox->close();
    tray->remove();
}
