/*
 * A high-score window, opened over the main window. Each time it opens, it takes lock_, loads the
 * list file chosen by sPath and grd, and works out where fcount would rank. If fcount ranks, the
 * window offers a name box; otherwise it shows only the list. Confirming the name builds the new
 * list, saves it, and closes the window only after the save works. Closing by any route releases
 * lock_ through closeEvent and Form_Unload.
 */
#include "Form2.h"

#include "WindowFont.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPalette>

namespace pelorin {

namespace {

const QString congratulation = QStringLiteral("恭喜恭喜!您上榜了。您的大名:");
const QString listTitle = QStringLiteral("排行榜");
const QString readFailed = QStringLiteral("排行榜读取失败。");
const QString saveFailed = QStringLiteral("保存失败，名字没有记上。");

// Row i sits 24 pixels below the one before it, starting at 80. For example, row 2 is at 128.
constexpr int rowY(int i) { return 80 + 24 * i; }

void setWhiteBackground(QWidget *widget)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, Qt::white);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// Copies row 0's look but not its text. The copy starts hidden until Form_Load fills it, and
// parent owns it.
QLabel *copyOf(const QLabel *original, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setGeometry(original->geometry());
    label->setFont(original->font());
    label->setPalette(original->palette());
    label->setAutoFillBackground(original->autoFillBackground());
    label->setAlignment(original->alignment());
    label->setTextFormat(original->textFormat());
    label->setVisible(false);
    return label;
}

} // namespace

// Only row 0 of each column is laid out here; createRows makes the rest on the first load. Enter
// in Text1_ reaches Command1_Click through returnPressed and Text1_KeyPress(13).
Form2::Form2(QWidget *mainWindow, std::function<void(int)> playSound)
    : QWidget(mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , sPath(highScoreFolder(QCoreApplication::applicationDirPath()))
    , playSound_(std::move(playSound))
    , lock_(mainWindow, this)
    , list_(HighScoreList::fresh())
{
    setWindowTitle(listTitle);
    setFixedSize(312, 339);
    setWhiteBackground(this);
    setFont(chineseFont(9));

    Labt_ = new QLabel(congratulation, this);
    Labt_->setGeometry(24, 16, 217, 25);
    Labt_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Labt_->setFont(chineseFont(9, true));
    QPalette red = Labt_->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    red.setColor(QPalette::Window, Qt::white);
    Labt_->setPalette(red);
    Labt_->setAutoFillBackground(true);

    Text1_ = new QLineEdit(this);
    Text1_->setGeometry(24, 40, 209, 25);
    connect(Text1_, &QLineEdit::returnPressed, this, [this] { Text1_KeyPress(13); });

    Command1_ = new QPushButton(QStringLiteral("确认"), this);
    Command1_->setGeometry(248, 40, 41, 25);
    Command1_->setAutoDefault(false);
    connect(Command1_, &QPushButton::clicked, this, &Form2::Command1_Click);
    setTabOrder(Text1_, Command1_);

    // Row 0 of each column; the others are made from it when the window loads.
    Label1_[0] = new QLabel(this);
    Label1_[0]->setGeometry(24, rowY(0), 81, 25);
    Label2_[0] = new QLabel(this);
    Label2_[0]->setGeometry(152, rowY(0), 89, 25);
    for (QLabel *label : {Label1_[0], Label2_[0]}) {
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        setWhiteBackground(label);
    }
    Labt_->setTextFormat(Qt::PlainText);
}

// Focus goes to the name box only when this opening offers one.
void Form2::open()
{
    // Already open: the list and a name being typed stay as they are.
    if (!isVisible())
        Form_Load();
    show();
    raise();
    activateWindow();
    if (Text1_->isVisible())
        Text1_->setFocus(Qt::OtherFocusReason);
}

// Undoes what the last load or failed save left: the heading, the typed name and the hidden name
// controls.
void Form2::restoreLaidOutState()
{
    Labt_->setText(congratulation);
    Text1_->clear();
    Text1_->setVisible(true);
    Command1_->setVisible(true);
}

// A non-null Label1_[1] shows the rows already exist, so reopening reuses them instead of adding
// more.
void Form2::createRows()
{
    if (Label1_[1])
        return;
    for (int i = 1; i < HighScoreList::entries; ++i) {
        Label1_[i] = copyOf(Label1_[0], this);
        Label2_[i] = copyOf(Label2_[0], this);
        Label1_[i]->move(Label1_[0]->x(), rowY(i));
        Label2_[i]->move(Label2_[0]->x(), rowY(i));
    }
}

void Form2::Form_Load()
{
    lock_.acquire();
    // Each opening starts from the window as laid out.
    restoreLaidOutState();

    listFile_ = listFileName(sPath, grd);
    const LoadedHighScores loaded = loadHighScores(listFile_);
    bool showRows = true;
    switch (loaded.outcome) {
    case LoadedHighScores::Outcome::Read:
        list_ = loaded.list;
        // A negative newRank_ means fcount does not place on the list. Command1_Click refuses to
        // save while it is negative.
        newRank_ = computeNewRank(list_, fcount);
        if (newRank_ < 0) {
            Text1_->setVisible(false);
            Command1_->setVisible(false);
            Labt_->setText(listTitle);
        }
        break;
    case LoadedHighScores::Outcome::Created:
    case LoadedHighScores::Outcome::CreateFailed:
        // A new list takes any score; a list that could not be written yet is
        // said when the name is saved.
        list_ = loaded.list;
        newRank_ = 0;
        break;
    case LoadedHighScores::Outcome::Unreadable:
        // Saving would replace a list we could not read: no name is taken.
        list_ = loaded.list;
        newRank_ = -1;
        // When nothing at all was read, the rows stay blank rather than showing list_.
        showRows = loaded.anythingRead;
        Text1_->setVisible(false);
        Command1_->setVisible(false);
        Labt_->setText(readFailed);
        break;
    }

    createRows();
    for (int i = 0; i < HighScoreList::entries; ++i) {
        Label1_[i]->setText(showRows ? list_.topName[i] : QString());
        Label2_[i]->setText(showRows ? QString::number(list_.topScore[i]) : QString());
        Label1_[i]->setVisible(true);
        Label2_[i]->setVisible(true);
    }

    if (playSound_)
        playSound_(105);
}

void Form2::Text1_KeyPress(int KeyAscii)
{
    if (KeyAscii == 13)
        Command1_Click();
}

void Form2::Command1_Click()
{
    // An empty name, or no place on the list, does nothing.
    if (Text1_->text().isEmpty() || newRank_ < 0)
        return;
    // The new list is built apart from list_, so list_ changes only after the file is written.
    // Setting newRank_ to -1 afterwards keeps a second confirm from adding the name again.
    const HighScoreList saved = withNewEntry(list_, newRank_, Text1_->text(), fcount);
    if (!saveHighScores(listFile_, saved)) {
        // The window stays open with the name, so it can be tried again.
        Labt_->setText(saveFailed);
        return;
    }
    list_ = saved;
    newRank_ = -1;
    close();
}

// Whether the window closes through the close button or after a save, the lock taken in Form_Load
// is given back.
void Form2::closeEvent(QCloseEvent *event)
{
    Form_Unload();
    event->accept();
}

void Form2::Form_Unload()
{
    lock_.release();
}

} // namespace pelorin
