#include "converter/statusstrip.h"

#include "ui/accessiblesubclass.h"

#include <QtGui/QPainter>

namespace zelk {

StatusStrip::StatusStrip(QWidget *parent)
    : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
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
    setLine(QString());
}

void StatusStrip::showLine(const QString &line)
{
    setLine(line);
}

void StatusStrip::announce(const QString &text)
{
    // Screen readers speak a notification when it starts to show.
    announcement_->hide();
    announcement_->setAccessibleName(text);
    announcement_->show();
}

void StatusStrip::setLine(const QString &line)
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
    const QRect area = contentsRect().adjusted(2, 0, 0, 0); // clear of the sunken edge
    painter.drawText(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, line_);
}

} // namespace zelk
