#include "converter/statusstrip.h"

#include "ui/accessiblesubclass.h"

#include <QtGui/QPainter>
#include <QtWidgets/QStyle>

namespace zelk {

StatusStrip::StatusStrip(QWidget *parent)
    : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    //: The status strip's name, as screen readers say it.
    setAccessibleName(tr("Status"));
    // It paints nothing and takes no input; one pixel, so that it counts as on the screen.
    announcement_ = new Announcement(this);
    forgetEarlyAccessibleInterface(announcement_);
    announcement_->setObjectName(QStringLiteral("announcement"));
    announcement_->setGeometry(0, 0, 1, 1);
    announcement_->setAttribute(Qt::WA_TransparentForMouseEvents);
    announcement_->hide();
}

void StatusStrip::clear()
{
    printLine(QString());
}

void StatusStrip::announce(const QString &text)
{
    // Screen readers speak a notification when it starts to show.
    announcement_->hide();
    announcement_->setAccessibleName(text);
    announcement_->show();
}

QString StatusStrip::announcement() const
{
    return announcement_->accessibleName();
}

void StatusStrip::printLine(const QString &line)
{
    line_ = line;
    // A screen reader reads a named widget's description, not what it paints: keep it equal
    // to the line. Setting it announces the change, so only a new line is set.
    if (accessibleDescription() != line_)
        setAccessibleDescription(line_);
    update();
}

void StatusStrip::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    // A painter lays text out by the text's own direction unless told the window's.
    painter.setLayoutDirection(layoutDirection());
    // Clear of the sunken edge at the start of the line: the left, or in a right-to-left
    // window the right.
    const QRect area = QStyle::visualRect(layoutDirection(), contentsRect(),
                                          contentsRect().adjusted(2, 0, 0, 0));
    painter.drawText(area, Qt::AlignLeading | Qt::AlignTop | Qt::TextSingleLine, line_);
}

} // namespace zelk
