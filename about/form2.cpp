#include "about/form2.h"

#include "about/aboutcontrols.h"
#include "about/focusring.h"
#include "about/maker.h"
#include "about/version.h"
#include "ui/accessiblesubclass.h"
#include "ui/appearance.h"
#include "ui/onesize.h"
#include "ui/programicon.h"
#include "ui/readablecolour.h"
#include "ui/twips.h"

#include <QtCore/QUrl>
#include <QtGui/QDesktopServices>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTextEdit>

namespace zelk {

namespace {

const QColor kLinkBlue(0, 0, 255);
const QColor kLinkRed(255, 0, 0);
// Asked of the link's nominal colour in high contrast, so that as drawn, anti-aliased, it still
// reads at 7:1.
constexpr double kHighContrastLink = 10.0;

// A picture, or a picture that is a link, in the place the layout gives it.
template<typename Label = QLabel>
Label *picture(const QString &file, const QRect &geometry, QWidget *parent)
{
    auto *label = new Label(parent);
    place(label, geometry);
    // The icon finds the picture drawn for a high-density screen (name@2x.png) beside it.
    label->setPixmap(QIcon(file).pixmap(geometry.size(), label->devicePixelRatioF()));
    return label;
}

// A drawn line between two points, in twips.
QFrame *line(int x1, int y1, int x2, int y2, QWidget *parent)
{
    auto *rule = new QFrame(parent);
    rule->setFrameStyle((x1 == x2 ? QFrame::VLine : QFrame::HLine) | QFrame::Sunken);
    place(rule, twipsRule(x1, y1, x2, y2));
    return rule;
}

} // namespace

Form2::Form2(QWidget *owner)
    : QDialog(owner)
{
    setAttribute(Qt::WA_WindowPropagation); // the owner's font and colours
    //: The About window's title; Zelk is the program's name.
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
    createBanner();
    QWidget *notice = createNotice();
    createTitleAndVersion();
    createLinks();

    line(120, 3960, 5040, 3960, this);
    //: The About window's only button, which closes it.
    btnOK = new QPushButton(tr("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    place(btnOK, twips(3960, 4080, 1095, 375));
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

void Form2::createBanner()
{
    auto *banner = new Banner(this);
    forgetEarlyAccessibleInterface(banner);
    banner->setObjectName(QStringLiteral("Picture1"));
    banner->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    place(banner, twips(120, 120, 4935, 975));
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
}

// The notice in its frame; returns the text box, which takes the focus after the banner.
QWidget *Form2::createNotice()
{
    //: Title of the frame around the distribution notice: the legal notice, not a warning.
    auto *frame = new QGroupBox(tr("Notice"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    place(frame, twips(120, 1200, 2055, 1935));
    auto *notice = new QTextEdit(frame);
    notice->setObjectName(QStringLiteral("Text1"));
    place(notice, twips(120, 240, 1815, 1575));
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
    return notice;
}

void Form2::createTitleAndVersion()
{
    line(2280, 1200, 2280, 3120, this);
    picture(QStringLiteral(":/pictures/zelk-32.png"), twips(2400, 1200, 480, 480), this)
            ->setObjectName(QStringLiteral("Image2"));

    auto *title = new QLabel(QStringLiteral("Calvenor Zelk"), this);
    title->setObjectName(QStringLiteral("Label1"));
    place(title, twips(3000, 1320, 2055, 255));
    title->setAlignment(Qt::AlignCenter);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    // Screen readers read out a window's unattached labels of three words or more.
    //: What screen readers say for the About window's title "Calvenor Zelk" (maker and
    //: program, both names).
    title->setAccessibleName(tr("Calvenor Zelk number converter"));

    auto *copyright = new QLabel(
            tr(kCopyright).arg(QLatin1String(kCopyrightYear), QLatin1String(kMaker)), this);
    copyright->setObjectName(QStringLiteral("Label2"));
    place(copyright, twips(2640, 1920, 2175, 495));
    copyright->setAlignment(Qt::AlignCenter);
    copyright->setWordWrap(true);

    line(2400, 2760, 5040, 2760, this);
    //: Caption before the version number (as 1.01).
    versionCaption_ = new QLabel(tr("Current Version:"), this);
    versionCaption_->setObjectName(QStringLiteral("Label4"));
    // Both captions reach to their neighbour, as the converter's do, for wider dialog fonts.
    place(versionCaption_, twips(2400, 2880, 4080 - 2400, 255));
    lblVersion = new QLabel(QStringLiteral("00.00"), this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    place(lblVersion, twips(4080, 2880, 975, 255));
    // At the line's end, the left in a right-to-left window, though the number itself reads left
    // to right.
    alignInLine(lblVersion, Qt::AlignRight);
}

// The globe and the site's name open the maker's site; the envelope writes to the maker.
void Form2::createLinks()
{
    line(120, 3240, 5040, 3240, this);
    imgWebsite = picture<LinkLabel>(QStringLiteral(":/pictures/globe.png"),
                                    twips(120, 3360, 480, 480), this);
    imgWebsite->setObjectName(QStringLiteral("imgWebsite"));
    //: What screen readers say for the globe picture, which opens the maker's web site.
    imgWebsite->setAccessibleName(tr("Visit the Calvenor Website"));
    //: Caption before the link to the maker's web site.
    auto *visit = new QLabel(tr("Visit the Calvenor Website:"), this);
    visit->setObjectName(QStringLiteral("Label7"));
    place(visit, twips(600, 3480, 840 + 1935 - 600, 255));
    alignInLine(visit, Qt::AlignRight);

    lblWebsite = new LinkLabel(QString::fromLatin1(kWebsiteHost), this);
    lblWebsite->setObjectName(QStringLiteral("lblWebsite"));
    place(lblWebsite, twips(3000, 3480, 1455, 210));
    // Next to its caption, though the host name reads left to right.
    alignInLine(lblWebsite, Qt::AlignLeft);
    lblWebsite->setMouseTracking(true);
    // A link only a mouse could reach would shut keyboard users out.
    lblWebsite->setFocusPolicy(Qt::StrongFocus);
    connect(lblWebsite, &LinkLabel::hovered, this, [this] { setLinkColour(kLinkRed); });
    setLinkColour(kLinkBlue);

    imgEmail = picture<LinkLabel>(QStringLiteral(":/pictures/envelope.png"),
                                  twips(4560, 3360, 480, 480), this);
    imgEmail->setObjectName(QStringLiteral("imgEmail"));
    //: What screen readers say for the envelope picture, which writes an e-mail to the maker.
    imgEmail->setAccessibleName(tr("Mail Calvenor"));

    for (LinkLabel *link : {imgWebsite, lblWebsite, imgEmail}) {
        forgetEarlyAccessibleInterface(link);
        link->setCursor(Qt::PointingHandCursor);
    }
    connect(imgWebsite, &LinkLabel::activated, this, &Form2::lblWebsite_Click);
    connect(lblWebsite, &LinkLabel::activated, this, &Form2::lblWebsite_Click);
    connect(imgEmail, &LinkLabel::activated, this, &Form2::imgEmail_Click);
}

void Form2::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Some window systems leave a tool window inactive; a modal one must take the keyboard.
    activateWindow();
    Picture1->setFocus();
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
    const QColor window = this->palette().color(QPalette::Window);
    // In high contrast even on a light window: the red alone reads at 4:1 on white.
    palette.setColor(QPalette::WindowText,
                     appearanceShown().highContrast
                             ? withContrast(colour, window, kHighContrastLink)
                             : readableOn(colour, window));
    lblWebsite->setPalette(palette);
}

void Form2::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    refuseMaximised(this, event);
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
