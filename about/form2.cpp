#include "about/form2.h"

#include "about/aboutcontrols.h"
#include "about/focusring.h"
#include "about/version.h"
#include "ui/accessiblesubclass.h"
#include "ui/programicon.h"
#include "ui/readablecolour.h"
#include "ui/twips.h"

#include <QtCore/QUrl>
#include <QtGui/QDesktopServices>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTextEdit>

namespace zelk {

namespace {

const QColor kLinkBlue(0, 0, 255);
const QColor kLinkRed(255, 0, 0);

const char kNotice[] = QT_TRANSLATE_NOOP(
        "zelk::Form2",
        "Zelk is free to use and to pass on, unchanged, to anyone. It comes with no warranty of "
        "any kind: check the numbers that matter to you.");
const char kCopyright[] =
        QT_TRANSLATE_NOOP("zelk::Form2", "Copyright \u00A9 2026 Calvenor. All rights reserved.");

QLabel *picture(const QString &file, const QRect &geometry, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setGeometry(geometry);
    // The icon finds the picture drawn for a high-density screen (name@2x.png) beside it.
    label->setPixmap(QIcon(file).pixmap(geometry.size(), label->devicePixelRatioF()));
    return label;
}

// A drawn line between two points, in twips.
QFrame *line(int x1, int y1, int x2, int y2, QWidget *parent)
{
    auto *rule = new QFrame(parent);
    rule->setFrameStyle((x1 == x2 ? QFrame::VLine : QFrame::HLine) | QFrame::Sunken);
    rule->setGeometry(twipsRule(x1, y1, x2, y2));
    return rule;
}

} // namespace

Form2::Form2(QWidget *owner)
    : QDialog(owner)
{
    setAttribute(Qt::WA_WindowPropagation); // the owner's font and colours
    setWindowTitle(tr("About Zelk"));
    // A tool window: small caption, no buttons on it, not in the taskbar.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowIcon(programIcon());
    setFixedSize(px(5175), px(4575));
    setMouseTracking(true);
    createControls();
    Form_Load();
}

void Form2::Form_Load()
{
    lblVersion->setText(QString::fromLatin1(kVersionText));
    // Read out with its caption: a lone version number says nothing.
    lblVersion->setAccessibleName(versionCaption_->text() + u' ' + lblVersion->text());
}

void Form2::createControls()
{
    auto *banner = new Banner(this);
    forgetEarlyAccessibleInterface(banner);
    banner->setObjectName(QStringLiteral("Picture1"));
    banner->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    banner->setGeometry(twips(120, 120, 4935, 975));
    banner->setAutoFillBackground(true);
    QPalette black = banner->palette();
    black.setColor(QPalette::Window, Qt::black);
    banner->setPalette(black);
    banner->setFocusPolicy(Qt::StrongFocus);
    banner->setAccessibleName(QStringLiteral("Calvenor"));
    // Inside a picture box, places count from the inner edge of its border.
    picture(QStringLiteral(":/pictures/banner.png"),
            twips(600, 0, 3600, 750).translated(banner->contentsRect().topLeft()), banner)
            ->setObjectName(QStringLiteral("Image1"));
    Picture1 = banner;

    auto *frame = new QGroupBox(tr("Notice"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setGeometry(twips(120, 1200, 2055, 1935));
    auto *notice = new QTextEdit(frame);
    notice->setObjectName(QStringLiteral("Text1"));
    notice->setGeometry(twips(120, 240, 1815, 1575));
    notice->setReadOnly(true);
    notice->setTabChangesFocus(true);
    notice->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    notice->setPlainText(tr(kNotice));
    notice->selectAll();
    notice->setAlignment(Qt::AlignCenter);
    notice->moveCursor(QTextCursor::Start);
    notice->setAccessibleName(frame->title());
    // Screen readers read a text box a line at a time; the notice is short enough to hear whole.
    notice->setAccessibleDescription(notice->toPlainText());
    QPalette buttonFace = notice->palette();
    buttonFace.setColor(QPalette::Base, buttonFace.color(QPalette::Button));
    notice->setPalette(buttonFace);

    line(2280, 1200, 2280, 3120, this);
    picture(QStringLiteral(":/pictures/zelk-32.png"), twips(2400, 1200, 480, 480), this)
            ->setObjectName(QStringLiteral("Image2"));

    auto *title = new QLabel(QStringLiteral("Calvenor Zelk"), this);
    title->setObjectName(QStringLiteral("Label1"));
    title->setGeometry(twips(3000, 1320, 2055, 255));
    title->setAlignment(Qt::AlignCenter);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    // Screen readers read out a window's unattached labels of three words or more.
    title->setAccessibleName(tr("Calvenor Zelk number converter"));

    auto *copyright = new QLabel(tr(kCopyright), this);
    copyright->setObjectName(QStringLiteral("Label2"));
    copyright->setGeometry(twips(2640, 1920, 2175, 495));
    copyright->setAlignment(Qt::AlignCenter);
    copyright->setWordWrap(true);

    line(2400, 2760, 5040, 2760, this);
    versionCaption_ = new QLabel(tr("Current Version:"), this);
    versionCaption_->setObjectName(QStringLiteral("Label4"));
    // Both captions reach to their neighbour, as the converter's do, for wider dialog fonts.
    versionCaption_->setGeometry(twips(2400, 2880, 4080 - 2400, 255));
    lblVersion = new QLabel(QStringLiteral("00.00"), this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    lblVersion->setGeometry(twips(4080, 2880, 975, 255));
    lblVersion->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    line(120, 3240, 5040, 3240, this);
    imgWebsite = picture(QStringLiteral(":/pictures/globe.png"), twips(120, 3360, 480, 480), this);
    imgWebsite->setObjectName(QStringLiteral("imgWebsite"));
    imgWebsite->setAccessibleName(tr("Visit the Calvenor Website"));
    auto *visit = new QLabel(tr("Visit the Calvenor Website:"), this);
    visit->setObjectName(QStringLiteral("Label7"));
    visit->setGeometry(twips(600, 3480, 840 + 1935 - 600, 255));
    visit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto *link = new LinkLabel(QString::fromLatin1(kWebsiteHost), this);
    connect(link, &LinkLabel::activated, this, &Form2::lblWebsite_Click);
    forgetEarlyAccessibleInterface(link);
    lblWebsite = link;
    lblWebsite->setObjectName(QStringLiteral("lblWebsite"));
    lblWebsite->setGeometry(twips(3000, 3480, 1455, 210));
    lblWebsite->setMouseTracking(true);
    // A link only a mouse could reach would shut keyboard users out.
    lblWebsite->setFocusPolicy(Qt::StrongFocus);
    imgEmail =
            picture(QStringLiteral(":/pictures/envelope.png"), twips(4560, 3360, 480, 480), this);
    imgEmail->setObjectName(QStringLiteral("imgEmail"));
    imgEmail->setAccessibleName(tr("Mail Calvenor"));
    for (QLabel *link : {imgWebsite, lblWebsite, imgEmail}) {
        link->setCursor(Qt::PointingHandCursor);
        link->installEventFilter(this);
    }
    setLinkColour(kLinkBlue);

    line(120, 3960, 5040, 3960, this);
    btnOK = new QPushButton(tr("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setGeometry(twips(3960, 4080, 1095, 375));
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::hide);

    // Only the window's bare background turns the link blue again: a move over any control
    // stays with that control.
    for (QWidget *child : findChildren<QWidget *>())
        child->setAttribute(Qt::WA_NoMousePropagation);

    setTabOrder(Picture1, notice);
    setTabOrder(notice, lblWebsite);
    setTabOrder(lblWebsite, btnOK);
    new FocusRing(this);
}

void Form2::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Some window systems leave a tool window inactive; a modal one must take the keyboard.
    activateWindow();
    Picture1->setFocus();
}

bool Form2::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lblWebsite && event->type() == QEvent::MouseMove)
        setLinkColour(kLinkRed);
    if (watched == lblWebsite && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
            lblWebsite_Click();
            return true; // Enter on the link follows it rather than pressing OK
        }
    }
    // A click is a left press and release over the same picture or text.
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        const bool click = mouse->button() == Qt::LeftButton
                && static_cast<QWidget *>(watched)->rect().contains(mouse->position().toPoint());
        if (click && (watched == lblWebsite || watched == imgWebsite))
            lblWebsite_Click();
        else if (click && watched == imgEmail)
            imgEmail_Click();
    }
    return QDialog::eventFilter(watched, event);
}

void Form2::mouseMoveEvent(QMouseEvent *event)
{
    makeNotRed();
    QDialog::mouseMoveEvent(event);
}

void Form2::makeNotRed()
{
    setLinkColour(kLinkBlue);
}

void Form2::setLinkColour(const QColor &colour)
{
    linkColour_ = colour;
    QPalette palette = lblWebsite->palette();
    palette.setColor(QPalette::WindowText,
                     readableOn(colour, this->palette().color(QPalette::Window)));
    lblWebsite->setPalette(palette);
}

void Form2::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && lblWebsite)
        setLinkColour(linkColour_); // light or dark, the link stays readable
}

void Form2::lblWebsite_Click()
{
    // The maker's site opens in the user's own browser; on Windows Qt asks the shell to open it.
    // Nothing is reported back.
    QDesktopServices::openUrl(QUrl(QString::fromLatin1(kWebsiteAddress)));
}

// The envelope carries the link's hand; it writes to the maker.
void Form2::imgEmail_Click()
{
    QDesktopServices::openUrl(QUrl(QString::fromLatin1(kMailAddress)));
}

} // namespace zelk
